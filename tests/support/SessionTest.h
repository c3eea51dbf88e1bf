#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "TestDatabase.h"
#include "db/ClientDataSet.h"
#include "db/DCOMConnection.h"

namespace zntest {

// A client dataset over the text on the server, owned by owner (or by nobody), not opened.
db::SClientDataSet* NewDataset(rtl::TComponent* owner, db::IAppServerConnection* server, const std::string& provider,
                               const std::string& sql);

// Each test: a fresh demo database and a connection of the demo user open on it through the
// in-process connector. The connection is closed before the database goes.
class SessionTest : public ::testing::Test {
 protected:
  SessionTest() { db.Open(connection); }

  // A client dataset of the session over the text, not opened.
  std::unique_ptr<db::SClientDataSet> Dataset(const std::string& provider, const std::string& sql) {
    return std::unique_ptr<db::SClientDataSet>(NewDataset(nullptr, &connection, provider, sql));
  }

  TestDatabase db;
  db::SDCOMConnection connection{nullptr};
};

}  // namespace zntest
