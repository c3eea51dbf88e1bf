/*
 * Opens the notes dialog for the current record of a dataset. Click finds the key field, picks a
 * server, builds the key from company, form and record, and hands it to the dialog with a notes
 * table. The settings come from stored resources through SetProperty and SetReference, and
 * FreeNotification forgets a dataset or server that is freed.
 */
#include "ctl/ZNotas.h"

#include <memory>

#include "ctl/FrmZNotas.h"
#include "ctl/NotesTable.h"
#include "ctl/detail/Support.h"
#include "db/ClientDataSet.h"
#include "rtl/Exceptions.h"
#include "rtl/Properties.h"
#include "ui/Application.h"
#include "ui/Dialogs.h"

namespace ctl {

using rtl::Is;

TZNotas::TZNotas(rtl::TComponent* owner) : ui::TSpeedButton(owner) {}

db::IAppServerConnection* TZNotas::RemoteServer() const {
  if (remote_) return remote_;
  // A client dataset without a server of its own falls through to the owner's connection.
  if (auto* cds = dynamic_cast<db::SClientDataSet*>(dataSet_); cds && cds->RemoteServer()) return cds->RemoteServer();
  return detail::OwnerConnection(this);
}

void TZNotas::Click() {
  db::TField* key = nullptr;
  // The field is looked up only in an open dataset with rows. A DataField the dataset does not
  // have leaves key null and ends in the same message as a missing record.
  if (dataSet_ && dataSet_->Active() && !dataSet_->IsEmpty()) key = dataSet_->FindField(dataField_);
  if (!key || key->IsNull()) {
    ui::ShowMessage("No hay un registro seleccionado para sus notas.");
    return;
  }
  db::IAppServerConnection* server = RemoteServer();
  if (!server)
    throw rtl::Exception("Error de parametrización de componente [" + Name() + "]: no tiene conexión al servidor");
  TNotesTable table(*server);
  // The key value is kept as text whatever the field's type. Company 3, form FrmEmpl and key 1045
  // give {3, "FrmEmpl", "1045"}; without NombreForma the owner's name is used.
  TNotasClave clave{ui::Application->Tag, nombreForma_.empty() ? (Owner() ? Owner()->Name() : "") : nombreForma_,
                    key->AsString()};
  struct FreeForm {
    void operator()(ui::TForm* f) const { ui::FreeComponent(f); }
  };
  std::unique_ptr<TFrmZNotas, FreeForm> dialog(new TFrmZNotas(nullptr));
  dialog->Preparar(table, clave, tituloForma_, codigoUsuario_);
  dialog->ShowModal();
  // The dialog is gone before the OnClick handler runs.
  dialog.reset();
  ui::TSpeedButton::Click();
}

void TZNotas::SetProperty(const std::string& name, const rtl::TPropValue& value) {
  if (Is(name, "DataField")) return SetDataField(value.AsText());
  if (Is(name, "TituloForma")) return SetTituloForma(value.AsText());
  if (Is(name, "NombreForma")) return SetNombreForma(value.AsText());
  if (Is(name, "CodigoUsuario")) return SetCodigoUsuario(value.AsText());
  ui::TSpeedButton::SetProperty(name, value);
}

void TZNotas::SetReference(const std::string& name, rtl::TComponent* target) {
  if (Is(name, "DataSet")) {
    auto* ds = rtl::ReferenceAs<db::TDataSet>(target, "is not a dataset");
    return SetDataSet(ds);
  }
  if (Is(name, "RemoteServer")) {
    auto* server = rtl::ReferenceAs<db::IAppServerConnection>(target, "is not a server connection");
    remote_ = server;
    remoteComponent_ = target;
    return;
  }
  ui::TSpeedButton::SetReference(name, target);
}

void TZNotas::FreeNotification(rtl::TComponent* freed) {
  if (freed == dataSet_) dataSet_ = nullptr;
  if (freed == remoteComponent_) remote_ = nullptr, remoteComponent_ = nullptr;
  ui::TSpeedButton::FreeNotification(freed);
}

}  // namespace ctl
