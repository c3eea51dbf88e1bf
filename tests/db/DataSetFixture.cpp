/*
 * Builds a small closed dataset over an in-memory server and makes everything around it write to
 * one shared Trace, so that a test can compare a whole sequence of events as text. The handlers
 * keep references to the trace and to the fixture, so these must outlive any event. Tests may
 * replace single handlers afterwards, and a replaced handler logs only what the new one adds.
 */
#include "DataSetFixture.h"

namespace dbtest {

// Walks a table of member pointers and assigns a logging handler to each event, replacing whatever
// was there. A handler set earlier is lost, so special ones go in after this call.
void WatchDataSet(db::TDataSet& ds, Trace& trace) {
  static const std::pair<const char*, db::TDataSetNotifyEvent db::TDataSet::*> events[] = {
      {"BeforeOpen", &db::TDataSet::BeforeOpen},     {"AfterOpen", &db::TDataSet::AfterOpen},
      {"BeforeClose", &db::TDataSet::BeforeClose},   {"AfterClose", &db::TDataSet::AfterClose},
      {"BeforeInsert", &db::TDataSet::BeforeInsert}, {"AfterInsert", &db::TDataSet::AfterInsert},
      {"OnNewRecord", &db::TDataSet::OnNewRecord},   {"BeforeEdit", &db::TDataSet::BeforeEdit},
      {"AfterEdit", &db::TDataSet::AfterEdit},       {"BeforePost", &db::TDataSet::BeforePost},
      {"AfterPost", &db::TDataSet::AfterPost},       {"BeforeCancel", &db::TDataSet::BeforeCancel},
      {"AfterCancel", &db::TDataSet::AfterCancel},   {"BeforeDelete", &db::TDataSet::BeforeDelete},
      {"AfterDelete", &db::TDataSet::AfterDelete},   {"BeforeScroll", &db::TDataSet::BeforeScroll},
      {"AfterScroll", &db::TDataSet::AfterScroll},   {"OnCalcFields", &db::TDataSet::OnCalcFields}};
  for (const auto& [name, member] : events) {
    std::string n = name;
    // The name is captured by copy, the trace by reference.
    ds.*member = [&trace, n](db::TDataSet*) { trace.Add(n); };
  }
}

// The state handler asks the source for its state when the event fires, so it logs the new state.
void WatchDataSource(db::TDataSource& src, Trace& trace) {
  src.OnStateChange = [&trace, &src](rtl::TObject*) {
    trace.Add(std::string("StateChange:") + db::StateName(src.State()));
  };
  src.OnDataChange = [&trace](rtl::TObject*, db::TField* f) {
    trace.Add("DataChange:" + (f ? f->FieldName() : std::string("nil")));
  };
}

db::ResultSet MakeTable(std::vector<db::ColumnInfo> columns, std::vector<std::vector<rtl::Variant>> rows) {
  db::ResultSet rs;
  rs.columns = std::move(columns);
  rs.rows = std::move(rows);
  return rs;
}

DataSetFixture::DataSetFixture() {
  // Column names are served in upper case and the fields below use lower case; they are matched
  // without regard to case.
  SetRows({{int16_t(1), "uno", 1.5}, {int16_t(2), "dos", 2.5}, {int16_t(3), "tres", 3.5}});
  ds = new db::SClientDataSet(&root);
  ds->SetName("Qry");
  ds->SetRemoteServer(&conn);
  ds->SetProviderName("P");
  ds->SetCommandText("select cod, nom, val from t");
  cod = new db::TSmallintField(&root);
  cod->SetFieldName("cod");
  cod->SetDataSet(ds);
  nom = new db::TStringField(&root);
  nom->SetFieldName("nom");
  nom->SetSize(10);
  nom->SetDataSet(ds);
  val = new db::TFloatField(&root);
  val->SetFieldName("val");
  val->SetDataSet(ds);
  calc = new db::TStringField(&root);
  calc->SetFieldName("calc");
  calc->SetFieldKind(db::fkCalculated);
  calc->SetDataSet(ds);
  src = new db::TDataSource(&root);
  src->SetDataSet(ds);

  WatchDataSet(*ds, trace);
  // Has to follow WatchDataSet, which would otherwise overwrite it and leave calc empty.
  ds->OnCalcFields = [this](db::TDataSet*) {
    trace.Add("OnCalcFields");
    calc->SetAsString(nom->AsString() + "*");
  };
  WatchDataSource(*src, trace);
  // calc is left out, so its writes inside OnCalcFields add no Validate or Change entries.
  for (db::TField* f : {static_cast<db::TField*>(cod), static_cast<db::TField*>(nom), static_cast<db::TField*>(val)}) {
    f->OnValidate = [this](db::TField* s) { trace.Add("Validate:" + s->FieldName() + "=" + s->AsString()); };
    f->OnChange = [this](db::TField* s) { trace.Add("Change:" + s->FieldName()); };
  }
}

// The dataset fetches at Open, so a test that wants other rows calls this first.
void DataSetFixture::SetRows(std::vector<std::vector<rtl::Variant>> rows) {
  conn.SetTable("P", MakeTable({{"COD", db::TFieldType::SmallInt, 0},
                                {"NOM", db::TFieldType::String, 10},
                                {"VAL", db::TFieldType::Float, 0}},
                               std::move(rows)));
}

}  // namespace dbtest
