#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "db/FieldType.h"
#include "db/RowStore.h"
#include "rtl/Variant.h"

namespace db {

// What a client dataset and the application server exchange. The dataset layer defines the
// interface; platform/server implements it over SQLite.

struct ColumnInfo {
  std::string name;      // as the result names it
  TFieldType type = TFieldType::String;
  int size = 0;          // characters for String/FixedChar, 0 otherwise
};

struct ParamValue {
  std::string name;      // without the colon, as written in the command text
  TFieldType type = TFieldType::Unknown;  // Unknown = untyped: bound by the value's own type
  rtl::Variant value;    // Null binds SQL NULL
};

// The rows come in one of two forms: as values, or (the server) already in the form a dataset
// stores them, so that a fetched text is copied once on its way into the dataset.
struct ResultSet {
  std::vector<ColumnInfo> columns;             // in the result's order, also for no rows
  std::vector<std::vector<rtl::Variant>> rows; // one value per column; Null for SQL NULL
  std::vector<detail::TRow> stored;            // the same, stored

  size_t RowCount() const { return rows.size() + stored.size(); }
  // Every row as values, whichever form holds it.
  std::vector<std::vector<rtl::Variant>> Rows() const {
    std::vector<std::vector<rtl::Variant>> out = rows;
    for (const detail::TRow& row : stored) out.push_back(row.Values());
    return out;
  }
};

enum class UpdateKind { Insert, Modify, Delete };

// Provider flags of one field of a posted row.
struct FieldDelta {
  std::string name;
  TFieldType type = TFieldType::String;
  rtl::Variant oldValue;  // as read from the server (Insert: Empty)
  rtl::Variant newValue;  // as posted (Delete: Empty)
  bool inUpdate = true;   // written
  bool inWhere = true;    // used in the row search
  bool inKey = false;     // part of the row's key
};

struct RowDelta {
  UpdateKind kind = UpdateKind::Insert;
  std::string table;            // SMainTable, or empty: the server takes the FROM table of commandText
  std::string commandText;      // the dataset's command text
  std::vector<FieldDelta> fields;  // data fields only, in field order
};

// Who logged in, as the server answers it when a session opens.
struct TLoginInfo {
  std::string userCode;      // the user's code (login name as stored)
  std::string userType;      // the user's type, one letter or code of the rights table
  std::string companyCode;   // the user's default company, as text
  std::string driver;        // the database driver's name ("SQLITE")
  std::vector<int> companies;  // the companies the user may work in, in ascending order
};

// The connection a client dataset reaches its provider through: one open session.
class IAppServerConnection {
 public:
  virtual ~IAppServerConnection() = default;

  // Runs the command text on the named provider with the parameters bound; raises EDatabaseError
  // with the server's message (unknown provider, refused statement, not connected).
  virtual ResultSet Fetch(const std::string& provider, const std::string& commandText,
                          const std::vector<ParamValue>& params) = 0;
  // Runs a statement without rows; answers the number of rows affected.
  virtual int Execute(const std::string& provider, const std::string& commandText,
                      const std::vector<ParamValue>& params) = 0;
  // Writes one posted row. Raises EDatabaseError when the database refuses it or when no row
  // matches the row search (another user changed or removed it); nothing is then written.
  virtual void ApplyUpdate(const std::string& provider, const RowDelta& delta) = 0;

  // A unit of work: posts between Begin and Commit are kept together. Nested calls join the
  // outer unit; Rollback at any depth discards the whole unit once the outermost level ends.
  virtual void BeginWork() = 0;
  virtual void CommitWork() = 0;
  virtual void RollbackWork() = 0;

  // Late-bound server method by name; arguments may be written back (by reference).
  virtual rtl::Variant CallMethod(const std::string& name, std::vector<rtl::Variant>& args) = 0;

  virtual TLoginInfo Login() const = 0;
};

// Opens a session on an application server: server = the database location (a path for the
// embedded SQLite server), user and password checked by the server. Raises EDatabaseError when
// the server refuses the login.
using TConnector = std::function<std::shared_ptr<IAppServerConnection>(
    const std::string& server, const std::string& user, const std::string& password)>;

// The server library registers its connector; SDCOMConnection uses the registered one.
void RegisterConnector(TConnector connector);
const TConnector& RegisteredConnector();

}  // namespace db
