/*
 * Binds a module library to three typed entry points at construction and forwards Load, Unload and
 * Resize to them. A constructed object therefore has all its entries, and the calls need no null
 * checks. Texts arrive as UTF-8 and are converted to UTF-16 for the length of the load call.
 */
#include "host/ModuleLibrary.h"

#include <dlfcn.h>

#include <filesystem>

#include "host/Credentials.h"
#include "rtl/Exceptions.h"
#include "rtl/SysUtils.h"

namespace host {
namespace {

template <class F>
F Entry(void* handle, const char* name, const std::string& path) {
  auto f = reinterpret_cast<F>(dlsym(handle, name));
  if (!f) throw rtl::Exception("El módulo " + path + " no exporta " + name);
  return f;
}

}  // namespace

TModuleLibrary::TModuleLibrary(const std::string& path) {
  // RTLD_NOW makes an unresolved symbol fail here and not in the middle of a later call;
  // RTLD_LOCAL keeps the module's symbols out of the lookup of libraries loaded afterwards.
  handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
  if (!handle_) {
    const char* why = dlerror();
    throw rtl::Exception("No se puede cargar el módulo " + path + ": " + (why ? why : "?"));
  }
  load_ = Entry<ZModLoadDllWFn>(handle_, "ZModLoadDllW", path);
  unload_ = Entry<ZModUnLoadDllFn>(handle_, "ZModUnLoadDll", path);
  resize_ = Entry<CambiarTamanoFn>(handle_, "CambiarTamano", path);
}

TModuleLibrary::~TModuleLibrary() {
  if (handle_) dlclose(handle_);
}

ZHwnd TModuleLibrary::Load(ZHwnd window, const TLoadArguments& a) {
  const std::u16string protocol = rtl::Utf8ToUtf16(a.protocol), alias = rtl::Utf8ToUtf16(a.alias),
                       server = rtl::Utf8ToUtf16(a.server), user = rtl::Utf8ToUtf16(a.user),
                       company = rtl::Utf8ToUtf16(a.company), parameters = rtl::Utf8ToUtf16(a.parameters),
                       version = rtl::Utf8ToUtf16(a.versionAndDate);
  std::u16string password = rtl::Utf8ToUtf16(a.password);
  // The destructor overwrites the copy on every way out of the function, also when the entry
  // throws.
  struct TWipe {
    std::u16string& secret;
    ~TWipe() { Wipe(secret); }
  } wipe{password};
  return load_(window, protocol.c_str(), alias.c_str(), server.c_str(), user.c_str(), password.c_str(),
               company.c_str(), parameters.c_str(), version.c_str());
}

void TModuleLibrary::Unload() { unload_(); }

void TModuleLibrary::Resize(int width, int height) { resize_(width, height); }

std::string DefaultModulePath() {
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  // Without a readable link to the executable the search starts in the current directory.
  const std::filesystem::path dir = ec ? std::filesystem::current_path() : self.parent_path();
  // For a program in /app/bin the candidates are /app/bin/ZNmPvinc.mvqx and then
  // /app/contracts/ZNmPvinc.mvqx.
  for (const auto& candidate : {dir / "ZNmPvinc.mvqx", dir / ".." / "contracts" / "ZNmPvinc.mvqx"})
    if (std::filesystem::exists(candidate, ec)) return candidate.lexically_normal().string();
  return (dir / "ZNmPvinc.mvqx").string();
}

}  // namespace host
