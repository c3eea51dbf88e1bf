#pragma once

namespace db {

// Registers every component class of the dataset layer with rtl::RegisterClass under its class
// name, for the stored-resource reader. Each class's own unit also registers it when it is linked
// in; calling this guarantees the whole set whatever the linker kept. Idempotent.
void RegisterClasses();

namespace detail {
void RegisterFieldClasses();
void RegisterDataSourceClasses();
void RegisterClientDataSetClass();
void RegisterConnectionClass();
}  // namespace detail

}  // namespace db
