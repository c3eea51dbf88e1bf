/*
 * Holds a login, reads it from small text files and overwrites passwords once their holder is done
 * with them. The destructor and move operations of TCredentials call Wipe, and the settings reader
 * wipes each line after parsing it. Both readers strip line ends the same way, so LF and CRLF
 * files read alike.
 */
#include "host/Credentials.h"

#include <filesystem>
#include <fstream>

#include "rtl/Exceptions.h"

namespace host {

void Wipe(std::string& secret) {
  volatile char* p = secret.data();
  for (std::size_t i = 0; i < secret.size(); ++i) p[i] = 0;
  secret.clear();
}

void Wipe(std::u16string& secret) {
  volatile char16_t* p = secret.data();
  for (std::size_t i = 0; i < secret.size(); ++i) p[i] = 0;
  secret.clear();
}

TCredentials::TCredentials(TCredentials&& other) noexcept
    : user(std::move(other.user)), password(std::move(other.password)) {
  // The standard leaves a moved-from string's content unspecified; this makes the source's
  // password empty.
  Wipe(other.password);
}

TCredentials& TCredentials::operator=(TCredentials&& other) noexcept {
  // Without this test, assigning an object to itself would wipe its own password.
  if (this != &other) {
    Wipe(password);
    user = std::move(other.user);
    password = std::move(other.password);
    Wipe(other.password);
  }
  return *this;
}

TCredentials::~TCredentials() { Wipe(password); }

namespace {

void StripLineEnd(std::string& line) {
  while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
}

}  // namespace

std::string ReadPasswordFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw rtl::Exception("No se puede leer el archivo de la contraseña: " + path);
  std::string line;
  std::getline(in, line);
  // The file is opened in binary mode and getline drops only the newline, so a CRLF file still has
  // its carriage return here. Spaces stay part of the password.
  StripLineEnd(line);
  if (line.empty()) throw rtl::Exception("El archivo de la contraseña está vacío: " + path);
  return line;
}

std::string DemoSettingsPath(const std::string& databasePath) {
  // For example, data/demo.db becomes data/demo.settings.
  return std::filesystem::path(databasePath).replace_extension(".settings").string();
}

std::optional<TCredentials> ReadDemoSettings(const std::string& databasePath) {
  const std::string path = DemoSettingsPath(databasePath);
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  TCredentials login;
  std::string line;
  // Other lines are skipped, and a repeated key keeps its last value. The 5 and 9 below are the
  // lengths of "user=" and "password=".
  while (std::getline(in, line)) {
    StripLineEnd(line);
    if (line.rfind("user=", 0) == 0) login.user = line.substr(5);
    if (line.rfind("password=", 0) == 0) {
      Wipe(login.password);
      login.password = line.substr(9);
    }
    Wipe(line);
  }
  // A key with nothing after its equals sign counts as missing too.
  if (login.user.empty() || login.password.empty())
    throw rtl::Exception("El archivo " + path + " no tiene las líneas user= y password=");
  return login;
}

}  // namespace host
