#include "server/LoginCheck.h"

#include "rtl/SysUtils.h"
#include "server/PasswordHash.h"

#include <sodium.h>

namespace srv {
namespace {

// A hash of random bytes that matches no password: an unknown user, or one without a password,
// costs the same check as a known one, so the time taken does not tell which user names exist.
const std::string& DecoyHash() {
  static const std::string hash = [] {
    std::string secret(32, '\0');
    if (sodium_init() < 0) return std::string();
    randombytes_buf(secret.data(), secret.size());
    std::string h = HashPassword(secret, THashCost::Interactive);
    WipeSecret(secret);
    return h;
  }();
  return hash;
}

}  // namespace

void PrepareLoginCheck() { DecoyHash(); }

db::TLoginInfo CheckLogin(ISqlDatabase& db, const std::string& user, const std::string& password) {
  auto st = db.Prepare(
      "SELECT cod_usua, tip_usua, cod_empr, cla_usua, ind_acti FROM gn_usuar WHERE cod_usua = ?1",
      StatementOrigin::Server);
  st->Bind(1, SqlValue::Text(rtl::Trim(user)));
  if (!st->Step()) {
    VerifyPassword(DecoyHash(), password);
    throw rtl::EDatabaseError(kLoginRefused);
  }
  SqlValue code = st->Column(0), type = st->Column(1), company = st->Column(2), hash = st->Column(3),
           active = st->Column(4);
  const bool hasHash = hash.kind == SqlValueKind::Text && !hash.text.empty();
  bool ok = VerifyPassword(hasHash ? hash.text : DecoyHash(), password) && hasHash &&
            rtl::Trim(active.text) == "A";
  WipeSecret(hash.text);
  if (!ok) throw rtl::EDatabaseError(kLoginRefused);

  db::TLoginInfo info;
  info.userCode = code.text;
  info.userType = type.text;
  if (company.kind == SqlValueKind::Integer) info.companyCode = std::to_string(company.integer);
  info.driver = db.EngineName();
  auto companies = db.Prepare("SELECT cod_empr FROM gn_uempr WHERE cod_usua = ?1 ORDER BY cod_empr",
                              StatementOrigin::Server);
  companies->Bind(1, SqlValue::Text(info.userCode));
  while (companies->Step()) info.companies.push_back(static_cast<int>(companies->Column(0).integer));
  return info;
}

}  // namespace srv
