#pragma once
#include <map>
#include <string>
#include <vector>

#include "db/Connection.h"

namespace uitest {

// A tiny application server in memory: one table per provider, posted rows applied to it
// (found by their key fields), and a refusal that the next post meets. Only test_qt builds it
// now; the ui tests use zntest::MemoryConnection, which test_qt can move to as well.
class MemoryServer : public db::IAppServerConnection {
 public:
  void SetTable(const std::string& provider, db::ResultSet table) { tables_[provider] = std::move(table); }
  const db::ResultSet& Table(const std::string& provider) const { return tables_.at(provider); }

  db::ResultSet Fetch(const std::string& provider, const std::string& commandText,
                      const std::vector<db::ParamValue>& params) override;
  int Execute(const std::string& provider, const std::string& commandText,
              const std::vector<db::ParamValue>& params) override;
  void ApplyUpdate(const std::string& provider, const db::RowDelta& delta) override;
  void BeginWork() override {}
  void CommitWork() override {}
  void RollbackWork() override {}
  rtl::Variant CallMethod(const std::string& name, std::vector<rtl::Variant>& args) override;
  db::TLoginInfo Login() const override { return {"USR", "A", "1", "MEMORY"}; }

  // Raised (as EDatabaseError) by the next ApplyUpdate when not empty.
  std::string refuseUpdate;
  int posts = 0;

 private:
  std::map<std::string, db::ResultSet> tables_;
};

}  // namespace uitest
