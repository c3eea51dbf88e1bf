// Posted rows reaching the database: one statement per row, the row found by its key and the old
// values of the row search, refusals that leave nothing written, and the unit of work that keeps
// the salary-history row only together with its contract.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "ServerHelpers.h"
#include "rtl/Exceptions.h"

using namespace srvtest;
using db::TFieldType;
using db::UpdateKind;

namespace {

constexpr double kEmpleado = 10007920;  // company 1, contract "1" with the variables DIASVAC and BANCO
const char* kRowChanged = "El registro fue modificado o eliminado por otro usuario";
const char* kUnitDiscarded = "No se guardó ningún cambio: una parte de la operación falló y se deshizo completa";

// A posted row made from a fetched one, as the dataset hands it over: every data field with its
// old value, the changed ones with their new value.
db::RowDelta Delta(UpdateKind kind, const db::ResultSet& rs, size_t row,
                   const std::map<std::string, rtl::Variant>& changes, const std::vector<std::string>& keys,
                   const std::string& table) {
  db::RowDelta d;
  d.kind = kind;
  d.table = table;
  for (size_t c = 0; c < rs.columns.size(); ++c) {
    db::FieldDelta f;
    f.name = rs.columns[c].name;
    f.type = rs.columns[c].type;
    // An insert has no old values. Its row is not looked up either, so callers can pass row 0 of a
    // buffer without rows.
    if (kind != UpdateKind::Insert) f.oldValue = rs.Rows().at(row)[c];
    // An edit starts with new equal to old, so that a difference marks a changed field. An insert
    // starts with Null in the fields the caller does not set, and a delete carries no new value.
    if (kind != UpdateKind::Delete) f.newValue = kind == UpdateKind::Insert ? rtl::Variant::Null() : f.oldValue;
    // Names are compared exactly, including case, so callers write them as the result set does:
    // cod_empr but REG_SALA.
    auto it = changes.find(f.name);
    if (it != changes.end()) f.newValue = it->second;
    f.inKey = std::find(keys.begin(), keys.end(), f.name) != keys.end();
    d.fields.push_back(std::move(f));
  }
  return d;
}

// Fields named here are marked inKey by Delta. Tables without a key pass an empty list and depend
// on the old values of the row.
const std::vector<std::string> kContractKey = {"cod_empr", "cod_empl", "nro_cont"};

db::ResultSet Contract(db::IAppServerConnection& s, double employee, const char* number) {
  return s.Fetch("DtsPNmContr", "select * from nm_contr where cod_empl = :e and nro_cont = :n",
                 {P("e", rtl::Variant(employee)), P("n", rtl::Variant(number))});
}

db::ResultSet EmptyBuffer(db::IAppServerConnection& s, const char* provider, const char* table) {
  // The condition is false for all rows, so the result carries the column names and types that an
  // insert needs, and no data.
  return s.Fetch(provider, std::string("select * from ") + table + " where 1 = 0", {});
}

db::RowDelta NewContract(db::IAppServerConnection& s, double employee, const char* number) {
  // Columns not listed stay Null, sue_basi among them. The delta keeps the column order of the
  // table, which the refusal test uses to reach single fields by index.
  return Delta(UpdateKind::Insert, EmptyBuffer(s, "DtsPNmContr", "nm_contr"), 0,
               {{"cod_empr", rtl::Variant(int16_t{1})},
                {"cod_empl", rtl::Variant(employee)},
                {"nro_cont", rtl::Variant(number)},
                {"fec_ingr", rtl::Variant(rtl::EncodeDate(2024, 6, 1))},
                {"cod_ccos", rtl::Variant(int16_t{10})},
                {"REG_SALA", rtl::Variant("N")}},
               kContractKey, "nm_contr");
}

// The fourteen values of a salary-history row, by column position.
db::RowDelta HistoryRow(db::IAppServerConnection& s, double employee, const char* number, double salary) {
  auto buffer = s.Fetch("DtsPNmHSuel", "select  * from nm_hsuel\r\nwhere  cod_empr = :pCodEmpr\r\nand      1 = 0\r\n",
                        {P("pCodEmpr", rtl::Variant(int32_t{1}), TFieldType::Integer)});
  // The order must follow the columns of the select, since the names are taken from the buffer by
  // position. None of these values is the row number the numbering test later reads back, so that
  // number comes from the server side.
  const std::vector<rtl::Variant> values = {
      rtl::Variant(int32_t{1}), rtl::Variant(int32_t{0}), rtl::Variant(employee), rtl::Variant(number),
      rtl::Variant(salary), rtl::Variant(0.0), rtl::Variant(0.0), rtl::Variant(0.0),
      rtl::Variant(rtl::EncodeDate(2024, 6, 1)), rtl::Variant(rtl::EncodeDate(2024, 6, 1)),
      rtl::Variant("ACTUALIZACION EN CONTRATOS"), rtl::Variant("DEMO"), rtl::Variant(rtl::Now()), rtl::Variant("A")};
  std::map<std::string, rtl::Variant> byName;
  // The values are turned into named changes because Delta looks them up by name. at() throws if
  // the buffer has fewer columns than there are values.
  for (size_t i = 0; i < values.size(); ++i) byName[buffer.columns.at(i).name] = values[i];
  // The table is left empty on purpose: the delta carries the select text instead, and the server
  // side has to work out from it which table to write.
  auto d = Delta(UpdateKind::Insert, buffer, 0, byName, {}, "");
  d.commandText = "select  * from nm_hsuel\r\nwhere  cod_empr = :pCodEmpr\r\nand      1 = 0\r\n";
  return d;
}

TEST(ApplyUpdate, InsertEditAndDeleteReachTheDatabase) {
  TestDatabase db;
  auto s = db.Connect();
  s->ApplyUpdate("DtsPNmContr", NewContract(*s, 777, "1"));
  auto rows = db.Rows("select cod_empr, nro_cont, fec_ingr, REG_SALA, sue_basi from nm_contr where cod_empl = 777");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0][0], srv::SqlValue::Int(1));
  // A date without a time is stored as text with midnight written out.
  EXPECT_EQ(rows[0][2], srv::SqlValue::Text("2024-06-01 00:00:00"));
  EXPECT_EQ(rows[0][4].kind, srv::SqlValueKind::Null);

  // The row is fetched again so that its old values agree with what the insert stored. The second
  // column of the check shows that the edit left the entry date alone.
  s->ApplyUpdate("DtsPNmContr", Delta(UpdateKind::Modify, Contract(*s, 777, "1"), 0,
                                      {{"sue_basi", rtl::Variant(2500000.0)}}, kContractKey, "nm_contr"));
  EXPECT_EQ(db.Rows("select sue_basi, fec_ingr from nm_contr where cod_empl = 777").at(0),
            (std::vector<srv::SqlValue>{srv::SqlValue::Float(2500000.0), srv::SqlValue::Text("2024-06-01 00:00:00")}));

  s->ApplyUpdate("DtsPNmContr", Delta(UpdateKind::Delete, Contract(*s, 777, "1"), 0, {}, kContractKey, "nm_contr"));
  EXPECT_EQ(db.Count("select count(*) from nm_contr where cod_empl = 777"), 0);
}

TEST(ApplyUpdate, ARowChangedOrRemovedByAnotherUserIsRefusedNotOverwritten) {
  TestDatabase db;
  auto mine = db.Connect();
  auto other = db.Connect();
  // Fetched before the other session writes, so the old values in seen are out of date by the time
  // it is posted.
  auto seen = Contract(*mine, kEmpleado, "1");

  other->ApplyUpdate("DtsPNmContr", Delta(UpdateKind::Modify, Contract(*other, kEmpleado, "1"), 0,
                                          {{"obs_erva", rtl::Variant("CAMBIO DEL OTRO USUARIO")}}, kContractKey, "nm_contr"));
  // The two users changed different columns, and the post is still refused: the row search takes
  // in more than the key and the column being written.
  EXPECT_EQ(FailureOf([&] {
              mine->ApplyUpdate("DtsPNmContr", Delta(UpdateKind::Modify, seen, 0, {{"sue_basi", rtl::Variant(1.0)}},
                                                     kContractKey, "nm_contr"));
            }),
            kRowChanged);
  // The other user's remark and the original salary are both still there, so the refused post
  // wrote neither its own value nor the old remark it was holding.
  EXPECT_EQ(db.Rows("select obs_erva, sue_basi from nm_contr where cod_empl = 10007920").at(0),
            (std::vector<srv::SqlValue>{srv::SqlValue::Text("CAMBIO DEL OTRO USUARIO"), srv::SqlValue::Float(9500000.0)}));

  // Both sessions delete from this one result set. The first delete succeeds, and the second finds
  // no row with these values and gets the same message as for a changed row.
  auto fresh = Contract(*mine, kEmpleado, "1");
  other->ApplyUpdate("DtsPNmContr", Delta(UpdateKind::Delete, fresh, 0, {}, kContractKey, "nm_contr"));
  EXPECT_EQ(FailureOf([&] {
              mine->ApplyUpdate("DtsPNmContr", Delta(UpdateKind::Delete, fresh, 0, {}, kContractKey, "nm_contr"));
            }),
            kRowChanged);
}

TEST(ApplyUpdate, VariablesWithoutKeyAreFoundByAllOldValuesPaddedOrNot) {
  TestDatabase db;
  auto s = db.Connect();
  auto rs = s->Fetch("DtsPNmDecon1",
                     "select * FROM NM_DECON WHERE COD_EMPR = :COD_EMPR AND COD_EMPL = :COD_EMPL AND NRO_CONT = :NRO_CONT",
                     {P("cod_empr", rtl::Variant(int16_t{1}), TFieldType::SmallInt),
                      P("cod_empl", rtl::Variant(kEmpleado), TFieldType::Float), P("nro_cont", rtl::Variant("1"), TFieldType::String)});
  ASSERT_EQ(rs.RowCount(), 2u);
  // The rows as values, so that one can be changed as a client holds it.
  rs.rows = rs.Rows();
  // Delta reads the result through Rows(), so the form in which the rows were fetched is dropped
  // and the values edited below are the ones that count.
  rs.stored.clear();
  // The select has no ORDER BY, so the position of DIASVAC is looked up. With exactly two rows,
  // the other one is at 1 - days.
  const size_t days = rs.rows[0][6] == rtl::Variant("DIASVAC") ? 0 : 1, bank = 1 - days;
  // The client may hold fixed-width values padded to their width.
  rs.rows[days][5] = rtl::Variant("1           ");
  // The key list is empty, so the row is found by its old values alone. The padded contract number
  // must still match the stored "1", and the padded new value must be stored as '30' without its
  // blanks.
  auto d = Delta(UpdateKind::Modify, rs, days, {{"VAL_VARI", rtl::Variant("30                  ")}}, {}, "NM_DECON");
  d.fields[2].newValue = rtl::Variant(rtl::EncodeDate(2024, 6, 1));  // ACT_HORA
  s->ApplyUpdate("DtsPNmDecon1", d);
  EXPECT_EQ(db.Count("select count(*) from nm_decon where COD_EMPL = 10007920 and VAL_VARI = '30' and "
                     "ACT_HORA = '2024-06-01 00:00:00'"),
            1);
  EXPECT_EQ(db.Count("select count(*) from nm_decon where COD_EMPL = 10007920 and VAL_VARI = '15'"), 0);

  // A value of the row search that no longer holds: the other variable's row is not touched.
  auto stale = Delta(UpdateKind::Delete, rs, bank, {}, {}, "NM_DECON");
  // Only the old value is falsified. The other old values still fit the bank row, and one mismatch
  // is enough for the delete to be refused.
  stale.fields[7].oldValue = rtl::Variant("OTRO BANCO");
  EXPECT_EQ(FailureOf([&] { s->ApplyUpdate("DtsPNmDecon1", stale); }), kRowChanged);
  // Both variables are still there: the refused delete removed neither its own row nor the one
  // edited before.
  EXPECT_EQ(db.Count("select count(*) from nm_decon where COD_EMPL = 10007920"), 2);
}

TEST(ApplyUpdate, ARefusedPostLeavesNothingWritten) {
  TestDatabase db;
  auto s = db.Connect();
  const int64_t before = db.Count("select count(*) from nm_contr");
  struct Case {
    const char* what;
    db::RowDelta delta;
    const char* message;
  };
  // Thirteen characters for a column of twelve. The text must be refused, not shortened to fit.
  auto tooLong = NewContract(*s, 778, "1234567890123");
  auto outOfRange = NewContract(*s, 779, "1");
  // A smallint ends at 32767. The field is replaced after the delta is built, because NewContract
  // does not set this column.
  outOfRange.fields[8].newValue = rtl::Variant(int32_t{40000});  // cod_turn
  auto noKey = NewContract(*s, 780, "1");
  noKey.fields[1].newValue = rtl::Variant::Null();  // cod_empl
  // The three altered rows use employee numbers of their own, so the duplicate case is the one
  // that meets an existing key and each message has a single cause.
  const std::vector<Case> cases = {
      {"duplicate key", NewContract(*s, kEmpleado, "1"),
       "Ya existe un registro con la misma llave (nm_contr.cod_empr, nm_contr.cod_empl, nm_contr.nro_cont)"},
      {"text longer than its column", tooLong,
       "El texto '1234567890123' excede los 12 caracteres de la columna nro_cont"},
      {"small integer out of range", outOfRange, "El valor 40000 no cabe en la columna cod_turn (smallint)"},
      {"missing key value", noKey, "Falta un valor obligatorio: nm_contr.cod_empl"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(FailureOf([&] { s->ApplyUpdate("DtsPNmContr", c.delta); }), c.message);
  }
  // Set after the table of cases, so that none of the messages above can come from this fault. The
  // fifth attempt is a valid row that is refused when its statement runs.
  db.Server()->Faults().RefuseStatementsContaining("INSERT INTO nm_contr");
  EXPECT_EQ(FailureOf([&] { s->ApplyUpdate("DtsPNmContr", NewContract(*s, 781, "1")); }),
            "El servidor rechazó la instrucción (falla provocada)");
  // One count covers all five attempts, since any row left behind would raise it.
  EXPECT_EQ(db.Count("select count(*) from nm_contr"), before);
}

TEST(ApplyUpdate, ProvidersWriteOnlyTheirOwnTable) {
  TestDatabase db;
  auto s = db.Connect();
  auto employee = s->Fetch("DtsPBusEmpl", "select * from bi_emple where cod_empl = 10007920", {});
  // The table name is empty and the select text is given instead. The message still names
  // bi_emple, so the check works on the table found in the text.
  auto edit = Delta(UpdateKind::Modify, employee, 0, {{"nom_empl", rtl::Variant("OTRO")}}, {"cod_empr", "cod_empl"}, "");
  edit.commandText = "select * from bi_emple where cod_empl = 10007920";
  EXPECT_EQ(FailureOf([&] { s->ApplyUpdate("DtsPBusEmpl", edit); }),
            "El proveedor DtsPBusEmpl no permite guardar registros en la tabla bi_emple");
  // Now the table is named outright and the provider is the contract one. The refusal depends on
  // the pair of provider and table, not on how the table was given.
  edit.table = "bi_emple";
  EXPECT_EQ(FailureOf([&] { s->ApplyUpdate("DtsPNmContr", edit); }),
            "El proveedor DtsPNmContr no permite guardar registros en la tabla bi_emple");
  EXPECT_EQ(db.Count("select count(*) from bi_emple where nom_empl = 'OTRO'"), 0);
}

TEST(ApplyUpdate, AppendedBuffersTakeTheirValuesByPositionAndGetNumbered) {
  TestDatabase db;
  auto s = db.Connect();
  s->ApplyUpdate("DtsPNmHSuel", HistoryRow(*s, kEmpleado, "1", 1400000));
  // Descending order puts the appended row first. The other two of the three rows were there
  // before.
  auto rows = db.Rows("select rmt_hsue, sue_basi, obs_hsue, fec_suel from nm_hsuel where cod_empl = 10007920 order by rmt_hsue desc");
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0][0], srv::SqlValue::Int(45));  // after the demo's 44 rows of company 1
  EXPECT_EQ(rows[0][2], srv::SqlValue::Text("ACTUALIZACION EN CONTRATOS"));
  EXPECT_EQ(rows[0][3], srv::SqlValue::Text("2024-06-01 00:00:00"));

  auto news = EmptyBuffer(*s, "DtsPPnNorua", "PN_NORUA");
  // Both rows are posted with number 0 and from the same empty buffer. They end up as 1 and 2, so
  // the number is given when the row is written, and it is counted per company: company 1 in the
  // other table stood at 44.
  for (int i = 0; i < 2; ++i)
    s->ApplyUpdate("DtsPPnNorua", Delta(UpdateKind::Insert, news, 0,
                                        {{"COD_EMPR", rtl::Variant(int16_t{2})}, {"RMT_NORU", rtl::Variant(int32_t{0})},
                                         {"NRO_CONT", rtl::Variant("3           ")}, {"COD_NOVE", rtl::Variant("N03")}},
                                        {}, "PN_NORUA"));
  auto numbered = db.Rows("select RMT_NORU, NRO_CONT from pn_norua where COD_EMPR = 2 order by RMT_NORU");
  ASSERT_EQ(numbered.size(), 2u);
  EXPECT_EQ(numbered[0][0], srv::SqlValue::Int(1));
  EXPECT_EQ(numbered[1][0], srv::SqlValue::Int(2));
  // The padded contract number is stored without its trailing blanks on insert as well.
  EXPECT_EQ(numbered[0][1], srv::SqlValue::Text("3"));
}

TEST(ApplyUpdate, AnEditThatChangedNothingWritesNothing) {
  TestDatabase db;
  auto s = db.Connect();
  // An UPDATE on this table would now fail, so a post that raises nothing proves that no such
  // statement was sent.
  db.Server()->Faults().RefuseStatementsContaining("UPDATE nm_contr");
  EXPECT_NO_THROW(
      s->ApplyUpdate("DtsPNmContr", Delta(UpdateKind::Modify, Contract(*s, kEmpleado, "1"), 0, {}, kContractKey, "nm_contr")));
}

TEST(UnitOfWork, HistoryRowIsKeptOnlyWithItsContractAndOnceOnTheNextSave) {
  TestDatabase db;
  auto s = db.Connect();
  const std::string history = "select count(*) from nm_hsuel where cod_empl = 10007920";
  const int64_t before = db.Count(history);
  auto contract = Contract(*s, kEmpleado, "1");
  auto edit = Delta(UpdateKind::Modify, contract, 0, {{"sue_basi", rtl::Variant(1400000.0)}}, kContractKey, "nm_contr");

  // The contract's post fails at the database after its before-post step appended the history row.
  db.Server()->Faults().RefuseStatementsContaining("UPDATE nm_contr");
  // The outer unit stands for the contract's post, the inner one for the history row posted from
  // its before-post step.
  s->BeginWork();
  s->BeginWork();
  s->ApplyUpdate("DtsPNmHSuel", HistoryRow(*s, kEmpleado, "1", 1400000));
  // Closing the inner unit makes nothing permanent. The row still depends on how the outer unit
  // ends.
  s->CommitWork();
  EXPECT_THROW(s->ApplyUpdate("DtsPNmContr", edit), rtl::EDatabaseError);
  // One rollback is enough, because the inner unit is already closed. It has to take back the
  // history row that the inner commit accepted.
  s->RollbackWork();
  EXPECT_EQ(db.Count(history), before);

  // Saved again once the database accepts it: one history row.
  db.Server()->Faults().Clear();
  // The same steps again with the same edit. Its old values still match the stored row, as the
  // first attempt changed nothing.
  s->BeginWork();
  s->BeginWork();
  s->ApplyUpdate("DtsPNmHSuel", HistoryRow(*s, kEmpleado, "1", 1400000));
  s->CommitWork();
  s->ApplyUpdate("DtsPNmContr", edit);
  s->CommitWork();
  // One more than at the start, not two: the row of the failed attempt did not come back with the
  // second save.
  EXPECT_EQ(db.Count(history), before + 1);
  EXPECT_EQ(db.Rows("select sue_basi from nm_contr where cod_empl = 10007920").at(0).at(0), srv::SqlValue::Float(1400000));
}

TEST(UnitOfWork, AUnitInWhichSomethingFailedCommitsNothing) {
  TestDatabase db;
  auto s = db.Connect();
  const int64_t before = db.Count("select count(*) from nm_hsuel");
  s->BeginWork();
  s->ApplyUpdate("DtsPNmHSuel", HistoryRow(*s, kEmpleado, "1", 1));
  EXPECT_THROW(s->ApplyUpdate("DtsPNmContr", NewContract(*s, kEmpleado, "1")), rtl::EDatabaseError);  // duplicate
  // This row is valid in itself. It is refused because the unit already failed, so a caller that
  // swallowed the first error cannot save half of the work.
  EXPECT_EQ(FailureOf([&] { s->ApplyUpdate("DtsPNmHSuel", HistoryRow(*s, kEmpleado, "1", 2)); }), kUnitDiscarded);
  // The refused commit also ends the unit, which is why a new one can be opened below.
  EXPECT_EQ(FailureOf([&] { s->CommitWork(); }), kUnitDiscarded);
  EXPECT_EQ(db.Count("select count(*) from nm_hsuel"), before);

  // An inner rollback discards the outer unit too; the session goes on working afterwards.
  s->BeginWork();
  s->BeginWork();
  s->ApplyUpdate("DtsPNmHSuel", HistoryRow(*s, kEmpleado, "1", 3));
  s->RollbackWork();
  // The inner rollback closed only its own level, so the outer commit is still due, and it reports
  // the loss instead of passing quietly.
  EXPECT_EQ(FailureOf([&] { s->CommitWork(); }), kUnitDiscarded);
  // No unit is open here, so the post stands on its own and is saved at once. It accounts for the
  // single extra row: salaries 1, 2 and 3 were discarded.
  s->ApplyUpdate("DtsPNmHSuel", HistoryRow(*s, kEmpleado, "1", 4));
  EXPECT_EQ(db.Count("select count(*) from nm_hsuel"), before + 1);
  // The error shows that the refused commits left no unit open behind them.
  EXPECT_EQ(FailureOf([&] { s->CommitWork(); }), "No hay una unidad de trabajo abierta");
}

TEST(UnitOfWork, AnotherSessionSeesNothingBeforeTheCommit) {
  TestDatabase db;
  auto s = db.Connect();
  auto other = db.Connect();
  const std::string sql = "select * from nm_contr where cod_empl = 777";
  s->BeginWork();
  s->ApplyUpdate("DtsPNmContr", NewContract(*s, 777, "1"));
  // The writing session reads its own row inside the open unit, while the other session sees it
  // only after the commit.
  EXPECT_EQ(s->Fetch("DtsPNmContr", sql, {}).RowCount(), 1u);
  EXPECT_EQ(other->Fetch("DtsPNmContr", sql, {}).RowCount(), 0u);
  s->CommitWork();
  EXPECT_EQ(other->Fetch("DtsPNmContr", sql, {}).RowCount(), 1u);
}

}  // namespace
