/*
 * Surrounds a contract test with a running module: reset globals, login to the test database,
 * fixed clock, then data modules and form. SelectCompany fills the lists that contract rows draw
 * on, so it comes before OpenContracts, which computes rows at once. TearDown undoes the setup and
 * clears the shared globals again for the next test.
 */
#include "DNmContrFixture.h"

#include "contracts/DNmContr.h"
#include "contracts/UNmPvinc.h"
#include "db/ClientDataSet.h"
#include "db/DCOMConnection.h"
#include "framework/DArboles.h"
#include "gnnorma/Ugnlibre.h"
#include "gnnorma/Ugnnorma.h"
#include "server/InProcessServer.h"
#include "ui/Application.h"

namespace dnmtest {

void ContractModuleTest::SetUp() {
  gnnorma::ResetGlobals();
  ui::Application->Tag = 0;
  srv::RegisterInProcessServer();
  gnnorma::gStParSrv = db.Path();
  gnnorma::gStParUsu = "DEMO";
  gnnorma::gStParPas = zntest::TestDatabase::Password();
  scope_ = std::make_unique<ui::TInteractionScope>(script);
  rtl::SetClock([t = now] { return t; });
  // The load order: both data modules, then the form whose connection their datasets name.
  ui::Application->CreateForm(DtmNmContr);
  ui::Application->CreateForm(DtmArboles);
  ui::Application->CreateForm(FrmNmPvinc);
}

void ContractModuleTest::TearDown() {
  // Frees in the reverse of the creation order, so the form goes before the data modules.
  ui::FreeAndNil(FrmNmPvinc);
  ui::FreeAndNil(DtmArboles);
  ui::FreeAndNil(DtmNmContr);
  rtl::ResetClock();
  scope_.reset();
  ui::Application->Tag = 0;
  gnnorma::ResetGlobals();
}

db::SClientDataSet& ContractModuleTest::Trees() const { return *DtmArboles->QryArboles; }

void ContractModuleTest::SelectCompany(int company) {
  ui::Application->Tag = company;
  DtmArboles->AsignarConexion(FrmNmPvinc->DCOMCnction);
  gnnorma::DtmGnLibre->ReConsultar(&Trees(), {rtl::Variant("BI"), rtl::Variant(static_cast<int16_t>(company))});
  // QryNmTurno's parameter is stored as integer and QryNmVaria's as smallint, hence the different
  // variant types.
  gnnorma::DtmGnLibre->ReConsultar(DtmNmContr->QryNmTurno, {rtl::Variant(company)});
  gnnorma::DtmGnLibre->ReConsultar(DtmNmContr->QryNmVaria, {rtl::Variant(static_cast<int16_t>(company))});
  // Every computed contract row searches the employee list.
  gnnorma::DtmGnLibre->ReConsultar(DtmNmContr->QryBusEmpl, {rtl::Variant(static_cast<int16_t>(company))});
}

void ContractModuleTest::OpenContracts() { DtmNmContr->QryNmContr->Open(); }

}  // namespace dnmtest
