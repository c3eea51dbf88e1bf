#pragma once
#include <any>
#include <memory>
#include <string>

#include "rtl/StringList.h"
#include "rtl/Variant.h"
#include "ui/Form.h"

namespace db {
class TDataSet;
}
namespace ui {
class TBitBtn;
class TEdit;
class TImage;
class TLabel;
class TListBox;
class TPanel;
}  // namespace ui

// The general selection dialog: one name out of a sorted list, found by typing its first letters.
// Made, shown and freed by MostrarBusqueda for each use.
class TFrmBusqueda : public ui::TForm {
 public:
  explicit TFrmBusqueda(rtl::TComponent* owner);
  ~TFrmBusqueda() override;
  UI_CLASS(TFrmBusqueda, ui::TForm)
  std::any FindMethod(const std::string& handlerName) override;

  void FormCreate(rtl::TObject* Sender);
  // Copies the shown entries for the search and puts the cursor in the search edit.
  void FormShow(rtl::TObject* Sender);
  void FormClose(rtl::TObject* Sender, ui::TCloseAction& Action);
  void EdtBuscarChange(rtl::TObject* Sender);
  // The chosen entry's text goes into the search edit.
  void LstBxProgramasClick(rtl::TObject* Sender);
  void LstBxProgramasDblClick(rtl::TObject* Sender);
  // Selects the first entry that does not sort before the trimmed search text; a text after
  // every entry keeps the selection.
  void BusquedaTotal();

  // Components of the stored resource (owned by the form).
  ui::TImage* Image1 = nullptr;
  ui::TPanel* Panel1 = nullptr;
  ui::TLabel* Label1 = nullptr;
  ui::TEdit* EdtBuscar = nullptr;
  ui::TListBox* LstBxProgramas = nullptr;
  ui::TBitBtn* BitBtn1 = nullptr;
  ui::TBitBtn* BitBtn2 = nullptr;

  // The list box's entries in their shown order, from show to close.
  std::unique_ptr<rtl::TStringList> LstAuxiliar;
};

// The dialog while MostrarBusqueda runs, else nullptr.
extern TFrmBusqueda* FrmBusqueda;

// Fills the parallel lists from every row of the dataset: the trimmed code and name of each row
// where both are non-null and not blank. The dataset is left at its end.
void LlenarListas(db::TDataSet& pDataSet, const std::string& pStCampoCodigo, const std::string& pStCampoNombre,
                  rtl::TStringList& pLstCodigos, rtl::TStringList& pLstItems);

// Shows the dialog over the names; pResultado := the chosen name's code as text, or Null when the
// dialog is cancelled or accepted with nothing chosen. Neither list is changed.
void MostrarBusqueda(const rtl::TStringList& pLstItems, const rtl::TStringList& pLstCodigos,
                     rtl::Variant& pResultado);
