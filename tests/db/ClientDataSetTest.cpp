// Client datasets: fields from the result, posted rows handed to the provider in a unit of work.
#include "DataSetFixture.h"
#include "rtl/Exceptions.h"

namespace dbtest {
namespace {

using rtl::Variant;

class ClientDataSet : public DataSetFixture {
 protected:
  ClientDataSet() {
    ds->SetSMainTable("nm_contr");
    cod->SetProviderFlags({db::pfInUpdate, db::pfInWhere, db::pfInKey});
  }
  // Writes each field as old>new, with [k] for a key field and [-w] for one left out of the where
  // part. An edited key that kept its value reads cod=1>1[k].
  std::string Delta(const db::RowDelta& d) const {
    std::string out = d.table + ":";
    for (const auto& f : d.fields)
      out += " " + f.name + "=" + f.oldValue.DebugText() + ">" + f.newValue.DebugText() + (f.inKey ? "[k]" : "") +
             (f.inWhere ? "" : "[-w]");
    return out;
  }
};

TEST_F(ClientDataSet, FieldsAreMadeFromTheColumnsAtEveryOpen) {
  db::SClientDataSet tmp(nullptr);
  tmp.SetRemoteServer(&conn);
  tmp.SetProviderName("T");
  conn.SetTable("T", MakeTable({{"cod_carg", db::TFieldType::FixedChar, 6}, {"sue_basi", db::TFieldType::Float, 0}},
                               {{"A1    ", 100.0}}));
  tmp.Open();
  ASSERT_EQ(tmp.FieldCount(), 2);
  EXPECT_EQ(tmp.Fields(0)->DataType(), db::TFieldType::FixedChar);
  EXPECT_EQ(tmp.Fields(0)->Size(), 6);
  // The stored value is padded to six characters; AsString drops the padding.
  EXPECT_EQ(tmp.Fields(0)->AsString(), "A1");
  EXPECT_EQ(tmp.FieldByName("SUE_BASI")->ClassName(), "TFloatField");
  tmp.Close();
  // Fields made at opening go at closing, so the next open can take a different set of columns.
  EXPECT_EQ(tmp.FieldCount(), 0);
  conn.SetTable("T", MakeTable({{"nom_ccos", db::TFieldType::String, 45}}, {{"Centro"}}));
  tmp.Open();
  ASSERT_EQ(tmp.FieldCount(), 1);
  EXPECT_EQ(tmp.Fields(0)->AsString(), "Centro");
  EXPECT_EQ(tmp.FindField("cod_carg"), nullptr);
}

TEST_F(ClientDataSet, FailedOpenLeavesTheDatasetClosed) {
  conn.refuseFetch = "no such table: nm_contr";
  try {
    ds->Open();
    FAIL();
  } catch (const rtl::EDatabaseError& e) {
    EXPECT_EQ(e.Message(), "no such table: nm_contr");
  }
  EXPECT_FALSE(ds->Active());
  // The event before opening has fired, but none that would announce an open dataset.
  EXPECT_EQ(trace.Take(), "BeforeOpen");

  // A field set up by hand has to find its column in the result, otherwise the open fails.
  auto* extra = new db::TIntegerField(&root);  // a persistent field without its column
  extra->SetFieldName("rmt_nive");
  extra->SetDataSet(ds);
  EXPECT_THROW(ds->Open(), rtl::EDatabaseError);
  EXPECT_FALSE(ds->Active());

  db::SClientDataSet lone(nullptr);
  lone.SetName("CdsTmp");
  try {
    lone.Open();
    FAIL();
  } catch (const rtl::EDatabaseError& e) {
    EXPECT_EQ(e.Message(), "RemoteServer not assigned in CdsTmp");
  }
}

TEST_F(ClientDataSet, PostedAndDeletedRowsReachTheProvider) {
  ds->Open();
  ds->Edit();
  nom->SetAsString("otro");
  ds->Post();
  ds->Append();
  cod->SetAsInteger(4);
  ds->Post();
  // Removes the row just posted, which is still the current one.
  ds->Delete();
  ASSERT_EQ(conn.deltas.size(), 3u);
  EXPECT_EQ(Delta(conn.deltas[0]), "nm_contr: cod=1>1[k] nom=uno>otro val=1.5>1.5");
  // Empty marks a side that does not exist: the old one of an insert, the new one of a delete. A
  // field left unset in an inserted row is Null instead. Unchanged fields travel too, as
  // val=1.5>1.5 shows.
  EXPECT_EQ(Delta(conn.deltas[1]), "nm_contr: cod=Empty>4[k] nom=Empty>Null val=Empty>Null");
  EXPECT_EQ(Delta(conn.deltas[2]), "nm_contr: cod=4>Empty[k] nom=Null>Empty val=Null>Empty");
  EXPECT_EQ(conn.deltas[0].commandText, "select cod, nom, val from t\r\n");
  // Rows come from the server at every open.
  ds->Close();
  ds->Open();
  EXPECT_EQ(nom->AsString(), "otro");
  EXPECT_EQ(ds->RecordCount(), 3);
}

TEST_F(ClientDataSet, AnEditThatChangedNothingWritesNothing) {
  ds->Open();
  ds->Edit();
  nom->SetAsString("uno");
  ds->Post();
  // The unit of work is opened and closed, but no ApplyUpdate goes between them.
  EXPECT_EQ(conn.log, "Fetch(P);BeginWork;CommitWork");
}

// The history row appended by BeforePost and the row itself are one unit of work.
TEST_F(ClientDataSet, RowsPostedInBeforePostShareTheUnitOfWork) {
  conn.SetTable("H", MakeTable({{"cod", db::TFieldType::SmallInt, 0}, {"sue", db::TFieldType::Float, 0}}, {}));
  db::SClientDataSet hist(&root);
  hist.SetRemoteServer(&conn);
  hist.SetProviderName("H");
  hist.Open();
  ds->Open();
  // Runs inside the post of ds, so the history row's own BeginWork is nested in the one already
  // open.
  ds->BeforePost = [&](db::TDataSet*) { hist.AppendRecord({cod->Value(), 900.0}); };
  ds->Edit();
  val->SetAsFloat(2);
  ds->Post();
  EXPECT_EQ(conn.log, "Fetch(H);Fetch(P);BeginWork;BeginWork;ApplyUpdate(H:Insert);CommitWork;"
                      "ApplyUpdate(P:Modify);CommitWork");
  EXPECT_EQ(conn.Table("H").rows.size(), 1u);

  // A refused row takes the history row with it.
  conn.log.clear();
  ds->Edit();
  val->SetAsFloat(3);
  // The history row is accepted, then the row itself is refused.
  hist.AfterPost = [&](db::TDataSet*) { conn.refuseUpdate = "UNIQUE constraint failed"; };
  EXPECT_THROW(ds->Post(), rtl::EDatabaseError);
  EXPECT_EQ(conn.log, "BeginWork;BeginWork;ApplyUpdate(H:Insert);CommitWork;ApplyUpdate(P:Modify);RollbackWork");
  // The inner CommitWork was not final: the outer rollback removed the second history row, leaving
  // the one from the first post.
  EXPECT_EQ(conn.Table("H").rows.size(), 1u);
  EXPECT_EQ(conn.Table("P").rows[0][2], Variant(2.0));
}

TEST_F(ClientDataSet, RefusedPostKeepsTheRowInEditWithTheTypedValues) {
  ds->Open();
  ds->Edit();
  nom->SetAsString("tecleado");
  val->SetAsFloat(77);
  conn.refuseUpdate = "la fila fue cambiada por otro usuario";
  // Clears the events recorded so far, so that the check below sees those of the post alone.
  trace.Take();
  try {
    ds->Post();
    FAIL();
  } catch (const rtl::EDatabaseError& e) {
    EXPECT_EQ(e.Message(), "la fila fue cambiada por otro usuario");
  }
  // A refused post fires no event after BeforePost.
  EXPECT_EQ(trace.Take(), "BeforePost");
  EXPECT_EQ(ds->State(), db::dsEdit);
  EXPECT_EQ(nom->AsString(), "tecleado");
  EXPECT_EQ(val->AsFloat(), 77);
  EXPECT_TRUE(ds->Modified());
  EXPECT_EQ(conn.Table("P").rows[0][1], Variant("uno"));
  // The refusal counts for one update, so the same values go through now without being typed
  // again.
  ds->Post();  // accepted the second time
  EXPECT_EQ(ds->State(), db::dsBrowse);
  EXPECT_EQ(conn.Table("P").rows[0][1], Variant("tecleado"));
}

TEST_F(ClientDataSet, RefusedDeleteKeepsTheRow) {
  ds->Open();
  conn.refuseUpdate = "FOREIGN KEY constraint failed";
  EXPECT_THROW(ds->Delete(), rtl::EDatabaseError);
  EXPECT_EQ(ds->RecordCount(), 3);
  // The cursor still stands on the row whose delete was refused.
  EXPECT_EQ(cod->AsInteger(), 1);
  EXPECT_EQ(conn.log, "Fetch(P);BeginWork;ApplyUpdate(P:Delete);RollbackWork");
}

}  // namespace
}  // namespace dbtest
