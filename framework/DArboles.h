#pragma once
#include <any>
#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "forms/GlobalRoots.h"
#include "rtl/Variant.h"
#include "ui/DataModule.h"

namespace db {
class IAppServerConnection;
class SClientDataSet;
class SDCOMConnection;
class SDataSource;
}  // namespace db
namespace rtl {
class TStringList;
}
namespace ui {
class TBitmap;
class TImageList;
class TTreeView;
}  // namespace ui

// Level path of a node: slots 1 to 7 the level codes from the top level down, 8 the node id,
// 9 the tree code; slot 0 stays 0.
using TNivelesArbol = std::array<int32_t, 10>;

// Image and selected image of a level node, by the level of the node just added under it: level 1
// 0 and 1, level 2 2 and 3, level 3 4 and 4, levels 4 to 6 5 and 5; any other level keeps the
// pair before (0 and 0 at the start of a build).
std::pair<int, int> ImagenesNivel(int nivel, std::pair<int, int> anterior);
// The root's text for a tree code that the tree list does not hold.
std::string RaizArbolNoExiste(int16_t pSmArbol);

// The organisation trees of the current company: the trees, their nodes, the level headers and
// the level values, the node images, and the services other units build their tree views with.
// It only reads its datasets: it never opens, closes, edits or posts them.
class TDtmArboles : public ui::TDataModule {
 public:
  explicit TDtmArboles(rtl::TComponent* owner);
  ~TDtmArboles() override;
  std::string ClassName() const override { return "TDtmArboles"; }
  bool InheritsFrom(const std::string& className) const override;
  std::any FindMethod(const std::string& handlerName) override;

  // Points every client dataset of the module at the server, with the provider "DtsPTemporal".
  void AsignarConexion(db::IAppServerConnection* pRemoteServier);
  // Codes and names of the trees from the current row of QryArboles to its end (parallel lists);
  // QryArboles is left on its first row. Nothing while QryGnANive is closed.
  void LlenarArboles(rtl::TStringList& pStCodigos, rtl::TStringList& pStItems);
  // Builds tree pSmArbol in pArbol: a root named after the tree, its level nodes (indexed in
  // pLstNodos by node id) and under each node the positions of pQryDatos (indexed in LstPlanta by
  // position id and in LstCodigo by employee code). pQryDatos must be open and filtered; it gets
  // its filter back at the end. QryGnANive and QryDetNiveles keep the filter on the tree.
  void LlenarArbolNiveles(ui::TTreeView& pArbol, db::SClientDataSet& pQryDatos, db::SClientDataSet* pQryCargos,
                          int16_t pSmArbol, rtl::TStringList& pLstNodos, rtl::TStringList* LstPlanta,
                          rtl::TStringList* LstCodigo);
  // Selects (and focuses, when visible) the node that LstBusqueda holds under pStBusqueda.
  void Busqueda(ui::TTreeView& pArbol, const rtl::TStringList& LstBusqueda, const std::string& pStBusqueda);
  // The level path of a node of QryGnANive (under its current filter); raises
  // "No Existe Identificador asociado" for an id it does not hold.
  void CalculaNiveles(int32_t pIntNodo, TNivelesArbol& pNiveles);
  // Name of the level value that node pIntNivel of tree pSmArbol places; Null when the node or
  // its level value is not there.
  rtl::Variant NombreNivel(int16_t pSmArbol, int32_t pIntNivel);
  // Copies image pIndice of the node images into pBitMap; raises EListError for an index the
  // list does not have.
  void RecuperarImagen(int16_t pIndice, ui::TBitmap& pBitMap);

  // Creation handler: the node images from the bitmap "Hojas".
  void DtmArbolesCreate(rtl::TObject* Sender);

  // Components of the stored resource (owned by the data module).
  db::SClientDataSet* QryArboles = nullptr;
  db::SClientDataSet* QryGnANive = nullptr;
  db::SClientDataSet* QryNiveles = nullptr;
  db::SClientDataSet* QryDetNiveles = nullptr;
  db::SDataSource* DtsArboles = nullptr;

 private:
  // Other resources name this module's components as DtmArboles.X (the contract form's combo).
  forms::GlobalRootRegistration registro_{"DtmArboles", this};
  ui::TImageList* ListaImagenes = nullptr;
  // Part of the unit's interface; nothing sets or reads it.
  [[maybe_unused]] db::SDCOMConnection* gDCServidor = nullptr;
};

// The module's one instance, made at load and freed at unload.
extern TDtmArboles* DtmArboles;
