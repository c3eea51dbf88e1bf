/*
 * Connects controls to a dataset through a data source and tells them when it becomes active or
 * editable. UpdateState compares the source's state with the remembered active_ and editing_ flags
 * and notifies only on a change. TFieldDataLink adds a field, looked up again by name whenever the
 * binding changes.
 */
#include "db/DataSource.h"

#include "db/DataSet.h"

namespace db {
namespace {

bool IsEditing(TDataSetState s) { return s == dsEdit || s == dsInsert; }

}  // namespace

// --- TDataLink ----------------------------------------------------------------------------

TDataLink::~TDataLink() {
  if (source_) source_->RemoveLink(this);
}

void TDataLink::SetDataSource(TDataSource* ds) {
  if (ds == source_) return;
  if (source_) {
    source_->RemoveLink(this);
    source_ = nullptr;
    UpdateState();
  }
  source_ = ds;
  if (source_) {
    source_->AddLink(this);
    UpdateState();
    if (active_) DataSetChanged();
  }
}

TDataSet* TDataLink::DataSet() const { return source_ ? source_->DataSet() : nullptr; }

bool TDataLink::Edit() {
  if (source_) source_->Edit();
  TDataSet* ds = DataSet();
  return ds && IsEditing(ds->State());
}

void TDataLink::UpdateRecord() { RunUpdateData(); }

// The previous flag comes back even when UpdateData raises, and a nested run leaves it set for the
// outer one.
void TDataLink::RunUpdateData() {
  struct Flag {
    bool& b;
    bool was;
    ~Flag() { b = was; }
  } flag{updating_, updating_};
  updating_ = true;
  UpdateData();
}

void TDataLink::UpdateState() {
  const TDataSetState s = source_ ? source_->State() : dsInactive;
  const bool active = s != dsInactive;
  const bool editing = IsEditing(s);
  if (active != active_) {
    active_ = active;
    // The binding is renewed before ActiveChanged, so a field link's handler already finds its new
    // field, or null after closing.
    BindingChanged();
    ActiveChanged();
  }
  if (editing != editing_) {
    editing_ = editing;
    EditingChanged();
  }
}

// --- TFieldDataLink -----------------------------------------------------------------------

void TFieldDataLink::SetFieldName(const std::string& name) {
  if (name == fieldName_) return;
  fieldName_ = name;
  TField* before = field_;
  BindingChanged();
  if (Active() && field_ != before) LayoutChanged();
}

void TFieldDataLink::BindingChanged() {
  TDataSet* ds = DataSet();
  field_ = (Active() && ds && !fieldName_.empty()) ? ds->FindField(fieldName_) : nullptr;
}

bool TFieldDataLink::CanModify() const { return Active() && field_ && !field_->ReadOnly(); }

}  // namespace db
