#pragma once
#include <cstddef>
#include <string>

namespace srv {

// Cost of a new password hash. Interactive is the one for real users; Fast only serves tests,
// which create many databases.
enum class THashCost { Interactive, Fast };

// A salted hash of the password in libsodium's self-describing text form.
std::string HashPassword(const std::string& password, THashCost cost);
// True when the password matches the stored hash; false also for an empty or malformed hash.
bool VerifyPassword(const std::string& storedHash, const std::string& password);
// Hashes made and verifications run so far in this process: what a login costs, by its steps.
struct TPasswordWork {
  std::size_t hashes = 0;
  std::size_t verifications = 0;
};
TPasswordWork PasswordWork();
// Overwrites a secret before its memory is given back.
void WipeSecret(std::string& secret);

}  // namespace srv
