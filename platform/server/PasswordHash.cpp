/*
 * Wraps libsodium's password hashing, counting the work done in process-wide atomics. HashPassword
 * and VerifyPassword both initialise the library first through EnsureSodium.
 */
#include "server/PasswordHash.h"

#include <sodium.h>

#include <atomic>

#include "rtl/Exceptions.h"

namespace srv {
namespace {

void EnsureSodium() {
  static const bool ready = sodium_init() >= 0;
  if (!ready) throw rtl::EDatabaseError("No se pudo iniciar la biblioteca criptográfica");
}

std::atomic<std::size_t> gHashes{0};
std::atomic<std::size_t> gVerifications{0};

}  // namespace

std::string HashPassword(const std::string& password, THashCost cost) {
  EnsureSodium();
  if (password.empty()) throw rtl::EDatabaseError("La contraseña no puede estar vacía");
  // The limits chosen here are written into the hash text, so VerifyPassword needs no cost
  // argument.
  unsigned long long ops = cost == THashCost::Fast ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE;
  size_t mem = cost == THashCost::Fast ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE;
  char out[crypto_pwhash_STRBYTES];
  ++gHashes;
  if (crypto_pwhash_str(out, password.data(), password.size(), ops, mem) != 0)
    throw rtl::EDatabaseError("No hay memoria suficiente para cifrar la contraseña");
  return out;
}

bool VerifyPassword(const std::string& storedHash, const std::string& password) {
  EnsureSodium();
  // STRBYTES includes the terminating null, so a valid hash is always shorter. These early
  // refusals are not counted as verifications.
  if (storedHash.empty() || storedHash.size() >= crypto_pwhash_STRBYTES || password.empty()) return false;
  ++gVerifications;
  return crypto_pwhash_str_verify(storedHash.c_str(), password.data(), password.size()) == 0;
}

TPasswordWork PasswordWork() { return {gHashes.load(), gVerifications.load()}; }

void WipeSecret(std::string& secret) {
  // Wipes before clear, which would set size() to 0 and leave nothing to overwrite; sodium_memzero
  // is not optimised away.
  if (!secret.empty()) sodium_memzero(secret.data(), secret.size());
  secret.clear();
}

}  // namespace srv
