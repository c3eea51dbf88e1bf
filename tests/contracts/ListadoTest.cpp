// The contract listing from the contract form over a fresh demo database: the preview and print
// commands, the order clause, the restored grid and mark, and the laid-out pages as the page
// output receives them.
#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "LoadedModuleTest.h"
#include "contracts/DNmContr.h"
#include "contracts/UNmPvinc.h"
#include "ctl/FrmZQDBQbe.h"
#include "ctl/VelmarDBgrid.h"
#include "ctl/ZQDBQbe.h"
#include "db/ClientDataSet.h"
#include "db/DataSource.h"
#include "db/Field.h"
#include "report/PageOutput.h"
#include "report/Preview.h"
#include "report/ReportError.h"
#include "rtl/StringList.h"
#include "server/AppServer.h"
#include "ui/ComboBox.h"
#include "ui/Menus.h"
#include "ui/SpeedButton.h"
#include "ui/User.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The pages as the presentation would receive them; there is no printer unless one is given.
class TPaginas : public report::IPageOutput {
 public:
  std::vector<report::TPreparedReport> impresos;
  bool hayImpresora = false;
  ui::TBitmap RenderPage(const report::TPreparedReport&, std::size_t, int) override { return ui::TBitmap(4, 4); }
  void ExportPdf(const report::TPreparedReport&, const report::TPdfInfo&, const std::string&) override {}
  std::vector<std::string> ExportJpeg(const report::TPreparedReport&, const std::string&) override { return {}; }
  void Print(const report::TPreparedReport& r) override {
    if (!hayImpresora) throw report::EReportError("No hay ninguna impresora instalada: no se puede imprimir el reporte");
    impresos.push_back(r);
  }
  std::string ChooseExportFile(const std::string&, const std::string&) override { return {}; }
};

// The text of the memo on the page (its first print).
std::string Texto(const report::TPreparedPage& page, const std::string& memo) {
  for (const auto& it : page.items)
    if (it.object == memo) return it.text;
  return "(no impreso)";
}

// One band as printed: its memos' texts from left to right, joined by "|".
std::vector<std::string> Lineas(const report::TPreparedPage& page, const std::string& band) {
  std::map<double, std::vector<const report::TItem*>> porAltura;
  for (const auto& it : page.items)
    if (it.kind == report::TObjectKind::Memo && it.band == band) porAltura[it.top].push_back(&it);
  std::vector<std::string> out;
  for (auto& [top, items] : porAltura) {
    std::stable_sort(items.begin(), items.end(), [](auto* a, auto* b) { return a->left < b->left; });
    std::string linea;
    for (size_t i = 0; i < items.size(); ++i) linea += (i ? "|" : "") + items[i]->text;
    out.push_back(linea);
  }
  return out;
}

class ListadoTest : public LoadedModuleTest {
 protected:
  void SetUp() override {
    LoadedModuleTest::SetUp();
    salida_ = std::make_unique<report::TPageOutputScope>(paginas);
  }
  void TearDown() override {
    salida_.reset();
    LoadedModuleTest::TearDown();
  }

  // Loaded and shown for company 1, with all its contracts found by the query by example's Todos.
  TFrmNmPvinc& Mostrar() {
    Cargar();
    TFrmNmPvinc& form = *FrmNmPvinc;
    form.Show();
    user.Choose(form.cmbEmpresa, "INDUSTRIAS ANDINAS DEL VALLE S.A.");
    script.Dialog("FrmZQDBQbe", [](ui::TForm& dialog) {
      ui::TUser u;
      u.Click(dynamic_cast<ui::TControl*>(dialog.FindComponent("BtnTodos")));
    });
    user.Click(form.DBQbe1);
    EXPECT_TRUE(Contratos().Active()) << script.Trace();
    script.ClearRecords();
    return form;
  }

  // The preview's pages, and whether the grid was detached and the mark set while it showed.
  report::TPreparedReport VistaPrevia(rtl::TObject* sender) {
    report::TPreparedReport vistas;
    script.Dialog("FrmReportPreview", [&](ui::TForm& f) {
      vistas = dynamic_cast<report::TReportPreview&>(f).Prepared();
      durante = {FrmNmPvinc->DBGFrm->DataSource() == nullptr, FrmNmPvinc->gBoIndReporte};
      user.CloseForm(&f);
    });
    Pulsar(sender);
    return vistas;
  }
  void Pulsar(rtl::TObject* sender) {
    if (auto* item = dynamic_cast<ui::TMenuItem*>(sender)) return user.Click(item);
    user.Click(dynamic_cast<ui::TControl*>(sender));
  }
  // After a listing, whatever its end: the grid shows the contracts again and the mark is clear.
  void Restaurados() {
    EXPECT_EQ(FrmNmPvinc->DBGFrm->DataSource(), FrmNmPvinc->dtsFrm);
    EXPECT_FALSE(FrmNmPvinc->gBoIndReporte);
  }
  std::size_t Consultas() const { return db.Server()->Fetches("DtsPNmContr"); }
  static db::SClientDataSet& Contratos() { return *DtmNmContr->QryNmContr; }

  TPaginas paginas;
  ui::TUser user;
  std::pair<bool, bool> durante{false, false};

 private:
  std::unique_ptr<report::TPageOutputScope> salida_;
};

TEST_F(ListadoTest, ThePreviewListsTheContractsByEmployeeAndNumberUnderTheCompanysHeader) {
  // A second contract for an employee that sorts first, and the codes the columns map.
  db.Run("insert into nm_contr (cod_empr, cod_empl, nro_cont, tip_cont, tip_sala, ind_acti, cod_ccos, cod_carg,"
         " fec_ingr, fec_venc) select cod_empr, cod_empl, '0', 'S', 'V', 'J', 999, 'NOEX', '1899-12-30 00:00:00',"
         " '2030-01-31 00:00:00' from nm_contr where cod_empr = 1 and cod_empl = 10007920");
  db.Run("update nm_contr set ind_acti = 'B', tip_sala = 'I', tip_cont = 'X' where cod_empr = 1 and cod_empl = 10015840");
  db.Run("update nm_contr set ind_acti = 'Q', tip_sala = 'Z' where cod_empr = 1 and cod_empl = 10023760");
  db.Run("update nm_contr set cod_empl = 99999999 where cod_empr = 1 and cod_empl = 10031680");
  TFrmNmPvinc& form = Mostrar();
  const report::TPreparedReport r = VistaPrevia(form.spbPreview);
  EXPECT_EQ(durante, std::make_pair(true, true));
  Restaurados();
  EXPECT_TRUE(script.ErrorBoxes().empty()) << script.Trace();

  ASSERT_GE(r.pages.size(), 2u);
  EXPECT_EQ(r.title, "Listado Contratos Pensionados");
  EXPECT_TRUE(r.page.landscape);
  for (size_t p = 0; p < r.pages.size(); ++p) {
    const report::TPreparedPage& page = r.pages[p];
    EXPECT_EQ(Texto(page, "mmEmpresa"), "INDUSTRIAS ANDINAS DEL VALLE S.A.");
    EXPECT_EQ(Texto(page, "mmNit"), "NIT: 860123456");
    EXPECT_EQ(Texto(page, "mmNomina"), "NÓMINA - Contratos");
    EXPECT_EQ(Texto(page, "mmListado"), "Listado Contratos Pensionados");
    EXPECT_EQ(Texto(page, "mmPagina"), "Página: " + std::to_string(p + 1));
    EXPECT_EQ(Texto(page, "mmFecha"), "Fecha: 14/03/2026");
    EXPECT_EQ(Texto(page, "mmHora"), "Hora: 09:26:53");
    EXPECT_THAT(Lineas(r.pages[p], "Header1"),
                ElementsAre("|Contrato|Centro de Costos|Nombre Cargo|Inicio|Vencimiento|Actividad|Contrato|Mesada"));
    EXPECT_THAT(Lineas(r.pages[p], "PageFooter1"), ElementsAre("ZNmPvinc|DEMO"));
  }

  const auto grupos = Lineas(r.pages[0], "GroupHeader1");
  const auto datos = Lineas(r.pages[0], "MasterData1");
  ASSERT_GE(grupos.size(), 3u);
  EXPECT_EQ(grupos[0], "|10007920|LUZ RAMIREZ MORENO");
  EXPECT_EQ(grupos[1], "|10015840|JAIME MORENO OSORIO");
  ASSERT_GE(datos.size(), 4u);
  // Number "0" before "1"; the missing cost centre and position print their calculated (empty)
  // names; J prints bare, S nothing; a zero date nothing.
  EXPECT_EQ(datos[0], "0||NOEX - ||31/01/2030|J||VARIABLE");
  EXPECT_EQ(datos[1], "1|ADMINISTRACION|GER01 - GERENTE GENERAL|01/01/2005|||INDEFINIDO|FIJO");
  EXPECT_EQ(datos[2], "1|PRODUCCION|PEN01 - PENSIONADO DE JUBILACION|02/02/2006||B|X|INTEGRAL");
  EXPECT_EQ(datos[3], "1|VENTAS|PEN01 - PENSIONADO DE JUBILACION|03/03/2007||Q|INDEFINIDO|Z");

  // Every employee once, in order, the one the company lacks last with the calculated names.
  std::vector<std::string> empleados;
  for (const auto& page : r.pages)
    for (const auto& g : Lineas(page, "GroupHeader1"))
      if (empleados.empty() || empleados.back() != g) empleados.push_back(g);
  EXPECT_TRUE(std::is_sorted(empleados.begin(), empleados.end()));
  const std::string noExiste = "NO EXISTE EN BASE DE DATOS";
  EXPECT_EQ(empleados.back(), "|99999999|" + noExiste + " " + noExiste);
}

// Before any query the contract list is closed; the listing then holds the company's contracts
// only, never another company's under this company's header.
TEST_F(ListadoTest, AListingBeforeAnyQueryHoldsTheCompanysContractsOnly) {
  Cargar();
  TFrmNmPvinc& form = *FrmNmPvinc;
  form.Show();
  user.Choose(form.cmbEmpresa, "INDUSTRIAS ANDINAS DEL VALLE S.A.");
  ASSERT_FALSE(Contratos().Active());
  const report::TPreparedReport r = VistaPrevia(form.spbPreview);
  Restaurados();
  std::size_t lineas = 0;
  for (const auto& page : r.pages) lineas += Lineas(page, "MasterData1").size();
  EXPECT_EQ(static_cast<std::int64_t>(lineas), db.Count("select count(*) from nm_contr where cod_empr = 1"));
  for (Contratos().First(); !Contratos().Eof(); Contratos().Next())
    EXPECT_EQ(Contratos().FieldByName("cod_empr")->AsInteger(), 1);
}

// The master's preview commands preview; every other sender prints.
TEST_F(ListadoTest, TheSenderChoosesPreviewOrPrint) {
  TFrmNmPvinc& form = Mostrar();
  paginas.hayImpresora = true;
  for (rtl::TObject* vista : std::vector<rtl::TObject*>{form.spbPreview, form.Imprimir3}) {
    EXPECT_FALSE(VistaPrevia(vista).pages.empty());
    Restaurados();
  }
  EXPECT_TRUE(paginas.impresos.empty());
  form.spbReporte->Click();
  user.Click(form.Imprimir1);
  EXPECT_EQ(paginas.impresos.size(), 2u);
  EXPECT_EQ(script.Trace(), "Dialog:FrmReportPreview=Cancel;Dialog:FrmReportPreview=Cancel");
  Restaurados();
}

TEST_F(ListadoTest, PrintingWithoutAPrinterReportsItAfterTheGridAndTheMarkAreBack) {
  TFrmNmPvinc& form = Mostrar();
  user.Click(form.Imprimir1);
  Restaurados();
  EXPECT_THAT(script.ErrorBoxes(), ElementsAre("No hay ninguna impresora instalada: no se puede imprimir el reporte"));
}

TEST_F(ListadoTest, AFailedRequeryReachesThePersonAfterTheGridAndTheMarkAreBack) {
  TFrmNmPvinc& form = Mostrar();
  db.Server()->Faults().FailProvider("DtsPNmContr");
  user.Click(form.spbPreview);
  Restaurados();
  EXPECT_THAT(script.ErrorBoxes(), ElementsAre(HasSubstr("DtsPNmContr")));
  EXPECT_EQ(script.Trace().find("Dialog:"), std::string::npos);
}

// Each case: the command text's lines before, the clause, the lines after, and whether the
// contracts were asked of the server again.
TEST_F(ListadoTest, VerOrdPutsTheClauseIntoTheCommandText) {
  struct Caso {
    std::vector<std::string> antes;
    std::string clausula;
    std::vector<std::string> despues;
    bool consulta;
  };
  const std::vector<Caso> casos = {
      {{"select * from nm_contr"}, "order by cod_empl,nro_cont", {"select * from nm_contr", "order by cod_empl,nro_cont"}, true},
      {{"select * from nm_contr", "order by cod_empl,nro_cont"}, "order by cod_empl,nro_cont",
       {"select * from nm_contr", "order by cod_empl,nro_cont"}, false},
      {{"SELECT * FROM nm_contr WHERE COD_EMPR = 1 ORDER BY nro_cont DESC"}, "order by cod_empl,nro_cont",
       {"select * from nm_contr where cod_empr = 1  order by cod_empl,nro_cont"}, true},
      // Lines are read in lower case: a clause in capitals is never found.
      {{"select * from nm_contr", "ORDER BY COD_EMPL"}, "ORDER BY COD_EMPL", {"select * from nm_contr", " ORDER BY COD_EMPL"}, true},
      {{"select * from nm_contr"}, "ORDER BY COD_EMPL", {"select * from nm_contr", "ORDER BY COD_EMPL"}, true},
  };
  TFrmNmPvinc& form = Mostrar();
  for (const Caso& c : casos) {
    rtl::TStringList& sql = Contratos().SQL();
    sql.Clear();
    for (const auto& l : c.antes) sql.Add(l);
    const std::size_t antes = Consultas();
    form.VerOrd(c.clausula, &Contratos());
    EXPECT_EQ(sql.ToVector(), c.despues) << c.antes.front();
    EXPECT_EQ(Consultas() > antes, c.consulta) << c.antes.front();
    EXPECT_TRUE(Contratos().Active());
  }
}

TEST_F(ListadoTest, OnlyTheFirstListingAsksTheServerForTheContractsAgain) {
  TFrmNmPvinc& form = Mostrar();
  const std::size_t antes = Consultas();
  VistaPrevia(form.spbPreview);
  EXPECT_EQ(Consultas(), antes + 1);
  // After the query by example's own lines.
  EXPECT_EQ(Contratos().SQL().ToVector().back(), "order by cod_empl,nro_cont");
  VistaPrevia(form.spbPreview);
  EXPECT_EQ(Consultas(), antes + 1);
}

// The report's two variables come from the form, names compared exactly; any other keeps the
// value it came with.
TEST_F(ListadoTest, TheGetValueEventAnswersTheProgramAndTheUser) {
  Mostrar();
  const std::vector<std::pair<std::string, std::string>> casos = {
      {"gStNomProg", "ZNmPvinc"}, {"gStCodUsua", "DEMO"},       {"gstnomprog", "sin tocar"},
      {"gStDateFormat", "sin tocar"}, {"gSmCodEmpr", "sin tocar"},
  };
  for (const auto& [nombre, esperado] : casos) {
    rtl::Variant v = std::string("sin tocar");
    DtmNmContr->frxNmContrGetValue(nombre, v);
    EXPECT_EQ(v.AsString(), esperado) << nombre;
  }
}

TEST_F(ListadoTest, ThePageSetUpItemAsksAndChangesNothing) {
  TFrmNmPvinc& form = Mostrar();
  script.Answer(ui::mrCancel).Answer(ui::mrOk);
  user.Click(form.PrepararPgina1);
  user.Click(form.PrepararPgina1);
  EXPECT_EQ(script.Trace(),
            "PrinterSetup[OK,Cancel]:Impresora: Por defecto=Cancel;PrinterSetup[OK,Cancel]:Impresora: Por defecto=OK");
  Restaurados();
}

}  // namespace
