/*
 * Turns button presses into dataset operations and tells the renderer when the buttons' state may
 * have changed. The link's hooks and the setters only announce "Buttons"; ButtonEnabled then works
 * out the state afresh from the dataset's position and editing state, so no enabled flags are
 * stored. BtnClick is the path of a press, with the two events around the operation.
 */
#include "ui/DBNavigator.h"

#include "db/DataSet.h"
#include "rtl/Exceptions.h"
#include "rtl/Properties.h"
#include "ui/Dialogs.h"

namespace ui {

using rtl::Is;

namespace {
// Both tables are indexed by the TNavigateBtn value and must keep its order: nbInsert is 4, giving
// "nbInsert" here and "Insertar" below. A new button needs an entry in each, and a higher loop
// limit in SetProperty.
const char* const kButtonNames[] = {"nbFirst", "nbPrior", "nbNext", "nbLast", "nbInsert",
                                    "nbDelete", "nbEdit", "nbPost", "nbCancel", "nbRefresh"};
const char* const kDefaultHints[] = {"Primero", "Anterior", "Siguiente", "Último", "Insertar",
                                     "Borrar", "Editar", "Grabar", "Cancelar", "Refrescar"};
}  // namespace

TDBNavigator::TDBNavigator(rtl::TComponent* owner)
    : TWinControl(owner), hints_([this] { Changed("Hints"); }) {
  SetBounds(0, 0, 240, 25);
  auto buttons = [this] { Changed("Buttons"); };
  // Opening, moving and editing each affect ButtonEnabled, so all three hooks send the same
  // notice.
  link_.hooks.active = buttons;
  link_.hooks.dataChange = buttons;
  link_.hooks.editing = buttons;
}

// The hooks capture this and must not run once destruction goes on.
TDBNavigator::~TDBNavigator() { link_.Detach(); }

void TDBNavigator::SetDataSource(db::TDataSource* source) {
  link_.SetDataSource(source);
  Changed("Buttons");
}

void TDBNavigator::SetVisibleButtons(TNavButtonSet buttons) {
  visible_ = buttons;
  Changed("Buttons");
}

std::string TDBNavigator::ButtonHint(TNavigateBtn button) const {
  int k = int(button);
  // With the hints {"", "Back"}, nbFirst keeps "Primero", nbPrior shows "Back", and nbNext, past
  // the end, shows "Siguiente".
  if (k < hints_.Count() && !hints_[k].empty()) return hints_[k];
  return kDefaultHints[k];
}

bool TDBNavigator::ButtonEnabled(TNavigateBtn button) const {
  db::TDataSet* ds = link_.DataSet();
  if (!Enabled() || !link_.Active() || !ds) return false;
  bool editing = link_.Editing();
  switch (button) {
    case nbFirst:
    case nbPrior: return !ds->Bof();
    case nbNext:
    case nbLast: return !ds->Eof();
    case nbInsert: return true;
    case nbDelete: return !ds->IsEmpty();
    // Edit is the opposite of Post and Cancel: while a row is being edited only the latter two are
    // enabled.
    case nbEdit: return !editing;
    case nbPost:
    case nbCancel: return editing;
    case nbRefresh: return true;
  }
  return false;
}

void TDBNavigator::BtnClick(TNavigateBtn button) {
  db::TDataSet* ds = link_.DataSet();
  // Without an open dataset, BeforeAction and the operation are skipped and only OnClick runs. An
  // operation that raises leaves before OnClick.
  if (ds && link_.Active()) {
    if (BeforeAction) BeforeAction(this, button);
    switch (button) {
      case nbFirst: ds->First(); break;
      case nbPrior: ds->Prior(); break;
      case nbNext: ds->Next(); break;
      case nbLast: ds->Last(); break;
      case nbInsert: ds->Insert(); break;
      case nbEdit: ds->Edit(); break;
      case nbPost: ds->Post(); break;
      case nbCancel: ds->Cancel(); break;
      case nbDelete:
        // The question is asked only while ConfirmDelete is set. A "no" skips the delete, but
        // OnClick still runs.
        if (!ConfirmDelete || ConfirmRecordDelete()) ds->Delete();
        break;
      case nbRefresh: {
        // Fetch the rows again and come back to the same position.
        ds->CheckBrowseMode();
        // Read before Close, since the position does not outlast it.
        int recNo = ds->RecNo();
        ds->Close();
        ds->Open();
        // If row 8 was current and only 5 rows come back, no move is made and the dataset stays
        // where Open left it.
        if (recNo > 0 && recNo <= ds->RecordCount()) ds->SetRecNo(recNo);
        break;
      }
    }
  }
  if (OnClick) OnClick(this, button);
}

void TDBNavigator::SetProperty(const std::string& name, const rtl::TPropValue& value) {
  if (Is(name, "VisibleButtons")) {
    // Collected in a local set, so an unknown name raises before the visible buttons change.
    TNavButtonSet set;
    for (const auto& m : value.set) {
      bool known = false;
      for (int k = 0; k < 10; ++k)
        if (rtl::SameName(m, kButtonNames[k])) {
          set.Include(TNavigateBtn(k));
          known = true;
        }
      if (!known) throw rtl::Exception("Invalid navigator button " + m);
    }
    return SetVisibleButtons(set);
  }
  if (Is(name, "Hints.Strings")) return hints_.Assign(value.AsStrings());
  if (Is(name, "ConfirmDelete")) {
    ConfirmDelete = value.AsBool();
    return;
  }
  if (Is(name, "Flat")) {
    Flat = value.AsBool();
    return Changed("Flat");
  }
  if (rtl::InList(name, {"Kind", "BevelInner", "BevelOuter", "BevelKind", "ParentBackground"})) return;
  TWinControl::SetProperty(name, value);
}

void TDBNavigator::SetEvent(const std::string& eventName, const std::any& handler) {
  if (Is(eventName, "OnClick")) {
    OnClick = rtl::HandlerAs<TNavClickEvent>(handler, eventName);
    return;
  }
  if (Is(eventName, "BeforeAction")) {
    BeforeAction = rtl::HandlerAs<TNavClickEvent>(handler, eventName);
    return;
  }
  TWinControl::SetEvent(eventName, handler);
}

void TDBNavigator::SetReference(const std::string& name, rtl::TComponent* target) {
  if (Is(name, "DataSource")) return SetDataSource(detail::AsDataSource(target));
  TWinControl::SetReference(name, target);
}

}  // namespace ui
