#pragma once
#include "rtl/Exceptions.h"

namespace report {

// A fault of a template, a layout or a page output; reaches the user as any other error does.
class EReportError : public rtl::Exception {
 public:
  using rtl::Exception::Exception;
};

}  // namespace report
