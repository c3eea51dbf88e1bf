/*
 * Keeps a tick box and a dataset field in step. Notifications from the field link, and the setters
 * for source, field and values, all end in DataChange, which shows the state worked out by
 * FieldState. A click goes the other way: Toggle writes a value into the field and then reads the
 * state back from it, so the box shows what the field really holds.
 */
#include "ui/DBCheckBox.h"

#include "db/Field.h"
#include "rtl/Properties.h"
#include "rtl/SysUtils.h"

namespace ui {

using rtl::Is;

namespace {

// Compares the entries between ';' one by one, ignoring letter case. For "Y;Yes" and "yes", "Y"
// fails, start becomes 2 and "Yes" matches. At the last entry end is npos, and substr cuts the
// oversized length to what is left.
bool Matches(const std::string& values, const std::string& text) {
  std::size_t start = 0;
  for (;;) {
    std::size_t end = values.find(';', start);
    if (rtl::SameText(values.substr(start, end - start), text)) return true;
    if (end == std::string::npos) return false;
    start = end + 1;
  }
}

std::string FirstOf(const std::string& values) { return values.substr(0, values.find(';')); }

}  // namespace

TDBCheckBox::TDBCheckBox(rtl::TComponent* owner) : TCustomCheckBox(owner) {
  link_.hooks.active = [this] { DataChange(); };
  link_.hooks.dataChange = [this] { DataChange(); };
  link_.hooks.record = [this](db::TField*) { DataChange(); };
}

// The hooks capture this, so the link is detached before the members go.
TDBCheckBox::~TDBCheckBox() { link_.Detach(); }

void TDBCheckBox::SetDataSource(db::TDataSource* source) {
  link_.SetDataSource(source);
  DataChange();
}

void TDBCheckBox::SetDataField(const std::string& name) {
  link_.SetFieldName(name);
  DataChange();
}

void TDBCheckBox::SetValueChecked(const std::string& v) {
  valueChecked_ = v;
  DataChange();
}

void TDBCheckBox::SetValueUnchecked(const std::string& v) {
  valueUnchecked_ = v;
  DataChange();
}

// Null is tested before the type, so a null Boolean greys the box instead of reading as false. A
// text found in both value lists counts as ticked.
TCheckBoxState TDBCheckBox::FieldState() const {
  db::TField* f = Field();
  if (!f) return cbUnchecked;
  if (f->IsNull()) return cbGrayed;
  if (f->DataType() == db::TFieldType::Boolean) return f->AsBoolean() ? cbChecked : cbUnchecked;
  std::string text = f->Text();
  if (Matches(valueChecked_, text)) return cbChecked;
  if (Matches(valueUnchecked_, text)) return cbUnchecked;
  return cbGrayed;
}

void TDBCheckBox::DataChange() { SetState(FieldState()); }

void TDBCheckBox::Toggle() {
  db::TField* f = Field();
  if (!f || ReadOnly || !link_.CanModify()) return;
  if (!link_.Edit()) return;
  bool tick = NextState() != cbUnchecked;
  if (f->DataType() == db::TFieldType::Boolean)
    f->SetAsBoolean(tick);
  else
    f->SetText(FirstOf(tick ? valueChecked_ : valueUnchecked_));
  // The field's notification has brought the state (and the click) already.
  DataChange();
}

void TDBCheckBox::SetProperty(const std::string& name, const rtl::TPropValue& value) {
  if (Is(name, "DataField")) return SetDataField(value.AsText());
  if (Is(name, "ValueChecked")) return SetValueChecked(value.AsText());
  if (Is(name, "ValueUnchecked")) return SetValueUnchecked(value.AsText());
  if (Is(name, "ReadOnly")) {
    ReadOnly = value.AsBool();
    return;
  }
  TCustomCheckBox::SetProperty(name, value);
}

void TDBCheckBox::SetReference(const std::string& name, rtl::TComponent* target) {
  if (Is(name, "DataSource")) return SetDataSource(detail::AsDataSource(target));
  TCustomCheckBox::SetReference(name, target);
}

}  // namespace ui
