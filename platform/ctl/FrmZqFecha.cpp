/*
 * Edits a date as text and accepts it only when it parses. Writing and reading both use the
 * current ShortDateFormat, so the text Preparar or Hoy puts in the edit has the form Aceptar
 * expects.
 */
#include "ctl/FrmZqFecha.h"

#include "ctl/QbeCriteria.h"
#include "ctl/Registration.h"
#include "forms/Reader.h"
#include "rtl/FormatSettings.h"
#include "rtl/SysUtils.h"
#include "ui/Dialogs.h"
#include "ui/Edit.h"

namespace ctl {

TFrmZqFecha::TFrmZqFecha(rtl::TComponent* owner) : ui::TForm(owner) {
  RegisterClasses();
  forms::ReadComponentResource(this, "FrmZqFecha");
  edit_ = rtl::FindPublished<ui::TEdit>(*this, "EdtFecha");
}

std::any TFrmZqFecha::FindMethod(const std::string& name) {
  static const rtl::TPublished<TFrmZqFecha> table{{"BtnAceptarClick", &TFrmZqFecha::BtnAceptarClick},
                                                  {"BtnHoyClick", &TFrmZqFecha::BtnHoyClick}};
  auto found = table.Find(this, name);
  return found.has_value() ? found : ui::TForm::FindMethod(name);
}

void TFrmZqFecha::Preparar(rtl::TDateTime fecha, const std::string& titulo) {
  fecha_ = fecha;
  // An empty title keeps the caption the form already has.
  if (!titulo.empty()) SetCaption(titulo);
  edit_->SetText(rtl::FormatDateTime(rtl::FormatSettings().ShortDateFormat, fecha));
  SetActiveControl(edit_);
}

void TFrmZqFecha::BtnAceptarClick(rtl::TObject*) {
  rtl::TDateTime d;
  // Parsing goes into a local, so a rejected text leaves fecha_ as it was.
  if (!TryParseDate(edit_->Text(), rtl::FormatSettings().ShortDateFormat, d)) {
    ui::MessageDlg("Fecha no válida: '" + rtl::Trim(edit_->Text()) + "'", ui::mtError, {ui::mbOK});
    edit_->SetFocus();
    return;
  }
  fecha_ = d;
  SetModalResult(ui::mrOk);
}

void TFrmZqFecha::BtnHoyClick(rtl::TObject*) {
  // Changes the text only; fecha_ follows when Aceptar is pressed.
  edit_->SetText(rtl::FormatDateTime(rtl::FormatSettings().ShortDateFormat, rtl::Date()));
}

}  // namespace ctl
