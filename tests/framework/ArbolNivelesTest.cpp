// Building one tree with its positions, and finding its nodes by key.
#include <gtest/gtest.h>

#include <functional>

#include "ArbolesFixture.h"
#include "rtl/Exceptions.h"
#include "rtl/StringList.h"
#include "ui/Form.h"
#include "ui/Edit.h"
#include "ui/ImageList.h"
#include "ui/TreeView.h"

namespace arbtest {
namespace {

// One line a node, "text [image/selected]", indented two blanks a level.
void Volcar(const ui::TTreeNode* n, int nivel, std::string& out) {
  out += std::string(2 * nivel, ' ') + n->Text() + " [" + std::to_string(n->ImageIndex()) + "/" +
         std::to_string(n->SelectedIndex()) + "]\n";
  // The children follow their parent one level deeper, so the dump reads top to bottom as the
  // fully expanded tree would.
  for (int i = 0; i < n->Count(); ++i) Volcar(n->Item(i), nivel + 1, out);
}

std::string Volcado(const ui::TTreeView& arbol) {
  std::string out;
  for (int i = 0; i < arbol.Items().RootCount(); ++i) Volcar(arbol.Items().Root(i), 0, out);
  return out;
}

// Keys of a list with the text of the node each entry holds.
std::string Claves(const rtl::TStringList& lista) {
  std::string out;
  // Each entry's object must be a node that still exists: the cast is unchecked and the text is
  // read through it. A list filled from a tree is therefore only good until that tree is rebuilt.
  for (int i = 0; i < lista.Count(); ++i)
    out += lista[i] + "=" + static_cast<ui::TTreeNode*>(lista.Objects(i))->Text() + ";";
  return out;
}

// Holds the inputs of a build (positions and job positions) and its outputs: the tree, the node
// list, the position list and the employee codes. Tests change the database first and reopen what
// they need, since the datasets are already open when a test body starts.
class ArbolNivelesTest : public ArbolesTest {
 protected:
  void SetUp() override {
    ArbolesTest::SetUp();
    // Positions of company 1: one with its employee and job position, one vacant without a job
    // position, one whose job position the company lacks, one vacant, one under a node that no
    // tree has.
    db.Run(
        "CREATE TABLE bi_plant (cod_empr SMALLINT, rmt_plan DOUBLE PRECISION, rmt_nive INTEGER,"
        " cod_carg VARCHAR(6), cod_empl DOUBLE PRECISION);"
        "INSERT INTO bi_plant VALUES (1, 1, 301, 'GER01', 10007920), (1, 2, 301, NULL, 0),"
        " (1, 3, 101, 'XXX99', 15), (1, 4, 306, 'PEN01', 0), (1, 5, 999, 'PEN01', 15);");
    // The module must exist before its datasets can be opened.
    Crear();
    AbrirArboles(1);
    plazas = Consulta("select rmt_nive, rmt_plan, cod_carg, cod_empl from bi_plant where cod_empr = 1");
    // Every position inserted here has a number below 100, so this filter hides none. It is there
    // so that the tests can see whether the build puts the caller's own filter back.
    plazas->SetFilter("rmt_plan < 100");
    cargos = Consulta("select cod_carg, nom_carg from bi_cargo where cod_empr = 1");
    // Consulta switches filtering on; the job positions are handed over with it off.
    cargos->SetFiltered(false);
  }

  std::unique_ptr<db::SClientDataSet> plazas, cargos;
  ui::TTreeView arbol{nullptr};
  rtl::TStringList nodos, planta, codigo;
};

TEST_F(ArbolNivelesTest, BuildsTheTreeWithItsLevelNodesAndPositions) {
  // The arguments after the job positions are the tree number, then the lists to fill: nodes by
  // number, positions by number, and employee codes. The last two may be null, as other tests here
  // pass them.
  dtm->LlenarArbolNiveles(arbol, *plazas, cargos.get(), 1, nodos, &planta, &codigo);
  // A level node shows the images of its children's level; one without level children keeps
  // the default, positions or not.
  EXPECT_EQ(Volcado(arbol),
            "ESTRUCTURA ORGANIZACIONAL [0/1]\n"
            "  101 GERENCIA GENERAL [0/0]\n"
            "    ID :3 XXX99 NO EXISTE CARGO EN BASE DE DATOS [6/6]\n"
            "  102 GERENCIA ADMINISTRATIVA [2/3]\n"
            "    201 TALENTO HUMANO [4/4]\n"
            "      301 NOMINA [0/0]\n"
            "        ID :1 GER01 GERENTE GENERAL [6/6]\n"
            "        ID :2  NO TIENE ASIGNADO CARGO [7/7]\n"
            "      302 SELECCION [0/0]\n"
            "    202 CONTABILIDAD [4/4]\n"
            "      303 CUENTAS POR PAGAR [0/0]\n"
            "    203 TESORERIA [0/0]\n"
            "  103 GERENCIA DE OPERACIONES [2/3]\n"
            "    204 PRODUCCION [4/4]\n"
            "      304 PLANTA NORTE [0/0]\n"
            "      305 PLANTA SUR [0/0]\n"
            "    205 LOGISTICA [4/4]\n"
            "      306 DESPACHOS [0/0]\n"
            "        ID :4 PEN01 PENSIONADO DE JUBILACION [7/7]\n");
  // The build also gives the tree view its images, one for each picture of the registered strip.
  EXPECT_EQ(arbol.Images()->Count(), kImagenesHojas);
  EXPECT_EQ(Claves(nodos),
            "101=101 GERENCIA GENERAL;102=102 GERENCIA ADMINISTRATIVA;103=103 GERENCIA DE OPERACIONES;"
            "201=201 TALENTO HUMANO;202=202 CONTABILIDAD;203=203 TESORERIA;204=204 PRODUCCION;205=205 LOGISTICA;"
            "301=301 NOMINA;302=302 SELECCION;303=303 CUENTAS POR PAGAR;304=304 PLANTA NORTE;"
            "305=305 PLANTA SUR;306=306 DESPACHOS;");
  // Positions are listed in the order their nodes are built, not in table order: node 101 comes
  // first and brings position 3, then 301 brings 1 and 2, then 306 brings 4. Position 5 names node
  // 999, which the tree lacks, and is left out.
  EXPECT_EQ(Claves(planta),
            "3=ID :3 XXX99 NO EXISTE CARGO EN BASE DE DATOS;1=ID :1 GER01 GERENTE GENERAL;"
            "2=ID :2  NO TIENE ASIGNADO CARGO;4=ID :4 PEN01 PENSIONADO DE JUBILACION;");
  // This list runs parallel to planta: position 3 has employee 15, position 1 has 10007920, and 2
  // and 4 are vacant with 0. The same value decides the image, 6 for an occupied position and 7
  // for a vacant one.
  EXPECT_EQ(codigo.CommaText(), "15,10007920,0,0");

  // The caller's filter is back; the node datasets stay on the tree built.
  EXPECT_EQ(plazas->Filter(), "rmt_plan < 100");
  // Nodes and level values are narrowed to the tree being built, while the tree list and the level
  // headings below keep their stored filter.
  EXPECT_EQ(dtm->QryGnANive->Filter(), "cod_arbo = 1");
  EXPECT_EQ(dtm->QryDetNiveles->Filter(), "cod_arbo = 1");
  EXPECT_EQ(dtm->QryArboles->Filter(), "cod_arbo > 0");
  EXPECT_EQ(dtm->QryNiveles->Filter(), "cod_arbo > 0");
}

TEST_F(ArbolNivelesTest, WithoutJobPositionsAPositionTextEndsInItsBlank) {
  // Node 412 belongs to tree 2, so this position shows up there and nowhere in tree 1.
  db.Run("INSERT INTO bi_plant VALUES (1, 7, 412, 'GER01', 0);");
  // The dataset was opened in SetUp and holds the rows of that moment; reopening it brings in
  // position 7.
  plazas->Close();
  plazas->Open();
  dtm->LlenarArbolNiveles(arbol, *plazas, nullptr, 2, nodos, nullptr, nullptr);
  // The text is "ID :7" and one blank, with no job position after it. The second blank seen in the
  // dump comes from Volcar.
  EXPECT_EQ(Volcado(arbol),
            "ESTRUCTURA POR SEDES [0/1]\n"
            "  401 REGION ANDINA [2/3]\n"
            "    411 BOGOTA [0/0]\n"
            "    412 MEDELLIN [0/0]\n"
            "      ID :7  [7/7]\n"
            "  402 REGION CARIBE [2/3]\n"
            "    413 BARRANQUILLA [0/0]\n");
}

TEST_F(ArbolNivelesTest, ARebuildReplacesTheTreeAndTheLists) {
  dtm->LlenarArbolNiveles(arbol, *plazas, cargos.get(), 1, nodos, &planta, &codigo);
  // The selected node is about to be deleted, so the selection must not survive the rebuild.
  arbol.SetSelected(arbol.Items().Item(3));
  // An entry the build did not make shows that the list is emptied first, not merely added to.
  nodos.Add("ajeno");
  dtm->LlenarArbolNiveles(arbol, *plazas, cargos.get(), 2, nodos, &planta, &codigo);
  EXPECT_EQ(arbol.Selected(), nullptr);
  // The root and the five nodes of tree 2.
  EXPECT_EQ(arbol.Items().Count(), 6);
  EXPECT_EQ(nodos.CommaText(), "401,402,411,412,413");
  // None of the five positions sits on a node of tree 2, so both position lists end empty instead
  // of keeping those of tree 1.
  EXPECT_EQ(planta.Count(), 0);
  EXPECT_EQ(codigo.Count(), 0);
}

TEST_F(ArbolNivelesTest, ATreeWithoutNodesIsItsRootAlone) {
  db.Run("INSERT INTO gn_arbol (cod_empr, cod_arbo, IDE_ARBO, NOM_ARBO, can_nive, CAP_FIJA) VALUES"
         " (1, 3, 'BI', 'ARBOL SIN NODOS', 1, 'N');");
  // Only the tree list has a new row, so reopening that one dataset is enough.
  AbrirDatosArbol(*dtm->QryArboles, 1);
  dtm->LlenarArbolNiveles(arbol, *plazas, cargos.get(), 3, nodos, &planta, &codigo);
  // With no child below it the root keeps the default images 0/0 instead of the 0/1 that
  // first-level children give.
  EXPECT_EQ(Volcado(arbol), "ARBOL SIN NODOS [0/0]\n");
  EXPECT_EQ(nodos.Count(), 0);
}

TEST_F(ArbolNivelesTest, MissingTreesAndLevelValuesAreNamedAsMissing) {
  // Node 413's level value goes; a tree 7 has nodes but no row in the tree list.
  db.Run("DELETE FROM gn_nivel WHERE cod_empr = 1 AND cod_arbo = 2 AND num_nive = 2 AND cod_nive = 3;"
         "INSERT INTO gn_anive (cod_empr, rmt_aniv, cod_arbo, ide_arbo, num_nive, cod_nive, rmt_ante) VALUES"
         " (1, 701, 7, 'BI', 1, 1, 0);");
  AbrirArboles(1);
  dtm->LlenarArbolNiveles(arbol, *plazas, cargos.get(), 2, nodos, nullptr, nullptr);
  // Items are numbered in display order with the root at 0: 401, 411, 412, 402, then 413 at 5. The
  // number of the node is kept, and only the name is replaced by the notice.
  EXPECT_EQ(arbol.Items().Item(5)->Text(), "413 NIVEL NO EXISTE EN BASE DE DATOS");

  // A tree missing from the list is still built from its nodes, under a root that shows its number
  // and the notice.
  dtm->LlenarArbolNiveles(arbol, *plazas, cargos.get(), 7, nodos, nullptr, nullptr);
  EXPECT_EQ(Volcado(arbol),
            "7 ARBOL NO EXISTE EN BASE DE DATOS [0/1]\n"
            "  701 NIVEL NO EXISTE EN BASE DE DATOS [0/0]\n");
}

// A parent id 0 after other parents is a node under the root, not a parent not built yet.
TEST_F(ArbolNivelesTest, ANodeWithParentZeroHangsUnderTheRootAtAnyLevel) {
  // The new node is on level 2 with level value 1, the same value as 411, which is why it also
  // reads BOGOTA.
  db.Run("INSERT INTO gn_anive (cod_empr, rmt_aniv, cod_arbo, ide_arbo, num_nive, cod_nive, rmt_ante) VALUES"
         " (1, 414, 2, 'BI', 2, 1, 0);");
  AbrirArboles(1);
  dtm->LlenarArbolNiveles(arbol, *plazas, cargos.get(), 2, nodos, nullptr, nullptr);
  // The root shows 2/3 instead of 0/1 because node 414, its last child, is of level 2: the images
  // follow the level of the child and not the depth at which it hangs.
  EXPECT_EQ(Volcado(arbol),
            "ESTRUCTURA POR SEDES [2/3]\n"
            "  401 REGION ANDINA [2/3]\n"
            "    411 BOGOTA [0/0]\n"
            "    412 MEDELLIN [0/0]\n"
            "  402 REGION CARIBE [2/3]\n"
            "    413 BARRANQUILLA [0/0]\n"
            "  414 BOGOTA [0/0]\n");
}

TEST_F(ArbolNivelesTest, AParentNotBuiltYetStopsTheBuildAndThePositionsGetTheirFilterBack) {
  // Nodes are read by level and then by number: 401, 402, 411, 412, 413. The build stops at 412,
  // so 413 is never reached and 402 is left without children and with the default images.
  db.Run("UPDATE gn_anive SET rmt_ante = 999 WHERE cod_empr = 1 AND rmt_aniv = 412;");
  AbrirArboles(1);
  EXPECT_THROW(dtm->LlenarArbolNiveles(arbol, *plazas, cargos.get(), 2, nodos, nullptr, nullptr), rtl::EListError);
  // What was built stays; the positions get their filter back all the same.
  EXPECT_EQ(Volcado(arbol),
            "ESTRUCTURA POR SEDES [0/1]\n"
            "  401 REGION ANDINA [2/3]\n"
            "    411 BOGOTA [0/0]\n"
            "  402 REGION CARIBE [0/0]\n");
  EXPECT_EQ(plazas->Filter(), "rmt_plan < 100");
}

TEST_F(ArbolNivelesTest, DoesNothingUnlessNodesAndPositionsAreOpenAndTreesListed) {
  dtm->LlenarArbolNiveles(arbol, *plazas, cargos.get(), 1, nodos, &planta, nullptr);
  // The dump of tree 1 is the reference: each case below asks for tree 2, so any work done would
  // show.
  const std::string antes = Volcado(arbol);
  // Each case breaks one precondition and then repairs it, so that the next case fails for its own
  // reason alone.
  const struct {
    const char* caso;
    std::function<void()> preparar;
    std::function<void()> deshacer;
  } casos[] = {
      {"nodes closed", [&] { dtm->QryGnANive->Close(); }, [&] { AbrirDatosArbol(*dtm->QryGnANive, 1); }},
      {"positions closed", [&] { plazas->Close(); }, [&] { plazas->Open(); }},
      {"no tree listed", [&] { dtm->QryArboles->SetFilter("cod_arbo > 50"); },
       [&] { dtm->QryArboles->SetFilter("cod_arbo > 0"); }},
      {"tree list closed", [&] { dtm->QryArboles->Close(); }, [&] { AbrirDatosArbol(*dtm->QryArboles, 1); }},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    c.preparar();
    dtm->LlenarArbolNiveles(arbol, *plazas, cargos.get(), 2, nodos, &planta, nullptr);
    EXPECT_EQ(Volcado(arbol), antes);
    // Tree 1 has 14 nodes and 4 placed positions; a build that emptied the lists before checking
    // would leave 0.
    EXPECT_EQ(nodos.Count(), 14);
    EXPECT_EQ(planta.Count(), 4);
    EXPECT_EQ(dtm->QryGnANive->Filter(), "cod_arbo = 1");
    c.deshacer();
  }
}

TEST_F(ArbolNivelesTest, PositionsWithoutAColumnTheBuildReadsFailBeforeTheTreeIsTouched) {
  dtm->LlenarArbolNiveles(arbol, *plazas, cargos.get(), 1, nodos, nullptr, nullptr);
  const std::string antes = Volcado(arbol);
  // The query leaves out cod_empl, which the build reads for the image and the employee list.
  auto sinEmpleado = Consulta("select rmt_nive, rmt_plan, cod_carg from bi_plant");
  EXPECT_THROW(dtm->LlenarArbolNiveles(arbol, *sinEmpleado, cargos.get(), 2, nodos, nullptr, nullptr),
               rtl::EDatabaseError);
  EXPECT_EQ(Volcado(arbol), antes);
  EXPECT_EQ(nodos.Count(), 14);
  // Still on tree 1: the columns are looked up before the node dataset is given its new filter.
  EXPECT_EQ(dtm->QryGnANive->Filter(), "cod_arbo = 1");
  // Without job positions the job-position column is not needed.
  auto sinCargo = Consulta("select rmt_nive, rmt_plan, cod_empl from bi_plant");
  // A null list of job positions is what makes the query without cod_carg acceptable.
  dtm->LlenarArbolNiveles(arbol, *sinCargo, nullptr, 2, nodos, nullptr, nullptr);
  EXPECT_EQ(nodos.Count(), 5);
}

// Puts a filled tree on a shown form next to an edit that has the focus, so a test can tell
// whether a search moved it.
class BusquedaTest : public ArbolNivelesTest {
 protected:
  void SetUp() override {
    ArbolNivelesTest::SetUp();
    // The form owns both controls and frees them, so the pointers kept here are not deleted.
    otro = new ui::TEdit(&forma);
    otro->SetParent(&forma);
    enArbol = new ui::TTreeView(&forma);
    enArbol->SetParent(&forma);
    forma.Show();
    otro->SetFocus();
    dtm->LlenarArbolNiveles(*enArbol, *plazas, cargos.get(), 1, nodos, &planta, &codigo);
  }
  ui::TForm forma{nullptr};
  ui::TEdit* otro = nullptr;
  ui::TTreeView* enArbol = nullptr;
};

TEST_F(BusquedaTest, SelectsTheNodeOfTheKeyAndFocusesTheVisibleTree) {
  // The key is looked up in whichever list is passed; the node to select is the object stored with
  // the entry.
  dtm->Busqueda(*enArbol, planta, "2");
  ASSERT_NE(enArbol->Selected(), nullptr);
  EXPECT_EQ(enArbol->Selected()->Text(), "ID :2  NO TIENE ASIGNADO CARGO");
  EXPECT_TRUE(enArbol->Focused());

  dtm->Busqueda(*enArbol, nodos, "303");
  EXPECT_EQ(enArbol->Selected()->Text(), "303 CUENTAS POR PAGAR");
}

TEST_F(BusquedaTest, AHiddenTreeIsSelectedWithoutTheFocus) {
  enArbol->Hide();
  // The employee code list holds nodes as well, so a person is found at the position occupied.
  dtm->Busqueda(*enArbol, codigo, "10007920");
  ASSERT_NE(enArbol->Selected(), nullptr);
  EXPECT_EQ(enArbol->Selected()->Text(), "ID :1 GER01 GERENTE GENERAL");
  EXPECT_FALSE(enArbol->Focused());
}

TEST_F(BusquedaTest, AKeyTheListLacksKeepsTheSelectionAndTheFocus) {
  dtm->Busqueda(*enArbol, nodos, "201");
  ui::TTreeNode* antes = enArbol->Selected();
  ASSERT_NE(antes, nullptr);
  // The successful search took the focus to the tree; it is moved away so that the failed one can
  // be seen to leave it alone.
  otro->SetFocus();
  dtm->Busqueda(*enArbol, nodos, "9999");
  EXPECT_EQ(enArbol->Selected(), antes);
  EXPECT_TRUE(otro->Focused());
}

TEST_F(BusquedaTest, AnEntryNamingANodeOfAnotherTreeViewIsIgnored) {
  rtl::TStringList otros;
  // The list otros now holds nodes of the other tree view. Key 411 is found in it, but its node is
  // not one of enArbol's, so neither view changes its selection.
  dtm->LlenarArbolNiveles(arbol, *plazas, cargos.get(), 2, otros, nullptr, nullptr);
  dtm->Busqueda(*enArbol, otros, "411");
  EXPECT_EQ(enArbol->Selected(), nullptr);
  EXPECT_EQ(arbol.Selected(), nullptr);
  EXPECT_TRUE(otro->Focused());
}

}  // namespace
}  // namespace arbtest
