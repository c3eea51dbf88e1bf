/*
 * Keeps the checked item of a radio group in step with a field. DataChange turns the field's text
 * into an item index, and ValueOf turns an index back into text; both use values_ when it has
 * entries and the item captions otherwise. A user's click may start an edit, while an index set
 * from code is written only during one already under way.
 */
#include "ui/DBRadioGroup.h"

#include "db/Field.h"
#include "rtl/Properties.h"

namespace ui {

using rtl::Is;

TDBRadioGroup::TDBRadioGroup(rtl::TComponent* owner)
    : TCustomRadioGroup(owner), values_([this] { DataChange(); }) {
  link_.hooks.active = [this] { DataChange(); };
  link_.hooks.dataChange = [this] { DataChange(); };
  link_.hooks.record = [this](db::TField*) { DataChange(); };
}

TDBRadioGroup::~TDBRadioGroup() { link_.Detach(); }

void TDBRadioGroup::SetDataSource(db::TDataSource* source) {
  link_.SetDataSource(source);
  DataChange();
}

void TDBRadioGroup::SetDataField(const std::string& name) {
  link_.SetFieldName(name);
  DataChange();
}

std::string TDBRadioGroup::ValueOf(int index) const {
  if (index < 0) return {};
  // Once there are values, captions are never used: with the values "S" and "N" and three items,
  // index 2 gives empty text.
  if (values_.Count() > 0) return index < values_.Count() ? values_[index] : std::string();
  return index < Items().Count() ? Items()[index] : std::string();
}

std::string TDBRadioGroup::Value() const { return ValueOf(ItemIndex()); }

void TDBRadioGroup::ItemsChanged() {
  TCustomRadioGroup::ItemsChanged();
  DataChange();
}

void TDBRadioGroup::DataChange() {
  db::TField* f = Field();
  int index = -1;
  if (f && !f->IsNull()) {
    std::string v = f->Text();
    const TControlStrings& list = values_.Count() > 0 ? values_ : Items();
    // The first exact match wins, letter case included. With the values "S" and "N", a field text
    // of "N" gives index 1.
    for (int k = 0; k < list.Count(); ++k)
      if (list[k] == v) {
        index = k;
        break;
      }
    // A value whose position has no item shows none, not the last item.
    if (index >= Items().Count()) index = -1;
  }
  // Stored directly, because SetItemIndex would run Click and, during an edit, write the field and
  // call back here.
  StoreItemIndex(index);
}

void TDBRadioGroup::ClickItem(int index) {
  if (index < 0 || index >= Items().Count() || index == ItemIndex()) return;
  db::TField* f = Field();
  if (!f || ReadOnly || !link_.CanModify()) return;
  // The edit has to start before the write; if it is refused, the old item stays checked and Click
  // does not run.
  if (!link_.Edit()) return;
  f->SetText(ValueOf(index));
  // Shows what the field holds after the write, which may differ from the text given to it.
  DataChange();
  Click();
}

void TDBRadioGroup::SetItemIndex(int index) {
  // -1 is allowed and clears the mark, but it is never written to the field.
  if (index < -1 || index >= Items().Count() || index == ItemIndex()) return;
  // Code starts no edit: while the row is being edited the value is written, otherwise the
  // group only shows the item until the field's next change.
  db::TField* f = Field();
  if (f && index >= 0 && link_.Editing() && !ReadOnly && link_.CanModify()) {
    f->SetText(ValueOf(index));
    DataChange();
  } else {
    StoreItemIndex(index);
  }
  Click();
}

void TDBRadioGroup::SetProperty(const std::string& name, const rtl::TPropValue& value) {
  if (Is(name, "DataField")) return SetDataField(value.AsText());
  if (Is(name, "Values.Strings")) return values_.Assign(value.AsStrings());
  if (Is(name, "ReadOnly")) {
    ReadOnly = value.AsBool();
    return;
  }
  // The field decides which item shows.
  if (Is(name, "ItemIndex")) return;
  TCustomRadioGroup::SetProperty(name, value);
}

void TDBRadioGroup::SetReference(const std::string& name, rtl::TComponent* target) {
  if (Is(name, "DataSource")) return SetDataSource(detail::AsDataSource(target));
  TCustomRadioGroup::SetReference(name, target);
}

void TDBRadioGroup::Loaded() {
  TCustomRadioGroup::Loaded();
  // Matches again at the end of loading, when items, values and field name have been set in
  // whatever order they came.
  DataChange();
}

}  // namespace ui
