// Opening through providers: typed columns (also without rows), values as the client reads them,
// parameters bound as parameters, refusals, and faults injected into the server.

#include <gtest/gtest.h>

#include "ServerHelpers.h"
#include "server/ValueCodec.h"

using namespace srvtest;
using db::TFieldType;

namespace {

constexpr double kReingreso = 10047520;  // company 1, contracts "1" (retired) and "2"

TEST(Fetch, ContractColumnsAreTheScreensFieldsInOrderAlsoWithoutRows) {
  TestDatabase db;
  auto rs = db.Connect()->Fetch("DtsPNmContr", "select * from nm_contr where 1 = 0", {});
  EXPECT_TRUE(rs.Rows().empty());
  EXPECT_EQ(ColumnsText(rs),
            "cod_empr:s cod_empl:f nro_cont:S12 tip_cont:S1 tip_remu:S1 por_remu:f man_turn:S1 rot_turn:S1 cod_turn:s "
            "cod_gtur:s tip_sala:S1 fec_cont:d fec_ingr:d fec_venc:d tip_rete:S1 ind_sind:S1 cod_carg:S6 cod_esca:S5 "
            "cod_cenp:s cod_ccos:s for_pago:S1 mar_tarj:S1 ind_acti:S1 fec_nomb:d res_nomb:S10 fec_pose:d res_pose:S10 "
            "cod_mdej:S5 res_deja:S10 fec_reso:d fec_deja:d cod_tnom:s cod_gpro:s tip_pens:S1 reg_cesa:S1 fec_cesa:d "
            "fec_vaca:d fec_anti:d sue_basi:f fec_suel:d sue_ante:f con_fij1:f fec_fij1:d ant_fij1:f con_fij2:f "
            "fec_fij2:d ant_fij2:f con_fij3:f fec_fij3:d ant_fij3:f cod_arbo:s ide_arbo:S2 cod_niv1:i cod_niv2:i "
            "cod_niv3:i cod_niv4:i cod_niv5:i cod_niv6:i cod_niv7:i rmt_nive:i obs_erva:S120 act_usua:S8 act_hora:d "
            "act_esta:S1 pen_tipo:s cod_pens:s pen_comp:C1 est_pens:C1 csr_pamp:s POR_RUAF:f MOD_PENS:s REG_SALA:C1");
}

TEST(Fetch, ValuesArriveTypedAsTheirColumns) {
  TestDatabase db;
  auto rs = db.Connect()->Fetch(
      "DtsPNmContr", "select cod_empr, cod_empl, nro_cont, fec_ingr, sue_basi, cod_niv1, REG_SALA, fec_venc from nm_contr "
                     "where cod_empl = :e and nro_cont = :n",
      {P("e", rtl::Variant(kReingreso)), P("n", rtl::Variant("2"))});
  ASSERT_EQ(rs.RowCount(), 1u);
  const auto r = rs.Rows()[0];
  EXPECT_EQ(r[0].Type(), rtl::VarType::SmallInt);
  EXPECT_EQ(r[0], rtl::Variant(static_cast<int16_t>(1)));
  EXPECT_EQ(r[1].Type(), rtl::VarType::Double);
  EXPECT_EQ(r[2], rtl::Variant("2"));
  EXPECT_EQ(r[3].Type(), rtl::VarType::DateTime);
  EXPECT_EQ(r[3].AsDateTime(), rtl::EncodeDate(2014, 2, 1));
  EXPECT_EQ(r[4].Type(), rtl::VarType::Double);
  EXPECT_EQ(r[5].Type(), rtl::VarType::Integer);
  EXPECT_EQ(r[6], rtl::Variant("N"));
  EXPECT_TRUE(r[7].IsNull());
}

TEST(Fetch, ExpressionsAreTypedByTheColumnTheyWrapOrByTheirValues) {
  TestDatabase db;
  auto session = db.Connect();
  struct Case {
    const char* sql;
    const char* columns;
  };
  const Case cases[] = {
      {"select max(fec_ingr) from nm_contr", "max(fec_ingr):d"},
      {"select max(cod_empr) from nm_contr where 1 = 0", "max(cod_empr):s"},
      {"select max(fec_ingr) AS ultimo from nm_contr", "ultimo:d"},
      {"select max(fec_ingr) AS ultimo, min(nm_contr.sue_basi) menor from nm_contr where 1 = 0", "ultimo:d menor:f"},
      {"select count(*) AS n, sum(sue_basi) AS total from nm_contr", "n:i total:f"},
      {"select nom_empl || ' ' || ape_empl AS nombre from bi_emple", "nombre:S255"},
      {"select nro_cont MaxContrato from nm_contr where 1 = 0", "MaxContrato:S12"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sql);
    EXPECT_EQ(ColumnsText(session->Fetch("DtsPTemporal", c.sql, {})), c.columns);
  }
  auto rs = session->Fetch("DtsPTemporal", "select max(fec_ingr) AS ultimo from nm_contr where cod_empl = :e",
                           {P("e", rtl::Variant(kReingreso))});
  EXPECT_EQ(rs.Rows().at(0).at(0), rtl::Variant(rtl::EncodeDate(2014, 2, 1)));
}

// A fetch lays a column's own kind of value into the row itself and converts the rest; both must
// give what the conversion rule gives for every kind of value a column can hold.
TEST(Fetch, EveryStoredKindOfValueArrivesAsTheConversionRuleReadsIt) {
  TestDatabase db;
  const char* const columns = "cod_turn, cod_niv1, sue_basi, fec_ingr, tip_cont, REG_SALA";  // s i f d S1 C1
  struct Row {
    const char* values;
  };
  const Row rows[] = {
      {"NULL, NULL, NULL, NULL, NULL, NULL"},
      {"7, 7, 1.5, '2024-02-29 00:00:00', 'A', 'N'"},
      {"40000, 3000000000, 2, '2024-02-29', 'B', 'S '"},
      {"-32768, -2147483648, 'x', '2024-02-29 13:07:59', 'C', ''"},
      {"7.5, 7.5, x'41', 45000, x'42', 'M'"},
      {"'abc', 'abc', '', 45000.5, '', x'43'"},
      {"x'44', x'45', -0.0, '2024-02-30', 'D', 'N'"},
      {"32767, 2147483647, 1e300, 'no es fecha', 'E', 'N'"},
      {"-32769, 2147483648, 3, '2024-02-29 24:00:00', 'F', 'N'"},
  };
  int employee = 90000000;
  for (const Row& r : rows)
    db.Run("INSERT INTO nm_contr (cod_empr, cod_empl, nro_cont, " + std::string(columns) + ") VALUES (1, " +
           std::to_string(++employee) + ", '1', " + r.values + ")");
  const std::string sql =
      "select " + std::string(columns) + " from nm_contr where cod_empl > 90000000 order by cod_empl";
  auto rs = db.Connect()->Fetch("DtsPNmContr", sql, {});
  const auto stored = db.Rows(sql);
  ASSERT_EQ(rs.RowCount(), stored.size());
  const auto fetched = rs.Rows();
  for (size_t r = 0; r < stored.size(); ++r)
    for (size_t c = 0; c < rs.columns.size(); ++c) {
      SCOPED_TRACE(rows[r].values);
      SCOPED_TRACE(rs.columns[c].name);
      const rtl::Variant want = srv::ToVariant(stored[r][c], {rs.columns[c].type, rs.columns[c].size});
      EXPECT_EQ(fetched[r][c].Type(), want.Type());
      EXPECT_EQ(fetched[r][c].DebugText(), want.DebugText());
    }
}

TEST(Fetch, FixedWidthTextIsTheSameWithOrWithoutTrailingBlanks) {
  TestDatabase db;
  auto session = db.Connect();
  db.Run("INSERT INTO nm_decon VALUES (1, 'DEMO', '2024-01-01 00:00:00', 'A', 5, '41          ', 'HIJOS   ', '2   ')");
  const std::string sql = "select * FROM NM_DECON WHERE COD_EMPR = :c AND COD_EMPL = :e AND NRO_CONT = :n";
  for (const char* number : {"41", "41   ", "41          "}) {
    SCOPED_TRACE(number);
    auto rs = session->Fetch("DtsPNmDecon1", sql,
                             {P("c", rtl::Variant(int16_t{1})), P("e", rtl::Variant(5.0)), P("n", rtl::Variant(number))});
    ASSERT_EQ(rs.RowCount(), 1u);
    EXPECT_EQ(rs.Rows()[0][5], rtl::Variant("41"));  // read without the padding
    EXPECT_EQ(rs.Rows()[0][6], rtl::Variant("HIJOS"));
  }
}

TEST(Fetch, ParametersAreDataNeverSql) {
  TestDatabase db;
  auto session = db.Connect();
  auto rs = session->Fetch("DtsPBusEmpl", "select cod_empl from bi_emple where ape_empl = :a",
                           {P("a", rtl::Variant("x' OR '1'='1"))});
  EXPECT_TRUE(rs.Rows().empty());
  EXPECT_EQ(db.Count("select count(*) from bi_emple"), 50);
}

TEST(Fetch, ParametersMeetingDateAndFixedColumnsAreStoredTheirWay) {
  TestDatabase db;
  auto session = db.Connect();
  // A day number set into a date column is stored as the date's text, fixed text without blanks.
  EXPECT_EQ(session->Execute("DtsPTemporal",
                             "update nm_decon set ACT_HORA = :h, VAL_VARI = :v where COD_EMPL = 10007920 and "
                             "COD_VARI = 'BANCO'",
                             {P("h", rtl::Variant(43205.5)), P("v", rtl::Variant("BANCO NUEVO     "))}),
            1);
  auto rows = db.Rows("select ACT_HORA, VAL_VARI from nm_decon where COD_EMPL = 10007920 and COD_VARI = 'BANCO'");
  EXPECT_EQ(rows.at(0).at(0).text, "2018-04-15 12:00:00");
  EXPECT_EQ(rows.at(0).at(1).text, "BANCO NUEVO");
}

TEST(Fetch, RefusalsNameWhatWasWrong) {
  TestDatabase db;
  auto session = db.Connect();
  struct Case {
    const char* what;
    std::function<void()> call;
    const char* message;
  };
  const std::vector<Case> cases = {
      {"unknown provider", [&] { session->Fetch("DtsPNoExiste", "select 1", {}); },
       "El proveedor DtsPNoExiste no existe en el servidor de aplicaciones"},
      {"a change through an open", [&] { session->Fetch("DtsPTemporal", "delete from nm_contr", {}); },
       "El proveedor DtsPTemporal solo abre consultas; la instrucción cambiaría datos"},
      {"two statements", [&] { session->Fetch("DtsPTemporal", "select 1; delete from nm_contr", {}); },
       "El servidor rechazó la instrucción: El texto debe tener una sola instrucción"},
      {"empty text", [&] { session->Fetch("DtsPTemporal", "  \r\n ", {}); },
       "El servidor rechazó la instrucción: El texto de la instrucción está vacío"},
      {"unknown table", [&] { session->Fetch("DtsPTemporal", "select * from nm_nada", {}); },
       "El servidor rechazó la instrucción: no such table: nm_nada"},
      {"schema change", [&] { session->Execute("DtsPTemporal", "drop table nm_contr", {}); },
       "El servidor no permite esta instrucción"},
      {"transaction of its own", [&] { session->Execute("DtsPTemporal", "commit", {}); },
       "El servidor no permite esta instrucción"},
      {"the server's own tables", [&] { session->Execute("DtsPTemporal", "update gn_usuar set tip_usua = 'A'", {}); },
       "El servidor no permite esta instrucción"},
      {"execute on a reading provider", [&] { session->Execute("DtsPBusEmpl", "delete from bi_emple", {}); },
       "El proveedor DtsPBusEmpl no ejecuta instrucciones"},
      {"typed small integer out of range",
       [&] { session->Fetch("DtsPNmTurno", "select * from nm_turno where cod_empr = :c", {P("c", rtl::Variant(70000), TFieldType::SmallInt)}); },
       "El valor 70000 no cabe en el parámetro c (smallint)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(FailureOf(c.call), c.message);
  }
  EXPECT_EQ(db.Count("select count(*) from nm_contr"), 38);
}

TEST(Fetch, RefusedSmallIntegerCompanyOpensOnTheRetryAsInteger) {
  TestDatabase db;
  db.Server()->Faults().RefuseSmallIntParams(true);
  auto session = db.Connect();
  const std::string sql = "select  * from nm_hsuel\r\nwhere  cod_empr = :pCodEmpr\r\nand      1 = 0\r\n";
  EXPECT_EQ(FailureOf([&] { session->Fetch("DtsPNmHSuel", sql, {P("pCodEmpr", rtl::Variant(int16_t{1}), TFieldType::SmallInt)}); }),
            "El servidor no acepta el parámetro pCodEmpr de tipo smallint");
  EXPECT_EQ(session->Fetch("DtsPNmHSuel", sql, {P("pCodEmpr", rtl::Variant(int32_t{1}), TFieldType::Integer)}).columns.size(),
            14u);
}

TEST(Fetch, InjectedFaultsHitOnlyWhatTheyName) {
  TestDatabase db;
  db.Server()->Faults().FailProvider("DtsPNmTurno");
  db.Server()->Faults().RefuseStatementsContaining("FROM NM_GRTUR");
  auto session = db.Connect();
  EXPECT_EQ(FailureOf([&] { session->Fetch("DtsPNmTurno", "select * from nm_turno", {}); }),
            "El proveedor DtsPNmTurno falló (falla provocada)");
  EXPECT_EQ(FailureOf([&] { session->Fetch("DtsPNmGrtur", "select * from nm_grtur", {}); }),
            "El servidor rechazó la instrucción (falla provocada)");
  EXPECT_NO_THROW(session->Fetch("DtsPNmCentp", "select * from nm_centp", {}));
  db.Server()->Faults().Clear();
  EXPECT_NO_THROW(session->Fetch("DtsPNmTurno", "select * from nm_turno", {}));
}

}  // namespace

namespace {

TEST(Fetch, UpperAndLowerFoldSpanishLetters) {
  TestDatabase db;
  auto rs = db.Connect()->Fetch(
      "DtsPTemporal", "select upper('josé ñandú über'), lower('ÁRBOL Ñ ÇA'), upper(NULL), upper(12) AS n", {});
  ASSERT_EQ(rs.RowCount(), 1u);
  EXPECT_EQ(rs.Rows()[0][0], rtl::Variant("JOSÉ ÑANDÚ ÜBER"));
  EXPECT_EQ(rs.Rows()[0][1], rtl::Variant("árbol ñ ça"));
  EXPECT_TRUE(rs.Rows()[0][2].IsNull());
  EXPECT_EQ(rs.Rows()[0][3], rtl::Variant("12"));
  // A search typed in lower case finds the name stored in capitals, Ñ included.
  const int64_t stored = db.Count("select count(*) from bi_emple where ape_empl like '%MUÑOZ%'");
  ASSERT_GT(stored, 0);
  EXPECT_EQ(db.Connect()
                ->Fetch("DtsPBusEmpl", "select cod_empl from bi_emple where upper(ape_empl) like upper(:a)",
                        {P("a", rtl::Variant("%muñoz%"))})
                .RowCount(),
            static_cast<size_t>(stored));
}

}  // namespace

namespace {

TEST(Fetch, PasswordHashesNeverLeaveTheServer) {
  TestDatabase db;
  auto rs = db.Connect()->Fetch("DtsPTemporal", "select cod_usua, cla_usua from gn_usuar", {});
  ASSERT_EQ(rs.RowCount(), 1u);
  EXPECT_EQ(rs.Rows()[0][0], rtl::Variant("DEMO"));
  EXPECT_TRUE(rs.Rows()[0][1].IsNull());
  EXPECT_FALSE(db.Rows("select cla_usua from gn_usuar").at(0).at(0).text.empty());  // it is stored
}

}  // namespace
