#pragma once
#include "rtl/DateTime.h"
#include "ui/Form.h"

namespace ui {
class TEdit;
}

namespace ctl {

// The date chooser: the date as text in the process's short date format, Hoy for today;
// Aceptar stays open, with the fault shown, until the text is a date.
class TFrmZqFecha : public ui::TForm {
 public:
  explicit TFrmZqFecha(rtl::TComponent* owner);
  UI_CLASS(TFrmZqFecha, ui::TForm)

  void Preparar(rtl::TDateTime fecha, const std::string& titulo);
  // The date accepted (valid once the dialog ended with mrOk).
  rtl::TDateTime Fecha() const { return fecha_; }
  ui::TEdit* EdtFecha() const { return edit_; }

  void BtnAceptarClick(rtl::TObject* sender);
  void BtnHoyClick(rtl::TObject* sender);
  std::any FindMethod(const std::string& name) override;

 private:
  ui::TEdit* edit_ = nullptr;
  rtl::TDateTime fecha_;
};

}  // namespace ctl
