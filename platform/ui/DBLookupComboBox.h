#pragma once
#include <string>
#include <vector>

#include "db/DataSource.h"
#include "rtl/Variant.h"
#include "ui/WinControl.h"
#include "ui/detail/ControlLinks.h"

namespace ui {

// A drop-down list of the rows of another dataset (the list source), showing the list field of
// the row whose key field equals the bound field's value; its text is empty when no row
// matches. A user's pick writes the row's key into the field (starting an edit) and runs the
// click event. Bound to a lookup field, it writes the lookup's key field instead.
class TDBLookupComboBox : public TWinControl {
 public:
  explicit TDBLookupComboBox(rtl::TComponent* owner);
  ~TDBLookupComboBox() override;
  UI_CLASS(TDBLookupComboBox, TWinControl)

  db::TDataSource* DataSource() const { return link_.DataSource(); }
  void SetDataSource(db::TDataSource* source);
  const std::string& DataField() const { return link_.FieldName(); }
  void SetDataField(const std::string& name);
  db::TField* Field() const { return link_.Field(); }
  db::TDataSource* ListSource() const { return listLink_.DataSource(); }
  void SetListSource(db::TDataSource* source);
  const std::string& KeyField() const { return keyField_; }
  void SetKeyField(const std::string& name);
  // Several names may be given separated by ';': the first is shown.
  const std::string& ListField() const { return listField_; }
  void SetListField(const std::string& name);
  bool ReadOnly = false;
  int DropDownRows = 7;

  // The key shown (the field's value when bound); setting it from code runs no event.
  const rtl::Variant& KeyValue() const { return keyValue_; }
  void SetKeyValue(const rtl::Variant& key);

  // The list's rows as the drop-down shows them (read without moving the list's row).
  struct TListItem {
    rtl::Variant key;
    std::string text;
  };
  std::vector<TListItem> ListItems() const;

  TNotifyEvent OnCloseUp;
  TNotifyEvent OnDropDown;

  // The user picks row index of the list.
  virtual void ChooseItem(int index);

  void SetProperty(const std::string& name, const rtl::TPropValue& value) override;
  void SetEvent(const std::string& eventName, const std::any& handler) override;
  void SetReference(const std::string& name, rtl::TComponent* target) override;

 protected:
  virtual void DataChange();
  // The text for the current key.
  void UpdateText();

 private:
  detail::TControlFieldLink link_;
  detail::TControlDataLink listLink_;
  std::string keyField_;
  std::string listField_;
  rtl::Variant keyValue_;

  struct TListBinding {
    db::TDataSet* dataSet = nullptr;
    std::string keyField, listField;
  };
  TListBinding List() const;
  db::TField* TargetField() const;
};

}  // namespace ui
