/*
 * Keeps a data grid's column list and works out what each column shows. A stored setting wins;
 * otherwise the value comes from the dataset's field, the grid or a fixed fallback. The columns'
 * setters end in ColumnsChanged on the grid, which is how a renderer learns of them. While the
 * list is in its default state, RebuildDefault matches it to the dataset's visible fields; Add and
 * Read make it customized, and from then on a rebuild returns at once.
 */
#include "ui/DBGridColumns.h"

#include <algorithm>

#include "db/DataSet.h"
#include "db/Field.h"
#include "rtl/Exceptions.h"
#include "rtl/Properties.h"
#include "ui/DBGrid.h"
#include "ui/detail/Utf8.h"

namespace ui {

using rtl::Is;

// --- TColumnTitle ---------------------------------------------------------------------------

std::string TColumnTitle::Caption() const {
  // The flag decides, not the text: a caption stored as "" stays blank instead of falling back to
  // the label.
  if (stored_) return caption_;
  if (db::TField* f = column_.Field()) return f->DisplayLabel();
  // A closed dataset still has its persistent fields, and their labels are the titles.
  db::TDataSet* ds = column_.Grid().DataSet();
  if (ds && !column_.FieldName().empty())
    if (db::TField* f = ds->FindField(column_.FieldName())) return f->DisplayLabel();
  // Last resort, for a detached grid or a name the dataset does not have.
  return column_.FieldName();
}

void TColumnTitle::SetCaption(const std::string& caption) {
  caption_ = caption;
  stored_ = true;
  column_.Changed();
}

void TColumnTitle::RestoreDefaults() {
  caption_.clear();
  stored_ = false;
  column_.Changed();
}

// --- TColumn --------------------------------------------------------------------------------

TColumn::TColumn(TDBGridColumns& owner) : owner_(owner) {}

TDBGrid& TColumn::Grid() const { return owner_.Grid(); }

void TColumn::Changed() { owner_.Grid().ColumnsChanged(); }

void TColumn::SetFieldName(const std::string& name) {
  fieldName_ = name;
  Changed();
}

// Looked up by name on each call and not kept, so a column holds no field pointer that could
// outlive a close or a change of dataset.
db::TField* TColumn::Field() const {
  db::TDataSet* ds = Grid().DataSet();
  if (!ds || !ds->Active() || fieldName_.empty()) return nullptr;
  return ds->FindField(fieldName_);
}

TColor TColumn::Color() const { return colorStored_ ? color_ : Grid().Color(); }

void TColumn::SetColor(TColor color) {
  color_ = color;
  colorStored_ = true;
  Changed();
}

void TColumn::SetReadOnly(bool v) {
  readOnly_ = v;
  Changed();
}

void TColumn::SetButtonStyle(TColumnButtonStyle style) {
  buttonStyle_ = style;
  Changed();
}

void TColumn::SetWidth(int width) {
  width_ = width;
  Changed();
}

void TColumn::SetVisible(bool v) {
  visible_ = v;
  Changed();
}

TAlignment TColumn::Alignment() const {
  // Zero and above is a stored alignment. The field's alignment is a separate enum, so it is
  // translated case by case below instead of cast.
  if (alignment_ >= 0) return TAlignment(alignment_);
  const db::TField* f = Field();
  if (!f) return taLeftJustify;
  switch (f->Alignment()) {
    case db::faRightJustify: return taRightJustify;
    case db::faCenter: return taCenter;
    default: return taLeftJustify;
  }
}

void TColumn::SetAlignment(TAlignment alignment) {
  alignment_ = alignment;
  Changed();
}

// Compares addresses. The result is -1 while a column is not in the list yet, as during Read,
// which fills a column before adding it.
int TColumn::Index() const {
  for (int k = 0; k < owner_.Count(); ++k)
    if (owner_.Items(k) == this) return k;
  return -1;
}

void TColumn::SetProperty(const std::string& name, const rtl::TPropValue& value) {
  if (Is(name, "FieldName")) return SetFieldName(value.AsText());
  if (Is(name, "Title.Caption")) return title_.SetCaption(value.AsText());
  if (Is(name, "Title.Color")) {
    title_.Color = ColorValue(value);
    return;
  }
  if (Is(name, "Title.Alignment")) {
    title_.Alignment = TAlignment(rtl::EnumValue(value, {"taLeftJustify", "taRightJustify", "taCenter"}));
    return;
  }
  if (Is(name, "Color")) return SetColor(ColorValue(value));
  if (Is(name, "ReadOnly")) return SetReadOnly(value.AsBool());
  if (Is(name, "PickList.Strings")) {
    // The list is filled directly, so one notice after the last text covers the whole change.
    pickList_.Clear();
    for (const auto& s : value.AsStrings()) pickList_.Add(s);
    return Changed();
  }
  if (Is(name, "ButtonStyle"))
    return SetButtonStyle(TColumnButtonStyle(rtl::EnumValue(value, {"cbsAuto", "cbsEllipsis", "cbsNone"})));
  if (Is(name, "Width")) return SetWidth(int(value.AsInt()));
  if (Is(name, "Visible")) return SetVisible(value.AsBool());
  if (Is(name, "Alignment")) {
    SetAlignment(TAlignment(rtl::EnumValue(value, {"taLeftJustify", "taRightJustify", "taCenter"})));
    return;
  }
  if (Is(name, "DropDownRows")) {
    DropDownRows = int(value.AsInt());
    return;
  }
  // These names are accepted without effect, so a stored column that has them still loads; other
  // unknown names raise below.
  if (rtl::InList(name, {"Expanded", "Font.", "Title.Font.", "ImeMode", "ImeName", "PopupMenu"}))
    return;
  throw rtl::Exception("Property " + name + " does not exist in TColumn");
}

// --- TDBGridColumns -------------------------------------------------------------------------

TColumn* TDBGridColumns::Items(int i) const {
  if (i < 0 || i >= Count()) throw rtl::EListError("List index out of bounds (" + std::to_string(i) + ")");
  return columns_[std::size_t(i)].get();
}

TColumn* TDBGridColumns::Add() {
  // The first Add throws the default columns away: a grid showing five of them has Count() 1
  // afterwards, and 2 after the next Add. Pointers to the dropped columns are dead. Columns are
  // held by unique_ptr, so later growth of the list does not move them.
  if (state_ == csDefault) columns_.clear();
  state_ = csCustomized;
  columns_.push_back(std::make_unique<TColumn>(*this));
  grid_.ColumnsChanged();
  return columns_.back().get();
}

void TDBGridColumns::Delete(int i) {
  // Called only for its range check, which raises before anything is erased.
  Items(i);
  columns_.erase(columns_.begin() + i);
  grid_.ColumnsChanged();
}

void TDBGridColumns::Clear() {
  columns_.clear();
  grid_.ColumnsChanged();
}

void TDBGridColumns::SetState(TDBGridColumnsState state) {
  // Must be set before the rebuild, which does nothing in any other state. Going to csCustomized
  // keeps the present columns as they are.
  state_ = state;
  if (state == csDefault) RebuildDefault();
}

TColumn* TDBGridColumns::Find(const std::string& fieldName) const {
  for (const auto& c : columns_)
    if (rtl::SameName(c->FieldName(), fieldName)) return c.get();
  return nullptr;
}

void TDBGridColumns::Read(const rtl::TPropValue& collection) {
  if (collection.kind != rtl::TPropValue::Kind::Collection)
    throw rtl::Exception("Columns must be a collection");
  // The kind is checked first, so a value of the wrong kind leaves the old columns in place.
  columns_.clear();
  state_ = csCustomized;
  for (const auto& item : collection.items) {
    auto column = std::make_unique<TColumn>(*this);
    for (const auto& [name, value] : item) column->SetProperty(name, value);
    columns_.push_back(std::move(column));
  }
  grid_.ColumnsChanged();
}

namespace {

// A column made for a field: room for the field's width in characters, or for its title when
// that is wider, in the forms' font (its digits about six pixels wide).
int DefaultWidth(const db::TField& f) {
  constexpr int kCharWidth = 6, kMargin = 4;
  int chars = 10;
  switch (f.DataType()) {
    case db::TFieldType::String:
    case db::TFieldType::FixedChar: chars = f.Size() > 0 ? f.Size() : 20; break;
    case db::TFieldType::SmallInt: chars = 6; break;
    case db::TFieldType::Integer: chars = 11; break;
    case db::TFieldType::Float: chars = 15; break;
    case db::TFieldType::Boolean: chars = 5; break;
    default: break;
  }
  // Counts decoded characters, not bytes, so an accented letter counts once. A String field of
  // size 20 titled "Name" gets max(20, 4) * 6 + 4 = 124 pixels; a Boolean one titled "Registered"
  // gets max(5, 10) * 6 + 4 = 64.
  const int title = static_cast<int>(detail::Utf8Decode(f.DisplayLabel()).size());
  return std::max(chars, title) * kCharWidth + kMargin;
}

}  // namespace

int TColumn::Width() const {
  // Zero is a stored width too; only a negative one means "by the field".
  if (width_ >= 0) return width_;
  const db::TField* f = Field();
  return f ? DefaultWidth(*f) : 64;
}

void TDBGridColumns::RebuildDefault() {
  if (state_ != csDefault) return;
  std::vector<std::string> names;
  // A closed or detached dataset yields no names, so the default list becomes empty.
  if (db::TDataSet* ds = grid_.DataSet(); ds && ds->Active())
    for (int k = 0; k < ds->FieldCount(); ++k)
      if (ds->Fields(k)->Visible()) {
        names.push_back(ds->Fields(k)->FieldName());
      }
  bool same = int(names.size()) == Count();
  for (std::size_t k = 0; same && k < names.size(); ++k) same = columns_[k]->FieldName() == names[k];
  // With the same names in the same order the column objects stay, along with pointers to them and
  // their settings, and no notice is sent.
  if (same) return;
  columns_.clear();
  for (std::size_t k = 0; k < names.size(); ++k) {
    auto column = std::make_unique<TColumn>(*this);
    column->fieldName_ = names[k];  // no change notice per column while rebuilding
    columns_.push_back(std::move(column));
  }
  grid_.ColumnsChanged();
}

}  // namespace ui
