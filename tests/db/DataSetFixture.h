#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MemoryConnection.h"
#include "db/ClientDataSet.h"
#include "db/DataSource.h"
#include "db/Field.h"

namespace dbtest {

using zntest::MemoryConnection;

// Event names in the order they fire: "BeforeEdit;OnCalcFields;StateChange:edit;...".
struct Trace {
  std::string text;
  void Add(const std::string& s) { text += (text.empty() ? "" : ";") + s; }
  std::string Take() {
    std::string t = std::move(text);
    text.clear();
    return t;
  }
};

// Every dataset event logs its name.
void WatchDataSet(db::TDataSet& ds, Trace& trace);
// "StateChange:<state>" and "DataChange:<field>" / "DataChange:nil".
void WatchDataSource(db::TDataSource& src, Trace& trace);

db::ResultSet MakeTable(std::vector<db::ColumnInfo> columns, std::vector<std::vector<rtl::Variant>> rows);

// A client dataset "Qry" over provider "P" with rows (cod smallint, nom string 10, val float),
// persistent fields cod, nom, val and the calculated field calc (= nom + "*"), and a data source.
// Everything is traced.
class DataSetFixture : public ::testing::Test {
 protected:
  DataSetFixture();

  // Replaces the provider's rows (cod, nom, val).
  void SetRows(std::vector<std::vector<rtl::Variant>> rows);

  rtl::TComponent root{nullptr};
  MemoryConnection conn;
  Trace trace;
  db::SClientDataSet* ds = nullptr;
  db::TSmallintField* cod = nullptr;
  db::TStringField* nom = nullptr;
  db::TFloatField* val = nullptr;
  db::TStringField* calc = nullptr;
  db::TDataSource* src = nullptr;
};

}  // namespace dbtest
