// The screen as the window mode opens it, under Qt's offscreen platform: the built module loaded by
// path, the demo user logged in on a fresh database, the module's form embedded in a host widget.
// A person's clicks and keys go to the widgets; the model is read back.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TestDatabase.h"
#include "ctl/VelmarDBgrid.h"
#include "ctl/ZNavegador.h"
#include "db/ClientDataSet.h"
#include "db/DataSource.h"
#include "db/Field.h"
#include "gnnorma/FormaMaestro.h"
#include "host/Credentials.h"
#include "host/HostSession.h"
#include "host/ModuleLibrary.h"
#include "host/ProductBitmaps.h"
#include "host/WindowUser.h"
#include "qt/DataViews.h"
#include "qt/FormEmbedding.h"
#include "qt/GridView.h"
#include "qt/QtInteraction.h"
#include "qt/Screenshot.h"
#include "qt/WidgetRegistry.h"
#include "report/QtPageOutput.h"
#include "ui/Application.h"
#include "ui/ComboBox.h"
#include "ui/DBEdit.h"
#include "ui/Form.h"
#include "ui/Handles.h"
#include "ui/PageControl.h"
#include "ui/Screen.h"

namespace {

QAbstractButton* ButtonWithText(QWidget& w, const QString& text) {
  for (QAbstractButton* b : w.findChildren<QAbstractButton*>())
    if (b->text() == text) return b;
  return nullptr;
}

// Answers the modal windows a case expects, in order, and shuts any other one so that a box
// nobody expected fails the case instead of hanging it.
class TModalWatch {
 public:
  TModalWatch() {
    QObject::connect(&timer_, &QTimer::timeout, [this] { Look(); });
    timer_.start(20);
  }

  void Expect(std::function<void(QWidget&)> answer) { expected_.push_back(std::move(answer)); }
  const std::vector<std::string>& Unexpected() const { return unexpected_; }
  bool AllAnswered() const { return expected_.empty(); }

 private:
  QTimer timer_;
  std::deque<std::function<void(QWidget&)>> expected_;
  std::vector<std::string> unexpected_;
  QPointer<QWidget> answered_;
  int stillOpen_ = 0;

  void Look() {
    QWidget* w = QApplication::activeModalWidget();
    if (!w) return;
    if (w == answered_) {
      // A window its answer did not close is shut; a modal loop that still does not end is
      // ended, as every event loop ends on exit.
      ++stillOpen_;
      if (stillOpen_ == 25) {
        unexpected_.push_back("still open after its answer: " + w->windowTitle().toStdString());
        Shut(*w);
      } else if (stillOpen_ == 50) {
        unexpected_.push_back("its modal loop did not end: " + w->windowTitle().toStdString());
        QCoreApplication::exit(1);
      }
      return;
    }
    answered_ = w;
    stillOpen_ = 0;
    if (!expected_.empty()) {
      auto answer = std::move(expected_.front());
      expected_.pop_front();
      answer(*w);
      return;
    }
    auto* box = qobject_cast<QMessageBox*>(w);
    unexpected_.push_back(w->windowTitle().toStdString() + ": " + (box ? box->text().toStdString() : std::string()));
    Shut(*w);
  }

  static void Shut(QWidget& w) {
    if (auto* box = qobject_cast<QMessageBox*>(&w)) {
      QAbstractButton* b = box->escapeButton() ? box->escapeButton() : box->buttons().value(0);
      if (b) return b->click();
    }
    w.close();
  }
};

void TypeOn(QWidget* w, const QString& text) { host::TypeKeysOn(*w, text); }

struct TFreeForm {
  void operator()(ui::TForm* form) const { ui::FreeComponent(form); }
};

// The window mode's steps over a fresh demo database: the login checked on its server, the
// module loaded by path with the load entry's arguments, its form shown and embedded in the
// host's window, which the module's resize entry follows; the person's interaction is Qt's.
class ScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The host's own registrations: the package's grid draws its row colours, the product's
    // pictures are there for the module.
    uiqt::RegisterColouredGrid<ctl::TVelmarDBgrid>(uiqt::TWidgetRegistry::Standard());
    host::RegisterProductBitmaps();
    window_.setWindowTitle(QStringLiteral("ZNmPvinc"));
    window_.resize(host::kWindowWidth, host::kWindowHeight);
    componentsBefore_ = ui::Application->ComponentCount();

    host::TCredentials login(zntest::TestDatabase::kUser, zntest::TestDatabase::Password());
    const db::TLoginInfo info = host::CheckLogin(db_.Path(), login);
    holder_.reset(new ui::TForm(nullptr));
    holder_->SetName("FrmHost");
    module_ = std::make_unique<host::TModuleLibrary>(ZN_MODULE);
    loaded_ = true;  // what a failed load made is freed too
    ui::TForm& loaded = host::LoadModuleForm(*module_, holder_->Handle(), db_.Path(), login, info, "");
    handle_ = loaded.Handle();
    form_ = dynamic_cast<gnnorma::TfrmFormaMaestro*>(&loaded);
    ASSERT_NE(form_, nullptr) << "the module's form is no master form";
    module_->Resize(window_.width(), window_.height());
    form_->Show();
    embedding_ = std::make_unique<uiqt::TFormEmbedding>(handle_, window_, [this](int width, int height) {
      module_->Resize(width, height);
    });
    window_.show();
    window_.activateWindow();
    // Focus events, which move the model's focus on a click, reach only an active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
  }

  void TearDown() override {
    Unload();
    embedding_.reset();
    holder_.reset();
  }

  // The host's unload: the module's entry, then the release of what it freed.
  void Unload() {
    if (!loaded_) return;
    loaded_ = false;
    module_->Unload();
    ui::Application->ProcessMessages();
  }

  uiqt::TRenderer& Renderer() { return embedding_->Renderer(); }

  template <class W = QWidget>
  W* WidgetOf(const std::string& name) {
    auto* control = dynamic_cast<ui::TControl*>(form_->FindComponent(name));
    if (!control) ADD_FAILURE() << "no control " << name;
    W* w = qobject_cast<W*>(Renderer().WidgetOf(control));
    if (!w) ADD_FAILURE() << name << " has no widget of the expected kind";
    return w;
  }

  // The classification page, by a click on its tab.
  void ClickTab(const std::string& sheetName) {
    auto* sheet = dynamic_cast<ui::TTabSheet*>(form_->FindComponent(sheetName));
    auto* tabs = WidgetOf<QTabWidget>("PageControl1");
    ASSERT_TRUE(sheet && tabs);
    const int tab = tabs->indexOf(Renderer().WidgetOf(sheet));
    ASSERT_GE(tab, 0);
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(tab).center());
  }
  // The query by example's "Todos": every contract of the company.
  void AllContracts() {
    modals_.Expect([](QWidget& dialog) {
      if (QAbstractButton* all = ButtonWithText(dialog, "Todos")) QTest::mouseClick(all, Qt::LeftButton);
    });
    QTest::mouseClick(WidgetOf("DBQbe1"), Qt::LeftButton);
    window_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
  }
  // Where the pictures of a run are kept: $ZN_SCREENSHOTS when set, else a folder of the run.
  QString PicturePath(const QString& name) {
    if (const char* dir = std::getenv("ZN_SCREENSHOTS"); dir && *dir) return QString(dir) + "/" + name;
    return pictures_.filePath(name);
  }

  zntest::TestDatabase db_;
  QTemporaryDir pictures_;
  QWidget window_;
  uiqt::TQtInteraction person_{&window_};
  ui::TInteractionScope scope_{person_};
  TModalWatch modals_;
  int componentsBefore_ = 0;
  std::unique_ptr<ui::TForm, TFreeForm> holder_;
  std::unique_ptr<host::TModuleLibrary> module_;
  bool loaded_ = false;
  ZHwnd handle_ = 0;
  gnnorma::TfrmFormaMaestro* form_ = nullptr;
  std::unique_ptr<uiqt::TFormEmbedding> embedding_;
};

TEST_F(ScreenTest, APersonChoosesACompanyListsItsContractsAndTypesAnObservation) {
  // The form starts on the user's own company.
  EXPECT_EQ(ui::Application->Tag, 1);
  auto* companies = WidgetOf<QComboBox>("cmbEmpresa");
  ASSERT_NE(companies, nullptr);
  EXPECT_EQ(companies->currentText().toStdString(), "INDUSTRIAS ANDINAS DEL VALLE S.A.");

  // The second company: the selector's list opened with the mouse, the company picked in it.
  const std::vector<int>& codes = form_->CodigosEmpresa();
  const int second = static_cast<int>(std::find(codes.begin(), codes.end(), 2) - codes.begin());
  ASSERT_LT(second, companies->count());
  QTest::mouseClick(companies, Qt::LeftButton);
  QAbstractItemView* list = companies->view();
  ASSERT_TRUE(list->isVisible()) << "the selector's list did not open";
  // Qt ignores a release in the list just after the click that opened it: the keys pick.
  for (int k = companies->currentIndex(); k < second; ++k) QTest::keyClick(list, Qt::Key_Down);
  QTest::keyClick(list, Qt::Key_Return);
  EXPECT_FALSE(list->isVisible());
  EXPECT_EQ(ui::Application->Tag, 2);
  EXPECT_EQ(form_->cmbEmpresa->ItemIndex(), second);
  EXPECT_EQ(form_->cmbEmpresa->Text(), "COOPERATIVA CAFETERA DEL SUR");
  EXPECT_EQ(form_->CdsGnEmpre->FieldByName("COD_EMPR")->AsInteger(), 2);
  EXPECT_EQ(companies->currentText().toStdString(), "COOPERATIVA CAFETERA DEL SUR");
  db::TDataSet* contracts = form_->dtsFrm->DataSet();
  ASSERT_NE(contracts, nullptr);

  // The query by example's button, then "Todos" in its dialog: every contract of the company.
  QString dialogTitle;
  modals_.Expect([&](QWidget& dialog) {
    dialogTitle = dialog.windowTitle();
    if (QAbstractButton* all = ButtonWithText(dialog, "Todos")) QTest::mouseClick(all, Qt::LeftButton);
  });
  auto* qbe = WidgetOf("DBQbe1");
  ASSERT_NE(qbe, nullptr);
  QTest::mouseClick(qbe, Qt::LeftButton);
  EXPECT_TRUE(modals_.AllAnswered()) << "no dialog opened";
  EXPECT_EQ(dialogTitle.toStdString(), "Query By Example");
  // A window manager gives the activation back to the host's window once the dialog is gone;
  // the offscreen platform leaves no window active.
  window_.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
  ASSERT_TRUE(contracts->Active());
  const int companyContracts = static_cast<int>(db_.Count("SELECT COUNT(*) FROM nm_contr WHERE cod_empr = 2"));
  EXPECT_EQ(contracts->RecordCount(), companyContracts);
  EXPECT_EQ(contracts->FieldByName("cod_empr")->AsInteger(), 2);
  auto* grid = WidgetOf<QTableView>("DBGFrm");
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->model()->rowCount(), companyContracts);

  // The classification page, by a click on its tab.
  auto* pages = dynamic_cast<ui::TPageControl*>(form_->FindComponent("PageControl1"));
  auto* sheet = dynamic_cast<ui::TTabSheet*>(form_->FindComponent("TbSNiveles"));
  auto* tabs = WidgetOf<QTabWidget>("PageControl1");
  ASSERT_TRUE(pages && sheet && tabs);
  const int tab = tabs->indexOf(Renderer().WidgetOf(sheet));
  ASSERT_GE(tab, 0);
  QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(tab).center());
  EXPECT_EQ(pages->ActivePage(), sheet);
  EXPECT_EQ(tabs->currentIndex(), tab);

  // The observation: a click in the edit, all of it selected, a new text typed, Tab to leave.
  const std::string typed = "Revisión por pantalla";
  auto* edit = dynamic_cast<ui::TDBEdit*>(form_->FindComponent("DBEdit25"));
  auto* line = WidgetOf<QLineEdit>("DBEdit25");
  ASSERT_TRUE(edit && line);
  ASSERT_TRUE(line->isVisible());
  EXPECT_EQ(line->text().toStdString(), contracts->FieldByName("obs_erva")->AsString());
  QTest::mouseClick(line, Qt::LeftButton);
  EXPECT_EQ(form_->ActiveControl(), edit);
  QTest::keyClick(line, Qt::Key_A, Qt::ControlModifier);
  TypeOn(line, QString::fromStdString(typed));
  EXPECT_EQ(edit->Text(), typed);
  EXPECT_EQ(line->text().toStdString(), typed);
  QTest::keyClick(line, Qt::Key_Tab);
  EXPECT_NE(form_->ActiveControl(), edit);
  EXPECT_FALSE(line->hasFocus());
  EXPECT_EQ(contracts->State(), db::dsEdit);
  EXPECT_EQ(contracts->FieldByName("obs_erva")->AsString(), typed);
  EXPECT_EQ(contracts->FieldByName("cod_empr")->AsInteger(), 2);
  // Nothing reaches the database before the row is posted.
  EXPECT_EQ(db_.Count("SELECT COUNT(*) FROM nm_contr WHERE obs_erva = 'Revisión por pantalla'"), 0);

  // The screen as a person sees it now.
  QTemporaryDir pictures;
  ASSERT_TRUE(pictures.isValid());
  const QString picture = pictures.filePath("screen.png");
  QString error;
  ASSERT_TRUE(uiqt::SaveScreenshot(window_, picture, &error)) << error.toStdString();
  EXPECT_GT(QFileInfo(picture).size(), 0);
  EXPECT_EQ(QImage(picture).size(), window_.size());

  // The navigator's post button writes the row.
  auto* navigator = dynamic_cast<uiqt::TDBNavigatorView*>(Renderer().ViewOf(form_->ZNvgdrFrm));
  ASSERT_NE(navigator, nullptr);
  QTest::mouseClick(navigator->Button(ui::nbPost), Qt::LeftButton);
  EXPECT_EQ(contracts->State(), db::dsBrowse);
  const auto written = db_.Rows(
      "SELECT cod_empr, CAST(cod_empl AS INTEGER), nro_cont FROM nm_contr WHERE obs_erva = 'Revisión por pantalla'");
  ASSERT_EQ(written.size(), 1u);
  EXPECT_EQ(written[0][0].integer, 2);
  EXPECT_EQ(written[0][1].integer, contracts->FieldByName("cod_empl")->AsInteger());
  EXPECT_EQ(written[0][2].text, contracts->FieldByName("nro_cont")->AsString());

  EXPECT_EQ(Renderer().Failures(), std::vector<std::string>{});
  EXPECT_EQ(modals_.Unexpected(), std::vector<std::string>{});

  // The unload frees everything the module made; the embedding hears its form go.
  Unload();
  EXPECT_EQ(embedding_->Form(), nullptr);
  EXPECT_EQ(ui::handles::Find(handle_), nullptr);
  EXPECT_EQ(ui::Application->ComponentCount(), componentsBefore_);
  EXPECT_TRUE(window_.findChildren<QWidget*>().isEmpty());
  EXPECT_EQ(modals_.Unexpected(), std::vector<std::string>{});
}

TEST_F(ScreenTest, TheClassificationTabShowsTheContractsTreeOpenAtItsNodeAndTakesItsChoices) {
  AllContracts();
  db::TDataSet* contracts = form_->dtsFrm->DataSet();
  ASSERT_TRUE(contracts && contracts->Active());
  // The pensioner on the level-5 node 641 of the five-level tree.
  ASSERT_TRUE(contracts->Locate("cod_empl", rtl::Variant(10372240.0)));
  ClickTab("TbSNiveles");
  QCoreApplication::processEvents();

  auto* tree = WidgetOf<QTreeWidget>("TreeView1");
  ASSERT_NE(tree, nullptr);
  ASSERT_TRUE(tree->isVisible());
  ASSERT_EQ(tree->topLevelItemCount(), 1);
  EXPECT_EQ(tree->topLevelItem(0)->text(0).toStdString(), "ESTRUCTURA TERRITORIAL");
  QTreeWidgetItem* node = tree->currentItem();
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->text(0).toStdString(), "[1-641] 641 OFICINA CENTRO");
  EXPECT_TRUE(node->isSelected());
  // Open down to the node and nowhere else, the node in sight, every node with its picture.
  for (QTreeWidgetItem* p = node->parent(); p; p = p->parent()) EXPECT_TRUE(p->isExpanded()) << p->text(0).toStdString();
  QTreeWidgetItem* antioquia = tree->topLevelItem(0)->child(0)->child(1);
  ASSERT_NE(antioquia, nullptr);
  EXPECT_EQ(antioquia->text(0).toStdString(), "[2-612] 612 ANTIOQUIA");
  EXPECT_FALSE(antioquia->isExpanded());
  EXPECT_TRUE(tree->viewport()->rect().contains(tree->visualItemRect(node)));
  for (QTreeWidgetItem* i = tree->topLevelItem(0); i; i = tree->itemBelow(i))
    EXPECT_FALSE(i->icon(0).isNull()) << i->text(0).toStdString();

  const QString picture = PicturePath("tree-tab.png");
  QString error;
  ASSERT_TRUE(uiqt::SaveScreenshot(window_, picture, &error)) << error.toStdString();
  EXPECT_EQ(QImage(picture).size(), window_.size());

  // A double-click on a node of the window places the contract there.
  QTreeWidgetItem* other = node->parent()->child(1);
  ASSERT_EQ(other->text(0).toStdString(), "[2-642] 642 OFICINA CHIPICHAPE");
  const QPoint at = tree->visualItemRect(other).center();
  QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
  EXPECT_EQ(contracts->State(), db::dsEdit);
  EXPECT_EQ(contracts->FieldByName("rmt_nive")->AsInteger(), 642);
  EXPECT_EQ(WidgetOf<QLineEdit>("DBEcod_niv5")->text().toStdString(), "2");
  EXPECT_EQ(WidgetOf<QLineEdit>("DBEdit6")->text().toStdString(), "642");

  // Each message is read and accepted; then the cursor is back where the person was typing: a
  // tree code the company lacks, and an emptied node id while the contract number is closed.
  struct TCase {
    const char* edit;
    const char* typed;
    const char* message;
  };
  const TCase cases[] = {{"DBEArbo", "9", "Código de Arbol no válido"},
                         {"DBEdit6", "", "No existe asociacion de Niveles relacionada con este Identificador!!!"}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.edit);
    std::string message;
    modals_.Expect([&](QWidget& dialog) {
      if (auto* box = qobject_cast<QMessageBox*>(&dialog)) message = box->text().toStdString();
      if (QAbstractButton* ok = ButtonWithText(dialog, "Aceptar")) QTest::mouseClick(ok, Qt::LeftButton);
    });
    auto* line = WidgetOf<QLineEdit>(c.edit);
    QTest::mouseClick(line, Qt::LeftButton);
    QTest::keyClick(line, Qt::Key_A, Qt::ControlModifier);
    if (*c.typed)
      QTest::keyClicks(line, c.typed);
    else
      QTest::keyClick(line, Qt::Key_Delete);
    QTest::keyClick(line, Qt::Key_Tab);
    window_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
    QCoreApplication::processEvents();
    EXPECT_EQ(message, c.message);
    EXPECT_EQ(form_->ActiveControl(), form_->FindComponent(c.edit));
    EXPECT_TRUE(line->hasFocus());
    EXPECT_EQ(line->text().toStdString(), c.typed);
    // The tree's own code again, or the code's edit would keep the cursor.
    if (std::string(c.edit) == "DBEArbo") {
      QTest::keyClick(line, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClicks(line, "12");
    }
  }

  QTest::mouseClick(dynamic_cast<uiqt::TDBNavigatorView*>(Renderer().ViewOf(form_->ZNvgdrFrm))->Button(ui::nbCancel),
                    Qt::LeftButton);
  EXPECT_EQ(contracts->State(), db::dsBrowse);
  EXPECT_EQ(Renderer().Failures(), std::vector<std::string>{});
  EXPECT_EQ(modals_.Unexpected(), std::vector<std::string>{});
  EXPECT_TRUE(modals_.AllAnswered());
}

// The query by example's query runs under the hourglass, drawn over the window, and the person's
// cursor comes back once the contracts are there.
TEST_F(ScreenTest, TheContractsAreQueriedUnderTheBusyCursor) {
  std::vector<int> drawn;  // Qt's override cursor at each change of the screen's cursor
  const int listener = ui::TheScreen().AddChangeListener([&](std::string_view property) {
    if (property == "Cursor")
      drawn.push_back(QApplication::overrideCursor() ? int(QApplication::overrideCursor()->shape()) : -1);
  });
  AllContracts();
  ui::TheScreen().RemoveChangeListener(listener);
  EXPECT_EQ(drawn, (std::vector<int>{Qt::WaitCursor, -1}));
  EXPECT_TRUE(form_->dtsFrm->DataSet()->Active());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// The navigator's buttons take no focus: after + the keys go on to the edit the person was in,
// and the new contract's field takes them.
TEST_F(ScreenTest, KeysTypedRightAfterTheNavigatorsInsertFillTheNewContractsField) {
  AllContracts();
  db::TDataSet* contracts = form_->dtsFrm->DataSet();
  ASSERT_TRUE(contracts && contracts->Active());
  ClickTab("TbSNiveles");
  auto* line = WidgetOf<QLineEdit>("DBEdit25");
  ASSERT_NE(line, nullptr);
  QTest::mouseClick(line, Qt::LeftButton);
  ASSERT_EQ(form_->ActiveControl(), form_->FindComponent("DBEdit25"));
  auto* navigator = dynamic_cast<uiqt::TDBNavigatorView*>(Renderer().ViewOf(form_->ZNvgdrFrm));
  ASSERT_NE(navigator, nullptr);
  QTest::mouseClick(navigator->Button(ui::nbInsert), Qt::LeftButton);
  ASSERT_EQ(contracts->State(), db::dsInsert);
  EXPECT_EQ(form_->ActiveControl(), form_->FindComponent("DBEdit25"));
  ASSERT_EQ(QApplication::focusWidget(), line);
  TypeOn(QApplication::focusWidget(), QStringLiteral("Ingreso por teclado"));
  EXPECT_EQ(line->text().toStdString(), "Ingreso por teclado");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(contracts->FieldByName("obs_erva")->AsString(), "Ingreso por teclado");
  EXPECT_EQ(contracts->State(), db::dsInsert);

  QTest::mouseClick(navigator->Button(ui::nbCancel), Qt::LeftButton);
  EXPECT_EQ(contracts->State(), db::dsBrowse);
  EXPECT_EQ(Renderer().Failures(), std::vector<std::string>{});
  EXPECT_EQ(modals_.Unexpected(), std::vector<std::string>{});
}

// The listing's preview button opens the preview over the contracts in a modal window of its
// own, whose picture is kept (in $ZN_SCREENSHOTS when set) before its close box ends it.
TEST_F(ScreenTest, ThePreviewButtonShowsTheListingInItsOwnWindow) {
  report::TQtPageOutput pages;
  report::TPageOutputScope pagesScope(pages);
  const QString picture = PicturePath("listado-vista-previa.png");
  QString title, error;
  bool saved = false;
  modals_.Expect([&](QWidget& w) {
    title = w.windowTitle();
    w.resize(1100, 750);
    QCoreApplication::processEvents();
    saved = uiqt::SaveScreenshot(w, picture, &error);
    w.close();
  });
  auto* preview = dynamic_cast<ui::TControl*>(form_->FindComponent("spbPreview"));
  ASSERT_NE(preview, nullptr);
  QTest::mouseClick(Renderer().WidgetOf(preview), Qt::LeftButton);
  EXPECT_TRUE(modals_.AllAnswered());
  EXPECT_EQ(title.toStdString(), "Listado Contratos Pensionados");
  EXPECT_TRUE(saved) << error.toStdString();
  EXPECT_EQ(QImage(picture).size(), QSize(1100, 750));
  EXPECT_EQ(modals_.Unexpected(), std::vector<std::string>{});
  EXPECT_EQ(Renderer().Failures(), std::vector<std::string>{});
}

}  // namespace
