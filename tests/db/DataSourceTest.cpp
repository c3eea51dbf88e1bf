// Data sources and the data links of controls.
#include "DataSetFixture.h"
#include "rtl/Exceptions.h"

namespace dbtest {
namespace {

// A control's link: logs what it is told and writes its pending text when asked.
class RecordingLink : public db::TFieldDataLink {
 public:
  explicit RecordingLink(Trace& t) : trace(t) {}
  Trace& trace;
  // Stands for text typed into a control but not yet written to the field.
  std::string pending;

 protected:
  void ActiveChanged() override { trace.Add(std::string("link:") + (Active() ? "active" : "inactive")); }
  void DataSetChanged() override { trace.Add("link:row"); }
  void RecordChanged(db::TField* f) override { trace.Add("link:field:" + f->FieldName()); }
  void EditingChanged() override { trace.Add(std::string("link:") + (Editing() ? "editing" : "browsing")); }
  // The exchange empties pending before the write starts, so handlers run by that write, or a
  // later request, can't write the same text twice. Without a field the text stays pending.
  void UpdateData() override {
    trace.Add("link:update");
    if (!pending.empty() && Field()) Field()->SetAsString(std::exchange(pending, {}));
  }
};

class DataLinks : public DataSetFixture {
 protected:
  // The dataset is still closed here, so the link knows only a field name. It is given in upper
  // case and still finds nom after Open.
  DataLinks() {
    link.SetFieldName("NOM");
    link.SetDataSource(src);
  }
  // As a member of the derived class it is destroyed before the fixture's root, so it leaves the
  // data source while that still exists.
  RecordingLink link{trace};
};

// In each step the links hear of a change just before the data source's own event: link:active
// precedes StateChange, and link:row precedes DataChange.
TEST_F(DataLinks, FollowTheDatasetThroughOpenEditWriteAndClose) {
  EXPECT_EQ(link.Field(), nullptr);
  ds->Open();
  EXPECT_EQ(trace.Take(), "BeforeOpen;link:active;StateChange:browse;OnCalcFields;link:row;DataChange:nil;AfterOpen;AfterScroll");
  EXPECT_EQ(link.Field(), nom);
  ds->Edit();
  EXPECT_EQ(trace.Take(), "BeforeEdit;OnCalcFields;link:editing;StateChange:edit;link:row;DataChange:nil;AfterEdit");
  // The link is bound to NOM but is told about val as well, with the field passed along.
  val->SetAsFloat(1);
  EXPECT_EQ(trace.Take(), "Validate:val=1;OnCalcFields;Change:val;link:field:val;DataChange:val");
  // Closing in the middle of an edit neither posts nor cancels through events; the link simply
  // turns inactive and stops editing.
  ds->Close();
  EXPECT_EQ(trace.Take(), "BeforeClose;link:inactive;link:browsing;StateChange:inactive;AfterClose");
  EXPECT_EQ(link.Field(), nullptr);
}

// Text still pending in a control reaches its field, through the field's rule, before BeforePost.
TEST_F(DataLinks, PendingTextIsWrittenBeforeThePost) {
  ds->Open();
  ds->Edit();
  link.pending = "pendiente";
  // Drops the entries from Open and Edit so that the expected text starts at Post.
  trace.Take();
  ds->Post();
  EXPECT_EQ(trace.Take(),
            "link:update;Validate:nom=pendiente;OnCalcFields;Change:nom;link:field:nom;DataChange:nom;"
            "BeforePost;link:browsing;StateChange:browse;OnCalcFields;link:row;DataChange:nil;AfterPost");
  EXPECT_EQ(nom->AsString(), "pendiente");
}

// Link.Edit() reports whether the dataset ended up editing. AutoEdit decides if the link may start
// an edit itself, while CanModify() ignores AutoEdit and follows the field's read-only setting.
TEST_F(DataLinks, AutoEditStartsAnEdit) {
  ds->Open();
  EXPECT_TRUE(link.Edit());
  EXPECT_EQ(ds->State(), db::dsEdit);
  ds->Cancel();
  src->SetAutoEdit(false);
  EXPECT_FALSE(link.Edit());
  EXPECT_EQ(ds->State(), db::dsBrowse);
  EXPECT_TRUE(link.CanModify());
  nom->SetReadOnly(true);
  EXPECT_FALSE(link.CanModify());
}

// This dataset has no persistent fields, so its fields exist only while it is open. The link has
// to drop its pointer at Close and look the name up again at the next Open; first must not be used
// after Close.
TEST_F(DataLinks, FieldIsResolvedAgainAtEveryOpen) {
  db::SClientDataSet tmp(nullptr);
  tmp.SetRemoteServer(&conn);
  tmp.SetProviderName("P");
  db::TDataSource tmpSrc(nullptr);
  tmpSrc.SetDataSet(&tmp);
  RecordingLink l(trace);
  l.SetFieldName("val");
  l.SetDataSource(&tmpSrc);
  tmp.Open();
  db::TField* first = l.Field();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->AsFloat(), 1.5);
  tmp.Close();
  EXPECT_EQ(l.Field(), nullptr);
  tmp.Open();
  ASSERT_NE(l.Field(), nullptr);
  EXPECT_EQ(l.Field(), tmp.FieldByName("VAL"));
}

// Only links and data source events are silenced; the dataset's own events keep running. All that
// was missed is made up by a single row notification in EnableControls, with no StateChange
// because the state is browse again.
TEST_F(DataLinks, DisabledControlsHearNothingUntilEnabled) {
  ds->Open();
  trace.Take();
  ds->DisableControls();
  ds->Edit();
  nom->SetAsString("x");
  ds->Post();
  ds->Next();
  EXPECT_EQ(trace.Take(),
            "BeforeEdit;OnCalcFields;AfterEdit;Validate:nom=x;OnCalcFields;Change:nom;BeforePost;OnCalcFields;AfterPost;"
            "BeforeScroll;OnCalcFields;AfterScroll");
  ds->EnableControls();
  EXPECT_EQ(trace.Take(), "link:row;DataChange:nil");
}

TEST_F(DataLinks, DataSourceStateAndSeveralSources) {
  db::TDataSource other(nullptr);
  EXPECT_EQ(other.State(), db::dsInactive);
  Trace otherTrace;
  WatchDataSource(other, otherTrace);
  other.SetDataSet(ds);
  ds->Open();
  EXPECT_EQ(other.State(), db::dsBrowse);
  EXPECT_EQ(otherTrace.Take(), "StateChange:browse;DataChange:nil");
  // A disabled source reports inactive although its dataset is open, and stays silent when the
  // dataset starts an edit.
  other.SetEnabled(false);
  EXPECT_EQ(other.State(), db::dsInactive);
  EXPECT_EQ(otherTrace.Take(), "StateChange:inactive");
  ds->Edit();
  EXPECT_EQ(otherTrace.Take(), "");
  other.SetDataSet(nullptr);
  other.SetEnabled(true);
  EXPECT_EQ(other.State(), db::dsInactive);
  // Detaching a grid's source and attaching it again leaves the other source's events running.
  link.SetDataSource(nullptr);
  trace.Take();
  // The dataset is still in the edit begun above. The trace has no link:field:nom entry now, but
  // src still fires DataChange.
  nom->SetAsString("y");
  EXPECT_EQ(trace.Take(), "Validate:nom=y;OnCalcFields;Change:nom;DataChange:nom");
}

// Frees a data source, then a link, then the dataset, each while others still refer to it.
TEST_F(DataLinks, WhoeverIsFreedFirstIsForgotten) {
  ds->Open();
  {
    auto* s = new db::SDataSource(&root);
    RecordingLink l(trace);
    l.SetDataSource(s);
    // The link was attached before the source had a dataset and becomes active through it now.
    s->SetDataSet(ds);
    EXPECT_TRUE(l.Active());
    EXPECT_TRUE(s->InheritsFrom("TDataSource"));
    delete s;  // the link is told and lets go
    EXPECT_FALSE(l.Active());
    EXPECT_EQ(l.DataSource(), nullptr);
  }
  {
    auto* l = new RecordingLink(trace);
    l->SetDataSource(src);
    delete l;  // the source forgets the link
    ds->Next();
  }
  RecordingLink survivor(trace);
  survivor.SetFieldName("cod");
  survivor.SetDataSource(src);
  delete ds;  // fields stay with their owner, detached; the source turns inactive
  // Clears the fixture's own pointer, which the deletion can't reach.
  ds = nullptr;
  EXPECT_EQ(src->DataSet(), nullptr);
  EXPECT_EQ(src->State(), db::dsInactive);
  EXPECT_EQ(survivor.Field(), nullptr);
  EXPECT_EQ(cod->DataSet(), nullptr);
  EXPECT_EQ(cod->Index(), -1);
}

}  // namespace
}  // namespace dbtest
