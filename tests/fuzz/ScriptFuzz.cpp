// The host's script parser: any text gives commands or a script error naming its line.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "host/ScriptError.h"
#include "host/ScriptParser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  try {
    host::ParseScript(in);
  } catch (const host::EScriptError&) {
  }
  return 0;
}
