/*
 * Prepares what the tree tests run on. SetUp opens a scripted interaction scope and registers an
 * image strip. Crear then makes the data module and gives it the connection; it must run before
 * AbrirArboles, which opens the module's own datasets for one company.
 */
#include "ArbolesFixture.h"

#include "ui/Application.h"
#include "ui/Graphics.h"

namespace arbtest {

ui::TColor Tono(int k) { return ui::RGB(10 + 20 * k, 200 - 20 * k, 7 * k); }

void RegistrarHojas() {
  ui::TBitmap tira(16 * kImagenesHojas, 16);
  for (int k = 0; k < kImagenesHojas; ++k)
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) tira.SetPixel(16 * k + x, y, x == 0 && y == 0 ? ui::clOlive : Tono(k));
  ui::RegisterBitmapResource("Hojas", std::move(tira));
}

void ArbolesTest::SetUp() {
  scope_ = std::make_unique<ui::TInteractionScope>(script);
  RegistrarHojas();
}

void ArbolesTest::TearDown() {
  ui::FreeAndNil(dtm);
  // Crear pointed this global at the same module, so it would otherwise dangle.
  DtmArboles = nullptr;
  ui::UnregisterBitmapResource("Hojas");
  scope_.reset();
}

TDtmArboles* ArbolesTest::Crear() {
  ui::Application->CreateForm(dtm);
  DtmArboles = dtm;
  dtm->AsignarConexion(&connection);
  return dtm;
}

void ArbolesTest::AbrirDatosArbol(db::SClientDataSet& ds, int empresa) {
  ds.Close();
  ds.Params().Items(0)->SetAsString("BI");
  ds.Params().Items(1)->SetAsSmallInt(static_cast<int16_t>(empresa));
  ds.Open();
}

void ArbolesTest::AbrirArboles(int empresa) {
  for (db::SClientDataSet* ds : {dtm->QryArboles, dtm->QryGnANive, dtm->QryNiveles, dtm->QryDetNiveles})
    AbrirDatosArbol(*ds, empresa);
}

std::unique_ptr<db::SClientDataSet> ArbolesTest::Consulta(const std::string& sql) {
  auto ds = Dataset("DtsPTemporal", sql);
  // Filtering is on before any filter text is set, so a test's later SetFilter acts at once.
  ds->SetFiltered(true);
  ds->Open();
  return ds;
}

}  // namespace arbtest
