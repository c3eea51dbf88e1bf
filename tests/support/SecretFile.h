#pragma once
#include <filesystem>
#include <string>

namespace zntest {

// Writes a file that holds a password: readable by its owner only, whatever the umask, also when
// the file was there before.
void WriteSecretFile(const std::filesystem::path& path, const std::string& text);

}  // namespace zntest
