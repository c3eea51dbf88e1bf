#pragma once
#include <string>

#include "ZNmPvincApi.h"

namespace host {

// The load arguments after the window handle, as UTF-8 texts.
struct TLoadArguments {
  std::string protocol;
  std::string alias;
  std::string server;
  std::string user;
  std::string password;
  std::string company;
  std::string parameters;
  std::string versionAndDate;  // "version;date"
};

// A module library loaded by path and driven through its entry points. Errors the entries raise
// reach the caller. The library stays mapped until the process ends: the platform's registries
// may still hold code of it after its unload.
class TModuleLibrary {
 public:
  // Raises rtl::Exception when the file cannot be loaded or lacks an entry point.
  explicit TModuleLibrary(const std::string& path);
  ~TModuleLibrary();
  TModuleLibrary(const TModuleLibrary&) = delete;
  TModuleLibrary& operator=(const TModuleLibrary&) = delete;

  // ZModLoadDllW; answers the module form's window handle. The UTF-16 copy of the password is
  // overwritten once the entry returns.
  ZHwnd Load(ZHwnd window, const TLoadArguments& arguments);
  void Unload();
  void Resize(int width, int height);

 private:
  void* handle_ = nullptr;
  ZModLoadDllWFn load_ = nullptr;
  ZModUnLoadDllFn unload_ = nullptr;
  CambiarTamanoFn resize_ = nullptr;
};

// The module built beside the program: ZNmPvinc.mvqx in the program's folder or in ../contracts.
std::string DefaultModulePath();

}  // namespace host
