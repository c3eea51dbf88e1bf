#pragma once
#include "CtlFixture.h"
#include "ctl/VelmarDBgrid.h"
#include "ctl/ZNavegador.h"
#include "ctl/ZqFecha.h"

namespace ctltest {

// The test form read from a stored resource: the two contracts of employee 10047520 of
// company 1 in a grid with stored columns, a navigator and the contract date's picker.
class ContractsForm : public CtlTest {
 protected:
  ContractsForm();

  db::SClientDataSet* QryNmContr = nullptr;
  db::TDataSource* dtsFrm = nullptr;
  ctl::TVelmarDBgrid* DBGFrm = nullptr;
  ctl::TZNavegador* ZNvgdrFrm = nullptr;
  ctl::TZqFecha* ZqFecha3 = nullptr;
};

}  // namespace ctltest
