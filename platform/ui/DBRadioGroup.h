#pragma once
#include <string>

#include "db/DataSource.h"
#include "ui/RadioGroup.h"
#include "ui/detail/ControlLinks.h"

namespace ui {

// A radio group bound to a field: item k stands for Values[k] (or for its own text when there
// are no values). A value that no shown item stands for selects none. A user's click writes the
// value through the field's rules, starting an edit, then runs the click event; code choosing an
// item writes it only while the row is being edited; following the field's value runs no event.
class TDBRadioGroup : public TCustomRadioGroup {
 public:
  explicit TDBRadioGroup(rtl::TComponent* owner);
  ~TDBRadioGroup() override;
  UI_CLASS(TDBRadioGroup, TCustomRadioGroup)

  db::TDataSource* DataSource() const { return link_.DataSource(); }
  void SetDataSource(db::TDataSource* source);
  const std::string& DataField() const { return link_.FieldName(); }
  void SetDataField(const std::string& name);
  db::TField* Field() const { return link_.Field(); }
  TControlStrings& Values() { return values_; }
  const TControlStrings& Values() const { return values_; }
  // The value the selected item stands for ("" when none).
  std::string Value() const;
  bool ReadOnly = false;

  void SetItemIndex(int index) override;
  void ClickItem(int index) override;

  void SetProperty(const std::string& name, const rtl::TPropValue& value) override;
  void SetReference(const std::string& name, rtl::TComponent* target) override;
  void Loaded() override;

 protected:
  virtual void DataChange();
  void ItemsChanged() override;
  // The value item index stands for.
  std::string ValueOf(int index) const;

 private:
  detail::TControlFieldLink link_;
  TControlStrings values_;
};

}  // namespace ui
