// The contract data module over the demo database: its stored datasets, the defaults of a new
// contract, the audit stamps of an edit and the step that follows the current contract.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "DNmContrFixture.h"
#include "contracts/DNmContr.h"
#include "contracts/UNmPvinc.h"
#include "db/ClientDataSet.h"
#include "db/DCOMConnection.h"
#include "db/DataSource.h"
#include "db/Field.h"
#include "framework/DArboles.h"
#include "gnnorma/Ugnnorma.h"
#include "rtl/Exceptions.h"
#include "rtl/SysUtils.h"
#include "server/AppServer.h"
#include "ui/Application.h"
#include "ui/ComboBox.h"

namespace dnmtest {
namespace {

using db::TFieldType;

// The lines of a data file beside this test, without its blank and '#' lines.
std::vector<std::string> ExpectedLines(const std::string& name) {
  // Binary mode leaves line ends as they are, so a data file with CRLF ends would keep a '\r' on
  // its lines and match nothing the tests build.
  std::ifstream in(std::string(ZN_SOURCE_DIR) + "/tests/contracts/" + name, std::ios::binary);
  // An ASSERT cannot be used here, because it returns void from a function that returns a vector.
  // A missing file is reported by name and gives an empty list, so the caller's comparison fails
  // as well.
  EXPECT_TRUE(in) << name;
  std::vector<std::string> lines;
  // Only a '#' in the first column marks a remark, and a line holding just spaces counts as data.
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line[0] != '#') lines.push_back(line);
  return lines;
}

// The size is part of the code for the two text types only: a String field of size 30 gives "S30",
// an Integer field just "i". A type without a case shows as "?", so it stands out in a comparison
// instead of passing unnoticed.
std::string TypeCode(const db::TField& f) {
  switch (f.DataType()) {
    case TFieldType::SmallInt: return "s";
    case TFieldType::Integer: return "i";
    case TFieldType::Float: return "f";
    case TFieldType::DateTime: return "d";
    case TFieldType::String: return "S" + std::to_string(f.Size());
    case TFieldType::FixedChar: return "C" + std::to_string(f.Size());
    default: return "?";
  }
}

// A parameter stored without a type gives its bare name, which keeps "P_COD_EMPR" distinct from
// "pCodEmpr:integer" in the expected texts. The name is printed in the letter case of the stored
// parameter, which may differ from the case used in the command text.
std::string ParamText(const db::TParam& p) {
  switch (p.DataType()) {
    case TFieldType::Unknown: return p.Name();
    case TFieldType::SmallInt: return p.Name() + ":smallint";
    case TFieldType::Integer: return p.Name() + ":integer";
    case TFieldType::Float: return p.Name() + ":float";
    case TFieldType::String: return p.Name() + ":string";
    default: return p.Name() + ":?";
  }
}

// "name type [key] [money] [calculated|lookup ds.key=field>result] 'label'"
std::string Describe(const db::TField& f) {
  // The optional parts are appended in a fixed order, because the result is compared as a whole
  // string with the stored lines.
  std::string s = f.FieldName() + " " + TypeCode(f);
  if (f.ProviderFlags().Contains(db::pfInKey)) s += " key";
  if (f.Currency()) s += " money";
  if (f.Calculated()) s += " calculated";
  // The lookup part names the other dataset's key first and this dataset's key after the '='. A
  // lookup without a dataset prints "?" instead of dereferencing null.
  if (f.Lookup())
    s += " lookup " + (f.LookupDataSet() ? f.LookupDataSet()->Name() : std::string("?")) + "." +
         f.LookupKeyFields() + "=" + f.KeyFields() + ">" + f.LookupResultField();
  return s + " '" + f.DisplayLabel() + "'";
}

// Item index and text of a combo: "17 121. Indemnizacion sustitutiva", "-1".
std::string Shown(const ui::TComboBox* c) {
  // The index must be tested before Items() is read, since -1 means that nothing is selected. An
  // item whose text is one space still shows its index: item 20 gives "20" followed by two spaces.
  return c->ItemIndex() < 0 ? "-1" : std::to_string(c->ItemIndex()) + " " + c->Items()[c->ItemIndex()];
}

// The order is that of the codes cod_pens, pen_tipo, csr_pamp and MOD_PENS, and the expected texts
// of the tests below depend on it.
std::string ShownCombos() {
  return Shown(FrmNmPvinc->CmbBoxCodPens) + " | " + Shown(FrmNmPvinc->CmbBoxPenTipo) + " | " +
         Shown(FrmNmPvinc->CmbBoxCsrPamp) + " | " + Shown(FrmNmPvinc->CmbModPens);
}

// A hit moves the contract list's cursor, and that runs the after-scroll step which reopens the
// detail and sets the combos. The company is not part of the key, although the list holds the
// contracts of more than one. The result is false when no row matches.
bool LocateContract(double employee, const char* number) {
  return DtmNmContr->QryNmContr->Locate("cod_empl;nro_cont",
                                        rtl::Variant::ArrayOf({rtl::Variant(employee), rtl::Variant(number)}));
}

using ContractDataModuleTest = ContractModuleTest;

// --- the stored resource ---------------------------------------------------------------------

TEST_F(ContractDataModuleTest, StoredDatasetsInOrderOnTheFormsConnectionAndAllClosed) {
  // Datasets and data sources go into one string in component order, so the check also covers how
  // they interleave: DtsNmDecon comes before QryNmDecon1, the dataset it points to. Components of
  // other kinds, such as the fields, match neither cast and are passed over.
  std::string order;
  for (int i = 0; i < DtmNmContr->ComponentCount(); ++i) {
    rtl::TComponent* c = DtmNmContr->Components(i);
    if (auto* q = dynamic_cast<db::SClientDataSet*>(c)) {
      // The main table is printed only where one is set, as in "QryNmContr(DtsPNmContr nm_contr)"
      // against "QryBusEmpl(DtsPBusEmpl)".
      order += q->Name() + "(" + q->ProviderName() + (q->SMainTable().empty() ? "" : " " + q->SMainTable()) + ") ";
      EXPECT_EQ(q->RemoteServer(), FrmNmPvinc->DCOMCnction) << q->Name();
      EXPECT_EQ(q->Company(), 0) << q->Name();
      EXPECT_FALSE(q->SAuditFields()) << q->Name();
      EXPECT_FALSE(q->Active()) << q->Name();
    } else if (auto* s = dynamic_cast<db::TDataSource*>(c)) {
      order += s->Name() + "[" + (s->DataSet() ? s->DataSet()->Name() : "") + "] ";
    }
  }
  EXPECT_EQ(order,
            "QryNmContr(DtsPNmContr nm_contr) QryBusEmpl(DtsPBusEmpl) QryNmHSuel(DtsPNmHSuel) QryUpHoja(DtsPUpHoja) "
            "QryBiHvint(DtsPBiHvint) QryNmDisrf(DtsPNmDisrf) QryBusCarg(DtsPBusCarg) QryNmTurno(DtsPNmTurno) "
            "QryNmGrtur(DtsPNmGrtur) QryNmMDeja(DtsPNmMDeja) QryNomConc(DtsPNomConc) QryNmParco(DtsPNmParco) "
            "QryEStCarg(DtsPEStCarg) QryCenCost(DtsPCenCost) QryNmCentp(DtsPNmCentp) QryBusNomi(DtsPBusNomi) "
            "QryBusGrup(DtsPBusGrup) DtsNmDecon[QryNmDecon1] QryNmDecon1(DtsPNmDecon1 NM_DECON) "
            "DtsNmContr[QryNmContr] QryNmVaria(DtsPNmVaria) QryTemporal(DtsPTemporal) QryPnNorua(DtsPPnNorua) "
            "QryDatEmpl(DtsPDatEmpl) QryNmPectr(DtsPNmPectr) QryExisPnNorua(DtsPExisPnNorua) ");
  // The creation bound the after-scroll step and nothing else of the contract row's handlers
  // beyond the stored ones.
  EXPECT_TRUE(static_cast<bool>(DtmNmContr->QryNmContr->AfterScroll));
  EXPECT_TRUE(static_cast<bool>(DtmNmContr->QryNmContr->OnNewRecord));
  EXPECT_TRUE(static_cast<bool>(DtmNmContr->QryNmContr->AfterEdit));
  EXPECT_FALSE(static_cast<bool>(DtmNmContr->QryNmContr->AfterPost));
}

TEST_F(ContractDataModuleTest, ContractRowFieldsInOrderWithTypesLabelsAndLookups) {
  // Whole lists are compared, so a field that is added, dropped or moved fails the test just as a
  // changed label does. The data file has to follow the field order of the dataset.
  const std::vector<std::string> expected = ExpectedLines("DNmContrFields.txt");
  std::vector<std::string> actual;
  db::SClientDataSet* q = DtmNmContr->QryNmContr;
  for (int i = 0; i < q->FieldCount(); ++i) actual.push_back(Describe(*q->Fields(i)));
  EXPECT_EQ(actual, expected);
  // The description holds only the lookup dataset's name. Comparing the pointers shows that the
  // name was resolved to the form's own object.
  EXPECT_EQ(q->FieldByName("DtfNmbEmpresa")->LookupDataSet(), FrmNmPvinc->CdsGnEmpre);
  // A field name is found whatever its letter case.
  EXPECT_EQ(q->FindField("ACT_USUA"), DtmNmContr->QryNmContract_usua);
}

TEST_F(ContractDataModuleTest, EveryPersistentFieldIsAComponentNamedByItsDatasetAndField) {
  std::string counts;
  for (int i = 0; i < DtmNmContr->ComponentCount(); ++i) {
    auto* q = dynamic_cast<db::SClientDataSet*>(DtmNmContr->Components(i));
    // The datasets are still closed here, so a count of zero marks one without persistent fields,
    // and it is left out of the expected counts.
    if (!q || q->FieldCount() == 0) continue;
    counts += q->Name() + ":" + std::to_string(q->FieldCount()) + " ";
    // The component name is the dataset's name and the field's name joined: QryNmContr and
    // act_usua give QryNmContract_usua. The lookup must return the very object that sits in the
    // field list, not just one with the same name.
    for (int k = 0; k < q->FieldCount(); ++k)
      EXPECT_EQ(DtmNmContr->FindComponent(q->Name() + q->Fields(k)->FieldName()), q->Fields(k))
          << q->Name() << " " << q->Fields(k)->FieldName();
  }
  EXPECT_EQ(counts,
            "QryNmContr:84 QryBusEmpl:4 QryBusCarg:16 QryNmTurno:3 QryNmGrtur:3 QryNomConc:3 QryNmParco:3 "
            "QryNmDecon1:9 QryPnNorua:34 QryDatEmpl:11 QryNmPectr:8 QryExisPnNorua:2 ");
  EXPECT_EQ(Describe(*DtmNmContr->QryNmDecon1DtfNmbVariable),
            "DtfNmbVariable S30 lookup QryNmVaria.COD_VARI=COD_VARI>NOM_VARI 'Nombre Variable'");
}

// Each stored command text, line by line, with its parameters as stored, run on the schema
// with values of the demo data given by position.
TEST_F(ContractDataModuleTest, EveryStoredCommandTextRunsOnTheSchemaWithItsParameters) {
  // The dataset is held as a pointer to member, so a row names a member of the module and is
  // resolved against DtmNmContr inside the loop. The values are matched to the parameters by
  // position, so they must stand in the order of params.
  struct Case {
    db::SClientDataSet* TDtmNmContr::*dataset;
    std::vector<std::string> lines;
    std::string params;
    std::vector<rtl::Variant> values;
    int rows;  // -1: executed, not fetched
  };
  const rtl::Variant one(int32_t{1}), empl(10007920.0), cont("1");
  // Trailing spaces and blank last lines belong to the stored texts and must be kept. The queries
  // with "1 = 0" give no rows whatever company is passed; the other counts depend on the demo
  // data, 38 being the contracts of the whole table.
  const std::vector<Case> cases = {
      {&TDtmNmContr::QryNmContr, {"select * from nm_contr"}, "", {}, 38},
      {&TDtmNmContr::QryBusEmpl,
       {"select  cod_empl,ape_empl,nom_empl,cod_inte ", "from     Bi_emple", "where  cod_empr = :P_COD_EMPR", ""},
       "P_COD_EMPR", {one}, 36},
      {&TDtmNmContr::QryNmHSuel, {"select  * from nm_hsuel", "where  cod_empr = :pCodEmpr", "and      1 = 0"},
       "pCodEmpr:integer", {one}, 0},
      {&TDtmNmContr::QryUpHoja,
       {"update bi_hvint set ind_acti = 'I',fec_deja = :pFecDeja", "where  cod_empr = :pCodempr ",
        "and      cod_empl = :pCodempl", "and      nro_cont  = :pNrocont", "and      ind_acti    = 'A'  "},
       "pFecDeja pCodempr pCodempl pNrocont", {rtl::Variant(rtl::EncodeDate(2026, 1, 31)), one, empl, cont}, -1},
      {&TDtmNmContr::QryBiHvint, {"select  * from bi_hvint", "where  cod_empr = :pCodEmpr", "and      1 = 0"},
       "pCodEmpr:integer", {one}, 0},
      {&TDtmNmContr::QryNmDisrf, {"select  * from nm_disrf ", "where  cod_empr = :pCodEmpr", "and     1 = 0"},
       "pCodEmpr:integer", {one}, 0},
      {&TDtmNmContr::QryBusCarg,
       {"select *  from bi_cargo", "where cod_empr = :pcodempr AND", "COD_CARG = :P_COD_CARG", "order by nom_carg",
        " "},
       "pcodempr:integer P_COD_CARG:string", {one, rtl::Variant("ANA01")}, 1},
      {&TDtmNmContr::QryNmTurno, {"select cod_empr,cod_turn,nom_turn from nm_turno", "where cod_empr = :pcodempr"},
       "pcodempr:integer", {one}, 3},
      {&TDtmNmContr::QryNmGrtur, {"select cod_empr,cod_gtur,nom_gtur from nm_grtur", "where cod_empr = :pcodempr"},
       "pcodempr:integer", {one}, 2},
      {&TDtmNmContr::QryNmMDeja,
       {"select * from nm_mdeja", "where cod_empr = :pcodempr and", "cod_mdej = :P_COD_MDEJ", "order by nom_mdej",
        " ", " "},
       "pcodempr:integer P_COD_MDEJ:string", {one, rtl::Variant("1001")}, 1},
      {&TDtmNmContr::QryNomConc, {"select cod_conc,nom_conc,abr_conc from nm_conce", "where cod_empr = :pcodempr"},
       "pcodempr:integer", {one}, 5},
      {&TDtmNmContr::QryNmParco, {"select cod_con1,cod_con2,cod_con3  from nm_parco", "where cod_empr = :pcodempr"},
       "pcodempr:integer", {one}, 1},
      {&TDtmNmContr::QryEStCarg,
       {"select  * from nm_escar", "where  cod_empr = :pcodempr AND", "COD_ESCA = :P_COD_ESCA",
        "and     afe_nomi = 'S'"},
       "pcodempr:integer P_COD_ESCA:string", {one, rtl::Variant("ACT")}, 1},
      {&TDtmNmContr::QryCenCost, {"select * from gn_ccost", "where cod_empr = :pcodempr", "order by nom_ccos"},
       "pcodempr:integer", {one}, 4},
      {&TDtmNmContr::QryNmCentp, {"select * from nm_centp", "where cod_empr = :pcodempr", "order by nom_cenp"},
       "pcodempr:integer", {one}, 3},
      {&TDtmNmContr::QryBusNomi, {"select * from nm_tnomi", "where cod_empr  = :pcodempr", "order by nom_tnom"},
       "pcodempr:integer", {one}, 3},
      {&TDtmNmContr::QryBusGrup, {"select * from nm_gprot", "where cod_empr =:pcodempr", "order by nom_gpro"},
       "pcodempr:integer", {one}, 2},
      {&TDtmNmContr::QryNmDecon1,
       {"select * FROM NM_DECON", "WHERE COD_EMPR = :COD_EMPR", "AND       COD_EMPL  = :COD_EMPL",
        "AND       NRO_CONT = :NRO_CONT"},
       "cod_empr:smallint cod_empl:float nro_cont:string", {one, empl, cont}, 2},
      {&TDtmNmContr::QryNmVaria, {"select  *  FROM NM_VARIA", "WHERE COD_EMPR = :P_COD_EMPR"}, "P_COD_EMPR:smallint",
       {one}, 5},
      {&TDtmNmContr::QryPnNorua, {"SELECT *", "  FROM PN_NORUA", " WHERE 1 = 0"}, "", {}, 0},
      {&TDtmNmContr::QryDatEmpl,
       {"SELECT TIP_DOCU, PAI_RESI, DTO_RESI, MPI_RESI, PAG_EXTE, SEX_EMPL, FEC_NACI,",
        "       PAI_NACI, DTO_NACI, MPI_NACI, FEC_FALL", "  FROM BI_EMPLE", " WHERE COD_EMPR = :P_COD_EMPR AND",
        "       COD_EMPL = :P_COD_EMPL", " "},
       "P_COD_EMPR P_COD_EMPL", {one, empl}, 1},
      {&TDtmNmContr::QryNmPectr, {"select * ", "from nm_pectr", "where cod_usua = :pcodusua"}, "pcodusua:string",
       {rtl::Variant("DEMO")}, 1},
      {&TDtmNmContr::QryExisPnNorua,
       {"SELECT FEC_NOVE, RMT_NORU", "FROM PN_NORUA", "WHERE COD_EMPR = :PCODEMPR AND",
        "      COD_EMPL = :PCODEMPL AND",
        "      NRO_CONT = :PNROCONT AND ", "      COD_NOVE = :PCODNOVE"},
       "PCODEMPR:smallint PCODEMPL:float PNROCONT:string PCODNOVE:string", {one, empl, cont, rtl::Variant("N03")}, 0},
  };
  // Computing the contract rows searches the employee list: open, for no company yet.
  DtmNmContr->QryBusEmpl->Open();
  for (const Case& c : cases) {
    db::SClientDataSet& q = *(DtmNmContr->*c.dataset);
    SCOPED_TRACE(q.Name());
    EXPECT_EQ(q.SQL().ToVector(), c.lines);
    std::string text;
    // The command text ends each line with CR LF, the last one included: a single line "select *
    // from nm_contr" becomes that text plus "\r\n", and an empty line adds just "\r\n".
    for (const std::string& line : c.lines) text += line + "\r\n";
    EXPECT_EQ(q.CommandText(), text);
    std::string params;
    // The parameters are described before this loop gives them its values, and are joined by
    // single spaces as in the table: "cod_empr:smallint cod_empl:float nro_cont:string".
    for (int i = 0; i < q.Params().Count(); ++i) params += (i ? " " : "") + ParamText(*q.Params()[i]);
    EXPECT_EQ(params, c.params);
    q.Close();  // the detail is open already: the contract list's first row reopened it
    for (size_t i = 0; i < c.values.size(); ++i) q.Params()[static_cast<int>(i)]->SetValue(c.values[i]);
    // An exception is turned into a failure of this case, labelled with the dataset's name by the
    // scoped trace, so the remaining cases still run.
    try {
      // The update of bi_hvint returns no rows, so it is executed instead of opened and no count
      // is checked.
      if (c.rows < 0) {
        q.Execute();
      } else {
        q.Open();
        EXPECT_EQ(q.RecordCount(), c.rows);
        q.Close();
      }
    } catch (const rtl::Exception& e) {
      ADD_FAILURE() << e.Message();
    }
  }
  // The dataset whose text is given at each use stores none.
  EXPECT_EQ(DtmNmContr->QryTemporal->CommandText(), "");
  EXPECT_EQ(DtmNmContr->QryTemporal->Params().Count(), 0);
}

// --- the new contract row --------------------------------------------------------------------

// Records every write of a contract field as it runs through the write chain, and every
// calculation of the calculated fields.
class RowTrace {
 public:
  // The hooks replace any handler already set on these events, so while tracing the module's own
  // field calculation does not run. They capture this object's address, so it must stay in place
  // for as long as the dataset writes fields or calculates rows.
  explicit RowTrace(db::SClientDataSet& q) : q_(q) {
    for (int i = 0; i < q.FieldCount(); ++i) {
      db::TField* f = q.Fields(i);
      // Calculated and lookup fields are left without hooks, so the text holds writes of stored
      // fields only.
      if (f->FieldKind() != db::fkData) continue;
      // Validation adds "name?" and the change that follows adds "name=value;", so one write reads
      // "act_usua?act_usua=DEMO;". Anything that runs between the two shows up between them.
      f->OnValidate = [this](db::TField* field) { text += field->FieldName() + "?"; };
      f->OnChange = [this](db::TField* field) {
        // The suffix is decided at the moment of the write, so the text shows which writes were
        // made while automatic calculation was off.
        text += field->FieldName() + "=" + (field->IsNull() ? "Null" : field->AsString()) +
                (q_.AutoCalcFields() ? "" : "(no calc)") + ";";
      };
    }
    q.OnCalcFields = [this](db::TDataSet*) { text += "Calc;"; };
  }
  // Grows from construction on. The tests create the trace after the contract list is open, so the
  // calculations of opening it are not in the text.
  std::string text;

 private:
  db::SClientDataSet& q_;
};

TEST_F(ContractDataModuleTest, NewRowWritesTheDefaultsInOrderWithCalculationOffThenOn) {
  SelectCompany(1);
  OpenContracts();
  db::SClientDataSet& q = *DtmNmContr->QryNmContr;
  RowTrace trace(q);
  // Raised beforehand so that finding it false afterwards proves that the new row cleared it.
  DtmNmContr->gBoCambioSueldo = true;
  q.Insert();
  // The form's shift box follows man_turn: greyed by the emptied row at the first write, then
  // unticked by its default, each time writing "N" into rot_turn and emptying both shift codes.
  EXPECT_EQ(trace.text,
            "act_usua?act_usua=DEMO(no calc);"
            "rot_turn?rot_turn=N(no calc);cod_turn?cod_turn=Null(no calc);cod_gtur?cod_gtur=Null(no calc);"
            "act_hora?act_hora=14/03/2026 09:26:53(no calc);"
            "fec_cont?fec_cont=14/03/2026(no calc);fec_ingr?fec_ingr=14/03/2026(no calc);"
            "fec_nomb?fec_nomb=14/03/2026(no calc);fec_pose?fec_pose=14/03/2026(no calc);"
            "por_remu?por_remu=100(no calc);reg_cesa?reg_cesa=C(no calc);tip_sala?tip_sala=F(no calc);"
            "tip_cont?tip_cont=I(no calc);tip_rete?tip_rete=1(no calc);tip_remu?tip_remu=C(no calc);"
            "act_esta?act_esta=A(no calc);ind_sind?ind_sind=N(no calc);for_pago?for_pago=C(no calc);"
            "mar_tarj?mar_tarj=0(no calc);ind_acti?ind_acti=A(no calc);man_turn?man_turn=N(no calc);"
            "rot_turn?rot_turn=N(no calc);cod_turn?cod_turn=Null(no calc);cod_gtur?cod_gtur=Null(no calc);"
            "tip_pens?tip_pens=N(no calc);cod_empr?cod_empr=1(no calc);ide_arbo?ide_arbo=BI(no calc);"
            "fec_deja?fec_deja=14/03/2026(no calc);REG_SALA?REG_SALA=N(no calc);pen_tipo?pen_tipo=0(no calc);"
            "cod_pens?cod_pens=0(no calc);csr_pamp?csr_pamp=0(no calc);cod_arbo?cod_arbo=1(no calc);Calc;");
  EXPECT_TRUE(q.AutoCalcFields());
  EXPECT_FALSE(DtmNmContr->gBoCambioSueldo);
  EXPECT_EQ(q.State(), db::dsInsert);
  // The time of day stays in the stamp only; the other fields start empty.
  EXPECT_EQ(q.FieldByName("act_hora")->AsDateTime().value, now.value);
  // The trace shows 33 writes to 30 different fields: rot_turn, cod_turn and cod_gtur are each
  // written twice. The two shift codes end as Null, which leaves 28 fields with a value.
  int written = 0;
  for (int i = 0; i < q.FieldCount(); ++i)
    if (q.Fields(i)->FieldKind() == db::fkData && !q.Fields(i)->IsNull()) ++written;
  EXPECT_EQ(written, 28);
  EXPECT_TRUE(q.FieldByName("cod_empl")->IsNull());
  EXPECT_TRUE(q.FieldByName("nro_cont")->IsNull());
}

// The active tree is the first of the company's trees marked "S" exactly; it becomes the tree
// list's current row, and without one the list stays where it was.
TEST_F(ContractDataModuleTest, NewRowTakesTheCompanysActiveTreeWhenOneIsMarked) {
  struct Case {
    const char* marks;  // applied to company 1's five trees
    const char* expected;
    int treeRow;  // the tree list's row afterwards; it starts on the last
  };
  const Case cases[] = {
      {"UPDATE gn_arbol SET CAP_FIJA = 'S' WHERE cod_empr = 1 AND cod_arbo = 1", "1", 1},
      {"UPDATE gn_arbol SET CAP_FIJA = 'N' WHERE cod_empr = 1", "Null", 5},
      {"UPDATE gn_arbol SET CAP_FIJA = CASE cod_arbo WHEN 1 THEN 's' ELSE 'N' END WHERE cod_empr = 1", "Null", 5},
      {"UPDATE gn_arbol SET CAP_FIJA = CASE cod_arbo WHEN 1 THEN 'N' ELSE 'S' END WHERE cod_empr = 1", "2", 2},
  };
  // The cases share one database, so the marks of one stay in place for the next. The marks must
  // be changed before SelectCompany, which opens the tree list that the search reads.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.marks);
    db.Run(c.marks);
    SelectCompany(1);
    OpenContracts();
    // Starting on the last row makes the result visible: a match moves the list to row 1 or 2,
    // while a search without a match must leave it on row 5.
    Trees().Last();
    ASSERT_EQ(Trees().RecNo(), 5);
    db::SClientDataSet& q = *DtmNmContr->QryNmContr;
    q.Insert();
    EXPECT_EQ(q.FieldByName("cod_arbo")->Value().DebugText(), c.expected);
    EXPECT_EQ(Trees().RecNo(), c.treeRow);
    // Drops the unfinished row, so that the next case can open the lists again and start from a
    // plain browse state.
    q.Cancel();
    // Called directly, the search must give the same answer from the row where the insert left the
    // list. In the last case that is row 2, itself the first marked tree, so the search must not
    // skip the current row.
    EXPECT_EQ(DtmNmContr->BuscarArbolActivo().DebugText(), c.expected);
  }
}

TEST_F(ContractDataModuleTest, NewRowWithoutTheTreeListIsAbandonedWithCalculationBackOn) {
  SelectCompany(1);
  OpenContracts();
  db::SClientDataSet& q = *DtmNmContr->QryNmContr;
  LocateContract(10015840.0, "1");
  // Remembered so that the abandoned insert can be shown to return to the contract it started
  // from.
  const int row = q.RecNo();
  // In the order of defaults traced above, cod_arbo comes last and is written with calculation
  // off. Failing at the tree list therefore tests that calculation is switched on again when the
  // exception leaves Insert.
  Trees().Close();
  try {
    q.Insert();
    ADD_FAILURE() << "the new row was started without the tree list";
  } catch (const rtl::EDatabaseError& e) {
    EXPECT_EQ(e.Message(), "Cannot perform this operation on a closed dataset");
  }
  EXPECT_TRUE(q.AutoCalcFields());
  EXPECT_EQ(q.State(), db::dsBrowse);
  EXPECT_EQ(q.RecNo(), row);
  EXPECT_EQ(q.FieldByName("cod_empl")->AsFloat(), 10015840.0);
}

// --- edit ------------------------------------------------------------------------------------

TEST_F(ContractDataModuleTest, EditStampsUserTimeAndModificationAndClearsTheSalaryMark) {
  SelectCompany(1);
  OpenContracts();
  db::SClientDataSet& q = *DtmNmContr->QryNmContr;
  ASSERT_TRUE(LocateContract(10015840.0, "1"));
  RowTrace trace(q);
  DtmNmContr->gBoCambioSueldo = true;
  q.Edit();
  // Unlike a new row, an edit leaves calculation on: one Calc comes first, then one between the
  // validation and the change of each of the three stamps, four in total. The state stamp is M
  // here, where a new row gets A.
  EXPECT_EQ(trace.text,
            "Calc;act_usua?Calc;act_usua=DEMO;act_hora?Calc;act_hora=14/03/2026 09:26:53;act_esta?Calc;act_esta=M;");
  EXPECT_FALSE(DtmNmContr->gBoCambioSueldo);

  // A salary change that is cancelled leaves no mark for the next edit.
  q.FieldByName("sue_basi")->SetAsFloat(9999999);
  // The test raises the mark itself, so the check does not depend on whether writing sue_basi does
  // so.
  DtmNmContr->gBoCambioSueldo = true;
  q.Cancel();
  q.Edit();
  EXPECT_FALSE(DtmNmContr->gBoCambioSueldo);
  q.Cancel();
}

// --- the current contract changes --------------------------------------------------------------

TEST_F(ContractDataModuleTest, NewRowReopensAnEmptyDetailAndShowsTheNewRowsCodes) {
  SelectCompany(1);
  OpenContracts();
  db::SClientDataSet& q = *DtmNmContr->QryNmContr;
  db::SClientDataSet& detail = *DtmNmContr->QryNmDecon1;
  ASSERT_TRUE(LocateContract(10007920.0, "1"));
  // Starting from a contract with two detail rows makes the later count of 0 proof that the detail
  // was reopened for the new row.
  EXPECT_EQ(detail.RecordCount(), 2);

  q.Insert();
  EXPECT_TRUE(detail.Active());
  EXPECT_EQ(detail.RecordCount(), 0);
  EXPECT_EQ(detail.ParamByName("COD_EMPR")->DataType(), TFieldType::SmallInt);
  EXPECT_EQ(detail.ParamByName("COD_EMPR")->Value().DebugText(), "1");
  EXPECT_EQ(detail.ParamByName("COD_EMPL")->DataType(), TFieldType::Float);
  // The new row's employee is still empty and reaches the parameter as 0, while the empty contract
  // number stays null. No detail row matches, so the count is 0.
  EXPECT_EQ(detail.ParamByName("COD_EMPL")->Value().DebugText(), "0");
  EXPECT_TRUE(detail.ParamByName("NRO_CONT")->IsNull());
  // The default 0 has no item in the first combo, which shows -1, but it is the first item in the
  // next two. MOD_PENS is not among the defaults, so its combo has nothing to select.
  EXPECT_EQ(ShownCombos(), "-1 | 0 0. Excluido | 0 0. No Aplica | -1");
  EXPECT_EQ(q.State(), db::dsInsert);
}

// Moving from contract to contract: each shows its own variables, and the combos its codes;
// a cause outside the list leaves the cause combo as the previous contract set it.
TEST_F(ContractDataModuleTest, EachContractShowsItsVariablesAndItsPensionCodesInTheCombos) {
  struct Case {
    double employee;
    const char* codes;  // cod_pens, pen_tipo, csr_pamp, MOD_PENS
    int variables;
    const char* shown;
  };
  // The order of the rows matters. The second contract's csr_pamp of 13 is not in the list, so the
  // combo still shows item 5 from the first; an empty code or -1 selects item 0 instead. The other
  // combos fall back to -1 for a code they lack, such as 117. Item index and code can differ:
  // pen_tipo 121 is item 17.
  const Case cases[] = {
      {10015840.0, "2, 121, 5, 9", 0,
       "1 2. Pensionado del régimen de prima media sin tope máximo de pensión | 17 121. Indemnizacion sustitutiva | "
       "5 5. Revocatoria de resolución | 9 9. Regimen General"},
      {10023760.0, "13, 117, 13, 10", 2, "-1 | -1 | 5 5. Revocatoria de resolución | -1"},
      {10031680.0, "12, 115, 12, NULL", 0,
       "11 12.Pensionados de entidades con régimen de excepción, sin tope máximo de pensión. | 15 115. Gracia | "
       "12 12. Reactivación - Revisión del estado de invalidez | -1"},
      {10039600.0, "0, 120, NULL, 0", 2, "-1 | 16 120. Devolución de saldos | 0 0. No Aplica | 0 0. No Aplica"},
      {10055440.0, "1, 124, -1, 1", 2,
       "0 1. Pensionado del régimen de prima media tope máximo de pensión de 25 smlmv | 20   | "
       "0 0. No Aplica | 1 1. Retiro Programado"},
      {10063360.0, "NULL, 116, 1, -1", 0,
       "-1 | -1 | 1 1. Suspendida por verificación de requisitos - nulidad | -1"},
      {10071280.0, "1, 101, 0, 0", 2,
       "0 1. Pensionado del régimen de prima media tope máximo de pensión de 25 smlmv | 1 101. Vejez | "
       "0 0. No Aplica | 0 0. No Aplica"},
  };
  // The codes are pasted into the SQL as text, which lets a case give NULL. The updates run before
  // the contract list is opened, so that it is read with the new codes.
  for (const Case& c : cases)
    db.Run("UPDATE nm_contr SET (cod_pens, pen_tipo, csr_pamp, MOD_PENS) = (" + std::string(c.codes) +
           ") WHERE cod_empr = 1 AND cod_empl = " + rtl::FloatToStr(c.employee));
  SelectCompany(1);
  OpenContracts();
  db::SClientDataSet& q = *DtmNmContr->QryNmContr;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.codes);
    ASSERT_TRUE(LocateContract(c.employee, "1"));
    EXPECT_EQ(DtmNmContr->QryNmDecon1->RecordCount(), c.variables);
    EXPECT_EQ(ShownCombos(), c.shown);
    // Selecting from code runs none of the combos' own reactions, which would start an edit.
    EXPECT_EQ(q.State(), db::dsBrowse);
  }
}

TEST_F(ContractDataModuleTest, DetailThatCannotBeReopenedReportsTheFailureAndKeepsTheCombos) {
  SelectCompany(1);
  OpenContracts();
  ASSERT_TRUE(LocateContract(10015840.0, "1"));  // pen_tipo 101, cod_pens 2, MOD_PENS 1
  const std::string before = ShownCombos();
  // The fault is set only after the first contract is shown, so that its detail and combos are
  // loaded normally and there is a state to compare with.
  db.Server()->Faults().FailProvider("DtsPNmDecon1");
  try {
    LocateContract(10023760.0, "1");
    ADD_FAILURE() << "the detail reopened on a failing provider";
  } catch (const rtl::EDatabaseError& e) {
    EXPECT_NE(e.Message().find("DtsPNmDecon1"), std::string::npos) << e.Message();
  }
  // The fault is lifted before the remaining checks, so that it does not reach later calls to the
  // server.
  db.Server()->Faults().Clear();
  // The combos still show the first contract although the move failed halfway: the detail is
  // reopened before they are set, so its exception keeps that step from running. The detail itself
  // stays closed and does not keep the previous contract's rows.
  EXPECT_EQ(ShownCombos(), before);
  EXPECT_FALSE(DtmNmContr->QryNmDecon1->Active());
}

}  // namespace
}  // namespace dnmtest
