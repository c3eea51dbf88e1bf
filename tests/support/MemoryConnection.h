#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "db/Connection.h"

namespace zntest {

// An application server held in memory, for tests of datasets and the controls over them: one
// table per provider, posted rows applied to it (found by their row-search fields), units of work
// with rollback, a log of every call and injectable refusals.
class MemoryConnection : public db::IAppServerConnection {
 public:
  void SetTable(const std::string& provider, db::ResultSet table) { tables_[provider] = std::move(table); }
  const db::ResultSet& Table(const std::string& provider) const { return tables_.at(provider); }

  db::ResultSet Fetch(const std::string& provider, const std::string& commandText,
                      const std::vector<db::ParamValue>& params) override;
  int Execute(const std::string& provider, const std::string& commandText,
              const std::vector<db::ParamValue>& params) override;
  void ApplyUpdate(const std::string& provider, const db::RowDelta& delta) override;
  void BeginWork() override;
  void CommitWork() override;
  void RollbackWork() override;
  rtl::Variant CallMethod(const std::string& name, std::vector<rtl::Variant>& args) override;
  db::TLoginInfo Login() const override { return {"USR", "A", "1", "MEMORY", {}}; }

  struct Call {
    std::string provider, commandText;
    std::vector<db::ParamValue> params;
  };
  std::vector<Call> fetches, executes;
  std::vector<db::RowDelta> deltas;
  // "Fetch(P);BeginWork;ApplyUpdate(P:Insert);CommitWork;..."
  std::string log;
  // Raised (as EDatabaseError) by the next ApplyUpdate and the next Fetch when not empty.
  std::string refuseUpdate, refuseFetch;

 private:
  void Log(const std::string& s) { log += (log.empty() ? "" : ";") + s; }
  std::map<std::string, db::ResultSet> tables_;
  std::map<std::string, db::ResultSet> snapshot_;
  int depth_ = 0;
  bool doomed_ = false;
};

}  // namespace zntest
