// Level paths and level names of nodes, and the tree filter that a build leaves behind.
#include <gtest/gtest.h>

#include "ArbolesFixture.h"
#include "rtl/Exceptions.h"
#include "rtl/StringList.h"
#include "ui/Screen.h"
#include "ui/TreeView.h"

namespace arbtest {
namespace {

class NivelesTest : public ArbolesTest {
 protected:
  void SetUp() override {
    ArbolesTest::SetUp();
    // Tree 4 of company 1: one chain nine levels deep, node 400k at level k with value 10 + k.
    std::string sql =
        "INSERT INTO gn_arbol (cod_empr, cod_arbo, IDE_ARBO, NOM_ARBO, can_nive, CAP_FIJA) VALUES"
        " (1, 4, 'BI', 'ARBOL PROFUNDO', 9, 'N');";
    for (int k = 1; k <= 9; ++k) {
      sql += "INSERT INTO gn_anive (cod_empr, rmt_aniv, cod_arbo, ide_arbo, num_nive, cod_nive, rmt_ante) VALUES (1, " +
             std::to_string(4000 + k) + ", 4, 'BI', " + std::to_string(k) + ", " + std::to_string(10 + k) + ", " +
             std::to_string(k == 1 ? 0 : 3999 + k) + ");";
      sql += "INSERT INTO gn_nivel (cod_empr, cod_arbo, ide_arbo, num_nive, cod_nive, nom_nive) VALUES (1, 4, 'BI', " +
             std::to_string(k) + ", " + std::to_string(10 + k) + ", 'NIVEL " + std::to_string(k) + "');";
    }
    db.Run(sql);
    Crear();
    AbrirArboles(1);
  }

  TNivelesArbol Niveles(int32_t nodo) {
    TNivelesArbol niveles;
    niveles.fill(-1);
    dtm->CalculaNiveles(nodo, niveles);
    return niveles;
  }
  void Construir(int16_t arbol) {
    auto plazas = Consulta("select 0 as rmt_nive, 0.0 as rmt_plan, '' as cod_carg, 0.0 as cod_empl where 1 = 0");
    dtm->LlenarArbolNiveles(vista, *plazas, nullptr, arbol, nodos, nullptr, nullptr);
  }

  ui::TTreeView vista{nullptr};
  rtl::TStringList nodos;
};

TEST_F(NivelesTest, CalculaNivelesFillsThePathFromTheTopLevelDown) {
  const struct {
    int32_t nodo;
    TNivelesArbol niveles;
  } casos[] = {
      {101, {0, 1, 0, 0, 0, 0, 0, 0, 101, 1}},
      {301, {0, 2, 1, 1, 0, 0, 0, 0, 301, 1}},
      {306, {0, 3, 5, 6, 0, 0, 0, 0, 306, 1}},
      {413, {0, 2, 3, 0, 0, 0, 0, 0, 413, 2}},
      {4003, {0, 11, 12, 13, 0, 0, 0, 0, 4003, 4}},
      {4007, {0, 11, 12, 13, 14, 15, 16, 17, 4007, 4}},
      // Deeper than seven levels: the seven from the top, the id and the tree kept.
      {4009, {0, 11, 12, 13, 14, 15, 16, 17, 4009, 4}},
  };
  for (const auto& c : casos) EXPECT_EQ(Niveles(c.nodo), c.niveles) << c.nodo;
}

TEST_F(NivelesTest, CalculaNivelesRefusesAnIdTheNodesDoNotHold) {
  ui::Screen->SetCursor(ui::crHourGlass);
  TNivelesArbol niveles;
  niveles.fill(-1);
  try {
    dtm->CalculaNiveles(999, niveles);
    ADD_FAILURE() << "no error";
  } catch (const rtl::Exception& e) {
    EXPECT_EQ(e.Message(), "No Existe Identificador asociado");
  }
  EXPECT_EQ(niveles, TNivelesArbol{});
  EXPECT_EQ(ui::Screen->Cursor(), ui::crDefault);

  // After a build the nodes are those of the tree built only.
  Construir(2);
  EXPECT_THROW(Niveles(301), rtl::Exception);
  EXPECT_EQ(Niveles(411)[9], 2);
}

TEST_F(NivelesTest, NombreNivelNamesTheLevelValueOfANode) {
  EXPECT_EQ(dtm->NombreNivel(1, 301).AsString(), "NOMINA");
  EXPECT_EQ(dtm->NombreNivel(2, 413).AsString(), "BARRANQUILLA");
  EXPECT_EQ(dtm->NombreNivel(4, 4009).AsString(), "NIVEL 9");
  // A node of another tree, an unknown node, a node whose level value is gone.
  EXPECT_TRUE(dtm->NombreNivel(2, 301).IsNull());
  EXPECT_TRUE(dtm->NombreNivel(1, 999).IsNull());
  db.Run("DELETE FROM gn_nivel WHERE cod_empr = 1 AND cod_arbo = 1 AND num_nive = 3 AND cod_nive = 2;");
  AbrirDatosArbol(*dtm->QryDetNiveles, 1);
  EXPECT_TRUE(dtm->NombreNivel(1, 302).IsNull());

  Construir(2);
  EXPECT_TRUE(dtm->NombreNivel(1, 301).IsNull());
  EXPECT_EQ(dtm->NombreNivel(2, 412).AsString(), "MEDELLIN");
}

TEST_F(NivelesTest, TheFilterOfABuildSurvivesReopeningForAnotherCompany) {
  Construir(4);
  // Levels above six keep the images of the row before.
  std::string imagenes;
  for (ui::TTreeNode* n = vista.Items().GetFirstNode(); n; n = n->GetNext())
    imagenes += std::to_string(n->ImageIndex()) + "/" + std::to_string(n->SelectedIndex()) + " ";
  EXPECT_EQ(imagenes, "0/1 2/3 4/4 5/5 5/5 5/5 5/5 5/5 5/5 0/0 ");

  AbrirArboles(2);
  EXPECT_EQ(dtm->QryGnANive->Filter(), "cod_arbo = 4");
  EXPECT_EQ(dtm->QryGnANive->RecordCount(), 0);
  EXPECT_EQ(dtm->QryDetNiveles->RecordCount(), 0);
  EXPECT_EQ(dtm->QryArboles->RecordCount(), 1);
  EXPECT_EQ(dtm->QryNiveles->RecordCount(), 3);

  AbrirArboles(1);
  EXPECT_EQ(dtm->QryGnANive->RecordCount(), 9);
  EXPECT_EQ(dtm->QryDetNiveles->RecordCount(), 9);
  EXPECT_EQ(dtm->QryArboles->RecordCount(), 6);
  EXPECT_THROW(Niveles(301), rtl::Exception);
  EXPECT_EQ(Niveles(4002)[2], 12);
}

}  // namespace
}  // namespace arbtest
