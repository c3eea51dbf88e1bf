#pragma once
#include <string>

#include "db/DataSource.h"
#include "ui/CheckBox.h"
#include "ui/detail/ControlLinks.h"

namespace ui {

// A tick box bound to a field: ticked for ValueChecked, unticked for ValueUnchecked, greyed for
// null or any other value. Its click event runs whenever its state changes, also when it follows
// a new value of its field. A user's click writes the other value at once (starting an edit).
class TDBCheckBox : public TCustomCheckBox {
 public:
  explicit TDBCheckBox(rtl::TComponent* owner);
  ~TDBCheckBox() override;
  UI_CLASS(TDBCheckBox, TCustomCheckBox)

  db::TDataSource* DataSource() const { return link_.DataSource(); }
  void SetDataSource(db::TDataSource* source);
  const std::string& DataField() const { return link_.FieldName(); }
  void SetDataField(const std::string& name);
  db::TField* Field() const { return link_.Field(); }
  // Values separated by ';' all count; the first is the one written.
  const std::string& ValueChecked() const { return valueChecked_; }
  void SetValueChecked(const std::string& v);
  const std::string& ValueUnchecked() const { return valueUnchecked_; }
  void SetValueUnchecked(const std::string& v);
  bool ReadOnly = false;

  void Toggle() override;

  void SetProperty(const std::string& name, const rtl::TPropValue& value) override;
  void SetReference(const std::string& name, rtl::TComponent* target) override;

 protected:
  // The state the field's value gives.
  virtual TCheckBoxState FieldState() const;
  virtual void DataChange();

 private:
  detail::TControlFieldLink link_;
  std::string valueChecked_ = "True";
  std::string valueUnchecked_ = "False";
};

}  // namespace ui
