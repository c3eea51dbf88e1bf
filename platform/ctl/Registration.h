#pragma once

namespace ctl {

// Registers the component classes of this package (and of the layers they stand on) with
// rtl::RegisterClass for the stored-resource reader, and the package's own form resources.
// Idempotent.
void RegisterClasses();

}  // namespace ctl
