// Modal runs: show handler, buttons with modal results, closing, errors inside the run.
#include <gtest/gtest.h>

#include "rtl/Exceptions.h"
#include "ui/Button.h"
#include "ui/Edit.h"
#include "ui/Form.h"
#include "ui/ListBox.h"
#include "ui/ScriptedInteraction.h"
#include "ui/User.h"

namespace ui {
namespace {

// A lookup dialog in miniature: an accept button, a cancel button and a list.
class TDialog : public TForm {
 public:
  // The child controls are created by member initialisers, which run before this body, so they can
  // be used here. Tab order 0 puts the search box first, and it gets the focus when the dialog is
  // shown.
  explicit TDialog(rtl::TComponent* owner) : TForm(owner) {
    SetName("FrmBusqueda");
    SetCaption("Busqueda");
    accept->SetName("BitBtnAceptar");
    accept->SetParent(this);
    accept->SetKind(bkOK);
    cancel->SetName("BitBtnCancelar");
    cancel->SetParent(this);
    cancel->SetKind(bkCancel);
    list->SetParent(this);
    search->SetParent(this);
    search->SetTabOrder(0);
    OnShow = [this](rtl::TObject*) { trace += "OnShow;"; };
    OnClose = [this](rtl::TObject*, TCloseAction&) { trace += "OnClose;"; };
    search->OnEnter = [this](rtl::TObject*) { trace += "OnEnter:search;"; };
  }
  TBitBtn* accept = new TBitBtn(this);
  TBitBtn* cancel = new TBitBtn(this);
  TListBox* list = new TListBox(this);
  TEdit* search = new TEdit(this);
  std::string trace;
};

class ModalTest : public ::testing::Test {
 protected:
  TScriptedInteraction script;
  TInteractionScope scope{script};
  TUser user;
  TDialog dialog{nullptr};
};

// The script step is queued before ShowModal because it runs inside the modal loop, after the show
// handler and the first focus. The start value -1 tells a handler that never ran from one that saw
// a result.
TEST_F(ModalTest, TheButtonsModalResultIsSetBeforeItsClickHandler) {
  TModalResult seenInHandler = -1;
  dialog.accept->OnClick = [&](rtl::TObject*) { seenInHandler = dialog.ModalResult(); };
  script.Dialog("FrmBusqueda", [&](TForm&) {
    dialog.trace += "loop;";
    user.Click(dialog.accept);
  });
  EXPECT_EQ(dialog.ShowModal(), mrOk);
  EXPECT_EQ(seenInHandler, mrOk);
  EXPECT_EQ(dialog.trace, "OnShow;OnEnter:search;loop;OnClose;");
  EXPECT_FALSE(dialog.Visible());
  EXPECT_EQ(script.Trace(), "Dialog:FrmBusqueda=OK");
}

TEST_F(ModalTest, CloseFromAHandlerAndTheCloseBoxEndWithCancel) {
  dialog.list->OnDblClick = [&](rtl::TObject*) { dialog.Close(); };
  // An empty name lets the step serve whichever dialog comes up. The same dialog object is then
  // shown a second time, so a finished run must leave it ready for another.
  script.Dialog("", [&](TForm&) { user.DblClick(dialog.list); });
  EXPECT_EQ(dialog.ShowModal(), mrCancel);
  script.Dialog("", [&](TForm& f) { user.CloseForm(&f); });
  EXPECT_EQ(dialog.ShowModal(), mrCancel);
}

// The focus is in the search box when the keys arrive, yet Enter acts as the bkOK button and
// Escape as the bkCancel button.
TEST_F(ModalTest, EnterAndEscapeReachTheDefaultAndCancelButtons) {
  script.Dialog("", [&](TForm&) { user.PressKey(VK_RETURN); });
  EXPECT_EQ(dialog.ShowModal(), mrOk);
  script.Dialog("", [&](TForm&) { user.PressKey(VK_ESCAPE); });
  EXPECT_EQ(dialog.ShowModal(), mrCancel);
}

// An error raised by a handler inside the loop goes to the error box and doesn't leave ShowModal.
// The accept button has already stored mrOk when its handler throws, so the dialog still closes
// with that result. In the trace the dialog stands first because its record is made at the start
// and gets its result later.
TEST_F(ModalTest, AnErrorInsideTheRunIsShownAndTheDialogGoesOn) {
  dialog.list->OnDblClick = [](rtl::TObject*) { throw rtl::EDatabaseError("Field 'x' not found"); };
  dialog.accept->OnClick = [](rtl::TObject*) { throw rtl::Exception("[Error en VARIABLES][Linea (1) vacia ]"); };
  script.Dialog("", [&](TForm& f) {
    user.DblClick(dialog.list);
    EXPECT_EQ(f.ModalResult(), mrNone);  // still open after the double click
    user.Click(dialog.accept);  // the result is set before the handler fails
  });
  EXPECT_EQ(dialog.ShowModal(), mrOk);
  EXPECT_EQ(script.Trace(),
            "Dialog:FrmBusqueda=OK;ErrorBox:Field 'x' not found;"
            "ErrorBox:[Error en VARIABLES][Linea (1) vacia ]");
}

// The show handler runs before the loop, so its error reaches the caller of ShowModal instead of
// an error box. The dialog must end up neither visible nor modal, and the script has recorded
// nothing.
TEST_F(ModalTest, AnErrorInTheShowHandlerLeavesShowModal) {
  dialog.OnShow = [](rtl::TObject*) { throw rtl::EDatabaseError("no such table: nm_contr"); };
  EXPECT_THROW(dialog.ShowModal(), rtl::EDatabaseError);
  EXPECT_FALSE(dialog.Visible());
  EXPECT_FALSE(dialog.Modal());
  EXPECT_TRUE(script.Records().empty());
}

TEST_F(ModalTest, ACloseHandlerThatRefusesKeepsTheDialogRunning) {
  int closes = 0;
  dialog.OnClose = [&](rtl::TObject*, TCloseAction& action) {
    // The first close, from the accept button, is refused, and the run goes on to the second
    // queued step. The cancel button then closes it, so the result is mrCancel and the refused
    // mrOk is gone.
    if (++closes == 1) action = caNone;
  };
  script.Dialog("", [&](TForm&) { user.Click(dialog.accept); })
      .Dialog("", [&](TForm&) { user.Click(dialog.cancel); });
  EXPECT_EQ(dialog.ShowModal(), mrCancel);
  EXPECT_EQ(closes, 2);
}

// Three ways to fail: no step is queued, the step names another form, or the step returns with the
// dialog still open. Each one raises from ShowModal and is also kept in Failures, hence 3.
TEST_F(ModalTest, UnexpectedAndUnfinishedDialogsFailTheScript) {
  EXPECT_THROW(dialog.ShowModal(), EScriptFailure);
  EXPECT_FALSE(dialog.Visible());
  script.Dialog("OtraForma", [](TForm&) {});
  EXPECT_THROW(dialog.ShowModal(), EScriptFailure);
  script.Dialog("", [](TForm&) {});
  EXPECT_THROW(dialog.ShowModal(), EScriptFailure);
  EXPECT_EQ(script.Failures().size(), 3u);
}

TEST_F(ModalTest, APromptInsideADialogIsRecordedAfterTheDialogStarts) {
  dialog.accept->OnClick = [](rtl::TObject*) { ShowMessage("Seleccione un registro"); };
  // The answer is queued after the dialog step because the message appears while that step is
  // clicking the button.
  script.Dialog("", [&](TForm&) { user.Click(dialog.accept); }).Answer(mrOk);
  dialog.ShowModal();
  EXPECT_EQ(script.Trace(), "Dialog:FrmBusqueda=OK;Plain[OK]:Seleccione un registro=OK");
}

TEST(FormLifetime, ReleasedFormsGoAtTheNextMessageTurn) {
  TScriptedInteraction script;
  TInteractionScope scope(script);
  std::string trace;
  // The form must be on the heap, since caFree has it deleted after closing. Application owns it
  // until then, and the pointer is dead once CloseForm returns. The count of 0 shows that the
  // owner has let go of it.
  auto* form = new TForm(Application);
  form->OnClose = [](rtl::TObject*, TCloseAction& action) { action = caFree; };
  form->OnDestroy = [&](rtl::TObject*) { trace += "OnDestroy;"; };
  form->Show();
  TUser user;
  user.CloseForm(form);
  EXPECT_EQ(trace, "OnDestroy;");
  EXPECT_EQ(Application->ComponentCount(), 0);
}

}  // namespace
}  // namespace ui
