// Data-aware controls read from a stored form resource and driven over a client dataset.
#include <gtest/gtest.h>

#include "MemoryConnection.h"
#include "db/ClientDataSet.h"
#include "db/DataSource.h"
#include "db/Field.h"
#include "db/Registration.h"
#include "forms/Reader.h"
#include "forms/Resources.h"
#include "rtl/Exceptions.h"
#include "ui/Containers.h"
#include "ui/DBCheckBox.h"
#include "ui/DBEdit.h"
#include "ui/DBGrid.h"
#include "ui/DBLookupComboBox.h"
#include "ui/DBNavigator.h"
#include "ui/DBRadioGroup.h"
#include "ui/Edit.h"
#include "ui/Form.h"
#include "ui/ScriptedInteraction.h"
#include "ui/User.h"

namespace ui {
namespace {

// Reads a form from this stored text, ties its controls to datasets served from memory, and checks
// how field, control and handlers follow each other. The form class resolves the handler names in
// the text to its own methods, which either add to a trace or throw to refuse a value. The fixture
// registers the classes and the text, fills the server, reads the form and opens the datasets, in
// that order. Each test then moves the dataset, writes a field or acts as the user, and compares
// the trace, the field and any error box. A separate test at the end builds a small form by hand
// and frees it.
const char* const kResource = R"(object FrmPrueba: TFrmPrueba
  Caption = 'Definición de Contratos'
  object QryContr: SClientDataSet
    ProviderName = 'PrvContr'
    CommandText = 'select nro_cont, ind_acti, man_turn, por_rema, cod_arbo from nm_contr'
    object QryContrnro_cont: TIntegerField
      FieldName = 'nro_cont'
    end
    object QryContrind_acti: TStringField
      FieldName = 'ind_acti'
      DisplayLabel = 'Indicador de Actividad'
      Size = 1
      OnValidate = QryContrind_actiValidate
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
    object QryContrcod_arbo: TIntegerField
      FieldName = 'cod_arbo'
    end
  end
  object QryArboles: SClientDataSet
    ProviderName = 'PrvArboles'
    CommandText = 'select cod_arbo, nom_arbo from gn_arbol'
  end
  object DtsContr: TDataSource
    DataSet = QryContr
  end
  object DtsArboles: TDataSource
    DataSet = QryArboles
  end
  object DBEditPor: TDBEdit
    TabOrder = 0
    DataSource = DtsContr
    DataField = 'por_rema'
    Color = clWindow
    OnExit = DBEditPorExit
  end
  object GB3: TGroupBox
    TabOrder = 1
    Caption = 'Actividad'
    OnEnter = GB3Enter
    object DBRG3: TDBRadioGroup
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
        'R'
        'X')
      OnClick = DBRG3Click
    end
  end
  object DBCB2: TDBCheckBox
    TabOrder = 2
    DataSource = DtsContr
    DataField = 'man_turn'
    ValueChecked = 'S'
    ValueUnchecked = 'N'
    OnClick = DBCB2Click
  end
  object dblcArbol: TDBLookupComboBox
    TabOrder = 3
    DataSource = DtsContr
    DataField = 'cod_arbo'
    ListSource = DtsArboles
    KeyField = 'cod_arbo'
    ListField = 'nom_arbo'
    OnClick = dblcArbolClick
  end
  object DBGFrm: TDBGrid
    TabOrder = 4
    DataSource = DtsContr
    Options = [dgEditing, dgTitles, dgColumnResize, dgTabs]
    Columns = <
      item
        Expanded = False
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
    OnColExit = DBGFrmColExit
    OnEditButtonClick = DBGFrmEditButtonClick
  end
  object ZNvgdrFrm: TDBNavigator
    DataSource = DtsContr
    VisibleButtons = [nbFirst, nbPrior, nbNext, nbLast, nbInsert, nbDelete, nbPost, nbCancel]
    Hints.Strings = (
      ''
      'Anterior contrato')
  end
end
)";

class TFrmPrueba : public TForm {
 public:
  using TForm::TForm;
  UI_CLASS(TFrmPrueba, TForm)

  std::string trace;

  // Throwing is how a value is refused. The rule admits J, P and B, for which the radio group has
  // no item, so a valid field may still show no choice.
  void QryContrind_actiValidate(db::TField* sender) {
    const std::string v = sender->AsString();
    if (v != "A" && v != "I" && v != "R" && v != "J" && v != "P" && v != "B")
      throw rtl::Exception("Valor Invalido para este campo [ A, I, R, J, P ,B ]");
  }
  // Both ends are allowed: 0 and 100 pass, while the 150 and 500 typed in the tests are refused.
  void QryContrpor_remaValidate(db::TField* sender) {
    if (sender->AsFloat() < 0 || sender->AsFloat() > 100)
      throw rtl::Exception("Porcentaje de Remuneración Invalido!!");
  }
  void DBEditPorExit(rtl::TObject*) { trace += "DBEditPorExit;"; }
  void GB3Enter(rtl::TObject*) { trace += "GB3Enter;"; }
  // The cast is unchecked and holds because the resource gives this handler to a radio group only.
  void DBRG3Click(rtl::TObject* sender) {
    trace += "DBRG3Click:" + std::to_string(static_cast<TDBRadioGroup*>(sender)->ItemIndex()) + ";";
  }
  // The state is traced as a number: 1 for S, 0 for N and 2 for null.
  void DBCB2Click(rtl::TObject* sender) {
    trace += "DBCB2Click:" + std::to_string(static_cast<TDBCheckBox*>(sender)->State()) + ";";
  }
  void dblcArbolClick(rtl::TObject*) { trace += "dblcArbolClick;"; }
  // The selected field is still that of the column being left, so the trace shows which value had
  // been written by then. Without a field the entry reads none.
  void DBGFrmColExit(rtl::TObject* sender) {
    auto* grid = static_cast<TDBGrid*>(sender);
    db::TField* f = grid->SelectedField();
    trace += "ColExit:" + (f ? f->FieldName() + "=" + f->AsString() : std::string("none")) + ";";
  }
  void DBGFrmEditButtonClick(rtl::TObject*) { trace += "EditButton;"; }

  // Links the handler names in the resource to methods of this form. The table is shared by all
  // instances, and the lookup binds the method to this one. A name that is not listed goes on to
  // the base class, so a new handler in the resource needs an entry here.
  std::any FindMethod(const std::string& name) override {
    static const rtl::TPublished<TFrmPrueba> table{
        {"QryContrind_actiValidate", &TFrmPrueba::QryContrind_actiValidate},
        {"QryContrpor_remaValidate", &TFrmPrueba::QryContrpor_remaValidate},
        {"DBEditPorExit", &TFrmPrueba::DBEditPorExit},
        {"GB3Enter", &TFrmPrueba::GB3Enter},
        {"DBRG3Click", &TFrmPrueba::DBRG3Click},
        {"DBCB2Click", &TFrmPrueba::DBCB2Click},
        {"dblcArbolClick", &TFrmPrueba::dblcArbolClick},
        {"DBGFrmColExit", &TFrmPrueba::DBGFrmColExit},
        {"DBGFrmEditButtonClick", &TFrmPrueba::DBGFrmEditButtonClick},
    };
    auto m = table.Find(this, name);
    return m.has_value() ? m : TForm::FindMethod(name);
  }
};

db::ResultSet Contracts() {
  using db::TFieldType;
  db::ResultSet t;
  t.columns = {{"nro_cont", TFieldType::Integer, 0}, {"ind_acti", TFieldType::String, 1},
               {"man_turn", TFieldType::String, 1}, {"por_rema", TFieldType::Float, 0},
               {"cod_arbo", TFieldType::Integer, 0}};
  // The values follow the order of the columns above. Those that may have to be null are taken as
  // variants.
  auto row = [](int nro, rtl::Variant act, rtl::Variant turn, double por, rtl::Variant arbo) {
    return std::vector<rtl::Variant>{rtl::Variant(nro), act, turn, rtl::Variant(por), arbo};
  };
  // The third row holds the edge cases: J has no radio item, the null shift greys the check box,
  // and 99 matches no row of the tree list.
  t.rows = {row(1, "A", "S", 100, 10), row(2, "I", "N", 50, 20), row(3, "J", rtl::Variant::Null(), 75, 99)};
  return t;
}

db::ResultSet Trees() {
  db::ResultSet t;
  t.columns = {{"cod_arbo", db::TFieldType::Integer, 0}, {"nom_arbo", db::TFieldType::String, 40}};
  t.rows = {{rtl::Variant(10), rtl::Variant("Organigrama")}, {rtl::Variant(20), rtl::Variant("Centros de costo")}};
  return t;
}

class DataAwareTest : public ::testing::Test {
 protected:
  // The classes and the resource have to be registered before the form is read, and the server's
  // tables filled before the datasets open. The resource names providers but no server, so each
  // dataset is given one by hand.
  DataAwareTest() {
    db::RegisterClasses();
    forms::RegisterResource("UPrueba", kResource);
    server.SetTable("PrvContr", Contracts());
    server.SetTable("PrvArboles", Trees());
    forms::ReadComponentResource(&form, "UPrueba");
    edit = Find<TDBEdit>("DBEditPor");
    activity = Find<TDBRadioGroup>("DBRG3");
    shift = Find<TDBCheckBox>("DBCB2");
    tree = Find<TDBLookupComboBox>("dblcArbol");
    grid = Find<TDBGrid>("DBGFrm");
    nav = Find<TDBNavigator>("ZNvgdrFrm");
    contracts = Find<db::SClientDataSet>("QryContr");
    contracts->SetRemoteServer(&server);
    auto* trees = Find<db::SClientDataSet>("QryArboles");
    trees->SetRemoteServer(&server);
    trees->Open();
    contracts->Open();
    // Opening moves values into the controls and may run their handlers, so the trace is emptied
    // to let each test start from nothing.
    form.trace.clear();
  }

  // A missing component and one of another type both give null. The expectation only records the
  // failure, since gtest's fatal assertions cannot be used in a function that returns a value.
  template <class T>
  T* Find(const char* name) {
    auto* c = dynamic_cast<T*>(form.FindComponent(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
  }
  db::TField* Field(const char* name) { return contracts->FieldByName(name); }

  TScriptedInteraction script;
  TInteractionScope scope{script};
  TUser user;
  // Declared before the form, so it is destroyed after it: the form's datasets hold a pointer to
  // this server.
  zntest::MemoryConnection server;
  TFrmPrueba form{nullptr};
  db::SClientDataSet* contracts = nullptr;
  TDBEdit* edit = nullptr;
  TDBRadioGroup* activity = nullptr;
  TDBCheckBox* shift = nullptr;
  TDBLookupComboBox* tree = nullptr;
  TDBGrid* grid = nullptr;
  TDBNavigator* nav = nullptr;
};

TEST_F(DataAwareTest, TypingAndLeavingAnEditWritesTheFieldThroughItsRules) {
  EXPECT_EQ(edit->Text(), "100");
  user.TypeText(edit, "55");
  EXPECT_EQ(contracts->State(), db::dsEdit);  // typing started the edit
  EXPECT_EQ(Field("por_rema")->AsFloat(), 100);  // nothing written before leaving
  user.Leave();
  EXPECT_EQ(Field("por_rema")->AsFloat(), 55);
  // Leaving goes on to the next control in tab order, the group box, whose enter event runs after
  // the edit's exit event.
  EXPECT_EQ(form.trace, "DBEditPorExit;GB3Enter;");
  EXPECT_TRUE(script.Records().empty());
}

TEST_F(DataAwareTest, ARefusedValueKeepsTheFocusAndTheTextAndShowsTheRule) {
  // 150 breaks the rule of 0 to 100, but typing does not test it; the refusal comes with the
  // attempt to leave.
  user.TypeText(edit, "150");
  user.Leave();
  EXPECT_EQ(script.Trace(), "ErrorBox:Porcentaje de Remuneración Invalido!!");
  EXPECT_TRUE(edit->Focused());
  EXPECT_EQ(edit->Text(), "150");
  EXPECT_EQ(Field("por_rema")->AsFloat(), 100);
  EXPECT_EQ(contracts->State(), db::dsEdit);
  EXPECT_EQ(form.trace, "");  // the exit handler did not run

  // The dataset is still in its edit state after the refusal, so typing simply replaces the
  // refused text and the next attempt goes through.
  user.TypeText(edit, "80");
  user.Leave();
  EXPECT_EQ(Field("por_rema")->AsFloat(), 80);
  EXPECT_FALSE(edit->Focused());
}

TEST_F(DataAwareTest, AnEditShowsTheFieldAfterEveryRowChangeAndWrite) {
  contracts->Next();
  EXPECT_EQ(edit->Text(), "50");
  contracts->Edit();
  // A write from code shows in the control at once, before any post, and cancelling brings the 50
  // of the second row back.
  Field("por_rema")->SetAsFloat(12.5);
  EXPECT_EQ(edit->Text(), "12.5");
  contracts->Cancel();
  EXPECT_EQ(edit->Text(), "50");
  contracts->Close();
  EXPECT_EQ(edit->Text(), "");
  user.TypeText(edit, "1");  // no field: typing does nothing
  EXPECT_EQ(edit->Text(), "");
}

TEST_F(DataAwareTest, TypingKeepsToTheFieldsSizeAndKind) {
  auto* code = new TDBEdit(&form);
  code->SetParent(&form);
  code->SetDataSource(Find<db::TDataSource>("DtsContr"));
  code->SetDataField("ind_acti");
  // The field has size 1, so R fills it and X is dropped while typing, not cut off later when the
  // value is written.
  user.TypeText(code, "RX");
  EXPECT_EQ(code->Text(), "R");
  user.TypeText(edit, "5a0");  // a letter cannot go into a number
  EXPECT_EQ(edit->Text(), "50");
}

TEST_F(DataAwareTest, APostWritesTheTextStillBeingTyped) {
  user.TypeText(edit, "33");
  // The test does not leave the edit itself, so the press of the button has to bring the 33 into
  // the field before the row is sent.
  user.NavButton(nav, nbPost);
  EXPECT_EQ(contracts->State(), db::dsBrowse);
  EXPECT_EQ(Field("por_rema")->AsFloat(), 33);
  // Row 0, column 3 is the percentage of the first contract as the server now holds it.
  EXPECT_EQ(server.Table("PrvContr").rows[0][3], rtl::Variant(33.0));
}

TEST_F(DataAwareTest, TheRadioGroupFollowsItsFieldWithoutClicking) {
  std::vector<int> shown{activity->ItemIndex()};
  contracts->Next();
  shown.push_back(activity->ItemIndex());
  contracts->Next();  // "J" has no value in the list
  shown.push_back(activity->ItemIndex());
  EXPECT_EQ(shown, (std::vector<int>{0, 1, -1}));
  EXPECT_EQ(form.trace, "DBCB2Click:0;DBCB2Click:2;");  // the check box clicks, the group does not

  form.trace.clear();
  // Choosing an item first enters the group box around the radio group, then starts the edit,
  // writes the value and clicks.
  user.Choose(activity, "Retirado");
  EXPECT_EQ(contracts->State(), db::dsEdit);
  EXPECT_EQ(Field("ind_acti")->AsString(), "R");
  EXPECT_EQ(form.trace, "GB3Enter;DBRG3Click:2;");
}

TEST_F(DataAwareTest, ARadioGroupValueWithoutAnItemShowsNoneAndARefusedChoiceStays) {
  // Values has a fourth entry for which no item exists.
  contracts->Edit();
  Field("ind_acti")->SetAsString("R");
  EXPECT_EQ(activity->ItemIndex(), 2);
  contracts->Cancel();
  // Only the item goes; the list of values keeps R at position 2. With two items left that
  // position shows nothing, so the index is -1.
  activity->Items().Delete(2);  // now "R" stands at a position without an item
  contracts->Edit();
  Field("ind_acti")->SetAsString("R");
  EXPECT_EQ(activity->ItemIndex(), -1);
  contracts->Cancel();

  // The second item now stands for Z, which the field's rule refuses. The group falls back to the
  // item of the unchanged A, and its click handler does not run.
  activity->Values().Put(1, "Z");  // not allowed by the field's rule
  user.Choose(activity, 1);
  EXPECT_EQ(script.Trace(), "ErrorBox:Valor Invalido para este campo [ A, I, R, J, P ,B ]");
  EXPECT_EQ(activity->ItemIndex(), 0);
  EXPECT_EQ(Field("ind_acti")->AsString(), "A");
  EXPECT_EQ(form.trace, "GB3Enter;");
}

TEST_F(DataAwareTest, CodeChoosingARadioItemStartsNoEdit) {
  // Outside an edit state the item and the click change, but the field keeps A. Once the dataset
  // is being edited, the same call writes the field as well.
  activity->SetItemIndex(1);
  EXPECT_EQ(contracts->State(), db::dsBrowse);
  EXPECT_EQ(Field("ind_acti")->AsString(), "A");
  contracts->Edit();
  activity->SetItemIndex(2);
  EXPECT_EQ(Field("ind_acti")->AsString(), "R");
  EXPECT_EQ(form.trace, "DBRG3Click:1;DBRG3Click:2;");
}

TEST_F(DataAwareTest, TheCheckBoxClicksWheneverItsFieldChangesItsState) {
  // The first row holds S. The moves go through N, null and back to S, which gives the states 0, 2
  // and 1 in the trace.
  EXPECT_EQ(shift->State(), cbChecked);
  contracts->Next();  // N
  contracts->Next();  // null: greyed
  contracts->First();
  EXPECT_EQ(form.trace, "DBCB2Click:0;DBCB2Click:2;DBCB2Click:1;");
  form.trace.clear();
  // Unticking starts the edit and writes N, the resource's value for the unchecked state.
  user.Tick(shift, false);
  EXPECT_EQ(Field("man_turn")->AsString(), "N");
  EXPECT_EQ(contracts->State(), db::dsEdit);
  EXPECT_EQ(form.trace, "DBCB2Click:0;");
}

TEST_F(DataAwareTest, TheLookupComboShowsTheListRowOfTheKeyAndWritesAPick) {
  EXPECT_EQ(tree->Text(), "Organigrama");
  contracts->Last();  // 99 is in no list row
  EXPECT_EQ(tree->Text(), "");
  ASSERT_EQ(tree->ListItems().size(), 2u);
  // The pick writes the key of the list row, 20, and not the text that was chosen.
  user.Choose(tree, "Centros de costo");
  EXPECT_EQ(Field("cod_arbo")->AsInteger(), 20);
  EXPECT_EQ(tree->Text(), "Centros de costo");
  // The first entry comes from the move to the last row, whose null shift greys the check box;
  // only the second belongs to the pick.
  EXPECT_EQ(form.trace, "DBCB2Click:2;dblcArbolClick;");
}

// The rows in sight follow the current row, moving no further than they must; every row's cell
// shows its field's display text, not only the current row's.
TEST_F(DataAwareTest, GridWindowFollowsTheCurrentRowAndEveryRowShowsItsDisplayText) {
  // This height has room for two of the three rows, so that moving through them has to scroll.
  grid->SetBounds(0, 0, 300, 4 + 18 + 2 * 18);
  EXPECT_EQ(grid->VisibleRowCount(), 2);
  EXPECT_EQ(grid->TopRow(), 0);
  contracts->Last();
  // With two rows in sight, showing row 2 needs row 1 on top. Going back to row 1 then moves
  // nothing, as it is already in sight.
  EXPECT_EQ(grid->TopRow(), 1);
  contracts->Prior();
  EXPECT_EQ(grid->TopRow(), 1);
  contracts->First();
  EXPECT_EQ(grid->TopRow(), 0);

  db::TField* por = Field("por_rema");
  // The cast holds because the resource declares this field as a float field.
  static_cast<db::TFloatField*>(por)->SetCurrency(true);
  EXPECT_EQ(grid->CellText(0, 2), "100.00");
  EXPECT_EQ(grid->CellText(1, 2), "50.00");
  EXPECT_EQ(grid->CellText(2, 2), "75.00");
}

TEST_F(DataAwareTest, GridColumnsTitlesAndDetaching) {
  TDBGridColumns& columns = grid->Columns();
  ASSERT_EQ(columns.Count(), 3);
  // A title takes the column's own caption first, then the field's display label, then the field
  // name. The three columns show one case each.
  EXPECT_EQ(columns[0]->Title().Caption(), "nro_cont");
  EXPECT_EQ(columns[1]->Title().Caption(), "Act.");
  EXPECT_EQ(columns[2]->Title().Caption(), "Porcentaje");
  EXPECT_EQ(columns[0]->Color(), clSilver);
  EXPECT_EQ(columns[1]->Color(), clWindow);
  EXPECT_EQ(columns[1]->PickList().Count(), 2);
  EXPECT_THROW(columns[3], rtl::EListError);
  EXPECT_EQ(grid->RowCount(), 3);
  EXPECT_EQ(grid->CellText(1, 1), "I");

  db::TDataSource* source = grid->DataSource();
  // Without a source the columns stay as the resource defined them and only lose their fields.
  // They find them again by name when the source comes back.
  grid->SetDataSource(nullptr);
  EXPECT_EQ(columns.Count(), 3);
  EXPECT_EQ(columns[2]->Field(), nullptr);
  grid->SetDataSource(source);
  EXPECT_EQ(columns[2]->Field(), Field("por_rema"));
  // Code may write a field whose column is read-only.
  columns[0]->SetReadOnly(true);
  contracts->Edit();
  Field("nro_cont")->SetAsInteger(7);
  EXPECT_EQ(grid->CellText(0, 0), "7");
}

TEST_F(DataAwareTest, ColumnExitRunsAfterTheCellIsWrittenWithTheOldColumnSelected) {
  grid->SetSelectedIndex(1);  // from code: no event
  // Typing in row 1 first makes the second contract current, and its N accounts for the check box
  // entry in the trace below.
  user.GridCell(grid, 1, "ind_acti", "R");
  EXPECT_EQ(Field("ind_acti")->AsString(), "I");  // still in the cell
  EXPECT_EQ(grid->CellText(1, 1), "R");
  user.GridColumn(grid, "por_rema");
  EXPECT_EQ(form.trace, "DBCB2Click:0;ColExit:ind_acti=R;");
  EXPECT_EQ(grid->SelectedField(), Field("por_rema"));

  form.trace.clear();
  // 500 breaks the percentage rule, but like any cell text it is tested only when the column is
  // left.
  user.GridCell(grid, 1, "por_rema", "500");
  user.GridColumn(grid, "ind_acti");  // refused: no column exit, the cell keeps the text
  EXPECT_EQ(script.Trace(), "ErrorBox:Porcentaje de Remuneración Invalido!!");
  EXPECT_EQ(grid->SelectedField(), Field("por_rema"));
  EXPECT_EQ(grid->EditText(), "500");
  EXPECT_EQ(form.trace, "");

  user.PressKey(VK_ESCAPE);  // gives the cell its field's value back
  EXPECT_FALSE(grid->EditorPending());
  user.GridCell(grid, 1, "nro_cont", "9");  // read-only column: typing does nothing
  EXPECT_FALSE(grid->EditorPending());
  EXPECT_EQ(Field("nro_cont")->AsInteger(), 2);
  // The exit from the percentage column reports 50, which shows that Escape discarded the 500
  // instead of leaving it to be written.
  EXPECT_EQ(form.trace, "ColExit:por_rema=50;");
}

TEST_F(DataAwareTest, TheEllipsisRunsTheEditButtonEventOfItsColumn) {
  user.EditButton(grid, 0, "por_rema");
  // The grid starts on its first column, so going to the button's cell leaves that column before
  // the button event runs.
  EXPECT_EQ(form.trace, "ColExit:nro_cont=1;EditButton;");
  // This column has a pick list but no ellipsis style, so there is no button to press.
  EXPECT_THROW(user.EditButton(grid, 0, "ind_acti"), EUserActionError);
}

TEST_F(DataAwareTest, NavigatorButtonsFollowTheDatasetAndShowErrors) {
  EXPECT_FALSE(nav->ButtonEnabled(nbFirst));
  EXPECT_TRUE(nav->ButtonEnabled(nbNext));
  EXPECT_FALSE(nav->ButtonEnabled(nbPost));
  EXPECT_EQ(nav->ButtonHint(nbFirst), "Primero");
  EXPECT_EQ(nav->ButtonHint(nbPrior), "Anterior contrato");
  EXPECT_THROW(user.NavButton(nav, nbPost), EUserActionError);
  EXPECT_THROW(user.NavButton(nav, nbEdit), EUserActionError);  // not a visible button

  user.NavButton(nav, nbLast);
  EXPECT_EQ(contracts->RecNo(), 3);
  user.NavButton(nav, nbInsert);
  EXPECT_EQ(contracts->State(), db::dsInsert);
  Field("nro_cont")->SetAsInteger(4);
  Field("ind_acti")->SetAsString("A");
  // The refusal holds for one update only: the second post succeeds although nothing resets this.
  // The row stays in insert state after the failure and can be sent again as it is.
  server.refuseUpdate = "UNIQUE constraint failed: nm_contr.nro_cont";
  user.NavButton(nav, nbPost);
  EXPECT_EQ(script.Trace(), "ErrorBox:UNIQUE constraint failed: nm_contr.nro_cont");
  EXPECT_EQ(contracts->State(), db::dsInsert);
  user.NavButton(nav, nbPost);
  EXPECT_EQ(server.Table("PrvContr").rows.size(), 4u);

  // Two answers are queued for the two deletions. The first cancels and leaves four rows; the
  // second confirms, and the row goes from the client and the server alike.
  script.Answer("¿Borrar el registro?", mrCancel).Answer(mrOk);
  user.NavButton(nav, nbDelete);
  EXPECT_EQ(contracts->RecordCount(), 4);
  user.NavButton(nav, nbDelete);
  EXPECT_EQ(contracts->RecordCount(), 3);
  EXPECT_EQ(server.Table("PrvContr").rows.size(), 3u);
}

}  // namespace
}  // namespace ui

namespace ui {
namespace {

// A form whose handler writes into the form's own member: it must not run while the form is
// being freed, whatever the order its components were made in.
class TFrmLog : public TForm {
 public:
  using TForm::TForm;
  // A member of the derived class is destroyed before the base class destructor runs, so a handler
  // started from there would write into a dead string.
  std::string log = std::string(64, '.');
};

TEST(FormTeardown, FreeingAFormRunsNoHandlerOfItsControls) {
  db::RegisterClasses();
  zntest::MemoryConnection server;
  server.SetTable("PrvContr", Contracts());
  int changes = 0;
  {
    auto* form = new TFrmLog(nullptr);
    auto* edit = new TDBEdit(form);  // made before the dataset, so freed after it by default
    edit->SetParent(form);
    auto* data = new db::SClientDataSet(form);
    data->SetRemoteServer(&server);
    data->SetProviderName("PrvContr");
    auto* source = new db::TDataSource(form);
    source->SetDataSet(data);
    edit->SetDataSource(source);
    edit->SetDataField("ind_acti");
    data->Open();
    // The counter lives outside the form, so it can still be read once the form is gone.
    edit->OnChange = [form, &changes](rtl::TObject*) {
      form->log += "change";
      ++changes;
    };
    // Reset here so that the count covers the teardown alone.
    changes = 0;
    // Closing a dataset empties the edits bound to it, which is a change of text. While the form
    // is being freed, that must not reach the handler.
    delete form;
  }
  EXPECT_EQ(changes, 0);
}

}  // namespace
}  // namespace ui
