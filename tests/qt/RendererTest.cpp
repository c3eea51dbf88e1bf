// A model form shown in Qt widgets under the offscreen platform: the person's input on the
// widgets reaches the model as the user driver's calls, and the widgets follow the model.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QImage>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QStyleOptionHeader>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "MemoryConnection.h"
#include "db/ClientDataSet.h"
#include "db/Field.h"
#include "db/Registration.h"
#include "forms/Reader.h"
#include "forms/Resources.h"
#include "qt/DataViews.h"
#include "qt/FormEmbedding.h"
#include "qt/GridView.h"
#include "qt/Renderer.h"
#include "qt/ControlView.h"
#include "qt/Screenshot.h"
#include "rtl/Exceptions.h"
#include "ui/ComboBox.h"
#include "ui/Button.h"
#include "ui/DBCheckBox.h"
#include "ui/DBEdit.h"
#include "ui/DBGrid.h"
#include "ui/DBNavigator.h"
#include "ui/DBRadioGroup.h"
#include "ui/Edit.h"
#include "ui/Form.h"
#include "ui/ImageList.h"
#include "ui/Label.h"
#include "ui/Menus.h"
#include "ui/PageControl.h"
#include "ui/Screen.h"
#include "ui/ScriptedInteraction.h"
#include "ui/TreeView.h"

namespace {

// Renders model forms with uiqt::TRenderer, drives the widgets with QTest and checks model and
// widgets after each step. The main fixture reads the form below from its resource text, fills its
// dataset from a memory server and renders it; the form's handlers write to a trace that shows
// which events ran. Prompts and error boxes go to a scripted interaction, which also supplies the
// answers. The later tests build small forms in code for embedding, cursor, lifetime, menus and
// lists. Some updates arrive with the next Qt events, so those tests process events before they
// look.
const char* const kResource = R"(object FrmQt: TFrmQt
  Caption = 'Definición de Contratos'
  ClientWidth = 640
  ClientHeight = 420
  object QryContr: SClientDataSet
    ProviderName = 'PrvContr'
    CommandText = 'select nro_cont, ind_acti, man_turn, por_rema from nm_contr'
    object QryContrnro_cont: TIntegerField
      FieldName = 'nro_cont'
      DisplayLabel = 'Contrato'
    end
    object QryContrind_acti: TStringField
      FieldName = 'ind_acti'
      Size = 1
    end
    object QryContrman_turn: TStringField
      FieldName = 'man_turn'
      Size = 1
    end
    object QryContrpor_rema: TFloatField
      FieldName = 'por_rema'
      DisplayLabel = 'Porcentaje'
      OnValidate = QryContrpor_remaValidate
    end
  end
  object DtsContr: TDataSource
    DataSet = QryContr
  end
  object LblPor: TLabel
    Left = 8
    Top = 12
    Width = 70
    Height = 13
    Caption = 'Porcentaje'
  end
  object DBEditPor: TDBEdit
    Left = 90
    Top = 8
    Width = 80
    Height = 21
    TabOrder = 0
    DataSource = DtsContr
    DataField = 'por_rema'
    Color = clWindow
    OnExit = DBEditPorExit
  end
  object EdtNota: TEdit
    Left = 190
    Top = 8
    Width = 120
    Height = 21
    TabOrder = 1
    OnChange = EdtNotaChange
  end
  object DBRG3: TDBRadioGroup
    Left = 8
    Top = 40
    Width = 300
    Height = 45
    Caption = 'Actividad'
    TabOrder = 2
    DataSource = DtsContr
    DataField = 'ind_acti'
    Columns = 3
    Items.Strings = (
      'Activo'
      'Inactivo'
      'Retirado')
    Values.Strings = (
      'A'
      'I'
      'R')
    OnClick = DBRG3Click
  end
  object DBCB2: TDBCheckBox
    Left = 320
    Top = 50
    Width = 120
    Height = 17
    Caption = 'Maneja turnos'
    TabOrder = 3
    DataSource = DtsContr
    DataField = 'man_turn'
    ValueChecked = 'S'
    ValueUnchecked = 'N'
    OnClick = DBCB2Click
  end
  object PageControl1: TPageControl
    Left = 8
    Top = 92
    Width = 620
    Height = 90
    TabOrder = 4
    object TabSheet1: TTabSheet
      Caption = 'Datos'
      Font.Name = 'Courier New'
      Font.Size = 10
      Font.Style = [fsBold]
      object LblDatos: TLabel
        Left = 8
        Top = 8
        Width = 80
        Height = 13
        Caption = 'Datos básicos'
      end
    end
    object TabSheet2: TTabSheet
      Caption = 'Fechas'
    end
  end
  object DBGFrm: TDBGrid
    Left = 8
    Top = 190
    Width = 620
    Height = 190
    TabOrder = 5
    DataSource = DtsContr
    Options = [dgEditing, dgTitles, dgIndicator, dgColumnResize, dgColLines, dgRowLines]
    Columns = <
      item
        FieldName = 'nro_cont'
        ReadOnly = True
        Color = clSilver
      end
      item
        FieldName = 'ind_acti'
        Title.Caption = 'Act.'
        PickList.Strings = (
          'A'
          'I')
      end
      item
        FieldName = 'por_rema'
        ButtonStyle = cbsEllipsis
        Color = clInfoBk
      end>
    OnEditButtonClick = DBGFrmEditButtonClick
  end
  object ZNvgdrFrm: TDBNavigator
    Left = 8
    Top = 388
    Width = 240
    Height = 25
    DataSource = DtsContr
  end
end
)";

// The form class that the resource names. Its handlers, apart from the validation, append their
// name, some with a value, to trace, so one string shows the events in the order they ran.
class TFrmQt : public ui::TForm {
 public:
  using TForm::TForm;
  UI_CLASS(TFrmQt, ui::TForm)

  std::string trace;

  // Both ends of 0 to 100 are accepted. Throwing here is what refuses the value: the field keeps
  // its old one, 100 when 150 is typed into the first row.
  void QryContrpor_remaValidate(db::TField* sender) {
    if (sender->AsFloat() < 0 || sender->AsFloat() > 100)
      throw rtl::Exception("Porcentaje de Remuneración Invalido!!");
  }
  void DBEditPorExit(rtl::TObject*) { trace += "DBEditPorExit;"; }
  void EdtNotaChange(rtl::TObject* sender) {
    trace += "EdtNotaChange:" + static_cast<ui::TEdit*>(sender)->Text() + ";";
  }
  void DBRG3Click(rtl::TObject* sender) {
    trace += "DBRG3Click:" + std::to_string(static_cast<ui::TDBRadioGroup*>(sender)->ItemIndex()) + ";";
  }
  void DBCB2Click(rtl::TObject* sender) {
    trace += "DBCB2Click:" + std::to_string(static_cast<ui::TDBCheckBox*>(sender)->State()) + ";";
  }
  void DBGFrmEditButtonClick(rtl::TObject*) { trace += "EditButton;"; }

  // Turns a handler name from the resource into a method bound to this form. A handler added to
  // the resource needs an entry here under the same name; names the table lacks go to the base
  // class.
  std::any FindMethod(const std::string& name) override {
    static const rtl::TPublished<TFrmQt> table{
        {"QryContrpor_remaValidate", &TFrmQt::QryContrpor_remaValidate},
        {"DBEditPorExit", &TFrmQt::DBEditPorExit},
        {"EdtNotaChange", &TFrmQt::EdtNotaChange},
        {"DBRG3Click", &TFrmQt::DBRG3Click},
        {"DBCB2Click", &TFrmQt::DBCB2Click},
        {"DBGFrmEditButtonClick", &TFrmQt::DBGFrmEditButtonClick},
    };
    auto m = table.Find(this, name);
    return m.has_value() ? m : TForm::FindMethod(name);
  }
};

// Gives a new table on each call, so what one test posts does not reach the next. The values of a
// row follow the order of the columns.
db::ResultSet Contracts() {
  using db::TFieldType;
  db::ResultSet t;
  t.columns = {{"nro_cont", TFieldType::Integer, 0}, {"ind_acti", TFieldType::String, 1},
               {"man_turn", TFieldType::String, 1}, {"por_rema", TFieldType::Float, 0}};
  auto row = [](int nro, const char* act, const char* turn, double por) {
    return std::vector<rtl::Variant>{rtl::Variant(nro), rtl::Variant(act), rtl::Variant(turn), rtl::Variant(por)};
  };
  t.rows = {row(1, "A", "S", 100), row(2, "I", "N", 50), row(3, "R", "S", 75)};
  return t;
}

class RendererTest : public ::testing::Test {
 protected:
  RendererTest() {
    // The classes and the resource text have to be registered before the form is read from it.
    db::RegisterClasses();
    forms::RegisterResource("UFrmQt", kResource);
    server.SetTable("PrvContr", Contracts());
    forms::ReadComponentResource(&form, "UFrmQt");
    contracts = Find<db::SClientDataSet>("QryContr");
    // The resource names no server, so the dataset gets the memory one here, before Open fetches
    // the rows.
    contracts->SetRemoteServer(&server);
    contracts->Open();
    form.trace.clear();  // the check box ran its click on following the first row
    edit = Find<ui::TDBEdit>("DBEditPor");
    grid = Find<ui::TDBGrid>("DBGFrm");
    form.Show();  // as the host shows it: the first control in tab order takes the focus
    window = renderer.Render(form);
    window->show();
    // The keyboard and focus tests need an active window. This is EXPECT because googletest's
    // ASSERT macros use a return that a constructor does not allow.
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
  }
  // Errors that the renderer collected instead of throwing fail the test here. front() is
  // evaluated only when the check fails, and then the list has an entry.
  ~RendererTest() override { EXPECT_TRUE(renderer.Failures().empty()) << renderer.Failures().front(); }

  // A missing name or another type records a failure and gives null; the test goes on, so the
  // caller still receives the null pointer.
  template <class T>
  T* Find(const char* name) {
    auto* c = dynamic_cast<T*>(form.FindComponent(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
  }
  template <class W>
  W* WidgetOf(const char* name) {
    auto* w = qobject_cast<W*>(renderer.WidgetOf(Find<ui::TControl>(name)));
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  db::TField* Field(const char* name) { return contracts->FieldByName(name); }

  // Clicks into the line edit, selects its text and types, as a person does.
  void TypeInto(QLineEdit* line, const QString& text) {
    // The click is a focus change too, so a control left behind by it runs its exit. Ctrl+A makes
    // the typed text replace the old one.
    QTest::mouseClick(line, Qt::LeftButton);
    QTest::keyClick(line, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(line, text);
  }

  // Destroyed in reverse order: the renderer goes before the form it shows, and the form with its
  // dataset before the server and the interaction. The pointers at the end are borrowed from the
  // form and the renderer.
  ui::TScriptedInteraction script;
  ui::TInteractionScope scope{script};
  zntest::MemoryConnection server;
  TFrmQt form{nullptr};
  uiqt::TRenderer renderer;
  db::SClientDataSet* contracts = nullptr;
  ui::TDBEdit* edit = nullptr;
  ui::TDBGrid* grid = nullptr;
  QWidget* window = nullptr;
};

TEST_F(RendererTest, TypingIntoTheLineEditAndTabbingAwayWritesTheFieldThroughItsRule) {
  // Keystrokes go into the edit's text; the field is written when the edit is left, and that write
  // runs the range check. The exit handler follows it.
  auto* line = WidgetOf<QLineEdit>("DBEditPor");
  EXPECT_EQ(line->text(), "100");
  TypeInto(line, "55");
  EXPECT_EQ(form.ActiveControl(), edit);
  EXPECT_EQ(edit->Text(), "55");
  EXPECT_EQ(contracts->State(), db::dsEdit);     // typing started the edit
  EXPECT_EQ(Field("por_rema")->AsFloat(), 100);  // nothing written before leaving

  QTest::keyClick(line, Qt::Key_Tab);
  EXPECT_EQ(Field("por_rema")->AsFloat(), 55);
  EXPECT_EQ(form.trace, "DBEditPorExit;");
  EXPECT_EQ(form.ActiveControl(), Find<ui::TControl>("EdtNota"));
  EXPECT_TRUE(WidgetOf<QLineEdit>("EdtNota")->hasFocus());  // Qt's focus followed the model's

  // A plain edit runs its change event for every keystroke; backspace deletes in the model.
  QTest::keyClicks(WidgetOf<QLineEdit>("EdtNota"), "ab");
  QTest::keyClick(WidgetOf<QLineEdit>("EdtNota"), Qt::Key_Backspace);
  EXPECT_EQ(form.trace, "DBEditPorExit;EdtNotaChange:a;EdtNotaChange:ab;EdtNotaChange:a;");
  EXPECT_EQ(WidgetOf<QLineEdit>("EdtNota")->text(), "a");
  EXPECT_TRUE(script.Records().empty());
}

TEST_F(RendererTest, ARefusedValueReachesTheErrorBoxAndTheFocusStaysInTheEdit) {
  auto* line = WidgetOf<QLineEdit>("DBEditPor");
  // The value 150 is beyond the limit of 100. Leaving writes the field first, so the refusal stops
  // both the exit handler and the move of focus, and the typed text stays in the edit.
  TypeInto(line, "150");
  QTest::keyClick(line, Qt::Key_Tab);
  EXPECT_EQ(script.ErrorBoxes(), std::vector<std::string>{"Porcentaje de Remuneración Invalido!!"});
  EXPECT_EQ(form.ActiveControl(), edit);
  EXPECT_TRUE(line->hasFocus());
  EXPECT_EQ(line->text(), "150");
  EXPECT_EQ(Field("por_rema")->AsFloat(), 100);
  EXPECT_EQ(form.trace, "");  // the exit handler did not run

  // A click elsewhere is a focus move too, refused the same way.
  QTest::mouseClick(WidgetOf<QLineEdit>("EdtNota"), Qt::LeftButton);
  EXPECT_EQ(script.ErrorBoxes().size(), 2u);
  // A mouse press can move Qt's focus on its own; it has to end up in the refused edit.
  EXPECT_TRUE(line->hasFocus());
}

TEST_F(RendererTest, ClicksOnRadioButtonsCheckBoxAndTabsAreTheModelsClicks) {
  auto* group = WidgetOf<QWidget>("DBRG3");
  // The buttons come in the order of the items, so index 1 is Inactivo, which stands for the value
  // I.
  QList<QRadioButton*> radios = group->findChildren<QRadioButton*>();
  ASSERT_EQ(radios.size(), 3);
  EXPECT_TRUE(radios[0]->isChecked());  // 'A'
  QTest::mouseClick(radios[1], Qt::LeftButton);
  EXPECT_EQ(Field("ind_acti")->AsString(), "I");
  EXPECT_EQ(contracts->State(), db::dsEdit);
  EXPECT_TRUE(radios[1]->isChecked());

  auto* box = WidgetOf<QCheckBox>("DBCB2");
  EXPECT_EQ(box->checkState(), Qt::Checked);
  QTest::mouseClick(box, Qt::LeftButton);
  EXPECT_EQ(Field("man_turn")->AsString(), "N");
  EXPECT_EQ(box->checkState(), Qt::Unchecked);
  // The exit comes first: Show had put the focus in DBEditPor, and the click on the group left it.
  // The numbers are the item index 1 and the unchecked state 0.
  EXPECT_EQ(form.trace, "DBEditPorExit;DBRG3Click:1;DBCB2Click:0;");

  auto* pages = Find<ui::TPageControl>("PageControl1");
  auto* tabs = WidgetOf<QTabWidget>("PageControl1");
  QTabBar* bar = tabs->tabBar();
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
  EXPECT_EQ(pages->ActivePage(), Find<ui::TTabSheet>("TabSheet2"));
  EXPECT_EQ(tabs->currentIndex(), 1);
  EXPECT_TRUE(renderer.Failures().empty());
}

TEST_F(RendererTest, WidgetsFollowTheModel) {
  auto* label = Find<ui::TLabel>("LblPor");
  // The ampersand is a shortcut mark in a caption and is not shown. Taking it out of "de &
  // Remuneración" leaves the spaces on both sides of it, hence the double space in the label's
  // text.
  label->SetCaption("Porcentaje de & Remuneración");
  EXPECT_EQ(WidgetOf<QLabel>("LblPor")->text(), "Porcentaje de  Remuneración");

  edit->SetEnabled(false);
  edit->SetColor(ui::clSilver);
  auto* line = WidgetOf<QLineEdit>("DBEditPor");
  EXPECT_FALSE(line->isEnabled());
  EXPECT_EQ(line->palette().color(QPalette::Base), QColor(192, 192, 192));

  contracts->Next();  // a row change: every data-aware control shows the new row
  EXPECT_EQ(line->text(), "50");
  EXPECT_TRUE(WidgetOf<QWidget>("DBRG3")->findChildren<QRadioButton*>()[1]->isChecked());
  EXPECT_EQ(WidgetOf<QCheckBox>("DBCB2")->checkState(), Qt::Unchecked);
  auto* table = WidgetOf<QTableView>("DBGFrm");
  EXPECT_EQ(table->currentIndex().row(), 1);
  EXPECT_EQ(table->model()->rowCount(), 3);
  EXPECT_EQ(table->model()->index(2, 1).data().toString(), "R");
  EXPECT_EQ(table->model()->headerData(1, Qt::Horizontal).toString(), "Act.");
  // Column 1 has a title of its own in the resource; column 0 has none and falls back to its
  // field's display label.
  EXPECT_EQ(table->model()->headerData(0, Qt::Horizontal).toString(), "Contrato");
  // The first column's silver comes from the resource; the second gets it at run time, and the
  // table already on show has to follow.
  EXPECT_EQ(table->model()->index(0, 0).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(192, 192, 192));
  grid->Columns().Items(1)->SetColor(ui::clSilver);
  EXPECT_EQ(table->model()->index(0, 1).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(192, 192, 192));

  contracts->Edit();
  Field("ind_acti")->SetAsString("X");  // a value no item stands for: no radio is shown chosen
  for (QRadioButton* r : WidgetOf<QWidget>("DBRG3")->findChildren<QRadioButton*>()) EXPECT_FALSE(r->isChecked());
  contracts->Cancel();

  auto* tabs = WidgetOf<QTabWidget>("PageControl1");
  // Hiding a sheet hides its tab but keeps its place, so index 1 still means TabSheet2.
  Find<ui::TTabSheet>("TabSheet2")->SetTabVisible(false);
  EXPECT_FALSE(tabs->isTabVisible(1));
  Find<ui::TTabSheet>("TabSheet1")->SetCaption("Datos Básicos");
  EXPECT_EQ(tabs->tabText(0), "Datos Básicos");

  // A control made at run time gets its widget; a freed one loses it.
  auto* late = new ui::TLabel(&form);
  late->SetName("LblTarde");
  late->SetParent(&form);
  late->SetCaption("Tarde");
  ASSERT_NE(renderer.WidgetOf(late), nullptr);
  EXPECT_EQ(qobject_cast<QLabel*>(renderer.WidgetOf(late))->text(), "Tarde");
  ui::FreeComponent(late);
  EXPECT_EQ(window->findChild<QLabel*>("LblTarde"), nullptr);

  Find<ui::TControl>("DBCB2")->SetVisible(false);
  // A child of a hidden window is not visible either, so this check says something about the box
  // only because the fixture has shown the window.
  EXPECT_FALSE(WidgetOf<QCheckBox>("DBCB2")->isVisible());
}

TEST_F(RendererTest, GridCellsAndNavigatorButtonsAreEditedAndPressedThroughTheModel) {
  auto* table = WidgetOf<QTableView>("DBGFrm");
  // Cells are painted and are not widgets, so the tests click the middle of a cell's rectangle on
  // the viewport.
  QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(table->model()->index(1, 1)).center());
  EXPECT_EQ(form.ActiveControl(), grid);
  EXPECT_EQ(grid->Row(), 1);
  EXPECT_EQ(grid->SelectedIndex(), 1);
  QTest::keyClicks(table, "R");
  EXPECT_EQ(grid->EditText(), "R");
  EXPECT_EQ(table->model()->index(1, 1).data().toString(), "R");  // the cell shows the editor's text
  QTest::keyClick(table, Qt::Key_Right);  // leaving the cell writes it
  EXPECT_EQ(Field("ind_acti")->AsString(), "R");
  EXPECT_EQ(grid->SelectedIndex(), 2);

  auto* view = dynamic_cast<uiqt::TDBGridView*>(renderer.ViewOf(grid));
  ASSERT_NE(view, nullptr);
  // The third column has an ellipsis button, and the move to the right has just made its cell
  // current; CellButtonRect gives the place to click.
  QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, view->CellButtonRect().center());
  // The edit first in tab order was left; the check box followed the second row.
  EXPECT_EQ(form.trace, "DBEditPorExit;DBCB2Click:0;EditButton;");

  auto* nav = dynamic_cast<uiqt::TDBNavigatorView*>(renderer.ViewOf(Find<ui::TControl>("ZNvgdrFrm")));
  ASSERT_NE(nav, nullptr);
  EXPECT_TRUE(nav->Button(ui::nbPost)->isEnabled());  // the row is being edited
  QTest::mouseClick(nav->Button(ui::nbPost), Qt::LeftButton);
  EXPECT_EQ(contracts->State(), db::dsBrowse);
  // The post went through to the server's table: row 1 there is the second contract, column 1 its
  // ind_acti.
  EXPECT_EQ(server.Table("PrvContr").rows[1][1].AsString(), "R");
  EXPECT_FALSE(nav->Button(ui::nbPost)->isEnabled());
  QTest::mouseClick(nav->Button(ui::nbLast), Qt::LeftButton);
  // RecNo counts from 1 and the table's rows from 0, so the last of three rows is 3 in one and 2
  // in the other.
  EXPECT_EQ(contracts->RecNo(), 3);
  EXPECT_EQ(table->currentIndex().row(), 2);
  EXPECT_FALSE(nav->Button(ui::nbNext)->isEnabled());

  // A refused post keeps the row in edit and shows the server's message.
  QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(table->model()->index(2, 1)).center());
  QTest::keyClicks(table, "A");
  server.refuseUpdate = "Registro modificado por otro usuario";
  QTest::mouseClick(nav->Button(ui::nbPost), Qt::LeftButton);
  EXPECT_EQ(contracts->State(), db::dsEdit);
  ASSERT_EQ(script.ErrorBoxes().size(), 1u);
  EXPECT_NE(script.ErrorBoxes()[0].find("Registro modificado por otro usuario"), std::string::npos);
}

// The grid's keyboard, sent to the table widget: by page, to the ends, between columns (with
// dgTabs; without it Tab leaves the grid in the stored tab order).
TEST_F(RendererTest, GridKeysMoveByPageToTheEndsAndBetweenColumns) {
  grid->SetBounds(grid->Left(), grid->Top(), grid->Width(), 4 + 18 + 2 * 18);  // room for two rows
  // The page keys depend on this count, so a wrong height stops the test here and not at a
  // puzzling move later.
  ASSERT_EQ(grid->VisibleRowCount(), 2);
  auto* table = WidgetOf<QTableView>("DBGFrm");
  QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(table->model()->index(0, 0)).center());
  ASSERT_EQ(form.ActiveControl(), grid);

  struct TCase {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int row, column;
  };
  // Each move starts where the one before ended. With two rows in sight PageDown goes from row 0
  // to row 2; End and Home alone change the column, 0 to 2 and back, and with Ctrl they change the
  // row and keep the column.
  const TCase moves[] = {
      {Qt::Key_PageDown, {}, 2, 0}, {Qt::Key_PageUp, {}, 0, 0},
      {Qt::Key_End, Qt::ControlModifier, 2, 0}, {Qt::Key_Home, Qt::ControlModifier, 0, 0},
      {Qt::Key_End, {}, 0, 2}, {Qt::Key_Home, {}, 0, 0},
      {Qt::Key_Down, {}, 1, 0}, {Qt::Key_Right, {}, 1, 1},
  };
  for (const TCase& c : moves) {
    QTest::keyClick(table, c.key, c.modifiers);
    SCOPED_TRACE(QKeySequence(c.key | c.modifiers).toString().toStdString());
    EXPECT_EQ(grid->Row(), c.row);
    EXPECT_EQ(grid->SelectedIndex(), c.column);
    EXPECT_EQ(table->currentIndex(), table->model()->index(c.row, c.column));
  }

  QTest::keyClick(table, Qt::Key_Tab);  // no dgTabs: on to the control first in tab order
  EXPECT_EQ(form.ActiveControl(), edit);
  EXPECT_TRUE(WidgetOf<QLineEdit>("DBEditPor")->hasFocus());

  ui::TDBGridOptions options = grid->Options();
  options.Include(ui::dgTabs);
  grid->SetOptions(options);
  QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(table->model()->index(1, 1)).center());
  // Starting from row 1, column 1, Tab goes to column 2, then past the last column to row 2,
  // column 0, and Shift+Tab returns. From the last cell Tab goes to column 0 of the same row, and
  // the checks after the loop show that no row was added. Qt reports Shift+Tab as the key Backtab.
  const TCase tabs[] = {
      {Qt::Key_Tab, {}, 1, 2}, {Qt::Key_Tab, {}, 2, 0}, {Qt::Key_Backtab, Qt::ShiftModifier, 1, 2},
      {Qt::Key_End, Qt::ControlModifier, 2, 2}, {Qt::Key_Tab, {}, 2, 0},  // past the last row: no new row
  };
  for (const TCase& c : tabs) {
    QTest::keyClick(table, c.key, c.modifiers);
    SCOPED_TRACE(QKeySequence(c.key | c.modifiers).toString().toStdString());
    EXPECT_EQ(form.ActiveControl(), grid);
    EXPECT_EQ(grid->Row(), c.row);
    EXPECT_EQ(grid->SelectedIndex(), c.column);
  }
  EXPECT_EQ(contracts->State(), db::dsBrowse);
  EXPECT_EQ(grid->RowCount(), 3);
}

// Insert starts a row, Escape gives a typed cell back and then cancels the row as the navigator's
// cancel does; Enter writes the cell into its field and the row stays in edit.
TEST_F(RendererTest, GridInsertEnterAndEscapeWorkOnTheRow) {
  auto* table = WidgetOf<QTableView>("DBGFrm");
  QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(table->model()->index(1, 1)).center());
  QTest::keyClick(table, Qt::Key_Insert);
  EXPECT_EQ(contracts->State(), db::dsInsert);
  // The inserted row counts at once, before it is posted.
  EXPECT_EQ(table->model()->rowCount(), 4);
  QTest::keyClicks(table, "A");
  EXPECT_EQ(grid->EditText(), "A");
  // The first Escape drops the typed text and leaves the insert open; with nothing pending, the
  // second cancels the row.
  QTest::keyClick(table, Qt::Key_Escape);
  EXPECT_FALSE(grid->EditorPending());
  EXPECT_EQ(contracts->State(), db::dsInsert);
  QTest::keyClick(table, Qt::Key_Escape);
  EXPECT_EQ(contracts->State(), db::dsBrowse);
  EXPECT_EQ(table->model()->rowCount(), 3);
  EXPECT_EQ(Field("nro_cont")->AsInteger(), 2);  // back on the row before the insert

  QTest::keyClicks(table, "R");
  // Return writes the cell into the field without posting, so one Escape is enough afterwards to
  // bring back the I, and the server's row is unchanged.
  QTest::keyClick(table, Qt::Key_Return);
  EXPECT_EQ(Field("ind_acti")->AsString(), "R");
  EXPECT_EQ(contracts->State(), db::dsEdit);
  EXPECT_EQ(grid->SelectedIndex(), 1);
  QTest::keyClick(table, Qt::Key_Escape);
  EXPECT_EQ(contracts->State(), db::dsBrowse);
  EXPECT_EQ(Field("ind_acti")->AsString(), "I");
  EXPECT_EQ(table->model()->index(1, 1).data().toString(), "I");
  EXPECT_EQ(server.Table("PrvContr").rows[1][1].AsString(), "I");
  EXPECT_TRUE(script.Records().empty());
}

TEST_F(RendererTest, CtrlDelDeletesTheGridsRowAfterTheNavigatorsQuestion) {
  ui::TDBGridOptions options = grid->Options();
  options.Include(ui::dgConfirmDelete);
  grid->SetOptions(options);
  auto* table = WidgetOf<QTableView>("DBGFrm");
  QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(table->model()->index(1, 0)).center());
  QTest::keyClick(table, Qt::Key_Delete);  // without Ctrl: no row goes
  // Answers are taken in order: the first is tied to the question's text, the second is given
  // without one. So the first Ctrl+Delete keeps three rows and the second leaves two.
  script.Answer("¿Borrar el registro?", ui::mrCancel).Answer(ui::mrOk);
  QTest::keyClick(table, Qt::Key_Delete, Qt::ControlModifier);
  EXPECT_EQ(table->model()->rowCount(), 3);
  QTest::keyClick(table, Qt::Key_Delete, Qt::ControlModifier);
  EXPECT_EQ(table->model()->rowCount(), 2);
  EXPECT_EQ(server.Table("PrvContr").rows.size(), 2u);
  // Two questions in the whole trace also show that the plain Delete asked nothing.
  EXPECT_EQ(script.Trace(), "Confirmation[OK,Cancel]:¿Borrar el registro?=Cancel;"
                            "Confirmation[OK,Cancel]:¿Borrar el registro?=OK");
  EXPECT_EQ(form.ActiveControl(), grid);
}

TEST_F(RendererTest, EscapeInADataAwareEditPutsBackTheFieldsValue) {
  auto* line = WidgetOf<QLineEdit>("DBEditPor");
  TypeInto(line, "55");
  QTest::keyClick(line, Qt::Key_Escape);
  EXPECT_EQ(edit->Text(), "100");
  EXPECT_EQ(line->text(), "100");
  // Leaving after the Escape changes nothing: the field keeps 100, and the exit handler runs once,
  // for this Tab.
  QTest::keyClick(line, Qt::Key_Tab);
  EXPECT_EQ(Field("por_rema")->AsFloat(), 100);
  EXPECT_EQ(form.trace, "DBEditPorExit;");
}

// The navigator's buttons take no focus: keys typed right after + reach the edit the person was
// in, and the new row's field takes them.
TEST_F(RendererTest, KeysTypedRightAfterTheNavigatorsInsertReachTheEditAndItsField) {
  auto* line = WidgetOf<QLineEdit>("DBEditPor");
  QTest::mouseClick(line, Qt::LeftButton);
  auto* nav = dynamic_cast<uiqt::TDBNavigatorView*>(renderer.ViewOf(Find<ui::TControl>("ZNvgdrFrm")));
  ASSERT_NE(nav, nullptr);
  QTest::mouseClick(nav->Button(ui::nbInsert), Qt::LeftButton);
  EXPECT_EQ(contracts->State(), db::dsInsert);
  EXPECT_EQ(form.ActiveControl(), edit);
  // ASSERT, because the keys below go to whatever widget has the focus, and focusWidget() can be
  // null.
  ASSERT_EQ(QApplication::focusWidget(), line);
  QTest::keyClicks(QApplication::focusWidget(), "42");
  EXPECT_EQ(line->text(), "42");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(Field("por_rema")->AsFloat(), 42);
  EXPECT_EQ(contracts->State(), db::dsInsert);
}

// Tab follows the stored tab order and skips controls without a tab stop, whatever order the
// widgets were made in.
TEST_F(RendererTest, TabFollowsTheTabOrderAndSkipsControlsWithoutATabStop) {
  // In the resource the order is edit, note, radio group, check box, pages, grid. Dropping the
  // note's tab stop and moving the check box to place 1 gives the order listed below, which wraps
  // from the grid to the first edit.
  Find<ui::TWinControl>("EdtNota")->SetTabStop(false);
  Find<ui::TWinControl>("DBCB2")->SetTabOrder(1);
  QTest::mouseClick(WidgetOf<QLineEdit>("DBEditPor"), Qt::LeftButton);
  const char* const forward[] = {"DBCB2", "DBRG3", "PageControl1", "DBGFrm", "DBEditPor"};
  for (const char* name : forward) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(form.ActiveControl(), Find<ui::TControl>(name));
    // The view says which of its widgets takes the focus; for a composite such as the radio group
    // it need not be the outer one.
    EXPECT_EQ(QApplication::focusWidget(), renderer.ViewOf(Find<ui::TControl>(name))->FocusWidget()) << name;
  }
  // Backwards from the first edit the order wraps to the last control, the grid.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(form.ActiveControl(), grid);
}

// Fonts as stored, inherited by the controls that take their parent's, in faces of the classic
// ones' widths; numbers sit to the right in the edit and the grid, texts to the left.
TEST_F(RendererTest, StoredFontsAndFieldAlignmentAreDrawn) {
  // The label stores no font; the bold Courier New of 10 points comes from its tab sheet and is
  // shown as Liberation Mono. At 96 dots per inch 10 points are 13.3 pixels, taken as 13, which is
  // 9.75 points.
  const QFont label = WidgetOf<QLabel>("LblDatos")->font();
  EXPECT_EQ(label.family(), "Liberation Mono");
  EXPECT_DOUBLE_EQ(label.pointSizeF(), 13 * 72.0 / 96.0);
  EXPECT_TRUE(label.bold());
  const QFont plain = WidgetOf<QLabel>("LblPor")->font();
  EXPECT_EQ(plain.family(), "Liberation Sans");
  // Text without a stored font is 11 pixels high, which is 8.25 points.
  EXPECT_DOUBLE_EQ(plain.pointSizeF(), 11 * 72.0 / 96.0);
  EXPECT_FALSE(plain.bold());
  // QFont repeats the family that was asked for; QFontInfo gives the one in use, so a missing font
  // is found here.
  EXPECT_EQ(QFontInfo(plain).family(), "Liberation Sans") << "fonts-liberation2 is not installed";

  EXPECT_TRUE(WidgetOf<QLineEdit>("DBEditPor")->alignment() & Qt::AlignRight);
  EXPECT_TRUE(WidgetOf<QLineEdit>("EdtNota")->alignment() & Qt::AlignLeft);
  QAbstractItemModel* model = WidgetOf<QTableView>("DBGFrm")->model();
  // Column 0 shows an integer field, 1 a text and 2 a float.
  auto aligned = [&](int column) { return model->index(0, column).data(Qt::TextAlignmentRole).toInt(); };
  EXPECT_TRUE(aligned(0) & Qt::AlignRight);  // the contract number
  EXPECT_TRUE(aligned(1) & Qt::AlignLeft);
  EXPECT_TRUE(aligned(2) & Qt::AlignRight);
}

TEST_F(RendererTest, GridTitlesFitTheirStoredWidthsAsTheClassicGridDrawsThem) {
  // The contracts grid's stored titles and widths; fits: whether the text at the forms' font and
  // the classic 2 px margin is within the width (the others the classic grid clips as well).
  const struct {
    const char* title;
    int width;
    bool fits;
  } cases[] = {{"Identificación", 80, true},  {"Nombres", 150, true},        {"Código Interno", 70, false},
               {"Nro. Contrato", 80, true},   {"Tipo Contrato", 70, true},   {"Remuneración", 70, false},
               {"% Remuneración", 70, false}, {"Turnos", 50, true},          {"Rotacion Turnos", 50, false},
               {"Codigo Turno", 60, false},   {"Nombre Turno", 150, true}};
  auto* table = WidgetOf<QTableView>("DBGFrm");
  QHeaderView* header = table->horizontalHeader();
  ASSERT_EQ(grid->SelectedIndex(), 0);  // the current column: its title is drawn as any other
  ui::TColumn* column = grid->Columns().Items(0);
  for (const auto& c : cases) {
    column->Title().SetCaption(c.title);
    column->SetWidth(c.width);
    QApplication::processEvents();
    ASSERT_EQ(header->sectionSize(0), c.width) << c.title;
    QFont drawn = header->font();
    // Bold text is wider, so the width is measured with the font the title would really be drawn
    // in.
    drawn.setBold(header->highlightSections());  // how Qt draws the current column's title
    const QString title = QString::fromUtf8(c.title);
    const int text = QFontMetrics(drawn).horizontalAdvance(title);
    QStyleOptionHeader option;
    option.initFrom(header);
    option.rect = QRect(0, 0, c.width, header->height());
    option.section = 0;
    option.text = title;
    option.textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    // Asks the style for the label's rectangle, so the margin checked is the one the header's own
    // style applies: the text area starts 2 pixels in.
    const QRect label = header->style()->subElementRect(QStyle::SE_HeaderLabel, &option, header);
    EXPECT_EQ(label.left(), 2) << c.title;
    // Checked in both directions: a title marked false has to be too wide, so a narrower font
    // would fail here as well. The titles that fit are then checked for clipping.
    EXPECT_EQ(QFontMetrics(header->font()).horizontalAdvance(title) + 2 <= c.width, c.fits) << c.title;
    if (c.fits) {
      EXPECT_LE(text, label.width()) << c.title << " is clipped";
    }
  }
}

TEST_F(RendererTest, TheFormIsSavedAsAPicture) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath("form.png");
  QString error;
  ASSERT_TRUE(uiqt::SaveScreenshot(*window, path, &error)) << error.toStdString();
  EXPECT_GT(QFileInfo(path).size(), 0);
  QImage picture(path);
  EXPECT_EQ(picture.size(), window->size());
  EXPECT_FALSE(uiqt::SaveScreenshot(*window, dir.filePath("missing/dir/form.png")));
}

TEST(FormEmbeddingTest, TheFormFoundByItsHandleFillsTheHostAndFollowsTheResizeEntry) {
  ui::TForm hostWindow(nullptr);  // the host's window as the model knows it
  ui::TForm form(nullptr);
  form.SetClientSize(300, 200);
  // Set before the embedding is made: the form then already has the host window's handle as its
  // parent, and the embedding finds the form by the form's own handle.
  form.SetParentWindow(hostWindow.Handle());
  auto* menu = new ui::TMainMenu(&form);  // a menu bar takes room inside the host's window
  auto* file = new ui::TMenuItem(&form);
  file->SetCaption("Archivo");
  menu->Items()->Add(file);
  form.SetReference("Menu", menu);
  QWidget host;
  host.resize(300, 200);
  std::vector<std::pair<int, int>> resizes;
  // The host hands the new size to the module, whose form takes it as bounds and client size.
  uiqt::TFormEmbedding embedding(form.Handle(), host, [&](int w, int h) {
    resizes.emplace_back(w, h);
    form.SetBounds(0, 0, w, h);
    form.SetClientSize(w, h);
  });
  host.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
  ASSERT_EQ(embedding.FormWidget()->parentWidget(), &host);
  host.resize(500, 320);
  QCoreApplication::processEvents();
  ASSERT_FALSE(resizes.empty());
  EXPECT_EQ(resizes.back(), std::make_pair(500, 320));
  EXPECT_EQ(embedding.FormWidget()->geometry(), QRect(0, 0, 500, 320));  // menu bar included

  EXPECT_THROW(uiqt::TFormEmbedding(0x7FFFFFF0, host), rtl::Exception);
}

// The screen's cursor set by the program is drawn over every window while it is set; the default
// cursor and a renderer going away give the person's cursor back.
TEST(RendererCursorTest, TheScreensCursorIsDrawnWhileItIsSet) {
  // Qt gives a null pointer when no override cursor is set, so -1 means that the person's own
  // cursor is shown.
  auto shape = [] { return QApplication::overrideCursor() ? int(QApplication::overrideCursor()->shape()) : -1; };
  ui::TForm form(nullptr);
  auto renderer = std::make_unique<uiqt::TRenderer>();
  renderer->Render(form);
  {
    ui::TBusyCursor busy;
    EXPECT_EQ(shape(), Qt::WaitCursor);
    // A cursor set inside the busy scope is undone as well: leaving the scope returns to the
    // default, not to the hand.
    ui::Screen->SetCursor(ui::crHandPoint);
    EXPECT_EQ(shape(), Qt::PointingHandCursor);
  }
  EXPECT_EQ(ui::Screen->Cursor(), ui::crDefault);
  EXPECT_EQ(shape(), -1);

  // This renderer is given no form, yet it counts as a user of the cursor: the wait cursor stays
  // while one of the two lives and goes with the last.
  auto dialog = std::make_unique<uiqt::TRenderer>();  // a second form shown shares the one cursor
  ui::Screen->SetCursor(ui::crSQLWait);
  EXPECT_EQ(shape(), Qt::WaitCursor);
  renderer.reset();
  EXPECT_EQ(shape(), Qt::WaitCursor);
  dialog.reset();  // nothing shown any more: the person's own cursor
  EXPECT_EQ(shape(), -1);
  // The screen object is global, so its cursor is put back for the tests that follow.
  ui::Screen->SetCursor(ui::crDefault);
}

TEST(RendererLifetimeTest, FreeingTheModelsFormTakesItsWidgetsAway) {
  auto* form = new ui::TForm(nullptr);
  auto* label = new ui::TLabel(form);
  label->SetParent(form);
  uiqt::TRenderer renderer;
  // QPointer turns null when its widget is deleted, so the last check does not touch freed memory.
  // Freeing the form deletes the window at once, without an event loop.
  QPointer<QWidget> window = renderer.Render(*form);
  ASSERT_NE(renderer.WidgetOf(label), nullptr);
  ui::FreeComponent(form);
  EXPECT_EQ(renderer.Form(), nullptr);
  EXPECT_TRUE(window.isNull());
}

TEST(RendererLifetimeTest, AFormFreedByTheClickOnItsButtonLeavesQtNothingDangling) {
  ui::TScriptedInteraction script;
  ui::TInteractionScope scope(script);
  auto* form = new ui::TForm(nullptr);
  form->SetClientSize(200, 100);
  auto* close = new ui::TButton(form);
  close->SetParent(form);
  close->SetBounds(10, 10, 80, 25);
  close->SetCaption("Cerrar");
  // Release puts off the freeing until the click is over; freeing the form inside the handler
  // would destroy the button whose OnClick is running.
  close->OnClick = [form](rtl::TObject*) { form->Release(); };  // freed after the click
  uiqt::TRenderer renderer;
  QPointer<QWidget> window = renderer.Render(*form);
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  QPointer<QWidget> button = renderer.WidgetOf(close);
  QTest::mouseClick(button, Qt::LeftButton);
  // The model's form is gone once the click has returned, while its widgets may still wait for
  // deletion.
  EXPECT_EQ(renderer.Form(), nullptr);
  // Objects given to deleteLater() go when their DeferredDelete event is delivered. No event loop
  // runs here, so those events are sent by hand.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window.isNull());
  EXPECT_TRUE(button.isNull());
  EXPECT_TRUE(renderer.Failures().empty());
}

TEST(RendererMenuTest, MenuCommandsAreTheModelsItemsAndFollowThem) {
  ui::TScriptedInteraction script;
  ui::TInteractionScope scope(script);
  ui::TForm form(nullptr);
  auto* menu = new ui::TMainMenu(&form);
  auto* file = new ui::TMenuItem(&form);
  file->SetCaption("&Archivo");
  auto* print = new ui::TMenuItem(&form);
  print->SetCaption("Imprimir");
  print->SetEnabled(false);
  std::string trace;
  print->OnClick = [&](rtl::TObject*) { trace += "Imprimir;"; };
  menu->Items()->Add(file);
  file->Add(print);
  form.SetReference("Menu", menu);

  uiqt::TRenderer renderer;
  QWidget* window = renderer.Render(form);
  auto* bar = window->findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  ASSERT_EQ(bar->actions().size(), 1);
  // The ampersand is kept here, since Qt marks the shortcut letter in the same way.
  EXPECT_EQ(bar->actions()[0]->text(), "&Archivo");
  QMenu* sub = bar->actions()[0]->menu();
  ASSERT_NE(sub, nullptr);
  QAction* printAction = sub->actions().value(0);
  ASSERT_NE(printAction, nullptr);
  EXPECT_FALSE(printAction->isEnabled());

  print->SetEnabled(true);
  QCoreApplication::processEvents();  // the menu is built again once the change has run
  // Fetched again from the bar, because the old action may have gone with the rebuilt menu.
  printAction = bar->actions()[0]->menu()->actions().value(0);
  ASSERT_NE(printAction, nullptr);
  EXPECT_TRUE(printAction->isEnabled());
  // A disabled action ignores trigger(), so the trace also shows that the new state arrived.
  printAction->trigger();
  EXPECT_EQ(trace, "Imprimir;");
  EXPECT_TRUE(renderer.Failures().empty());
}

TEST(RendererListsTest, CombosListsAndTreesAreChosenThroughTheModel) {
  ui::TScriptedInteraction script;
  ui::TInteractionScope scope(script);
  ui::TForm form(nullptr);
  form.SetClientSize(260, 180);
  std::string trace;
  auto* combo = new ui::TComboBox(&form);
  combo->SetParent(&form);
  combo->SetBounds(8, 8, 120, 21);
  combo->Items().Assign(std::vector<std::string>{"Mensual", "Quincenal"});
  combo->OnChange = [&](rtl::TObject*) { trace += "Change:" + combo->Text() + ";"; };
  auto* tree = new ui::TTreeView(&form);
  tree->SetParent(&form);
  tree->SetBounds(8, 40, 200, 120);
  auto* images = new ui::TImageList(&form);
  images->Add(ui::TBitmap(16, 16, ui::clRed));
  images->Add(ui::TBitmap(16, 16, ui::clBlue));
  tree->SetImages(images);
  ui::TTreeNode* root = tree->Items().AddChild(nullptr, "Empresa");
  // Selected, the root shows picture 1, the blue one; the pixel check further down finds it after
  // the click.
  root->SetSelectedIndex(1);
  tree->Items().AddChild(root, "Gerencia");
  root->Expand(false);
  tree->OnClick = [&](rtl::TObject*) { trace += "TreeClick;"; };

  uiqt::TRenderer renderer;
  QWidget* window = renderer.Render(form);
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));

  auto* box = qobject_cast<QComboBox*>(renderer.WidgetOf(combo));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->count(), 2);
  EXPECT_EQ(box->currentIndex(), -1);
  // Emitting the signal stands for the pick and does not change the box by itself; the choice has
  // to go through the model.
  box->activated(1);  // the person picks the second entry from the list
  EXPECT_EQ(combo->ItemIndex(), 1);
  QTest::mouseClick(box->lineEdit(), Qt::LeftButton);
  // Backspace takes the last letter of "Quincenal", and the change event reports the shortened
  // text.
  QTest::keyClick(box->lineEdit(), Qt::Key_Backspace);
  EXPECT_EQ(combo->Text(), "Quincena");
  EXPECT_EQ(box->currentText(), "Quincena");
  combo->SetItemIndex(0);  // from code: no event, the box follows
  EXPECT_EQ(box->currentText(), "Mensual");
  EXPECT_EQ(trace, "Change:Quincenal;Change:Quincena;");

  auto* widget = qobject_cast<QTreeWidget*>(renderer.WidgetOf(tree));
  ASSERT_NE(widget, nullptr);
  ASSERT_EQ(widget->topLevelItemCount(), 1);
  QTreeWidgetItem* item = widget->topLevelItem(0);
  EXPECT_TRUE(item->isExpanded());
  EXPECT_EQ(item->child(0)->text(0), "Gerencia");
  QTest::mouseClick(widget->viewport(), Qt::LeftButton, {}, widget->visualItemRect(item).center());
  EXPECT_EQ(tree->Selected(), root);
  EXPECT_EQ(trace, "Change:Quincenal;Change:Quincena;TreeClick;");
  // The selected node shows its selected picture.
  EXPECT_EQ(widget->topLevelItem(0)->icon(0).pixmap(16, 16).toImage().pixelColor(8, 8), QColor(0, 0, 255));

  // Nodes a handler adds are shown once it has run.
  tree->Items().AddChild(root, "Operaciones");
  // Changes to the nodes reach the widget with the next events. The items are then looked up
  // again, since the old pointer may not survive the update.
  QCoreApplication::processEvents();
  ASSERT_EQ(widget->topLevelItem(0)->childCount(), 2);
  EXPECT_EQ(widget->topLevelItem(0)->child(1)->text(0), "Operaciones");
  tree->Items().Clear();
  QCoreApplication::processEvents();
  EXPECT_EQ(widget->topLevelItemCount(), 0);
  EXPECT_TRUE(renderer.Failures().empty());
}

}  // namespace
