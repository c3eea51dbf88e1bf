#pragma once

namespace ui {

// Registers every control and component class of this library with the class registry, under its
// class name, for the resource reader. Idempotent; the application object calls it on creation.
void RegisterClasses();

}  // namespace ui
