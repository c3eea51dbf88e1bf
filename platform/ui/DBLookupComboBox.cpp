/*
 * Shows the text that belongs to a key by looking it up in a list dataset, and writes the key of a
 * picked row back to the bound field. The shared state is keyValue_: DataChange refreshes it from
 * the field, SetKeyValue sets it from code, and both then call UpdateText. Changes in the list
 * dataset run UpdateText alone, because they can alter the text but not the key. List decides
 * which dataset and fields serve as the list.
 */
#include "ui/DBLookupComboBox.h"

#include "db/DataSet.h"
#include "db/Field.h"
#include "rtl/Properties.h"

namespace ui {

using rtl::Is;

TDBLookupComboBox::TDBLookupComboBox(rtl::TComponent* owner) : TWinControl(owner) {
  InitColor(clWindow);
  SetTabStop(true);
  SetBounds(0, 0, 145, 21);
  link_.hooks.active = [this] { DataChange(); };
  link_.hooks.dataChange = [this] { DataChange(); };
  link_.hooks.record = [this](db::TField*) { DataChange(); };
  listLink_.hooks.active = [this] { UpdateText(); };
  listLink_.hooks.dataChange = [this] { UpdateText(); };
  listLink_.hooks.record = [this](db::TField*) { UpdateText(); };
}

TDBLookupComboBox::~TDBLookupComboBox() {
  // The hooks capture this, so both links are detached before the members the hooks use are
  // destroyed.
  link_.Detach();
  listLink_.Detach();
}

void TDBLookupComboBox::SetDataSource(db::TDataSource* source) {
  link_.SetDataSource(source);
  DataChange();
}

void TDBLookupComboBox::SetDataField(const std::string& name) {
  link_.SetFieldName(name);
  DataChange();
}

void TDBLookupComboBox::SetListSource(db::TDataSource* source) {
  listLink_.SetDataSource(source);
  UpdateText();
}

void TDBLookupComboBox::SetKeyField(const std::string& name) {
  keyField_ = name;
  UpdateText();
}

void TDBLookupComboBox::SetListField(const std::string& name) {
  listField_ = name;
  UpdateText();
}

// A list source wins over the field's own lookup settings. With neither, dataSet stays nullptr,
// and the callers then show no text and no rows.
TDBLookupComboBox::TListBinding TDBLookupComboBox::List() const {
  TListBinding b;
  if (listLink_.DataSet()) {
    b.dataSet = listLink_.DataSet();
    b.keyField = keyField_;
    b.listField = listField_;
  } else if (db::TField* f = Field(); f && f->Lookup()) {
    // A lookup field brings its own list.
    b.dataSet = f->LookupDataSet();
    b.keyField = f->LookupKeyFields();
    b.listField = f->LookupResultField();
  }
  // "Name;City" becomes "Name". Without a ';' find returns npos and substr keeps the whole name.
  b.listField = b.listField.substr(0, b.listField.find(';'));
  return b;
}

// A lookup field's value is derived from a key in the same row, so the field named by KeyFields is
// the one read and written in its place. Any other field is its own target.
db::TField* TDBLookupComboBox::TargetField() const {
  db::TField* f = Field();
  if (f && f->Lookup() && f->DataSet()) return f->DataSet()->FindField(f->KeyFields());
  return f;
}

void TDBLookupComboBox::DataChange() {
  // Three cases: a target field gives its value, a data source without a target gives null, and
  // with no data source the key set from code is kept.
  if (db::TField* target = TargetField())
    keyValue_ = target->IsNull() ? rtl::Variant::Null() : target->Value();
  else if (DataSource())
    keyValue_ = rtl::Variant::Null();
  UpdateText();
  Changed("KeyValue");
}

void TDBLookupComboBox::UpdateText() {
  TListBinding b = List();
  std::string text;
  // A null key is not looked up at all, so it shows blank even if some list row has a null key.
  if (b.dataSet && b.dataSet->Active() && !keyValue_.IsEmptyOrNull() && !b.keyField.empty() &&
      !b.listField.empty()) {
    rtl::Variant found = b.dataSet->Lookup(b.keyField, keyValue_, b.listField);
    text = rtl::VarToStr(found);
  }
  TWinControl::SetText(text);
}

// Changes only the key shown; the bound field is not written, and its next change replaces this
// key.
void TDBLookupComboBox::SetKeyValue(const rtl::Variant& key) {
  keyValue_ = key;
  UpdateText();
  Changed("KeyValue");
}

std::vector<TDBLookupComboBox::TListItem> TDBLookupComboBox::ListItems() const {
  std::vector<TListItem> out;
  TListBinding b = List();
  if (!b.dataSet || !b.dataSet->Active()) return out;
  db::TField* key = b.dataSet->FindField(b.keyField);
  db::TField* shown = b.dataSet->FindField(b.listField);
  if (!key || !shown) return out;
  // Row numbers start at 1 while item indexes start at 0, so ChooseItem(0) picks row 1.
  for (int r = 1; r <= b.dataSet->RecordCount(); ++r)
    out.push_back({b.dataSet->RowValue(r, key), rtl::VarToStr(b.dataSet->RowValue(r, shown))});
  return out;
}

void TDBLookupComboBox::ChooseItem(int index) {
  // A copy of the rows, taken before Edit, so the picked key does not depend on what the edit sets
  // off.
  auto items = ListItems();
  if (index < 0 || index >= int(items.size())) return;
  db::TField* target = TargetField();
  if (target) {
    if (ReadOnly || !link_.Active() || target->ReadOnly()) return;
    // The row must be in edit state before its field is written. A refusal leaves field and text
    // unchanged and runs no click event.
    if (!link_.Edit()) return;
    target->SetValue(items[std::size_t(index)].key);
    // Reads the key back from the field, so the control shows what the field actually holds.
    DataChange();
  } else {
    SetKeyValue(items[std::size_t(index)].key);
  }
  // Reached only after a key was taken, bound or not.
  Click();
}

void TDBLookupComboBox::SetProperty(const std::string& name, const rtl::TPropValue& value) {
  if (Is(name, "DataField")) return SetDataField(value.AsText());
  if (Is(name, "KeyField")) return SetKeyField(value.AsText());
  if (Is(name, "ListField")) return SetListField(value.AsText());
  if (Is(name, "ReadOnly")) {
    ReadOnly = value.AsBool();
    return;
  }
  if (Is(name, "DropDownRows")) {
    DropDownRows = int(value.AsInt());
    return;
  }
  if (rtl::InList(name, {"DropDownWidth", "DropDownAlign", "ListFieldIndex", "NullValueKey",
                            "BevelInner", "BevelOuter", "BevelKind"}))
    return;
  TWinControl::SetProperty(name, value);
}

void TDBLookupComboBox::SetEvent(const std::string& eventName, const std::any& handler) {
  if (Is(eventName, "OnCloseUp")) {
    OnCloseUp = rtl::HandlerAs<TNotifyEvent>(handler, eventName);
    return;
  }
  if (Is(eventName, "OnDropDown")) {
    OnDropDown = rtl::HandlerAs<TNotifyEvent>(handler, eventName);
    return;
  }
  TWinControl::SetEvent(eventName, handler);
}

void TDBLookupComboBox::SetReference(const std::string& name, rtl::TComponent* target) {
  if (Is(name, "DataSource")) return SetDataSource(detail::AsDataSource(target));
  if (Is(name, "ListSource")) return SetListSource(detail::AsDataSource(target));
  TWinControl::SetReference(name, target);
}

}  // namespace ui
