/*
 * Relays what happens in a dataset to the attached data links and then to the event handlers. The
 * state last announced is cached in state_, and UpdateState is where it changes and where links
 * and OnStateChange hear of it. Row, field, layout and update events pass through DataEvent, which
 * drops them while the cached state is inactive, so a state change has to be taken in before the
 * row event that follows it.
 */
#include "db/DataSource.h"

#include <algorithm>

#include "db/DataSet.h"
#include "db/ListSnapshot.h"
#include "db/Registration.h"
#include "rtl/Exceptions.h"
#include "rtl/Properties.h"

namespace db {
namespace {

using detail::TDataEvent;
using rtl::SameName;

}  // namespace

// --- TDataSource --------------------------------------------------------------------------

TDataSource::TDataSource(rtl::TComponent* owner) : rtl::TComponent(owner) {}

TDataSource::~TDataSource() {
  // The controls still alive learn that their source is gone, so they drop their fields.
  std::vector<TDataLink*> links = links_;
  links_.clear();
  for (TDataLink* link : links) {
    // Cleared before UpdateState, so the link no longer points to this object when it reacts.
    link->source_ = nullptr;
    link->UpdateState();
  }
  if (dataSet_) dataSet_->RemoveDataSource(this);
}

bool TDataSource::InheritsFrom(const std::string& className) const {
  return SameName(className, "TDataSource") || SameName(className, "TComponent") ||
         rtl::TComponent::InheritsFrom(className);
}

void TDataSource::SetDataSet(TDataSet* dataSet) {
  if (dataSet == dataSet_) return;
  // Through inactive, so the links let go of the old dataset's fields before taking the new.
  if (dataSet_) {
    // Without the stop at inactive, going from one browsing dataset to another would compare
    // dsBrowse with dsBrowse in UpdateState, return early and leave the links unaware of the
    // switch.
    dataSet_->RemoveDataSource(this);
    dataSet_ = nullptr;
    UpdateState();
  }
  dataSet_ = dataSet;
  if (dataSet_) {
    dataSet_->AddDataSource(this);
    UpdateState();
    if (state_ != dsInactive) DataEvent(TDataEvent::RowChange, nullptr);
  }
}

void TDataSource::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  UpdateState();
  // Row events were dropped while disabled, so links and handlers are told to read the current row
  // again.
  if (state_ != dsInactive) DataEvent(TDataEvent::RowChange, nullptr);
}

void TDataSource::Edit() {
  if (autoEdit_ && state_ == dsBrowse && dataSet_) dataSet_->Edit();
}

bool TDataSource::HasLink(const TDataLink* link) const {
  return std::find(links_.begin(), links_.end(), link) != links_.end();
}

void TDataSource::AddLink(TDataLink* link) {
  // A link is held once, so attaching it twice does not notify it twice.
  if (!HasLink(link)) links_.push_back(link);
}

void TDataSource::RemoveLink(TDataLink* link) {
  links_.erase(std::remove(links_.begin(), links_.end(), link), links_.end());
}

void TDataSource::UpdateState() {
  TDataSetState s = (enabled_ && dataSet_) ? dataSet_->State() : dsInactive;
  // dsCalcFields is passing: state_ keeps its former value, so browse, calculate, browse announces
  // nothing.
  if (s == dsCalcFields || s == state_) return;
  state_ = s;
  // Iterates over a snapshot because a notified link may attach or detach others; HasLink skips
  // those gone since.
  for (TDataLink* link : detail::TListSnapshot<TDataLink*>(links_))
    if (HasLink(link)) link->UpdateState();
  if (OnStateChange) {
    // Called through a copy, so a handler that reassigns OnStateChange does not replace the
    // callable it is running in.
    rtl::TNotifyEvent handler = OnStateChange;
    handler(this);
  }
}

void TDataSource::DataSetFreed() {
  // Cleared first, so UpdateState arrives at inactive without reading the dataset.
  dataSet_ = nullptr;
  UpdateState();
}

void TDataSource::DataEvent(TDataEvent event, TField* field) {
  // Handled ahead of the inactive check, since this event is what can lead out of inactive.
  if (event == TDataEvent::StateChange) {
    UpdateState();
    return;
  }
  if (state_ == dsInactive) return;
  // Links first, then the handler; a handler may detach links, so each is checked again.
  for (TDataLink* link : detail::TListSnapshot<TDataLink*>(links_)) {
    if (!HasLink(link)) continue;
    switch (event) {
      case TDataEvent::RowChange: link->DataSetChanged(); break;
      case TDataEvent::FieldChange: link->RecordChanged(field); break;
      case TDataEvent::UpdateRecord: link->RunUpdateData(); break;
      case TDataEvent::LayoutChange:
        // The field is resolved again before LayoutChanged, which may already use it.
        link->BindingChanged();
        link->LayoutChanged();
        break;
      case TDataEvent::StateChange: break;
    }
  }
  if ((event == TDataEvent::RowChange || event == TDataEvent::FieldChange) && OnDataChange) {
    TDataChangeEvent handler = OnDataChange;
    handler(this, event == TDataEvent::FieldChange ? field : nullptr);
  } else if (event == TDataEvent::UpdateRecord && OnUpdateData) {
    rtl::TNotifyEvent handler = OnUpdateData;
    handler(this);
  }
}

void TDataSource::SetProperty(const std::string& name, const rtl::TPropValue& value) {
  if (SameName(name, "AutoEdit")) SetAutoEdit(value.AsBool());
  else if (SameName(name, "Enabled")) SetEnabled(value.AsBool());
  else if (SameName(name, "Left") || SameName(name, "Top")) return;  // design position only
  else rtl::TComponent::SetProperty(name, value);
}

void TDataSource::SetEvent(const std::string& eventName, const std::any& handler) {
  if (SameName(eventName, "OnStateChange")) OnStateChange = rtl::HandlerAs<rtl::TNotifyEvent>(handler, eventName);
  else if (SameName(eventName, "OnDataChange")) OnDataChange = rtl::HandlerAs<TDataChangeEvent>(handler, eventName);
  else if (SameName(eventName, "OnUpdateData")) OnUpdateData = rtl::HandlerAs<rtl::TNotifyEvent>(handler, eventName);
  else rtl::TComponent::SetEvent(eventName, handler);
}

void TDataSource::SetReference(const std::string& name, rtl::TComponent* target) {
  if (SameName(name, "DataSet")) {
    auto* ds = rtl::ReferenceAs<TDataSet>(target, "is not a dataset");
    SetDataSet(ds);
  } else {
    rtl::TComponent::SetReference(name, target);
  }
}

bool SDataSource::InheritsFrom(const std::string& className) const {
  return SameName(className, "SDataSource") || TDataSource::InheritsFrom(className);
}

// --- registration -------------------------------------------------------------------------

void detail::RegisterDataSourceClasses() {
  rtl::RegisterComponentClass<TDataSource>("TDataSource");
  rtl::RegisterComponentClass<SDataSource>("SDataSource");
}

namespace {
// The comma expression runs the registration during static initialization; the constant exists to
// carry that call.
const bool kDataSourceClassesRegistered = (detail::RegisterDataSourceClasses(), true);
}

}  // namespace db
