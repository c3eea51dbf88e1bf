#pragma once
#include <gtest/gtest.h>

#include <string>

#include "TestDatabase.h"
#include "db/ClientDataSet.h"
#include "db/DCOMConnection.h"
#include "db/DataSource.h"
#include "ui/Form.h"
#include "ui/ScriptedInteraction.h"
#include "ui/User.h"

namespace ctltest {

using zntest::TestDatabase;

// Each test: a fresh database reached through the in-process server by a connection that a
// form owns (as the master form owns its DCOMCnction), a scripted user, company 1.
class CtlTest : public ::testing::Test {
 protected:
  CtlTest();
  ~CtlTest() override;

  // A client dataset of the form on the connection, not opened.
  db::SClientDataSet* Dataset(const std::string& provider, const std::string& sql);
  // A data source of the form over the dataset.
  db::TDataSource* Source(db::TDataSet* dataSet);

  TestDatabase db;
  ui::TScriptedInteraction script;
  ui::TInteractionScope scope{script};
  ui::TUser user;
  ui::TForm* form = nullptr;
  db::SDCOMConnection* connection = nullptr;
};

}  // namespace ctltest
