// The tree data module as its resource builds it: datasets, connection, node images, tree list.
#include <gtest/gtest.h>

#include "ArbolesFixture.h"
#include "db/DataSource.h"
#include "db/Field.h"
#include "forms/GlobalRoots.h"
#include "rtl/Exceptions.h"
#include "rtl/StringList.h"
#include "ui/Graphics.h"
#include "ui/ImageList.h"
#include "ui/TreeView.h"

namespace arbtest {
namespace {

// name:type[size][F] per field, F for fixed width; types as ColumnsText names them.
std::string Campos(const db::TDataSet& ds) {
  // Gives the fields in dataset order as one line, so a changed type, width, name or position
  // shows as a text difference.
  std::string out;
  for (int i = 0; i < ds.FieldCount(); ++i) {
    const db::TField* f = ds.Fields(i);
    const char* tipo = "?";
    // A type not listed here stays "?", which no expected text contains.
    switch (f->DataType()) {
      case db::TFieldType::SmallInt: tipo = "s"; break;
      case db::TFieldType::Integer: tipo = "i"; break;
      case db::TFieldType::String: tipo = "S"; break;
      case db::TFieldType::FixedChar: tipo = "C"; break;
      case db::TFieldType::DateTime: tipo = "d"; break;
      default: break;
    }
    if (!out.empty()) out += ' ';
    // A size of zero is left out: a small integer reads "cod_empr:s" and a two-character fixed
    // field "ide_arbo:C2".
    out += f->FieldName() + ":" + tipo + (f->Size() ? std::to_string(f->Size()) : "");
    // A field component is expected to be called after its dataset and field together; any other
    // name is appended, so that the comparison fails and shows it.
    if (f->Name() != ds.Name() + f->FieldName()) out += "(component " + f->Name() + ")";
  }
  return out;
}

TEST_F(ArbolesTest, TheResourceDeclaresTheFourTreeDatasetsAsStored) {
  // Created without Crear, which would also point the module at the session; this test needs the
  // datasets as the resource leaves them.
  ui::Application->CreateForm(dtm);
  // Shared by the two datasets that read gn_nivel; they differ only in whether cod_nive is 0 or
  // greater.
  const std::string nivel =
      "cod_empr:s cod_arbo:s ide_arbo:C2 num_nive:s cod_nive:s nom_nive:C40 act_usua:C8 act_hora:d act_esta:C1";
  // The command texts are compared with their uneven blanks, and the field names with their case.
  // The tree list declares IDE_ARBO as a plain string, while the node and level datasets have it
  // as fixed width.
  const struct {
    db::SClientDataSet* ds;
    const char* texto;
    std::string campos;
  } casos[] = {
      {dtm->QryArboles,
       "select   *  from gn_arbol  where   ide_arbo  =   :pidearbo  and       cod_empr =  :pcodempr ",
       "cod_empr:s cod_arbo:s IDE_ARBO:S2 NOM_ARBO:S40 can_nive:s CAP_FIJA:C1 ACT_USUA:S8 ACT_HORA:d ACT_ESTA:C1"},
      {dtm->QryGnANive,
       " select  * from gn_anive  where  ide_arbo   =  :pidearbo  and     cod_empr  =  :pcodempr  order   by "
       "num_nive, rmt_aniv",
       "cod_empr:s rmt_aniv:i cod_arbo:s ide_arbo:C2 num_nive:s cod_nive:s rmt_ante:i act_usua:C8 act_hora:d "
       "act_esta:C1"},
      {dtm->QryNiveles,
       " select  * from gn_nivel  where  ide_arbo   = :pidearbo  and     cod_empr  =  :pcodempr  and     cod_nive  "
       " = 0 ",
       nivel},
      {dtm->QryDetNiveles,
       " select  * from gn_nivel  where  ide_arbo   =  :pidearbo  and     cod_empr  =  :pcodempr  and     cod_nive  "
       " > 0",
       nivel},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.ds->Name());
    // The stored text ends in a line break, added here once instead of in each row of the table.
    EXPECT_EQ(c.ds->CommandText(), std::string(c.texto) + "\r\n");
    EXPECT_EQ(c.ds->ProviderName(), "DtsPTemporal");
    EXPECT_EQ(c.ds->Company(), 0);
    EXPECT_TRUE(c.ds->SAuditFields());
    EXPECT_EQ(c.ds->Filter(), "cod_arbo > 0");
    EXPECT_TRUE(c.ds->Filtered());
    EXPECT_EQ(c.ds->RemoteServer(), nullptr);
    EXPECT_FALSE(c.ds->Active());
    // Stops the test on a wrong count, since the lines below read both parameters by index.
    ASSERT_EQ(c.ds->Params().Count(), 2);
    EXPECT_EQ(c.ds->Params().Items(0)->Name(), "pidearbo");
    EXPECT_EQ(c.ds->Params().Items(0)->DataType(), db::TFieldType::String);
    EXPECT_EQ(c.ds->Params().Items(1)->Name(), "pcodempr");
    EXPECT_EQ(c.ds->Params().Items(1)->DataType(), db::TFieldType::SmallInt);
    EXPECT_EQ(Campos(*c.ds), c.campos);
  }
  // The data source is wired by the resource itself, before any connection is assigned.
  EXPECT_EQ(dtm->DtsArboles->DataSet(), dtm->QryArboles);
  EXPECT_EQ(dtm->Name(), "DtmArboles");
  // Other resources reach DtmArboles.DtsArboles through the global roots.
  EXPECT_EQ(forms::FindGlobalRoot("DtmArboles"), dtm);
}

TEST_F(ArbolesTest, FreeingTheModuleClearsItsGlobalAndItsRootName) {
  Crear();
  ui::FreeComponent(dtm);
  // The module is gone, so the fixture's pointer to it must not be used again.
  dtm = nullptr;
  EXPECT_EQ(DtmArboles, nullptr);
  EXPECT_EQ(forms::FindGlobalRoot("DtmArboles"), nullptr);
}

TEST_F(ArbolesTest, AsignarConexionPointsEveryDatasetAtTheServerAndOpensNothing) {
  ui::Application->CreateForm(dtm);
  // A different provider is put in first, so the check below shows that AsignarConexion sets it
  // and does not just find the stored one.
  dtm->QryNiveles->SetProviderName("DtsPOtro");
  dtm->AsignarConexion(&connection);
  for (db::SClientDataSet* ds : {dtm->QryArboles, dtm->QryGnANive, dtm->QryNiveles, dtm->QryDetNiveles}) {
    EXPECT_EQ(ds->RemoteServer(), &connection) << ds->Name();
    EXPECT_EQ(ds->ProviderName(), "DtsPTemporal") << ds->Name();
    EXPECT_FALSE(ds->Active()) << ds->Name();
  }

  // Opened the way the company change opens them: company 1's "BI" trees.
  AbrirArboles(1);
  // Trees 1, 2, 10, 11 and 12; the stored filter is on but hides none of them.
  EXPECT_EQ(dtm->QryArboles->RecordCount(), 5);
  EXPECT_EQ(dtm->QryGnANive->RecordCount(), 32);
  EXPECT_EQ(dtm->QryNiveles->RecordCount(), 13);
  EXPECT_EQ(dtm->QryDetNiveles->RecordCount(), 32);
  EXPECT_EQ(dtm->QryArboles->FieldByName("nom_arbo")->AsString(), "ESTRUCTURA ORGANIZACIONAL");

  // A later call moves them to another connection and leaves them open.
  db::SDCOMConnection otra{nullptr};
  // Only the server changes: the dataset checked stays open.
  dtm->AsignarConexion(&otra);
  EXPECT_EQ(dtm->QryGnANive->RemoteServer(), &otra);
  EXPECT_TRUE(dtm->QryGnANive->Active());
}

TEST_F(ArbolesTest, NodeImagesComeFromTheHojasStripCutAtSixteenWithTheOliveMask) {
  Crear();
  // Each picture has its own colour, so a strip cut at the wrong width or offset gives the wrong
  // tone. Pixel (5, 5) is well away from the olive corner.
  for (int k = 0; k < kImagenesHojas; ++k) {
    ui::TBitmap imagen;
    dtm->RecuperarImagen(static_cast<int16_t>(k), imagen);
    EXPECT_EQ(imagen.Width(), 16);
    EXPECT_EQ(imagen.Height(), 16);
    EXPECT_EQ(imagen.Pixel(5, 5), Tono(k)) << k;
    EXPECT_EQ(imagen.TransparentColor, ui::clOlive);
  }
  ui::TBitmap fuera;
  // Valid indexes run from 0 to 7; 8 and -1 are the nearest values outside and must throw instead
  // of giving a blank picture.
  EXPECT_THROW(dtm->RecuperarImagen(kImagenesHojas, fuera), rtl::EListError);
  EXPECT_THROW(dtm->RecuperarImagen(-1, fuera), rtl::EListError);
}

TEST_F(ArbolesTest, WithoutTheHojasBitmapTheImageListStaysEmptyAndNothingIsReported) {
  // Has to come before Crear, because the module takes its node images from this resource while it
  // is being created.
  ui::UnregisterBitmapResource("Hojas");
  Crear();
  EXPECT_TRUE(script.Records().empty());
  ui::TBitmap imagen;
  EXPECT_THROW(dtm->RecuperarImagen(0, imagen), rtl::EListError);

  // The trees are built all the same, without images.
  AbrirArboles(1);
  // The condition 1 = 0 gives no rows but keeps the four columns, which the build looks up before
  // it starts.
  auto plazas = Consulta("select 0 as rmt_nive, 0.0 as rmt_plan, '' as cod_carg, 0.0 as cod_empl where 1 = 0");
  ui::TTreeView arbol{nullptr};
  rtl::TStringList nodos;
  dtm->LlenarArbolNiveles(arbol, *plazas, nullptr, 2, nodos, nullptr, nullptr);
  // The tree view still gets an image list, though an empty one, and the root and its five nodes
  // are built as usual.
  ASSERT_NE(arbol.Images(), nullptr);
  EXPECT_EQ(arbol.Images()->Count(), 0);
  EXPECT_EQ(arbol.Items().Count(), 6);
}

class LlenarArbolesTest : public ArbolesTest {
 protected:
  void SetUp() override {
    ArbolesTest::SetUp();
    // Two more trees that should be listed, and two that should not: number 0 is stopped by the
    // filter and kind "XX" by the query parameter.
    db.Run(
        "INSERT INTO gn_arbol (cod_empr, cod_arbo, IDE_ARBO, NOM_ARBO, can_nive, CAP_FIJA) VALUES"
        " (1, 3, 'BI', 'ARBOL SIN NODOS', 1, 'N'), (1, 4, 'BI', 'ARBOL PROFUNDO', 9, 'N'),"
        " (1, 0, 'BI', 'ARBOL CERO', 1, 'N'), (1, 5, 'XX', 'OTRA CLASE', 1, 'N');");
    // The rows are inserted before the module is created and opened, so AbrirArboles already finds
    // them.
    Crear();
  }
  rtl::TStringList codigos, nombres;
};

TEST_F(LlenarArbolesTest, ListsTheTreesFromTheCurrentRowOnAndGoesBackToTheFirst) {
  AbrirArboles(1);
  // The stored filter keeps tree 0 out; tree kind "XX" is not asked for.
  ASSERT_EQ(dtm->QryArboles->RecordCount(), 7);
  // An old entry shows that the list is emptied before it is filled.
  codigos.Add("stale");
  // The rows are trees 1, 2, 3, 4, 10, 11 and 12, so row 3 is tree 3. The walk starts there and
  // trees 1 and 2 are left out.
  dtm->QryArboles->SetRecNo(3);
  dtm->LlenarArboles(codigos, nombres);
  EXPECT_EQ(codigos.CommaText(), "3,4,10,11,12");
  EXPECT_EQ(nombres[0], "ARBOL SIN NODOS");
  EXPECT_EQ(nombres[1], "ARBOL PROFUNDO");
  EXPECT_EQ(nombres.Count(), 5);
  // The walk ends on the first row, which is why the second call lists all seven trees.
  EXPECT_EQ(dtm->QryArboles->RecNo(), 1);

  dtm->LlenarArboles(codigos, nombres);
  EXPECT_EQ(codigos.CommaText(), "1,2,3,4,10,11,12");
  EXPECT_EQ(nombres[1], "ESTRUCTURA POR SEDES");
}

TEST_F(LlenarArbolesTest, DoesNothingWhileTheNodesAreClosed) {
  AbrirArboles(1);
  dtm->QryGnANive->Close();
  codigos.Add("kept");
  // Row 2 rather than 1, so that a jump back to the first row would be noticed.
  dtm->QryArboles->SetRecNo(2);
  dtm->LlenarArboles(codigos, nombres);
  // Closed nodes end the call before the lists are emptied, so the old entry stays.
  EXPECT_EQ(codigos.CommaText(), "kept");
  EXPECT_EQ(dtm->QryArboles->RecNo(), 2);

  // Nodes open, tree list closed: the lists are emptied and nothing else happens.
  AbrirDatosArbol(*dtm->QryGnANive, 1);
  dtm->QryArboles->Close();
  dtm->LlenarArboles(codigos, nombres);
  // The order of the checks matters here: with the nodes open the lists are emptied first, and
  // only then does the closed tree list end the work.
  EXPECT_EQ(codigos.Count(), 0);
  EXPECT_EQ(nombres.Count(), 0);
}

}  // namespace
}  // namespace arbtest
