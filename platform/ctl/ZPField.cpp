/*
 * Holds the settings of a lookup and the values it hands back; it adds no click behaviour of its
 * own. Stored resources fill the lists, texts and references through SetProperty and SetReference,
 * and RemoteServer works out which connection the list is read from.
 */
#include "ctl/ZPField.h"

#include "ctl/detail/Support.h"
#include "db/ClientDataSet.h"
#include "rtl/Exceptions.h"
#include "rtl/Properties.h"

namespace ctl {

using rtl::Is;

namespace {
void Assign(rtl::TStringList& list, const rtl::TPropValue& value) {
  // Clearing first makes a repeated assignment replace the lines instead of adding to them.
  list.Clear();
  for (const auto& s : value.AsStrings()) list.Add(s);
}
}  // namespace

TZPField::TZPField(rtl::TComponent* owner) : ui::TSpeedButton(owner) {}

db::IAppServerConnection* TZPField::RemoteServer() const {
  if (remote_) return remote_;
  // A dataset that is not a client dataset, or has no server, leaves the choice to the owner's
  // connection.
  if (auto* cds = dynamic_cast<db::SClientDataSet*>(dataSet_); cds && cds->RemoteServer()) return cds->RemoteServer();
  return detail::OwnerConnection(this);
}

void TZPField::SetRemoteServer(db::IAppServerConnection* server) {
  remote_ = server;
  // Null when the server is not a component; FreeNotification compares against this pointer.
  remoteComponent_ = dynamic_cast<rtl::TComponent*>(server);
}

void TZPField::SetProperty(const std::string& name, const rtl::TPropValue& value) {
  if (Is(name, "SQL.Strings")) return Assign(sql_, value);
  if (Is(name, "Variables.Strings")) return Assign(variables_, value);
  if (Is(name, "Destino.Strings")) return Assign(destino_, value);
  if (Is(name, "Titulos.Strings")) return Assign(titulos_, value);
  if (Is(name, "Titulo")) return SetTitulo(value.AsText());
  if (Is(name, "LookUpField")) return SetLookUpField(value.AsText());
  if (Is(name, "DataBaseName")) return SetDataBaseName(value.AsText());
  ui::TSpeedButton::SetProperty(name, value);
}

void TZPField::SetReference(const std::string& name, rtl::TComponent* target) {
  if (Is(name, "DataSet")) {
    auto* ds = rtl::ReferenceAs<db::TDataSet>(target, "is not a dataset");
    return SetDataSet(ds);
  }
  if (Is(name, "RemoteServer")) {
    auto* server = rtl::ReferenceAs<db::IAppServerConnection>(target, "is not a server connection");
    return SetRemoteServer(server);
  }
  ui::TSpeedButton::SetReference(name, target);
}

void TZPField::FreeNotification(rtl::TComponent* freed) {
  // Forgetting the dataset also takes its server out of the choice in RemoteServer.
  if (freed == dataSet_) dataSet_ = nullptr;
  if (freed == remoteComponent_) remote_ = nullptr, remoteComponent_ = nullptr;
  ui::TSpeedButton::FreeNotification(freed);
}

}  // namespace ctl
