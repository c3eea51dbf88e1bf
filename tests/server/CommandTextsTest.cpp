// Every command text the contract module sends, verbatim (blanks, line breaks, letter case), run
// on the schema with the parameters the module gives it.

#include <gtest/gtest.h>

#include "ServerHelpers.h"

using namespace srvtest;
using db::TFieldType;

namespace {

constexpr double kEmpleado = 10007920;  // company 1, contract "1" with two variables
constexpr double kReingreso = 10047520; // company 1, contracts "1" (retired) and "2"

enum class Run { Fetch, Execute };

struct CommandCase {
  const char* name;
  const char* provider;
  std::string text;
  std::vector<db::ParamValue> params;
  Run run = Run::Fetch;
  int rows = -1;              // Fetch: exact row count, -1 at least one; Execute: rows affected
  std::string columnsPrefix;  // what ColumnsText starts with
  size_t columnCount = 0;     // 0: not checked
};

rtl::Variant Small(int v) { return rtl::Variant(static_cast<int16_t>(v)); }
rtl::Variant Int(int v) { return rtl::Variant(static_cast<int32_t>(v)); }

std::vector<CommandCase> ContractModuleTexts() {
  const auto sm = TFieldType::SmallInt, in = TFieldType::Integer, fl = TFieldType::Float, st = TFieldType::String;
  return {
      {"QryNmContr", "DtsPNmContr", Lines({"select * from nm_contr"}), {}, Run::Fetch, -1,
       "cod_empr:s cod_empl:f nro_cont:S12 tip_cont:S1", 72},
      {"QryNmContr listing", "DtsPNmContr", Lines({"select * from nm_contr", "order by cod_empl,nro_cont"}), {},
       Run::Fetch, -1, "", 72},
      {"QryBusEmpl", "DtsPBusEmpl",
       Lines({"select  cod_empl,ape_empl,nom_empl,cod_inte ", "from     Bi_emple", "where  cod_empr = :P_COD_EMPR", ""}),
       {P("P_COD_EMPR", Small(1))}, Run::Fetch, 36, "cod_empl:f ape_empl:S25 nom_empl:S25 cod_inte:S6", 4},
      {"QryNmHSuel", "DtsPNmHSuel", Lines({"select  * from nm_hsuel", "where  cod_empr = :pCodEmpr", "and      1 = 0"}),
       {P("pCodEmpr", Int(1), in)}, Run::Fetch, 0, "cod_empr:s rmt_hsue:i cod_empl:f nro_cont:S12", 14},
      {"QryUpHoja", "DtsPUpHoja",
       Lines({"update bi_hvint set ind_acti = 'I',fec_deja = :pFecDeja", "where  cod_empr = :pCodempr ",
              "and      cod_empl = :pCodempl", "and      nro_cont  = :pNrocont", "and      ind_acti    = 'A'  "}),
       {P("pFecDeja", rtl::Variant(rtl::EncodeDate(2024, 5, 31))), P("pCodempr", Int(1)),
        P("pCodempl", rtl::Variant(kEmpleado)), P("pNrocont", rtl::Variant("1"))},
       Run::Execute, 0},
      {"QryBiHvint", "DtsPBiHvint", Lines({"select  * from bi_hvint", "where  cod_empr = :pCodEmpr", "and      1 = 0"}),
       {P("pCodEmpr", Int(1), in)}, Run::Fetch, 0, "cod_empr:s rmt_hvin:i cod_empl:f nro_cont:S12", 40},
      {"QryNmDisrf", "DtsPNmDisrf", Lines({"select  * from nm_disrf ", "where  cod_empr = :pCodEmpr", "and     1 = 0"}),
       {P("pCodEmpr", Int(1), in)}, Run::Fetch, 0, "cod_empr:s"},
      {"QryBusCarg", "DtsPBusCarg",
       Lines({"select *  from bi_cargo", "where cod_empr = :pcodempr AND", "COD_CARG = :P_COD_CARG", "order by nom_carg", " "}),
       {P("pcodempr", Int(1), in), P("P_COD_CARG", rtl::Variant("ANA01"), st)}, Run::Fetch, 1,
       "cod_carg:S6 nom_carg:S40 sue_basi:f sue_maxi:f cod_empr:s gra_carg:S4 esc_carg:S1 gas_repr:f pri_tecn:f "
       "pri_anti:f num_carg:s num_ocup:s act_usua:S8 act_hora:d act_esta:S1 ind_acti:C1",
       16},
      {"QryBusCarg list (code never set)", "DtsPBusCarg",
       Lines({"select *  from bi_cargo", "where cod_empr = :pcodempr AND", "COD_CARG = :P_COD_CARG", "order by nom_carg", " "}),
       {P("pcodempr", Int(1), in)}, Run::Fetch, 0, "", 16},
      {"QryNmTurno", "DtsPNmTurno", Lines({"select cod_empr,cod_turn,nom_turn from nm_turno", "where cod_empr = :pcodempr"}),
       {P("pcodempr", Int(1), in)}, Run::Fetch, 3, "cod_empr:s cod_turn:s nom_turn:S25", 3},
      {"QryNmGrtur", "DtsPNmGrtur", Lines({"select cod_empr,cod_gtur,nom_gtur from nm_grtur", "where cod_empr = :pcodempr"}),
       {P("pcodempr", Int(1), in)}, Run::Fetch, 2, "cod_empr:s cod_gtur:s nom_gtur:S25", 3},
      {"QryNmMDeja", "DtsPNmMDeja",
       Lines({"select * from nm_mdeja", "where cod_empr = :pcodempr and", "cod_mdej = :P_COD_MDEJ", "order by nom_mdej", " ", " "}),
       {P("pcodempr", Int(1), in), P("P_COD_MDEJ", rtl::Variant("1001"), st)}, Run::Fetch, 1,
       "cod_empr:s cod_mdej:S5 nom_mdej:S40"},
      {"QryNomConc", "DtsPNomConc", Lines({"select cod_conc,nom_conc,abr_conc from nm_conce", "where cod_empr = :pcodempr"}),
       {P("pcodempr", Int(1), in)}, Run::Fetch, 5, "cod_conc:s nom_conc:S40 abr_conc:S8", 3},
      {"QryNmParco", "DtsPNmParco", Lines({"select cod_con1,cod_con2,cod_con3  from nm_parco", "where cod_empr = :pcodempr"}),
       {P("pcodempr", Int(1), in)}, Run::Fetch, 1, "cod_con1:s cod_con2:s cod_con3:s", 3},
      {"QryEStCarg", "DtsPEStCarg",
       Lines({"select  * from nm_escar", "where  cod_empr = :pcodempr AND", "COD_ESCA = :P_COD_ESCA", "and     afe_nomi = 'S'"}),
       {P("pcodempr", Int(1), in), P("P_COD_ESCA", rtl::Variant("ACT"), st)}, Run::Fetch, 1,
       "cod_empr:s cod_esca:S5 nom_esca:S50 afe_nomi:S1"},
      {"QryEStCarg, state that does not affect payroll", "DtsPEStCarg",
       Lines({"select  * from nm_escar", "where  cod_empr = :pcodempr AND", "COD_ESCA = :P_COD_ESCA", "and     afe_nomi = 'S'"}),
       {P("pcodempr", Int(1), in), P("P_COD_ESCA", rtl::Variant("LIC"), st)}, Run::Fetch, 0},
      {"QryCenCost", "DtsPCenCost", Lines({"select * from gn_ccost", "where cod_empr = :pcodempr", "order by nom_ccos"}),
       {P("pcodempr", Int(1), in)}, Run::Fetch, 4, "cod_empr:s cod_ccos:s nom_ccos:S45 ind_acti:S1"},
      {"QryNmCentp", "DtsPNmCentp", Lines({"select * from nm_centp", "where cod_empr = :pcodempr", "order by nom_cenp"}),
       {P("pcodempr", Int(1), in)}, Run::Fetch, 3, "cod_empr:s cod_cenp:s nom_cenp:S50"},
      {"QryBusNomi", "DtsPBusNomi", Lines({"select * from nm_tnomi", "where cod_empr  = :pcodempr", "order by nom_tnom"}),
       {P("pcodempr", Int(1), in)}, Run::Fetch, 3, "cod_empr:s cod_tnom:s nom_tnom:S50"},
      {"QryBusGrup", "DtsPBusGrup", Lines({"select * from nm_gprot", "where cod_empr =:pcodempr", "order by nom_gpro"}),
       {P("pcodempr", Int(1), in)}, Run::Fetch, 2, "cod_empr:s cod_gpro:s nom_gpro:S50"},
      {"QryBusGrup, company parameter without value", "DtsPBusGrup",
       Lines({"select * from nm_gprot", "where cod_empr =:pcodempr", "order by nom_gpro"}),
       {P("pcodempr", rtl::Variant::Null(), in)}, Run::Fetch, 0},
      {"QryNmDecon1 (parameters stored in lower case)", "DtsPNmDecon1",
       Lines({"select * FROM NM_DECON", "WHERE COD_EMPR = :COD_EMPR", "AND       COD_EMPL  = :COD_EMPL",
              "AND       NRO_CONT = :NRO_CONT"}),
       {P("cod_empr", Small(1), sm), P("cod_empl", rtl::Variant(kEmpleado), fl), P("nro_cont", rtl::Variant("1"), st)},
       Run::Fetch, 2,
       "COD_EMPR:s ACT_USUA:C8 ACT_HORA:d ACT_ESTA:C1 COD_EMPL:f NRO_CONT:C12 COD_VARI:C8 VAL_VARI:C20", 8},
      {"QryNmDecon1, new row (number null)", "DtsPNmDecon1",
       Lines({"select * FROM NM_DECON", "WHERE COD_EMPR = :COD_EMPR", "AND       COD_EMPL  = :COD_EMPL",
              "AND       NRO_CONT = :NRO_CONT"}),
       {P("cod_empr", Small(1), sm), P("cod_empl", rtl::Variant(0.0), fl), P("nro_cont", rtl::Variant::Null(), st)},
       Run::Fetch, 0, "", 8},
      {"QryNmVaria", "DtsPNmVaria", Lines({"select  *  FROM NM_VARIA", "WHERE COD_EMPR = :P_COD_EMPR"}),
       {P("P_COD_EMPR", Small(1), sm)}, Run::Fetch, 5, "COD_EMPR:s COD_VARI:C8 NOM_VARI:S30", 3},
      {"QryPnNorua", "DtsPPnNorua", Lines({"SELECT *", "  FROM PN_NORUA", " WHERE 1 = 0"}), {}, Run::Fetch, 0,
       "ACT_USUA:C8 ACT_HORA:d ACT_ESTA:C1 COD_EMPR:s RMT_NORU:i COD_EMPL:f NRO_CONT:C12 FEC_PAGO:d COD_NOVE:C5 "
       "FEC_NOVE:d COD_EMPA:f TIP_DOCU:C1 APE_EMPL:C40 NOM_EMPL:C25 PAI_RESI:s DTO_RESI:s MPI_RESI:s PEN_TIPO:s "
       "SUE_BASI:f RES_EXTE:C1 PAG_EXTE:C1 CRE_PENS:C16 SEX_EMPL:C1 FEC_NACI:d PAI_NACI:s DTO_NACI:s MPI_NACI:s "
       "COD_PENS:s NRO_RESO:C10 FEC_RESO:d PEN_COMP:C1 MOD_PENS:s CSR_PAMP:s FEC_FALL:d",
       34},
      {"QryDatEmpl", "DtsPDatEmpl",
       Lines({"SELECT TIP_DOCU, PAI_RESI, DTO_RESI, MPI_RESI, PAG_EXTE, SEX_EMPL, FEC_NACI,",
              "       PAI_NACI, DTO_NACI, MPI_NACI, FEC_FALL", "  FROM BI_EMPLE", " WHERE COD_EMPR = :P_COD_EMPR AND",
              "       COD_EMPL = :P_COD_EMPL", " "}),
       {P("P_COD_EMPR", Small(1)), P("P_COD_EMPL", rtl::Variant(kEmpleado))}, Run::Fetch, 1,
       "TIP_DOCU:C1 PAI_RESI:s DTO_RESI:s MPI_RESI:s PAG_EXTE:C1 SEX_EMPL:C1 FEC_NACI:d PAI_NACI:s DTO_NACI:s "
       "MPI_NACI:s FEC_FALL:d",
       11},
      {"QryNmPectr", "DtsPNmPectr", Lines({"select * ", "from nm_pectr", "where cod_usua = :pcodusua"}),
       {P("pcodusua", rtl::Variant("DEMO"), st)}, Run::Fetch, 1,
       "cod_usua:S8 PER_MODS:C1 PER_VIES:C1 PER_MOD1:C1 PER_VIE1:C1 PER_MOD2:C1 PER_VIE2:C1 PER_MOD3:C1 PER_VIE3:C1", 9},
      {"QryExisPnNorua", "DtsPExisPnNorua",
       Lines({"SELECT FEC_NOVE, RMT_NORU", "FROM PN_NORUA", "WHERE COD_EMPR = :PCODEMPR AND", "      COD_EMPL = :PCODEMPL AND",
              "      NRO_CONT = :PNROCONT AND ", "      COD_NOVE = :PCODNOVE"}),
       {P("PCODEMPR", Int(1)), P("PCODEMPL", rtl::Variant(kEmpleado)), P("PNROCONT", rtl::Variant("1")),
        P("PCODNOVE", rtl::Variant("N03"))},
       Run::Fetch, 0, "FEC_NOVE:d RMT_NORU:i", 2},
      // The tree data module: "BI" as a string, the company as a small integer.
      {"QryArboles", "DtsPTemporal",
       "select   *  from gn_arbol  where   ide_arbo  =   :pidearbo  and       cod_empr =  :pcodempr ",
       {P("pidearbo", rtl::Variant("BI"), st), P("pcodempr", Small(1), sm)}, Run::Fetch, 5,
       "cod_empr:s cod_arbo:s IDE_ARBO:S2 NOM_ARBO:S40 can_nive:s CAP_FIJA:C1 ACT_USUA:S8 ACT_HORA:d ACT_ESTA:C1", 9},
      {"QryGnANive", "DtsPTemporal",
       " select  * from gn_anive  where  ide_arbo   =  :pidearbo  and     cod_empr  =  :pcodempr  order   by num_nive, "
       "rmt_aniv",
       {P("pidearbo", rtl::Variant("BI"), st), P("pcodempr", Small(1), sm)}, Run::Fetch, 32,
       "cod_empr:s rmt_aniv:i cod_arbo:s ide_arbo:C2 num_nive:s cod_nive:s rmt_ante:i act_usua:C8 act_hora:d "
       "act_esta:C1",
       10},
      {"QryNiveles", "DtsPTemporal",
       " select  * from gn_nivel  where  ide_arbo   = :pidearbo  and     cod_empr  =  :pcodempr  and     cod_nive   = 0 ",
       {P("pidearbo", rtl::Variant("BI"), st), P("pcodempr", Small(1), sm)}, Run::Fetch, 13,
       "cod_empr:s cod_arbo:s ide_arbo:C2 num_nive:s cod_nive:s nom_nive:C40 act_usua:C8 act_hora:d act_esta:C1", 9},
      {"QryDetNiveles", "DtsPTemporal",
       " select  * from gn_nivel  where  ide_arbo   =  :pidearbo  and     cod_empr  =  :pcodempr  and     cod_nive   > 0",
       {P("pidearbo", rtl::Variant("BI"), st), P("pcodempr", Small(1), sm)}, Run::Fetch, 32, "", 9},
      // Next contract number: each parameter twice, the alias without AS.
      {"QryTemporal next number", "DtsPTemporal",
       Lines({"select nro_cont MaxContrato from nm_contr where cod_empr = :P_COD_EMPR and cod_empl = :P_COD_EMPL and "
              "fec_ingr >= ",
              "  (select max(fec_ingr) from nm_contr where cod_empr = :P_COD_EMPR and cod_empl = :P_COD_EMPL)  "}),
       {P("P_COD_EMPR", Small(1), sm), P("P_COD_EMPL", rtl::Variant(kReingreso), fl)}, Run::Fetch, 1,
       "MaxContrato:S12", 1},
      {"QryTemporal news removal", "DtsPTemporal", " DELETE FROM PN_NORUA  WHERE (COD_EMPR = 3) AND  (RMT_NORU = 17) ",
       {}, Run::Execute, 0},
  };
}

// The field pickers' texts, with the lookup dialog's empty open and its open of all rows.
std::vector<CommandCase> PickerTexts() {
  struct Picker {
    const char* name;
    std::vector<const char*> lines;
    const char* columns;
  };
  const std::vector<Picker> pickers = {
      {"ZPFldCod_Empl",
       {"select cod_empl,ape_empl,nom_empl,cod_inte ", "from bi_emple where cod_empl > 0 ", "and cod_empr = 1"},
       "cod_empl:f ape_empl:S25 nom_empl:S25 cod_inte:S6"},
      {"ZPFldcod_carg", {"select cod_carg,nom_carg  from bi_cargo        ", "where  ind_acti = 'A'", "and cod_empr = 1"},
       "cod_carg:S6 nom_carg:S40"},
      {"ZPFldcod_ccos", {"select cod_ccos,nom_ccos  from gn_ccost        ", "where  ind_acti = 'A'", "and cod_empr = 1"},
       "cod_ccos:s nom_ccos:S45"},
      {"ZPFldcod_cenp", {"select cod_cenp,nom_cenp  from nm_centp ", "where cod_empr = 1"}, "cod_cenp:s nom_cenp:S50"},
      {"ZPFldcod_cenp company 0", {"select cod_cenp,nom_cenp  from nm_centp "}, "cod_cenp:s nom_cenp:S50"},
      {"ZPFldcod_tnom", {"select cod_tnom,nom_tnom from nm_tnomi ", "where cod_empr = 1"}, "cod_tnom:s nom_tnom:S50"},
      {"ZPFldcod_gpro", {"select cod_gpro,nom_gpro from nm_gprot ", "where cod_empr = 1"}, "cod_gpro:s nom_gpro:S50"},
      {"ZPFldcod_mdej", {"select cod_mdej,nom_mdej from nm_mdeja ", "where cod_empr = 1"}, "cod_mdej:S5 nom_mdej:S40"},
      {"ZPFldcod_esca",
       {"select  cod_esca,nom_esca from nm_escar            ", "where   afe_nomi = 'S'", "and   cod_empr = 1"},
       "cod_esca:S5 nom_esca:S50"},
  };
  std::vector<CommandCase> cases;
  for (const auto& p : pickers) {
    std::string text;
    bool where = false;
    for (size_t i = 0; i < p.lines.size(); ++i) {
      text += (i ? "\r\n" : "") + std::string(p.lines[i]);
      where = where || std::string(p.lines[i]).find("where") != std::string::npos;
    }
    std::string empty = where ? " AND 1=0" : " WHERE 1=0";
    cases.push_back({p.name, "DtsPTemporal", text + empty, {}, Run::Fetch, 0, p.columns});
    cases.push_back({p.name, "DtsPTemporal", text + "\r\n" + empty, {}, Run::Fetch, 0, p.columns});
    cases.push_back({p.name, "DtsPTemporal", text, {}, Run::Fetch, -1, p.columns});
  }
  return cases;
}

void RunCases(const std::vector<CommandCase>& cases) {
  TestDatabase db;
  auto session = db.Connect();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      if (c.run == Run::Execute) {
        EXPECT_EQ(session->Execute(c.provider, c.text, c.params), c.rows);
        continue;
      }
      db::ResultSet rs = session->Fetch(c.provider, c.text, c.params);
      if (c.rows >= 0) {
        EXPECT_EQ(rs.RowCount(), static_cast<size_t>(c.rows));
      } else {
        EXPECT_FALSE(rs.Rows().empty());
      }
      std::string columns = ColumnsText(rs);
      EXPECT_EQ(columns.substr(0, c.columnsPrefix.size()), c.columnsPrefix);
      if (c.columnCount) {
        EXPECT_EQ(rs.columns.size(), c.columnCount);
      }
    } catch (const rtl::Exception& e) {
      ADD_FAILURE() << e.Message();
    }
  }
}

TEST(CommandTexts, EveryTextOfTheContractModuleRunsOnTheSchema) { RunCases(ContractModuleTexts()); }

TEST(CommandTexts, EveryPickerTextRunsEmptyAndWithAllRows) { RunCases(PickerTexts()); }

TEST(CommandTexts, NextNumberReadsTheLatestContractsNumberAsText) {
  TestDatabase db;
  auto rs = db.Connect()->Fetch(
      "DtsPTemporal",
      Lines({"select nro_cont MaxContrato from nm_contr where cod_empr = :P_COD_EMPR and cod_empl = :P_COD_EMPL and "
             "fec_ingr >= ",
             "  (select max(fec_ingr) from nm_contr where cod_empr = :P_COD_EMPR and cod_empl = :P_COD_EMPL)  "}),
      {P("P_COD_EMPR", Small(1), TFieldType::SmallInt), P("P_COD_EMPL", rtl::Variant(kReingreso), TFieldType::Float)});
  ASSERT_EQ(rs.RowCount(), 1u);
  EXPECT_EQ(rs.Rows()[0][0], rtl::Variant("2"));
}

}  // namespace
