/*
 * Turns a button click into a date written to a dataset field. Click finds the field through the
 * data source, shows a modal dialog that starts at the field's date, and stores the choice if the
 * dataset is, or can be put, in an editing state. The data source is not owned, so
 * FreeNotification must drop the pointer when it goes.
 */
#include "ctl/ZqFecha.h"

#include <memory>

#include "ctl/FrmZqFecha.h"
#include "ctl/detail/Support.h"
#include "db/DataSet.h"
#include "db/DataSource.h"
#include "rtl/Exceptions.h"
#include "rtl/Properties.h"

namespace ctl {

using rtl::Is;

TZqFecha::TZqFecha(rtl::TComponent* owner) : ui::TSpeedButton(owner) {}

db::TField* TZqFecha::Field() const {
  db::TDataSet* ds = dataSource_ ? dataSource_->DataSet() : nullptr;
  if (!ds || !ds->Active()) return nullptr;
  return ds->FindField(datField_);
}

void TZqFecha::Click() {
  db::TDataSet* ds = dataSource_ ? dataSource_->DataSet() : nullptr;
  if (ds && ds->Active()) {
    db::TField* field = ds->FindField(datField_);
    if (!field)
      throw rtl::Exception("Error de parametrización de componente [" + Name() + "]: campo [" + datField_ +
                           "] no encontrado");
    struct FreeForm {
      void operator()(ui::TForm* f) const { ui::FreeComponent(f); }
    };
    // The custom deleter hands the form to FreeComponent even if ShowModal raises.
    std::unique_ptr<TFrmZqFecha, FreeForm> dialog(new TFrmZqFecha(nullptr));
    dialog->Preparar(field->IsNull() ? rtl::Date() : field->AsDateTime(), "Fecha - " + field->DisplayLabel());
    if (dialog->ShowModal() == ui::mrOk) {
      rtl::TDateTime chosen = dialog->Fecha();
      // The date is copied out first because this destroys the dialog, which is thus gone before a
      // field rule can raise.
      dialog.reset();
      // With AutoEdit off a browsing dataset stays in browse, and the next test then skips the
      // write.
      if (ds->State() == db::dsBrowse && dataSource_->AutoEdit()) ds->Edit();
      if (ds->State() == db::dsEdit || ds->State() == db::dsInsert) field->SetAsDateTime(chosen);
    }
  }
  ui::TSpeedButton::Click();
}

void TZqFecha::SetProperty(const std::string& name, const rtl::TPropValue& value) {
  if (Is(name, "DatField")) return SetDatField(value.AsText());
  ui::TSpeedButton::SetProperty(name, value);
}

void TZqFecha::SetReference(const std::string& name, rtl::TComponent* target) {
  if (Is(name, "DataSource")) {
    auto* ds = rtl::ReferenceAs<db::TDataSource>(target, "is not a data source");
    return SetDataSource(ds);
  }
  ui::TSpeedButton::SetReference(name, target);
}

void TZqFecha::FreeNotification(rtl::TComponent* freed) {
  if (freed == dataSource_) dataSource_ = nullptr;
  ui::TSpeedButton::FreeNotification(freed);
}

}  // namespace ctl
