#pragma once
#include <any>
#include <memory>
#include <string>

#include "rtl/StringList.h"
#include "ui/Form.h"

namespace db {
class IAppServerConnection;
class SClientDataSet;
class TDataSet;
class TDataSource;
class TField;
}  // namespace db
namespace ui {
class TBitBtn;
class TEdit;
class TImage;
class TLabel;
class TPanel;
class TSpeedButton;
}  // namespace ui
namespace ctl {
class TVelmarDBgrid;
class TZNavegador;
class TZPField;
class TZQDBQbe;
class TZqCmbCodigo;
}  // namespace ctl

// The lookup dialog the field pickers open: runs the picker's SQL, narrows the rows by example
// or by an incremental search, and hands the accepted row's columns back and into the
// destination fields. One instance for the module's life, hidden between runs.
class TCaptura : public ui::TForm {
 public:
  explicit TCaptura(rtl::TComponent* owner);
  UI_CLASS(TCaptura, ui::TForm)
  std::any FindMethod(const std::string& handlerName) override;

  // Runs the dialog with the picker's settings; true when a row was accepted.
  bool CapturarCampo(ctl::TZPField* picker);
  // Runs the dialog over the SQL lines; pValores receives the accepted row's values (left as it
  // was when none were gathered). True when accepted by OK or by a double-click on a row.
  bool EjecutarCaptura(db::IAppServerConnection* pRemoteServer, db::TDataSet* pDataSet,
                       const rtl::TStringList& pSQL, const rtl::TStringList& pVariables,
                       const rtl::TStringList& pDestino, rtl::TStringList& pValores,
                       const rtl::TStringList& pTitulos, const std::string& pTitulo);

  void FormShow(rtl::TObject* Sender);
  // Copies the current row's columns into the values list and the destination fields.
  void BitBtnAceptarClick(rtl::TObject* Sender);
  void Datos1DataChange(rtl::TObject* Sender, db::TField* Field);
  void CdsTmpAfterOpen(db::TDataSet* DataSet);
  void DBGrid1DblClick(rtl::TObject* Sender);
  void CmbCamposClick(rtl::TObject* Sender);
  void edtBusquedaKeyPress(rtl::TObject* Sender, char32_t& Key);
  void edtBusquedaChange(rtl::TObject* Sender);
  void SpeedButton1Click(rtl::TObject* Sender);

  // Components of the stored resource (owned by the form).
  ui::TLabel* Label3 = nullptr;
  ctl::TZqCmbCodigo* CmbCampos = nullptr;
  ui::TLabel* Label4 = nullptr;
  ui::TEdit* edtBusqueda = nullptr;
  ui::TLabel* Label5 = nullptr;
  ui::TEdit* edtValor = nullptr;
  ui::TSpeedButton* SpeedButton1 = nullptr;
  ctl::TVelmarDBgrid* DBGrid1 = nullptr;
  ctl::TZNavegador* ZNavegador1 = nullptr;
  ui::TPanel* Panel2 = nullptr;
  ui::TBitBtn* BitBtnAceptar = nullptr;
  ui::TBitBtn* BitBtn2 = nullptr;
  ctl::TZQDBQbe* ZQDBQbe1 = nullptr;
  ui::TBitBtn* BitBtn3 = nullptr;
  ui::TPanel* sistemas = nullptr;
  ui::TImage* ImgVelmar = nullptr;
  ui::TLabel* LblVersion = nullptr;
  ui::TLabel* LblNmVersion = nullptr;
  db::TDataSource* Datos1 = nullptr;
  db::SClientDataSet* CdsTmp = nullptr;

  // The last run's lists: the values gathered, the variable and destination lines.
  const rtl::TStringList& Valores() const { return FValores; }
  const rtl::TStringList& Variables() const { return FVariables; }
  const rtl::TStringList& Destino() const { return FDestino; }

 private:
  bool FBoAbrir = true;
  rtl::TStringList FValores;
  rtl::TStringList FVariables;
  rtl::TStringList FDestino;
  db::TDataSet* FDataSet = nullptr;
};

// The module's one instance, made at load and freed at unload; hidden between runs.
extern TCaptura* Captura;

// Settings of the dialog's run; "S" lets the accept step start an insert (no rows) or an edit
// (rows) in a browsed destination. Empty: only a destination already in edit or insert is written.
extern std::string gStInsertar;
extern std::string gStEditar;
