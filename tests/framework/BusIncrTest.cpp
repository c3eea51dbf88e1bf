// The general selection dialog and its two routines, driven as a person would through the
// scripted interaction, over lists filled from the demo database.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "FailureOf.h"
#include "SessionTest.h"
#include "framework/UBusIncr.h"
#include "rtl/StringList.h"
#include "ui/Application.h"
#include "ui/Button.h"
#include "ui/Edit.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/ListBox.h"
#include "ui/ScriptedInteraction.h"
#include "ui/User.h"

namespace {

using zntest::FailureOf;

rtl::TStringList Lista(const std::vector<std::string>& texts) {
  rtl::TStringList list;
  for (const auto& t : texts) list.Add(t);
  return list;
}

std::vector<std::string> Entradas(const ui::TListBox& list) { return list.Items().ToVector(); }

// The index is -1 when nothing is selected and must not be used to read the list.
std::string Elegida(const ui::TListBox& list) {
  return list.ItemIndex() < 0 ? "(none)" : list.Items()[list.ItemIndex()];
}

// Each test: a fresh demo database with a session, a scripted user, and the names of a small
// list with their codes (given out of order, accents and letter case mixed).
class BusIncr : public zntest::SessionTest {
 protected:
  // Runs the dialog over the fixture's lists with the user's actions; answers the result.
  rtl::Variant Mostrar(std::function<void(TFrmBusqueda&)> acciones) {
    // The actions are queued before the dialog opens, because the call that shows it returns only
    // after it closes. The cast to a reference throws if another kind of form turns up under this
    // name.
    script.Dialog("FrmBusqueda", [acciones](ui::TForm& form) { acciones(dynamic_cast<TFrmBusqueda&>(form)); });
    // A value that is neither a code nor null tells a result that was never written from a
    // cancelled choice.
    rtl::Variant resultado("sin tocar");
    MostrarBusqueda(items, codigos, resultado);
    // An action left over means that the dialog was never shown.
    EXPECT_TRUE(script.Unused().empty());
    return resultado;
  }

  ui::TScriptedInteraction script;
  // Members are built in the order declared, so the script exists before the scope that refers to
  // it and outlives it.
  ui::TInteractionScope scope{script};
  ui::TUser user;
  // The two lists pair by index: Ventas with 60, beta with 50, árbol with 40, CAJA with 30, Alfa
  // with 20 and ábaco with 10.
  rtl::TStringList items = Lista({"Ventas", "beta", "árbol", "CAJA", "Alfa", "ábaco"});
  rtl::TStringList codigos = Lista({"60", "50", "40", "30", "20", "10"});
};

TEST_F(BusIncr, TheStoredDialogShowsTheNamesSortedWithNothingChosenAndTheCursorInTheSearch) {
  // Compared again after the call, to show that the dialog is freed and does not pile up in the
  // application.
  int componentesAntes = ui::Application->ComponentCount();
  Mostrar([&](TFrmBusqueda& f) {
    EXPECT_EQ(FrmBusqueda, &f);
    EXPECT_EQ(f.Owner(), ui::Application);
    EXPECT_EQ(f.Caption(), "SISTEMA MODULAR VELMAR - Búsqueda General");
    EXPECT_EQ(f.ClientWidth(), 373);
    EXPECT_EQ(f.ClientHeight(), 304);
    EXPECT_EQ(f.Position(), ui::poScreenCenter);
    EXPECT_EQ(f.Label1->Caption(), "Búsqueda General");
    EXPECT_EQ(f.Image1->Width(), 183);
    EXPECT_TRUE(f.Image1->Stretch());
    EXPECT_EQ(f.EdtBuscar->Width(), 355);
    EXPECT_EQ(f.BitBtn1->Caption(), "&Aceptar");
    EXPECT_EQ(f.BitBtn1->ModalResult(), ui::mrOk);
    EXPECT_TRUE(f.BitBtn1->Default());
    EXPECT_EQ(f.BitBtn2->Caption(), "&Cancelar");
    EXPECT_EQ(f.BitBtn2->ModalResult(), ui::mrCancel);
    EXPECT_TRUE(f.BitBtn2->Cancel());

    // The order ignores case and accents, so ábaco comes before Alfa and árbol after it.
    const std::vector<std::string> ordenadas{"ábaco", "Alfa", "árbol", "beta", "CAJA", "Ventas"};
    EXPECT_TRUE(f.LstBxProgramas->Sorted());
    EXPECT_EQ(Entradas(*f.LstBxProgramas), ordenadas);
    ASSERT_TRUE(f.LstAuxiliar);
    EXPECT_EQ(f.LstAuxiliar->ToVector(), ordenadas);
    EXPECT_EQ(f.LstBxProgramas->ItemIndex(), -1);
    EXPECT_TRUE(f.EdtBuscar->Focused());
    // The actions have to close the dialog themselves; here Cancel ends it without a choice.
    user.Click(f.BitBtn2);
  });
  EXPECT_EQ(script.Trace(), "Dialog:FrmBusqueda=Cancel");
  EXPECT_EQ(FrmBusqueda, nullptr);
  EXPECT_EQ(ui::Application->ComponentCount(), componentesAntes);
}

TEST_F(BusIncr, TypingSelectsTheFirstEntryThatDoesNotSortBeforeTheTrimmedTextAndEnterGivesItsCode) {
  struct Caso {
    const char* tecleado;
    const char* elegida;
    const char* codigo;
  };
  // The search takes the first entry not less than the text, which need not begin with it: "bz"
  // sorts after beta, so it lands on CAJA and gives 30. Case, accents and outer blanks do not
  // count, so "  ve " finds Ventas.
  const Caso casos[] = {
      {"a", "ábaco", "10"},   {"AL", "Alfa", "20"},  {"ar", "árbol", "40"}, {"árb", "árbol", "40"},
      {"b", "beta", "50"},    {"bz", "CAJA", "30"},  {"caja", "CAJA", "30"}, {"  ve ", "Ventas", "60"},
      {"VENTAS", "Ventas", "60"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tecleado);
    rtl::Variant resultado = Mostrar([&](TFrmBusqueda& f) {
      user.TypeText(f.EdtBuscar, c.tecleado);
      EXPECT_EQ(Elegida(*f.LstBxProgramas), c.elegida);
      // Enter accepts through the default button while the cursor is still in the search box.
      user.PressKey(ui::VK_RETURN);
    });
    EXPECT_EQ(resultado, rtl::Variant(std::string(c.codigo)));
  }
}

TEST_F(BusIncr, ATextAfterEveryEntryKeepsTheSelectionAndAnEmptyTextSelectsTheFirst) {
  Mostrar([&](TFrmBusqueda& f) {
    user.Choose(f.LstBxProgramas, "beta");
    // "zorro" sorts after Ventas, the last entry, so there is no entry to move to and beta stays
    // selected.
    user.TypeText(f.EdtBuscar, "zorro");
    EXPECT_EQ(Elegida(*f.LstBxProgramas), "beta");
    // No entry sorts before an empty text, so the first one qualifies.
    user.TypeText(f.EdtBuscar, "");
    EXPECT_EQ(Elegida(*f.LstBxProgramas), "ábaco");
    user.Click(f.BitBtn2);
  });
}

TEST_F(BusIncr, AnEntryChosenByDoubleClickGivesTheCodePairedWithItsName) {
  rtl::Variant resultado = Mostrar([&](TFrmBusqueda& f) {
    user.Choose(f.LstBxProgramas, "Alfa");
    // Choosing in the list copies the name into the search box, and the selection must still be on
    // that name afterwards.
    EXPECT_EQ(f.EdtBuscar->Text(), "Alfa");
    EXPECT_EQ(Elegida(*f.LstBxProgramas), "Alfa");
    user.DblClick(f.LstBxProgramas);
  });
  // Alfa is second in the sorted dialog but fifth in the caller's list. Taking the code by the
  // dialog's index would give 50; the pair by name is 20.
  EXPECT_EQ(resultado, rtl::Variant("20"));
  EXPECT_EQ(script.Trace(), "Dialog:FrmBusqueda=OK");
  // The caller's lists are as they were.
  EXPECT_EQ(items.ToVector(), (std::vector<std::string>{"Ventas", "beta", "árbol", "CAJA", "Alfa", "ábaco"}));
  EXPECT_EQ(codigos.ToVector(), (std::vector<std::string>{"60", "50", "40", "30", "20", "10"}));
}

TEST_F(BusIncr, CancelEscapeTheCloseBoxAndAcceptingWithNothingChosenGiveNull) {
  // Three cases leave with an entry selected but without accepting; the last accepts with nothing
  // selected. All four must give null, the last one although the dialog itself ends in OK.
  const std::vector<std::function<void(TFrmBusqueda&)>> salidas{
      [&](TFrmBusqueda& f) {
        user.TypeText(f.EdtBuscar, "al");
        user.Click(f.BitBtn2);
      },
      [&](TFrmBusqueda& f) {
        user.Choose(f.LstBxProgramas, "beta");
        user.PressKey(ui::VK_ESCAPE);
      },
      [&](TFrmBusqueda& f) {
        user.Choose(f.LstBxProgramas, "beta");
        user.CloseForm(&f);
      },
      [&](TFrmBusqueda& f) { user.Click(f.BitBtn1); },
  };
  for (std::size_t k = 0; k < salidas.size(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_TRUE(Mostrar(salidas[k]).IsNull());
    // The global pointer is cleared after each way out, so the next round starts without a dialog.
    EXPECT_EQ(FrmBusqueda, nullptr);
  }
  EXPECT_EQ(script.Trace(),
            "Dialog:FrmBusqueda=Cancel;Dialog:FrmBusqueda=Cancel;Dialog:FrmBusqueda=Cancel;Dialog:FrmBusqueda=OK");
}

TEST_F(BusIncr, AnEmptyListGivesAnEmptyDialogWhoseAcceptGivesNull) {
  items.Clear();
  codigos.Clear();
  rtl::Variant resultado = Mostrar([&](TFrmBusqueda& f) {
    EXPECT_EQ(f.LstBxProgramas->Items().Count(), 0);
    // Both searches run over no entries and must leave the index at -1; Enter then has no code to
    // give.
    user.TypeText(f.EdtBuscar, "a");
    user.TypeText(f.EdtBuscar, "");
    EXPECT_EQ(f.LstBxProgramas->ItemIndex(), -1);
    user.PressKey(ui::VK_RETURN);
  });
  EXPECT_TRUE(resultado.IsNull());
}

TEST_F(BusIncr, TheShownCopyLivesFromShowToClose) {
  // Built directly instead of through MostrarBusqueda, so the dialog can be examined before it is
  // shown and after it is closed.
  TFrmBusqueda dialogo(nullptr);
  dialogo.LstBxProgramas->Items().Add("uno");
  // The copy of the names does not exist yet, and code reacting to a text change has to allow for
  // that.
  EXPECT_FALSE(dialogo.LstAuxiliar);
  // Text set before the dialog shows has nothing to search.
  dialogo.EdtBuscar->SetText("uno");
  EXPECT_EQ(dialogo.LstBxProgramas->ItemIndex(), -1);
  script.Dialog("FrmBusqueda", [&](ui::TForm&) {
    ASSERT_TRUE(dialogo.LstAuxiliar);
    EXPECT_EQ(dialogo.LstAuxiliar->ToVector(), std::vector<std::string>{"uno"});
    user.Click(dialogo.BitBtn1);
  });
  // The result is OK even though nothing was selected; turning that into null is left to
  // MostrarBusqueda.
  EXPECT_EQ(dialogo.ShowModal(), ui::mrOk);
  EXPECT_FALSE(dialogo.LstAuxiliar);
}

// Cost centres of company 9: names blank, null, padded, accented and in mixed case, and
// activity marks null or blank, to see which rows the lists take.
class LlenarListasTest : public BusIncr {
 protected:
  void SetUp() override {
    // Rows 12 and 13 have no usable name, null and blanks. Rows 14 and 15 have a name but no
    // usable activity mark, so which rows are dropped depends on the pair of columns asked for.
    db.Run("INSERT INTO gn_ccost (cod_empr, cod_ccos, nom_ccos, ind_acti) VALUES "
           "(9, 11, '  Zapatería  ', 'A'), (9, 12, NULL, 'A'), (9, 13, '   ', 'A'), "
           "(9, 14, 'caja menor', NULL), (9, 15, 'Ábside', ' '), (9, 16, 'Bodega', 'I')");
    centros = Dataset("DtsPCenCost", "select * from gn_ccost where cod_empr = 9 order by cod_ccos");
    centros->Open();
  }

  std::unique_ptr<db::SClientDataSet> centros;
  // Both lists start with old entries, and with different counts, so a fill that only added to
  // them would show.
  rtl::TStringList codigosLeidos = Lista({"viejo"});
  rtl::TStringList itemsLeidos = Lista({"viejo", "otro"});
};

TEST_F(LlenarListasTest, TakesTheTrimmedPairsOfRowsWithBothColumnsFilledAndLeavesTheDatasetAtItsEnd) {
  struct Caso {
    const char* codigo;
    const char* nombre;
    std::vector<std::string> codigos, items;
  };
  // A row counts only if both columns are filled. Asking for the activity mark keeps rows 11 and
  // 16 alone, since 12 and 13 lack the name and 14 and 15 the mark. Column names are found
  // whatever their case, and the third case swaps the two roles.
  const Caso casos[] = {
      {"cod_ccos", "nom_ccos", {"11", "14", "15", "16"}, {"Zapatería", "caja menor", "Ábside", "Bodega"}},
      {"IND_ACTI", "NOM_CCOS", {"A", "I"}, {"Zapatería", "Bodega"}},
      {"nom_ccos", "cod_ccos", {"Zapatería", "caja menor", "Ábside", "Bodega"}, {"11", "14", "15", "16"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.codigo);
    // The previous case left the dataset at its end.
    centros->First();
    LlenarListas(*centros, c.codigo, c.nombre, codigosLeidos, itemsLeidos);
    EXPECT_EQ(codigosLeidos.ToVector(), c.codigos);
    EXPECT_EQ(itemsLeidos.ToVector(), c.items);
    EXPECT_TRUE(centros->Eof());
    // All six rows were walked, the skipped ones included, and the position stays on the last.
    EXPECT_EQ(centros->RecNo(), 6);
    EXPECT_EQ(centros->State(), db::dsBrowse);
  }
}

// Both columns are looked up before the walk: a wrong one fails, also on an empty dataset.
TEST_F(LlenarListasTest, AColumnTheDatasetLacksFailsBeforeTheWalkAlsoOnAnEmptyDataset) {
  EXPECT_EQ(FailureOf([&] { LlenarListas(*centros, "cod_ccos", "nom_carg", codigosLeidos, itemsLeidos); }),
            "Field 'nom_carg' not found");
  // The old entries are gone although the call failed: the lists are emptied before the columns
  // are looked up.
  EXPECT_EQ(codigosLeidos.Count(), 0);
  EXPECT_EQ(itemsLeidos.Count(), 0);
  // An empty dataset fails the same way.
  auto vacio = Dataset("DtsPCenCost", "select * from gn_ccost where cod_empr = 99");
  vacio->Open();
  EXPECT_EQ(FailureOf([&] { LlenarListas(*vacio, "cod_xxxx", "nom_ccos", codigosLeidos, itemsLeidos); }),
            "Field 'cod_xxxx' not found");
}

TEST_F(LlenarListasTest, TheFilledListsFeedTheDialogWhoseChoiceGivesTheRowsCode) {
  LlenarListas(*centros, "cod_ccos", "nom_ccos", codigosLeidos, itemsLeidos);
  script.Dialog("FrmBusqueda", [&](ui::TForm& form) {
    auto& f = dynamic_cast<TFrmBusqueda&>(form);
    EXPECT_EQ(Entradas(*f.LstBxProgramas),
              (std::vector<std::string>{"Ábside", "Bodega", "caja menor", "Zapatería"}));
    // The padded name was trimmed when read, so "za" finds Zapatería. It is last in the dialog but
    // first in the lists, and its code is 11.
    user.TypeText(f.EdtBuscar, "za");
    user.Click(f.BitBtn1);
  });
  rtl::Variant resultado;
  MostrarBusqueda(itemsLeidos, codigosLeidos, resultado);
  EXPECT_EQ(resultado, rtl::Variant("11"));
}

}  // namespace
