#pragma once
#include <memory>
#include <string>

#include "server/SqlBackend.h"

namespace srv {

enum class OpenMode { Existing, Create, ReadOnly };

// Opens a SQLite database file. Existing refuses a missing file; Create makes it; ReadOnly
// refuses a missing file and opens the existing one read-only and for queries only.
std::unique_ptr<ISqlDatabase> OpenSqliteDatabase(const std::string& path, OpenMode mode);

}  // namespace srv
