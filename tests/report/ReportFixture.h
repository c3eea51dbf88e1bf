#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MemoryConnection.h"
#include "db/ClientDataSet.h"
#include "report/Engine.h"
#include "report/Template.h"

namespace reporttest {

// A client dataset "Qry" over an in-memory provider with rows (GRP, NOM, FEC, FOTO), bound to a
// template as report dataset "Qry", with a master data band "Data" over it.
class ReportFixture : public ::testing::Test {
 protected:
  ReportFixture();

  // Replaces the rows: {group, name, date (Empty: null), picture bytes}.
  void SetRows(std::vector<std::vector<rtl::Variant>> rows);
  // Adds a band holding one memo of the given text, full width.
  report::TBand& AddBand(report::TBandKind kind, const std::string& name, double height, const std::string& text);
  // "band=text" for every memo of a page, top to bottom.
  std::vector<std::string> Lines(const report::TPreparedReport& r, size_t page) const;

  rtl::TComponent root{nullptr};
  zntest::MemoryConnection conn;
  db::SClientDataSet* ds = nullptr;
  report::TReportTemplate tpl;
};

}  // namespace reporttest
