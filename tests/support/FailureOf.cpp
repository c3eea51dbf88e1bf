/*
 * Runs a call and turns its database error into text to compare.
 */
#include "FailureOf.h"

#include "rtl/Exceptions.h"

namespace zntest {

std::string FailureOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const rtl::EDatabaseError& e) {
    return e.Message();
  }
  return "(no failure)";
}

}  // namespace zntest
