#pragma once
#include <string>
#include <vector>

#include "db/Connection.h"
#include "db/DataSet.h"
#include "db/Param.h"
#include "rtl/StringList.h"

namespace db {

class SDCOMConnection;

// A dataset whose rows come from a provider of the application server. Open fetches the
// command text with its parameters; a completed Post or Delete hands the row to the provider
// at once, inside a unit of work that begins before BeforePost (rows posted by BeforePost
// belong to it). A refusal rolls the unit back and leaves the row as the user left it.
class SClientDataSet : public TDataSet {
 public:
  explicit SClientDataSet(rtl::TComponent* owner);
  ~SClientDataSet() override;

  std::string ClassName() const override { return "SClientDataSet"; }
  bool InheritsFrom(const std::string& className) const override;

  // Not owned. An SDCOMConnection given here tells the dataset when it is freed.
  IAppServerConnection* RemoteServer() const { return remote_; }
  void SetRemoteServer(IAppServerConnection* server);
  const std::string& ProviderName() const { return providerName_; }
  void SetProviderName(const std::string& name) { providerName_ = name; }

  // Stored settings: Company and SAuditFields are kept, not acted on; SMainTable names the
  // table posted rows are written to.
  int Company() const { return company_; }
  void SetCompany(int company) { company_ = company; }
  const std::string& SMainTable() const { return mainTable_; }
  void SetSMainTable(const std::string& table) { mainTable_ = table; }
  bool SAuditFields() const { return auditFields_; }
  void SetSAuditFields(bool on) { auditFields_ = on; }

  // The command text and the SQL lines are one text: each line followed by CR LF. Changing
  // either changes what the next open sends; an open dataset stays open.
  std::string CommandText() const { return sql_.Text(); }
  void SetCommandText(const std::string& text) { sql_.SetText(text); }
  rtl::TStringList& SQL() { return sql_; }
  const rtl::TStringList& SQL() const { return sql_; }
  // Taken from the text (":name") whenever it changed; values of names that stay are kept.
  TParams& Params();
  TParam* ParamByName(const std::string& name) { return Params().ParamByName(name); }
  // When off, the parameters are not taken from the text.
  bool ParamCheck() const { return paramCheck_; }
  void SetParamCheck(bool on) { paramCheck_ = on; }

  // Runs the command text without fetching rows; answers the rows affected.
  int Execute();

  void SetProperty(const std::string& name, const rtl::TPropValue& value) override;
  void SetReference(const std::string& name, rtl::TComponent* target) override;
  void FreeNotification(rtl::TComponent* freed) override;

 protected:
  void InternalOpen() override;
  void BeginUpdateWork() override;
  void ApplyRow(UpdateKind kind, const std::vector<rtl::Variant>& oldValues,
                const std::vector<rtl::Variant>& newValues) override;
  void CommitUpdateWork() override;
  void RollbackUpdateWork() override;

 private:
  friend class SDCOMConnection;
  IAppServerConnection& Server() const;
  std::vector<ParamValue> ParamValues();
  void SyncParams();
  void ReadParams(const rtl::TPropValue& collection);

  IAppServerConnection* remote_ = nullptr;
  rtl::TComponent* remoteComponent_ = nullptr;  // remote_ as a component, when it is one
  SDCOMConnection* remoteConnection_ = nullptr;  // remote_ when it keeps track of its clients
  std::string providerName_;
  int company_ = 0;
  std::string mainTable_;
  bool auditFields_ = false;
  rtl::TStringList sql_;
  TParams params_;
  bool paramCheck_ = true;
  std::string parsedText_;     // the text params_ was last taken from
  bool paramsStale_ = true;
  std::vector<IAppServerConnection*> work_;  // connections of the units of work in progress
};

}  // namespace db
