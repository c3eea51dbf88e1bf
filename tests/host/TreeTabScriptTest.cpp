// The host program running scripts over a fresh demo database on the contract form's
// classification tab: the tree of a contract shown as an outline, a node chosen by double-click
// and saved, the level picker, and a tree code the company lacks.
#include <gtest/gtest.h>

#include <string>

#include "HostFixture.h"

namespace {

using namespace hosttest;

// Runs whole scripts through the host fixture and compares the exit status, the error text and the
// printed output of each run. Both tests begin with the commands that Contrato builds for one
// employee and add their own. What a script does to the form is checked through the lines that its
// show, field and sql commands print.
class TreeTabScriptTest : public HostTest {
 protected:
  static TRun Script(const std::string& script) { return BothWays(script); }
};

// The contract of a company 1 pensioner current, on the classification tab.
std::string Contrato(const std::string& empleado) {
  // The number goes in unquoted, so it has to be a single word. The last line ends in a newline,
  // so a test can append its own commands directly.
  return "company 1\n"
         "click DBQbe1\n"
         "type Edt_cod_empl " + empleado + "\n"
         "click BtnAceptar\n"
         "click TbSNiveles\n";
}

TEST_F(TreeTabScriptTest, TheContractsTreeShowsItsNodeAndADoubleClickedNodeIsSaved) {
  // On the level-5 node 641 of the five-level tree.
  const TRun r = Script(Contrato("10372240") +
                        "show TreeView1\n"
                        "choose TreeView1 \"[2-632] 632 ZONA SUR\"\n"
                        "dblclick TreeView1\n"
                        "field QryNmContr rmt_nive\n"
                        "nav ZNvgdrFrm post\n"
                        "sql select rmt_nive, cod_niv1, cod_niv2, cod_niv3, cod_niv4, cod_niv5, cod_niv6, cod_niv7 "
                        "from nm_contr where cod_empl = 10372240\n"
                        "show TreeView1\n");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  // The four lines that both listings share; between the two the mark moves from 641 to 632.
  const std::string arbol =
      "    - \"[1-601] 601 COLOMBIA\" image=2 selectedimage=3\n"
      "      - \"[1-611] 611 VALLE DEL CAUCA\" image=4 selectedimage=4\n"
      "        - \"[1-621] 621 CALI\" image=5 selectedimage=5\n"
      "          - \"[1-631] 631 ZONA NORTE\" image=5 selectedimage=5\n";
  // The star marks the selected node, and itemindex counts the outline's lines from 0: the root is
  // 0, 641 is 5 and 632 is 7. The stored levels are the bracketed numbers on the way down to 632,
  // that is 1, 1, 1 and 2, with 0 for the three levels below it.
  EXPECT_EQ(r.out,
            "TreeView1: itemindex=5 item=\"[1-641] 641 OFICINA CENTRO\" enabled=true visible=true readonly=true "
            "color=clInfoBk\n"
            "  - \"ESTRUCTURA TERRITORIAL\" image=0 selectedimage=1\n" +
                arbol +
                "            * \"[1-641] 641 OFICINA CENTRO\" image=0 selectedimage=0\n"
                "            - \"[2-642] 642 OFICINA CHIPICHAPE\" image=0 selectedimage=0\n"
                "          - \"[2-632] 632 ZONA SUR\" image=0 selectedimage=0\n"
                "        - \"[2-622] 622 PALMIRA\" image=0 selectedimage=0\n"
                "      - \"[2-612] 612 ANTIOQUIA\" image=4 selectedimage=4\n"
                "        - \"[3-623] 623 MEDELLIN\" image=0 selectedimage=0\n"
                "QryNmContr.rmt_nive = \"632\"\n"
                "632 | 1 | 1 | 1 | 2 | 0 | 0 | 0\n"
                "TreeView1: itemindex=7 item=\"[2-632] 632 ZONA SUR\" enabled=true visible=true readonly=true "
                "color=clInfoBk\n"
                "  - \"ESTRUCTURA TERRITORIAL\" image=0 selectedimage=1\n" +
                arbol +
                "            - \"[1-641] 641 OFICINA CENTRO\" image=0 selectedimage=0\n"
                "            - \"[2-642] 642 OFICINA CHIPICHAPE\" image=0 selectedimage=0\n"
                "          * \"[2-632] 632 ZONA SUR\" image=0 selectedimage=0\n"
                "        - \"[2-622] 622 PALMIRA\" image=0 selectedimage=0\n"
                "      - \"[2-612] 612 ANTIOQUIA\" image=4 selectedimage=4\n"
                "        - \"[3-623] 623 MEDELLIN\" image=0 selectedimage=0\n");
}

TEST_F(TreeTabScriptTest, TheLevelPickerChoosesANodeAndAnUnknownTreeCodeIsRefused) {
  // On node 623 of the five-level tree, whose nodes are chosen at level 5.
  const TRun r = Script(Contrato("10380160") +
                        "click ZNivel1\n"
                        "choose TrvNiveles \"[2] OFICINA CHIPICHAPE\"\n"
                        "click BtnAceptar\n"
                        "field QryNmContr rmt_nive\n"
                        "field QryNmContr cod_niv5\n"
                        "type DBEArbo 9\n"
                        "leave\n"
                        "show dblcArbol\n"
                        "nav ZNvgdrFrm cancel\n"
                        "show DBEArbo\n"
                        "show TreeView1\n");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  // The output before the tree is compared whole; in the tree itself the selected line is enough.
  EXPECT_EQ(r.out.substr(0, r.out.find("TreeView1:")),
            "QryNmContr.rmt_nive = \"642\"\n"
            "QryNmContr.cod_niv5 = \"2\"\n"
            "prompt Plain \"Código de Arbol no válido\" [OK] -> OK\n"
            "dblcArbol: text=\"\" enabled=true visible=true color=clWindow\n"
            "DBEArbo: text=\"12\" enabled=true visible=true readonly=false color=clWindow\n");
  // The cancel brings the stored node back.
  EXPECT_NE(r.out.find("* \"[3-623] 623 MEDELLIN\""), std::string::npos) << r.out;
}

}  // namespace
