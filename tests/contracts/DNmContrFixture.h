#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "TestDatabase.h"
#include "rtl/DateTime.h"
#include "ui/Application.h"
#include "ui/ScriptedInteraction.h"

namespace db {
class SClientDataSet;
}

namespace dnmtest {

// The module's data modules and contract form, made in the load order over a fresh database and
// logged in as the demo user, with a scripted user and a fixed clock. Nothing is opened: each
// test opens what it needs, as the company change would.
class ContractModuleTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Application's Tag := company; the trees, shifts, variables and employees of that company opened.
  void SelectCompany(int company);
  // The contract list, every company's contracts.
  void OpenContracts();
  // The tree data module's tree list.
  db::SClientDataSet& Trees() const;

  zntest::TestDatabase db;
  ui::TScriptedInteraction script;
  // What Now answers during the test.
  const rtl::TDateTime now = rtl::EncodeDateTime(2026, 3, 14, 9, 26, 53, 0);

 private:
  std::unique_ptr<ui::TInteractionScope> scope_;
};

}  // namespace dnmtest
