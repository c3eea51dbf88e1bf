#pragma once
#include <functional>

#include "db/DataSource.h"

// Internal: the data links data-aware controls hold. Each hands its notifications to the
// control's functions; Detach (first thing in the control's destructor) silences them.
namespace ui::detail {

struct TLinkHooks {
  std::function<void()> active;        // the dataset opened or closed, or the source changed
  std::function<void()> dataChange;    // another row, or the row as a whole
  std::function<void(db::TField*)> record;  // a field was written
  std::function<void()> editing;       // edit or insert began or ended
  std::function<void()> updateData;    // write the control's pending value now
};

template <class Base>
class TControlLink : public Base {
 public:
  TLinkHooks hooks;
  void Detach() {
    hooks = {};
    this->SetDataSource(nullptr);
  }

 protected:
  void ActiveChanged() override {
    if (hooks.active) hooks.active();
  }
  void DataSetChanged() override {
    if (hooks.dataChange) hooks.dataChange();
  }
  void RecordChanged(db::TField* field) override {
    if (hooks.record) hooks.record(field);
  }
  void EditingChanged() override {
    if (hooks.editing) hooks.editing();
  }
  void UpdateData() override {
    if (hooks.updateData) hooks.updateData();
  }
};

using TControlFieldLink = TControlLink<db::TFieldDataLink>;
using TControlDataLink = TControlLink<db::TDataLink>;

// The data source a stored reference names; raises for another kind of component.
db::TDataSource* AsDataSource(rtl::TComponent* target);

}  // namespace ui::detail
