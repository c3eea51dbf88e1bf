/*
 * Checks references from one separately read component tree into another, such as a query in the
 * data module that names FrmTest.Conn1. Such a reference waits until a root is registered under
 * that name and the component exists in it, and is then set on the property. The tests read
 * resources into roots, register the roots in different orders, free them at awkward moments, and
 * look at the query's refs and the count of waiting references. The registry outlives a single
 * test, so each test has to end with both roots unregistered and nothing waiting.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "TestComponents.h"
#include "forms/GlobalRoots.h"
#include "forms/Reader.h"
#include "forms/Resources.h"
#include "rtl/Exceptions.h"

namespace formstest {
namespace {

// The data module's query names the form's connection; the data module is read first.
const char* kDataModule = R"zfm(object DtmTest: TTestForm
  object Qry1: TQuery
    Left = 1
    Connection = FrmTest.Conn1
  end
end
)zfm";
const char* kForm = R"zfm(object FrmTest: TTestForm
  object Conn1: TConnection
  end
end
)zfm";

// The members are public because the steps of the order test reach them through a GlobalRootsTest
// reference, which protected access would not allow from a derived test.
class GlobalRootsTest : public ::testing::Test {
 public:
  // Can run more than once in a test: the resources are registered again under the same names and
  // both roots are replaced by new ones.
  void SetUp() override {
    RegisterTestClasses();
    Trace().clear();
    forms::RegisterResource("DTestMod", kDataModule);
    forms::RegisterResource("UTestMod", kForm);
    dm = std::make_unique<TTestForm>(nullptr);
    form = std::make_unique<TTestForm>(nullptr);
  }
  void TearDown() override {
    // Runs while the roots still exist, and also for roots that were not registered. After a test
    // that reset dm, the next call receives null.
    forms::UnregisterGlobalRoot(form.get());
    forms::UnregisterGlobalRoot(dm.get());
    // Any test that leaves a reference waiting fails here.
    EXPECT_EQ(forms::PendingReferenceCount(), 0u);
  }
  TProbe* Qry1() { return Probe(dm.get(), "Qry1"); }
  rtl::TComponent* Conn1() { return form->FindComponent("Conn1"); }

  std::unique_ptr<TTestForm> dm;
  std::unique_ptr<TTestForm> form;
};

TEST_F(GlobalRootsTest, ReferenceWaitsForItsRootWhateverTheOrder) {
  using Step = std::function<void(GlobalRootsTest&)>;
  const Step readDm = [](GlobalRootsTest& t) { forms::ReadComponentResource(t.dm.get(), "DTestMod"); };
  const Step readForm = [](GlobalRootsTest& t) { forms::ReadComponentResource(t.form.get(), "UTestMod"); };
  const Step registerForm = [](GlobalRootsTest& t) { forms::RegisterGlobalRoot("FrmTest", t.form.get()); };
  const std::pair<const char*, std::vector<Step>> orders[] = {
      {"data module, form, registration", {readDm, readForm, registerForm}},
      {"data module, registration, form", {readDm, registerForm, readForm}},
      {"form, registration, data module", {readForm, registerForm, readDm}},
  };
  for (const auto& [name, steps] : orders) {
    SCOPED_TRACE(name);
    // Each order needs fresh roots. The TearDown at the end of the loop body unregisters the form
    // before the next SetUp destroys it; the framework's own TearDown then works on the roots of
    // the last order.
    SetUp();
    for (std::size_t k = 0; k < steps.size(); ++k) {
      // In the third order the data module is read last, so Qry1 does not exist before that step.
      // The check uses count because indexing refs would create the entry it looks for.
      if (dm->FindComponent("Qry1")) {
        EXPECT_EQ(Qry1()->refs.count("Connection"), 0u) << "before step " << k;
      }
      steps[k](*this);
    }
    EXPECT_EQ(Qry1()->refs["Connection"], Conn1());
    EXPECT_EQ(forms::PendingReferenceCount(), 0u);
    TearDown();
  }
}

TEST_F(GlobalRootsTest, FreeingTheTargetRootClearsTheReference) {
  forms::ReadComponentResource(dm.get(), "DTestMod");
  EXPECT_EQ(forms::PendingReferenceCount(), 1u);
  {
    // The registration is a member of the form, so it ends before the form's components go.
    struct TRegisteredForm : TTestForm {
      forms::GlobalRootRegistration registration{"FrmTest", this};
      TRegisteredForm() : TTestForm(nullptr) {}
    } other;
    // This root is registered before it is read, so the waiting reference is made by the read
    // itself.
    forms::ReadComponentResource(&other, "UTestMod");
    EXPECT_EQ(Qry1()->refs["Connection"], other.FindComponent("Conn1"));
  }
  // Leaving the block destroyed the form and its Conn1; the property must be null and not point to
  // the freed component.
  EXPECT_EQ(Qry1()->refs["Connection"], nullptr);
  EXPECT_EQ(forms::FindGlobalRoot("FrmTest"), nullptr);
  // A new form of that name is not linked again: the reference was made once.
  forms::ReadComponentResource(form.get(), "UTestMod");
  // The lower-case spelling names the same root, so the missing link below is not due to the name.
  forms::RegisterGlobalRoot("frmtest", form.get());
  EXPECT_EQ(Qry1()->refs["Connection"], nullptr);
}

TEST_F(GlobalRootsTest, WaitingReferenceOfAFreedComponentIsDropped) {
  forms::ReadComponentResource(dm.get(), "DTestMod");
  // The component goes while its reference waits. The read and registration that follow would
  // write into freed memory if the entry were still there.
  delete Qry1();
  forms::ReadComponentResource(form.get(), "UTestMod");
  forms::RegisterGlobalRoot("FrmTest", form.get());
  EXPECT_EQ(forms::PendingReferenceCount(), 0u);
}

TEST_F(GlobalRootsTest, WaitingReferenceOfAFreedRootIsDropped) {
  forms::ReadComponentResource(dm.get(), "DTestMod");
  forms::UnregisterGlobalRoot(dm.get());
  dm.reset();
  EXPECT_EQ(forms::PendingReferenceCount(), 0u);
  // Supplies the very target the dropped reference named, so a leftover entry would be resolved
  // into the freed data module.
  forms::ReadComponentResource(form.get(), "UTestMod");
  forms::RegisterGlobalRoot("FrmTest", form.get());
}

// Nothing tells the registry about a root freed without unregistering but the root's end itself:
// neither its waiting nor its made references may be read after it.
TEST_F(GlobalRootsTest, RootFreedWithoutUnregisteringLeavesNoReferenceBehind) {
  forms::ReadComponentResource(dm.get(), "DTestMod");
  dm.reset();
  EXPECT_EQ(forms::PendingReferenceCount(), 0u);
  forms::ReadComponentResource(form.get(), "UTestMod");
  forms::RegisterGlobalRoot("FrmTest", form.get());

  // The form is registered by now, so this reference is made during the read instead of waiting.
  auto made = std::make_unique<TTestForm>(nullptr);
  forms::ReadComponentResource(made.get(), "DTestMod");
  EXPECT_EQ(Probe(made.get(), "Qry1")->refs["Connection"], Conn1());
  made.reset();
  // Unregistering the target clears references made to it, so a remembered Qry1 of the freed root
  // would be touched here.
  forms::UnregisterGlobalRoot(form.get());
}

TEST_F(GlobalRootsTest, RefusedWaitingReferenceNamesItsResourceAndLine) {
  forms::RegisterResource("DTestBad", "object DtmBad: TTestForm\n  object Qry1: TQuery\n"
                                      "    Hint = FrmTest.Conn1\n  end\nend\n");
  // This read succeeds although TQuery has no Hint: the target is still unknown, so the property
  // is first tried when the form is registered.
  forms::ReadComponentResource(dm.get(), "DTestBad");
  forms::ReadComponentResource(form.get(), "UTestMod");
  try {
    forms::RegisterGlobalRoot("FrmTest", form.get());
    FAIL() << "no error";
  } catch (const rtl::Exception& e) {
    EXPECT_EQ(e.Message(), "DTestBad line 3: Property Hint does not exist in TQuery");
  }
  // The registration stands in spite of the error, and the refused reference no longer waits.
  EXPECT_EQ(forms::FindGlobalRoot("FrmTest"), form.get());
  EXPECT_EQ(forms::PendingReferenceCount(), 0u);
}

TEST_F(GlobalRootsTest, NameHeldByAnotherRootIsRefused) {
  forms::RegisterGlobalRoot("FrmTest", form.get());
  forms::RegisterGlobalRoot("FrmTest", form.get());  // the same root again is harmless
  // Names are compared without regard to case, so FRMTEST is already taken; the first root keeps
  // it.
  EXPECT_THROW(forms::RegisterGlobalRoot("FRMTEST", dm.get()), rtl::Exception);
  EXPECT_EQ(forms::FindGlobalRoot("frmtest"), form.get());
}

TEST_F(GlobalRootsTest, FailedReadLeavesNoWaitingReference) {
  // The reference comes before the unknown class, so it has already been met when the read fails
  // and has to be withdrawn.
  forms::RegisterResource("DTestFail", "object DtmFail: TTestForm\n  object Qry1: TQuery\n"
                                       "    Connection = FrmTest.Conn1\n  end\n  object X: TNoSuch\n  end\nend\n");
  EXPECT_THROW(forms::ReadComponentResource(dm.get(), "DTestFail"), rtl::Exception);
  EXPECT_EQ(forms::PendingReferenceCount(), 0u);
}

}  // namespace
}  // namespace formstest
