#pragma once
#include <string>

#include "db/Connection.h"
#include "rtl/Classes.h"

// Internal helpers shared by the components of this package.
namespace ctl::detail {

// The server connection a component falls back on when none was given: the first connection
// component owned by its owner (the form or data module it sits on), nullptr when there is none.
db::IAppServerConnection* OwnerConnection(const rtl::TComponent* component);

// A plain SQL identifier (letters, digits, underscore; not starting with a digit).
bool IsIdentifier(const std::string& name);

}  // namespace ctl::detail
