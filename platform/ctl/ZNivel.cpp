/*
 * Reads one company's tree and its nodes from the server, shows them in a modal dialog and keeps
 * the node the user accepted. EjecutarFrmNiveles does the whole round: it clears the last result,
 * runs two queries with the same three parameters, fills the dialog and stores the choice that
 * Seleccionado and NivelSeleccionado report. The server comes from RemoteServer, and the remaining
 * methods load the settings and drop the server when it is freed.
 */
#include "ctl/ZNivel.h"

#include <memory>

#include "ctl/detail/Support.h"
#include "db/Connection.h"
#include "rtl/Exceptions.h"
#include "rtl/Properties.h"
#include "rtl/SysUtils.h"

namespace ctl {

using rtl::Is;

namespace {

constexpr const char* kProvider = "DtsPTemporal";

std::vector<db::ParamValue> TreeParams(int empr, int arbol, const std::string& ide) {
  return {{"pcodempr", db::TFieldType::SmallInt, rtl::Variant(empr)},
          {"pcodarbo", db::TFieldType::SmallInt, rtl::Variant(arbol)},
          {"pidearbo", db::TFieldType::String, rtl::Variant(ide)}};
}

// A null number becomes 0, the value that also stands for no node.
int IntOf(const rtl::Variant& v) { return v.IsEmptyOrNull() ? 0 : v.AsInteger(); }

}  // namespace

TZNivel::TZNivel(rtl::TComponent* owner) : ui::TSpeedButton(owner) {}

db::IAppServerConnection* TZNivel::RemoteServer() const { return remote_ ? remote_ : detail::OwnerConnection(this); }

void TZNivel::SetRemoteServer(db::IAppServerConnection* server) {
  remote_ = server;
  // The same server is kept as a component too, because FreeNotification is told of components,
  // not connections. The cast gives null for a server that is not a component.
  remoteComponent_ = dynamic_cast<rtl::TComponent*>(server);
}

bool TZNivel::EjecutarFrmNiveles(int empr, int arbol, const std::string& ide) {
  // The old result is cleared before anything can raise, so a failed call never leaves the
  // previous choice standing.
  seleccionado_ = false;
  nivelSeleccionado_ = 0;
  db::IAppServerConnection* server = RemoteServer();
  if (!server)
    throw rtl::Exception("Error de parametrización de componente [" + Name() + "]: no tiene conexión al servidor");

  // This query supplies the dialog's title and tells a tree that does not exist, which raises,
  // from one that merely has no nodes, which is still shown.
  auto tree = server->Fetch(kProvider,
                            "select nom_arbo from gn_arbol\r\n"
                            "where cod_empr = :pcodempr and cod_arbo = :pcodarbo and ide_arbo = :pidearbo\r\n",
                            TreeParams(empr, arbol, ide));
  if (tree.RowCount() == 0)
    throw rtl::Exception("El árbol " + std::to_string(arbol) + " no existe para la empresa " + std::to_string(empr));
  // The left join keeps a node that has no row in gn_nivel; its name is then null and is shown as
  // empty text.
  auto rows = server->Fetch(kProvider,
                            "select a.rmt_aniv, a.num_nive, a.cod_nive, a.rmt_ante, n.nom_nive\r\n"
                            "from gn_anive a left join gn_nivel n\r\n"
                            "  on n.cod_empr = a.cod_empr and n.cod_arbo = a.cod_arbo\r\n"
                            " and n.num_nive = a.num_nive and n.cod_nive = a.cod_nive\r\n"
                            "where a.cod_empr = :pcodempr and a.cod_arbo = :pcodarbo and a.ide_arbo = :pidearbo\r\n"
                            "order by a.num_nive, a.rmt_aniv\r\n",
                            TreeParams(empr, arbol, ide));
  std::vector<TNodoNivel> nodos;
  // The columns are taken by position, so the order of the select list above and of these indexes
  // must change together.
  for (const auto& r : rows.Rows())
    nodos.push_back({IntOf(r[0]), IntOf(r[1]), IntOf(r[2]), IntOf(r[3]), rtl::TrimRight(rtl::VarToStr(r[4]))});

  // The form is released through ui::FreeComponent instead of delete, also when an exception
  // leaves the method.
  struct FreeForm {
    void operator()(ui::TForm* f) const { ui::FreeComponent(f); }
  };
  std::unique_ptr<TFrmZNivel, FreeForm> dialog(new TFrmZNivel(nullptr));
  dialog->Preparar(rtl::TrimRight(rtl::VarToStr(tree.Rows()[0][0])), nodos, nivelCaptura_);
  // Accepting with no node chosen (0) counts as choosing nothing.
  if (dialog->ShowModal() == ui::mrOk && dialog->Elegido() != 0) {
    seleccionado_ = true;
    nivelSeleccionado_ = dialog->Elegido();
  }
  return seleccionado_;
}

void TZNivel::SetProperty(const std::string& name, const rtl::TPropValue& value) {
  if (Is(name, "NivelCaptura")) return SetNivelCaptura(int(value.AsInt()));
  if (Is(name, "OnDemand")) return SetOnDemand(value.AsBool());
  ui::TSpeedButton::SetProperty(name, value);
}

void TZNivel::SetReference(const std::string& name, rtl::TComponent* target) {
  if (Is(name, "RemoteServer")) {
    auto* server = rtl::ReferenceAs<db::IAppServerConnection>(target, "is not a server connection");
    return SetRemoteServer(server);
  }
  ui::TSpeedButton::SetReference(name, target);
}

void TZNivel::FreeNotification(rtl::TComponent* freed) {
  if (freed == remoteComponent_) remote_ = nullptr, remoteComponent_ = nullptr;
  ui::TSpeedButton::FreeNotification(freed);
}

}  // namespace ctl
