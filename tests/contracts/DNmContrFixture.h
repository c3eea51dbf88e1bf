#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "rtl/DateTime.h"
#include "ui/Application.h"
#include "ui/ScriptedInteraction.h"

namespace db {
class SClientDataSet;
}

namespace dnmtest {

// A fresh copy of the demo database (schema and demo data) for one test, removed afterwards.
class TestDatabase {
 public:
  TestDatabase();
  ~TestDatabase();
  TestDatabase(const TestDatabase&) = delete;
  TestDatabase& operator=(const TestDatabase&) = delete;

  const std::string& Path() const { return path_; }
  static const std::string& Password();
  // Straight to the file, beside the server.
  void Run(const std::string& sql) const;

 private:
  std::filesystem::path dir_;
  std::string path_;
};

// The module's data modules and contract form, made in the load order over a fresh database and
// logged in as the demo user, with a scripted user and a fixed clock. Nothing is opened: each
// test opens what it needs, as the company change would.
class ContractModuleTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Application's Tag := company; the trees, shifts and variables of that company opened.
  void SelectCompany(int company);
  // The contract list, every company's contracts.
  void OpenContracts();
  // The tree data module's tree list.
  db::SClientDataSet& Trees() const;

  TestDatabase db;
  ui::TScriptedInteraction script;
  // What Now answers during the test.
  const rtl::TDateTime now = rtl::EncodeDateTime(2026, 3, 14, 9, 26, 53, 0);

 private:
  std::unique_ptr<ui::TInteractionScope> scope_;
};

}  // namespace dnmtest
