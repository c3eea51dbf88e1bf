#pragma once
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "ZNmPvincApi.h"

namespace modtest {

// The module library as the host sees it: loaded with dlopen, its entries found with dlsym.
struct TModuleEntries {
  ZModLoadDllFn ZModLoadDll = nullptr;
  ZModLoadDllWFn ZModLoadDllW = nullptr;
  ZModUnLoadDllFn ZModUnLoadDll = nullptr;
  ZServerTextFn getServerGuidNet = nullptr;
  ZServerTextFn getServerNameNet = nullptr;
  ZServerTextFn getServerPublicT = nullptr;
  ZServerTextWFn getServerGuidNetW = nullptr;
  ZServerTextWFn getServerNameNetW = nullptr;
  ZServerTextWFn getServerPublicTW = nullptr;
  CambiarAlturaFn CambiarAltura = nullptr;
  CambiarTamanoFn CambiarTamano = nullptr;
  CambiarTamanoWFn CambiarTamanoW = nullptr;
};

// Loaded once per run and kept (the platform's registries may hold the module's code).
const TModuleEntries& Module();
const std::string& ModulePath();

// A demo database made once per run with the server's setup, its demo user's random password,
// and the in-process server registered.
struct TTestDatabase {
  static const std::string& Path();
  static const std::string& Password();
};

// The load arguments after the window handle, as the host passes them.
struct TLoadArgs {
  std::u16string protocol = u"DCOM";
  std::u16string alias = u"demo";
  std::u16string server;    // default: the test database
  std::u16string user = u"DEMO";
  std::u16string password;  // default: the demo password
  std::u16string company = u"1";
  std::u16string parameters;
  std::u16string versionAndDate = u"3.2.1;26/12/2026";
};

// Every test starts and ends with nothing loaded and the login globals cleared.
class ModuleTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // ZModLoadDllW with the arguments (defaults filled in); answers the form's handle.
  ZHwnd LoadW(TLoadArgs args = {}, ZHwnd window = 4711);
  const TModuleEntries& entries = Module();
};

std::u16string U16(const std::string& utf8);
std::string U8(const char16_t* text);
std::string U8(ZWideString text);

}  // namespace modtest
