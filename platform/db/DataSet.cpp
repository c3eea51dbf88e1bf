/*
 * Keeps the rows of a result in memory and moves a cursor over them, with computed fields,
 * editing, search and filtering on top. records_ holds the stored rows and view_ the indexes of
 * those shown, so cur_, RecNo and search results are positions in view_, not in records_. Browsing
 * reads data straight from the stored row; Edit and Insert switch reads to buffer_, and Post
 * passes the change to ApplyRow before touching records_. Navigation and Locate settle a pending
 * edit through CheckBrowseMode before they call ScrollTo. Changes reach data sources through
 * DataEvent and user handlers through Fire, and either may call back into the dataset.
 */
#include "db/DataSet.h"

#include <algorithm>

#include "db/DataSource.h"
#include "db/Filter.h"
#include "db/ListSnapshot.h"
#include "db/LocateIndex.h"
#include "db/ValueRules.h"
#include "rtl/Exceptions.h"
#include "rtl/SysUtils.h"

namespace db {
namespace {

using detail::TDataEvent;
using rtl::SameName;
using rtl::Variant;

const char* const kNotEditing = "Dataset not in edit or insert mode";
const char* const kClosed = "Cannot perform this operation on a closed dataset";
const char* const kOpen = "Cannot perform this operation on an open dataset";
const char* const kEmpty = "Cannot perform this operation on an empty dataset";

// One shared null that outlives the call, so functions returning a reference, such as DataValue,
// have something to refer to.
const Variant& NullValue() {
  static const Variant null = Variant::Null();
  return null;
}

// False in dsCalcFields even when the calculation runs during an edit, which is why OnCalcFields
// cannot write data fields.
bool Editing(TDataSetState s) { return s == dsEdit || s == dsInsert; }

[[noreturn]] void RaiseNotFound(const std::string& name) {
  throw rtl::EDatabaseError("Field '" + name + "' not found");
}

// Splits at semicolons and trims: "id; name" gives "id" and "name". The result is never empty: an
// empty text gives one empty name, and a trailing semicolon adds one.
std::vector<std::string> SplitNames(const std::string& names) {
  std::vector<std::string> out;
  size_t b = 0;
  for (;;) {
    size_t e = names.find(';', b);
    out.push_back(rtl::Trim(names.substr(b, e == std::string::npos ? std::string::npos : e - b)));
    if (e == std::string::npos) break;
    b = e + 1;
  }
  return out;
}

// One value per key field: a single key takes the value itself, several a variant array.
std::vector<Variant> KeyValues(const Variant& keyValues, size_t count) {
  if (keyValues.IsArray()) {
    // Counted from the array's own bounds, which need not start at 0: bounds 1 to 2 make two
    // values, to be matched by two key fields.
    int n = keyValues.HighBound() - keyValues.LowBound() + 1;
    if (n != static_cast<int>(count))
      throw rtl::EDatabaseError("The number of key values does not match the key fields");
    std::vector<Variant> out;
    for (int i = keyValues.LowBound(); i <= keyValues.HighBound(); ++i) out.push_back(keyValues[i]);
    return out;
  }
  if (count != 1) throw rtl::EDatabaseError("The number of key values does not match the key fields");
  return {keyValues};
}

// Names that SetProperty accepts and drops instead of passing them to the base class.
bool InertDataSetProperty(const std::string& name) {
  static const char* const names[] = {"FieldDefs",     "IndexDefs", "StoreDefs",   "Aggregates",
                                      "PacketRecords", "FetchOnDemand", "ObjectView", "Active",
                                      "FilterOptions", "IndexFieldNames", "Left", "Top"};
  for (const char* n : names)
    if (SameName(name, n)) return true;
  return false;
}

}  // namespace

const char* StateName(TDataSetState state) {
  switch (state) {
    case dsInactive: return "inactive";
    case dsBrowse: return "browse";
    case dsEdit: return "edit";
    case dsInsert: return "insert";
    case dsCalcFields: return "calcfields";
  }
  return "?";
}

TDataSet::TDataSet(rtl::TComponent* owner) : rtl::TComponent(owner) {}

TDataSet::~TDataSet() {
  // Data sources and lookup fields of other datasets forget this one; persistent fields stay
  // with their owner, detached.
  std::vector<TDataSource*> sources = dataSources_;
  // Emptied before the sources are told, so a source that calls back finds nothing to remove while
  // the loop runs over the copy.
  dataSources_.clear();
  for (TDataSource* ds : sources) ds->DataSetFreed();
  // With the pointer null, LookupValueFor yields null for these fields from now on.
  for (TField* f : lookupUsers_) f->lookupDataSet_ = nullptr;
  lookupUsers_.clear();
  for (TField* f : fields_) {
    f->dataSet_ = nullptr;
    f->slot_ = f->dataSlot_ = -1;
  }
  // The raw pointers go first; clearing defaultFields_ then destroys the fields it owns, whose
  // dataSet_ is already null.
  fields_.clear();
  defaultFields_.clear();
}

bool TDataSet::InheritsFrom(const std::string& className) const {
  return SameName(className, "TDataSet") || SameName(className, "TComponent") ||
         rtl::TComponent::InheritsFrom(className);
}

void TDataSet::CheckActive() const {
  if (!Active()) throw rtl::EDatabaseError(kClosed);
}

void TDataSet::SetActive(bool active) {
  if (active) Open();
  else Close();
}

// --- open and close -----------------------------------------------------------------------

void TDataSet::Open() {
  if (Active()) return;
  // Outside the try block: a handler that raises here leaves the dataset closed with nothing to
  // undo.
  Fire(BeforeOpen);
  try {
    shownCalc_.clear();
    RowsChanged();
    // Must leave records_ and the field slots ready, since BuildView reads both for the filter.
    InternalOpen();
    view_ = BuildView(filter_.get(), filtered_);
  } catch (...) {
    // The state is still dsInactive here, so dropping the partial rows and the generated fields is
    // enough for a later Open to start afresh.
    records_.clear();
    view_.clear();
    buffer_.clear();
    DestroyDefaultFields();
    throw;
  }
  cur_ = view_.empty() ? -1 : 0;
  bof_ = true;
  eof_ = view_.empty();
  ForgetUsersShownRows();
  LeaveBuffer();
  // Has to come before the calculation: in dsInactive ReadValue answers null for the fields the
  // handler wants to read.
  SetState(dsBrowse);
  if (cur_ >= 0) CalculateFields();
  DataEvent(TDataEvent::RowChange);
  Fire(AfterOpen);
  if (!view_.empty()) Fire(AfterScroll);
}

void TDataSet::Close() {
  if (!Active()) return;
  Fire(BeforeClose);
  // Data sources told of the change already read nulls through ReadValue while the rows below are
  // released. A pending edit is dropped here, not posted, so BeforeClose is the last chance to
  // settle it.
  SetState(dsInactive);
  RowsChanged();
  records_.clear();
  view_.clear();
  shownCalc_.clear();
  ForgetUsersShownRows();
  cur_ = -1;
  bof_ = eof_ = true;
  buffer_.clear();
  buffered_ = false;
  DestroyDefaultFields();
  Fire(AfterClose);
}

namespace {
// The value types a field of each slot keeps, a bit a type: worked out once per result rather than
// at every value of every row.
std::vector<uint16_t> HeldTypes(const std::vector<TFieldType>& types) {
  // Bit v of a mask is set when the field type keeps VarType v unchanged; a type held only as
  // VarType 3 gets the mask 8. The mask has 16 bits, so VarType::Array may be at most 15.
  std::vector<uint16_t> held;
  held.reserve(types.size());
  for (TFieldType t : types) {
    uint16_t bits = 0;
    for (unsigned v = 0; v <= static_cast<unsigned>(rtl::VarType::Array); ++v)
      if (detail::HoldsFieldType(t, static_cast<rtl::VarType>(v))) bits = static_cast<uint16_t>(bits | (1u << v));
    held.push_back(bits);
  }
  return held;
}

// The type a fetched value of a field's type has when nothing is unusual about it.
rtl::VarType UsualType(TFieldType t) {
  switch (t) {
    case TFieldType::SmallInt: return rtl::VarType::SmallInt;
    case TFieldType::Integer: return rtl::VarType::Integer;
    case TFieldType::Float: return rtl::VarType::Double;
    case TFieldType::DateTime: return rtl::VarType::DateTime;
    case TFieldType::Boolean: return rtl::VarType::Boolean;
    // A rough answer for the remaining types; LoadResult checks it against the held mask and marks
    // the slot 0xFF where it does not fit.
    default: return rtl::VarType::String;
  }
}

// Whether a stored row already holds every field's value as the field keeps it; the texts of
// fixed-width fields (fixed: their slots) are looked at where they lie.
bool HoldsFieldValues(const detail::TRow& row, const std::vector<unsigned char>& usual,
                      const std::vector<uint16_t>& held, const std::vector<int>& fixed) {
  // Either test is enough: the row has exactly the usual types, or its types all lie within the
  // held masks.
  if (!row.TypesAreUsual(usual.data()) && !row.TypesWithin(held.data())) return false;
  for (int k : fixed)
    if (row.TypeAt(k) == rtl::VarType::String) {
      const std::string_view s = row.TextAt(k);
      // A trailing blank sends the row through conversion: "AB " is refused here, while "AB" and
      // an empty text are taken as they lie.
      if (!s.empty() && s.back() == ' ') return false;
    }
  return true;
}
}  // namespace

void TDataSet::LoadResult(ResultSet result) {
  // Fields are generated from the columns only when none were attached; otherwise the attached
  // ones decide what is kept of the result.
  if (fields_.empty()) {
    for (const ColumnInfo& c : result.columns) {
      std::unique_ptr<TField> f = MakeField(c.type);
      f->fieldName_ = c.name;
      f->size_ = detail::IsStringType(c.type) && c.type != TFieldType::Blob ? c.size : 0;
      f->dataSet_ = this;
      fields_.push_back(f.get());
      defaultFields_.push_back(std::move(f));
    }
  }
  // Gives dataCount_ and the dataSlot_ numbers that the arrays below are sized and indexed by.
  AssignSlots();
  std::vector<int> columnOf(dataCount_, -1);
  std::vector<TFieldType> typeOf(dataCount_);
  for (TField* f : fields_) {
    if (f->dataSlot_ < 0) continue;
    // The first column of a matching name wins when a result repeats a name; columns that no field
    // asks for are ignored.
    for (size_t c = 0; c < result.columns.size(); ++c)
      if (SameName(result.columns[c].name, f->fieldName_)) {
        columnOf[f->dataSlot_] = static_cast<int>(c);
        break;
      }
    // A data field needs its column, so a missing one fails the load here, before the old rows are
    // dropped.
    if (columnOf[f->dataSlot_] < 0) RaiseNotFound(f->fieldName_);
    typeOf[f->dataSlot_] = f->DataType();
  }
  records_.clear();
  records_.reserve(result.RowCount());
  // The usual case, a column per field in field order, takes each row over as it came.
  bool sameOrder = static_cast<int>(result.columns.size()) == dataCount_;
  // With fields id, name and columns name, id, columnOf is {1, 0} and every row has to be
  // rearranged.
  for (int k = 0; k < dataCount_ && sameOrder; ++k) sameOrder = columnOf[k] == k;
  std::vector<Variant> values;
  // Converts one row in place or into values and packs it. The row's values may be moved out, so
  // the caller must not use them afterwards.
  auto store = [&](std::vector<Variant>& row) {
    if (sameOrder && static_cast<int>(row.size()) == dataCount_) {
      for (int k = 0; k < dataCount_; ++k)
        if (!detail::HoldsFieldValue(typeOf[k], row[k]))
          row[k] = detail::FetchedToFieldValue(typeOf[k], std::move(row[k]));
      records_.push_back(Record{detail::TRow(row), false});
    } else {
      values.resize(dataCount_);
      for (int k = 0; k < dataCount_; ++k) {
        size_t c = static_cast<size_t>(columnOf[k]);
        // A row shorter than the column list gets null for what it lacks.
        values[k] = c < row.size() ? detail::FetchedToFieldValue(typeOf[k], std::move(row[c])) : Variant::Null();
      }
      records_.push_back(Record{detail::TRow(values), false});
    }
  };
  // The fetched row goes as soon as it is stored: the whole result is never held twice.
  for (auto& row : result.rows) {
    store(row);
    // Swapping with an empty vector gives up the row's storage at once, which clear() would keep.
    std::vector<Variant>().swap(row);
  }
  const std::vector<uint16_t> held = HeldTypes(typeOf);
  std::vector<int> fixed;
  std::vector<unsigned char> usual(dataCount_, 0xFF);  // 0xFF: no type is usual
  for (int k = 0; k < dataCount_; ++k) {
    if (typeOf[k] == TFieldType::FixedChar) fixed.push_back(k);
    const auto u = static_cast<unsigned>(UsualType(typeOf[k]));
    // Reads as (held >> u) & 1: the usual type counts only if the field type really holds it,
    // otherwise the slot stays 0xFF.
    if (held[k] >> u & 1u) usual[k] = static_cast<unsigned char>(u);
  }
  for (detail::TRow& row : result.stored) {
    // A row that is already in field order and field form is moved over without being unpacked.
    if (sameOrder && row.Size() == dataCount_ && HoldsFieldValues(row, usual, held, fixed)) {
      records_.push_back(Record{std::move(row), false});
      continue;
    }
    // Otherwise the row is unpacked, converted and packed again by store.
    std::vector<Variant> asValues = row.Values();
    row.Clear();
    store(asValues);
  }
}

// Numbers the fields twice: slot_ is the place in fields_ and indexes buffer_, dataSlot_ counts
// data fields only and indexes a stored row. For data, calculated, data the slots are 0, 1, 2, the
// data slots 0, -1, 1, and dataCount_ is 2.
void TDataSet::AssignSlots() {
  dataCount_ = 0;
  hasComputedFields_ = false;
  for (size_t i = 0; i < fields_.size(); ++i) {
    TField* f = fields_[i];
    f->slot_ = static_cast<int>(i);
    if (f->kind_ == fkData) {
      f->dataSlot_ = dataCount_++;
    } else {
      f->dataSlot_ = -1;
      hasComputedFields_ = true;
    }
  }
  buffer_.assign(fields_.size(), Variant::Null());
}

// Takes the generated fields out of fields_ before their owner list frees them, so no dangling
// pointer stays behind. Attached fields remain but lose their slots, which makes them read as
// null.
void TDataSet::DestroyDefaultFields() {
  for (auto& f : defaultFields_) {
    fields_.erase(std::remove(fields_.begin(), fields_.end(), f.get()), fields_.end());
    f->dataSet_ = nullptr;
  }
  defaultFields_.clear();
  for (TField* f : fields_) f->slot_ = f->dataSlot_ = -1;
}

// --- fields -------------------------------------------------------------------------------

void TDataSet::AttachField(TField* f) {
  // Slots and buffer_ are laid out while opening, so a field can join only while the dataset is
  // closed.
  if (Active()) throw rtl::EDatabaseError(kOpen);
  // Checked before the field is added, so a refused duplicate leaves the list as it was.
  CheckFieldName(f, f->fieldName_);
  fields_.push_back(f);
  f->dataSet_ = this;
  f->slot_ = f->dataSlot_ = -1;
}

// In an open dataset this leaves gaps: without the middle one of slots 0, 1, 2, the remaining two
// fields keep slots 0 and 2. Slot checks therefore compare with the size of buffer_, not with the
// number of fields.
void TDataSet::DetachField(TField* f) {
  fields_.erase(std::remove(fields_.begin(), fields_.end(), f), fields_.end());
  f->dataSet_ = nullptr;
  f->slot_ = f->dataSlot_ = -1;
  if (Active()) {
    // The remaining fields keep their slots; only the list and its readers change.
    hasComputedFields_ = std::any_of(fields_.begin(), fields_.end(),
                                     [](const TField* g) { return g->kind_ != fkData; });
    DataEvent(TDataEvent::LayoutChange);
  }
}

// Empty names are exempt and may repeat. The field itself is skipped, so giving it its present
// name again passes.
void TDataSet::CheckFieldName(const TField* f, const std::string& name) const {
  if (name.empty()) return;
  for (const TField* g : fields_)
    if (g != f && SameName(g->fieldName_, name))
      throw rtl::EDatabaseError("Duplicate field name '" + name + "'");
}

TField* TDataSet::Fields(int index) const {
  if (index < 0 || index >= FieldCount())
    throw rtl::EListError("List index out of bounds (" + std::to_string(index) + ")");
  return fields_[index];
}

TField* TDataSet::FindField(const std::string& name) const {
  for (TField* f : fields_)
    if (SameName(f->fieldName_, name)) return f;
  return nullptr;
}

TField* TDataSet::FieldByName(const std::string& name) const {
  TField* f = FindField(name);
  if (!f) RaiseNotFound(name);
  return f;
}

// Keeps the order of the names, so key values and results pair up by position; an unknown name
// raises.
std::vector<TField*> TDataSet::ResolveFields(const std::string& names) const {
  std::vector<TField*> out;
  for (const std::string& n : SplitNames(names)) out.push_back(FieldByName(n));
  return out;
}

// One name gives the plain value, several give an array in name order, the same shape Locate and
// Lookup take as key values.
Variant TDataSet::FieldValues(const std::string& names) const {
  std::vector<TField*> fs = ResolveFields(names);
  if (fs.size() == 1) return fs[0]->Value();
  std::vector<Variant> values;
  for (TField* f : fs) values.push_back(f->Value());
  return Variant::ArrayOf(std::move(values));
}

void TDataSet::SetFieldValues(const std::string& name, const Variant& value) {
  FieldByName(name)->SetValue(value);
}

// Reads a field of any shown row, numbered from 1, without moving the cursor or calculating.
// Computed values of other rows come from shownCalc_ and are null until CalculateRows has filled
// them.
Variant TDataSet::RowValue(int recNo, const TField* field) const {
  if (!field || field->dataSet_ != this || !Active()) return Variant::Null();
  int p = recNo - 1;
  if (state_ == dsInsert) {
    // The pending row counts at its place, as RecNo tells it.
    if (p == insertPos_) return ReadValue(field);
    // Rows after the pending one sit one place lower in view_: with the insert at position 1,
    // recNo 3 gives p = 2 and reads view_[1].
    if (p > insertPos_) --p;
  } else if (p == cur_) {
    return ReadValue(field);
  }
  if (p < 0 || p >= RecordCount()) return Variant::Null();
  if (field->dataSlot_ >= 0) return records_[view_[p]].values.Get(field->dataSlot_);
  auto kept = shownCalc_.find(view_[p]);
  if (kept == shownCalc_.end() || field->slot_ < 0 || field->slot_ >= static_cast<int>(kept->second.size()))
    return Variant::Null();
  return kept->second[field->slot_];
}

// Turns a row number into an index in records_. The current or pending row gives -1 just like a
// number out of range, because its values are read through ReadValue instead.
int TDataSet::RecordAt(int recNo) const {
  int p = recNo - 1;
  if (state_ == dsInsert) {
    if (p == insertPos_) return -1;
    if (p > insertPos_) --p;
  } else if (p == cur_) {
    return -1;
  }
  return p >= 0 && p < RecordCount() ? view_[p] : -1;
}

// Computes fields of rows other than the current one by pointing reading_ at each stored row in
// turn: ReadValue and WriteValue then work on that row and its entry in shownCalc_, while cur_ and
// buffer_ stay put.
void TDataSet::CalculateRows(int firstRecNo, int lastRecNo) {
  // Not from inside a calculation: a paint while a handler's dialog is up must not nest one.
  if (!Active() || !hasComputedFields_ || state_ == dsCalcFields || reading_) return;
  bool computedAny = false;
  for (int recNo = firstRecNo; recNo <= lastRecNo; ++recNo) {
    const int index = RecordAt(recNo);
    if (index < 0 || shownCalc_.count(index)) continue;
    // The entry exists before the calculation starts, so a row whose handler fails counts as done
    // and is not tried again at the next paint.
    std::vector<Variant>& computed = shownCalc_[index];
    computed.assign(fields_.size(), Variant::Null());
    const OtherRow row{&records_[index].values, &computed};
    reading_ = &row;
    try {
      CalculateInto(computed);
    } catch (...) {
      // The row shows what was computed before the failure; drawing goes on.
    }
    // Reached after success and failure alike; left set, it would make later reads return this row
    // instead of the current one.
    reading_ = nullptr;
    computedAny = true;
  }
  // Makes the last OnCalcFields call one for the current row, so whatever a handler keeps outside
  // the fields describes that row again.
  if (computedAny && OnCalcFields && RecNo() > 0) {
    try {
      CalculateFields();
    } catch (...) {
      // The current row kept its values from before; the failure was its own handler's.
    }
  }
}

// Formats the field as if recNo were the current row. It returns an empty text while another row
// is being read, since reading_ holds only one row at a time.
std::string TDataSet::RowDisplayText(int recNo, const TField* field) {
  if (!field || field->dataSet_ != this || !Active() || reading_) return {};
  // The current row needs no redirection and shows its pending edit.
  if (recNo == RecNo()) return field->DisplayText();
  const int index = RecordAt(recNo);
  if (index < 0) return {};
  if (field->dataSlot_ < 0) CalculateRows(recNo, recNo);
  static std::vector<Variant> none;
  // Searched after CalculateRows, which may have added the entry or declined to. Without one, the
  // empty vector makes computed fields read as null.
  auto kept = shownCalc_.find(index);
  const OtherRow row{&records_[index].values, kept == shownCalc_.end() ? &none : &kept->second};
  // Clears reading_ on leaving the function, also when DisplayText raises.
  struct Reading {
    const OtherRow*& at;
    ~Reading() { at = nullptr; }
  } reading{reading_};
  reading_ = &row;
  return field->DisplayText();
}

void TDataSet::KeepCurrentCalc() {
  // In browse the current row's computed values are its stored row's: kept for when it is shown
  // again as another row.
  if (!hasComputedFields_ || state_ != dsBrowse || cur_ < 0 || cur_ >= RecordCount()) return;
  // The whole buffer is kept, but only its computed slots are read later; data values still come
  // from the stored row.
  shownCalc_[view_[cur_]] = buffer_;
}

// Lookup fields of other datasets were computed from rows of this one, so their kept values are
// dropped whenever these rows change.
void TDataSet::ForgetUsersShownRows() {
  for (TField* f : lookupUsers_)
    if (f->dataSet_) f->dataSet_->ForgetShownRows();
}

const Variant& TDataSet::DataValue(const std::vector<Variant>& values, const TField* field) {
  if (field->dataSlot_ < 0 || field->dataSlot_ >= static_cast<int>(values.size())) return NullValue();
  return values[field->dataSlot_];
}

// Looks in three places in turn: the row reading_ points at, then the stored row for data fields
// while browsing, then buffer_. Computed fields of the current row live in buffer_ in any state.
Variant TDataSet::ReadValue(const TField* f) const {
  if (reading_) {
    if (f->dataSlot_ >= 0) return reading_->data->Get(f->dataSlot_);
    const std::vector<Variant>& from = *reading_->computed;
    return f->slot_ >= 0 && f->slot_ < static_cast<int>(from.size()) ? from[f->slot_] : NullValue();
  }
  if (state_ == dsInactive || f->slot_ < 0 || f->slot_ >= static_cast<int>(buffer_.size())) return NullValue();
  if (f->dataSlot_ >= 0 && !buffered_) {
    // Browsing reads the stored row itself: scrolling copies nothing.
    if (cur_ < 0 || cur_ >= RecordCount()) return NullValue();
    return records_[view_[cur_]].values.Get(f->dataSlot_);
  }
  return buffer_[f->slot_];
}

void TDataSet::WriteValue(TField* f, Variant value) {
  if (!Active()) throw rtl::EDatabaseError(kNotEditing);
  const bool validSlot = f->slot_ >= 0 && f->slot_ < static_cast<int>(buffer_.size());
  if (f->kind_ != fkData) {
    // Calculated values: stored as they are; no rule and no recomputation, which would wipe them.
    if (state_ == dsCalcFields) {
      // During CalculateRows the handler's results belong to the row being computed, not to the
      // current one.
      std::vector<Variant>& into = reading_ ? *reading_->computed : buffer_;
      if (f->slot_ >= 0 && f->slot_ < static_cast<int>(into.size())) into[f->slot_] = std::move(value);
      return;
    }
    if (!Editing(state_)) throw rtl::EDatabaseError(kNotEditing);
    // modified_ is left alone: a write to a computed field does not by itself make CheckBrowseMode
    // post the row.
    if (validSlot) buffer_[f->slot_] = std::move(value);
    if (f->OnChange) {
      TFieldNotifyEvent handler = f->OnChange;
      handler(f);
    }
    DataEvent(TDataEvent::FieldChange, f);
    return;
  }
  if (!Editing(state_)) throw rtl::EDatabaseError(kNotEditing);
  if (f->readOnly_) throw rtl::EDatabaseError("Field '" + f->DisplayName() + "' cannot be modified");
  // Runs before anything is stored, so a handler that raises leaves the old value in buffer_ and
  // Proposal puts the validation state back.
  if (f->OnValidate) {
    // The rule sees the proposed value through the field; nested writes of the same field restore it.
    struct Proposal {
      TField* f;
      bool wasValidating;
      Variant wasProposed;
      ~Proposal() {
        f->validating_ = wasValidating;
        f->proposed_ = std::move(wasProposed);
      }
    } proposal{f, f->validating_, std::move(f->proposed_)};
    f->validating_ = true;
    f->proposed_ = std::move(value);
    TFieldNotifyEvent handler = f->OnValidate;
    handler(f);
    value = std::move(f->proposed_);  // a nested write of the field has put it back by now
  }
  // A rule that ended the edit itself leaves nothing to store.
  if (!Editing(state_) || !validSlot) return;
  // Stored before the calculation, which reads it from buffer_; OnChange comes last and so sees
  // computed values that match the new one.
  buffer_[f->slot_] = std::move(value);
  modified_ = true;
  if (autoCalc_) CalculateFields();
  if (f->OnChange) {
    TFieldNotifyEvent handler = f->OnChange;
    handler(f);
  }
  DataEvent(TDataEvent::FieldChange, f);
}

void TDataSet::AddLookupUser(TField* f) { lookupUsers_.push_back(f); }

void TDataSet::RemoveLookupUser(TField* f) {
  lookupUsers_.erase(std::remove(lookupUsers_.begin(), lookupUsers_.end(), f), lookupUsers_.end());
}

// --- the current row ----------------------------------------------------------------------

std::vector<int> TDataSet::BuildView(const detail::FilterExpr* filter, bool filtered) const {
  // Works on a local list and changes no member, so a filter naming an unknown or computed field
  // raises while the present view is still whole.
  std::vector<int> view;
  view.reserve(records_.size());
  const bool useFilter = filtered && filter && !filter->Empty();
  std::vector<int> slots;
  std::vector<TFieldType> types;
  if (useFilter) {
    for (const std::string& name : filter->Columns()) {
      TField* f = FieldByName(name);
      if (f->dataSlot_ < 0)
        throw rtl::EDatabaseError("Field '" + name + "' cannot be used in a filter");
      slots.push_back(f->dataSlot_);
      types.push_back(f->DataType());
    }
  }
  for (size_t i = 0; i < records_.size(); ++i) {
    const Record& r = records_[i];
    // Deleted rows stay in records_ as empty places and are left out here, which keeps the indexes
    // of the other rows valid.
    if (r.deleted) continue;
    // The filter asks by its own column number: if its column 0 is a field with data slot 3, c = 0
    // reads value 3 of the row.
    if (useFilter &&
        !filter->Evaluate(types, [&](int c) { return r.values.Get(slots[c]); }))
      continue;
    view.push_back(static_cast<int>(i));
  }
  return view;
}

void TDataSet::LeaveBuffer() {
  // From here data fields read the stored row again; their old copies stay in buffer_ unread until
  // the next edit overwrites them.
  buffered_ = false;
  if (!hasComputedFields_) return;  // only calculated and lookup values are cleared
  for (TField* f : fields_)
    if (f->dataSlot_ < 0 && f->slot_ >= 0 && f->slot_ < static_cast<int>(buffer_.size()))
      buffer_[f->slot_] = Variant::Null();
}

// Fills only the data slots, with nulls if there is no row, so the computed values already in
// buffer_ survive the start of an edit.
void TDataSet::CopyRecordToBuffer() {
  const Record* r = (cur_ >= 0 && cur_ < RecordCount()) ? &records_[view_[cur_]] : nullptr;
  for (TField* f : fields_)
    if (f->dataSlot_ >= 0 && f->slot_ >= 0 && f->slot_ < static_cast<int>(buffer_.size()))
      buffer_[f->slot_] = r ? r->values.Get(f->dataSlot_) : Variant::Null();
  buffered_ = true;
}

void TDataSet::LoadCurrent() {
  // Comes first so that computed fields are null rather than those of the previous row when there
  // is no row to calculate.
  LeaveBuffer();
  if (cur_ >= 0) CalculateFields();
}

// Finds the result field in the lookup dataset from this row's key values. Keys are read through
// Value(), so this also serves a row that CalculateRows is visiting.
Variant TDataSet::LookupValueFor(const TField* f) const {
  TDataSet* source = f->lookupDataSet_;
  if (!source || !source->Active() || f->keyFields_.empty()) return Variant::Null();
  std::vector<TField*> keys = ResolveFields(f->keyFields_);
  std::vector<Variant> values;
  for (TField* k : keys) {
    Variant v = k->Value();
    // One missing key part settles it: the lookup is null and the other dataset is not searched.
    if (v.IsEmptyOrNull()) return Variant::Null();
    values.push_back(std::move(v));
  }
  Variant wanted = values.size() == 1 ? values[0] : Variant::ArrayOf(values);
  return source->Lookup(f->lookupKeyFields_, wanted, f->lookupResultField_);
}

void TDataSet::CalculateFields() { CalculateInto(buffer_); }

// Clears the computed slots, fills the lookups, then runs OnCalcFields, which can therefore use
// lookup values. A value the handler leaves unset ends up null, not stale.
void TDataSet::CalculateInto(std::vector<Variant>& values) {
  if (!hasComputedFields_) return;
  for (TField* f : fields_)
    if (f->kind_ != fkData && f->slot_ >= 0 && f->slot_ < static_cast<int>(values.size()))
      values[f->slot_] = Variant::Null();
  struct StateRestore {
    TDataSet* ds;
    TDataSetState state;
    // Sets state_ directly, not through SetState, so data sources hear nothing of the detour and
    // modified_ keeps its value, also when the handler raises.
    ~StateRestore() { ds->state_ = state; }
  } restore{this, state_};
  state_ = dsCalcFields;
  // Goes in field order: a lookup keyed on another lookup field sees its value only if that field
  // comes earlier. The copy keeps the loop steady if fields_ changes meanwhile.
  for (TField* f : std::vector<TField*>(fields_))
    if (f->kind_ == fkLookup && f->slot_ >= 0 && f->slot_ < static_cast<int>(values.size()))
      values[f->slot_] = LookupValueFor(f);
  Fire(OnCalcFields);
}

// --- navigation ---------------------------------------------------------------------------

void TDataSet::ScrollTo(int pos, bool bof, bool eof) {
  Fire(BeforeScroll);
  // Must run before cur_ changes, because it files the computed values under the row cur_ points
  // at. A BeforeScroll handler that raises has already stopped the move by then.
  KeepCurrentCalc();
  cur_ = pos;
  bof_ = bof;
  eof_ = eof;
  LoadCurrent();
  DataEvent(TDataEvent::RowChange);
  Fire(AfterScroll);
}

void TDataSet::First() {
  CheckActive();
  CheckBrowseMode();
  if (view_.empty()) {
    bof_ = eof_ = true;
    return;
  }
  // Scrolls even when already on the first row, so the scroll events fire and the row is
  // calculated anew.
  ScrollTo(0, true, false);
}

void TDataSet::Last() {
  CheckActive();
  CheckBrowseMode();
  if (view_.empty()) {
    bof_ = eof_ = true;
    return;
  }
  ScrollTo(RecordCount() - 1, false, true);
}

void TDataSet::Next() {
  CheckActive();
  CheckBrowseMode();
  if (view_.empty()) {
    bof_ = eof_ = true;
    return;
  }
  if (cur_ >= RecordCount() - 1) {
    eof_ = true;  // no row to move to: nothing fires
    return;
  }
  ScrollTo(cur_ + 1, false, false);
}

void TDataSet::Prior() {
  CheckActive();
  CheckBrowseMode();
  if (view_.empty()) {
    bof_ = eof_ = true;
    return;
  }
  if (cur_ <= 0) {
    bof_ = true;
    return;
  }
  ScrollTo(cur_ - 1, false, false);
}

// Returns the number of rows really moved, negative when going back, which is less than asked at
// either end.
int TDataSet::MoveBy(int distance) {
  CheckActive();
  CheckBrowseMode();
  if (distance == 0 || view_.empty()) return 0;
  // Widened so that a very large distance cannot overflow when added to cur_.
  long long wanted = static_cast<long long>(cur_) + distance;
  int target = static_cast<int>(std::clamp<long long>(wanted, 0, RecordCount() - 1));
  if (target == cur_) {
    if (distance > 0) eof_ = true;
    else bof_ = true;
    return 0;
  }
  int moved = target - cur_;
  // On position 2 of 5 rows, a distance of 10 wants 12, lands on 4, returns 2 and sets eof_. A
  // distance of 2 lands on the same row with eof_ false, as nothing went past the end.
  ScrollTo(target, wanted < 0, wanted > RecordCount() - 1);
  return moved;
}

// Counts from 1, and 0 means no row. A pending insert reports the place it will take.
int TDataSet::RecNo() const {
  if (state_ == dsInsert) return insertPos_ + 1;
  return cur_ < 0 ? 0 : cur_ + 1;
}

void TDataSet::SetRecNo(int recNo) {
  CheckActive();
  CheckBrowseMode();
  if (view_.empty()) return;
  // Numbers out of range are pulled in rather than refused: 99 among 5 rows goes to the fifth.
  int target = std::clamp(recNo - 1, 0, RecordCount() - 1);
  if (target == cur_) return;
  ScrollTo(target, false, false);
}

// --- editing ------------------------------------------------------------------------------

void TDataSet::Insert() { BeginInsert(false); }
void TDataSet::Append() { BeginInsert(true); }

// Insert and Append differ only in where the new row will go. cur_ keeps pointing at the old row
// until Post, while field reads come from buffer_.
void TDataSet::BeginInsert(bool append) {
  CheckActive();
  CheckBrowseMode();
  Fire(BeforeInsert);
  Fire(BeforeScroll);
  KeepCurrentCalc();
  // Where Cancel and AbandonInsert return to.
  returnPos_ = cur_;
  // Insert goes before the current row; in an empty dataset cur_ is -1 and the position becomes 0.
  insertPos_ = append ? RecordCount() : std::max(cur_, 0);
  std::fill(buffer_.begin(), buffer_.end(), Variant::Null());
  buffered_ = true;
  try {
    SetState(dsInsert);  // the state-change handlers see the new, empty row
    Fire(OnNewRecord);
    modified_ = false;  // the defaults alone leave the row unmodified
    if (autoCalc_) CalculateFields();
  } catch (...) {
    // A failing state-change, OnNewRecord or calculation step returns the dataset to browsing on
    // the previous row before the error goes on.
    AbandonInsert();
    throw;
  }
  DataEvent(TDataEvent::RowChange);
  Fire(AfterInsert);
  Fire(AfterScroll);
}

void TDataSet::AbandonInsert() noexcept {
  // The failure that abandoned the insert is what the user must see; a second one met while
  // restoring the previous row is dropped.
  try {
    cur_ = returnPos_;
    LeaveBuffer();
    SetState(dsBrowse);
    if (cur_ >= 0) CalculateFields();
    DataEvent(TDataEvent::RowChange);
  } catch (...) {
    // Set directly, because SetState notifies data sources and could raise again; the function is
    // noexcept, so that would end the program.
    buffered_ = false;
    state_ = dsBrowse;
  }
}

void TDataSet::Edit() {
  CheckActive();
  if (Editing(state_)) return;
  if (view_.empty()) {
    // With no row to edit, editing means starting a new one.
    Insert();
    return;
  }
  Fire(BeforeEdit);
  // Done while still browsing, so a calculation that raises leaves the dataset in browse state
  // with nothing to restore.
  CalculateFields();
  // Before the state change, whose listeners may read fields at once.
  CopyRecordToBuffer();
  SetState(dsEdit);
  DataEvent(TDataEvent::RowChange);
  Fire(AfterEdit);
}

// Brackets a change sent through ApplyRow: it begins work here and rolls it back on leaving the
// scope unless Commit succeeded.
TDataSet::UpdateWork::UpdateWork(TDataSet& dataSet) : dataSet_(dataSet) { dataSet_.BeginUpdateWork(); }

TDataSet::UpdateWork::~UpdateWork() {
  if (done_) return;
  try {
    dataSet_.RollbackUpdateWork();
  } catch (...) {
    // The refusal is the error to report, not a failing rollback.
  }
}

void TDataSet::UpdateWork::Commit() {
  dataSet_.CommitUpdateWork();  // when it raises, the destructor rolls back
  done_ = true;
}

void TDataSet::Post() {
  CheckActive();
  if (!Editing(state_)) throw rtl::EDatabaseError(kNotEditing);
  // Lets data sources write what they still hold into the fields. Handlers run meanwhile and may
  // end the edit, hence the second check.
  UpdateRecord();
  if (!Editing(state_)) return;
  bool inserting = false;
  std::vector<Variant> newValues(dataCount_);
  {
    // Opened before BeforePost, so the handler's work and the row itself fall under the same begin
    // and commit, and a raise from either rolls back.
    UpdateWork work(*this);
    Fire(BeforePost);
    if (!Editing(state_)) {  // the handler settled the row itself
      work.Commit();
      return;
    }
    inserting = state_ == dsInsert;
    // Collected after BeforePost, so values the handler set are included. Data slots index the
    // result, which leaves computed fields out.
    for (TField* f : fields_)
      if (f->dataSlot_ >= 0 && f->slot_ >= 0) newValues[f->dataSlot_] = buffer_[f->slot_];
    const std::vector<Variant> oldValues = inserting ? std::vector<Variant>() : records_[view_[cur_]].values.Values();
    // If this or the commit raises, records_ is untouched and the dataset is still editing with
    // the user's values in buffer_.
    ApplyRow(inserting ? UpdateKind::Insert : UpdateKind::Modify, oldValues, newValues);
    work.Commit();
  }
  RowsChanged();
  if (inserting) {
    records_.push_back(Record{detail::TRow(newValues), false});
    // The record goes to the end of records_, only its index goes to the insert position: with
    // five records and position 1, view_ {0,1,2,3,4} becomes {0,5,1,2,3,4}.
    view_.insert(view_.begin() + insertPos_, static_cast<int>(records_.size()) - 1);
    cur_ = insertPos_;
  } else {
    // view_ is not rebuilt on posting, so a row that no longer meets the filter stays visible
    // until the view is next built.
    records_[view_[cur_]].values = detail::TRow(newValues);
  }
  bof_ = eof_ = false;
  ForgetUsersShownRows();
  LeaveBuffer();
  SetState(dsBrowse);
  // Needed after LeaveBuffer, which cleared the computed values; by now the posted row is the
  // stored one they are read from.
  CalculateFields();
  DataEvent(TDataEvent::RowChange);
  Fire(AfterPost);
}

void TDataSet::Cancel() {
  if (!Editing(state_)) return;
  const bool wasInsert = state_ == dsInsert;
  Fire(BeforeCancel);
  if (wasInsert) {
    Fire(BeforeScroll);
    // An edit never moved the cursor, so only an insert has a position to return to.
    cur_ = returnPos_;
  }
  // Before SetState, so that listeners to the state change read the stored row and not the
  // abandoned values.
  LeaveBuffer();
  SetState(dsBrowse);
  if (cur_ >= 0) CalculateFields();
  DataEvent(TDataEvent::RowChange);
  Fire(AfterCancel);
  if (wasInsert) Fire(AfterScroll);
}

void TDataSet::Delete() {
  CheckActive();
  // A row still being inserted exists only in buffer_, so dropping it is a cancel and nothing is
  // sent.
  if (state_ == dsInsert) {
    Cancel();
    return;
  }
  if (view_.empty()) throw rtl::EDatabaseError(kEmpty);
  Fire(BeforeDelete);
  Fire(BeforeScroll);
  // Index in records_, which stays the same however view_ changes.
  const int index = view_[cur_];
  {
    UpdateWork work(*this);
    ApplyRow(UpdateKind::Delete, records_[index].values.Values(), {});
    work.Commit();
  }
  RowsChanged();
  // The record is marked, not erased: erasing would shift the indexes kept in view_ and
  // shownCalc_.
  records_[index].deleted = true;
  records_[index].values.Clear();
  shownCalc_.erase(index);
  ForgetUsersShownRows();
  view_.erase(view_.begin() + cur_);
  // Stays in place, which is now the following row. Deleting the last of three moves cur_ from 2
  // to 1, deleting the only row makes it -1.
  if (cur_ >= RecordCount()) cur_ = RecordCount() - 1;
  bof_ = eof_ = view_.empty();
  LeaveBuffer();
  SetState(dsBrowse);
  if (cur_ >= 0) CalculateFields();
  DataEvent(TDataEvent::RowChange);
  Fire(AfterDelete);
  Fire(AfterScroll);
}

// Values go by field position, computed fields included, and a shorter list leaves the other
// fields as OnNewRecord set them. Too many values are refused before the insert begins.
void TDataSet::AppendRecord(const std::vector<Variant>& values) {
  CheckActive();
  if (values.size() > fields_.size())
    throw rtl::EListError("List index out of bounds (" + std::to_string(fields_.size()) + ")");
  Append();
  for (size_t i = 0; i < values.size(); ++i) fields_[i]->SetValue(values[i]);
  Post();
}

void TDataSet::CheckBrowseMode() {
  CheckActive();
  if (!Editing(state_)) return;
  // Comes before the test of modified_, since a data source may only now deliver the input that
  // sets it.
  UpdateRecord();
  // An untouched row is cancelled, so an Append followed by Next leaves no empty row behind. If an
  // event already ended the edit, Cancel does nothing.
  if (modified_) Post();
  else Cancel();
}

void TDataSet::UpdateRecord() {
  if (!Editing(state_)) throw rtl::EDatabaseError(kNotEditing);
  DataEvent(TDataEvent::UpdateRecord);
}

// --- search -------------------------------------------------------------------------------

int TDataSet::FindRow(const std::vector<TField*>& keys, const std::vector<Variant>& values,
                      TLocateOptions options) const {
  // A null key value matches no row, not even one that stores null there.
  for (const Variant& v : values)
    if (v.IsEmptyOrNull()) return -1;
  // Only exact searches may use an index; the options for case and partial keys need the scan
  // below, as do keys for which IndexFor gives none.
  if (options.Empty())
    if (const detail::TLocateIndex* index = IndexFor(keys)) return index->Find(values);
  const bool ci = options.Contains(loCaseInsensitive);
  const bool partial = options.Contains(loPartialKey);
  for (int p = 0; p < RecordCount(); ++p) {
    const Record& r = records_[view_[p]];
    bool all = true;
    for (size_t k = 0; k < keys.size() && all; ++k) {
      const TField* f = keys[k];
      // A computed key can be compared only on the current row while browsing; elsewhere it counts
      // as null.
      const Variant stored = f->dataSlot_ >= 0 ? r.values.Get(f->dataSlot_)
                              : (p == cur_ && state_ == dsBrowse) ? ReadValue(f)
                                                                  : NullValue();
      all = detail::KeyMatches(f->DataType(), stored, values[k], ci, partial);
    }
    if (all) return p;
  }
  return -1;
}

// Finds or builds the index for a list of keys; null tells FindRow to scan.
const detail::TLocateIndex* TDataSet::IndexFor(const std::vector<TField*>& keys) const {
  std::vector<int> slots;
  std::vector<TFieldType> types;
  for (const TField* f : keys) {
    if (f->dataSlot_ < 0) return nullptr;  // a calculated value exists for the current row only
    slots.push_back(f->dataSlot_);
    types.push_back(f->DataType());
  }
  // The order of the keys matters, so "a;b" and "b;a" have an index each. An unusable index stays
  // in the list, which avoids building it again at every search.
  for (const auto& index : indexes_)
    if (index->Slots() == slots) return index->Usable() ? index.get() : nullptr;
  // Few lists of keys are searched on one dataset; an unusual one replaces the oldest.
  constexpr size_t kMostIndexes = 4;
  if (indexes_.size() >= kMostIndexes) indexes_.erase(indexes_.begin());
  std::vector<const detail::TRow*> rows;
  rows.reserve(view_.size());
  // Rows are handed over in view order, so a position in this list is also a position in view_,
  // which FindRow has to return.
  for (int r : view_) rows.push_back(&records_[static_cast<size_t>(r)].values);
  indexes_.push_back(std::make_unique<detail::TLocateIndex>(std::move(slots), std::move(types), rows));
  return indexes_.back()->Usable() ? indexes_.back().get() : nullptr;
}

bool TDataSet::Locate(const std::string& keyFields, const Variant& keyValues, TLocateOptions options) {
  CheckActive();
  CheckBrowseMode();
  std::vector<TField*> keys = ResolveFields(keyFields);
  int pos = FindRow(keys, KeyValues(keyValues, keys.size()), options);
  // The cursor stays where it was, though a pending edit has been posted or cancelled by
  // CheckBrowseMode.
  if (pos < 0) return false;
  ScrollTo(pos, false, false);
  return true;
}

Variant TDataSet::Lookup(const std::string& keyFields, const Variant& keyValues,
                         const std::string& resultFields) const {
  // Unlike Locate, this neither settles an edit nor moves the cursor nor fires events, so a
  // calculation can call it. Data fields come from stored rows, so an edit not yet posted is not
  // seen.
  CheckActive();
  std::vector<TField*> keys = ResolveFields(keyFields);
  std::vector<TField*> results = ResolveFields(resultFields);
  int pos = FindRow(keys, KeyValues(keyValues, keys.size()), {});
  if (pos < 0) return Variant::Null();
  std::vector<Variant> out;
  for (const TField* f : results) {
    if (f->dataSlot_ >= 0) out.push_back(records_[view_[pos]].values.Get(f->dataSlot_));
    else out.push_back(pos == cur_ ? ReadValue(f) : NullValue());
  }
  return out.size() == 1 ? out[0] : Variant::ArrayOf(std::move(out));
}

// --- filter -------------------------------------------------------------------------------

void TDataSet::SetFilter(const std::string& text) {
  // Parsed before anything changes, so a faulty text raises with the old filter still in force.
  std::unique_ptr<detail::FilterExpr> expr = detail::FilterExpr::Parse(text);
  if (!Active() || !filtered_) {
    filterText_ = text;
    filter_ = std::move(expr);
    return;
  }
  CheckBrowseMode();
  // Built with the new expression while the old one is still set: if this or BeforeScroll raises,
  // text, filter and view still agree.
  std::vector<int> view = BuildView(expr.get(), true);
  if (!view.empty()) Fire(BeforeScroll);
  filterText_ = text;
  filter_ = std::move(expr);
  ShowView(std::move(view));
}

void TDataSet::SetFiltered(bool filtered) {
  if (filtered == filtered_) return;
  if (!Active()) {
    filtered_ = filtered;
    return;
  }
  CheckBrowseMode();
  // Uses the requested setting, as filtered_ itself changes only after the view is built and
  // BeforeScroll has run.
  std::vector<int> view = BuildView(filter_.get(), filtered);
  if (!view.empty()) Fire(BeforeScroll);
  filtered_ = filtered;
  ShowView(std::move(view));
}

void TDataSet::ShowView(std::vector<int> view) {
  // Files the computed values under the old view_ and cur_, so it has to precede their
  // replacement.
  KeepCurrentCalc();
  RowsChanged();
  view_ = std::move(view);
  // The cursor goes to the first row of the new view; the row that was current is not looked for.
  cur_ = view_.empty() ? -1 : 0;
  bof_ = true;
  eof_ = view_.empty();
  LoadCurrent();
  DataEvent(TDataEvent::RowChange);
  if (!view_.empty()) Fire(AfterScroll);
}

// --- notifications ------------------------------------------------------------------------

void TDataSet::SetState(TDataSetState state) {
  if (state == state_) return;
  // Set before the event, so listeners already see the new state and a cleared modified_.
  state_ = state;
  modified_ = false;
  DataEvent(TDataEvent::StateChange);
}

void TDataSet::DataEvent(TDataEvent event, TField* field) {
  if (disableCount_ > 0) {
    // Remembered as a flag, so several state changes are reported once by EnableControls. Other
    // events are dropped; a single RowChange stands in for them.
    if (event == TDataEvent::StateChange) stateChangedWhileDisabled_ = true;
    return;
  }
  // A handler may attach or detach data sources meanwhile.
  const detail::TListSnapshot<TDataSource*> sources(dataSources_);
  // Walks the copy but checks the live list, so a source removed by an earlier handler is not
  // called, and one added meanwhile waits for the next event.
  for (TDataSource* ds : sources)
    if (std::find(dataSources_.begin(), dataSources_.end(), ds) != dataSources_.end())
      ds->DataEvent(event, field);
}

void TDataSet::Fire(const TDataSetNotifyEvent& event) {
  if (!event) return;
  TDataSetNotifyEvent handler = event;  // the handler may reassign its own event
  handler(this);
}

void TDataSet::DisableControls() { ++disableCount_; }

void TDataSet::EnableControls() {
  // Calls nest: after two DisableControls only the second EnableControls goes on. A surplus call
  // does nothing.
  if (disableCount_ == 0 || --disableCount_ > 0) return;
  // What changed meanwhile may be what the shown rows were computed from.
  shownCalc_.clear();
  if (stateChangedWhileDisabled_) {
    stateChangedWhileDisabled_ = false;
    DataEvent(TDataEvent::StateChange);
  }
  if (Active()) DataEvent(TDataEvent::RowChange);
}

void TDataSet::AddDataSource(TDataSource* ds) {
  // A source is listed once however often it is added, so it gets an event only once.
  if (std::find(dataSources_.begin(), dataSources_.end(), ds) == dataSources_.end())
    dataSources_.push_back(ds);
}

void TDataSet::RemoveDataSource(TDataSource* ds) {
  dataSources_.erase(std::remove(dataSources_.begin(), dataSources_.end(), ds), dataSources_.end());
}

// --- stored properties --------------------------------------------------------------------

void TDataSet::SetProperty(const std::string& name, const rtl::TPropValue& value) {
  if (SameName(name, "AutoCalcFields")) {
    SetAutoCalcFields(value.AsBool());
  } else if (SameName(name, "Filter")) {
    SetFilter(value.AsText());
  } else if (SameName(name, "Filtered")) {
    SetFiltered(value.AsBool());
  } else if (InertDataSetProperty(name)) {
    // Stored settings without behaviour here; a stored Active is not acted on because every
    // dataset of a module is opened by its code once the connection exists.
  } else {
    rtl::TComponent::SetProperty(name, value);
  }
}

void TDataSet::SetEvent(const std::string& eventName, const std::any& handler) {
  // Ties stored event names to the members that hold the handlers, so another event of this type
  // needs only a line here. Names not in the table go to the base class.
  static const std::pair<const char*, TDataSetNotifyEvent TDataSet::*> events[] = {
      {"BeforeOpen", &TDataSet::BeforeOpen},     {"AfterOpen", &TDataSet::AfterOpen},
      {"BeforeClose", &TDataSet::BeforeClose},   {"AfterClose", &TDataSet::AfterClose},
      {"BeforeInsert", &TDataSet::BeforeInsert}, {"AfterInsert", &TDataSet::AfterInsert},
      {"OnNewRecord", &TDataSet::OnNewRecord},   {"BeforeEdit", &TDataSet::BeforeEdit},
      {"AfterEdit", &TDataSet::AfterEdit},       {"BeforePost", &TDataSet::BeforePost},
      {"AfterPost", &TDataSet::AfterPost},       {"BeforeCancel", &TDataSet::BeforeCancel},
      {"AfterCancel", &TDataSet::AfterCancel},   {"BeforeDelete", &TDataSet::BeforeDelete},
      {"AfterDelete", &TDataSet::AfterDelete},   {"BeforeScroll", &TDataSet::BeforeScroll},
      {"AfterScroll", &TDataSet::AfterScroll},   {"OnCalcFields", &TDataSet::OnCalcFields}};
  for (const auto& [n, member] : events)
    if (SameName(eventName, n)) {
      this->*member = rtl::HandlerAs<TDataSetNotifyEvent>(handler, eventName);
      return;
    }
  rtl::TComponent::SetEvent(eventName, handler);
}

}  // namespace db
