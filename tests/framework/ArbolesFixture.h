#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "db/ClientDataSet.h"
#include "db/DCOMConnection.h"
#include "framework/DArboles.h"
#include "ui/Graphics.h"
#include "ui/ScriptedInteraction.h"

namespace arbtest {

// A fresh copy of the demo database in a folder of its own, removed at the end of the test.
class TestDatabase {
 public:
  TestDatabase();
  ~TestDatabase();
  TestDatabase(const TestDatabase&) = delete;
  TestDatabase& operator=(const TestDatabase&) = delete;

  const std::string& Path() const { return path_; }
  static const std::string& Password();
  // Plain SQL straight into the file, beside the server (rows a case needs).
  void Run(const std::string& sql) const;

 private:
  std::filesystem::path dir_;
  std::string path_;
};

// The tree data module over the demo database: a session of the demo user, the module created
// the way the load entry creates it (with the "Hojas" strip registered unless a test removes it).
class ArbolesTest : public ::testing::Test {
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

  TestDatabase db;
  db::SDCOMConnection conexion{nullptr};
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
