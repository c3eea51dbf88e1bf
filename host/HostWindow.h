#pragma once
#include <ostream>

#include "host/HostOptions.h"

namespace host {

// The window mode: the module's form embedded in the host's window for a person, who logs in
// through the login dialog when the command line and the demo settings give no login. With
// --screenshot the window is drawn into a PNG file instead (off screen when there is no display)
// and nobody is asked anything. Answers the exit status: 2 when there is no display to open the
// window on.
int RunWindow(const THostOptions& options, std::ostream& err);

}  // namespace host
