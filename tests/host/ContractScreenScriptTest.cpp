// The host program running scripts over a fresh demo database: the employee picker's search, the
// names of a new row, the variables detail after a company change and a query accepted empty.
#include <gtest/gtest.h>

#include <string>

#include "HostFixture.h"

namespace {

using namespace hosttest;

// Drives the contract screen with scripts through the fixture's BothWays, so one expected
// transcript has to hold headless and in the window. The suite shares one demo database, but each
// run works on its own copy, so no test sees another's changes. Lines that read (field, show, sql)
// build the transcript; the clicks and keys add to it here just when a message appears.
class ContractScreenScriptTest : public HostTest {
 protected:
  static TRun Script(const std::string& script) { return BothWays(script); }
};

TEST_F(ContractScreenScriptTest, AQueryAcceptedWithoutCriteriaListsTheCompanysContracts) {
  const TRun r = Script(
      "company 2\n"
      "click DBQbe1\n"
      "click BtnAceptar\n"
      "field QryNmContr cod_empr\n"
      "nav ZNvgdrFrm last\n"
      "field QryNmContr cod_empr\n"
      "sql select count(*) > 1 from nm_contr where cod_empr = 2\n");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  // The same company on the first and the last row; the closing 1 is SQLite's true for count(*) >
  // 1, so the company does have several contracts to move over.
  EXPECT_EQ(r.out,
            "QryNmContr.cod_empr = \"2\"\n"
            "QryNmContr.cod_empr = \"2\"\n"
            "1\n");
}

TEST_F(ContractScreenScriptTest, ANewContractShowsTheWholeNotFoundTextAndThePickerFindsTheEmployeeByItsFirstDigits) {
  // The picker has to be accepted before the fields of the row are read. Typing 1002 is enough to
  // bring back 10023760, and the surname follows from the code. The cancel drops the unfinished
  // row.
  const TRun r = Script(
      "company 1\n"
      "click DBQbe1\n"
      "click BtnAceptar\n"
      "nav ZNvgdrFrm insert\n"
      "field QryNmContr DtfNomEmpl\n"
      "show DBEDtfApeEmpl\n"
      "click ZPFldCod_Empl\n"
      "type edtBusqueda 1002\n"
      "click BitBtnAceptar\n"
      "field QryNmContr cod_empl\n"
      "field QryNmContr DtfApeEmpl\n"
      "nav ZNvgdrFrm cancel\n");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out,
            "QryNmContr.DtfNomEmpl = \"NO EXISTE EN BASE DE DATOS\"\n"
            "DBEDtfApeEmpl: text=\"NO EXISTE EN BASE DE DATOS\" enabled=true visible=true readonly=false "
            "color=clWindow\n"
            "QryNmContr.cod_empl = \"10023760\"\n"
            "QryNmContr.DtfApeEmpl = \"RIOS SANCHEZ\"\n");
}

TEST_F(ContractScreenScriptTest, AfterACompanyChangeTheVariablesDetailIsEmptyAndTakesNoEdit) {
  const TRun r = Script(
      "company 1\n"
      "click DBQbe1\n"
      "type Edt_cod_empl 10007920\n"
      "click BtnAceptar\n"
      "click TabSheet1\n"
      "field QryNmDecon1 COD_VARI\n"
      "company 2\n"
      "field QryNmDecon1 COD_VARI\n"
      "nav DBNvgDetalle edit\n"
      "field QryNmDecon1 COD_VARI\n"
      "sql select count(*) from nm_decon where cod_empr = 1 and act_esta <> 'A'\n");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  // The refused edit is a line of the transcript, not a failure: the script goes on and ends with
  // status 0. The final 0 counts company 1's variables whose act_esta is other than 'A', so the
  // attempt marked none of the rows left behind.
  EXPECT_EQ(r.out,
            "QryNmDecon1.COD_VARI = \"BANCO\"\n"
            "QryNmDecon1.COD_VARI = null\n"
            "error \"No Existe Identificación Del Empleado Para Grabar Detalle!!!\"\n"
            "QryNmDecon1.COD_VARI = null\n"
            "0\n");
}

}  // namespace
