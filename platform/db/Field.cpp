/*
 * Gives a dataset column its typed reads and writes, its settings by name and its link to the
 * dataset. Typed setters convert the value to the field's type and hand it through Write to the
 * dataset, which stores it. Typed getters first try the cell of the stored row and otherwise
 * convert what CurrentValue returns. Changes of name, size, kind or dataset are refused while the
 * dataset is open, whereas caption, visibility and alignment may change then and send
 * LayoutChange. A static initializer registers the field classes under their streaming names.
 */
#include "db/Field.h"

#include <bit>
#include <cmath>
#include <cstdio>
#include <limits>

#include "db/DataSet.h"
#include "db/Registration.h"
#include "db/ValueRules.h"
#include "rtl/Exceptions.h"
#include "rtl/FormatSettings.h"
#include "rtl/Properties.h"
#include "rtl/SysUtils.h"

namespace db {
namespace {

using rtl::SameName;
using rtl::Variant;

const char* const kOpenDataSet = "Cannot perform this operation on an open dataset";

// "1,234,567.50" with the process-wide money separators.
std::string FormatMoney(double d) {
  char buf[64];
  // The sign is dropped here and put back at the end, so that the grouping below counts nothing
  // but digits.
  std::snprintf(buf, sizeof buf, "%.2f", std::fabs(d));
  std::string s(buf);
  size_t dot = s.find('.');
  std::string whole = s.substr(0, dot);
  std::string grouped;
  int n = static_cast<int>(whole.size());
  for (int i = 0; i < n; ++i) {
    grouped += whole[i];
    int left = n - 1 - i;
    const char separator = rtl::FormatSettings().CurrencyThousandSeparator;
    // A separator follows a digit when the number of digits still to come is a multiple of three:
    // in "1234567" after the 1 (six left) and after the 4 (three left), giving 1,234,567. A zero
    // separator character switches grouping off.
    if (left > 0 && left % 3 == 0 && separator) grouped += separator;
  }
  // A negative amount that rounds to nothing, such as -0.004, shows as 0.00 without a minus.
  bool negative = d < 0 && s != "0.00";
  return (negative ? "-" : "") + grouped + rtl::FormatSettings().CurrencyDecimalSeparator + s.substr(dot + 1);
}

// SetProperty accepts the names listed here and drops their values, instead of passing them to the
// base class.
bool InertFieldProperty(const std::string& name) {
  static const char* const names[] = {
      "DisplayWidth", "DisplayFormat", "EditFormat", "EditMask", "Required",
      "Origin", "MaxValue", "MinValue", "Precision", "BlobType", "Transliterate", "LookupCache",
      "ImportedConstraint", "ConstraintErrorMessage", "CustomConstraint", "DefaultExpression",
      "AutoGenerateValue", "DisplayValues"};
  for (const char* n : names)
    if (SameName(name, n)) return true;
  return false;
}

TFieldKind KindFromIdent(const std::string& ident) {
  if (SameName(ident, "fkData")) return fkData;
  // Internally calculated fields are treated as ordinary calculated ones.
  if (SameName(ident, "fkCalculated") || SameName(ident, "fkInternalCalc")) return fkCalculated;
  if (SameName(ident, "fkLookup")) return fkLookup;
  throw rtl::Exception("Invalid field kind " + ident);
}

}  // namespace

TField::TField(rtl::TComponent* owner, TFieldType type) : rtl::TComponent(owner), dataType_(type) {}

// Both links are withdrawn, so that neither the lookup dataset nor the owning dataset is left with
// a pointer to a destroyed field.
TField::~TField() {
  if (lookupDataSet_) lookupDataSet_->RemoveLookupUser(this);
  if (dataSet_) dataSet_->DetachField(this);
}

bool TField::InheritsFrom(const std::string& className) const {
  return SameName(className, "TField") || SameName(className, "TComponent") ||
         rtl::TComponent::InheritsFrom(className);
}

// Setting the identical name is accepted even on an open dataset. The name is checked before it is
// stored, so a refused one leaves the field as it was. A detached field takes any name; the
// duplicate check then comes in SetDataSet.
void TField::SetFieldName(const std::string& name) {
  if (name == fieldName_) return;
  if (dataSet_) {
    if (dataSet_->Active()) throw rtl::EDatabaseError(kOpenDataSet);
    dataSet_->CheckFieldName(this, name);
  }
  fieldName_ = name;
}

void TField::SetDisplayLabel(const std::string& label) {
  displayLabel_ = label;
  if (dataSet_ && dataSet_->Active()) dataSet_->DataEvent(detail::TDataEvent::LayoutChange);
}

// A negative size becomes 0. Unlike the name and the kind, the size is refused on an open dataset
// even when it is unchanged.
void TField::SetSize(int size) {
  if (dataSet_ && dataSet_->Active()) throw rtl::EDatabaseError(kOpenDataSet);
  size_ = size < 0 ? 0 : size;
}

void TField::SetVisible(bool visible) {
  // Leaving early spares the data sources a layout notification when nothing changes.
  if (visible == visible_) return;
  visible_ = visible;
  if (dataSet_ && dataSet_->Active()) dataSet_->DataEvent(detail::TDataEvent::LayoutChange);
}

int TField::Index() const {
  if (!dataSet_) return -1;
  // The position is searched for at each call rather than kept, so it follows the dataset's
  // present field order.
  for (int i = 0; i < dataSet_->FieldCount(); ++i)
    if (dataSet_->Fields(i) == this) return i;
  return -1;
}

void TField::SetFieldKind(TFieldKind kind) {
  if (kind == kind_) return;
  if (dataSet_ && dataSet_->Active()) throw rtl::EDatabaseError(kOpenDataSet);
  kind_ = kind;
}

void TField::SetLookupDataSet(TDataSet* dataSet) {
  if (dataSet == lookupDataSet_) return;
  // The old dataset must forget this field before the pointer is replaced; afterwards nothing here
  // could reach it, and the destructor signs off from the current one alone.
  if (lookupDataSet_) lookupDataSet_->RemoveLookupUser(this);
  lookupDataSet_ = dataSet;
  if (lookupDataSet_) lookupDataSet_->AddLookupUser(this);
}

void TField::SetDataSet(TDataSet* dataSet) {
  if (dataSet == dataSet_) return;
  // Every check comes before any change: a refusal for an open dataset or a duplicate name leaves
  // the field attached where it was. dataSet_ itself is not assigned here but left to the
  // dataset's DetachField and AttachField.
  if ((dataSet && dataSet->Active()) || (dataSet_ && dataSet_->Active()))
    throw rtl::EDatabaseError(kOpenDataSet);
  if (dataSet) dataSet->CheckFieldName(this, fieldName_);
  if (dataSet_) dataSet_->DetachField(this);
  if (dataSet) dataSet->AttachField(this);
}

Variant TField::CurrentValue() const {
  // During validation the field shows the proposed value, unless the dataset's reading_ flag is
  // set, which sends the read to the dataset after all. StoredRow repeats this condition and must
  // stay in step with it.
  if (validating_ && !(dataSet_ && dataSet_->reading_)) return proposed_;
  if (!dataSet_) throw rtl::EDatabaseError("Field '" + DisplayName() + "' has no dataset");
  return dataSet_->ReadValue(this);
}

// The value has already been converted by the caller, so a failed conversion raises before the
// dataset is touched.
void TField::Write(Variant converted) {
  if (!dataSet_) throw rtl::EDatabaseError("Field '" + DisplayName() + "' has no dataset");
  dataSet_->WriteValue(this, std::move(converted));
}

namespace {
detail::FieldShape ShapeOf(const TField& f) {
  detail::FieldShape s;
  s.type = f.DataType();
  // Size counts for the two text types only; a Size set on a number or a blob does not reach the
  // conversion.
  s.size = (s.type == TFieldType::String || s.type == TFieldType::FixedChar) ? f.Size() : 0;
  s.name = f.DisplayName();
  return s;
}
}  // namespace

void TField::SetValue(const Variant& value) { Write(detail::ToFieldValue(ShapeOf(*this), value)); }
void TField::SetAsString(const std::string& text) { Write(detail::TextToFieldValue(ShapeOf(*this), text)); }
// The typed setters below go through SetValue, so a number written to a string field follows the
// same conversion rules as a Variant. SetAsString has its own text conversion.
void TField::SetAsInteger(int32_t value) { SetValue(Variant(value)); }
void TField::SetAsFloat(double value) { SetValue(Variant(value)); }
void TField::SetAsDateTime(rtl::TDateTime value) { SetValue(Variant(value)); }
void TField::SetAsBoolean(bool value) { SetValue(Variant(value)); }

// Inline: only this file reads it, and each typed read takes it.
inline const detail::TRow* TField::StoredRow() const {
  // The same condition as in CurrentValue: while the proposed value is what the field shows, a
  // stored cell would be the old value.
  if (!dataSet_ || (validating_ && !dataSet_->reading_)) return nullptr;
  const detail::TRow* row = dataSet_->StoredRowOf(this);
  // A row with fewer cells than this field's slot yields nullptr, and the read falls back to
  // CurrentValue.
  return row && dataSlot_ < row->Size() ? row : nullptr;
}

// Each typed read takes a browsed stored row's cell as it lies; anything else (the edit buffer,
// a value being validated, a cell of another type) goes the general way, kept out of line so that
// the common read stays short.
std::string TField::AsString() const {
  // Boolean fields are kept out because their text must come out as True or False, whatever text
  // the cell holds.
  if (const detail::TRow* row = StoredRow();
      row && row->TypeAt(dataSlot_) == rtl::VarType::String && dataType_ != TFieldType::Boolean)
    return std::string(row->TextAt(dataSlot_));
  return StringFromCurrent();
}

std::string TField::StringFromCurrent() const {
  // CurrentValue returns a temporary; binding it to a reference keeps it alive to the end of the
  // function, so the view taken from TextView below stays valid while it is copied.
  const Variant& v = CurrentValue();
  if (v.IsEmptyOrNull()) return {};
  // This test precedes the one for string values, so a Boolean field holding text is still
  // normalised to True or False.
  if (DataType() == TFieldType::Boolean) return v.AsBoolean() ? "True" : "False";
  if (v.Type() == rtl::VarType::String) return std::string(v.TextView());
  return v.AsString();
}

int32_t TField::AsInteger() const {
  // String fields skip the direct read because their text has to be parsed, which
  // IntegerFromCurrent does.
  if (const detail::TRow* row = StoredRow(); row && !detail::IsStringType(dataType_)) {
    const rtl::VarType t = row->TypeAt(dataSlot_);
    if (t == rtl::VarType::Integer || t == rtl::VarType::SmallInt) {
      const auto n = static_cast<int64_t>(row->BitsAt(dataSlot_));
      // The cell holds 64 bits. A value such as 2147483648 does not fit the result, so it is left
      // to the Variant conversion instead of being cut off here.
      if (n >= std::numeric_limits<int32_t>::min() && n <= std::numeric_limits<int32_t>::max())
        return static_cast<int32_t>(n);
    }
    if (t == rtl::VarType::Null || t == rtl::VarType::Empty) return 0;
  }
  return IntegerFromCurrent();
}

int32_t TField::IntegerFromCurrent() const {
  const Variant& v = CurrentValue();
  if (v.IsEmptyOrNull()) return 0;
  if (detail::IsStringType(DataType())) return rtl::StrToInt(v.AsString());
  return v.AsInteger();
}

double TField::AsFloat() const {
  if (const detail::TRow* row = StoredRow(); row && !detail::IsStringType(dataType_)) {
    const rtl::VarType t = row->TypeAt(dataSlot_);
    // The cell's bits are a double only for these two types. An integer cell must go the general
    // way: the bits of integer 1 read as a double would give about 4.9e-324.
    if (t == rtl::VarType::Double || t == rtl::VarType::DateTime) return std::bit_cast<double>(row->BitsAt(dataSlot_));
    if (t == rtl::VarType::Null || t == rtl::VarType::Empty) return 0;
  }
  return FloatFromCurrent();
}

double TField::FloatFromCurrent() const {
  const Variant& v = CurrentValue();
  if (v.IsEmptyOrNull()) return 0;
  // Text in a string field is parsed as a number; other fields convert through the Variant.
  if (detail::IsStringType(DataType())) return rtl::StrToFloat(v.AsString());
  return v.AsFloat();
}

rtl::TDateTime TField::AsDateTime() const {
  if (const detail::TRow* row = StoredRow(); row && !detail::IsStringType(dataType_)) {
    const rtl::VarType t = row->TypeAt(dataSlot_);
    // Dates are held as a double too, so both cell types can be taken bit for bit.
    if (t == rtl::VarType::DateTime || t == rtl::VarType::Double)
      return rtl::TDateTime(std::bit_cast<double>(row->BitsAt(dataSlot_)));
    if (t == rtl::VarType::Null || t == rtl::VarType::Empty) return rtl::TDateTime(0);
  }
  return DateTimeFromCurrent();
}

rtl::TDateTime TField::DateTimeFromCurrent() const {
  const Variant& v = CurrentValue();
  if (v.IsEmptyOrNull()) return rtl::TDateTime(0);
  if (detail::IsStringType(DataType())) return rtl::StrToDateTime(v.AsString());
  if (v.Type() == rtl::VarType::DateTime) return v.AsDateTime();
  // A plain number counts as days from 30 Dec 1899: 1.5 is noon on 31 Dec 1899.
  return rtl::TDateTime(v.AsFloat());
}

bool TField::AsBoolean() const {
  if (const detail::TRow* row = StoredRow(); row && !detail::IsStringType(dataType_)) {
    const rtl::VarType t = row->TypeAt(dataSlot_);
    if (t == rtl::VarType::Null || t == rtl::VarType::Empty) return false;
    // The bits are turned back into a Variant so that the rule for what counts as true is the same
    // as in BooleanFromCurrent.
    if (rtl::Variant::IsScalarType(t)) return rtl::Variant::FromScalarBits(t, row->BitsAt(dataSlot_)).AsBoolean();
  }
  return BooleanFromCurrent();
}

bool TField::BooleanFromCurrent() const {
  const Variant& v = CurrentValue();
  if (v.IsEmptyOrNull()) return false;
  if (detail::IsStringType(DataType())) {
    std::string s = v.AsString();
    // The first character alone decides: "Yes", "true" and "10" read as true, while "no", an empty
    // text and " yes" with a leading blank read as false.
    return !s.empty() && std::string("TtYySs1").find(s[0]) != std::string::npos;
  }
  return v.AsBoolean();
}

TFieldAlignment TField::Alignment() const {
  if (alignment_ >= 0) return TFieldAlignment(alignment_);
  switch (DataType()) {
    case TFieldType::SmallInt:
    case TFieldType::Integer:
    case TFieldType::Float: return faRightJustify;
    // Dates and Booleans also end up here and line up on the left, like text.
    default: return faLeftJustify;
  }
}

void TField::SetAlignment(TFieldAlignment alignment) {
  alignment_ = alignment;
  // The notification goes out even when the alignment is set to the value it already had.
  if (dataSet_ && dataSet_->Active()) dataSet_->DataEvent(detail::TDataEvent::LayoutChange);
}

std::string TField::DisplayText() const {
  const Variant& v = CurrentValue();
  if (v.IsEmptyOrNull()) return {};
  // The currency setting shows on Float fields only: 1234.5 becomes 1,234.50 with a comma and a
  // point as separators. On another type the ordinary text is returned.
  if (currency_ && DataType() == TFieldType::Float) return FormatMoney(v.AsFloat());
  return AsString();
}

// Values pass through the public setters, so their rules hold for streamed properties as well:
// setting Size on an open dataset raises here too.
void TField::SetProperty(const std::string& name, const rtl::TPropValue& value) {
  if (SameName(name, "FieldName")) {
    SetFieldName(value.AsText());
  } else if (SameName(name, "DisplayLabel")) {
    SetDisplayLabel(value.AsText());
  } else if (SameName(name, "Size")) {
    SetSize(static_cast<int>(value.AsInt()));
  } else if (SameName(name, "FieldKind")) {
    SetFieldKind(KindFromIdent(value.AsText()));
  } else if (SameName(name, "Lookup")) {
    // False is ignored here and for Calculated: it does not turn the field back into a data field,
    // so it cannot undo a FieldKind set earlier.
    if (value.AsBool()) SetFieldKind(fkLookup);
  } else if (SameName(name, "Calculated")) {
    if (value.AsBool()) SetFieldKind(fkCalculated);
  } else if (SameName(name, "Alignment")) {
    const std::string a = value.AsText();
    if (SameName(a, "taLeftJustify")) SetAlignment(faLeftJustify);
    else if (SameName(a, "taRightJustify")) SetAlignment(faRightJustify);
    else if (SameName(a, "taCenter")) SetAlignment(faCenter);
    else throw rtl::Exception("Invalid alignment " + a);
  } else if (SameName(name, "Currency")) {
    SetCurrency(value.AsBool());
  } else if (SameName(name, "ProviderFlags")) {
    // The set starts empty and replaces the default of pfInUpdate and pfInWhere, so an empty set
    // in the resource clears both. An unknown flag raises before anything is stored; pfHidden is
    // accepted without effect.
    TProviderFlags flags;
    for (const std::string& m : value.set) {
      if (SameName(m, "pfInUpdate")) flags.Include(pfInUpdate);
      else if (SameName(m, "pfInWhere")) flags.Include(pfInWhere);
      else if (SameName(m, "pfInKey")) flags.Include(pfInKey);
      else if (!SameName(m, "pfHidden")) throw rtl::Exception("Invalid provider flag " + m);
    }
    SetProviderFlags(flags);
  } else if (SameName(name, "KeyFields")) {
    SetKeyFields(value.AsText());
  } else if (SameName(name, "LookupKeyFields")) {
    SetLookupKeyFields(value.AsText());
  } else if (SameName(name, "LookupResultField")) {
    SetLookupResultField(value.AsText());
  } else if (SameName(name, "Visible")) {
    SetVisible(value.AsBool());
  } else if (SameName(name, "ReadOnly")) {
    SetReadOnly(value.AsBool());
  } else if (InertFieldProperty(name)) {
    // Display and constraint settings no behaviour here depends on.
  } else {
    rtl::TComponent::SetProperty(name, value);
  }
}

void TField::SetEvent(const std::string& eventName, const std::any& handler) {
  if (SameName(eventName, "OnValidate")) {
    OnValidate = rtl::HandlerAs<TFieldNotifyEvent>(handler, eventName);
  } else if (SameName(eventName, "OnChange")) {
    OnChange = rtl::HandlerAs<TFieldNotifyEvent>(handler, eventName);
  } else {
    rtl::TComponent::SetEvent(eventName, handler);
  }
}

void TField::SetReference(const std::string& name, rtl::TComponent* target) {
  if (SameName(name, "LookupDataSet") || SameName(name, "DataSet")) {
    auto* ds = rtl::ReferenceAs<TDataSet>(target, "is not a dataset");
    // Going through SetDataSet applies the closed-dataset and duplicate-name checks to the
    // reference too.
    if (SameName(name, "DataSet")) SetDataSet(ds);
    else SetLookupDataSet(ds);
  } else {
    rtl::TComponent::SetReference(name, target);
  }
}

void TField::SetParentComponent(rtl::TComponent* parent) {
  // A parent that is not a dataset is ignored, and so is a null one: the cast gives nullptr and
  // the field keeps the dataset it has.
  if (auto* ds = dynamic_cast<TDataSet*>(parent)) SetDataSet(ds);
}

rtl::TComponent* TField::GetParentComponent() const { return dataSet_; }

// Each class answers to its own name and then asks TField, which knows itself and its ancestors.
// The name is made from the class token, so the two cannot drift apart.
#define ZN_FIELD_INHERITS(Cls)                                         \
  bool Cls::InheritsFrom(const std::string& className) const {         \
    return SameName(className, #Cls) || TField::InheritsFrom(className); \
  }
ZN_FIELD_INHERITS(TSmallintField)
ZN_FIELD_INHERITS(TIntegerField)
ZN_FIELD_INHERITS(TFloatField)
ZN_FIELD_INHERITS(TStringField)
ZN_FIELD_INHERITS(TDateTimeField)
ZN_FIELD_INHERITS(TBooleanField)
ZN_FIELD_INHERITS(TBlobField)
#undef ZN_FIELD_INHERITS

TStringField::TStringField(rtl::TComponent* owner) : TField(owner, TFieldType::String) { SetSize(20); }

void TStringField::SetProperty(const std::string& name, const rtl::TPropValue& value) {
  // The flag switches the data type between String and FixedChar and leaves Size alone. It is
  // caught here because TField does not handle the name.
  if (SameName(name, "FixedChar")) SetFixedChar(value.AsBool());
  else TField::SetProperty(name, value);
}

std::unique_ptr<TField> MakeField(TFieldType type) {
  switch (type) {
    case TFieldType::SmallInt: return std::make_unique<TSmallintField>(nullptr);
    case TFieldType::Integer: return std::make_unique<TIntegerField>(nullptr);
    case TFieldType::Float: return std::make_unique<TFloatField>(nullptr);
    case TFieldType::DateTime: return std::make_unique<TDateTimeField>(nullptr);
    case TFieldType::Boolean: return std::make_unique<TBooleanField>(nullptr);
    case TFieldType::Blob: return std::make_unique<TBlobField>(nullptr);
    // There is no class of its own for fixed-width text; the flag makes the string field report
    // FixedChar as its type.
    case TFieldType::FixedChar: {
      auto f = std::make_unique<TStringField>(nullptr);
      f->SetFixedChar(true);
      return f;
    }
    // A column of unknown type is held as text. The new string field starts with Size 20, so a
    // caller with another width must set it.
    case TFieldType::String:
    case TFieldType::Unknown: break;
  }
  return std::make_unique<TStringField>(nullptr);
}

void detail::RegisterFieldClasses() {
  rtl::RegisterComponentClass<TSmallintField>("TSmallintField");
  rtl::RegisterComponentClass<TIntegerField>("TIntegerField");
  rtl::RegisterComponentClass<TFloatField>("TFloatField");
  rtl::RegisterComponentClass<TStringField>("TStringField");
  rtl::RegisterComponentClass<TDateTimeField>("TDateTimeField");
  rtl::RegisterComponentClass<TBooleanField>("TBooleanField");
  rtl::RegisterComponentClass<TBlobField>("TBlobField");
  // Names the framework streams for the same storage.
  rtl::RegisterComponentClass<TStringField>("TWideStringField");
  // An object created under one of these extra names reports its real class: a TDateField answers
  // ClassName with TDateTimeField.
  rtl::RegisterComponentClass<TDateTimeField>("TDateField");
  rtl::RegisterComponentClass<TBlobField>("TMemoField");
  rtl::RegisterComponentClass<TBlobField>("TGraphicField");
  // This name needs its own factory, since the object is a TFloatField that differs only in having
  // Currency switched on. A Currency property set later can still switch it off.
  rtl::RegisterClass("TCurrencyField", [](rtl::TComponent* owner) -> rtl::TComponent* {
    auto* f = new TFloatField(owner);
    f->SetCurrency(true);
    return f;
  });
}

namespace {
// The constant exists for its initializer: the comma expression runs the registration during
// static initialization and then yields true.
const bool kFieldClassesRegistered = (detail::RegisterFieldClasses(), true);
}

}  // namespace db
