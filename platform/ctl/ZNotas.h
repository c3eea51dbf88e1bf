#pragma once
#include <string>

#include "ui/SpeedButton.h"

namespace db {
class TDataSet;
class IAppServerConnection;
}  // namespace db

namespace ctl {

// The notes button of a form: its click opens the notes and alerts kept for the dataset's current
// record, found by the form name and the value of DataField (and the company in the
// application's Tag), in the platform table gn_notas. New notes carry CodigoUsuario.
class TZNotas : public ui::TSpeedButton {
 public:
  explicit TZNotas(rtl::TComponent* owner);
  UI_CLASS(TZNotas, ui::TSpeedButton)

  db::TDataSet* DataSet() const { return dataSet_; }
  void SetDataSet(db::TDataSet* dataSet) { dataSet_ = dataSet; }
  // The key field of the record the notes belong to.
  const std::string& DataField() const { return dataField_; }
  void SetDataField(const std::string& name) { dataField_ = name; }
  // The dialog's caption names the form by its title.
  const std::string& TituloForma() const { return tituloForma_; }
  void SetTituloForma(const std::string& title) { tituloForma_ = title; }
  // The form the notes are kept under.
  const std::string& NombreForma() const { return nombreForma_; }
  void SetNombreForma(const std::string& name) { nombreForma_ = name; }
  // The logged-in user, who signs new notes.
  const std::string& CodigoUsuario() const { return codigoUsuario_; }
  void SetCodigoUsuario(const std::string& code) { codigoUsuario_ = code; }
  // The server the notes are read from and written to; when none is given, the dataset's remote
  // server, else the connection of the owner.
  db::IAppServerConnection* RemoteServer() const;
  void SetRemoteServer(db::IAppServerConnection* server) { remote_ = server; }

  // Opens the notes dialog for the current record, then OnClick. Without a current record (no
  // dataset, closed, empty, or a null key) it says so and opens nothing.
  void Click() override;

  void SetProperty(const std::string& name, const rtl::TPropValue& value) override;
  void SetReference(const std::string& name, rtl::TComponent* target) override;
  void FreeNotification(rtl::TComponent* freed) override;

 private:
  db::TDataSet* dataSet_ = nullptr;
  std::string dataField_;
  std::string tituloForma_;
  std::string nombreForma_;
  std::string codigoUsuario_;
  db::IAppServerConnection* remote_ = nullptr;
  rtl::TComponent* remoteComponent_ = nullptr;
};

}  // namespace ctl
