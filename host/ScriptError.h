#pragma once
#include <stdexcept>
#include <string>

namespace host {

// A script that does not fit what the program did, or cannot be read: the line (0 before the
// first command) and the reason. Not an rtl::Exception, so no handler or error box takes it.
class EScriptError : public std::runtime_error {
 public:
  EScriptError(int line, const std::string& reason) : std::runtime_error(reason), line_(line) {}
  int Line() const { return line_; }

 private:
  int line_;
};

}  // namespace host
