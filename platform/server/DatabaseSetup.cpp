/*
 * Creates a database file and stores password hashes in it. CreateDatabase reserves the file, then
 * runs the schema, the optional demo data and the demo user's hash in one transaction, deleting
 * the file if a step raises an rtl::Exception. SetPassword opens an existing database and shares
 * StoreHash with it.
 */
#include "server/DatabaseSetup.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "rtl/Exceptions.h"
#include "rtl/SysUtils.h"
#include "server/EmbeddedSql.h"
#include "server/SqliteBackend.h"

namespace srv {
namespace {

void StoreHash(ISqlDatabase& db, const std::string& user, const std::string& password, THashCost cost) {
  auto st = db.Prepare("UPDATE gn_usuar SET cla_usua = ?1 WHERE cod_usua = ?2", StatementOrigin::Server);
  st->Bind(1, SqlValue::Text(HashPassword(password, cost)));
  st->Bind(2, SqlValue::Text(rtl::Trim(user)));
  st->Step();
  // An UPDATE that matches no row is not an SQL error, so the change count is what reveals an
  // unknown user.
  if (db.Changes() != 1) throw rtl::EDatabaseError("No existe el usuario " + rtl::Trim(user));
}

void RemoveDatabaseFiles(const std::string& path) {
  // Errors go to ec and are ignored: a journal that was never made must not stop the loop or
  // replace the failure being reported.
  std::error_code ec;
  for (const char* suffix : {"", "-journal", "-wal", "-shm"}) std::filesystem::remove(path + suffix, ec);
}

// The file holds password hashes: it is made readable by its owner only, whatever the umask
// (SQLite gives its journals the same mode). O_EXCL also refuses a file made meanwhile.
void CreateOwnerOnlyFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) {
    if (errno == EEXIST) throw rtl::EDatabaseError("La base de datos ya existe: " + path);
    throw rtl::EDatabaseError("No se pudo crear la base de datos " + path + ": " + std::strerror(errno));
  }
  ::close(fd);
}

}  // namespace

void CreateDatabase(const std::string& path, const TDatabaseOptions& options) {
  std::error_code ec;
  if (std::filesystem::exists(path, ec)) throw rtl::EDatabaseError("La base de datos ya existe: " + path);
  if (options.demoData && options.demoPassword.empty())
    throw rtl::EDatabaseError("Falta la contraseña del usuario de demostración");
  // Stays outside the try: if another process made the file after the check above, this throws and
  // the handler cannot delete that process's file.
  CreateOwnerOnlyFile(path);
  try {
    auto db = OpenSqliteDatabase(path, OpenMode::Create);
    db->Begin();
    db->ExecScript(std::string(SchemaSql()));
    if (options.demoData) {
      db->ExecScript(std::string(DemoSql()));
      // Must follow the demo script, since StoreHash only updates a user row that already exists.
      StoreHash(*db, options.demoUser, options.demoPassword, options.hashCost);
    }
    db->Commit();
  } catch (const rtl::Exception& e) {
    // Unwinding has already destroyed db here, so the connection object is gone before its files
    // are removed.
    RemoveDatabaseFiles(path);
    throw rtl::EDatabaseError("No se pudo crear la base de datos " + path + ": " + e.Message());
  }
}

void SetPassword(const std::string& path, const std::string& user, const std::string& password, THashCost cost) {
  try {
    auto db = OpenSqliteDatabase(path, OpenMode::Existing);
    StoreHash(*db, user, password, cost);
  } catch (const ESqlError& e) {
    throw rtl::EDatabaseError(e.Message());
  }
}

}  // namespace srv
