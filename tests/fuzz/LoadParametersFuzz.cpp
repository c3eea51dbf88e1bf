// The load entry's parameter splitter: any parameter string splits into the parameter list and
// the condition it leaves behind.
#include <cstddef>
#include <cstdint>
#include <string>

#include "contracts/CNmPvinc.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string parameters(reinterpret_cast<const char*>(data), size);
  CargarParametros(parameters);
  return 0;
}
