/*
 * Defines the exception type for report errors, constructed and read like std::runtime_error.
 */
#pragma once
#include <stdexcept>

namespace report {

class EReportError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace report
