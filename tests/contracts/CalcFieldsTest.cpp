// The names the contract row shows for its codes, computed over the demo database: asked of the
// server, searched in the company's lists and in the employee list.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DNmContrFixture.h"
#include "contracts/DNmContr.h"
#include "db/ClientDataSet.h"
#include "db/Field.h"
#include "gnnorma/Ugnlibre.h"
#include "rtl/Exceptions.h"
#include "rtl/SysUtils.h"
#include "contracts/UNmPvinc.h"
#include "ctl/VelmarDBgrid.h"
#include "db/DCOMConnection.h"
#include "gnnorma/FormaMaestro.h"
#include "server/AppServer.h"
#include "ui/Application.h"

namespace dnmtest {
namespace {

using CalcFieldsTest = ContractModuleTest;

const char* const kNoExiste = "NO EXISTE EN BASE DE DATOS";

// The ten display fields in the order they are computed.
const char* const kDisplayFields[] = {"DtfMotDeja", "DtfTipNomi", "DtfNomGrupo", "DtfNmbCenp", "DtfNmbCosto",
                                      "DtfNmbCarg", "DtfEstCarg", "DtfNomEmpl",  "DtfApeEmpl", "DtfCodInte"};

// "motive|class|group|work centre|cost centre|position|state|names|surnames|internal code"
std::string Shown() {
  std::string s;
  for (const char* name : kDisplayFields) {
    if (name != kDisplayFields[0]) s += "|";
    s += DtmNmContr->QryNmContr->FieldByName(name)->AsString();
  }
  return s;
}

bool LocateContract(double employee, const char* number) {
  return DtmNmContr->QryNmContr->Locate("cod_empl;nro_cont",
                                        rtl::Variant::ArrayOf({rtl::Variant(employee), rtl::Variant(number)}));
}

std::string Empl(double employee) { return rtl::FloatToStr(employee); }

TEST_F(CalcFieldsTest, TheStoredResourceBindsTheHandlerToTheContractRow) {
  db::SClientDataSet& q = *DtmNmContr->QryNmContr;
  ASSERT_TRUE(static_cast<bool>(q.OnCalcFields));
  for (const char* name : kDisplayFields) EXPECT_TRUE(q.FieldByName(name)->Calculated()) << name;
}

// Each contract's codes against the names the company holds for them: found names, codes the
// company lacks, empty codes, and an employee missing from the company's list.
TEST_F(CalcFieldsTest, EachContractShowsTheNamesOfItsCodes) {
  struct Case {
    double employee;
    const char* codes;  // cod_mdej, cod_tnom, cod_gpro, cod_cenp, cod_ccos, cod_carg, cod_esca
    const char* shown;
  };
  const Case cases[] = {
      {10007920.0, "'1001', 1, 1, 1, 10, 'GER01', 'ACT'",
       "RETIRO VOLUNTARIO|NOMINA MENSUAL|PROTOTIPO GENERAL|SEDE PRINCIPAL|ADMINISTRACION|GERENTE GENERAL|ACTIVO|"
       "LUZ|RAMIREZ MORENO|I0001"},
      {10015840.0, "'2001', 3, 2, 3, 30, 'PEN01', 'PEN'",
       "TRASLADO DE DEPENDENCIA|NOMINA DE PENSIONADOS|PROTOTIPO PENSIONADOS|OFICINA REGIONAL|VENTAS|"
       "PENSIONADO DE JUBILACION|PENSIONADO|JAIME|MORENO OSORIO|I0002"},
      // Codes the company does not have: every name empty, the employee still found.
      {10023760.0, "'9999', 9, 9, 9, 99, 'XXX99', 'XXX'", "|||||||CECILIA|RIOS SANCHEZ|I0003"},
      // No codes at all.
      {10031680.0, "NULL, NULL, NULL, NULL, NULL, NULL, NULL", "|||||||RAMON|CORTES MUÑOZ|I0004"},
      // An inactive position and a closed cost centre keep their names; a state that does not
      // affect payroll shows none.
      {10039600.0, "NULL, 2, 1, 2, 90, 'SEC01', 'LIC'",
       "|NOMINA QUINCENAL|PROTOTIPO GENERAL|PLANTA NORTE|CENTRO CERRADO EN 2020|SECRETARIA EJECUTIVA||"
       "ESPERANZA|PEREZ CORTES|I0005"},
      // Another company's position is not this company's.
      {10055440.0, "'1001', 1, 1, 1, 10, 'DIR01', 'ACT'",
       "RETIRO VOLUNTARIO|NOMINA MENSUAL|PROTOTIPO GENERAL|SEDE PRINCIPAL|ADMINISTRACION||ACTIVO|LUZ|SUAREZ CARDENAS|"
       "I0007"},
  };
  for (const Case& c : cases)
    db.Run("UPDATE nm_contr SET (cod_mdej, cod_tnom, cod_gpro, cod_cenp, cod_ccos, cod_carg, cod_esca) = (" +
           std::string(c.codes) + ") WHERE cod_empr = 1 AND cod_empl = " + Empl(c.employee));
  // An employee whose master record is gone.
  db.Run("DELETE FROM bi_emple WHERE cod_empr = 1 AND cod_empl = 10063360");
  SelectCompany(1);
  OpenContracts();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.codes);
    ASSERT_TRUE(LocateContract(c.employee, "1"));
    EXPECT_EQ(Shown(), c.shown);
  }
  ASSERT_TRUE(LocateContract(10063360.0, "1"));
  EXPECT_EQ(Shown(), "|NOMINA DE PENSIONADOS|PROTOTIPO PENSIONADOS|PLANTA NORTE|PRODUCCION|PENSIONADO DE JUBILACION|"
                     "PENSIONADO|" + std::string(kNoExiste) + "|" + kNoExiste + "|");
  EXPECT_TRUE(script.ErrorBoxes().empty()) << script.Trace();
}

// What each computation leaves in the lookup datasets: the one-row queries hold the last row's
// answer, the lists stay open on the last row found, and a search that finds nothing moves none.
TEST_F(CalcFieldsTest, TheLookupsAreLeftWhereTheLastComputedRowLeftThem) {
  SelectCompany(1);
  OpenContracts();
  DtmNmContr->QryNmContr->Last();
  ASSERT_TRUE(LocateContract(10047520.0, "1"));  // motive 1001, class 3, group 2, centre 3, cost 30, PEN01, PEN
  TDtmNmContr& dm = *DtmNmContr;
  struct Where {
    db::SClientDataSet* dataset;
    const char* column;
    const char* value;
  };
  const Where found[] = {{dm.QryNmMDeja, "cod_mdej", "1001"}, {dm.QryBusNomi, "cod_tnom", "3"},
                         {dm.QryBusGrup, "cod_gpro", "2"},    {dm.QryNmCentp, "cod_cenp", "3"},
                         {dm.QryCenCost, "cod_ccos", "30"},   {dm.QryBusCarg, "cod_carg", "PEN01"},
                         {dm.QryEStCarg, "cod_esca", "PEN"},  {dm.QryBusEmpl, "cod_empl", "10047520"}};
  for (const Where& w : found) {
    SCOPED_TRACE(w.dataset->Name());
    ASSERT_TRUE(w.dataset->Active());
    EXPECT_EQ(w.dataset->FieldByName(w.column)->AsString(), w.value);
    // Every lookup is for the company; the server's own are asked with it as an integer.
    if (w.dataset != dm.QryBusEmpl) {
      EXPECT_EQ(w.dataset->Params()[0]->Value().DebugText(), "1");
      EXPECT_EQ(w.dataset->Params()[0]->DataType(), db::TFieldType::Integer);
    }
  }
  EXPECT_EQ(dm.QryBusCarg->RecordCount(), 1);
  EXPECT_EQ(dm.QryBusCargsue_maxi->AsFloat(), 0.0);

  // A row without codes: the motive and state queries keep their last answer, the position is
  // asked with an empty code and holds no row, the lists stay on the rows found before.
  db.Run("UPDATE nm_contr SET (cod_mdej, cod_tnom, cod_gpro, cod_cenp, cod_ccos, cod_carg, cod_esca) = "
         "(NULL, 9, NULL, NULL, 99, NULL, NULL) WHERE cod_empr = 1 AND cod_empl = 10007920");
  dm.QryNmContr->Close();
  dm.QryNmContr->Open();
  ASSERT_TRUE(LocateContract(10007920.0, "1"));
  EXPECT_EQ(Shown(), "|||||||LUZ|RAMIREZ MORENO|I0001");
  for (const Where& w : found) {
    if (w.dataset == dm.QryBusCarg || w.dataset == dm.QryBusEmpl) continue;
    SCOPED_TRACE(w.dataset->Name());
    EXPECT_EQ(w.dataset->FieldByName(w.column)->AsString(), w.value);
  }
  EXPECT_TRUE(dm.QryBusCarg->Active());
  EXPECT_TRUE(dm.QryBusCarg->IsEmpty());
  EXPECT_EQ(dm.QryBusCarg->ParamByName("P_COD_CARG")->DataType(), db::TFieldType::String);
  EXPECT_EQ(dm.QryBusCarg->ParamByName("P_COD_CARG")->AsString(), "");
  // With no position loaded the salary rule reads no maximum.
  EXPECT_EQ(dm.QryBusCargsue_maxi->AsFloat(), 0.0);
}

// No motive and no state: neither query is sent, as failing providers show; the position query
// is sent for every row.
TEST_F(CalcFieldsTest, MotiveAndStateAreAskedOnlyForRowsThatHaveThem) {
  db.Run("UPDATE nm_contr SET (cod_mdej, cod_carg, cod_esca) = (NULL, NULL, NULL) WHERE cod_empl = 10007920");
  SelectCompany(1);
  OpenContracts();
  ASSERT_TRUE(LocateContract(10015840.0, "1"));
  for (const char* provider : {"DtsPNmMDeja", "DtsPEStCarg"}) db.Server()->Faults().FailProvider(provider);
  EXPECT_NO_THROW(LocateContract(10007920.0, "1"));
  EXPECT_EQ(Shown(), "|NOMINA MENSUAL|PROTOTIPO GENERAL|SEDE PRINCIPAL|ADMINISTRACION|||LUZ|RAMIREZ MORENO|I0001");

  db.Server()->Faults().Clear();
  db.Server()->Faults().FailProvider("DtsPBusCarg");
  EXPECT_THROW(LocateContract(10015840.0, "1"), rtl::EDatabaseError);
}

// A failing query ends the computation: the names before it are shown, those after it stay
// empty, and the failure reaches the move that caused it.
TEST_F(CalcFieldsTest, AFailingLookupStopsTheComputationAndReachesTheMove) {
  SelectCompany(1);
  OpenContracts();
  ASSERT_TRUE(LocateContract(10007920.0, "1"));
  struct Case {
    const char* provider;
    const char* shown;
  };
  const Case cases[] = {
      {"DtsPBusCarg", "|NOMINA DE PENSIONADOS|PROTOTIPO PENSIONADOS|OFICINA REGIONAL|VENTAS|||||"},
      {"DtsPEStCarg", "|NOMINA DE PENSIONADOS|PROTOTIPO PENSIONADOS|OFICINA REGIONAL|VENTAS|PENSIONADO DE JUBILACION||||"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.provider);
    ASSERT_TRUE(LocateContract(10007920.0, "1"));
    db.Server()->Faults().FailProvider(c.provider);
    try {
      LocateContract(10023760.0, "1");
      ADD_FAILURE() << "the row was computed over a failing provider";
    } catch (const rtl::EDatabaseError& e) {
      EXPECT_NE(e.Message().find(c.provider), std::string::npos) << e.Message();
    }
    db.Server()->Faults().Clear();
    EXPECT_EQ(DtmNmContr->QryNmContr->FieldByName("cod_empl")->AsFloat(), 10023760.0);
    EXPECT_EQ(Shown(), c.shown);
  }

  // A company list that cannot be fetched: the row shows only what came before it.
  DtmNmContr->QryNmCentp->Close();
  db.Server()->Faults().FailProvider("DtsPNmCentp");
  EXPECT_THROW(LocateContract(10015840.0, "1"), rtl::EDatabaseError);
  EXPECT_EQ(Shown(), "|NOMINA DE PENSIONADOS|PROTOTIPO PENSIONADOS|||||||");
  EXPECT_FALSE(DtmNmContr->QryNmCentp->Active());
}

// The employee list belongs to the company change: computing rows while it is closed fails with
// the platform's closed-dataset error, after the other names have been filled.
TEST_F(CalcFieldsTest, ContractsComputedBeforeTheEmployeeListIsOpenFailOnTheClosedList) {
  SelectCompany(1);
  DtmNmContr->QryBusEmpl->Close();
  try {
    OpenContracts();
    ADD_FAILURE() << "contract rows were computed without the employee list";
  } catch (const rtl::EDatabaseError& e) {
    EXPECT_EQ(e.Message(), "Cannot perform this operation on a closed dataset");
  }
  EXPECT_FALSE(DtmNmContr->QryBusEmpl->Active());
}

// The company change closes the four lists; the first row computed afterwards opens each again
// for the company then selected.
TEST_F(CalcFieldsTest, ListsClosedByACompanyChangeReopenForTheNewCompany) {
  SelectCompany(1);
  OpenContracts();
  TDtmNmContr& dm = *DtmNmContr;
  db::SClientDataSet* lists[] = {dm.QryBusNomi, dm.QryBusGrup, dm.QryNmCentp, dm.QryCenCost};
  for (db::SClientDataSet* list : lists) {
    ASSERT_TRUE(list->Active());
    list->Close();
  }
  dm.QryNmContr->Close();
  db.Run("UPDATE nm_gprot SET nom_gpro = 'GRUPO DE LA SEGUNDA' WHERE cod_empr = 2 AND cod_gpro = 2");
  SelectCompany(2);
  for (db::SClientDataSet* list : lists) EXPECT_FALSE(list->Active()) << list->Name();
  OpenContracts();
  ASSERT_TRUE(LocateContract(10269280.0, "1"));
  EXPECT_EQ(Shown(), "|NOMINA DE PENSIONADOS|GRUPO DE LA SEGUNDA|PLANTA NORTE|PRODUCCION|PENSIONADO|PENSIONADO|"
                     "RAMON|CORTES MUÑOZ|I0034");
  for (db::SClientDataSet* list : lists) {
    SCOPED_TRACE(list->Name());
    EXPECT_EQ(list->Params()[0]->Value().DebugText(), "2");
    for (list->First(); !list->Eof(); list->Next()) EXPECT_EQ(list->FieldByName("cod_empr")->AsInteger(), 2);
  }
  // A contract of the other company finds no employee in this company's list.
  ASSERT_TRUE(LocateContract(10007920.0, "1"));
  EXPECT_EQ(dm.QryNmContrDtfNomEmpl->AsString(), kNoExiste);
  EXPECT_EQ(dm.QryNmContrDtfCodInte->AsString(), "");
}

// The prototype groups are fetched again also when the list is open without a company.
TEST_F(CalcFieldsTest, GroupListOpenWithoutItsCompanyIsFetchedAgain) {
  SelectCompany(1);
  db::SClientDataSet& groups = *DtmNmContr->QryBusGrup;
  groups.Params()[0]->Clear();
  groups.Open();
  ASSERT_TRUE(groups.IsEmpty());
  OpenContracts();
  ASSERT_TRUE(LocateContract(10007920.0, "1"));
  EXPECT_EQ(DtmNmContr->QryNmContrDtfNomGrupo->AsString(), "PROTOTIPO GENERAL");
  EXPECT_EQ(groups.Params()[0]->Value().DebugText(), "1");
  EXPECT_EQ(groups.RecordCount(), 2);
}

// A new row has no employee yet: the whole not-found text for the names (the name fields are
// wide enough for it), no internal code, and no names for the codes it does not have.
TEST_F(CalcFieldsTest, ANewRowShowsItsEmployeeAsMissingInWholeText) {
  SelectCompany(1);
  OpenContracts();
  ASSERT_TRUE(LocateContract(10007920.0, "1"));
  db::SClientDataSet& q = *DtmNmContr->QryNmContr;
  q.Insert();
  ASSERT_EQ(q.State(), db::dsInsert);
  EXPECT_EQ(Shown(), "|||||||" + std::string(kNoExiste) + "|" + kNoExiste + "|");
  EXPECT_TRUE(DtmNmContr->QryBusCarg->IsEmpty());
  q.Cancel();
  EXPECT_EQ(Shown(), "|NOMINA MENSUAL|PROTOTIPO GENERAL|SEDE PRINCIPAL|ADMINISTRACION|GERENTE GENERAL|ACTIVO|"
                     "LUZ|RAMIREZ MORENO|I0001");
}

// While a row is edited every change computes it again, so QryBusCarg holds the edited row's
// current position for the rules that read it.
TEST_F(CalcFieldsTest, AnEditedRowIsComputedAgainAtEveryChange) {
  SelectCompany(1);
  OpenContracts();
  ASSERT_TRUE(LocateContract(10007920.0, "1"));
  db::SClientDataSet& q = *DtmNmContr->QryNmContr;
  q.Edit();
  q.FieldByName("cod_carg")->SetAsString("ANA01");
  q.FieldByName("cod_tnom")->SetAsInteger(3);
  EXPECT_EQ(Shown(), "|NOMINA DE PENSIONADOS|PROTOTIPO GENERAL|SEDE PRINCIPAL|ADMINISTRACION|ANALISTA DE NOMINA|"
                     "ACTIVO|LUZ|RAMIREZ MORENO|I0001");
  EXPECT_EQ(DtmNmContr->QryBusCargcod_carg->AsString(), "ANA01");
  EXPECT_EQ(DtmNmContr->QryBusCargsue_maxi->AsFloat(), 3500000.0);
  q.Cancel();
  EXPECT_EQ(DtmNmContr->QryNmContrDtfNmbCarg->AsString(), "GERENTE GENERAL");
  EXPECT_EQ(DtmNmContr->QryBusCargcod_carg->AsString(), "GER01");
}

// Every call the module makes of the server, counted on its way there.
class CountingSession : public db::IAppServerConnection {
 public:
  explicit CountingSession(std::shared_ptr<db::IAppServerConnection> inner) : inner_(std::move(inner)) {}
  db::ResultSet Fetch(const std::string& provider, const std::string& commandText,
                      const std::vector<db::ParamValue>& params) override {
    ++calls;
    return inner_->Fetch(provider, commandText, params);
  }
  int Execute(const std::string& provider, const std::string& commandText,
              const std::vector<db::ParamValue>& params) override {
    ++calls;
    return inner_->Execute(provider, commandText, params);
  }
  void ApplyUpdate(const std::string& provider, const db::RowDelta& delta) override {
    ++calls;
    inner_->ApplyUpdate(provider, delta);
  }
  void BeginWork() override { inner_->BeginWork(); }
  void CommitWork() override { inner_->CommitWork(); }
  void RollbackWork() override { inner_->RollbackWork(); }
  rtl::Variant CallMethod(const std::string& name, std::vector<rtl::Variant>& args) override {
    ++calls;
    return inner_->CallMethod(name, args);
  }
  db::TLoginInfo Login() const override { return inner_->Login(); }
  int calls = 0;

 private:
  std::shared_ptr<db::IAppServerConnection> inner_;
};

// The grid shows each visible contract with its names: each row is computed once when first
// shown (at most the three names asked of the server), the current row once more so the lookups
// are left on it, and drawing again or moving within the rows asks nothing.
TEST_F(CalcFieldsTest, TheGridsShownRowsCostOneComputationEachPerChange) {
  auto counting = std::make_shared<CountingSession>(
      db.Server()->Connect(zntest::TestDatabase::kUser, zntest::TestDatabase::Password()));
  FrmNmPvinc->DCOMCnction->Attach(counting);
  SelectCompany(1);
  OpenContracts();
  ctl::TVelmarDBgrid& grid = *FrmNmPvinc->DBGFrm;
  db::SClientDataSet& q = *DtmNmContr->QryNmContr;
  grid.SetBounds(0, 0, 700, 138);
  const int shown = std::min(grid.VisibleRowCount(), q.RecordCount());
  ASSERT_GE(shown, 5);
  const int positionColumn = [&] {
    for (int k = 0; k < grid.Columns().Count(); ++k)
      if (grid.Columns().Items(k)->FieldName() == "DtfNomEmpl") return k;
    return -1;
  }();
  ASSERT_GE(positionColumn, 0);

  counting->calls = 0;
  grid.CalculateRows(grid.TopRow(), grid.TopRow() + shown - 1);
  const int firstPaint = counting->calls;
  EXPECT_LE(firstPaint, 3 * shown);
  std::vector<std::string> names;
  for (int r = 0; r < shown; ++r) names.push_back(grid.CellText(r, positionColumn));
  // The current row computed last: the position query holds the first contract's.
  EXPECT_EQ(DtmNmContr->QryBusCargcod_carg->AsString(), q.FieldByName("cod_carg")->AsString());
  for (int r = 0; r < shown; ++r) {
    q.SetRecNo(r + 1);
    EXPECT_FALSE(names[r].empty()) << "row " << r;
    EXPECT_EQ(names[r], q.FieldByName("DtfNomEmpl")->AsString()) << "row " << r;
  }
  q.First();
  counting->calls = 0;
  grid.CalculateRows(grid.TopRow(), grid.TopRow() + shown - 1);
  q.Next();
  const int scroll = counting->calls;
  counting->calls = 0;
  grid.CalculateRows(grid.TopRow(), grid.TopRow() + shown - 1);
  EXPECT_EQ(counting->calls, 0);
  EXPECT_LE(scroll, 3);  // the new current row's own computation
  RecordProperty("requests_first_screenful", firstPaint);
}

}  // namespace
}  // namespace dnmtest
