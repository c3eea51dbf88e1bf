/*
 * Gives datasets a lasting connection component in front of a replaceable server session. Open or
 * Attach supplies the session, Close drops it, and the server calls are forwarded through
 * Session(), which raises when there is none. Datasets register themselves in clients_, so that
 * destroying the connection can clear their pointers to it.
 */
#include "db/DCOMConnection.h"

#include <algorithm>

#include "db/ClientDataSet.h"
#include "db/Registration.h"
#include "rtl/Exceptions.h"

namespace db {
namespace {

const char* const kNotConnected = "No hay una conexión abierta con el servidor de aplicaciones";

// These stored settings are accepted and dropped; without this list they would go on to the base
// class's SetProperty.
bool InertConnectionProperty(const std::string& name) {
  static const char* const names[] = {"Connected", "LoginPrompt", "ComputerName", "ObjectBroker", "Left", "Top"};
  for (const char* n : names)
    if (rtl::SameName(name, n)) return true;
  return false;
}

}  // namespace

SDCOMConnection::SDCOMConnection(rtl::TComponent* owner) : rtl::TComponent(owner) {}

// Clears all three pointers in each dataset, so a later open raises "RemoteServer not assigned"
// and the dataset's own destructor does not call back into this object.
SDCOMConnection::~SDCOMConnection() {
  for (SClientDataSet* ds : clients_) {
    ds->remote_ = nullptr;
    ds->remoteComponent_ = nullptr;
    ds->remoteConnection_ = nullptr;
  }
  clients_.clear();
}

bool SDCOMConnection::InheritsFrom(const std::string& className) const {
  return rtl::SameName(className, "SDCOMConnection") || rtl::SameName(className, "TComponent") ||
         rtl::TComponent::InheritsFrom(className);
}

void SDCOMConnection::Open(const std::string& server, const std::string& user, const std::string& password) {
  const TConnector& connect = RegisteredConnector();
  if (!connect) throw rtl::EDatabaseError("No hay un servidor de aplicaciones registrado");
  // Held in a local until it is known to be good: a refused login or an empty result raises here
  // and leaves the previous session in use.
  std::shared_ptr<IAppServerConnection> session = connect(server, user, password);
  if (!session) throw rtl::EDatabaseError("El servidor de aplicaciones no abrió la sesión");
  session_ = std::move(session);
}

// Replaces the current session with one opened elsewhere; a null pointer leaves the connection
// closed.
void SDCOMConnection::Attach(std::shared_ptr<IAppServerConnection> session) { session_ = std::move(session); }

// Gives up this component's share; the session itself lives on while another shared_ptr holds it.
void SDCOMConnection::Close() { session_.reset(); }

IAppServerConnection& SDCOMConnection::Session() const {
  if (!session_) throw rtl::EDatabaseError(kNotConnected);
  return *session_;
}

ResultSet SDCOMConnection::Fetch(const std::string& provider, const std::string& commandText,
                                 const std::vector<ParamValue>& params) {
  return Session().Fetch(provider, commandText, params);
}

int SDCOMConnection::Execute(const std::string& provider, const std::string& commandText,
                             const std::vector<ParamValue>& params) {
  return Session().Execute(provider, commandText, params);
}

void SDCOMConnection::ApplyUpdate(const std::string& provider, const RowDelta& delta) {
  Session().ApplyUpdate(provider, delta);
}

// Each call looks up the session anew, so a unit of work must begin and end without Open, Attach
// or Close in between.
void SDCOMConnection::BeginWork() { Session().BeginWork(); }
void SDCOMConnection::CommitWork() { Session().CommitWork(); }
void SDCOMConnection::RollbackWork() { Session().RollbackWork(); }

rtl::Variant SDCOMConnection::CallMethod(const std::string& name, std::vector<rtl::Variant>& args) {
  return Session().CallMethod(name, args);
}

TLoginInfo SDCOMConnection::Login() const { return Session().Login(); }

void SDCOMConnection::SetProperty(const std::string& name, const rtl::TPropValue& value) {
  if (rtl::SameName(name, "ServerGUID")) {
    SetServerGUID(value.AsText());
  } else if (rtl::SameName(name, "ServerName")) {
    SetServerName(value.AsText());
  } else if (InertConnectionProperty(name)) {
    // A stored Connected cannot connect: the session needs the login, given only at run time.
  } else {
    rtl::TComponent::SetProperty(name, value);
  }
}

void SDCOMConnection::AddClient(SClientDataSet* ds) {
  // A dataset is listed once however often it is added, and removing one that is not listed does
  // nothing.
  if (std::find(clients_.begin(), clients_.end(), ds) == clients_.end()) clients_.push_back(ds);
}

void SDCOMConnection::RemoveClient(SClientDataSet* ds) {
  clients_.erase(std::remove(clients_.begin(), clients_.end(), ds), clients_.end());
}

void detail::RegisterConnectionClass() {
  rtl::RegisterComponentClass<SDCOMConnection>("SDCOMConnection");
}

namespace {
// Registers the class as a side effect of static initialisation; the value itself carries no
// information.
const bool kConnectionRegistered = (detail::RegisterConnectionClass(), true);
}

}  // namespace db
