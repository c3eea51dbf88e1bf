#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "db/Connection.h"
#include "server/ColumnTypes.h"
#include "server/SqlBackend.h"

namespace srv {

class TAppServer;
struct TProviderDef;

// One logged-in session on the application server, with its own database connection.
//
// Fetch runs the client's command text exactly as sent, with every parameter bound as a
// parameter (names matched without regard to letter case; a parameter the client did not give is
// NULL), and answers the columns with the types declared in the tables. Posted rows and Execute
// each run inside a savepoint: a failure leaves nothing of them behind. Between BeginWork and the
// matching CommitWork everything belongs to one unit of work; nested calls join it, and once
// anything in it fails or is rolled back the whole unit is discarded when its outermost level ends.
class TServerSession final : public db::IAppServerConnection {
 public:
  // Opens the database and checks the login; raises EDatabaseError with one message for a wrong
  // user or password, which never says which of the two was wrong.
  TServerSession(std::shared_ptr<TAppServer> server, const std::string& user, const std::string& password);
  ~TServerSession() override;

  db::ResultSet Fetch(const std::string& provider, const std::string& commandText,
                      const std::vector<db::ParamValue>& params) override;
  int Execute(const std::string& provider, const std::string& commandText,
              const std::vector<db::ParamValue>& params) override;
  void ApplyUpdate(const std::string& provider, const db::RowDelta& delta) override;

  void BeginWork() override;
  void CommitWork() override;
  void RollbackWork() override;  // outside a unit of work it does nothing

  rtl::Variant CallMethod(const std::string& name, std::vector<rtl::Variant>& args) override;
  db::TLoginInfo Login() const override { return login_; }

  // Depth of the open unit of work (0: none).
  int WorkDepth() const { return depth_; }

 private:
  const TProviderDef& Provider(const std::string& name) const;
  std::unique_ptr<ISqlStatement> PrepareClient(const std::string& sql);
  void BindParams(ISqlStatement& st, const std::string& sql, const std::vector<db::ParamValue>& params);
  const std::vector<TableColumn>& Columns(const std::string& table);
  std::optional<ColumnType> ColumnTypeIn(const std::vector<std::string>& tables, const std::string& column);
  std::string TargetTable(const TProviderDef& provider, const db::RowDelta& delta);
  template <class Fn>
  auto Write(Fn&& fn);

  std::shared_ptr<TAppServer> server_;
  std::unique_ptr<ISqlDatabase> db_;
  db::TLoginInfo login_;
  int depth_ = 0;
  bool discarded_ = false;  // something in the open unit failed or was rolled back
  std::map<std::string, std::vector<TableColumn>> columns_;  // by table name in lower case
};

}  // namespace srv
