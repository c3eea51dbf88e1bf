/*
 * Executes a parsed script against the running program, one command at a time, through a user
 * driver that is either the caller's or a headless one. Run installs the modal loop and calls Step
 * until the commands run out. A command that opens a dialog does not return until the dialog ends:
 * RunModal then takes the following commands from the same list, sharing the position next_ and
 * the stack modal_. Failures that Step recognises leave it as EScriptError with a script line. The
 * interaction and the transcript are borrowed and must outlive the runner.
 */
#include "host/ScriptRunner.h"

#include <algorithm>
#include <utility>

#include "db/DataSet.h"
#include "db/Field.h"
#include "gnnorma/FormaMaestro.h"
#include "host/ControlState.h"
#include "host/ReadOnlyQuery.h"
#include "host/ScriptError.h"
#include "report/Preview.h"
#include "rtl/Exceptions.h"
#include "rtl/SysUtils.h"
#include "ui/Application.h"
#include "ui/CheckBox.h"
#include "ui/ComboBox.h"
#include "ui/DBGrid.h"
#include "ui/DBNavigator.h"
#include "ui/Form.h"
#include "ui/Menus.h"
#include "ui/PageControl.h"
#include "ui/ScriptedInteraction.h"
#include "ui/TreeView.h"

namespace host {
namespace {

// Matches the root itself as well as a component inside it. A null root gives null, which lets
// Find work without a main form.
rtl::TComponent* InRoot(rtl::TComponent* root, const std::string& name) {
  if (!root) return nullptr;
  if (rtl::SameName(root->Name(), name)) return root;
  return root->FindComponent(name);
}

// Turns a word into an int or fails with the script line; what is the Spanish subject of the
// message.
int Number(const std::string& text, int line, const char* what) {
  int value = 0;
  if (!rtl::TryStrToInt(text, value)) throw EScriptError(line, std::string(what) + " no es un número: " + text);
  return value;
}

struct TNavName {
  const char* name;
  ui::TNavigateBtn button;
};
// These names are compared exactly, so a nav command must spell them in lower case.
constexpr TNavName kNavButtons[] = {
    {"first", ui::nbFirst},   {"prior", ui::nbPrior},   {"next", ui::nbNext}, {"last", ui::nbLast},
    {"insert", ui::nbInsert}, {"delete", ui::nbDelete}, {"edit", ui::nbEdit}, {"post", ui::nbPost},
    {"cancel", ui::nbCancel}, {"refresh", ui::nbRefresh},
};

}  // namespace

// Application must already exist here. The initialisers depend on the order of declaration: user_
// reads target_ and may bind to headless_, so both must be declared before it.
TScriptRunner::TScriptRunner(std::vector<TScriptCommand> commands, TScriptInteraction& interaction,
                             TTranscript& transcript, TScriptTarget target)
    : commands_(std::move(commands)),
      interaction_(interaction),
      transcript_(transcript),
      target_(std::move(target)),
      headless_(*ui::Application),
      user_(target_.user ? *target_.user : headless_) {}

// The loop given to the interaction captures this runner, so it is removed before the runner goes
// away; a later dialog would otherwise call into a destroyed object.
TScriptRunner::~TScriptRunner() { interaction_.SetModalLoop({}); }

void TScriptRunner::Run() {
  interaction_.SetModalLoop([this](ui::TForm& form) { RunModal(form); });
  while (next_ < commands_.size()) Step();
  // Checked only after the last command, since an answer may wait in the queue for a prompt that a
  // later command brings up.
  interaction_.CheckAllAnswered();
}

void TScriptRunner::Step() {
  // The position moves on before the command runs. If the command opens a dialog, the nested Step
  // calls must start at the next line instead of repeating this one. The reference stays valid
  // because commands_ is not changed during the run.
  const TScriptCommand& c = commands_[next_++];
  interaction_.SetLine(c.line);
  try {
    Execute(c);
  } catch (const EScriptError&) {
    // The failure arrived here intact, so the stored copy is no longer needed and must not replace
    // the error of some later line.
    modalFailure_ = nullptr;
    throw;
  } catch (const ui::EUserActionError& e) {
    // The window's widgets keep what failed inside a dialog they opened: the dialog's line stands.
    if (modalFailure_) std::rethrow_exception(std::exchange(modalFailure_, nullptr));
    // Uses c.line and not the interaction's line, which commands run inside a dialog may have
    // moved on.
    throw EScriptError(c.line, e.what());
  } catch (const ui::EScriptFailure& e) {
    throw EScriptError(c.line, e.what());
  } catch (const rtl::Exception& e) {
    throw EScriptError(c.line, e.Message());
  }
}

void TScriptRunner::RunModal(ui::TForm& form) {
  if (auto* preview = dynamic_cast<report::TReportPreview*>(&form))
    transcript_.Preview(preview->Caption(), preview->Prepared().pages.size());
  modal_.push_back(&form);
  if (target_.dialogOpened) target_.dialogOpened(form);
  struct TPop {
    TScriptRunner& runner;
    ui::TForm& form;
    // Runs on normal exit and on a throw alike, so modal_ matches the dialogs really open. The
    // callback comes first, while the form is still on the stack. It must not throw, because an
    // exception leaving a destructor ends the program.
    ~TPop() {
      if (runner.target_.dialogClosed) runner.target_.dialogClosed(form);
      runner.modal_.pop_back();
    }
  } pop{*this, form};
  try {
    while (form.ModalResult() == ui::mrNone) {
      if (next_ >= commands_.size())
        throw EScriptError(commands_.empty() ? 0 : commands_.back().line,
                           "el guion terminó con el diálogo " + form.Name() + " abierto");
      Step();
    }
  } catch (...) {
    // Kept as well as thrown: if the code between this loop and the outer Step reports the failure
    // as an EUserActionError, Step puts this one back with the line that really failed.
    modalFailure_ = std::current_exception();
    throw;
  }
}

// Collects the places to search in order of priority; the first match wins, so a root that appears
// twice does no harm.
rtl::TComponent* TScriptRunner::Find(const std::string& name, int line) const {
  std::vector<rtl::TComponent*> roots;
  if (!modal_.empty()) roots.push_back(modal_.back());
  roots.push_back(target_.mainForm);
  for (int i = 0; i < ui::Application->ComponentCount(); ++i) roots.push_back(ui::Application->Components(i));

  // Only the first dot separates: "Main.a.b" looks for "a.b" in Main. A root with the right name
  // but without the component is passed over and the search goes on.
  if (const auto dot = name.find('.'); dot != std::string::npos) {
    const std::string rootName = name.substr(0, dot);
    const std::string inner = name.substr(dot + 1);
    for (rtl::TComponent* root : roots)
      if (root && rtl::SameName(root->Name(), rootName))
        if (rtl::TComponent* c = root->FindComponent(inner)) return c;
  } else {
    for (rtl::TComponent* root : roots)
      if (rtl::TComponent* c = InRoot(root, name)) return c;
  }
  throw EScriptError(line, "no hay ningún componente llamado " + name);
}

// Separates two failures for the script's writer: a name that does not exist (from Find) and one
// that exists but is of the wrong kind.
template <class T>
T* TScriptRunner::FindAs(const std::string& name, int line, const char* what) const {
  T* c = dynamic_cast<T*>(Find(name, line));
  if (!c) throw EScriptError(line, name + " no es " + what);
  return c;
}

// The handlers index args without checking, relying on the word counts ParseScript enforced. A new
// verb needs a row in the parser's table and a branch here.
void TScriptRunner::Execute(const TScriptCommand& c) {
  const std::string& v = c.verb;
  if (v == "company") return Company(c);
  if (v == "click") return Click(c, false);
  if (v == "dblclick") return Click(c, true);
  if (v == "type") return user_.TypeText(FindAs<ui::TWinControl>(c.args[0], c.line, "un control de texto"), c.args[1]);
  if (v == "leave") return user_.Leave();
  if (v == "focus") return user_.Focus(FindAs<ui::TWinControl>(c.args[0], c.line, "un control que tome el foco"));
  if (v == "choose") return Choose(c);
  if (v == "tick") return Tick(c);
  if (v == "cell") return Cell(c);
  if (v == "nav") return Nav(c);
  if (v == "answer") return Answer(c);
  if (v == "show") return Show(c);
  if (v == "field") return Field(c);
  if (v == "sql") return Sql(c);
  if (v == "resize") return Resize(c);
  if (v == "snap") return Snap(c);
  if (v == "export") return Export(c);
  if (v == "close") return Close(c);
  throw EScriptError(c.line, "orden desconocida: " + v);
}

// The script gives a company's code, but the selector is driven by position, so CodigosEmpresa
// must list codes in the order of the selector's items. With codes 3 and 7, "company 7" chooses
// index 1.
void TScriptRunner::Company(const TScriptCommand& c) {
  auto* master = dynamic_cast<gnnorma::TfrmFormaMaestro*>(target_.mainForm);
  if (!master || !master->cmbEmpresa) throw EScriptError(c.line, "el formulario del módulo no tiene selector de empresa");
  const int code = Number(c.args[0], c.line, "la empresa");
  const std::vector<int>& codes = master->CodigosEmpresa();
  const auto at = std::find(codes.begin(), codes.end(), code);
  if (at == codes.end()) throw EScriptError(c.line, "la empresa " + c.args[0] + " no está en el selector");
  user_.Choose(master->cmbEmpresa, static_cast<int>(at - codes.begin()));
}

// A menu item is clicked as such and a tab sheet becomes a choice in its page control, both for a
// single click only. A double click goes straight to the control case.
void TScriptRunner::Click(const TScriptCommand& c, bool twice) {
  rtl::TComponent* component = Find(c.args[0], c.line);
  if (auto* item = dynamic_cast<ui::TMenuItem*>(component); item && !twice) return user_.Click(item);
  if (auto* tab = dynamic_cast<ui::TTabSheet*>(component); tab && !twice)
    return user_.Choose(tab->PageControl(), tab->PageIndex());
  if (auto* control = dynamic_cast<ui::TControl*>(component))
    return twice ? user_.DblClick(control) : user_.Click(control);
  throw EScriptError(c.line, c.args[0] + " no se puede pulsar");
}

void TScriptRunner::Choose(const TScriptCommand& c) {
  auto* control = FindAs<ui::TControl>(c.args[0], c.line, "un control con elementos");
  const std::string& item = c.args[1];
  // "#12" means index 12, passed on unchanged; "#2a" is taken as an item's text. The size test
  // keeps a lone "#" a text, since all_of is true for an empty range.
  if (item.size() > 1 && item[0] == '#' &&
      std::all_of(item.begin() + 1, item.end(), [](char ch) { return ch >= '0' && ch <= '9'; }))
    return user_.Choose(control, Number(item.substr(1), c.line, "el índice"));
  user_.Choose(control, item);
}

void TScriptRunner::Tick(const TScriptCommand& c) {
  auto* box = FindAs<ui::TCustomCheckBox>(c.args[0], c.line, "una casilla");
  if (c.args[1] != "on" && c.args[1] != "off") throw EScriptError(c.line, "tick lleva on u off");
  user_.Tick(box, c.args[1] == "on");
}

// Script rows start at 1 and the driver's at 0, so "cell grid 3 NAME" means row 2 for the driver.
// A fourth word is typed into the cell; without it the command only moves there.
void TScriptRunner::Cell(const TScriptCommand& c) {
  auto* grid = FindAs<ui::TDBGrid>(c.args[0], c.line, "una rejilla");
  const int row = Number(c.args[1], c.line, "la fila");
  if (row < 1) throw EScriptError(c.line, "las filas se cuentan desde 1");
  if (c.args.size() == 4) return user_.GridCell(grid, row - 1, c.args[2], c.args[3]);
  // Row before column: the window driver's GridColumn clicks in whatever row is current.
  user_.GridRow(grid, row - 1);
  user_.GridColumn(grid, c.args[2]);
}

void TScriptRunner::Nav(const TScriptCommand& c) {
  auto* navigator = FindAs<ui::TDBNavigator>(c.args[0], c.line, "un navegador");
  for (const TNavName& n : kNavButtons)
    if (c.args[1] == n.name) return user_.NavButton(navigator, n.button);
  throw EScriptError(c.line, "botón de navegador desconocido: " + c.args[1]);
}

void TScriptRunner::Answer(const TScriptCommand& c) {
  ui::TModalResult answer = ui::mrNone;
  // The script writes "Yes" for mrYes. None is refused because mrNone stands for no result yet.
  // The answer is only queued, so this line must come before the command that prompts.
  if (!ui::IdentToModalResult("mr" + c.args[0], answer) || answer == ui::mrNone)
    throw EScriptError(c.line, "respuesta desconocida: " + c.args[0]);
  interaction_.Queue(answer, c.line);
}

void TScriptRunner::Show(const TScriptCommand& c) {
  rtl::TComponent* component = Find(c.args[0], c.line);
  // The label is the name as the script wrote it, dotted or not.
  transcript_.Show(c.args[0], DescribeControl(component, c.line));
  if (auto* tree = dynamic_cast<ui::TTreeView*>(component)) transcript_.Lines(TreeOutline(*tree));
  transcript_.Lines(DisplayedRows(component));
}

void TScriptRunner::Field(const TScriptCommand& c) {
  auto* dataset = FindAs<db::TDataSet>(c.args[0], c.line, "un conjunto de datos");
  if (!dataset->Active()) throw EScriptError(c.line, "el conjunto de datos " + c.args[0] + " está cerrado");
  db::TField* field = dataset->FieldByName(c.args[1]);
  // A null pointer is written as a bare null, which keeps SQL NULL apart from an empty text,
  // written "".
  if (field->IsNull()) return transcript_.Field(c.args[0], c.args[1], nullptr);
  const std::string text = field->Text();
  transcript_.Field(c.args[0], c.args[1], &text);
}

void TScriptRunner::Sql(const TScriptCommand& c) {
  // Opened at the first sql command and kept for later ones; a script without sql opens no
  // connection. Select returns all rows before the first is written, so a failed query leaves no
  // partial output.
  if (!database_) database_ = std::make_unique<TReadOnlyDatabase>(target_.databasePath);
  for (const auto& row : database_->Select(c.rest)) transcript_.Row(row);
}

void TScriptRunner::Resize(const TScriptCommand& c) {
  const int width = Number(c.args[0], c.line, "el ancho");
  const int height = Number(c.args[1], c.line, "el alto");
  if (!target_.resize) throw EScriptError(c.line, "no hay ventana que cambiar de tamaño");
  // The window's own message loop: what the module raises is shown, as for any user action.
  try {
    target_.resize(width, height);
  } catch (const rtl::Exception& e) {
    // An rtl::Exception stops here and does not reach Step, which would turn it into a script
    // failure.
    ui::Application->ShowException(e);
  }
}

void TScriptRunner::Snap(const TScriptCommand& c) {
  if (!target_.snap) throw EScriptError(c.line, "no hay ventana de la que hacer una imagen");
  // Inside a dialog the picture is the dialog's.
  target_.snap(c.args[0], modal_.empty() ? nullptr : modal_.back());
}

void TScriptRunner::Export(const TScriptCommand& c) {
  // Only the topmost dialog counts; a preview lying under another dialog cannot be exported.
  auto* preview = modal_.empty() ? nullptr : dynamic_cast<report::TReportPreview*>(modal_.back());
  if (!preview) throw EScriptError(c.line, "no hay ninguna vista preliminar abierta");
  // Tested outside the try, so a wrong format word fails the script, while a failed export only
  // shows a message.
  if (c.args[0] != "pdf" && c.args[0] != "jpeg") throw EScriptError(c.line, "export lleva pdf o jpeg");
  // The file is the one the person would pick in the save dialog; what fails shows as an error box.
  try {
    if (c.args[0] == "pdf")
      preview->ExportPdf(c.args[1]);
    else
      preview->ExportJpeg(c.args[1]);
  } catch (const rtl::Exception& e) {
    ui::Application->ShowException(e);
  }
}

void TScriptRunner::Close(const TScriptCommand& c) {
  if (modal_.empty()) throw EScriptError(c.line, "no hay ningún diálogo abierto que cerrar");
  // Asks the form to close. RunModal looks at the modal result afterwards, and if there is still
  // none the next command runs in the same dialog.
  user_.CloseForm(modal_.back());
}

}  // namespace host
