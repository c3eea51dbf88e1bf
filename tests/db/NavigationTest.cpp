// Walking rows, row counts, filters and searches.
#include "DataSetFixture.h"
#include "FailureOf.h"
#include "rtl/Exceptions.h"

namespace dbtest {
namespace {

using rtl::Variant;

// Unless a test calls SetRows, the dataset holds the fixture's three rows, with cod 1, 2 and 3.
// Row numbers count from 1.
class Navigation : public DataSetFixture {
 protected:
  // cod of every row from the first to the end, as the module's walks do.
  std::string Walk() {
    std::string out;
    // Starting from First makes the result independent of the current position. The walk itself
    // moves the dataset and leaves it at Eof.
    ds->First();
    while (!ds->Eof()) {
      out += cod->AsString() + " ";
      ds->Next();
    }
    return out;
  }
};

TEST_F(Navigation, WalkEndsPositionedAfterTheLastRow) {
  ds->Open();
  EXPECT_TRUE(ds->Bof());
  EXPECT_EQ(Walk(), "1 2 3 ");
  EXPECT_TRUE(ds->Eof());
  // Reaching Eof does not leave the last row: the fields still read row 3, which is why the Prior
  // below lands on row 2 and not on row 3 again.
  EXPECT_EQ(cod->AsInteger(), 3);
  EXPECT_EQ(ds->RecNo(), 3);
  trace.Take();
  ds->Next();  // nothing to move to: nothing fires
  EXPECT_EQ(trace.Take(), "");
  ds->Prior();
  EXPECT_EQ(cod->AsInteger(), 2);
  EXPECT_FALSE(ds->Eof());
  // MoveBy returns the rows really moved. Five are asked for from row 2 of 3, so it moves 1 and
  // stops at the end.
  EXPECT_EQ(ds->MoveBy(5), 1);
  EXPECT_TRUE(ds->Eof());
  ds->SetRecNo(1);
  EXPECT_EQ(cod->AsInteger(), 1);
  EXPECT_EQ(ds->RowValue(3, nom), Variant("tres"));
}

TEST_F(Navigation, ClosedAndEmptyDatasets) {
  EXPECT_FALSE(ds->Active());
  EXPECT_EQ(ds->RecordCount(), 0);
  EXPECT_TRUE(ds->IsEmpty());
  // The unary plus turns each captureless lambda into a plain function pointer, giving the braced
  // list the single element type that auto needs.
  for (auto op : {+[](db::TDataSet* d) { d->Edit(); }, +[](db::TDataSet* d) { d->First(); },
                  +[](db::TDataSet* d) { d->Locate("cod", 1, {}); }, +[](db::TDataSet* d) { d->Insert(); }}) {
    try {
      op(ds);
      ADD_FAILURE() << "no error on a closed dataset";
    } catch (const rtl::EDatabaseError& e) {
      EXPECT_EQ(e.Message(), "Cannot perform this operation on a closed dataset");
    }
  }
  ds->Close();  // closing a closed dataset does nothing
  SetRows({});
  ds->Open();
  EXPECT_TRUE(ds->IsEmpty());
  // With no rows the dataset stands at both ends at once, so the loop in Walk ends before it reads
  // a field.
  EXPECT_TRUE(ds->Eof() && ds->Bof());
  EXPECT_EQ(Walk(), "");
  EXPECT_THROW(ds->Delete(), rtl::EDatabaseError);
}

TEST_F(Navigation, PostedRowsKeepTheirPlace) {
  ds->Open();
  ds->Next();
  ds->Insert();  // before the current row
  cod->SetAsInteger(9);
  ds->Post();
  // The new row was inserted while row 2 was current, so it takes number 2 and the old row 2
  // becomes row 3.
  EXPECT_EQ(ds->RecNo(), 2);
  ds->AppendRecord({int16_t(10), "diez"});  // further fields stay empty
  EXPECT_EQ(ds->RecNo(), 5);
  EXPECT_TRUE(val->IsNull());
  EXPECT_EQ(nom->AsString(), "diez");
  EXPECT_EQ(Walk(), "1 9 2 3 10 ");
  ds->SetRecNo(2);
  ds->Insert();  // a grid shows the pending row at its place
  cod->SetAsInteger(8);
  EXPECT_EQ(ds->RecNo(), 2);
  std::string rows;
  // RecordCount leaves out the pending row, hence the + 1: five stored rows and one being inserted
  // make six places.
  for (int r = 1; r <= ds->RecordCount() + 1; ++r) rows += ds->RowValue(r, cod).AsString() + " ";
  EXPECT_EQ(rows, "1 8 9 2 3 10 ");
  ds->Cancel();
  // Five values are more than the row has fields. The refused append must not leave an insert
  // pending, so the state is checked afterwards.
  EXPECT_THROW(ds->AppendRecord({1, 2, 3, 4, 5}), rtl::EListError);
  EXPECT_EQ(ds->State(), db::dsBrowse);
}

struct FilterCase {
  const char* filter;
  const char* rows;  // cod of the rows that pass
};

TEST_F(Navigation, FilterRestrictsEverything) {
  // Two rows share cod 4 but differ in val and in the letter case of nom, so a filter that ignores
  // half of its condition gives a wrong walk. The last row has a Null val.
  SetRows({{int16_t(0), "cero", 0.0},
           {int16_t(4), "cuatro", 120.0},
           {int16_t(4), "Cuatro", 7.5},
           {int16_t(9), "nueve", rtl::Null()}});
  // Rows are listed in stored order. For "cod = 4 and val < 100" both rows with cod 4 meet the
  // first half, but 120.0 fails the second, which leaves the one with 7.5.
  const FilterCase cases[] = {
      {"cod > 0", "4 4 9 "},
      {"cod = 4", "4 4 "},
      {"val = 120", "4 "},
      {"cod = 4 and val < 100", "4 "},
      {"cod = 0 OR (cod = 9 and nom = 'nueve')", "0 9 "},
      {"nom = 'cuatro'", "4 "},  // letter case counts
      {"nom <> 'cuatro'", "0 4 9 "},
      {"val >= 7.5", "4 4 "},  // a Null value passes no comparison
      {"val is null", "9 "},
      {"not (cod = 4)", "0 9 "},
      {"-1 < cod", "0 4 4 9 "},
      {"", "0 4 4 9 "},
  };
  ds->Open();
  ds->SetFiltered(true);
  for (const FilterCase& c : cases) {
    SCOPED_TRACE(c.filter);
    ds->SetFilter(c.filter);
    EXPECT_EQ(Walk(), c.rows);
  }
  ds->SetFilter("cod = 4");
  // The count and the searches see only the rows that pass: 2 of 4 are counted, and cod 9 and cod
  // 0 are not found although both are stored.
  EXPECT_EQ(ds->RecordCount(), 2);
  EXPECT_FALSE(ds->Locate("cod", 9, {}));
  EXPECT_EQ(ds->Lookup("cod", 0, "nom"), rtl::Null());
  ds->Close();
  ds->Open();  // the filter survives close and open
  EXPECT_EQ(ds->Filter(), "cod = 4");
  EXPECT_EQ(Walk(), "4 4 ");
  // Switching the filter off brings all four rows back without reopening.
  ds->SetFiltered(false);
  EXPECT_EQ(ds->RecordCount(), 4);
}

TEST_F(Navigation, SettingTheFilterOfAnOpenDatasetMovesToItsFirstRow) {
  ds->Open();
  ds->SetFiltered(true);
  // Leaving the first row beforehand makes the move caused by SetFilter visible.
  ds->Last();
  trace.Take();
  ds->SetFilter("cod >= 2");
  EXPECT_EQ(trace.Take(), "BeforeScroll;OnCalcFields;DataChange:nil;AfterScroll");
  EXPECT_EQ(cod->AsInteger(), 2);
  ds->SetFilter("cod > 5");
  // No row passes, so there is nothing to scroll to or calculate: only the data change is
  // announced, and the fields then read Null.
  EXPECT_EQ(trace.Take(), "DataChange:nil");
  EXPECT_TRUE(ds->IsEmpty());
  EXPECT_TRUE(nom->IsNull());
}

TEST_F(Navigation, MalformedFilterIsRefused) {
  const char* bad[] = {"cod >", "cod = 'x", "(cod = 1", "cod 1", "= 1", "1 = 1", "cod = 1 and", "cod ? 1",
                       "nom is 3"};
  // A valid filter is set first, so that each refusal can be shown to leave it in place. The
  // dataset is still closed: these texts are refused without any fields.
  ds->SetFilter("cod = 1");
  for (const char* text : bad) {
    SCOPED_TRACE(text);
    try {
      ds->SetFilter(text);
      ADD_FAILURE() << "accepted";
    } catch (const rtl::EDatabaseError& e) {
      EXPECT_NE(e.Message().find("Malformed filter expression"), std::string::npos) << e.Message();
    }
    EXPECT_EQ(ds->Filter(), "cod = 1");
  }
  // Nesting is bounded, so a hostile filter fails instead of exhausting the stack.
  for (const std::string& open : {std::string("("), std::string("not ")}) {
    std::string deep;
    for (int k = 0; k < 50000; ++k) deep += open;
    const std::string message = zntest::FailureOf([&] { ds->SetFilter(deep + "cod = 1"); });
    // Searching backwards from position 0 can match only at the start, so this tests a prefix. The
    // output is cut to 80 characters because the message goes on to quote the filter.
    EXPECT_EQ(message.rfind("Malformed filter expression: nesting deeper than 256 levels in '", 0), 0u) << message.substr(0, 80);
  }
  std::string deepest = "cod = 1";
  // 255 brackets stay within the 256 levels named in the message.
  for (int k = 0; k < 255; ++k) deepest = "(" + deepest + ")";
  EXPECT_NO_THROW(ds->SetFilter(deepest));
  ds->SetFilter("cod = 1");
  // An unknown column is refused once the fields are known.
  ds->SetFilter("nada = 1");
  ds->SetFiltered(true);
  EXPECT_THROW(ds->Open(), rtl::EDatabaseError);
  // The failed Open must leave the dataset closed.
  EXPECT_FALSE(ds->Active());
}

TEST_F(Navigation, LookupDoesNotMove) {
  ds->Open();
  EXPECT_EQ(ds->Lookup("nom", "tres", "cod"), Variant(int16_t(3)));
  // Several key fields take an array of values in the same order, and several result fields come
  // back as an array: cod 2 with nom "dos" gives 2.5 and "dos".
  EXPECT_EQ(ds->Lookup("cod;nom", rtl::VarArrayOf({2, "dos"}), "val;nom"), rtl::VarArrayOf({2.5, "dos"}));
  EXPECT_TRUE(ds->Lookup("nom", "TRES", "cod").IsNull());
  // The dataset is still on row 1 after the three lookups, the unsuccessful one included.
  EXPECT_EQ(cod->AsInteger(), 1);
  EXPECT_THROW(ds->Locate("cod;nom", 2, {}), rtl::EDatabaseError);  // two keys, one value
}

}  // namespace
}  // namespace dbtest
