// Texts kept prepared between requests: what a kept statement answers after the schema changed,
// after other parameters, beside another holder of the same text, and under the client's limits;
// the read of one request ending with it.

#include <gtest/gtest.h>

#include "ServerHelpers.h"
#include "server/SqliteBackend.h"

using namespace srvtest;

namespace {

TEST(StatementCache, AKeptTextAnswersTheSchemaAsItIsNow) {
  TestDatabase db;
  auto session = db.Connect();
  const char* sql = "select * from nm_tnomi where cod_empr = :e";
  const std::vector<db::ParamValue> params{P("e", rtl::Variant(1))};
  const auto before = session->Fetch("DtsPBusNomi", sql, params);
  ASSERT_FALSE(before.Rows().empty());
  EXPECT_EQ(ColumnsText(before), "cod_empr:s cod_tnom:s nom_tnom:S50");

  db.Run("ALTER TABLE nm_tnomi ADD COLUMN abr_tnom VARCHAR(4) DEFAULT 'ABR'");
  auto added = session->Fetch("DtsPBusNomi", sql, params);
  EXPECT_EQ(ColumnsText(added), "cod_empr:s cod_tnom:s nom_tnom:S50 abr_tnom:S4");
  EXPECT_EQ(added.RowCount(), before.RowCount());
  EXPECT_EQ(added.Rows().at(0).at(3), rtl::Variant("ABR"));

  // Made anew with other types: the column and the parameter it meets follow the new table.
  db.Run("DROP TABLE nm_tnomi; CREATE TABLE nm_tnomi (cod_empr CHAR(3) COLLATE RTRIM, cod_tnom TIMESTAMP, "
         "nom_tnom VARCHAR(9)); INSERT INTO nm_tnomi VALUES ('1', '2024-05-06 00:00:00', 'NUEVA')");
  auto remade = session->Fetch("DtsPBusNomi", sql, {P("e", rtl::Variant("1  "))});
  EXPECT_EQ(ColumnsText(remade), "cod_empr:C3 cod_tnom:d nom_tnom:S9");
  ASSERT_EQ(remade.RowCount(), 1u);
  EXPECT_EQ(remade.Rows()[0][1].AsDateTime(), rtl::EncodeDate(2024, 5, 6));
}

TEST(StatementCache, EachRunBindsOnlyItsOwnParameters) {
  TestDatabase db;
  auto session = db.Connect();
  const char* sql = "select count(*) as n, :a as a from nm_tnomi where cod_empr = :e";
  auto first = session->Fetch("DtsPBusNomi", sql, {P("e", rtl::Variant(1)), P("a", rtl::Variant("uno"))});
  EXPECT_EQ(first.Rows().at(0).at(1), rtl::Variant("uno"));
  EXPECT_GT(first.Rows()[0][0].AsInteger(), 0);
  // :a not given this time: NULL, not the last run's value; :e of another type.
  auto second = session->Fetch("DtsPBusNomi", sql, {P("e", rtl::Variant(2.0))});
  EXPECT_TRUE(second.Rows().at(0).at(1).IsNull());
  auto none = session->Fetch("DtsPBusNomi", sql, {P("e", rtl::Variant(99))});
  EXPECT_EQ(none.Rows().at(0).at(0).AsInteger(), 0);
}

TEST(StatementCache, AStatementThatFailedServesTheNextRun) {
  TestDatabase db;
  auto session = db.Connect();
  const char* sql = "insert into nm_tnomi (cod_empr, cod_tnom, nom_tnom) values (:e, :t, 'X')";
  EXPECT_EQ(session->Execute("DtsPTemporal", sql, {P("e", rtl::Variant(1)), P("t", rtl::Variant(901))}), 1);
  EXPECT_NE(FailureOf([&] { session->Execute("DtsPTemporal", sql, {P("e", rtl::Variant(1)), P("t", rtl::Variant(901))}); })
                .find("misma llave"),
            std::string::npos);
  EXPECT_EQ(session->Execute("DtsPTemporal", sql, {P("e", rtl::Variant(1)), P("t", rtl::Variant(902))}), 1);
  EXPECT_EQ(db.Count("select count(*) from nm_tnomi where cod_tnom in (901, 902)"), 2);
}

TEST(StatementCache, HiddenColumnsStayHiddenWhenTheEnginePreparesTheTextAgain) {
  TestDatabase db;
  auto session = db.Connect();
  const char* sql = "select cod_usua, cla_usua from gn_usuar";
  EXPECT_TRUE(session->Fetch("DtsPTemporal", sql, {}).Rows().at(0).at(1).IsNull());
  db.Run("CREATE TABLE zz_otra (x INTEGER)");  // any schema change makes the engine prepare it again
  auto rs = session->Fetch("DtsPTemporal", sql, {});
  EXPECT_EQ(rs.Rows().at(0).at(0), rtl::Variant("DEMO"));
  EXPECT_TRUE(rs.Rows()[0][1].IsNull());
  // The server's own reading of the same text is another statement, which reads the hash.
  auto raw = srv::OpenSqliteDatabase(db.Path(), srv::OpenMode::Existing);
  raw->SetClientPolicy({{}, {{"gn_usuar", "cla_usua"}}});
  auto client = raw->Prepare(sql, srv::StatementOrigin::Client);
  ASSERT_TRUE(client->Step());
  EXPECT_EQ(client->Column(1).kind, srv::SqlValueKind::Null);
  auto server = raw->Prepare(sql, srv::StatementOrigin::Server);
  ASSERT_TRUE(server->Step());
  EXPECT_FALSE(server->Column(1).text.empty());
}

TEST(StatementCache, TwoHoldersOfOneTextStepApart) {
  TestDatabase db;
  auto raw = srv::OpenSqliteDatabase(db.Path(), srv::OpenMode::Existing);
  const char* sql = "select cod_tnom from nm_tnomi where cod_empr = ?1 order by cod_tnom";
  auto outer = raw->Prepare(sql, srv::StatementOrigin::Server);
  outer->Bind(1, srv::SqlValue::Int(1));
  ASSERT_TRUE(outer->Step());
  const auto firstOuter = outer->Column(0);
  {
    auto inner = raw->Prepare(sql, srv::StatementOrigin::Server);
    inner->Bind(1, srv::SqlValue::Int(1));
    ASSERT_TRUE(inner->Step());
    EXPECT_EQ(inner->Column(0), firstOuter);
    while (inner->Step()) {
    }
  }
  int rest = 0;
  while (outer->Step()) ++rest;
  EXPECT_EQ(rest + 1, db.Count("select count(*) from nm_tnomi where cod_empr = 1"));
  // Handed out again, it starts over with no parameter bound.
  outer.reset();
  auto again = raw->Prepare(sql, srv::StatementOrigin::Server);
  EXPECT_FALSE(again->Step());
}

TEST(StatementCache, AReadEndsWithItsRequestAndDoesNotWaitForAnotherSessionsWork) {
  TestDatabase db;
  auto writer = db.Connect();
  auto reader = db.Connect();
  const char* sql = "select nom_tnom from nm_tnomi where cod_empr = 1 and cod_tnom = 1";
  const rtl::Variant before = reader->Fetch("DtsPBusNomi", sql, {}).Rows().at(0).at(0);
  writer->BeginWork();
  writer->Execute("DtsPTemporal", "update nm_tnomi set nom_tnom = 'CAMBIADA' where cod_empr = 1 and cod_tnom = 1", {});
  EXPECT_EQ(reader->Fetch("DtsPBusNomi", sql, {}).Rows().at(0).at(0), before);  // the work is not committed yet
  writer->CommitWork();
  EXPECT_EQ(reader->Fetch("DtsPBusNomi", sql, {}).Rows().at(0).at(0), rtl::Variant("CAMBIADA"));
}

}  // namespace
