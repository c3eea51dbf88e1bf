#pragma once
#include <map>
#include <string>
#include <vector>

#include "ctl/QbeCriteria.h"
#include "db/FieldType.h"
#include "ui/Button.h"
#include "ui/Edit.h"
#include "ui/Form.h"

namespace ctl {

// A column the user may give a criterion for.
struct TQbeField {
  std::string fieldName;
  std::string label;
  db::TFieldType type = db::TFieldType::String;
};

// The criteria dialog of the query by example: one edit per column. Aceptar checks every typed
// criterion and stays open, with the fault shown, until they all fit their columns; Todos ends
// with mrAll (every row), Cancelar with mrCancel.
class TFrmZQDBQbe : public ui::TForm {
 public:
  explicit TFrmZQDBQbe(rtl::TComponent* owner);
  UI_CLASS(TFrmZQDBQbe, ui::TForm)

  // One row per column, filled with the criteria typed before (by field name).
  void Preparar(const std::vector<TQbeField>& fields, const std::map<std::string, std::string>& criteria,
                const TQbeOptions& options);
  // What is typed now, by field name; blank entries are left out.
  std::map<std::string, std::string> Criterios() const;
  // The edit of a column; nullptr when the dialog has none for it.
  ui::TEdit* EditOf(const std::string& fieldName) const;

  void BtnAceptarClick(rtl::TObject* sender);
  void BtnLimpiarClick(rtl::TObject* sender);
  std::any FindMethod(const std::string& name) override;

 private:
  std::vector<TQbeField> fields_;
  std::vector<ui::TEdit*> edits_;
  TQbeOptions options_;
};

}  // namespace ctl
