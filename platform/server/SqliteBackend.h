#pragma once
#include <memory>
#include <string>

#include "server/SqlBackend.h"

namespace srv {

enum class OpenMode { Existing, Create };

// Opens a SQLite database file. Existing refuses a missing file; Create makes it.
std::unique_ptr<ISqlDatabase> OpenSqliteDatabase(const std::string& path, OpenMode mode);

}  // namespace srv
