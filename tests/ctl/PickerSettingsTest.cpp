// The field picker's and the code combo's stored settings, as the lookup dialog reads them.
#include <gtest/gtest.h>

#include "ContractsForm.h"
#include "ctl/ZPField.h"
#include "ctl/ZqCmbCodigo.h"
#include "forms/Reader.h"
#include "forms/Resources.h"

namespace ctltest {
namespace {

// Reads a field picker and a code combo from form text, then checks the settings they kept and how
// they behave afterwards. The resource has to be registered before it is read into the fixture's
// form; the components are then found by the names given in the text. One picker names a dataset
// and the other does not, which exercises both ways of finding the server connection.
constexpr const char* kPickers = R"(object FrmPrueba: TForm
  object ZPFldcod_carg: TZPField
    Hint = 'Lupa'
    Titulo = ' Lista de Valores'
    DataSet = QryNmContr
    DataBaseName = 'DBVelmar'
    Variables.Strings = (
      'cod_carg'
      'nom_carg')
    Destino.Strings = (
      'cod_carg'
      'DtfNmbCarg')
    Titulos.Strings = (
      'Cargo'
      'Descripción de Cargo')
  end
  object ZPFldSinDestino: TZPField
    LookUpField = 'nom_carg'
  end
  object CmbCampos: TZqCmbCodigo
    Style = csDropDownList
    Items.Strings = (
      'Cargo'
      'Nombre')
    Codigos.Strings = (
      'cod_carg'
      'nom_carg')
  end
end
)";

class PickerSettings : public ContractsForm {
 protected:
  PickerSettings() {
    forms::RegisterResource("UFrmPickersCtl", kPickers);
    forms::ReadComponentResource(form, "UFrmPickersCtl");
    // The cast leaves null if the reader made a component of another class under this name.
    carg = dynamic_cast<ctl::TZPField*>(form->FindComponent("ZPFldcod_carg"));
    sinDestino = dynamic_cast<ctl::TZPField*>(form->FindComponent("ZPFldSinDestino"));
    campos = dynamic_cast<ctl::TZqCmbCodigo*>(form->FindComponent("CmbCampos"));
  }
  ctl::TZPField* carg = nullptr;
  ctl::TZPField* sinDestino = nullptr;
  ctl::TZqCmbCodigo* campos = nullptr;
};

TEST_F(PickerSettings, AFieldPickerKeepsItsSettingsAndFindsTheFormsConnection) {
  EXPECT_EQ(carg->Titulo(), " Lista de Valores");
  EXPECT_EQ(carg->Variables().CommaText(), "cod_carg,nom_carg");
  EXPECT_EQ(carg->Destino().CommaText(), "cod_carg,DtfNmbCarg");
  // CommaText puts quotes around an item with spaces, so the second title is quoted and the first
  // is not.
  EXPECT_EQ(carg->Titulos().CommaText(), "Cargo,\"Descripción de Cargo\"");
  EXPECT_EQ(carg->DataSet(), QryNmContr);
  EXPECT_EQ(carg->DataBaseName(), "DBVelmar");
  EXPECT_EQ(carg->RemoteServer(), connection);        // the destination dataset's server
  EXPECT_EQ(sinDestino->RemoteServer(), connection);  // the owner's connection
  EXPECT_EQ(sinDestino->LookUpField(), "nom_carg");

  // The form's click handler composes the SQL lines for the company at every click.
  carg->OnClick = [this](rtl::TObject*) {
    // The list keeps its lines between clicks. Without this Clear the second click would leave six
    // lines instead of three.
    carg->SQL().Clear();
    carg->SQL().Add("select cod_carg,nom_carg  from bi_cargo        ");
    carg->SQL().Add("where  ind_acti = 'A'");
    carg->SQL().Add("and cod_empr = " + std::to_string(ui::Application->Tag));
  };
  user.Click(carg);
  user.Click(carg);
  // Text ends each line with a line break, the last one included, and the trailing spaces of the
  // first line are kept.
  EXPECT_EQ(carg->SQL().Text(),
            "select cod_carg,nom_carg  from bi_cargo        \r\nwhere  ind_acti = 'A'\r\nand cod_empr = 1\r\n");
}

TEST_F(PickerSettings, TheCodeComboGivesTheCodeOfTheChosenItem) {
  int clicks = 0;
  campos->OnClick = [&](rtl::TObject*) { ++clicks; };
  // A choice by the user fires OnClick once. SetCodigo and SetItemIndex below change the item
  // without firing it, so the count is still 1 at the end.
  user.Choose(campos, 1);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(campos->Codigo(), "nom_carg");
  campos->SetCodigo("cod_carg");
  EXPECT_EQ(campos->ItemIndex(), 0);
  // A code that is not in the list clears the selection, and Codigo is then empty.
  campos->SetCodigo("cod_otro");
  EXPECT_EQ(campos->ItemIndex(), -1);
  EXPECT_EQ(campos->Codigo(), "");
  campos->Limpiar();
  // Agregar adds the caption and its code together, so that index 0 finds cod_empl after the old
  // pairs were cleared.
  campos->Agregar("Identificación", "cod_empl");
  campos->SetItemIndex(0);
  EXPECT_EQ(campos->Codigo(), "cod_empl");
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace ctltest
