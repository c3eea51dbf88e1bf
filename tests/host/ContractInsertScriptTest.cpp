// The host program running a script over a fresh demo database: a company is selected, the
// contracts are found and a new one is inserted through the navigator.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "HostFixture.h"

namespace {

using namespace hosttest;

// zn-host over its own demo database made with the server's tool, its login beside it.
class ContractInsertScriptTest : public HostTest {
 protected:
  static TRun Script(const std::string& script) { return BothWays(script); }
};

TEST_F(ContractInsertScriptTest, InsertedContractShowsTheCompanysDefaults) {
  const TRun r = Script(
      "company 2\n"
      "show TbsFijo2\n"
      "click DBQbe1\n"
      "type Edt_ind_acti P\n"
      "click BtnAceptar\n"
      "nav ZNvgdrFrm insert\n"
      "field QryNmContr cod_empr\n"
      "field QryNmContr cod_empl\n"
      "field QryNmContr nro_cont\n"
      "field QryNmContr ind_acti\n"
      "field QryNmContr tip_cont\n"
      "field QryNmContr act_usua\n"
      "field QryNmContr act_esta\n"
      "field QryNmContr fec_cont\n"
      "field QryNmContr fec_ingr\n");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");

  // The two dates are the day of the run: the same day, written as a date.
  std::smatch dates;
  const std::regex datesShown("QryNmContr\\.fec_cont = \"(\\d\\d/\\d\\d/\\d{4})\"\n"
                              "QryNmContr\\.fec_ingr = \"(\\d\\d/\\d\\d/\\d{4})\"\n$");
  ASSERT_TRUE(std::regex_search(r.out, dates, datesShown)) << r.out;
  EXPECT_EQ(dates[1].str(), dates[2].str());

  EXPECT_EQ(r.out.substr(0, static_cast<size_t>(dates.position(0))),
            "TbsFijo2: caption=\"AUX.TRA\" enabled=true visible=true color=clBtnFace\n"
            "QryNmContr.cod_empr = \"2\"\n"
            "QryNmContr.cod_empl = null\n"
            "QryNmContr.nro_cont = null\n"
            "QryNmContr.ind_acti = \"A\"\n"
            "QryNmContr.tip_cont = \"I\"\n"
            "QryNmContr.act_usua = \"DEMO\"\n"
            "QryNmContr.act_esta = \"A\"\n");
}

}  // namespace
