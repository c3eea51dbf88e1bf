#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "TestDatabase.h"
#include "gnnorma/FormaMaestro.h"
#include "ui/ScriptedInteraction.h"

namespace gntest {

using zntest::TestDatabase;

// A module's form as the tests derive it: its own resource inheriting the master's, a main
// dataset of contracts, and handlers that record the order they run in.
class TFrmPrueba : public gnnorma::TfrmFormaMaestro {
 public:
  explicit TFrmPrueba(rtl::TComponent* owner);
  UI_CLASS(TFrmPrueba, gnnorma::TfrmFormaMaestro)
  std::any FindMethod(const std::string& handlerName) override;

  void FormCreate(rtl::TObject* Sender);
  void cmbEmpresaChange(rtl::TObject* Sender);
  void dtsFrmDataChange(rtl::TObject* Sender, db::TField* Field);

  db::SClientDataSet* QryNmContr = nullptr;
  std::string trace;
  int dataChanges = 0;

 protected:
  void BindComponents() override;
};

// Each test: a fresh database reached through the in-process server, the load globals of the
// demo user, a scripted user, and the application's tag back to no company.
class MasterFormTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Creates the test form owned by the application.
  TFrmPrueba* Crear();

  TestDatabase db;
  ui::TScriptedInteraction script;
  TFrmPrueba* form = nullptr;

 private:
  std::unique_ptr<ui::TInteractionScope> scope_;
};

}  // namespace gntest
