/*
 * Holds the single process-wide connector in a function-local static, so it already exists when
 * registration happens during static initialisation.
 */
#include "db/Connection.h"

namespace db {
namespace {

TConnector& Connector() {
  static TConnector connector;
  return connector;
}

}  // namespace

void RegisterConnector(TConnector connector) { Connector() = std::move(connector); }

const TConnector& RegisteredConnector() { return Connector(); }

}  // namespace db
