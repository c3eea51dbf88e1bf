// The application object, its prompts and error box through the scripted interaction.
#include <gtest/gtest.h>

#include "rtl/Exceptions.h"
#include "ui/Application.h"
#include "ui/Dialogs.h"
#include "ui/Form.h"
#include "ui/PrinterSetupDialog.h"
#include "ui/Screen.h"
#include "ui/ScriptedInteraction.h"

namespace ui {
namespace {

TEST(MessageBoxPrompt, FlagsGiveKindAndButtons) {
  struct Case {
    unsigned flags;
    TPromptKind kind;
    std::vector<TModalResult> buttons;
  };
  // A row without an icon flag gives Plain. The last row shows that MB_DEFBUTTON2, which picks the
  // default button, disturbs neither the kind nor the buttons.
  const Case cases[] = {
      {MB_OK, TPromptKind::Plain, {mrOk}},
      {MB_OK | MB_ICONERROR, TPromptKind::Error, {mrOk}},
      {MB_OKCANCEL | MB_ICONINFORMATION, TPromptKind::Information, {mrOk, mrCancel}},
      {MB_YESNO | MB_ICONQUESTION, TPromptKind::Confirmation, {mrYes, mrNo}},
      {MB_YESNOCANCEL | MB_ICONWARNING, TPromptKind::Warning, {mrYes, mrNo, mrCancel}},
      {MB_ABORTRETRYIGNORE | MB_DEFBUTTON2, TPromptKind::Plain, {mrAbort, mrRetry, mrIgnore}},
  };
  for (const auto& c : cases) {
    TPrompt p = MessageBoxPrompt("t", "c", c.flags);
    EXPECT_EQ(p.kind, c.kind) << c.flags;
    EXPECT_EQ(p.buttons, c.buttons) << c.flags;
  }
}

// The dialog fixes the order, not the caller: {mbIgnore, mbOK} is shown as OK, Ignore.
TEST(MessageDlgPrompt, ButtonSetsKeepTheirShownOrder) {
  struct Case {
    TMsgDlgType type;
    TMsgDlgButtons buttons;
    TPromptKind kind;
    std::vector<TModalResult> shown;
  };
  const Case cases[] = {
      {mtInformation, {mbCancel, mbIgnore}, TPromptKind::Information, {mrCancel, mrIgnore}},
      {mtConfirmation, {mbIgnore, mbOK}, TPromptKind::Confirmation, {mrOk, mrIgnore}},
      {mtConfirmation, mbYesNo, TPromptKind::Confirmation, {mrYes, mrNo}},
      {mtError, {mbOK}, TPromptKind::Error, {mrOk}},
      {mtWarning, mbOKCancel, TPromptKind::Warning, {mrOk, mrCancel}},
  };
  for (const auto& c : cases) {
    TPrompt p = MessageDlgPrompt("t", c.type, c.buttons);
    EXPECT_EQ(p.kind, c.kind);
    EXPECT_EQ(p.buttons, c.shown);
  }
}

class ApplicationTest : public ::testing::Test {
 protected:
  // Declared before the scope that refers to it, so the scope is destroyed first and does not
  // outlive its script.
  TScriptedInteraction script;
  TInteractionScope scope{script};
};

TEST_F(ApplicationTest, PromptsAreAnsweredAndRecordedInOrder) {
  // An answer with a text fits only the prompt showing that text; one without a text takes
  // whatever prompt comes next.
  script.Answer(mrIgnore).Answer("Desea Cambiar la Fecha Actual de Transacción?", mrNo).Answer(mrOk);
  std::string fixedTerm = "Contrato Fijo Requiere fecha de vencimiento.\rQue Acción Desea Tomar?";
  EXPECT_EQ(MessageDlg(fixedTerm, mtInformation, {mbCancel, mbIgnore}), mrIgnore);
  // The Windows-style call hands the scripted mrNo back as IDNO.
  EXPECT_EQ(Application->MessageBox("Desea Cambiar la Fecha Actual de Transacción?", "Confirmar",
                                    MB_YESNO | MB_ICONQUESTION),
            IDNO);
  ShowMessage("[Error en TITULOS][Falta definicion de titulos]");
  // A prompt is traced as kind, shown buttons, text and answer, with a semicolon between prompts.
  EXPECT_EQ(script.Trace(),
            "Information[Cancel,Ignore]:" + fixedTerm + "=Ignore;"
            "Confirmation[Yes,No]:Desea Cambiar la Fecha Actual de Transacción?=No;"
            "Plain[OK]:[Error en TITULOS][Falta definicion de titulos]=OK");
  EXPECT_EQ(script.Records()[1].caption, "Confirmar");
  // An answer left over would mean that an expected prompt did not come.
  EXPECT_TRUE(script.Unused().empty());
}

TEST_F(ApplicationTest, ClosingABoxCountsAsCancel) {
  // The first box offers only OK and Ignore, yet mrCancel is accepted, because a box can be closed
  // without pressing a button. The printer dialog reports the same answer as false from Execute.
  script.Answer(mrCancel).Answer(mrCancel);
  EXPECT_EQ(MessageDlg("¿Seguro?", mtConfirmation, {mbOK, mbIgnore}), mrCancel);
  TPrinterSetupDialog printer(nullptr);
  EXPECT_FALSE(printer.Execute());
  EXPECT_EQ(script.Records().back().kind, TPromptKind::PrinterSetup);
}

TEST_F(ApplicationTest, ScriptMismatchesFailWithThePromptText) {
  // The inner handler checks that the failure names the prompt, then throws again so that the
  // outer check still sees the exception type.
  EXPECT_THROW(
      {
        try {
          MessageDlg("Indicador de Actividad no ha sido Seleccionado!!!", mtError, {mbOK});
        } catch (const EScriptFailure& e) {
          EXPECT_NE(std::string(e.what()).find("Indicador de Actividad no ha sido Seleccionado!!!"),
                    std::string::npos);
          throw;
        }
      },
      EScriptFailure);
  // This answer is bound to another text, so the prompt below must fail instead of taking it.
  script.Answer("otro texto", mrOk);
  EXPECT_THROW(ShowMessage("Código de Arbol no válido"), EScriptFailure);
  script.Answer(mrYes);
  EXPECT_THROW(ShowMessage("x"), EScriptFailure);  // Yes is not offered
  // One failure for each of the three prompts: no answer, wrong text, button not offered.
  EXPECT_EQ(script.Failures().size(), 3u);
}

TEST_F(ApplicationTest, ErrorBoxShowsTheMessageAndAbortShowsNothing) {
  Application->ShowException(rtl::EDatabaseError("Valor Invalido para este campo [ S , N ]"));
  // EAbort is the silent exception, so three exceptions leave only two error boxes.
  Application->ShowException(rtl::EAbort());
  try {
    throw rtl::EConvertError("'12A' is not a valid integer value");
  } catch (...) {
    // Takes no argument and works on the exception in flight, so it has to be called inside a
    // catch block.
    Application->HandleException();
  }
  EXPECT_EQ(script.ErrorBoxes(), (std::vector<std::string>{"Valor Invalido para este campo [ S , N ]",
                                                           "'12A' is not a valid integer value"}));
}

// Uses no fixture, so no script is installed here. The ASSERT stops the test if another one left
// its script behind, as the checks below would then prove nothing.
TEST(Application, WithoutAnInstalledScriptEveryPromptIsUnexpected) {
  ASSERT_EQ(Application->InstalledInteraction(), nullptr);
  EXPECT_THROW(ShowMessage("hola"), EScriptFailure);
  EXPECT_THROW(Application->ShowException(rtl::Exception("nadie lo ve")), EScriptFailure);
}

TEST(Application, HandlesAndTagAndCursor) {
  Application->Tag = 7;
  Application->SetHandle(4242);
  EXPECT_EQ(Application->Tag, 7);
  EXPECT_EQ(Application->Handle(), 4242);

  TForm a(nullptr), b(nullptr);
  EXPECT_NE(a.Handle(), 0);
  EXPECT_NE(a.Handle(), b.Handle());
  EXPECT_EQ(handles::Find(a.Handle()), &a);
  // Keeps the handle beyond the form's life: looking it up afterwards must give null, not a
  // pointer to a freed form.
  HWND gone;
  {
    TForm c(nullptr);
    gone = c.Handle();
  }
  EXPECT_EQ(handles::Find(gone), nullptr);
  a.SetParentWindow(4242);
  EXPECT_EQ(a.ParentWindow(), 4242);

  Screen->SetCursor(crHourGlass);
  EXPECT_EQ(Screen->Cursor(), crHourGlass);
  Screen->SetCursor(crDefault);
  EXPECT_EQ(Screen->Cursor(), crDefault);
  // Application is shared by the tests of the process, so the changed tag and handle are put back.
  Application->Tag = 0;
  Application->SetHandle(0);
}

TEST(Application, OwnsAndFreesItsComponentsNewestFirst) {
  std::string trace;
  auto* first = new TForm(Application);
  auto* second = new TForm(Application);
  first->OnDestroy = [&](rtl::TObject*) { trace += "first;"; };
  second->OnDestroy = [&](rtl::TObject*) { trace += "second;"; };
  // Must run before the test ends, because both handlers write to the local trace. The second
  // form, made last, is freed first.
  Application->FreeOwnedComponents();
  EXPECT_EQ(trace, "second;first;");
  EXPECT_EQ(Application->ComponentCount(), 0);
}

}  // namespace
}  // namespace ui
