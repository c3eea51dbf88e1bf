#pragma once

namespace gnnorma {

// Registers the classes the framework's resources use (this package's, the dataset layer's and
// the component package's) with the class registry, and embeds the package's resources.
// Idempotent; the master form calls it before reading.
void RegisterClasses();

}  // namespace gnnorma
