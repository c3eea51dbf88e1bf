// The exported entries called through the loaded library, as a host calls them.
#include <cstdio>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <vector>

#include "ModuleFixture.h"
#include "gnnorma/FormaMaestro.h"
#include "gnnorma/Ugnnorma.h"
#include "ui/Application.h"
#include "ui/Form.h"
#include "ui/Handles.h"

namespace modtest {
namespace {

// Checks the module from a host's side: the symbols it exports, the identity texts it gives before
// a load, and the globals a load fills. The load tests call an entry through the fixture, then
// read the gnnorma globals, which the module and the test share. Since those globals outlive a
// single call, tests that load repeatedly unload after each row. DynamicSymbols supplies the
// export check by reading the library file with nm.
std::set<std::string> DynamicSymbols(const std::string& path) {
  std::set<std::string> names;
  // The -D option reads the dynamic table and --defined-only drops imported symbols; the quotes
  // keep a path with spaces in one piece.
  const std::string command = "nm -D --defined-only '" + path + "'";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  // If nm cannot be started the set is empty, which fails the comparison with the expected names.
  if (!pipe) return names;
  char line[512];
  while (fgets(line, sizeof line, pipe.get())) {
    std::istringstream in(line);
    std::string address, type, name;
    // A line counts only when it has address, type and name; of "0000 T ZModLoadDll" the last word
    // is kept.
    if (in >> address >> type >> name) names.insert(name);
  }
  return names;
}

TEST(ModuleLibrary, ExportsExactlyTheTwelveEntries) {
  const std::set<std::string> expected{
      "ZModLoadDll",       "ZModLoadDllW",      "ZModUnLoadDll",     "getServerGuidNet",
      "getServerNameNet",  "getServerPublicT",  "getServerGuidNetW", "getServerNameNetW",
      "getServerPublicTW", "CambiarAltura",     "CambiarTamano",     "CambiarTamanoW"};
  // Set equality fails on an extra export as well as on a lacking one.
  EXPECT_EQ(DynamicSymbols(ModulePath()), expected);
}

TEST(ModuleLibrary, ServerIdentityWithoutLoadWTwinsGiveTheSameConstants) {
  // A plain TEST without the load fixture: the identity entries must answer before any load.
  const TModuleEntries& m = Module();
  struct Row {
    ZServerTextFn wide;
    ZServerTextWFn w;
    const char* text;
  };
  const Row rows[] = {
      {m.getServerGuidNet, m.getServerGuidNetW, "{252705E1-DC9C-485E-B9EA-2AD438B54063}"},
      {m.getServerNameNet, m.getServerNameNetW, "ZNmPvincBD.ZNmPvinc"},
      {m.getServerPublicT, m.getServerPublicTW, "4c7a0e92f1d36b58"},
  };
  for (const Row& r : rows) {
    // This form returns pointer and length, while the W twin writes a pointer through its out
    // parameter.
    const ZWideString wide = r.wide();
    const char16_t* w = nullptr;
    r.w(&w);
    EXPECT_EQ(U8(wide), r.text);
    EXPECT_EQ(U8(w), r.text);
    // The W text is the module's own constant, terminated, and the same storage every time.
    EXPECT_EQ(w, wide.data);
    EXPECT_EQ(w[wide.length], u'\0');
    r.w(nullptr);  // no out parameter: nothing written, nothing raised
  }
}

// Adds nothing to ModuleTest; it only gives the load tests their own suite name.
class LoadTest : public ModuleTest {};

// Gives an empty vector both for no list and for a list without tokens, so callers that need the
// difference test gSlParams themselves.
std::vector<std::string> Tokens() {
  std::vector<std::string> out;
  if (gnnorma::gSlParams)
    for (int i = 0; i < gnnorma::gSlParams->Count(); ++i) out.push_back((*gnnorma::gSlParams)[i]);
  return out;
}

TEST_F(LoadTest, WritesTheGlobalsAndAnswersTheContractFormsWindow) {
  TLoadArgs args;
  // The Ñ shows that text beyond ASCII survives the conversion from UTF-16.
  args.alias = u"ALIAS-Ñ";
  args.company = u"2";
  const ZHwnd handle = LoadW(args, 4711);

  using namespace gnnorma;
  EXPECT_EQ(gHandleTareas, 4711);
  EXPECT_EQ(ui::Application->Handle(), 4711);
  EXPECT_EQ(gStParSrv, TTestDatabase::Path());
  EXPECT_EQ(gStParUsu, "DEMO");
  EXPECT_EQ(gStParEmp, "2");
  EXPECT_EQ(gStAliasCnx, "ALIAS-Ñ");
  EXPECT_EQ(gStProtocolo, "DCOM");
  EXPECT_EQ(gStServerGUID, "{49D9FBC4-07E6-4AA6-A1D0-F288F01B3C66}");
  EXPECT_EQ(gStServerName, "ZNmPvinc.ZNmPvincDmr");
  EXPECT_EQ(gStServerGUIDNet, "{252705E1-DC9C-485E-B9EA-2AD438B54063}");
  EXPECT_EQ(gStServerNameNet, "ZNmPvincBD.ZNmPvinc");
  EXPECT_EQ(gStPublicKeyToken, "4c7a0e92f1d36b58");
  EXPECT_EQ(gStVersionCliente, "3.2.1");
  EXPECT_EQ(gStFechaCliente, "26/12/2026");
  EXPECT_EQ(gStCodiUsua, "DEMO");  // the master form logged in with them

  // The returned window handle is resolved back to its object; the cast gives null if that is not
  // a form.
  auto* form = dynamic_cast<ui::TForm*>(ui::handles::Find(handle));
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->Name(), "FrmNmPvinc");
  EXPECT_TRUE(form->InheritsFrom("TfrmFormaMaestro"));

  std::vector<std::string> owned;
  for (int i = 0; i < ui::Application->ComponentCount(); ++i) owned.push_back(ui::Application->Components(i)->Name());
  // The comparison includes the order: both data modules are owned before the form.
  EXPECT_EQ(owned, (std::vector<std::string>{"DtmNmContr", "DtmArboles", "FrmNmPvinc", "Captura"}));
}

// The wide-string load does what the W load does; only the counted units are read.
TEST_F(LoadTest, WideStringLoadReadsCountedTextsLikeTheWLoad) {
  // The five units of "#tail" lie beyond the length passed below, so reading up to the terminator
  // would spoil the path. The " XXXX" after the parameters works the same way.
  const std::u16string server = U16(TTestDatabase::Path()) + u"#tail";
  const std::u16string password = U16(TTestDatabase::Password());
  const std::u16string parameters = u"uno \"dos tres\" and c = 1 XXXX";
  // Only points into the string, so the texts are named variables that live until the call
  // returns.
  auto w = [](const std::u16string& s, std::size_t n) { return ZWideString{s.data(), static_cast<int32_t>(n)}; };
  const std::u16string protocol = u"DCOM", alias = u"demo", user = u"DEMO", company = u"1", version = u"9.9;01/01/2027";
  const ZHwnd handle = entries.ZModLoadDll(77, w(protocol, 4), w(alias, 4), w(server, server.size() - 5),
                                           w(user, 4), w(password, password.size()), w(company, 1),
                                           w(parameters, parameters.size() - 5), w(version, version.size()));
  EXPECT_NE(handle, 0);
  using namespace gnnorma;
  EXPECT_EQ(gHandleTareas, 77);
  EXPECT_EQ(gStParSrv, TTestDatabase::Path());
  EXPECT_EQ(gStVersionCliente, "9.9");
  EXPECT_EQ(gStFechaCliente, "01/01/2027");
  // Seven words make five tokens: the quotes join "dos tres", and "and" goes to gStParHpv instead
  // of the list.
  EXPECT_EQ(Tokens(), (std::vector<std::string>{"uno", "dos tres", "c", "=", "1"}));
  EXPECT_EQ(gStParHpv, "and");
}

TEST_F(LoadTest, NullTextsAreEmpty) {
  const std::u16string server = U16(TTestDatabase::Path()), password = U16(TTestDatabase::Password());
  // Server, user and password stay real; protocol, alias, company, parameters and version are
  // null.
  entries.ZModLoadDllW(5, nullptr, nullptr, server.c_str(), u"DEMO", password.c_str(), nullptr, nullptr, nullptr);
  using namespace gnnorma;
  EXPECT_EQ(gStProtocolo, "");
  EXPECT_EQ(gStAliasCnx, "");
  EXPECT_EQ(gStParHpv, "");
  // Null parameters create no list at all, just as an empty text does.
  EXPECT_FALSE(gSlParams);
  EXPECT_EQ(gStVersionCliente, "");
  EXPECT_EQ(gStFechaCliente, "");
}

// The optional keeps "no list" apart from "empty list": blanks alone create none, while "Andes"
// creates one without tokens.
struct SplitRow {
  std::u16string text;
  std::optional<std::vector<std::string>> list;  // nullopt: no list created
  std::string rest;                              // gStParHpv afterwards
};

TEST_F(LoadTest, ParameterSplitter) {
  using L = std::vector<std::string>;
  // Tokens split at blanks, and runs of blanks count once, but leading blanks or an unclosed
  // opening quote yield an empty first token. Quoted text is trimmed. A token beginning with
  // "and", in either case, is kept out of the list; the first one goes to the rest and later ones
  // are dropped, so "and X AND Y" gives X, Y and "and".
  const SplitRow rows[] = {
      {u"", std::nullopt, ""},
      {u"   ", std::nullopt, "   "},
      {u"uno dos  tres", L{"uno", "dos", "tres"}, ""},
      {u"\"uno dos\" tres", L{"uno dos", "tres"}, ""},
      {u"\"uno", L{"", "uno"}, ""},
      {u"\"\"", L{""}, ""},
      {u"  uno dos", L{"", "uno", "dos"}, ""},
      {u"and X AND Y", L{"X", "Y"}, "and"},
      {u"X1 \"AND a = 1\" and b Y", L{"X1", "b", "Y"}, "AND a = 1"},
      {u"\" a b \"c", L{"a b", "c"}, ""},
      {u"uno  ", L{"uno"}, ""},
      {u"Andes", L{}, "Andes"},
      {u"uno uno", L{"uno", "uno"}, ""},
      // A quote inside a token is an ordinary character.
      {u"ab\"c d", L{"ab\"c", "d"}, ""},
      // A lone surrogate is no character: it comes in as U+FFFD.
      {std::u16string{u'a', char16_t(0xD800), u'b', u' ', char16_t(0xDC00)}, L{"a\xEF\xBF\xBD" "b", "\xEF\xBF\xBD"}, ""},
  };
  for (const SplitRow& r : rows) {
    SCOPED_TRACE(U8(r.text.c_str()));
    // Clears the previous row's list and rest, which could otherwise satisfy this row's checks.
    gnnorma::ResetGlobals();
    TLoadArgs args;
    args.parameters = r.text;
    LoadW(args);
    if (!r.list) {
      EXPECT_FALSE(gnnorma::gSlParams);
    } else {
      ASSERT_TRUE(gnnorma::gSlParams);
      EXPECT_EQ(Tokens(), *r.list);
    }
    EXPECT_EQ(gnnorma::gStParHpv, r.rest);
    entries.ZModUnLoadDll();
  }
}

// A long text is split in one pass, whatever its length.
TEST_F(LoadTest, LongParameterStringKeepsEveryToken) {
  std::u16string text;
  // 40000 tokens "p" plus "fin" make 40001, with "fin" at index 40000; the "AND" between them goes
  // to the rest.
  for (int i = 0; i < 40000; ++i) text += u"p ";
  TLoadArgs args;
  args.parameters = text + u"AND fin";
  LoadW(args);
  ASSERT_TRUE(gnnorma::gSlParams);
  // Must hold before index 40000 is read.
  ASSERT_EQ(gnnorma::gSlParams->Count(), 40001);
  EXPECT_EQ((*gnnorma::gSlParams)[40000], "fin");
  EXPECT_EQ(gnnorma::gStParHpv, "AND");
}

TEST_F(LoadTest, VersionAndDate) {
  struct Row {
    std::u16string text;
    std::string version, date;
  };
  // The first semicolon ends the version and a second one ends the date, so "extra" is dropped.
  // Without a semicolon the whole text is the version.
  const Row rows[] = {
      {u"3.2.1;26/12/2026", "3.2.1", "26/12/2026"},
      {u"3.2.1;26/12/2026;extra", "3.2.1", "26/12/2026"},
      {u"3.2.1", "3.2.1", ""},
      {u"", "", ""},
      {u";", "", ""},
      {u";26/12/2026", "", "26/12/2026"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(U8(r.text.c_str()));
    TLoadArgs args;
    args.versionAndDate = r.text;
    LoadW(args);
    EXPECT_EQ(gnnorma::gStVersionCliente, r.version);
    // The globals are not reset by hand here, so the undated "3.2.1" row also shows that the date
    // of the row before does not linger.
    EXPECT_EQ(gnnorma::gStFechaCliente, r.date);
    entries.ZModUnLoadDll();
  }
}

}  // namespace
}  // namespace modtest
