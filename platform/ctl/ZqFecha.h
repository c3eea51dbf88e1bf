#pragma once
#include <string>

#include "ui/SpeedButton.h"

namespace db {
class TDataSource;
class TField;
}  // namespace db

namespace ctl {

// The date picker of one date field (DatField of the data source's dataset): its click, by the
// user or from code, lets the user choose a date in a modal chooser and writes it through the
// field, so the field's rules and reactions run. A browsing dataset is put into edit first, as
// any data-aware control does.
class TZqFecha : public ui::TSpeedButton {
 public:
  explicit TZqFecha(rtl::TComponent* owner);
  UI_CLASS(TZqFecha, ui::TSpeedButton)

  db::TDataSource* DataSource() const { return dataSource_; }
  void SetDataSource(db::TDataSource* source) { dataSource_ = source; }
  const std::string& DatField() const { return datField_; }
  void SetDatField(const std::string& name) { datField_ = name; }
  // The field written; nullptr while the dataset is closed or lacks it.
  db::TField* Field() const;

  // Chooses and writes the date, then OnClick. With the dataset closed nothing is chosen; a field
  // the open dataset lacks is a fault of the settings and raises. A refused date raises the
  // field rule's error and leaves the field as it was.
  void Click() override;

  void SetProperty(const std::string& name, const rtl::TPropValue& value) override;
  void SetReference(const std::string& name, rtl::TComponent* target) override;
  void FreeNotification(rtl::TComponent* freed) override;

 private:
  db::TDataSource* dataSource_ = nullptr;
  std::string datField_;
};

}  // namespace ctl
