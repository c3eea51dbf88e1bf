/*
 * Builds a label and an edit for each column at run time and hands back what was typed as
 * criteria. fields_ and edits_ are parallel: position k in both means the same column, and the
 * lookups, the check and the result all depend on it. Aceptar only validates; the caller gets the
 * text from Criterios.
 */
#include "ctl/FrmZQDBQbe.h"

#include "ctl/Registration.h"
#include "forms/Reader.h"
#include "rtl/Exceptions.h"
#include "rtl/SysUtils.h"
#include "ui/Containers.h"
#include "ui/Dialogs.h"
#include "ui/Label.h"

namespace ctl {

namespace {
constexpr int kRowHeight = 26;
}

TFrmZQDBQbe::TFrmZQDBQbe(rtl::TComponent* owner) : ui::TForm(owner) {
  RegisterClasses();
  forms::ReadComponentResource(this, "FrmZQDBQbe");
}

std::any TFrmZQDBQbe::FindMethod(const std::string& name) {
  static const rtl::TPublished<TFrmZQDBQbe> table{{"BtnAceptarClick", &TFrmZQDBQbe::BtnAceptarClick},
                                                  {"BtnLimpiarClick", &TFrmZQDBQbe::BtnLimpiarClick}};
  auto found = table.Find(this, name);
  return found.has_value() ? found : ui::TForm::FindMethod(name);
}

// Expects a newly built dialog, because edits_ is appended to while fields_ is replaced.
void TFrmZQDBQbe::Preparar(const std::vector<TQbeField>& fields, const std::map<std::string, std::string>& criteria,
                           const TQbeOptions& options) {
  options_ = options;
  fields_ = fields;
  auto* box = rtl::FindPublished<ui::TWinControl>(*this, "ScbCriterios");
  int top = 4;
  for (const auto& f : fields_) {
    auto* label = new ui::TLabel(this);
    label->SetName("Lbl_" + f.fieldName);
    label->SetParent(box);
    // Rows start at 4, 30, 56 and so on; the label sits 4 lower than its edit to line up with the
    // text.
    label->SetBounds(4, top + 4, 170, 16);
    label->SetCaption(f.label);
    auto* edit = new ui::TEdit(this);
    edit->SetName("Edt_" + f.fieldName);
    edit->SetParent(box);
    edit->SetBounds(180, top, 240, 21);
    for (const auto& [name, text] : criteria)
      if (rtl::SameName(name, f.fieldName)) edit->SetText(text);
    edits_.push_back(edit);
    top += kRowHeight;
  }
  if (!edits_.empty()) SetActiveControl(edits_.front());
}

std::map<std::string, std::string> TFrmZQDBQbe::Criterios() const {
  std::map<std::string, std::string> out;
  // Trimming only decides whether an entry is blank; the text is returned with its spaces as
  // typed.
  for (size_t k = 0; k < fields_.size(); ++k)
    if (!rtl::Trim(edits_[k]->Text()).empty()) out[fields_[k].fieldName] = edits_[k]->Text();
  return out;
}

ui::TEdit* TFrmZQDBQbe::EditOf(const std::string& fieldName) const {
  for (size_t k = 0; k < fields_.size(); ++k)
    if (rtl::SameName(fields_[k].fieldName, fieldName)) return edits_[k];
  return nullptr;
}

void TFrmZQDBQbe::BtnAceptarClick(rtl::TObject*) {
  int counter = 0;
  for (size_t k = 0; k < fields_.size(); ++k) {
    const auto& f = fields_[k];
    try {
      // The parsed result is dropped, as only the conversion error matters here. One counter runs
      // through all the columns, and the first faulty one gets the focus and ends the check.
      ParseCriterion(f.fieldName, f.label, f.type, edits_[k]->Text(), options_, counter);
    } catch (const rtl::EConvertError& e) {
      ui::MessageDlg(e.Message(), ui::mtError, {ui::mbOK});
      edits_[k]->SetFocus();
      return;
    }
  }
  SetModalResult(ui::mrOk);
}

void TFrmZQDBQbe::BtnLimpiarClick(rtl::TObject*) {
  for (auto* e : edits_) e->SetText("");
}

}  // namespace ctl
