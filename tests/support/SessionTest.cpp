/*
 * Builds a client dataset bound to a server, provider and command text, and leaves opening it to
 * the caller.
 */
#include "SessionTest.h"

namespace zntest {

db::SClientDataSet* NewDataset(rtl::TComponent* owner, db::IAppServerConnection* server, const std::string& provider,
                               const std::string& sql) {
  auto* ds = new db::SClientDataSet(owner);
  ds->SetRemoteServer(server);
  ds->SetProviderName(provider);
  ds->SetCommandText(sql);
  return ds;
}

}  // namespace zntest
