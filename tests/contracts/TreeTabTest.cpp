// The contract form's organisation-tree tab over a fresh demo database with the module made by its
// load entry: the contract's tree built in the tree view, its node selected at each row, a node
// chosen by double-click, by its id or through the level picker, and the level codes of its path.
#include <gtest/gtest.h>

#include <string>

#include "LoadedModuleTest.h"
#include "TestDatabase.h"
#include "contracts/DNmContr.h"
#include "contracts/UNmPvinc.h"
#include "ctl/FrmZNivel.h"
#include "ctl/FrmZQDBQbe.h"
#include "ctl/VelmarDBgrid.h"
#include "ctl/ZNavegador.h"
#include "ctl/ZNivel.h"
#include "ctl/ZQDBQbe.h"
#include "db/ClientDataSet.h"
#include "db/DataSource.h"
#include "db/Field.h"
#include "framework/DArboles.h"
#include "rtl/Exceptions.h"
#include "ui/ComboBox.h"
#include "ui/DBEdit.h"
#include "ui/DBNavigator.h"
#include "ui/DBLookupComboBox.h"
#include "ui/Form.h"
#include "ui/Graphics.h"
#include "ui/PageControl.h"
#include "ui/ScriptedInteraction.h"
#include "ui/TreeView.h"
#include "ui/User.h"

namespace {

const char* const kAndina = "INDUSTRIAS ANDINAS DEL VALLE S.A.";
// Company 1's pensioners on the demo trees.
constexpr double kEnNodo302 = 10015840;  // tree 1, node 302 (level 3)
constexpr double kEnNodo303 = 10023760;  // tree 1, node 303
constexpr double kEnNodo641 = 10372240;  // tree 12, five levels deep, node 641 (level 5)
constexpr double kEnNodo502 = 10388080;  // tree 10, first-level nodes only
constexpr double kSinNodo = 10396000;    // tree 11, which has no nodes

const char* const kNoExiste = "No existe asociacion de Niveles relacionada con este Identificador!!!";

// The nodes of a tree view, one a line, indented by depth: "text [image/selected image]", the
// selected node marked with " *".
void Volcar(const ui::TTreeNode* n, int nivel, std::string& out) {
  out += std::string(std::size_t(2 * nivel), ' ') + n->Text() + " [" + std::to_string(n->ImageIndex()) + "/" +
         std::to_string(n->SelectedIndex()) + "]" + (n->Selected() ? " *" : "") + "\n";
  for (int k = 0; k < n->Count(); ++k) Volcar(n->Item(k), nivel + 1, out);
}

std::string Volcado(const ui::TTreeView& arbol) {
  std::string out;
  for (int k = 0; k < arbol.Items().RootCount(); ++k) Volcar(arbol.Items().Root(k), 0, out);
  return out;
}

class TreeTabTest : public LoadedModuleTest {
 protected:
  // The product's bitmaps: eight node images, then the tree image appended as image 8.
  void SetUp() override {
    LoadedModuleTest::SetUp();
    ui::RegisterBitmapResource("Hojas", ui::TBitmap(8 * 16, 16, ui::clGreen));
    ui::RegisterBitmapResource("Arbol", ui::TBitmap(16, 16, ui::clMaroon));
  }
  void TearDown() override {
    LoadedModuleTest::TearDown();
    ui::UnregisterBitmapResource("Hojas");
    ui::UnregisterBitmapResource("Arbol");
  }

  // Loaded and shown for company 1, its pensioners queried and the contract of empleado current.
  TFrmNmPvinc& MostrarContratos(double empleado = kEnNodo302) {
    Cargar();
    TFrmNmPvinc& form = *FrmNmPvinc;
    form.Show();
    user.Choose(form.cmbEmpresa, kAndina);
    ConsultarContratos("ind_acti", "P");
    EXPECT_TRUE(Contratos().Active()) << script.Trace();
    Ir(empleado);
    script.ClearRecords();
    return form;
  }

  static void Ir(double empleado) {
    EXPECT_TRUE(Contratos().Locate("cod_empl", rtl::Variant(empleado))) << empleado;
  }
  static db::SClientDataSet& Contratos() { return *DtmNmContr->QryNmContr; }
  static db::TField& Campo(const std::string& name) { return *Contratos().FieldByName(name); }
  static std::string Niveles() {
    std::string out;
    for (int k = 1; k <= 7; ++k) out += (k > 1 ? "," : "") + Campo("cod_niv" + std::to_string(k)).AsString();
    return out;
  }
  static ui::TTreeNode* Nodo(const std::string& texto) {
    for (ui::TTreeNode* n = FrmNmPvinc->TreeView1->Items().GetFirstNode(); n; n = n->GetNext())
      if (n->Text() == texto) return n;
    ADD_FAILURE() << "no node " << texto;
    return nullptr;
  }
  // The tab shown by a click on it.
  void MostrarPestana() { user.Choose(FrmNmPvinc->PageControl1, "&Clasificación"); }

  ui::TUser user;
};

TEST_F(TreeTabTest, EachContractShowsItsTreeWithItsNodeSelected) {
  struct Case {
    double empleado;
    const char* arbol;
  };
  const Case cases[] = {
      {kEnNodo302,
       "ESTRUCTURA ORGANIZACIONAL [0/1]\n"
       "  [1-101] 101 GERENCIA GENERAL [0/0]\n"
       "  [2-102] 102 GERENCIA ADMINISTRATIVA [2/3]\n"
       "    [1-201] 201 TALENTO HUMANO [4/4]\n"
       "      [1-301] 301 NOMINA [0/0]\n"
       "      [2-302] 302 SELECCION [0/0] *\n"
       "    [2-202] 202 CONTABILIDAD [4/4]\n"
       "      [3-303] 303 CUENTAS POR PAGAR [0/0]\n"
       "    [3-203] 203 TESORERIA [0/0]\n"
       "  [3-103] 103 GERENCIA DE OPERACIONES [2/3]\n"
       "    [4-204] 204 PRODUCCION [4/4]\n"
       "      [4-304] 304 PLANTA NORTE [0/0]\n"
       "      [5-305] 305 PLANTA SUR [0/0]\n"
       "    [5-205] 205 LOGISTICA [4/4]\n"
       "      [6-306] 306 DESPACHOS [0/0]\n"},
      // First-level nodes only: the root takes the first level's images, the nodes keep the default.
      {kEnNodo502,
       "ESTRUCTURA POR PROGRAMAS [0/1]\n"
       "  [1-501] 501 PENSIONES DE JUBILACION [0/0]\n"
       "  [2-502] 502 PENSIONES DE INVALIDEZ [0/0] *\n"
       "  [3-503] 503 PENSIONES DE SOBREVIVIENTES [0/0]\n"},
      // No nodes: the root alone, with the tree image appended after the "Hojas" strip.
      {kSinNodo, "ESTRUCTURA EN DISEÑO [8/8]\n"},
      {kEnNodo641,
       "ESTRUCTURA TERRITORIAL [0/1]\n"
       "  [1-601] 601 COLOMBIA [2/3]\n"
       "    [1-611] 611 VALLE DEL CAUCA [4/4]\n"
       "      [1-621] 621 CALI [5/5]\n"
       "        [1-631] 631 ZONA NORTE [5/5]\n"
       "          [1-641] 641 OFICINA CENTRO [0/0] *\n"
       "          [2-642] 642 OFICINA CHIPICHAPE [0/0]\n"
       "        [2-632] 632 ZONA SUR [0/0]\n"
       "      [2-622] 622 PALMIRA [0/0]\n"
       "    [2-612] 612 ANTIOQUIA [4/4]\n"
       "      [3-623] 623 MEDELLIN [0/0]\n"},
  };
  TFrmNmPvinc& form = MostrarContratos();
  ASSERT_EQ(form.gIndiceImagen, 8);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.empleado);
    Ir(c.empleado);
    EXPECT_EQ(Volcado(*form.TreeView1), c.arbol);
    // The two lists hold the level nodes in the order they were added, and nothing else.
    ASSERT_EQ(form.listaRmtAnive->Count(), static_cast<int>(form.ListaNivNodos->size()));
    EXPECT_EQ(form.listaRmtAnive->Count(), form.TreeView1->Items().Count() - 1);
    for (int k = 0; k < form.listaRmtAnive->Count(); ++k)
      EXPECT_EQ((*form.ListaNivNodos)[std::size_t(k)]->Text().substr(0, 8).find((*form.listaRmtAnive)[k]), 3u);
    // Only the branch down to the selected node is open.
    for (ui::TTreeNode* n = form.TreeView1->Items().GetFirstNode(); n; n = n->GetNext()) {
      bool haciaElegido = false;
      for (ui::TTreeNode* p = form.TreeView1->Selected(); p; p = p->Parent()) haciaElegido |= p->Parent() == n;
      EXPECT_EQ(n->Expanded(), haciaElegido) << n->Text();
    }
    EXPECT_EQ(Contratos().State(), db::dsBrowse);
  }
  // Browsing writes no level codes: the stored ones are shown as they are.
  Ir(kEnNodo641);
  EXPECT_EQ(Niveles(), "1,1,1,1,1,,");
  EXPECT_TRUE(script.Records().empty()) << script.Trace();
}

TEST_F(TreeTabTest, MovingBetweenContractsOfATreeSelectsEachOnesNodeWithoutRebuilding) {
  db.Run("UPDATE nm_contr SET rmt_nive = NULL WHERE cod_empr = 1 AND cod_empl = 10039600");
  TFrmNmPvinc& form = MostrarContratos();
  const ui::TTreeNode* raiz = form.TreeView1->Items().GetFirstNode();
  EXPECT_EQ(form.TreeView1->Selected(), Nodo("[2-302] 302 SELECCION"));
  Ir(kEnNodo303);
  EXPECT_EQ(form.TreeView1->Items().GetFirstNode(), raiz);
  EXPECT_EQ(form.TreeView1->Selected(), Nodo("[3-303] 303 CUENTAS POR PAGAR"));
  EXPECT_FALSE(Nodo("[1-201] 201 TALENTO HUMANO")->Expanded());
  EXPECT_TRUE(Nodo("[2-202] 202 CONTABILIDAD")->Expanded());

  // A contract without a node collapses the tree and leaves the selection where it was.
  Ir(10039600);
  EXPECT_EQ(form.TreeView1->Items().GetFirstNode(), raiz);
  EXPECT_EQ(form.TreeView1->Selected(), Nodo("[3-303] 303 CUENTAS POR PAGAR"));
  EXPECT_FALSE(Nodo("[2-102] 102 GERENCIA ADMINISTRATIVA")->Expanded());

  // While a listing runs the rows leave the tree alone.
  Ir(kEnNodo302);
  form.gBoIndReporte = true;
  Ir(kEnNodo641);
  EXPECT_EQ(form.TreeView1->Items().GetFirstNode()->Text(), "ESTRUCTURA ORGANIZACIONAL");
  EXPECT_EQ(form.TreeView1->Selected(), Nodo("[2-302] 302 SELECCION"));
  form.gBoIndReporte = false;
}

TEST_F(TreeTabTest, DoubleClickingANodeWhileBrowsingEditsTheRowWithThePathsCodesAndTheSaveKeepsThem) {
  TFrmNmPvinc& form = MostrarContratos(kEnNodo641);
  MostrarPestana();
  user.Choose(form.TreeView1, "[2-632] 632 ZONA SUR");
  ASSERT_EQ(Contratos().State(), db::dsBrowse);
  user.DblClick(form.TreeView1);
  EXPECT_EQ(Contratos().State(), db::dsEdit);
  EXPECT_EQ(Campo("rmt_nive").AsInteger(), 632);
  EXPECT_EQ(Niveles(), "1,1,1,2,0,0,0");
  EXPECT_EQ(form.TreeView1->Selected(), Nodo("[2-632] 632 ZONA SUR"));

  // A level-3 node: levels 4 to 7 become 0.
  user.Choose(form.TreeView1, "[3-623] 623 MEDELLIN");
  user.DblClick(form.TreeView1);
  EXPECT_EQ(Niveles(), "1,2,3,0,0,0,0");
  EXPECT_EQ(form.DBEcod_niv3->Text(), "3");
  EXPECT_EQ(form.DBEdit6->Text(), "623");

  // The root is no node of the lists: nothing happens.
  user.Choose(form.TreeView1, "ESTRUCTURA TERRITORIAL");
  user.DblClick(form.TreeView1);
  EXPECT_EQ(Campo("rmt_nive").AsInteger(), 623);

  user.NavButton(form.ZNvgdrFrm, ui::nbPost);
  ASSERT_EQ(Contratos().State(), db::dsBrowse) << script.Trace();
  const auto guardado = db.Rows(
      "SELECT rmt_nive, cod_niv1, cod_niv2, cod_niv3, cod_niv4, cod_niv5, cod_niv6, cod_niv7 FROM nm_contr "
      "WHERE cod_empr = 1 AND cod_empl = 10372240");
  ASSERT_EQ(guardado.size(), 1u);
  const int esperado[] = {623, 1, 2, 3, 0, 0, 0, 0};
  for (std::size_t k = 0; k < 8; ++k) EXPECT_EQ(guardado[0][k].integer, esperado[k]) << k;
  EXPECT_TRUE(script.ErrorBoxes().empty()) << script.Trace();
}

TEST_F(TreeTabTest, CalculaNivelesWritesOnlyWhileEditingAndRefusesANodeOfNoTreeShown) {
  TFrmNmPvinc& form = MostrarContratos();
  // Browsing: nothing written and nothing refused, whatever the id.
  EXPECT_NO_THROW(form.CalculaNiveles(305));
  EXPECT_NO_THROW(form.CalculaNiveles(999));
  EXPECT_EQ(Niveles(), "2,1,2,,,,");

  Contratos().Edit();
  form.CalculaNiveles(305);
  EXPECT_EQ(Niveles(), "3,4,5,0,0,0,0");
  // The nodes are those of the tree built last: tree 12's nodes are not there.
  Campo("cod_niv1").SetAsInteger(9);
  try {
    form.CalculaNiveles(641);
    ADD_FAILURE() << "no error";
  } catch (const rtl::Exception& e) {
    EXPECT_EQ(e.Message(), "El identificador de nivel asociado (641) no existe para el árbol definido");
  }
  EXPECT_EQ(Campo("cod_niv1").AsInteger(), 9);
  Contratos().Cancel();
}

TEST_F(TreeTabTest, ANodeDeeperThanSevenLevelsWritesTheSevenFromTheTop) {
  // Tree 13: one chain nine levels deep, node 130k at level k placing value 20 + k.
  std::string sql =
      "INSERT INTO gn_arbol (cod_empr, cod_arbo, IDE_ARBO, NOM_ARBO, can_nive, CAP_FIJA) VALUES"
      " (1, 13, 'BI', 'ARBOL PROFUNDO', 9, 'N');";
  for (int k = 1; k <= 9; ++k)
    sql += "INSERT INTO gn_anive (cod_empr, rmt_aniv, cod_arbo, ide_arbo, num_nive, cod_nive, rmt_ante) VALUES (1, " +
           std::to_string(1300 + k) + ", 13, 'BI', " + std::to_string(k) + ", " + std::to_string(20 + k) + ", " +
           std::to_string(k == 1 ? 0 : 1299 + k) + ");";
  db.Run(sql + "UPDATE nm_contr SET cod_arbo = 13, rmt_nive = 1305 WHERE cod_empr = 1 AND cod_empl = 10380160;");
  TFrmNmPvinc& form = MostrarContratos(10380160);
  MostrarPestana();
  Contratos().Edit();
  user.Choose(form.TreeView1, "[29-1309] 1309 NIVEL NO EXISTE EN BASE DE DATOS");
  user.DblClick(form.TreeView1);
  EXPECT_EQ(Campo("rmt_nive").AsInteger(), 1309);
  EXPECT_EQ(Niveles(), "21,22,23,24,25,26,27");
  Contratos().Cancel();
}

TEST_F(TreeTabTest, AParentMissingFromTheNodesEndsTheBuildWithTheNodesSoFar) {
  // Node 207 names a parent that no node has; the nodes after it in the walk are never built.
  db.Run("INSERT INTO gn_anive (cod_empr, rmt_aniv, cod_arbo, ide_arbo, num_nive, cod_nive, rmt_ante) VALUES"
         " (1, 207, 1, 'BI', 2, 1, 999);");
  TFrmNmPvinc& form = MostrarContratos();
  EXPECT_EQ(Volcado(*form.TreeView1),
            "ESTRUCTURA ORGANIZACIONAL [0/1]\n"
            "  [1-101] 101 GERENCIA GENERAL [0/0]\n"
            "  [2-102] 102 GERENCIA ADMINISTRATIVA [2/3]\n"
            "    [1-201] 201 TALENTO HUMANO [0/0]\n"
            "    [2-202] 202 CONTABILIDAD [0/0]\n"
            "    [3-203] 203 TESORERIA [0/0]\n"
            "  [3-103] 103 GERENCIA DE OPERACIONES [2/3]\n"
            "    [4-204] 204 PRODUCCION [0/0]\n"
            "    [5-205] 205 LOGISTICA [0/0]\n");
  EXPECT_EQ(form.listaRmtAnive->CommaText(), "101,102,103,201,202,203,204,205");
  // The contract's node is not among them: no error, nothing selected.
  EXPECT_EQ(form.TreeView1->Selected(), nullptr);
  EXPECT_TRUE(script.Records().empty()) << script.Trace();
}

TEST_F(TreeTabTest, TheNodeIdIsCheckedOnLeavingItsEdit) {
  TFrmNmPvinc& form = MostrarContratos();
  MostrarPestana();

  // Emptied while browsing: the edit starts, the message, and the closed contract number leaves
  // the focus in the node id.
  script.Answer(kNoExiste, ui::mrOk);
  user.TypeText(form.DBEdit6, "");
  user.Leave();
  EXPECT_EQ(script.Trace(), std::string("Error[OK]:") + kNoExiste + "=OK");
  EXPECT_EQ(form.ActiveControl(), form.DBEdit6);
  EXPECT_TRUE(Campo("rmt_nive").IsNull());
  EXPECT_EQ(Contratos().State(), db::dsEdit);

  // A node of the tree: selected, the level codes follow, the focus moves on.
  script.ClearRecords();
  user.TypeText(form.DBEdit6, "303");
  user.Leave();
  EXPECT_TRUE(script.Records().empty()) << script.Trace();
  EXPECT_EQ(form.TreeView1->Selected(), Nodo("[3-303] 303 CUENTAS POR PAGAR"));
  EXPECT_EQ(Niveles(), "2,2,3,0,0,0,0");
  EXPECT_NE(form.ActiveControl(), form.DBEdit6);
  Contratos().Cancel();

  // In a new contract the contract number takes the focus after the message.
  user.NavButton(form.ZNvgdrFrm, ui::nbInsert);
  ASSERT_EQ(Contratos().State(), db::dsInsert);
  script.ClearRecords();
  script.Answer(kNoExiste, ui::mrOk);
  user.Focus(form.DBEdit6);
  user.Leave();
  EXPECT_EQ(script.Records().size(), 1u) << script.Trace();
  EXPECT_EQ(form.ActiveControl(), form.DBEnro_cont);
  Contratos().Cancel();
}

TEST_F(TreeTabTest, ATreeCodeIsCheckedOnLeavingItAndRebuildsTheTreeWhileEditing) {
  TFrmNmPvinc& form = MostrarContratos();
  MostrarPestana();

  // A code the company has no tree for: the message, the focus stays, the code stays typed.
  script.Answer("Código de Arbol no válido", ui::mrOk);
  user.TypeText(form.DBEArbo, "9");
  user.Leave();
  EXPECT_EQ(script.Records().size(), 1u) << script.Trace();
  EXPECT_EQ(form.ActiveControl(), form.DBEArbo);
  EXPECT_EQ(form.DBEArbo->Text(), "9");
  EXPECT_EQ(form.dblcArbol->Text(), "");
  EXPECT_EQ(form.TreeView1->Items().GetFirstNode()->Text(), "ESTRUCTURA ORGANIZACIONAL");

  // Another tree's code, while editing: that tree is built, with no node chosen yet.
  script.ClearRecords();
  user.TypeText(form.DBEArbo, "10");
  user.Leave();
  EXPECT_TRUE(script.Records().empty()) << script.Trace();
  EXPECT_EQ(form.dblcArbol->Text(), "ESTRUCTURA POR PROGRAMAS");
  EXPECT_EQ(form.TreeView1->Items().GetFirstNode()->Text(), "ESTRUCTURA POR PROGRAMAS");
  EXPECT_EQ(form.TreeView1->Selected(), nullptr);
  user.Choose(form.TreeView1, "[3-503] 503 PENSIONES DE SOBREVIVIENTES");
  user.DblClick(form.TreeView1);
  EXPECT_EQ(Niveles(), "3,0,0,0,0,0,0");

  // Picking a tree in the combo does the same.
  user.Choose(form.dblcArbol, "ESTRUCTURA TERRITORIAL");
  EXPECT_EQ(Campo("cod_arbo").AsInteger(), 12);
  EXPECT_EQ(form.TreeView1->Items().GetFirstNode()->Text(), "ESTRUCTURA TERRITORIAL");
  EXPECT_TRUE(script.Records().empty()) << script.Trace();
  Contratos().Cancel();
}

TEST_F(TreeTabTest, TheLevelPickerAsksForTheTreesLevelAndWritesTheChosenNode) {
  struct Case {
    double empleado;
    int captura;  // NivelCaptura set from the tree's CAP_FIJA and can_nive
    int elegido;
    const char* niveles;
  };
  const Case cases[] = {
      {kEnNodo302, 1, 305, "3,4,5,0,0,0,0"},     // tree 1, CAP_FIJA "S"
      {kEnNodo641, 5, 642, "1,1,1,1,2,0,0"},     // tree 12, "N" with 5 levels
  };
  db.Run("UPDATE nm_contr SET cod_arbo = NULL WHERE cod_empr = 1 AND cod_empl = 10396000");
  TFrmNmPvinc& form = MostrarContratos();
  MostrarPestana();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.empleado);
    Ir(c.empleado);
    script.Dialog("FrmZNivel", [&](ui::TForm& dialog) {
      auto& picker = dynamic_cast<ctl::TFrmZNivel&>(dialog);
      ui::TUser u;
      u.SelectNode(picker.Arbol(), picker.NodoDe(c.elegido));
      u.Click(dynamic_cast<ui::TControl*>(dialog.FindComponent("BtnAceptar")));
    });
    user.Click(form.ZNivel1);
    EXPECT_EQ(form.ZNivel1->NivelCaptura(), c.captura);
    EXPECT_EQ(Contratos().State(), db::dsEdit);
    EXPECT_EQ(Campo("rmt_nive").AsInteger(), c.elegido);
    EXPECT_EQ(Niveles(), c.niveles);
    EXPECT_TRUE(form.TreeView1->Selected() && form.TreeView1->Selected()->Text().find(std::to_string(c.elegido)) == 3);
    Contratos().Cancel();
  }

  // Cancelling the picker changes nothing.
  script.Dialog("FrmZNivel", [](ui::TForm& dialog) { dialog.SetModalResult(ui::mrCancel); });
  user.Click(form.ZNivel1);
  EXPECT_EQ(Contratos().State(), db::dsBrowse);

  // A contract without a tree code.
  Ir(kSinNodo);
  script.ClearRecords();
  script.Answer("Código de Arbol no puede ser nulo!!!", ui::mrOk);
  user.Click(form.ZNivel1);
  EXPECT_EQ(script.Records().size(), 1u) << script.Trace();
  EXPECT_EQ(Contratos().State(), db::dsBrowse);
  EXPECT_TRUE(script.Unused().empty());
}

TEST_F(TreeTabTest, TheTreeTakesTheFocusAtEachRowUnlessThePersonTypesInAnEdit) {
  TFrmNmPvinc& form = MostrarContratos();
  MostrarPestana();
  user.Focus(form.DBGFrm);
  Ir(kEnNodo303);
  EXPECT_EQ(form.ActiveControl(), form.DBGFrm);
  // Off the data-aware controls (the tab's page control here), a new row hands the focus to the tree.
  user.Focus(form.PageControl1);
  Ir(kEnNodo302);
  EXPECT_EQ(form.ActiveControl(), form.TreeView1);

  // The first keystroke in the observations starts the edit, whose row notification keeps the
  // focus where the person types; the text reaches the row.
  user.TypeText(form.DBEdit25, "REVISADO");
  EXPECT_EQ(form.ActiveControl(), form.DBEdit25);
  user.Leave();
  EXPECT_EQ(Contratos().State(), db::dsEdit);
  EXPECT_EQ(Campo("obs_erva").AsString(), "REVISADO");

  // On another tab nothing takes the focus.
  Contratos().Cancel();
  user.Choose(form.PageControl1, "Fechas Contrato");
  user.Focus(form.PageControl1);
  Ir(kEnNodo303);
  EXPECT_EQ(form.ActiveControl(), form.PageControl1);
  EXPECT_TRUE(script.Records().empty()) << script.Trace();
}

}  // namespace
