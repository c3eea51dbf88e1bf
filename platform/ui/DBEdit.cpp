/*
 * Moves text between an edit and a dataset field. DataChange loads the field's text and UpdateData
 * writes typed text back, while pending_ records that typing still waits to be written. fromData_
 * is set while the class itself puts text in, so that Change does not take it for typing. A typed
 * key goes through BeforeEditKey, which may start the dataset's edit; leaving the edit asks the
 * link to update the record.
 */
#include "ui/DBEdit.h"

#include "db/DataSet.h"
#include "db/Field.h"
#include "rtl/FormatSettings.h"
#include "rtl/Properties.h"

namespace ui {

using rtl::Is;

namespace {

// Characters a numeric field could take; anything else is dropped as it is typed.
bool ValidChar(const db::TField& field, char32_t key) {
  // Control characters and DEL pass for every field type, so that keys such as backspace are not
  // dropped as invalid.
  if (key < U' ' || key == U'\x7f') return true;
  bool digit = key >= U'0' && key <= U'9';
  switch (field.DataType()) {
    case db::TFieldType::SmallInt:
    case db::TFieldType::Integer: return digit || key == U'+' || key == U'-';
    case db::TFieldType::Float:
      return digit || key == U'+' || key == U'-' || key == U'e' || key == U'E' ||
             key == char32_t(rtl::FormatSettings().DecimalSeparator);
    default: return true;
  }
}

}  // namespace

TDBEdit::TDBEdit(rtl::TComponent* owner) : TCustomEdit(owner) {
  link_.hooks.active = [this] { DataChange(); };
  link_.hooks.dataChange = [this] { DataChange(); };
  link_.hooks.record = [this](db::TField* f) {
    // Another field's write must not wipe out what the user is typing here.
    if (f != Field() && pending_) return;
    DataChange();
  };
  link_.hooks.editing = [this] { Changed("ReadOnly"); };
  link_.hooks.updateData = [this] { UpdateData(); };
}

TDBEdit::~TDBEdit() { link_.Detach(); }

void TDBEdit::SetDataSource(db::TDataSource* source) {
  link_.SetDataSource(source);
  DataChange();
}

void TDBEdit::SetDataField(const std::string& name) {
  link_.SetFieldName(name);
  DataChange();
}

void TDBEdit::DataChange() {
  db::TField* f = Field();
  std::string text;
  if (f) text = Focused() ? f->Text() : f->DisplayText();
  // Stays set through SetText because that can run Change. The catch clears it again, or later
  // typing would never become pending; pending_ is cleared only once the new text is in.
  fromData_ = true;
  try {
    SetText(text);
  } catch (...) {
    fromData_ = false;
    throw;
  }
  fromData_ = false;
  pending_ = false;
}

void TDBEdit::UpdateData() {
  db::TField* f = Field();
  if (!pending_ || !f) return;
  f->SetText(Text());  // a refusal raises here and the text stays pending
  pending_ = false;
}

void TDBEdit::Change() {
  // Text set by code while the row is being edited is pending like typed text.
  if (!fromData_ && (Modified || link_.Editing())) pending_ = true;
  TCustomEdit::Change();
}

// The character is checked before the edit is started, so a letter typed into an Integer field is
// zeroed and leaves the dataset's state alone.
bool TDBEdit::BeforeEditKey(char32_t& key) {
  db::TField* f = Field();
  if (!f) return false;
  if (!ValidChar(*f, key)) {
    key = 0;
    return false;
  }
  if (ReadOnly() || !link_.CanModify() || f->FieldKind() != db::fkData) return false;
  return link_.Edit();
}

// Unlike BeforeEditKey this starts nothing: the dataset must already be editing.
bool TDBEdit::CanEditText() const {
  db::TField* f = Field();
  return !ReadOnly() && f && link_.Editing() && link_.CanModify() && f->FieldKind() == db::fkData;
}

int TDBEdit::EffectiveMaxLength() const {
  if (MaxLength() > 0) return MaxLength();
  db::TField* f = Field();
  if (f && (f->DataType() == db::TFieldType::String || f->DataType() == db::TFieldType::FixedChar))
    return f->Size();
  return 0;
}

void TDBEdit::EscapeKey() {
  // Escape gives back the field's value.
  DataChange();
  SelectAll();
}

void TDBEdit::DoEnter() {
  // Text still pending is kept; reloading would lose it.
  if (!pending_) DataChange();
  TCustomEdit::DoEnter();
}

// A refused value is rethrown before the inherited exit runs, with the text selected for retyping.
void TDBEdit::DoExit() {
  try {
    link_.UpdateRecord();
  } catch (...) {
    SelectAll();
    throw;
  }
  TCustomEdit::DoExit();
  if (!pending_ && Field()) {
    // Back to the shown form once the focus has gone.
    fromData_ = true;
    // Asks for DisplayText directly, since DataChange would choose the form by Focused().
    TWinControl::SetText(Field()->DisplayText());
    fromData_ = false;
  }
}

void TDBEdit::SetProperty(const std::string& name, const rtl::TPropValue& value) {
  if (Is(name, "DataField")) return SetDataField(value.AsText());
  TCustomEdit::SetProperty(name, value);
}

void TDBEdit::SetReference(const std::string& name, rtl::TComponent* target) {
  if (Is(name, "DataSource")) return SetDataSource(detail::AsDataSource(target));
  TCustomEdit::SetReference(name, target);
}

TAlignment TDBEdit::Alignment() const {
  const db::TField* f = Field();
  if (!f) return taLeftJustify;
  return f->Alignment() == db::faRightJustify ? taRightJustify
         : f->Alignment() == db::faCenter     ? taCenter
                                              : taLeftJustify;
}

}  // namespace ui
