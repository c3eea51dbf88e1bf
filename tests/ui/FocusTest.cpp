// Focus moves: exit and enter events of controls and of the containers entered and left.
#include <gtest/gtest.h>

#include "rtl/Exceptions.h"
#include "ui/Containers.h"
#include "ui/Edit.h"
#include "ui/Form.h"
#include "ui/PageControl.h"
#include "ui/ScriptedInteraction.h"
#include "ui/TreeView.h"
#include "ui/User.h"

namespace ui {
namespace {

// Members initialise in declaration order, and the controls are built by member initialisers. So
// script, scope, form and trace must stay above them, and a parent must stay above its children:
// gb3 before edit1, pages before tabA.
class FocusTest : public ::testing::Test {
 protected:
  TScriptedInteraction script;
  TInteractionScope scope{script};
  TUser user;
  TForm form{nullptr};
  std::string trace;

  // The form owns each control whatever its parent is. The handlers keep the name pointer and not
  // a copy of the text, so pass string literals.
  template <class T>
  T* Make(const char* name, TWinControl* parent, int tabOrder) {
    auto* c = new T(&form);
    c->SetName(name);
    c->SetParent(parent);
    c->SetTabOrder(tabOrder);
    c->OnEnter = [this, name](rtl::TObject*) { trace += std::string("OnEnter:") + name + ";"; };
    c->OnExit = [this, name](rtl::TObject*) { trace += std::string("OnExit:") + name + ";"; };
    return c;
  }

  TEdit* edit0 = Make<TEdit>("Edit0", &form, 0);
  TGroupBox* gb3 = Make<TGroupBox>("GB3", &form, 1);
  TEdit* edit1 = Make<TEdit>("Edit1", gb3, 0);
  TEdit* edit2 = Make<TEdit>("Edit2", gb3, 1);
  TPageControl* pages = Make<TPageControl>("Pages", &form, 2);
  TTabSheet* tabA = MakePage("TabA");
  TTabSheet* tabNiveles = MakePage("TbSNiveles");
  TEdit* edit3 = Make<TEdit>("Edit3", tabNiveles, 0);
  TTreeView* tree = Make<TTreeView>("TreeView1", tabNiveles, 1);

  // The page starts with no parent and joins through SetPageControl, which reads pages. That
  // member must therefore be built before the first call.
  TTabSheet* MakePage(const char* name) {
    auto* page = Make<TTabSheet>(name, nullptr, 0);
    page->SetPageControl(pages);
    return page;
  }
};

// GB3 reports only when the focus crosses its border. Edit0 to Edit1 enters GB3 and then Edit1,
// Edit1 to Edit2 stays inside and leaves GB3 silent, and going back to Edit0 exits Edit2 before
// GB3.
TEST_F(FocusTest, ContainersRunTheirEventsWhenTheFocusCrossesThem) {
  user.Focus(edit0);
  user.Focus(edit1);
  user.Focus(edit2);
  user.Focus(edit0);
  EXPECT_EQ(trace,
            "OnEnter:Edit0;OnExit:Edit0;OnEnter:GB3;OnEnter:Edit1;OnExit:Edit1;OnEnter:Edit2;"
            "OnExit:Edit2;OnExit:GB3;OnEnter:Edit0;");
  EXPECT_TRUE(edit0->Focused());
  EXPECT_EQ(form.ActiveControl(), edit0);
}

TEST_F(FocusTest, AnExitThatRaisesKeepsTheFocusAndReachesTheErrorBox) {
  user.Focus(edit1);
  // Assigning OnExit replaces the recording handler from Make, so the new one must append its own
  // mark to the trace.
  edit1->OnExit = [this](rtl::TObject*) {
    trace += "OnExit:Edit1;";
    throw rtl::Exception("Porcentaje de Remuneración Invalido!!");
  };
  trace.clear();
  user.Focus(edit0);
  EXPECT_EQ(trace, "OnExit:Edit1;");
  EXPECT_TRUE(edit1->Focused());
  EXPECT_EQ(script.Trace(), "ErrorBox:Porcentaje de Remuneración Invalido!!");
  // From code the error goes on to the caller.
  EXPECT_THROW(edit0->SetFocus(), rtl::Exception);
  EXPECT_TRUE(edit1->Focused());
}

TEST_F(FocusTest, AnExitHandlerMayTakeTheFocusBackAndAbortSilently) {
  user.Focus(edit1);
  // The focus call inside the handler doesn't run the exit a second time, as the single mark
  // shows. Abort then cancels the move to Edit0 without an error box, so the script has no
  // records.
  edit1->OnExit = [this](rtl::TObject*) {
    trace += "OnExit:Edit1;";
    edit1->SetFocus();
    rtl::Abort();
  };
  trace.clear();
  user.Focus(edit0);
  EXPECT_EQ(trace, "OnExit:Edit1;");
  EXPECT_TRUE(edit1->Focused());
  EXPECT_TRUE(script.Records().empty());
}

TEST_F(FocusTest, AnExitHandlerThatSendsTheFocusElsewhereWins) {
  user.Focus(edit1);
  // The handler redirects a move that would have stayed inside GB3. The new target lies outside,
  // so GB3 exits as well, and Edit2 is never entered.
  edit1->OnExit = [this](rtl::TObject*) {
    trace += "OnExit:Edit1;";
    edit0->SetFocus();
  };
  trace.clear();
  user.Focus(edit2);
  EXPECT_EQ(trace, "OnExit:Edit1;OnExit:GB3;OnEnter:Edit0;");
  EXPECT_TRUE(edit0->Focused());
}

TEST_F(FocusTest, ATabSheetEnterHandlerCanPassTheFocusOn) {
  pages->SetActivePage(tabNiveles);
  // Entering runs from the outer container inward. This handler moves the focus before Edit3 gets
  // its turn, so the trace has no entry for Edit3.
  tabNiveles->OnEnter = [this](rtl::TObject*) {
    trace += "OnEnter:TbSNiveles;";
    tree->SetFocus();
  };
  user.Focus(edit0);
  trace.clear();
  user.Focus(edit3);
  EXPECT_EQ(trace, "OnExit:Edit0;OnEnter:Pages;OnEnter:TbSNiveles;OnEnter:TreeView1;");
  EXPECT_TRUE(tree->Focused());
}

// SetFocus on a control that can't take the focus does nothing and raises nothing, while the same
// attempt through TUser raises EUserActionError.
TEST_F(FocusTest, DisabledHiddenAndOffPageControlsCannotTakeTheFocus) {
  pages->SetActivePage(tabA);
  user.Focus(edit0);
  trace.clear();
  edit1->SetEnabled(false);
  edit1->SetFocus();
  edit2->Hide();
  edit2->SetFocus();
  edit3->SetFocus();  // its page is not the active one
  gb3->SetEnabled(false);
  // Edit1 is enabled again so that the disabled group box is the one thing left that blocks it.
  edit1->SetEnabled(true);
  edit1->SetFocus();  // its group box is disabled
  EXPECT_EQ(trace, "");
  EXPECT_TRUE(edit0->Focused());
  EXPECT_THROW(user.Focus(edit3), EUserActionError);
}

TEST_F(FocusTest, LeaveFollowsTheTabOrderAcrossContainers) {
  pages->SetActivePage(tabNiveles);
  edit2->SetTabOrder(0);  // now before Edit1 inside GB3
  user.Focus(edit0);
  std::string order;
  // Starting from Edit0, the five steps visit both edits of GB3, then Pages itself, then the
  // controls on its active page. The group box is not a stop, but the page control is.
  for (int k = 0; k < 5; ++k) {
    user.Leave();
    order += form.ActiveControl()->Name() + " ";
  }
  EXPECT_EQ(order, "Edit2 Edit1 Pages Edit3 TreeView1 ");
  EXPECT_EQ(edit2->TabOrder(), 0);
  EXPECT_EQ(edit1->TabOrder(), 1);
}

TEST_F(FocusTest, FreeingTheFocusedControlDropsTheFocusQuietly) {
  user.Focus(edit1);
  trace.clear();
  // The edits belong to the form, so edit1 stays a valid pointer here, while gb3 must not be used
  // again. Neither Edit1 nor GB3 runs an exit handler, and the later trace holds just the entry of
  // Edit0.
  delete gb3;  // its edits stay with the form, without a parent
  EXPECT_EQ(form.ActiveControl(), nullptr);
  EXPECT_FALSE(edit1->CanFocus());
  user.Focus(edit0);
  EXPECT_EQ(trace, "OnEnter:Edit0;");
}

}  // namespace
}  // namespace ui
