#pragma once
#include <string>

namespace srv {

// Cost of a new password hash. Interactive is the one for real users; Fast only serves tests,
// which create many databases.
enum class THashCost { Interactive, Fast };

// A salted hash of the password in libsodium's self-describing text form.
std::string HashPassword(const std::string& password, THashCost cost);
// True when the password matches the stored hash; false also for an empty or malformed hash.
bool VerifyPassword(const std::string& storedHash, const std::string& password);
// Overwrites a secret before its memory is given back.
void WipeSecret(std::string& secret);

}  // namespace srv
