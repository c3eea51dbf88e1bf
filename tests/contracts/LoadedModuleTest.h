// A test over the whole module as the host loads it: a fresh demo database, the scripted person, a
// fixed clock, and the load entry's arguments for the demo user and company 1.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "contracts/CNmPvinc.h"
#include "contracts/DNmContr.h"
#include "contracts/UNmPvinc.h"
#include "ctl/FrmZQDBQbe.h"
#include "ctl/ZQDBQbe.h"
#include "db/ClientDataSet.h"
#include "db/Field.h"
#include "gnnorma/Ugnnorma.h"
#include "rtl/DateTime.h"
#include "server/InProcessServer.h"
#include "ui/Application.h"
#include "ui/Form.h"
#include "ui/ComboBox.h"
#include "ui/ScriptedInteraction.h"
#include "ui/User.h"
#include "TestDatabase.h"

class LoadedModuleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gnnorma::ResetGlobals();
    ui::Application->Tag = 0;
    srv::RegisterInProcessServer();
    scope_ = std::make_unique<ui::TInteractionScope>(script);
    rtl::SetClock([t = now] { return t; });
  }

  void TearDown() override {
    DescargarModulo();
    rtl::ResetClock();
    scope_.reset();
    ui::Application->SetHandle(0);
    ui::Application->Tag = 0;
    gnnorma::ResetGlobals();
  }

  // The host's load for the demo user and company 1; the first company change has not run yet.
  TFrmNmPvinc& Cargar() {
    TParametrosCarga p;
    p.protocolo = "DCOM";
    p.alias = "demo";
    p.servidor = db.Path();
    p.usuario = zntest::TestDatabase::kUser;
    p.clave = zntest::TestDatabase::Password();
    p.empresa = "1";
    p.versionFecha = "3.2.1;26/12/2026";
    CargarModulo(4711, p);
    return *FrmNmPvinc;
  }

  // The demo's company 1, and the pensioner of its contracts that the form's tests work on.
  static constexpr const char* kAndina = "INDUSTRIAS ANDINAS DEL VALLE S.A.";
  static constexpr double kEmpleado = 10015840;

  static db::SClientDataSet& Contratos() { return *DtmNmContr->QryNmContr; }

  // The company's contracts whose field holds the value, found through the query by example.
  void ConsultarContratos(const std::string& campo = "ind_acti", const std::string& valor = "P") {
    script.Dialog("FrmZQDBQbe", [campo, valor](ui::TForm& dialog) {
      ui::TUser u;
      u.TypeText(dynamic_cast<ctl::TFrmZQDBQbe&>(dialog).EditOf(campo), valor);
      u.Click(dynamic_cast<ui::TControl*>(dialog.FindComponent("BtnAceptar")));
    });
    user.Click(FrmNmPvinc->DBQbe1);
    EXPECT_TRUE(Contratos().Active()) << script.Trace();
  }

  // Loaded and shown for company 1 (its change has run), its contracts whose field holds the value
  // queried and kEmpleado's contract current; what the person was shown so far is forgotten.
  TFrmNmPvinc& MostrarContratos(const std::string& campo = "ind_acti", const std::string& valor = "P") {
    Cargar();
    TFrmNmPvinc& form = *FrmNmPvinc;
    form.Show();
    user.Choose(form.cmbEmpresa, kAndina);
    ConsultarContratos(campo, valor);
    EXPECT_TRUE(Contratos().Locate("cod_empl", rtl::Variant(kEmpleado)));
    EXPECT_TRUE(script.ErrorBoxes().empty()) << script.Trace();
    script.ClearRecords();
    return form;
  }

  zntest::TestDatabase db;
  ui::TScriptedInteraction script;
  ui::TUser user;
  const rtl::TDateTime now = rtl::EncodeDateTime(2026, 3, 14, 9, 26, 53, 0);

 private:
  std::unique_ptr<ui::TInteractionScope> scope_;
};
