#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "db/Connection.h"
#include "db/DbTypes.h"
#include "db/Field.h"
#include "db/LocateIndex.h"
#include "db/RowStore.h"
#include "rtl/Classes.h"
#include "rtl/Variant.h"

namespace db {

class TDataSource;
namespace detail {
class FilterExpr;
}

// Rows with a current row, states and events, in the order the module relies on:
//   field write:  OnValidate -> store -> OnCalcFields (auto-calculation on) -> OnChange -> OnDataChange(field)
//   Insert:       BeforeInsert -> BeforeScroll -> StateChange(insert) -> OnNewRecord -> OnCalcFields
//                 -> OnDataChange(nil) -> AfterInsert -> AfterScroll
//   Edit:         BeforeEdit -> OnCalcFields -> StateChange(edit) -> OnDataChange(nil) -> AfterEdit
//   Post:         BeforePost -> (row stored) -> StateChange(browse) -> OnCalcFields -> OnDataChange(nil) -> AfterPost
//   Cancel:       BeforeCancel [-> BeforeScroll] -> StateChange(browse) -> OnCalcFields -> OnDataChange(nil)
//                 -> AfterCancel [-> AfterScroll]   (the bracketed steps for an insert)
//   scroll:       (pending row posted when modified, else cancelled) -> BeforeScroll -> move
//                 -> OnCalcFields -> OnDataChange(nil) -> AfterScroll
//   Open:         BeforeOpen -> StateChange(browse) -> OnCalcFields -> OnDataChange(nil) -> AfterOpen
//                 -> AfterScroll (when not empty)
//   Close:        BeforeClose -> StateChange(inactive) -> AfterClose
// An error raised by a handler stops the operation where it stands; everything is synchronous.
class TDataSet : public rtl::TComponent {
 public:
  explicit TDataSet(rtl::TComponent* owner);
  ~TDataSet() override;

  std::string ClassName() const override { return "TDataSet"; }
  bool InheritsFrom(const std::string& className) const override;

  TDataSetState State() const { return state_; }
  bool Active() const { return state_ != dsInactive; }
  void SetActive(bool active);
  // A failed open raises to the caller and leaves the dataset closed.
  void Open();
  // Drops a pending edit or insert without cancel events.
  void Close();
  // A data field was written since the edit or insert began (new-row defaults do not count).
  bool Modified() const { return modified_; }

  void First();
  void Next();
  void Prior();
  void Last();
  // Moves by distance rows (clipped at the ends); answers how many rows it moved.
  int MoveBy(int distance);
  bool Eof() const { return eof_; }
  bool Bof() const { return bof_; }
  // Rows passing the filter; a pending insert is not counted. 0 when closed.
  int RecordCount() const { return static_cast<int>(view_.size()); }
  bool IsEmpty() const { return view_.empty() && state_ != dsInsert; }
  // 1-based position of the current row; 0 when there is none.
  int RecNo() const;
  void SetRecNo(int recNo);

  int FieldCount() const { return static_cast<int>(fields_.size()); }
  // Raises EListError for an index out of range.
  TField* Fields(int index) const;
  // Letter case ignored; nullptr when absent.
  TField* FindField(const std::string& name) const;
  // Raises EDatabaseError "Field 'x' not found".
  TField* FieldByName(const std::string& name) const;
  // Several names separated by ';' give a variant array.
  rtl::Variant FieldValues(const std::string& names) const;
  void SetFieldValues(const std::string& name, const rtl::Variant& value);
  // The stored value of row recNo (1-based) for a data field, without moving; the current row
  // answers as its fields do (pending edits and calculated values included), and during an insert
  // the new row counts at its place (RecNo). Null out of range.
  rtl::Variant RowValue(int recNo, const TField* field) const;
  // Rows a data link shows: the calculated and lookup fields of the rows firstRecNo..lastRecNo
  // are computed once each and kept until that row or the dataset changes. When any was
  // computed the current row is computed again, so what the handlers leave behind (the rows other
  // datasets stand on) belongs to it. A handler that raises leaves that row's fields empty.
  void CalculateRows(int firstRecNo, int lastRecNo);
  // What row recNo shows for the field (computing the row when needed); the current row answers
  // as the field's DisplayText.
  std::string RowDisplayText(int recNo, const TField* field);

  void Insert();
  void Append();
  // Already editing: nothing. Empty dataset: Insert. Closed: raises.
  void Edit();
  void Post();
  void Cancel();
  void Delete();
  // Appends a row, writes values into the fields by position (further fields stay Null), posts.
  void AppendRecord(const std::vector<rtl::Variant>& values);
  // Posts a pending row when modified, else cancels it.
  void CheckBrowseMode();
  // Asks the data links to write their controls' pending text into the fields.
  void UpdateRecord();

  // Exact and case-sensitive unless options say otherwise; several fields "a;b" take a variant
  // array. A match becomes the current row (with scroll events); no match or a Null value leaves
  // the row where it is and fires nothing.
  bool Locate(const std::string& keyFields, const rtl::Variant& keyValues, TLocateOptions options = {});
  // Result field(s) of the first exactly matching row, without moving; Null when none.
  rtl::Variant Lookup(const std::string& keyFields, const rtl::Variant& keyValues,
                      const std::string& resultFields) const;

  // Malformed text raises EDatabaseError and keeps the previous filter. The filter of an open
  // dataset applies at once; it survives close and open.
  const std::string& Filter() const { return filterText_; }
  void SetFilter(const std::string& text);
  bool Filtered() const { return filtered_; }
  void SetFiltered(bool filtered);

  bool AutoCalcFields() const { return autoCalc_; }
  void SetAutoCalcFields(bool on) { autoCalc_ = on; }

  // While disabled the data sources hear nothing; enabling tells them the row (and state) again.
  void DisableControls();
  void EnableControls();
  bool ControlsDisabled() const { return disableCount_ > 0; }

  TDataSetNotifyEvent BeforeOpen, AfterOpen, BeforeClose, AfterClose;
  TDataSetNotifyEvent BeforeInsert, AfterInsert, OnNewRecord;
  TDataSetNotifyEvent BeforeEdit, AfterEdit;
  TDataSetNotifyEvent BeforePost, AfterPost, BeforeCancel, AfterCancel;
  TDataSetNotifyEvent BeforeDelete, AfterDelete;
  TDataSetNotifyEvent BeforeScroll, AfterScroll;
  TDataSetNotifyEvent OnCalcFields;

  void SetProperty(const std::string& name, const rtl::TPropValue& value) override;
  void SetEvent(const std::string& eventName, const std::any& handler) override;

 protected:
  // Fetches the rows and hands them to LoadResult.
  virtual void InternalOpen() = 0;
  // Fields from the persistent ones (matched to columns by name, letter case ignored) or, when
  // there are none, made from the columns; then the rows.
  void LoadResult(ResultSet result);
  // Resolution of posted and deleted rows, one unit of work each. Values are by data field:
  // DataValue(values, field).
  virtual void BeginUpdateWork() {}
  virtual void ApplyRow(UpdateKind /*kind*/, const std::vector<rtl::Variant>& /*oldValues*/,
                        const std::vector<rtl::Variant>& /*newValues*/) {}
  virtual void CommitUpdateWork() {}
  virtual void RollbackUpdateWork() {}
  static const rtl::Variant& DataValue(const std::vector<rtl::Variant>& values, const TField* field);
  // Raises "Cannot perform this operation on a closed dataset".
  void CheckActive() const;

 private:
  friend class TField;
  friend class TDataSource;

  // One unit of work of the resolution side: begun on construction, rolled back on destruction
  // unless Commit returned, so a refused row or a failing commit leaves nothing half-written.
  class UpdateWork {
   public:
    explicit UpdateWork(TDataSet& dataSet);
    ~UpdateWork();
    UpdateWork(const UpdateWork&) = delete;
    UpdateWork& operator=(const UpdateWork&) = delete;
    void Commit();

   private:
    TDataSet& dataSet_;
    bool done_ = false;
  };

  struct Record {
    detail::TRow values;  // by data slot
    bool deleted = false;
  };

  // Fields
  void AttachField(TField* f);
  void DetachField(TField* f);
  void CheckFieldName(const TField* f, const std::string& name) const;
  rtl::Variant ReadValue(const TField* f) const;
  // The stored row ReadValue would read f's value from; nullptr when it reads elsewhere.
  const detail::TRow* StoredRowOf(const TField* f) const {
    if (f->dataSlot_ < 0) return nullptr;
    if (reading_) return reading_->data;
    // A data field's buffer slot is in range while the dataset is open (AssignSlots sizes both).
    if (state_ == dsInactive || buffered_ || static_cast<size_t>(cur_) >= view_.size()) return nullptr;
    return &records_[view_[cur_]].values;
  }
  void WriteValue(TField* f, rtl::Variant value);
  void AddLookupUser(TField* f);
  void RemoveLookupUser(TField* f);
  void AssignSlots();
  void DestroyDefaultFields();
  std::vector<TField*> ResolveFields(const std::string& names) const;

  // Rows and the current row
  std::vector<int> BuildView(const detail::FilterExpr* filter, bool filtered) const;
  void ShowView(std::vector<int> view);
  void LeaveBuffer();         // back to reading the stored row; calculated values cleared
  void CopyRecordToBuffer();  // the stored row into the buffer, for an edit
  void LoadCurrent();         // LeaveBuffer and the calculation
  void CalculateFields();
  void CalculateInto(std::vector<rtl::Variant>& values);
  int RecordAt(int recNo) const;  // the stored row shown at recNo; -1 for the current row or none
  void KeepCurrentCalc();         // the current row's computed values kept for its shown row
  void ForgetShownRows() { shownCalc_.clear(); }
  void ForgetUsersShownRows();  // of the datasets whose lookup fields read this one
  void ScrollTo(int pos, bool bof, bool eof);
  int FindRow(const std::vector<TField*>& keys, const std::vector<rtl::Variant>& values,
              TLocateOptions options) const;
  // The exact-key index on these data slots, made on first use; nullptr when it cannot answer.
  const detail::TLocateIndex* IndexFor(const std::vector<TField*>& keys) const;
  void RowsChanged() { indexes_.clear(); }
  rtl::Variant LookupValueFor(const TField* f) const;
  void BeginInsert(bool append);
  void AbandonInsert() noexcept;

  // Notifications
  void SetState(TDataSetState state);
  void DataEvent(detail::TDataEvent event, TField* field = nullptr);
  void Fire(const TDataSetNotifyEvent& event);
  void AddDataSource(TDataSource* ds);
  void RemoveDataSource(TDataSource* ds);

  TDataSetState state_ = dsInactive;
  bool modified_ = false;
  bool autoCalc_ = true;
  int disableCount_ = 0;
  bool stateChangedWhileDisabled_ = false;

  std::vector<TField*> fields_;                       // in attach order
  std::vector<std::unique_ptr<TField>> defaultFields_;  // made from the result columns
  bool hasComputedFields_ = false;                     // calculated or lookup fields present
  int dataCount_ = 0;                                  // data fields at the last open

  std::vector<Record> records_;
  std::vector<int> view_;  // records passing the filter, in order
  int cur_ = -1;           // current position in view_
  bool bof_ = true, eof_ = true;
  std::vector<rtl::Variant> buffer_;  // current row, by field slot: calculated values always,
                                      // data values while editing or inserting
  bool buffered_ = false;             // data values are read from buffer_
  // Another row read through the fields (its calculation, its display text): data values
  // from its record, computed ones from its kept values.
  struct OtherRow {
    const detail::TRow* data;
    std::vector<rtl::Variant>* computed;
  };
  const OtherRow* reading_ = nullptr;
  std::unordered_map<int, std::vector<rtl::Variant>> shownCalc_;  // by record, by field slot
  int insertPos_ = 0;   // where a pending insert goes in view_
  int returnPos_ = -1;  // the row current before the insert

  mutable std::vector<std::unique_ptr<detail::TLocateIndex>> indexes_;  // of the rows as view_ shows them

  std::string filterText_;
  bool filtered_ = false;
  std::unique_ptr<detail::FilterExpr> filter_;

  std::vector<TDataSource*> dataSources_;
  std::vector<TField*> lookupUsers_;  // fields of other datasets looking up in this one
};

}  // namespace db
