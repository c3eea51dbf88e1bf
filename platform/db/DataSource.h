#pragma once
#include <string>
#include <vector>

#include "db/DbTypes.h"
#include "rtl/Classes.h"

namespace db {

class TDataLink;
class TDataSet;

// Connects a dataset to data-aware controls (through their data links) and to handlers:
// OnStateChange on every state change, OnDataChange(field) for a field write and
// OnDataChange(nil) for a row change. Nothing reaches it while the dataset's controls are disabled.
class TDataSource : public rtl::TComponent {
 public:
  explicit TDataSource(rtl::TComponent* owner);
  ~TDataSource() override;

  std::string ClassName() const override { return "TDataSource"; }
  bool InheritsFrom(const std::string& className) const override;

  TDataSet* DataSet() const { return dataSet_; }
  void SetDataSet(TDataSet* dataSet);
  // The dataset's state; inactive when closed, when no dataset is set or when disabled.
  TDataSetState State() const { return state_; }
  // A control that starts typing puts a browsing dataset into edit.
  bool AutoEdit() const { return autoEdit_; }
  void SetAutoEdit(bool autoEdit) { autoEdit_ = autoEdit; }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // AutoEdit on and browsing: DataSet()->Edit().
  void Edit();

  rtl::TNotifyEvent OnStateChange;
  TDataChangeEvent OnDataChange;
  // Before a post: the controls' pending text is being written into the fields.
  rtl::TNotifyEvent OnUpdateData;

  void SetProperty(const std::string& name, const rtl::TPropValue& value) override;
  void SetEvent(const std::string& eventName, const std::any& handler) override;
  void SetReference(const std::string& name, rtl::TComponent* target) override;

 private:
  friend class TDataSet;
  friend class TDataLink;

  void DataEvent(detail::TDataEvent event, TField* field);
  void UpdateState();
  void DataSetFreed();
  void AddLink(TDataLink* link);
  void RemoveLink(TDataLink* link);
  bool HasLink(const TDataLink* link) const;

  TDataSet* dataSet_ = nullptr;
  TDataSetState state_ = dsInactive;
  bool autoEdit_ = true;
  bool enabled_ = true;
  std::vector<TDataLink*> links_;
};

// The component package's data source; behaves as TDataSource.
class SDataSource : public TDataSource {
 public:
  using TDataSource::TDataSource;
  std::string ClassName() const override { return "SDataSource"; }
  bool InheritsFrom(const std::string& className) const override;
};

// What a data-aware control holds to follow a data source. Controls derive and override the
// notifications they care about.
class TDataLink {
 public:
  TDataLink() = default;
  virtual ~TDataLink();  // detaches from its data source
  TDataLink(const TDataLink&) = delete;
  TDataLink& operator=(const TDataLink&) = delete;

  void SetDataSource(TDataSource* ds);
  TDataSource* DataSource() const { return source_; }
  TDataSet* DataSet() const;  // nullptr when no source or no dataset
  bool Active() const { return active_; }    // dataset open
  bool Editing() const { return editing_; }  // dataset in edit or insert
  // AutoEdit: puts a browsing dataset into edit; answers Editing().
  bool Edit();
  // Asks the link to write its control's pending text (calls UpdateData).
  void UpdateRecord();
  // True while UpdateData runs on behalf of UpdateRecord or a post.
  bool Updating() const { return updating_; }

 protected:
  virtual void ActiveChanged() {}
  virtual void DataSetChanged() {}  // row change: open, scroll, edit, insert, post, cancel, re-query
  virtual void RecordChanged(TField* /*field*/) {}  // a field write (field never null here)
  virtual void EditingChanged() {}
  virtual void UpdateData() {}  // before post: write pending control text into the field
  // The dataset's field list or a field's caption or visibility changed.
  virtual void LayoutChanged() { DataSetChanged(); }

 private:
  friend class TDataSource;
  // Resolves what the link binds (a field by name) before it is told of a change.
  virtual void BindingChanged() {}
  void UpdateState();
  void RunUpdateData();

  TDataSource* source_ = nullptr;
  bool active_ = false;
  bool editing_ = false;
  bool updating_ = false;
};

// A link to one field by name, resolved (letter case ignored) whenever the link becomes active
// or the dataset's fields change; Field() is nullptr while inactive or when there is no such field.
class TFieldDataLink : public TDataLink {
 public:
  const std::string& FieldName() const { return fieldName_; }
  void SetFieldName(const std::string& name);
  TField* Field() const { return field_; }
  // Active, with a field that is not read-only.
  bool CanModify() const;

 private:
  void BindingChanged() override;
  std::string fieldName_;
  TField* field_ = nullptr;
};

}  // namespace db
