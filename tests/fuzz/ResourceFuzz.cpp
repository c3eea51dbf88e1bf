// The form-resource reader: any text is parsed, and what parses is read into a form with the
// platform's controls and datasets. Only its own errors (rtl::Exception) may come out.
#include <cstddef>
#include <cstdint>
#include <string>

#include "db/Registration.h"
#include "forms/Reader.h"
#include "forms/ResourceParser.h"
#include "forms/Resources.h"
#include "rtl/Exceptions.h"
#include "ui/Form.h"
#include "ui/Registration.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool registered = [] {
    ui::RegisterClasses();
    db::RegisterClasses();
    return true;
  }();
  (void)registered;
  const std::string text(reinterpret_cast<const char*>(data), size);
  try {
    forms::detail::ParseResource("UFuzz", text);
  } catch (const rtl::Exception&) {
    return 0;
  }
  forms::RegisterResource("UFuzz", text);
  ui::TForm form(nullptr);
  try {
    forms::ReadComponentResource(&form, "UFuzz");
  } catch (const rtl::Exception&) {
  }
  return 0;
}
