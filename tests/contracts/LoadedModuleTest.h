// A test over the whole module as the host loads it: a fresh demo database, the scripted person, a
// fixed clock, and the load entry's arguments for the demo user and company 1.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "contracts/CNmPvinc.h"
#include "contracts/UNmPvinc.h"
#include "ctl/FrmZQDBQbe.h"
#include "ctl/ZQDBQbe.h"
#include "gnnorma/Ugnnorma.h"
#include "rtl/DateTime.h"
#include "server/InProcessServer.h"
#include "ui/Application.h"
#include "ui/Form.h"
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

  // The query by example of the loaded form for the contracts whose field holds the value, the
  // criterion typed in its dialog and accepted.
  void ConsultarContratos(const std::string& campo, const std::string& valor) {
    script.Dialog("FrmZQDBQbe", [campo, valor](ui::TForm& dialog) {
      ui::TUser u;
      u.TypeText(dynamic_cast<ctl::TFrmZQDBQbe&>(dialog).EditOf(campo), valor);
      u.Click(dynamic_cast<ui::TControl*>(dialog.FindComponent("BtnAceptar")));
    });
    ui::TUser().Click(FrmNmPvinc->DBQbe1);
  }

  zntest::TestDatabase db;
  ui::TScriptedInteraction script;
  const rtl::TDateTime now = rtl::EncodeDateTime(2026, 3, 14, 9, 26, 53, 0);

 private:
  std::unique_ptr<ui::TInteractionScope> scope_;
};
