#pragma once
#include <stdexcept>
#include <string>

namespace rtl {

// Base of every error the platform and the module raise; carries the user-facing message.
class Exception : public std::exception {
 public:
  explicit Exception(std::string message) : message_(std::move(message)) {}
  const char* what() const noexcept override { return message_.c_str(); }
  const std::string& Message() const { return message_; }
  void SetMessage(std::string m) { message_ = std::move(m); }

 private:
  std::string message_;
};

// Errors raised by datasets, fields, providers and the server.
class EDatabaseError : public Exception { using Exception::Exception; };
// Text that is no number or date.
class EConvertError : public Exception { using Exception::Exception; };
// Variant that cannot be converted to the requested type (the lookup dialog catches exactly this).
class EVariantError : public Exception { using Exception::Exception; };
class EInvalidCast : public Exception { using Exception::Exception; };
class EListError : public Exception { using Exception::Exception; };
// The silent abort: stops an operation and is never shown to the user.
class EAbort : public Exception {
 public:
  EAbort() : Exception("Operation aborted") {}
  using Exception::Exception;
};

// Raises the silent abort.
[[noreturn]] inline void Abort() { throw EAbort(); }

}  // namespace rtl
