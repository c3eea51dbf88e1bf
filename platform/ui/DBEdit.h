#pragma once
#include <string>

#include "db/DataSource.h"
#include "ui/Edit.h"
#include "ui/detail/ControlLinks.h"

namespace ui {

// An edit bound to a field. It shows the field's text after every row change and field write;
// typing starts an edit of the dataset (when the data source allows); leaving the edit (or a
// post) writes the text into the field through the field's rules. A refused value raises out of
// the exit, so the focus and the typed text stay.
class TDBEdit : public TCustomEdit {
 public:
  explicit TDBEdit(rtl::TComponent* owner);
  ~TDBEdit() override;
  UI_CLASS(TDBEdit, TCustomEdit)

  db::TDataSource* DataSource() const { return link_.DataSource(); }
  void SetDataSource(db::TDataSource* source);
  const std::string& DataField() const { return link_.FieldName(); }
  void SetDataField(const std::string& name);
  // nullptr while the dataset is closed or has no such field.
  db::TField* Field() const { return link_.Field(); }
  // The field's.
  TAlignment Alignment() const override;
  // Typed text not yet written into the field.
  bool Pending() const { return pending_; }

  void DoEnter() override;
  void DoExit() override;

  void SetProperty(const std::string& name, const rtl::TPropValue& value) override;
  void SetReference(const std::string& name, rtl::TComponent* target) override;

 protected:
  // The field's text into the edit (the shown form unless the edit has the focus).
  virtual void DataChange();
  // The pending text into the field.
  virtual void UpdateData();
  bool BeforeEditKey(char32_t& key) override;
  bool CanEditText() const override;
  void EscapeKey() override;
  void Change() override;
  // A text field's size limits typing unless MaxLength says otherwise.
  int EffectiveMaxLength() const override;

 private:
  detail::TControlFieldLink link_;
  bool pending_ = false;
  bool fromData_ = false;
};

}  // namespace ui
