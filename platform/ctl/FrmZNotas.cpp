/*
 * Lists a record's notes and lets the user add or delete one through TNotesTable. Preparar must
 * run first, since it supplies the table, key and user that the handlers work with. After each
 * change Refresh reads the notes again, so notas_ and the list box are rebuilt together from what
 * is stored.
 */
#include "ctl/FrmZNotas.h"

#include "ctl/Registration.h"
#include "forms/Reader.h"
#include "rtl/DateTime.h"
#include "rtl/SysUtils.h"
#include "ui/CheckBox.h"
#include "ui/Dialogs.h"
#include "ui/Edit.h"
#include "ui/Label.h"
#include "ui/ListBox.h"

namespace ctl {

TFrmZNotas::TFrmZNotas(rtl::TComponent* owner) : ui::TForm(owner) {
  RegisterClasses();
  forms::ReadComponentResource(this, "FrmZNotas");
  list_ = rtl::FindPublished<ui::TListBox>(*this, "LstNotas");
  edit_ = rtl::FindPublished<ui::TEdit>(*this, "EdtNota");
  alert_ = rtl::FindPublished<ui::TCheckBox>(*this, "ChkAlerta");
}

std::any TFrmZNotas::FindMethod(const std::string& name) {
  static const rtl::TPublished<TFrmZNotas> table{{"BtnAgregarClick", &TFrmZNotas::BtnAgregarClick},
                                                 {"BtnEliminarClick", &TFrmZNotas::BtnEliminarClick}};
  auto found = table.Find(this, name);
  return found.has_value() ? found : ui::TForm::FindMethod(name);
}

void TFrmZNotas::Preparar(TNotesTable& table, const TNotasClave& clave, const std::string& titulo,
                          const std::string& usuario) {
  // Only the address is kept, so the table must outlive the dialog's use of it.
  table_ = &table;
  clave_ = clave;
  usuario_ = usuario;
  SetCaption(titulo.empty() ? "Notas / Alertas" : "Notas / Alertas - " + titulo);
  if (auto* l = dynamic_cast<ui::TLabel*>(FindComponent("LblRegistro"))) l->SetCaption("Registro: " + clave.llave);
  SetActiveControl(edit_);
  Refresh();
}

void TFrmZNotas::Refresh() {
  notas_ = table_->Leer(clave_);
  list_->Items().BeginUpdate();
  list_->Items().Clear();
  // One row is added per note in the order of notas_; BtnEliminarClick relies on this when it uses
  // the row index as an index into notas_.
  for (const auto& n : notas_)
    list_->Items().Add(std::string(n.alerta ? "[ALERTA] " : "") + n.texto + "  (" + n.usuario + " " +
                       rtl::FormatDateTime("dd/mm/yyyy hh:nn", n.hora) + ")");
  list_->Items().EndUpdate();
}

void TFrmZNotas::BtnAgregarClick(rtl::TObject*) {
  std::string texto = rtl::Trim(edit_->Text());
  if (texto.empty()) {
    ui::ShowMessage("Escriba el texto de la nota.");
    return;
  }
  table_->Agregar(clave_, texto, alert_->Checked(), usuario_);
  // The entry is cleared only after Agregar returns, so an exception there leaves the typed text
  // in place.
  edit_->SetText("");
  alert_->SetChecked(false);
  Refresh();
}

void TFrmZNotas::BtnEliminarClick(rtl::TObject*) {
  int k = list_->ItemIndex();
  if (k < 0 || k >= static_cast<int>(notas_.size())) return;
  // Leer strips trailing blanks from the stored author, so the current user is trimmed as well
  // before the two are compared.
  if (!rtl::SameText(notas_[k].usuario, rtl::Trim(usuario_))) {
    ui::ShowMessage("Solo el autor puede eliminar la nota.");
    return;
  }
  if (ui::MessageDlg("¿Desea eliminar la nota seleccionada?", ui::mtConfirmation, ui::mbYesNo) != ui::mrYes) return;
  table_->Eliminar(clave_, notas_[k].numero);
  Refresh();
}

}  // namespace ctl
