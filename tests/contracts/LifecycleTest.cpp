// Creation and release of the module's instances, resizing, and failures reaching the host.
#include <string>
#include <vector>

#include "ModuleFixture.h"
#include "gnnorma/Ugnnorma.h"
#include "rtl/Exceptions.h"
#include "ui/Application.h"
#include "ui/Form.h"
#include "ui/Handles.h"

namespace modtest {
namespace {

// Hears every component of the application's tree go away and keeps the order of the
// application's own ones (the module's instances).
class TReleaseProbe : public rtl::TComponent {
 public:
  // Being owned by the application, the probe counts as one of its components. It keeps a
  // reference to the trace, so the string must outlive it.
  explicit TReleaseProbe(std::string& trace) : rtl::TComponent(ui::Application), trace_(trace) {}
  void FreeNotification(rtl::TComponent* freed) override {
    // The owner test leaves out components that belong to the form or to a data module, which
    // would otherwise fill the trace.
    if (freed->Owner() == ui::Application) trace_ += "free:" + freed->Name() + ";";
  }

 private:
  std::string& trace_;
};

// Gives null when the handle stands for no form, so callers assert the result before using it.
ui::TForm* FormOf(ZHwnd handle) { return dynamic_cast<ui::TForm*>(ui::handles::Find(handle)); }

class LifecycleTest : public ModuleTest {};

TEST_F(LifecycleTest, UnloadClosesTheFormThenFreesInReverseOrderAndASecondUnloadDoesNothing) {
  const ZHwnd handle = LoadW();
  ui::TForm* form = FormOf(handle);
  ASSERT_NE(form, nullptr);
  form->Show();  // embedded by the host
  std::string trace;
  // Records only the change to hidden, which lets the trace prove that the form is closed before
  // it is freed.
  form->AddChangeListener([&](ui::TControl& c, std::string_view property) {
    if (property == "Visible" && !c.Visible()) trace += "hide:" + c.Name() + ";";
  });
  // Made after the load and deleted by the test itself. The unload leaves it alone, so it is the
  // one component still counted afterwards.
  auto* probe = new TReleaseProbe(trace);

  entries.ZModUnLoadDll();
  EXPECT_EQ(trace, "hide:FrmNmPvinc;free:FrmNmPvinc;free:Captura;free:DtmArboles;free:DtmNmContr;");
  EXPECT_EQ(ui::handles::Find(handle), nullptr);
  EXPECT_EQ(ui::Application->ComponentCount(), 1);

  entries.ZModUnLoadDll();
  EXPECT_EQ(trace, "hide:FrmNmPvinc;free:FrmNmPvinc;free:Captura;free:DtmArboles;free:DtmNmContr;");
  delete probe;
}

TEST_F(LifecycleTest, UnloadWithoutLoadDoesNothing) {
  entries.ZModUnLoadDll();
  EXPECT_EQ(ui::Application->ComponentCount(), 0);
}

TEST_F(LifecycleTest, LoadAfterUnloadMakesFreshInstances) {
  const ZHwnd first = LoadW();
  entries.ZModUnLoadDll();
  const ZHwnd second = LoadW();
  EXPECT_NE(first, second);
  ASSERT_NE(FormOf(second), nullptr);
  // The four are DtmNmContr, DtmArboles, Captura and FrmNmPvinc, with nothing left over from the
  // first load.
  EXPECT_EQ(ui::Application->ComponentCount(), 4);
}

// The entries catch nothing: a refused login ends the load in the host, the instances made
// before the form stay, and the unload frees them.
TEST_F(LifecycleTest, RefusedLoginReachesTheHostAndUnloadFreesWhatWasMade) {
  TLoadArgs args;
  args.password = u"not-the-password";
  // LoadW replaces only an empty password, so this one reaches the entry as it is.
  EXPECT_THROW(LoadW(args), rtl::EDatabaseError);
  std::vector<std::string> owned;
  for (int i = 0; i < ui::Application->ComponentCount(); ++i) owned.push_back(ui::Application->Components(i)->Name());
  EXPECT_EQ(owned, (std::vector<std::string>{"DtmNmContr", "DtmArboles"}));
  EXPECT_EQ(gnnorma::gStParSrv, TTestDatabase::Path());  // the globals written so far stay

  std::string trace;
  auto* probe = new TReleaseProbe(trace);
  entries.ZModUnLoadDll();
  // There is no hide entry because the form was never made.
  EXPECT_EQ(trace, "free:DtmArboles;free:DtmNmContr;");
  delete probe;
}

struct Size {
  int width, height, clientWidth, clientHeight;
  // Comparing all four members lets EXPECT_EQ take whole sizes; PrintTo below makes a failed
  // comparison readable.
  friend bool operator==(const Size&, const Size&) = default;
};
Size SizeOf(const ui::TForm* f) { return {f->Width(), f->Height(), f->ClientWidth(), f->ClientHeight()}; }
void PrintTo(const Size& s, std::ostream* os) {
  *os << s.width << "x" << s.height << " client " << s.clientWidth << "x" << s.clientHeight;
}
// The result points into s and owns nothing. A temporary argument lives until the end of the full
// expression, which covers the entry call it is passed to.
ZWideString W(const std::u16string& s) { return {s.data(), static_cast<int32_t>(s.size())}; }

TEST_F(LifecycleTest, ResizeEntriesForwardToTheMasterForm) {
  ui::TForm* form = FormOf(LoadW());
  ASSERT_NE(form, nullptr);

  entries.CambiarTamano(800, 600);
  EXPECT_EQ(SizeOf(form), (Size{800, 600, 800, 600}));
  entries.CambiarAltura(300);
  EXPECT_EQ(SizeOf(form), (Size{800, 300, 800, 300}));

  entries.CambiarTamano(640, 480);
  const Size byIntegers = SizeOf(form);
  // Shrinking the form in between ensures that the size compared next was set by the text call and
  // not left from the integer one.
  entries.CambiarTamano(1, 1);
  entries.CambiarTamanoW(W(u"640"), W(u"480"));
  EXPECT_EQ(SizeOf(form), byIntegers);
}

TEST_F(LifecycleTest, ResizeByTextThatIsNoIntegerRaisesAndResizesNothing) {
  ui::TForm* form = FormOf(LoadW());
  ASSERT_NE(form, nullptr);
  entries.CambiarTamano(700, 500);
  const Size before = SizeOf(form);
  // Each pair has at least one text that is no integer. With 640 and abc the first is good, so an
  // unchanged size shows that both are converted before anything is resized. The trailing blank is
  // refused, and 99999999999 exceeds a 32-bit integer.
  const std::pair<std::u16string, std::u16string> rows[] = {
      {u"640", u"abc"}, {u"x", u"480"}, {u"", u"480"}, {u"12.5", u"3"}, {u"640 ", u"480"}, {u"99999999999", u"1"}};
  for (const auto& [a, b] : rows) {
    SCOPED_TRACE(U8(a.c_str()) + "," + U8(b.c_str()));
    EXPECT_THROW(entries.CambiarTamanoW(W(a), W(b)), rtl::EConvertError);
    EXPECT_EQ(SizeOf(form), before);
  }
  // A null text of length 0 is refused just like the empty one above.
  EXPECT_THROW(entries.CambiarTamanoW(ZWideString{nullptr, 0}, W(u"1")), rtl::EConvertError);
}

TEST_F(LifecycleTest, ResizeWhileNothingIsLoadedDoesNothing) {
  entries.CambiarTamano(10, 10);
  entries.CambiarAltura(10);
  entries.CambiarTamanoW(W(u"10"), W(u"10"));
  EXPECT_EQ(ui::Application->ComponentCount(), 0);
}

}  // namespace
}  // namespace modtest
