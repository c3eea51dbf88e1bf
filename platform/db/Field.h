#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "db/DbTypes.h"
#include "db/FieldType.h"
#include "rtl/Classes.h"
#include "rtl/DateTime.h"
#include "rtl/Variant.h"

namespace db {

class TDataSet;
namespace detail {
class TRow;
}

// One column of a dataset's current row. Persistent fields are owned by their data module and
// attached to a dataset; a dataset without persistent fields makes its own at every open.
//
// A write converts the value to the field's type, then runs OnValidate (the field reads the
// proposed value meanwhile; raising discards it), stores it, recomputes the calculated fields
// (data fields, automatic calculation on), runs OnChange and notifies the data sources.
class TField : public rtl::TComponent {
 public:
  ~TField() override;

  std::string ClassName() const override { return "TField"; }
  bool InheritsFrom(const std::string& className) const override;

  // Kept with the field rather than asked of its class: every typed read looks at it.
  TFieldType DataType() const { return dataType_; }

  const std::string& FieldName() const { return fieldName_; }
  // Raises EDatabaseError "Duplicate field name 'x'" when the dataset has another field so named.
  void SetFieldName(const std::string& name);
  // The caption of the field's column and messages; the field name until one is set.
  const std::string& DisplayLabel() const { return displayLabel_.empty() ? fieldName_ : displayLabel_; }
  void SetDisplayLabel(const std::string& label);
  const std::string& DisplayName() const { return DisplayLabel(); }
  // Characters for string fields (writes are cut to it); 0 elsewhere.
  int Size() const { return size_; }
  void SetSize(int size);
  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  // A read-only data field refuses writes: "Field 'x' cannot be modified".
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }
  // Position in the dataset's field list; -1 when in none.
  int Index() const;
  TFieldKind FieldKind() const { return kind_; }
  // Changes the kind while the dataset is closed.
  void SetFieldKind(TFieldKind kind);
  bool Calculated() const { return kind_ == fkCalculated; }
  bool Lookup() const { return kind_ == fkLookup; }
  // Shown as money in DisplayText; stored values are not affected.
  bool Currency() const { return currency_; }
  // Numbers to the right, everything else to the left, until one is set.
  TFieldAlignment Alignment() const;
  void SetAlignment(TFieldAlignment alignment);
  void SetCurrency(bool currency) { currency_ = currency; }
  // How the field takes part when a posted row is written back.
  TProviderFlags ProviderFlags() const { return providerFlags_; }
  void SetProviderFlags(TProviderFlags flags) { providerFlags_ = flags; }

  // Lookup fields: the row of LookupDataSet whose LookupKeyFields equal this dataset's KeyFields
  // gives LookupResultField; several keys are separated by ';'.
  TDataSet* LookupDataSet() const { return lookupDataSet_; }
  void SetLookupDataSet(TDataSet* dataSet);
  const std::string& KeyFields() const { return keyFields_; }
  void SetKeyFields(const std::string& names) { keyFields_ = names; }
  const std::string& LookupKeyFields() const { return lookupKeyFields_; }
  void SetLookupKeyFields(const std::string& names) { lookupKeyFields_ = names; }
  const std::string& LookupResultField() const { return lookupResultField_; }
  void SetLookupResultField(const std::string& name) { lookupResultField_ = name; }

  TDataSet* DataSet() const { return dataSet_; }
  // Attaches the field at the end of the dataset's field list (nullptr detaches); both datasets
  // must be closed.
  void SetDataSet(TDataSet* dataSet);

  // Reads: Null reads as "" / 0 / 30 Dec 1899 / false. A closed dataset reads Null.
  rtl::Variant Value() const { return CurrentValue(); }
  void SetValue(const rtl::Variant& value);
  std::string AsString() const;
  void SetAsString(const std::string& text);
  int32_t AsInteger() const;
  void SetAsInteger(int32_t value);
  double AsFloat() const;
  void SetAsFloat(double value);
  rtl::TDateTime AsDateTime() const;
  void SetAsDateTime(rtl::TDateTime value);
  bool AsBoolean() const;
  void SetAsBoolean(bool value);
  rtl::Variant AsVariant() const { return Value(); }
  void SetAsVariant(const rtl::Variant& value) { SetValue(value); }
  // The editing text: AsString; setting it writes as SetAsString.
  std::string Text() const { return AsString(); }
  void SetText(const std::string& text) { SetAsString(text); }
  // The text shown: money for currency fields, True/False for Booleans.
  std::string DisplayText() const;
  bool IsNull() const { return CurrentValue().IsEmptyOrNull(); }
  // Writes Null through the whole chain (the rules run for it too).
  void Clear() { SetValue(rtl::Variant::Null()); }

  TFieldNotifyEvent OnValidate;
  TFieldNotifyEvent OnChange;

  void SetProperty(const std::string& name, const rtl::TPropValue& value) override;
  void SetEvent(const std::string& eventName, const std::any& handler) override;
  void SetReference(const std::string& name, rtl::TComponent* target) override;
  // The resource reader's parent: a dataset takes the field.
  void SetParentComponent(rtl::TComponent* parent) override;
  rtl::TComponent* GetParentComponent() const override;

 protected:
  TField(rtl::TComponent* owner, TFieldType type);
  void SetDataType(TFieldType type) { dataType_ = type; }

 private:
  friend class TDataSet;

  rtl::Variant CurrentValue() const;
  // The stored row CurrentValue would read from, so that a typed read takes its cell as it lies;
  // nullptr when the value comes from elsewhere (the edit buffer, the value being validated).
  const detail::TRow* StoredRow() const;
  [[gnu::noinline]] std::string StringFromCurrent() const;
  [[gnu::noinline]] int32_t IntegerFromCurrent() const;
  [[gnu::noinline]] double FloatFromCurrent() const;
  [[gnu::noinline]] rtl::TDateTime DateTimeFromCurrent() const;
  [[gnu::noinline]] bool BooleanFromCurrent() const;
  void Write(rtl::Variant converted);

  TFieldType dataType_;
  std::string fieldName_;
  std::string displayLabel_;
  int size_ = 0;
  bool visible_ = true;
  bool readOnly_ = false;
  bool currency_ = false;
  int alignment_ = -1;  // -1: by type
  TFieldKind kind_ = fkData;
  TProviderFlags providerFlags_{pfInUpdate, pfInWhere};
  TDataSet* lookupDataSet_ = nullptr;
  std::string keyFields_, lookupKeyFields_, lookupResultField_;
  TDataSet* dataSet_ = nullptr;

  // Kept by the dataset: where the current row holds this field's value.
  int slot_ = -1;      // in the row buffer (every field)
  int dataSlot_ = -1;  // in stored records (data fields only)
  // While OnValidate runs the field reads the value being written.
  bool validating_ = false;
  rtl::Variant proposed_;
};

class TSmallintField : public TField {
 public:
  explicit TSmallintField(rtl::TComponent* owner) : TField(owner, TFieldType::SmallInt) {}
  std::string ClassName() const override { return "TSmallintField"; }
  bool InheritsFrom(const std::string& className) const override;
};

class TIntegerField : public TField {
 public:
  explicit TIntegerField(rtl::TComponent* owner) : TField(owner, TFieldType::Integer) {}
  std::string ClassName() const override { return "TIntegerField"; }
  bool InheritsFrom(const std::string& className) const override;
};

class TFloatField : public TField {
 public:
  explicit TFloatField(rtl::TComponent* owner) : TField(owner, TFieldType::Float) {}
  std::string ClassName() const override { return "TFloatField"; }
  bool InheritsFrom(const std::string& className) const override;
};

// Text of at most Size characters (20 unless set); a fixed-width field stores its text without
// the trailing blanks that pad it, so padded and unpadded values are the same value.
class TStringField : public TField {
 public:
  explicit TStringField(rtl::TComponent* owner);
  std::string ClassName() const override { return "TStringField"; }
  bool InheritsFrom(const std::string& className) const override;
  bool FixedChar() const { return DataType() == TFieldType::FixedChar; }
  void SetFixedChar(bool fixed) { SetDataType(fixed ? TFieldType::FixedChar : TFieldType::String); }
  void SetProperty(const std::string& name, const rtl::TPropValue& value) override;
};

class TDateTimeField : public TField {
 public:
  explicit TDateTimeField(rtl::TComponent* owner) : TField(owner, TFieldType::DateTime) {}
  std::string ClassName() const override { return "TDateTimeField"; }
  bool InheritsFrom(const std::string& className) const override;
};

class TBooleanField : public TField {
 public:
  explicit TBooleanField(rtl::TComponent* owner) : TField(owner, TFieldType::Boolean) {}
  std::string ClassName() const override { return "TBooleanField"; }
  bool InheritsFrom(const std::string& className) const override;
};

// Raw bytes (pictures); held as text.
class TBlobField : public TField {
 public:
  explicit TBlobField(rtl::TComponent* owner) : TField(owner, TFieldType::Blob) {}
  std::string ClassName() const override { return "TBlobField"; }
  bool InheritsFrom(const std::string& className) const override;
};

// A new unowned field of the class that holds the type (FixedChar: a fixed-width TStringField).
std::unique_ptr<TField> MakeField(TFieldType type);

}  // namespace db
