// The rows a grid shows beside the current one: their calculated and lookup fields computed once
// per change, over the rows as stored, and the current row's computation the last word.
#include "DataSetFixture.h"
#include "rtl/Exceptions.h"

namespace dbtest {
namespace {

// The calculated field is the row's nom with "*" added. Each run of the handler leaves a "Calc:"
// entry in the trace, so the tests can count the computations and see their order.
class ShownRows : public DataSetFixture {
 protected:
  ShownRows() {
    // Like a handler that positions another dataset for the row it computes.
    ds->OnCalcFields = [this](db::TDataSet*) {
      trace.Add("Calc:" + nom->AsString());
      // Raised before calc and positionedFor are set, so a row named "falla" leaves both
      // untouched.
      if (nom->AsString() == "falla") throw rtl::EDatabaseError("sin nombre");
      calc->SetAsString(nom->AsString() + "*");
      positionedFor = nom->AsString();
    };
    // Without the data source's handlers the trace holds only what the dataset itself fires.
    src->OnDataChange = nullptr;
    src->OnStateChange = nullptr;
  }

  // Drops what opening recorded, so that a test sees only later computations.
  void Open() {
    ds->Open();
    trace.Take();
  }

  std::string Rows(const db::TField* f) {
    std::string out;
    // During an insert the pending row has a place of its own that RecordCount does not include.
    for (int r = 1; r <= ds->RecordCount() + (ds->State() == db::dsInsert ? 1 : 0); ++r)
      out += (r > 1 ? "|" : "") + ds->RowDisplayText(r, f);
    return out;
  }

  // The nom the handler last ran for to the end. It must match the current row, or whatever the
  // handler positioned would belong to another row.
  std::string positionedFor;
};

TEST_F(ShownRows, EachShownRowIsComputedOnceAndTheCurrentRowLast) {
  Open();
  ds->CalculateRows(1, 3);
  // Row 1 is current, so rows 2 and 3 are computed first and "uno" again at the end, which puts
  // the handler's outside state back on the current row.
  EXPECT_EQ(trace.Take(), "Calc:dos;Calc:tres;Calc:uno");
  EXPECT_EQ(positionedFor, "uno");
  EXPECT_EQ(Rows(calc), "uno*|dos*|tres*");
  EXPECT_EQ(ds->RowValue(3, calc).AsString(), "tres*");
  // Painting again computes nothing.
  ds->CalculateRows(1, 3);
  EXPECT_EQ(Rows(calc), "uno*|dos*|tres*");
  EXPECT_EQ(trace.Take(), "");
  EXPECT_EQ(calc->AsString(), "uno*");
}

TEST_F(ShownRows, ScrollingKeepsTheRowsAndAPostedRowShowsItsNewValues) {
  Open();
  ds->CalculateRows(1, 3);
  trace.Take();
  ds->Next();
  EXPECT_EQ(trace.Take(), "BeforeScroll;Calc:dos;AfterScroll");
  ds->CalculateRows(1, 3);  // the row left behind keeps what it showed as the current row
  EXPECT_EQ(trace.Take(), "");

  ds->Edit();
  nom->SetAsString("nuevo");
  // A row being edited shows its unposted value, calculated field included.
  EXPECT_EQ(Rows(calc), "uno*|nuevo*|tres*");
  ds->Post();
  ds->First();
  trace.Take();
  // Row 2 is no longer current here, yet shows its posted values without another computation, as
  // the empty trace below proves.
  EXPECT_EQ(Rows(calc), "uno*|nuevo*|tres*");
  EXPECT_EQ(Rows(nom), "uno|nuevo|tres");
  EXPECT_EQ(trace.Take(), "");
}

TEST_F(ShownRows, DuringAnInsertTheOtherRowsKeepTheirPlaces) {
  Open();
  ds->Next();
  ds->Insert();
  nom->SetAsString("otro");
  trace.Take();
  // The insert began on row 2, so the pending row takes place 2 while "dos" and "tres" show at 3
  // and 4.
  EXPECT_EQ(Rows(nom), "uno|otro|dos|tres");
  EXPECT_EQ(Rows(calc), "uno*|otro*|dos*|tres*");
  EXPECT_EQ(positionedFor, "otro");
  EXPECT_EQ(ds->State(), db::dsInsert);
}

TEST_F(ShownRows, ARowWhoseHandlerRaisesShowsNothingAndTheOthersStillShow) {
  SetRows({{int16_t(1), "uno", 1.5}, {int16_t(2), "falla", 2.5}, {int16_t(3), "tres", 3.5}});
  Open();
  // The exception from row 2 does not reach the caller; that row's text stays empty and rows 1 and
  // 3 are still computed.
  EXPECT_NO_THROW(ds->CalculateRows(1, 3));
  EXPECT_EQ(Rows(calc), "uno*||tres*");
  EXPECT_EQ(positionedFor, "uno");
}

TEST_F(ShownRows, ReopeningOrReenablingTheControlsComputesTheRowsAgain) {
  Open();
  ds->CalculateRows(1, 3);
  trace.Take();
  // Disabling and enabling the controls discards the computed rows even though no data changed.
  ds->DisableControls();
  ds->EnableControls();
  ds->CalculateRows(1, 3);
  EXPECT_EQ(trace.Take(), "Calc:dos;Calc:tres;Calc:uno");

  SetRows({{int16_t(1), "uno", 1.5}, {int16_t(2), "cambio", 2.5}});
  ds->Close();
  Open();
  EXPECT_EQ(Rows(calc), "uno*|cambio*");
}

TEST_F(ShownRows, CurrencyAndLookupFieldsShowOnEveryRow) {
  // The list has no entry for cod 2, so the lookup field of that row shows empty text.
  conn.SetTable("L", MakeTable({{"COD", db::TFieldType::SmallInt, 0}, {"TXT", db::TFieldType::String, 10}},
                               {{int16_t(1), "primero"}, {int16_t(3), "tercero"}}));
  auto* names = new db::SClientDataSet(&root);
  names->SetRemoteServer(&conn);
  names->SetProviderName("L");
  names->SetCommandText("select cod, txt from l");
  auto* lookup = new db::TStringField(&root);
  lookup->SetFieldName("txt");
  lookup->SetFieldKind(db::fkLookup);
  lookup->SetLookupDataSet(names);
  lookup->SetKeyFields("cod");
  lookup->SetLookupKeyFields("cod");
  lookup->SetLookupResultField("txt");
  lookup->SetDataSet(ds);
  val->SetCurrency(true);
  SetRows({{int16_t(1), "uno", 1300000.0}, {int16_t(2), "dos", 2.5}, {int16_t(3), "tres", -35.5}});
  // The list is opened before the dataset that looks values up in it.
  names->Open();
  Open();
  // Currency display adds thousands separators and two decimals: 2.5 shows as "2.50".
  EXPECT_EQ(Rows(val), "1,300,000.00|2.50|-35.50");
  EXPECT_EQ(Rows(lookup), "primero||tercero");

  // The list they come from changes: the rows are looked up again.
  names->Last();
  names->Edit();
  names->FieldByName("txt")->SetAsString("otro");
  names->Post();
  EXPECT_EQ(Rows(lookup), "primero||otro");
}

}  // namespace
}  // namespace dbtest
