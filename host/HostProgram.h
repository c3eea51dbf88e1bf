#pragma once
#include <ostream>

#include "host/HostOptions.h"

namespace host {

// The host: opens the database, logs in, loads the module library, embeds its form under the
// host's window, runs the script (or, later, the window) and unloads the module. The transcript
// goes to out, diagnostics to err; no password reaches either. Answers the exit status: 0 when
// the script ran to its end, 1 when something failed, 2 for a command line it cannot run.
int RunHost(const THostOptions& options, std::ostream& out, std::ostream& err);

}  // namespace host
