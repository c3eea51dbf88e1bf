#pragma once
#include <string>

#include "server/PasswordHash.h"

namespace srv {

struct TDatabaseOptions {
  bool demoData = true;            // the demo companies, employees, contracts and user
  std::string demoUser = "DEMO";   // the demo data's user, who gets demoPassword
  std::string demoPassword;        // required with demoData; only its hash is stored
  THashCost hashCost = THashCost::Interactive;
};

// Creates a database file with the schema and, optionally, the demo data. Refuses a file that
// already exists; on failure no file is left behind. Raises EDatabaseError.
void CreateDatabase(const std::string& path, const TDatabaseOptions& options);

// Stores a new password hash for an existing user of an existing database.
void SetPassword(const std::string& path, const std::string& user, const std::string& password, THashCost cost);

}  // namespace srv
