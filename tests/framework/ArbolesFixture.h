#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "SessionTest.h"
#include "db/ClientDataSet.h"
#include "framework/DArboles.h"
#include "ui/Graphics.h"
#include "ui/ScriptedInteraction.h"

namespace arbtest {

// The tree data module over the demo database: a session of the demo user, the module created
// the way the load entry creates it (with the "Hojas" strip registered unless a test removes it).
class ArbolesTest : public zntest::SessionTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Creates the module (owned by the application) and points it at the session.
  TDtmArboles* Crear();
  // What the company change does to each tree dataset: tree kind "BI" and the company.
  static void AbrirDatosArbol(db::SClientDataSet& ds, int empresa);
  void AbrirArboles(int empresa);
  // A client dataset of this session over the text, filtering switched on; opened.
  std::unique_ptr<db::SClientDataSet> Consulta(const std::string& sql);

  ui::TScriptedInteraction script;
  TDtmArboles* dtm = nullptr;

 private:
  std::unique_ptr<ui::TInteractionScope> scope_;
};

// The strip the tests register as "Hojas": eight 16 x 16 images, image k filled with Tono(k),
// with one olive (mask) pixel in its top-left corner.
constexpr int kImagenesHojas = 8;
ui::TColor Tono(int k);
void RegistrarHojas();

}  // namespace arbtest
