#pragma once
#include <string>
#include <vector>

#include "ctl/FrmZNivel.h"
#include "ui/SpeedButton.h"

namespace db {
class IAppServerConnection;
}

namespace ctl {

// The level picker: shows an organisation tree of a company (gn_arbol, gn_anive, gn_nivel, read
// through the server with the client-text provider) in a modal dialog and tells which node the
// user chose. NivelCaptura is the least level a chosen node must have (0 and 1: any node).
class TZNivel : public ui::TSpeedButton {
 public:
  explicit TZNivel(rtl::TComponent* owner);
  UI_CLASS(TZNivel, ui::TSpeedButton)

  int NivelCaptura() const { return nivelCaptura_; }
  void SetNivelCaptura(int level) { nivelCaptura_ = level; }
  // A stored setting: the whole tree is read at once either way.
  bool OnDemand() const { return onDemand_; }
  void SetOnDemand(bool on) { onDemand_ = on; }
  // The server the tree is read from; without one, the connection of the picker's owner.
  db::IAppServerConnection* RemoteServer() const;
  void SetRemoteServer(db::IAppServerConnection* server);

  // Reads the tree arbol of kind ide of company empr and lets the user choose a node; answers
  // Seleccionado. A tree the company does not have raises. Cancelling chooses nothing.
  bool EjecutarFrmNiveles(int empr, int arbol, const std::string& ide);
  bool Seleccionado() const { return seleccionado_; }
  // The chosen node's id (rmt_aniv); 0 when none was chosen.
  int NivelSeleccionado() const { return nivelSeleccionado_; }

  void SetProperty(const std::string& name, const rtl::TPropValue& value) override;
  void SetReference(const std::string& name, rtl::TComponent* target) override;
  void FreeNotification(rtl::TComponent* freed) override;

 private:
  int nivelCaptura_ = 0;
  bool onDemand_ = false;
  bool seleccionado_ = false;
  int nivelSeleccionado_ = 0;
  db::IAppServerConnection* remote_ = nullptr;
  rtl::TComponent* remoteComponent_ = nullptr;
};

}  // namespace ctl
