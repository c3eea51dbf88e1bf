#pragma once
#include <functional>
#include <string>

namespace zntest {

// The message of the database error the call raises, or "(no failure)"; any other exception
// passes through, so a test sees it as the fault it is.
std::string FailureOf(const std::function<void()>& call);

}  // namespace zntest
