#pragma once
#include <memory>
#include <string>
#include <vector>

#include "db/Connection.h"
#include "rtl/Classes.h"

namespace db {

class SClientDataSet;

// The component through which client datasets reach the application server: it forwards every
// call to its open session and raises EDatabaseError while there is none. ServerGUID and
// ServerName are the stored identity of the server and are not acted on.
class SDCOMConnection : public rtl::TComponent, public IAppServerConnection {
 public:
  explicit SDCOMConnection(rtl::TComponent* owner);
  ~SDCOMConnection() override;  // its client datasets forget it

  std::string ClassName() const override { return "SDCOMConnection"; }
  bool InheritsFrom(const std::string& className) const override;

  const std::string& ServerGUID() const { return serverGUID_; }
  void SetServerGUID(const std::string& guid) { serverGUID_ = guid; }
  const std::string& ServerName() const { return serverName_; }
  void SetServerName(const std::string& name) { serverName_ = name; }

  bool Connected() const { return session_ != nullptr; }
  // Opens a session through the registered connector; the password is handed on, never kept.
  void Open(const std::string& server, const std::string& user, const std::string& password);
  // Takes a session opened elsewhere (the host's, a test's).
  void Attach(std::shared_ptr<IAppServerConnection> session);
  void Close();

  ResultSet Fetch(const std::string& provider, const std::string& commandText,
                  const std::vector<ParamValue>& params) override;
  int Execute(const std::string& provider, const std::string& commandText,
              const std::vector<ParamValue>& params) override;
  void ApplyUpdate(const std::string& provider, const RowDelta& delta) override;
  void BeginWork() override;
  void CommitWork() override;
  void RollbackWork() override;
  rtl::Variant CallMethod(const std::string& name, std::vector<rtl::Variant>& args) override;
  TLoginInfo Login() const override;

  void SetProperty(const std::string& name, const rtl::TPropValue& value) override;

 private:
  friend class SClientDataSet;
  void AddClient(SClientDataSet* ds);
  void RemoveClient(SClientDataSet* ds);
  IAppServerConnection& Session() const;

  std::string serverGUID_;
  std::string serverName_;
  std::shared_ptr<IAppServerConnection> session_;
  std::vector<SClientDataSet*> clients_;
};

}  // namespace db
