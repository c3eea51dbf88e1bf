#pragma once
#include <optional>
#include <string>

namespace host {

// A login. The password is overwritten when the object goes away; it is never printed.
struct TCredentials {
  std::string user;
  std::string password;
  TCredentials() = default;
  TCredentials(std::string u, std::string p) : user(std::move(u)), password(std::move(p)) {}
  TCredentials(TCredentials&& other) noexcept;
  TCredentials& operator=(TCredentials&& other) noexcept;
  TCredentials(const TCredentials&) = delete;
  TCredentials& operator=(const TCredentials&) = delete;
  ~TCredentials();
};

// Overwrites a secret before its memory is given back.
void Wipe(std::string& secret);
void Wipe(std::u16string& secret);

// The first line of the file, without its line end. Raises rtl::Exception (naming the file, never
// its content) when it cannot be read or the line is empty.
std::string ReadPasswordFile(const std::string& path);

// The settings file the demo database keeps beside it: the database's name with the extension
// .settings, lines "user=..." and "password=...". Nothing when there is no such file; raises
// rtl::Exception when it is there without both lines.
std::optional<TCredentials> ReadDemoSettings(const std::string& databasePath);
std::string DemoSettingsPath(const std::string& databasePath);

}  // namespace host
