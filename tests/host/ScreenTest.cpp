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
#include <gtest/gtest.h>

#include <algorithm>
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
#include "qt/DataViews.h"
#include "qt/FormEmbedding.h"
#include "qt/GridView.h"
#include "qt/QtInteraction.h"
#include "qt/Screenshot.h"
#include "qt/WidgetRegistry.h"
#include "ui/Application.h"
#include "ui/ComboBox.h"
#include "ui/DBEdit.h"
#include "ui/Form.h"
#include "ui/Handles.h"
#include "ui/PageControl.h"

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

// Key presses with the characters' texts; QTest::keyClicks takes only plain ASCII.
void TypeOn(QWidget* w, const QString& text) {
  for (QChar c : text) {
    if (c.unicode() < 0x80) {
      QTest::keyClicks(w, QString(c));
    } else {
      const auto key = static_cast<Qt::Key>(c.toUpper().unicode());
      QTest::sendKeyEvent(QTest::Press, w, key, QString(c), Qt::NoModifier);
      QTest::sendKeyEvent(QTest::Release, w, key, QString(c), Qt::NoModifier);
    }
  }
}

struct TFreeForm {
  void operator()(ui::TForm* form) const { ui::FreeComponent(form); }
};

// The window mode's steps over a fresh demo database: the login checked on its server, the
// module loaded by path with the load entry's arguments, its form shown and embedded in the
// host's window, which the module's resize entry follows; the person's interaction is Qt's.
class ScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The host's own registration: the package's grid draws its row colours.
    uiqt::RegisterColouredGrid<ctl::TVelmarDBgrid>(uiqt::TWidgetRegistry::Standard());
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

  zntest::TestDatabase db_;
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

}  // namespace
