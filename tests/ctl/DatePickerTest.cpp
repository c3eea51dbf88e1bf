// The date picker writes the chosen date through the field layer, as the grid's edit button
// uses it.
#include <gtest/gtest.h>

#include "ContractsForm.h"
#include "ctl/FrmZqFecha.h"
#include "rtl/Exceptions.h"
#include "ui/Edit.h"

namespace ctltest {
namespace {

class DatePicker : public ContractsForm {
 protected:
  DatePicker() {
    fecha = QryNmContr->FieldByName("fec_cont");
    fecha->OnValidate = [this](db::TField* f) {
      trace += "Validate:" + f->AsString() + ";";
      if (f->AsDateTime() < rtl::EncodeDate(2000, 1, 1)) throw rtl::Exception("Fecha anterior al año 2000");
    };
    fecha->OnChange = [this](db::TField*) { trace += "Change;"; };
    // The form's edit-button handler clicks the picker of the selected column's field.
    DBGFrm->OnEditButtonClick = [this](rtl::TObject*) {
      if (DBGFrm->SelectedField()->FieldName() == "fec_cont") ZqFecha3->Click();
    };
  }

  // The next chooser: the user types the text and presses the key.
  void Choose(const std::string& text, std::uint16_t key = ui::VK_RETURN) {
    script.Dialog("FrmZqFecha", [this, text, key](ui::TForm& f) {
      auto& chooser = dynamic_cast<ctl::TFrmZqFecha&>(f);
      shown = chooser.EdtFecha()->Text();
      user.TypeText(chooser.EdtFecha(), text);
      user.PressKey(key);
    });
  }

  db::TField* fecha = nullptr;
  std::string trace;
  std::string shown;
};

TEST_F(DatePicker, TheChosenDateGoesThroughTheFieldsRuleAndABrowsingRowIsEdited) {
  Choose("15/03/2018");
  user.EditButton(DBGFrm, 0, "fec_cont");
  EXPECT_EQ(shown, "06/06/2010");
  EXPECT_EQ(QryNmContr->State(), db::dsEdit);
  EXPECT_EQ(fecha->AsDateTime(), rtl::EncodeDate(2018, 3, 15));

  Choose("01/01/1990");
  user.Click(ZqFecha3);
  EXPECT_EQ(fecha->AsDateTime(), rtl::EncodeDate(2018, 3, 15));
  EXPECT_EQ(trace, "Validate:15/03/2018;Change;Validate:01/01/1990;");
  EXPECT_EQ(script.Trace(), "Dialog:FrmZqFecha=OK;Dialog:FrmZqFecha=OK;ErrorBox:Fecha anterior al año 2000");
}

TEST_F(DatePicker, AnInvalidDateKeepsTheChooserOpenAndCancellingWritesNothing) {
  script.Dialog("FrmZqFecha", [this](ui::TForm& f) {
    auto& chooser = dynamic_cast<ctl::TFrmZqFecha&>(f);
    user.TypeText(chooser.EdtFecha(), "31/02/2018");
    user.PressKey(ui::VK_RETURN);
    EXPECT_EQ(f.ModalResult(), ui::mrNone);
    user.PressKey(ui::VK_ESCAPE);
  });
  script.Answer(ui::mrOk);
  user.Click(ZqFecha3);
  EXPECT_EQ(QryNmContr->State(), db::dsBrowse);
  EXPECT_EQ(trace, "");
  EXPECT_EQ(script.Trace(), "Dialog:FrmZqFecha=Cancel;Error[OK]:Fecha no válida: '31/02/2018'=OK");

  // With the dataset closed there is no date to choose.
  QryNmContr->Close();
  user.Click(ZqFecha3);
  EXPECT_EQ(script.Records().size(), 2u);
}

}  // namespace
}  // namespace ctltest
