#pragma once
#include <stdexcept>
#include <string>
#include <vector>

namespace host {

// The host's command line.
struct THostOptions {
  std::string database;      // the SQLite database file; default: the demo database
  std::string user;          // with passwordFile; without both, the demo login beside the database
  std::string passwordFile;  // the password on its first line
  std::string module;        // the module library; default: the one built beside the program
  std::string script;        // a script file, or "-" for standard input; empty: the window
  std::string parameters;    // the free parameter string handed to the module
  std::string screenshot;    // window mode: save a picture of the screen here and end
  std::string locale;        // separators of numbers, money and dates; empty: the environment's
  bool window = false;        // with script: act on the Qt widgets with real key and mouse events
  bool help = false;
};

// A command line the host does not understand.
class EUsage : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Raises EUsage. A repeated option keeps its last value (./dev run passes --database first).
THostOptions ParseHostOptions(const std::vector<std::string>& args);
std::string HostUsage();

}  // namespace host
