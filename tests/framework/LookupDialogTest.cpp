// The lookup dialog driven as a person would through the scripted interaction, over the demo
// database's work centres.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "SessionTest.h"
#include "ctl/VelmarDBgrid.h"
#include "ctl/ZPField.h"
#include "ctl/ZQDBQbe.h"
#include "ctl/ZqCmbCodigo.h"
#include "db/ClientDataSet.h"
#include "db/Field.h"
#include "framework/DLLUFORM.h"
#include "rtl/Exceptions.h"
#include "rtl/FormatSettings.h"
#include "rtl/StringList.h"
#include "ui/Application.h"
#include "ui/Button.h"
#include "ui/Edit.h"
#include "ui/Label.h"
#include "ui/ScriptedInteraction.h"
#include "ui/User.h"

namespace {

// Has no condition, so it returns the six centres of all companies. Adding the line for company 1
// brings that down to three.
const char* const kSinCondicion = "select cod_cenp,nom_cenp  from nm_centp ";

class LookupDialog : public zntest::SessionTest {
 protected:
  LookupDialog() {
    dialogo = std::make_unique<TCaptura>(ui::Application);
    picker = std::make_unique<ctl::TZPField>(nullptr);
    picker->SetName("PfCentro");
    picker->SetRemoteServer(&connection);
    picker->SQL().Add(kSinCondicion);
    picker->SQL().Add("where cod_empr = 1");
    picker->Variables().Add("cod_cenp");
    // The spaces around the name are deliberate: names are trimmed and put in upper case before
    // use, as the dialog's own list shows after an accept.
    picker->Variables().Add(" nom_cenp ");
    picker->Destino().Add("cod_cenp");
    picker->Destino().Add("nom_cenp");
    picker->Titulos().Add("Codigo");
    picker->Titulos().Add("Nombre");
    picker->SetTitulo("Centros");
    // Marks the list as untouched: it is still there after a cancel and gone once an accept has
    // stored values.
    picker->Valores().Add("antes");
    // Its first row holds centre 1, "SEDE PRINCIPAL", the same as the picker's first row. Tests
    // that must prove a write therefore pick another source row or move this dataset first.
    destino = Dataset("DtsPTemporal", "select cod_empr, cod_cenp, nom_cenp from nm_centp where cod_empr = 2");
    destino->Open();
    picker->SetDataSet(destino.get());
  }

  // Runs the picker with the user's actions in the dialog; answers CapturarCampo's result.
  bool Capturar(std::function<void(TCaptura&)> acciones) {
    // Queued before the call below, which does not return until the dialog closes.
    script.Dialog("Captura", [acciones](ui::TForm& form) { acciones(dynamic_cast<TCaptura&>(form)); });
    // True means the dialog was closed by accepting. It does not mean that all the lines were
    // copied, as the tests with failing lines show.
    const bool aceptado = dialogo->CapturarCampo(picker.get());
    EXPECT_TRUE(script.Unused().empty());
    return aceptado;
  }

  std::vector<std::string> Valores() const { return picker->Valores().ToVector(); }
  std::string Destino(const char* campo) const { return destino->FieldByName(campo)->AsString(); }

  ui::TScriptedInteraction script;
  // Built from the script declared above it, and therefore destroyed before it.
  ui::TInteractionScope scope{script};
  ui::TUser user;
  std::unique_ptr<TCaptura> dialogo;
  std::unique_ptr<ctl::TZPField> picker;
  std::unique_ptr<db::SClientDataSet> destino;
};

TEST_F(LookupDialog, ShowsAllRowsWithTitlesAndAcceptCopiesIntoTheEditedDestination) {
  // Without this the accept would fill the values list but leave the dataset alone.
  destino->Edit();
  const bool aceptado = Capturar([&](TCaptura& f) {
    EXPECT_EQ(f.Caption(), "Centros");
    EXPECT_EQ(f.ClientWidth(), 721);
    EXPECT_EQ(f.CdsTmp->ProviderName(), "DtsPTemporal");
    // Tag 1 records that the query already has a condition, so further criteria must be joined
    // with AND.
    EXPECT_EQ(f.ZQDBQbe1->Tag, 1);
    EXPECT_EQ(f.CdsTmp->RecordCount(), 3);
    EXPECT_EQ(f.CdsTmp->Fields(1)->DisplayLabel(), "Nombre");
    EXPECT_EQ(f.CmbCampos->Items().ToVector(), (std::vector<std::string>{"Codigo", "Nombre"}));
    // The list shows titles, while Codigo gives the name of the column behind the chosen one.
    EXPECT_EQ(f.CmbCampos->Codigo(), "cod_cenp");
    EXPECT_TRUE(f.BitBtnAceptar->Enabled());
    EXPECT_EQ(f.LblVersion->Caption().rfind("Versión ", 0), 0u);
    // Row 2 differs from what the destination already holds, so the values checked below must have
    // been copied.
    f.CdsTmp->Next();
    user.Click(f.BitBtnAceptar);
  });
  EXPECT_TRUE(aceptado);
  EXPECT_EQ(Valores(), (std::vector<std::string>{"2", "PLANTA NORTE"}));
  EXPECT_EQ(Destino("cod_cenp"), "2");
  EXPECT_EQ(Destino("nom_cenp"), "PLANTA NORTE");
  EXPECT_EQ(dialogo->Variables().ToVector(), (std::vector<std::string>{"COD_CENP", "NOM_CENP"}));
  // The query is closed on the way out, although the dialog object stays alive for the next call.
  EXPECT_FALSE(dialogo->CdsTmp->Active());
}

TEST_F(LookupDialog, TheConditionJoinerFollowsAWhereAnywhereInTheLines) {
  struct Caso {
    std::vector<std::string> sql;
    int tag;
  };
  // The whole text is searched for the word, line by line, so a condition on the second line
  // counts as well.
  const std::vector<Caso> casos{
      {{kSinCondicion}, 0},
      {{kSinCondicion, "where cod_empr = 1"}, 1},
      // The word inside a column name also counts as a condition.
      {{"select cod_cenp, nom_cenp as nowhere_x from nm_centp"}, 1},
  };
  for (const auto& c : casos) {
    picker->SQL().Clear();
    for (const auto& l : c.sql) picker->SQL().Add(l);
    if (c.sql[0].find("nowhere") != std::string::npos) {
      // " AND 1=0" onto a text without a condition: the server's refusal reaches the caller.
      EXPECT_THROW(dialogo->CapturarCampo(picker.get()), std::exception);
      // The tag was set before the query was opened, and the failure does not reset it. The values
      // list is not touched either, since no row was accepted.
      EXPECT_EQ(dialogo->ZQDBQbe1->Tag, 1);
      EXPECT_FALSE(dialogo->CdsTmp->Active());
      EXPECT_EQ(Valores(), std::vector<std::string>{"antes"});
      continue;
    }
    Capturar([&](TCaptura& f) {
      EXPECT_EQ(f.ZQDBQbe1->Tag, c.tag) << c.sql[0];
      // With tag 0 all six centres appear; with tag 1 the condition on company 1 leaves three.
      EXPECT_EQ(f.CdsTmp->RecordCount(), c.tag ? 3 : 6) << c.sql[0];
      user.Click(f.BitBtn2);
    });
  }
}

TEST_F(LookupDialog, CancelAndEmptyVariablesKeepTheValuesList) {
  EXPECT_FALSE(Capturar([&](TCaptura& f) { user.Click(f.BitBtn2); }));
  EXPECT_EQ(Valores(), std::vector<std::string>{"antes"});
  // With no variables there is nothing to copy: the accept still answers true, and the old values
  // are not even cleared.
  picker->Variables().Clear();
  EXPECT_TRUE(Capturar([&](TCaptura& f) { user.Click(f.BitBtnAceptar); }));
  EXPECT_EQ(Valores(), std::vector<std::string>{"antes"});
}

TEST_F(LookupDialog, ABrowsedDestinationOrNoneOnlyFillsTheValues) {
  // The destination is open but not in edit. The accept does not put it into edit by itself, it
  // just fills the values.
  EXPECT_TRUE(Capturar([&](TCaptura& f) { user.Click(f.BitBtnAceptar); }));
  EXPECT_EQ(Valores(), (std::vector<std::string>{"1", "SEDE PRINCIPAL"}));
  EXPECT_EQ(destino->State(), db::dsBrowse);
  EXPECT_EQ(Destino("nom_cenp"), "SEDE PRINCIPAL");
  EXPECT_EQ(Destino("cod_cenp"), "1");

  // Without a destination, names are not checked against the query.
  picker->SetDataSet(nullptr);
  picker->Variables().Clear();
  picker->Variables().Add("nom_cenp");
  // An unknown lookup field goes unreported here, because that check belongs to the destination
  // lines and there is no destination.
  picker->SetLookUpField("no_existe");
  EXPECT_TRUE(Capturar([&](TCaptura& f) {
    f.CdsTmp->Last();
    user.Click(f.BitBtnAceptar);
  }));
  EXPECT_EQ(Valores(), std::vector<std::string>{"OFICINA REGIONAL"});
  EXPECT_TRUE(script.ErrorBoxes().empty());
}

TEST_F(LookupDialog, MalformedLinesStopTheAcceptWithTheirMessageAndStillAccept) {
  struct Caso {
    std::vector<std::string> variables, destinos;
    std::string mensaje;
    std::vector<std::string> valores;
  };
  const std::vector<Caso> casos{
      {{"cod_cenp", " ", "nom_cenp", "cod_cenp"}, {"cod_cenp", "nom_cenp", "nom_cenp", "cod_cenp"},
       "[Error en VARIABLES][Linea (2) vacia ]", {"1"}},
      {{"cod_cenp", "nom_cenpx"}, {"cod_cenp", "nom_cenp"}, "[Error en VARIABLES][no existe variable <NOM_CENPX> en Query ]",
       {"1"}},
      {{"cod_cenp", "nom_cenp"}, {"cod_cenp", "  "}, "[Error en DESTINO][Linea (2) vacia ]", {"1", "SEDE PRINCIPAL"}},
      {{"cod_cenp", "nom_cenp"}, {"cod_cenp"}, "[Error en DESTINO][Linea (2) vacia ]", {"1", "SEDE PRINCIPAL"}},
      {{"cod_cenp", "nom_cenp"}, {"cod_cenp", "otro"}, "[Error en DESTINO][no existe campo <OTRO> en destino ]",
       {"1", "SEDE PRINCIPAL"}},
  };
  for (const auto& c : casos) {
    // Drops what the previous case wrote, then moves off the first row, whose code is already 1,
    // so that the 1 found after the accept must have been written by it.
    destino->Cancel();
    destino->First();
    destino->Next();
    destino->Edit();
    picker->Variables().Clear();
    for (const auto& v : c.variables) picker->Variables().Add(v);
    picker->Destino().Clear();
    for (const auto& d : c.destinos) picker->Destino().Add(d);
    script.Answer(c.mensaje, ui::mrOk);
    // True in spite of the message: the error stops the copying but not the closing of the dialog.
    EXPECT_TRUE(Capturar([&](TCaptura& f) { user.Click(f.BitBtnAceptar); })) << c.mensaje;
    EXPECT_EQ(Valores(), c.valores) << c.mensaje;
    EXPECT_EQ(Destino("cod_cenp"), "1") << c.mensaje;  // the first line was written
  }
}

TEST_F(LookupDialog, TitlesThatDoNotFitAreReportedAndTheFieldNamesShown) {
  picker->Titulos().Clear();
  picker->Titulos().Add("Solo");
  // The same complaint is shown twice during one opening, so two answers are queued.
  script.Answer("[Error en TITULOS][Falta definicion de titulos]", ui::mrOk)
      .Answer("[Error en TITULOS][Falta definicion de titulos]", ui::mrOk);
  Capturar([&](TCaptura& f) {
    EXPECT_EQ(f.CdsTmp->Fields(1)->DisplayLabel(), "nom_cenp");
    // The first line keeps its title and the one without a title falls back to its field name, so
    // the list still has an entry per column.
    EXPECT_EQ(f.CmbCampos->Items().ToVector(), (std::vector<std::string>{"Solo", "nom_cenp"}));
    user.Click(f.BitBtn2);
  });
}

TEST_F(LookupDialog, TheLookupFieldIsReportedWhenMissingAndCopiedWhenFound) {
  destino->Edit();
  // Padded on purpose: the lookup name is trimmed before it is searched for in the query.
  picker->SetLookUpField(" nom_cenp ");
  Capturar([&](TCaptura& f) { user.Click(f.BitBtnAceptar); });
  EXPECT_EQ(picker->LookUpValue(), "SEDE PRINCIPAL");

  picker->SetLookUpField("falta");
  const std::string caja =
      " Error de parametrización de componente [PfCentro] campo LookUpField [falta] no encontrado en query de consulta ";
  // The field is checked once for each of the two destination lines, so the box comes up twice in
  // one accept. The destination is still in edit from the first run.
  script.Answer(caja, ui::mrOk).Answer(caja, ui::mrOk);
  // Forgets the records of the first run, so that the count covers the second one alone.
  script.ClearRecords();
  Capturar([&](TCaptura& f) { user.Click(f.BitBtnAceptar); });
  int veces = 0;
  for (const auto& r : script.Records())
    if (r.text == caja) ++veces;
  EXPECT_EQ(veces, 2);  // once per destination line
  // A missing field leaves the value of the previous accept in place, so a caller cannot take it
  // as belonging to the new row.
  EXPECT_EQ(picker->LookUpValue(), "SEDE PRINCIPAL");
}

TEST_F(LookupDialog, DoubleClickAcceptsARowAndIgnoresAnEmptyGrid) {
  EXPECT_TRUE(Capturar([&](TCaptura& f) {
    f.CdsTmp->Last();
    user.DblClick(f.DBGrid1);
  }));
  EXPECT_EQ(Valores(), (std::vector<std::string>{"3", "OFICINA REGIONAL"}));

  picker->SQL().Clear();
  // No centre belongs to company 99, so the grid opens without rows.
  picker->SQL().Add("select cod_cenp, nom_cenp from nm_centp where cod_empr = 99");
  EXPECT_FALSE(Capturar([&](TCaptura& f) {
    user.DblClick(f.DBGrid1);
    // A double click on an empty grid neither closes the dialog nor copies, so the values of the
    // earlier accept survive.
    EXPECT_TRUE(f.Visible());
    user.Click(f.BitBtn2);
  }));
  EXPECT_EQ(Valores(), (std::vector<std::string>{"3", "OFICINA REGIONAL"}));
}

TEST_F(LookupDialog, IncrementalSearchLocatesByPrefixAndRefusesTextOfTheWrongType) {
  Capturar([&](TCaptura& f) {
    user.Choose(f.CmbCampos, 1);
    // The match is by prefix and ignores case. When "zz" is added nothing matches "planzz", and
    // the cursor stays on the row found before.
    user.TypeKeys(f.edtBusqueda, "plan");
    EXPECT_EQ(f.CdsTmp->FieldByName("nom_cenp")->AsString(), "PLANTA NORTE");
    user.TypeKeys(f.edtBusqueda, "zz");
    EXPECT_EQ(f.CdsTmp->FieldByName("nom_cenp")->AsString(), "PLANTA NORTE");

    user.Choose(f.CmbCampos, 0);
    // Changing the column empties the search text, which was typed for a column of another type.
    EXPECT_EQ(f.edtBusqueda->Text(), "");
    user.TypeKeys(f.edtBusqueda, "3");
    EXPECT_EQ(f.CdsTmp->FieldByName("cod_cenp")->AsString(), "3");
    user.TypeText(f.edtValor, "9");
    // The code is a number, so "3x" cannot be looked up: the text goes back to "3", the other box
    // is cleared and no message is shown.
    user.TypeKeys(f.edtBusqueda, "x");
    EXPECT_EQ(f.edtBusqueda->Text(), "3");
    EXPECT_EQ(f.edtValor->Text(), "");

    user.TypeText(f.edtValor, "1");
    // The button moves the typed value into the search box and locates it, going from centre 3
    // back to centre 1.
    user.Click(f.SpeedButton1);
    EXPECT_EQ(f.edtBusqueda->Text(), "1");
    EXPECT_EQ(f.CdsTmp->FieldByName("cod_cenp")->AsString(), "1");
    user.Click(f.BitBtn2);
  });
  for (const auto& r : script.Records()) EXPECT_TRUE(r.dialog) << r.text;  // nothing was reported
}

// The employee picker's identification is a number: its first digits find the employee, and
// Enter then takes that one, not the first row.
TEST_F(LookupDialog, IncrementalSearchFindsANumberByItsFirstDigits) {
  picker->SQL().Clear();
  picker->SQL().Add("select cod_empl, ape_empl from bi_emple");
  picker->SQL().Add("where cod_empr = 1");
  picker->Variables().Clear();
  picker->Variables().Add("cod_empl");
  picker->Titulos().Clear();
  picker->SetDataSet(nullptr);
  EXPECT_TRUE(Capturar([&](TCaptura& f) {
    EXPECT_EQ(f.CdsTmp->FieldByName("cod_empl")->AsString(), "10007920");
    user.TypeKeys(f.edtBusqueda, "1002");
    EXPECT_EQ(f.CdsTmp->FieldByName("ape_empl")->AsString(), "RIOS SANCHEZ");
    user.TypeKeys(f.edtBusqueda, "9");  // 10029 starts no identification: the row stays
    EXPECT_EQ(f.CdsTmp->FieldByName("ape_empl")->AsString(), "RIOS SANCHEZ");
    user.PressKey(ui::VK_RETURN);
  }));
  EXPECT_EQ(Valores(), (std::vector<std::string>{"10023760"}));
}

TEST_F(LookupDialog, AFailingWriteRestoresTheTagAndStopsTheLines) {
  destino->Edit();
  db::TField* codigo = destino->FieldByName("cod_cenp");
  // A value of its own, to show that the tag is raised for the write and then put back rather than
  // set to zero.
  codigo->Tag = 7;
  int tagVisto = 0;
  codigo->OnValidate = [&](db::TField* f) {
    tagVisto = f->Tag;
    // The exception is raised in the middle of the write, the moment at which the tag still has
    // its raised value.
    throw rtl::Exception("Centro no permitido");
  };
  const bool aceptado = Capturar([&](TCaptura& f) {
    f.CdsTmp->Next();
    user.Click(f.BitBtnAceptar);
  });
  EXPECT_TRUE(aceptado);
  // During the write the tag is 7 + 1000, so a validation handler can tell a value copied by the
  // dialog from a typed one. It is back at 7 afterwards even though the write threw.
  EXPECT_EQ(tagVisto, 1007);
  EXPECT_EQ(codigo->Tag, 7);
  EXPECT_EQ(Destino("cod_cenp"), "1");
  EXPECT_EQ(Destino("nom_cenp"), "SEDE PRINCIPAL");  // the second line was not reached
  // The value was stored before the write was tried, so the list holds "2" while the destination
  // still has 1.
  EXPECT_EQ(Valores(), std::vector<std::string>{"2"});
  ASSERT_FALSE(script.ErrorBoxes().empty());
  EXPECT_EQ(script.ErrorBoxes()[0], "Centro no permitido");
}

TEST_F(LookupDialog, ABlankShortDateFormatBecomesTheDefaultAndAFilledOneStays) {
  auto& formato = rtl::FormatSettings();
  const std::string antes = formato.ShortDateFormat;
  for (const auto& [dado, queda] : std::vector<std::pair<std::string, std::string>>{
           {"  ", "dd/MM/yyyy"}, {"yyyy-mm-dd", "yyyy-mm-dd"}}) {
    formato.ShortDateFormat = dado;
    Capturar([&, &queda = queda](TCaptura& f) {
      EXPECT_EQ(f.ZQDBQbe1->FormatoFecha(), queda);
      user.Click(f.BitBtn2);
    });
    EXPECT_EQ(formato.ShortDateFormat, queda);
  }
  formato.ShortDateFormat = antes;
}

TEST_F(LookupDialog, APickerWithATagStartsWithTheCriteriaAndCancellingThemLeavesNoRows) {
  // A tag other than zero makes the criteria dialog come up first, so this run goes through two
  // dialogs.
  picker->Tag = 1;
  script.Dialog("FrmZQDBQbe", [](ui::TForm& f) { f.SetModalResult(ui::mrCancel); });
  const bool aceptado = Capturar([&](TCaptura& f) {
    EXPECT_EQ(f.CdsTmp->RecordCount(), 0);
    // Accepting is disabled while there are no rows, so no copy can start without a current row.
    EXPECT_FALSE(f.BitBtnAceptar->Enabled());
    user.DblClick(f.DBGrid1);  // nothing to accept
    EXPECT_TRUE(f.Visible());
    user.Click(f.BitBtn2);
  });
  EXPECT_FALSE(aceptado);
  EXPECT_EQ(Valores(), std::vector<std::string>{"antes"});
}

TEST_F(LookupDialog, ADoubleClickWhoseWriteFailsLeavesTheDialogOpen) {
  destino->Edit();
  destino->FieldByName("nom_cenp")->OnValidate = [](db::TField*) { throw rtl::Exception("Nombre no permitido"); };
  const bool aceptado = Capturar([&](TCaptura& f) {
    // Here the copy runs before the dialog closes, so a failed write keeps it open. With the
    // accept button the same kind of failure still closes it and answers true.
    user.DblClick(f.DBGrid1);
    EXPECT_TRUE(f.Visible());
    user.Click(f.BitBtn2);
  });
  EXPECT_FALSE(aceptado);
  EXPECT_EQ(Destino("cod_cenp"), "1");
  // Cancelling afterwards does not undo the copy: both values stay in the list although the answer
  // is false, so callers should test the answer before reading them.
  EXPECT_EQ(Valores(), (std::vector<std::string>{"1", "SEDE PRINCIPAL"}));
  ASSERT_EQ(script.ErrorBoxes().size(), 1u);
  EXPECT_EQ(script.ErrorBoxes()[0], "Nombre no permitido");
}

}  // namespace
