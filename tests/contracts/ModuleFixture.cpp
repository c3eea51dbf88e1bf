#include "ModuleFixture.h"

#include <dlfcn.h>

#include <stdexcept>

#include "TestDatabase.h"
#include "gnnorma/Ugnnorma.h"
#include "rtl/SysUtils.h"
#include "server/InProcessServer.h"
#include "ui/Application.h"

namespace modtest {
namespace {

template <class F>
void Resolve(void* library, const char* name, F& entry) {
  // F is deduced from the member passed in, so name and member must belong together: the cast
  // accepts any signature.
  entry = reinterpret_cast<F>(dlsym(library, name));
  if (!entry) throw std::runtime_error(std::string("the module exports no ") + name);
}

// One demo database for the run, reached by the module through the in-process server.
const zntest::TestDatabase& Database() {
  static const zntest::TestDatabase db = [] {
    srv::RegisterInProcessServer();
    return zntest::TestDatabase();
  }();
  return db;
}

}  // namespace

const std::string& ModulePath() {
  static const std::string path = ZN_MODULE_PATH;
  return path;
}

const TModuleEntries& Module() {
  static const TModuleEntries entries = [] {
    // RTLD_NOW makes unresolved symbols fail here and not in the middle of a test. The handle is
    // never closed, so the entry pointers stay valid for the whole run.
    void* library = dlopen(ModulePath().c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (!library) throw std::runtime_error(dlerror());
    TModuleEntries e;
    Resolve(library, "ZModLoadDll", e.ZModLoadDll);
    Resolve(library, "ZModLoadDllW", e.ZModLoadDllW);
    Resolve(library, "ZModUnLoadDll", e.ZModUnLoadDll);
    Resolve(library, "getServerGuidNet", e.getServerGuidNet);
    Resolve(library, "getServerNameNet", e.getServerNameNet);
    Resolve(library, "getServerPublicT", e.getServerPublicT);
    Resolve(library, "getServerGuidNetW", e.getServerGuidNetW);
    Resolve(library, "getServerNameNetW", e.getServerNameNetW);
    Resolve(library, "getServerPublicTW", e.getServerPublicTW);
    Resolve(library, "CambiarAltura", e.CambiarAltura);
    Resolve(library, "CambiarTamano", e.CambiarTamano);
    Resolve(library, "CambiarTamanoW", e.CambiarTamanoW);
    return e;
  }();
  return entries;
}

const std::string& TTestDatabase::Path() { return Database().Path(); }
const std::string& TTestDatabase::Password() { return zntest::TestDatabase::Password(); }

std::u16string U16(const std::string& utf8) { return rtl::Utf8ToUtf16(utf8); }
std::string U8(const char16_t* text) { return text ? rtl::Utf16ToUtf8(text) : "<null>"; }
std::string U8(ZWideString text) {
  // Null data gives a visible marker, so it can be told from an empty text.
  return text.data ? rtl::Utf16ToUtf8(std::u16string_view(text.data, text.length)) : "<null>";
}

void ModuleTest::SetUp() {
  Database();
  gnnorma::ResetGlobals();
}

void ModuleTest::TearDown() {
  // Does nothing when the test has already unloaded or never loaded.
  entries.ZModUnLoadDll();
  gnnorma::ResetGlobals();
  ui::Application->SetHandle(0);
}

ZHwnd ModuleTest::LoadW(TLoadArgs a, ZHwnd window) {
  // The arguments are a copy, so they can be completed here, and their strings keep the pointers
  // passed below valid during the call.
  if (a.server.empty()) a.server = U16(TTestDatabase::Path());
  if (a.password.empty()) a.password = U16(TTestDatabase::Password());
  return entries.ZModLoadDllW(window, a.protocol.c_str(), a.alias.c_str(), a.server.c_str(), a.user.c_str(),
                              a.password.c_str(), a.company.c_str(), a.parameters.c_str(),
                              a.versionAndDate.c_str());
}

}  // namespace modtest
