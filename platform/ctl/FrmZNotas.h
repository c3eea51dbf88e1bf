#pragma once
#include <string>
#include <vector>

#include "ctl/NotesTable.h"
#include "ui/Form.h"

namespace ui {
class TListBox;
class TEdit;
class TCheckBox;
}  // namespace ui

namespace ctl {

// The notes dialog of one record: the notes kept so far (alerts marked), a new note with its
// alert mark, Agregar and Eliminar (the selected note, its author only, after confirmation).
class TFrmZNotas : public ui::TForm {
 public:
  explicit TFrmZNotas(rtl::TComponent* owner);
  UI_CLASS(TFrmZNotas, ui::TForm)

  // Shows the record's notes; the user code stamps new notes.
  void Preparar(TNotesTable& table, const TNotasClave& clave, const std::string& titulo, const std::string& usuario);
  const std::vector<TNota>& Notas() const { return notas_; }

  void BtnAgregarClick(rtl::TObject* sender);
  void BtnEliminarClick(rtl::TObject* sender);
  std::any FindMethod(const std::string& name) override;

 private:
  void Refresh();
  TNotesTable* table_ = nullptr;
  TNotasClave clave_;
  std::string usuario_;
  std::vector<TNota> notas_;
  ui::TListBox* list_ = nullptr;
  ui::TEdit* edit_ = nullptr;
  ui::TCheckBox* alert_ = nullptr;
};

}  // namespace ctl
