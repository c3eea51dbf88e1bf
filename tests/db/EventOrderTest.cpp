// Whole scenarios of the dataset's event order, each asserted as one trace.
#include "DataSetFixture.h"
#include "rtl/Exceptions.h"

namespace dbtest {
namespace {

// Trace::Take empties the text it returns, so an expectation covers just the events since the
// previous Take. A stray Take, or a missing one, shifts events into the wrong assertion.
class EventOrder : public DataSetFixture {
 protected:
  // Drops the opening events so that the next Take begins with the step under test. Only the trace
  // is cleared: conn.log keeps its entries, which is why the logs expected below start with
  // "Fetch(P)".
  void OpenAndClear() {
    ds->Open();
    trace.Take();
  }
};

TEST_F(EventOrder, OpenAndClose) {
  ds->Open();
  // The calculated field is filled before DataChange:nil, so a listener that redraws on that event
  // already finds "uno*" in calc.
  EXPECT_EQ(trace.Take(), "BeforeOpen;StateChange:browse;OnCalcFields;DataChange:nil;AfterOpen;AfterScroll");
  EXPECT_EQ(calc->AsString(), "uno*");
  ds->Close();
  EXPECT_EQ(trace.Take(), "BeforeClose;StateChange:inactive;AfterClose");
}

TEST_F(EventOrder, OpenOfAnEmptyDatasetRunsNoScrollEvents) {
  // The rows are replaced before Open, because opening is what fetches them. With no current row
  // there is nothing to compute and nothing to scroll to, so OnCalcFields and AfterScroll are
  // absent.
  SetRows({});
  ds->Open();
  EXPECT_EQ(trace.Take(), "BeforeOpen;StateChange:browse;DataChange:nil;AfterOpen");
}

TEST_F(EventOrder, FieldWriteWithAndWithoutAutomaticCalculation) {
  OpenAndClear();
  ds->Edit();
  trace.Take();
  nom->SetAsString("x");
  // The recomputation sits between the check and Change:nom, so a change handler that reads calc
  // gets "x*" and not the value from before the write.
  EXPECT_EQ(trace.Take(), "Validate:nom=x;OnCalcFields;Change:nom;DataChange:nom");
  EXPECT_EQ(calc->AsString(), "x*");

  ds->SetAutoCalcFields(false);
  nom->SetAsString("y");
  EXPECT_EQ(trace.Take(), "Validate:nom=y;Change:nom;DataChange:nom");
  EXPECT_EQ(calc->AsString(), "x*");  // not recomputed until the next computation
}

TEST_F(EventOrder, RefusedWriteStoresNothing) {
  OpenAndClear();
  ds->Edit();
  trace.Take();
  // Takes the place of the fixture's handler, hence "Validate:x" in the trace below without the
  // field name. The write to val is a complete write of its own, nested in the check of nom.
  nom->OnValidate = [this](db::TField* f) {
    trace.Add("Validate:" + f->AsString());
    val->SetAsFloat(9);  // written before the refusal: stays
    throw rtl::Exception("No se acepta");
  };
  try {
    nom->SetAsString("x");
    // FAIL returns from the test instead of throwing, so the catch below cannot mistake it for the
    // refusal.
    FAIL() << "the write was not refused";
  } catch (const rtl::Exception& e) {
    EXPECT_EQ(e.Message(), "No se acepta");
  }
  // The exception leaves the write of nom before its store: no Change:nom or DataChange:nom
  // follows, while the chain of val is complete. The dataset also stays in edit state, so the user
  // can correct the value.
  EXPECT_EQ(trace.Take(), "Validate:x;Validate:val=9;OnCalcFields;Change:val;DataChange:val");
  EXPECT_EQ(nom->AsString(), "uno");
  EXPECT_EQ(val->AsFloat(), 9);
  EXPECT_EQ(ds->State(), db::dsEdit);
}

TEST_F(EventOrder, InsertWithWritesInOnNewRecord) {
  OpenAndClear();
  ds->Next();
  trace.Take();
  // Reads cod while the event runs. The empty "(cod=)" in the trace proves that the new blank row
  // is already current at StateChange:insert, before OnNewRecord has filled in any default.
  src->OnStateChange = [this](rtl::TObject*) {
    trace.Add(std::string("StateChange:") + db::StateName(src->State()) + "(cod=" + cod->AsString() + ")");
  };
  ds->OnNewRecord = [this](db::TDataSet*) {
    trace.Add("OnNewRecord");
    cod->SetAsInteger(9);
    // Switching calculation off keeps OnCalcFields out of the chain of nom. Switching it on again
    // computes nothing by itself; the single OnCalcFields after DataChange:nom is the one Insert
    // runs once the defaults are in, and it yields "nuevo*".
    ds->SetAutoCalcFields(false);
    nom->SetAsString("nuevo");
    ds->SetAutoCalcFields(true);
  };
  ds->Insert();
  EXPECT_EQ(trace.Take(),
            "BeforeInsert;BeforeScroll;StateChange:insert(cod=);OnNewRecord;"
            "Validate:cod=9;OnCalcFields;Change:cod;DataChange:cod;"
            "Validate:nom=nuevo;Change:nom;DataChange:nom;"
            "OnCalcFields;DataChange:nil;AfterInsert;AfterScroll");
  EXPECT_EQ(calc->AsString(), "nuevo*");
  // Writes made in OnNewRecord leave Modified false. Scrolling relies on this to drop a new row
  // the user has not touched instead of posting it.
  EXPECT_FALSE(ds->Modified());  // defaults alone
}

TEST_F(EventOrder, EditPostAndCancel) {
  OpenAndClear();
  ds->Edit();
  // Here the computation comes before the state change, the reverse of opening, posting and
  // cancelling. Handlers that test the state during OnCalcFields depend on that difference.
  EXPECT_EQ(trace.Take(), "BeforeEdit;OnCalcFields;StateChange:edit;DataChange:nil;AfterEdit");
  ds->Edit();  // already editing
  EXPECT_EQ(trace.Take(), "");
  nom->SetAsString("x");
  trace.Take();
  ds->Post();
  // The state is back to browse before AfterPost runs. No scroll events appear because the same
  // row stays current.
  EXPECT_EQ(trace.Take(), "BeforePost;StateChange:browse;OnCalcFields;DataChange:nil;AfterPost");
  EXPECT_EQ(nom->AsString(), "x");

  ds->Edit();
  nom->SetAsString("y");
  trace.Take();
  ds->Cancel();
  // Restoring the row needs a fresh computation: calc held "y*" from the abandoned write and has
  // to return to "x*" along with nom.
  EXPECT_EQ(trace.Take(), "BeforeCancel;StateChange:browse;OnCalcFields;DataChange:nil;AfterCancel");
  EXPECT_EQ(nom->AsString(), "x");
  EXPECT_EQ(calc->AsString(), "x*");
}

TEST_F(EventOrder, CancelOfAnInsertReturnsToThePreviousRow) {
  OpenAndClear();
  ds->Next();
  ds->Insert();
  cod->SetAsInteger(7);
  trace.Take();
  ds->Cancel();
  // Unlike the cancel of an edit, this one changes the current row, from the discarded new row
  // back to cod 2, so BeforeScroll and AfterScroll join the sequence.
  EXPECT_EQ(trace.Take(),
            "BeforeCancel;BeforeScroll;StateChange:browse;OnCalcFields;DataChange:nil;AfterCancel;AfterScroll");
  EXPECT_EQ(cod->AsInteger(), 2);
  EXPECT_EQ(ds->RecordCount(), 3);
}

TEST_F(EventOrder, ScrollAwayFromAModifiedRowPostsIt) {
  OpenAndClear();
  ds->Edit();
  nom->SetAsString("x");
  trace.Take();
  ds->Next();
  // The post runs to its end, AfterPost included, before BeforeScroll fires. OnCalcFields
  // therefore runs twice, once for the posted row and once for the row arrived at.
  EXPECT_EQ(trace.Take(),
            "BeforePost;StateChange:browse;OnCalcFields;DataChange:nil;AfterPost;"
            "BeforeScroll;OnCalcFields;DataChange:nil;AfterScroll");
  // The update goes to the provider at once, inside its own transaction, rather than waiting in
  // the client dataset.
  EXPECT_EQ(conn.log, "Fetch(P);BeginWork;ApplyUpdate(P:Modify);CommitWork");
  ds->First();
  EXPECT_EQ(nom->AsString(), "x");
}

TEST_F(EventOrder, ScrollAwayFromAnUnmodifiedRowCancelsIt) {
  OpenAndClear();
  ds->Edit();
  trace.Take();
  ds->Next();
  // Edit without a write leaves Modified false, so Next takes the cancel path instead of the post
  // path.
  EXPECT_EQ(trace.Take(),
            "BeforeCancel;StateChange:browse;OnCalcFields;DataChange:nil;AfterCancel;"
            "BeforeScroll;OnCalcFields;DataChange:nil;AfterScroll");

  // A new row holding only its defaults is unmodified too: leaving it runs no post checks.
  ds->OnNewRecord = [this](db::TDataSet*) { nom->SetAsString("defecto"); };
  ds->Append();
  trace.Take();
  ds->First();
  // Two moves happen here. Cancelling the append returns to the row that was current before it,
  // with its own scroll pair, and only then does First move to the top with a second pair.
  EXPECT_EQ(trace.Take(),
            "BeforeCancel;BeforeScroll;StateChange:browse;OnCalcFields;DataChange:nil;AfterCancel;AfterScroll;"
            "BeforeScroll;OnCalcFields;DataChange:nil;AfterScroll");
  EXPECT_EQ(ds->RecordCount(), 3);
  // Neither the untouched edit nor the new row with defaults opened a transaction.
  EXPECT_EQ(conn.log, "Fetch(P)");
}

TEST_F(EventOrder, PostRefusedInBeforePostKeepsTheRow) {
  OpenAndClear();
  ds->Edit();
  nom->SetAsString("tecleado");
  // The handler both writes and throws. The write to val has a full chain and survives, since a
  // refused post does not restore the row.
  ds->BeforePost = [this](db::TDataSet*) {
    trace.Add("BeforePost");
    val->SetAsFloat(8);  // stays in the row
    throw rtl::Exception("Falta el centro de costo");
  };
  trace.Take();
  EXPECT_THROW(ds->Post(), rtl::Exception);
  EXPECT_EQ(trace.Take(), "BeforePost;Validate:val=8;OnCalcFields;Change:val;DataChange:val");
  EXPECT_EQ(ds->State(), db::dsEdit);
  EXPECT_EQ(nom->AsString(), "tecleado");
  EXPECT_EQ(val->AsFloat(), 8);
  // The transaction is already open when BeforePost runs, so database work done in that handler
  // would share it. A refusal rolls it back before any ApplyUpdate.
  EXPECT_EQ(conn.log, "Fetch(P);BeginWork;RollbackWork");
}

TEST_F(EventOrder, SilentAbortInBeforePostKeepsTheInsert) {
  OpenAndClear();
  ds->Insert();
  cod->SetAsInteger(4);
  ds->BeforePost = [this](db::TDataSet*) {
    trace.Add("BeforePost");
    rtl::Abort();
  };
  trace.Take();
  // The abort is silent only towards the user: EAbort still reaches the caller of Post, so code
  // after the call does not run.
  EXPECT_THROW(ds->Post(), rtl::EAbort);
  EXPECT_EQ(trace.Take(), "BeforePost");
  EXPECT_EQ(ds->State(), db::dsInsert);
  EXPECT_EQ(cod->AsInteger(), 4);
  // The pending new row is not part of RecordCount until it is posted.
  EXPECT_EQ(ds->RecordCount(), 3);
}

TEST_F(EventOrder, EditOnAnEmptyDatasetStartsAnInsert) {
  SetRows({});
  OpenAndClear();
  ds->Edit();
  // There is no row to edit, so the sequence is that of Insert and BeforeEdit does not fire. Code
  // that calls Edit must not take dsEdit for granted afterwards.
  EXPECT_EQ(trace.Take(),
            "BeforeInsert;BeforeScroll;StateChange:insert;OnNewRecord;OnCalcFields;DataChange:nil;AfterInsert;AfterScroll");
  EXPECT_EQ(ds->State(), db::dsInsert);
}

TEST_F(EventOrder, FailingNewRecordAbandonsTheInsert) {
  OpenAndClear();
  ds->OnNewRecord = [this](db::TDataSet*) {
    trace.Add("OnNewRecord");
    throw rtl::EDatabaseError("la lista de arboles no esta abierta");
  };
  EXPECT_THROW(ds->Insert(), rtl::EDatabaseError);
  // The insert is undone without BeforeCancel or AfterCancel, and AfterInsert and AfterScroll do
  // not run either. Cleanup placed in those events is skipped on this path.
  EXPECT_EQ(trace.Take(),
            "BeforeInsert;BeforeScroll;StateChange:insert;OnNewRecord;StateChange:browse;OnCalcFields;DataChange:nil");
  EXPECT_EQ(ds->State(), db::dsBrowse);
  EXPECT_EQ(cod->AsInteger(), 1);
}

TEST_F(EventOrder, DeleteMovesToTheNextRow) {
  OpenAndClear();
  ds->Delete();
  // The next row becomes current before AfterDelete, so a handler there reads cod 2 and not the
  // deleted cod 1.
  EXPECT_EQ(trace.Take(), "BeforeDelete;BeforeScroll;OnCalcFields;DataChange:nil;AfterDelete;AfterScroll");
  EXPECT_EQ(cod->AsInteger(), 2);
  EXPECT_EQ(ds->RecordCount(), 2);
  EXPECT_EQ(conn.log, "Fetch(P);BeginWork;ApplyUpdate(P:Delete);CommitWork");
}

// A write made by a change handler runs its whole chain before the outer write returns.
TEST_F(EventOrder, WritesNestInsideTheChain) {
  OpenAndClear();
  ds->Edit();
  trace.Take();
  cod->OnChange = [this](db::TField*) {
    trace.Add("Change:cod");
    nom->SetAsString("cinco");
  };
  cod->SetAsInteger(5);
  // DataChange:nom comes ahead of DataChange:cod because the outer write still has its last step
  // to run when the handler returns. Each of the two writes computes once, so calc is already
  // "cinco*" when DataChange:cod fires.
  EXPECT_EQ(trace.Take(),
            "Validate:cod=5;OnCalcFields;Change:cod;Validate:nom=cinco;OnCalcFields;Change:nom;DataChange:nom;DataChange:cod");
}

// One search: keys lists field names separated by semicolons, and values holds a single value, or
// an array with one value per key in the same order. Zero can mean "not found" because no row used
// here has cod 0.
struct LocateCase {
  const char* keys;
  rtl::Variant values;
  db::TLocateOptions options;
  int foundCod;  // 0: not found
};

TEST_F(EventOrder, LocateWithEachOption) {
  const LocateCase cases[] = {
      {"nom", "dos", {}, 2},
      {"nom", "DOS", {}, 0},                                   // letter case counts by default
      {"nom", "DOS", {db::loCaseInsensitive}, 2},
      {"nom", "tr", {}, 0},                                    // no partial key by default
      {"nom", "tr", {db::loPartialKey}, 3},
      {"nom", "TR", {db::loPartialKey}, 0},
      {"nom", "TR", {db::loPartialKey, db::loCaseInsensitive}, 3},
      {"NOM", "tres ", {}, 3},                                 // trailing blanks do not count
      {"cod", 3.0, {}, 3},                                     // numbers across types
      {"cod", "2", {}, 2},
      {"cod;nom", rtl::VarArrayOf({int16_t(2), "dos"}), {}, 2},
      {"cod;nom", rtl::VarArrayOf({int16_t(2), "uno"}), {}, 0},
      {"nom", rtl::Null(), {}, 0},                             // a Null value finds nothing
  };
  for (const LocateCase& c : cases) {
    SCOPED_TRACE(std::string(c.keys) + " = " + c.values.DebugText());
    // Reopening and going to the last row gives each case the same start. A match on cod 2 then
    // lies above the current row, so the search must cover rows before it.
    ds->Close();
    ds->Open();
    ds->Last();
    trace.Take();
    bool found = ds->Locate(c.keys, c.values, c.options);
    EXPECT_EQ(found, c.foundCod != 0);
    if (found) {
      EXPECT_EQ(cod->AsInteger(), c.foundCod);
      // The same events are expected when the match is cod 3, the row already current: a
      // successful Locate counts as a move even if it lands where it began.
      EXPECT_EQ(trace.Take(), "BeforeScroll;OnCalcFields;DataChange:nil;AfterScroll");
    } else {
      EXPECT_EQ(cod->AsInteger(), 3);  // stays where it was
      EXPECT_EQ(trace.Take(), "");
    }
  }
}

// With a partial key a number matches by the start of its text as the row shows it; without the
// option a number still has to be equal.
TEST_F(EventOrder, PartialKeyFindsANumberByItsFirstDigits) {
  // The value 1002.0 is searched as "1002": it starts "10023760" in the row with cod 123, but not
  // "10007920" in the row with cod 12. Without the option 1002.0 equals neither.
  SetRows({{int16_t(12), "uno", 10007920.0}, {int16_t(123), "dos", 10023760.0}, {int16_t(31), "tres", 2.5}});
  const LocateCase cases[] = {
      {"val", 1002.0, {db::loPartialKey, db::loCaseInsensitive}, 123},
      {"val", "1002", {db::loPartialKey}, 123},
      {"val", 1002.0, {}, 0},                  // exact without the option
      {"val", 10023760.0, {}, 123},
      {"cod", int16_t(3), {db::loPartialKey}, 31},
      {"cod", "12", {db::loPartialKey}, 12},   // the first row that starts so
      {"cod", "123", {db::loPartialKey}, 123},
      {"cod", "4", {db::loPartialKey}, 0},
      {"cod", int16_t(3), {}, 0},
      {"cod", rtl::Null(), {db::loPartialKey}, 0},
  };
  for (const LocateCase& c : cases) {
    SCOPED_TRACE(std::string(c.keys) + " = " + c.values.DebugText());
    ds->Close();
    ds->Open();
    ds->First();
    bool found = ds->Locate(c.keys, c.values, c.options);
    EXPECT_EQ(found, c.foundCod != 0);
    // Each case starts on the first row, so a miss must leave cod 12. The case that finds 12 looks
    // the same here and is told apart by the result checked above.
    EXPECT_EQ(cod->AsInteger(), found ? c.foundCod : 12);
  }
}

}  // namespace
}  // namespace dbtest
