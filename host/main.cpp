// zn-host: loads the pensioner-contract module the way the product's host does, over a SQLite
// database, and runs it in a window or from a script (see HostOptions.h and ScriptParser.h).
#include <iostream>
#include <string>
#include <vector>

#include "host/HostOptions.h"
#include "host/HostProgram.h"

int main(int argc, char** argv) {
  try {
    const host::THostOptions options = host::ParseHostOptions(std::vector<std::string>(argv + 1, argv + argc));
    return host::RunHost(options, std::cout, std::cerr);
  } catch (const host::EUsage& e) {
    std::cerr << "zn-host: " << e.what() << "\n" << host::HostUsage();
    return 2;
  }
}
