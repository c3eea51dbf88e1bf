// Plain controls: change-event rules, item lists, pages, trees, images, stored properties.
#include <gtest/gtest.h>

#include "rtl/Exceptions.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/ComboBox.h"
#include "ui/Edit.h"
#include "ui/Form.h"
#include "ui/ImageList.h"
#include "ui/Label.h"
#include "ui/ListBox.h"
#include "ui/Menus.h"
#include "ui/PageControl.h"
#include "ui/RadioGroup.h"
#include "ui/ScriptedInteraction.h"
#include "ui/TreeView.h"
#include "ui/User.h"

namespace ui {
namespace {

// Drives plain controls both as code does, through their setters, and as a person does, through
// the user object, to pin down which of the two runs a handler. Handlers append to one trace
// string, whose final text shows which events ran, in what order and with what state. The form
// owns and parents the controls, and gtest builds the whole fixture anew for each test, so no
// trace or control carries over. Where an action is impossible for a person, the user object
// throws instead of doing nothing.
class ControlsTest : public ::testing::Test {
 protected:
  // Declared before the scope, which takes a reference to it. Members are destroyed in reverse
  // order, so the script outlives its scope.
  TScriptedInteraction script;
  TInteractionScope scope{script};
  TUser user;
  TForm form{nullptr};
  std::string trace;

  // The form becomes the owner, so tests keep a plain pointer and need not delete the control.
  template <class T>
  T* Make(const char* name) {
    auto* c = new T(&form);
    c->SetName(name);
    c->SetParent(&form);
    return c;
  }
  // The tag is copied into the handler, but the trace is reached through the fixture, so the
  // handler is usable only while the fixture lives.
  TNotifyEvent Record(const std::string& what) {
    return [this, what](rtl::TObject*) { trace += what + ";"; };
  }
};

TEST_F(ControlsTest, EditRunsOnChangeOnlyWhenTheTextReallyChanges) {
  auto* edit = Make<TEdit>("edtValor");
  // The handler reads the text back from the edit, so the trace also proves that the new text is
  // already in place when the event runs.
  edit->OnChange = [&](rtl::TObject*) { trace += "OnChange:" + edit->Text() + ";"; };
  edit->SetText("ab");
  edit->SetText("ab");
  edit->SetText("");
  // Typing replaces what was there, one event per keystroke: x, then xy. Typing nothing over xy
  // empties the edit with a single event.
  user.TypeText(edit, "xy");
  user.TypeText(edit, "");
  EXPECT_EQ(trace, "OnChange:ab;OnChange:;OnChange:x;OnChange:xy;OnChange:;");
}

TEST_F(ControlsTest, KeyPressSeesEachKeystrokeFirstAndMayDropIt) {
  auto* edit = Make<TEdit>("EdtBuscar");
  edit->SetMaxLength(4);
  // The key comes by reference: setting it to 0 drops the keystroke, and another value replaces
  // it. Of a-bñcde the dash is dropped and takes no room, so A, b, ñ and c fill the four places
  // and d and e are lost. The limit counts characters, since Abñc is five bytes long.
  edit->OnKeyPress = [](rtl::TObject*, char32_t& key) {
    if (key == U'-') key = 0;
    if (key == U'a') key = U'A';
  };
  user.TypeText(edit, "a-bñcde");
  EXPECT_EQ(edit->Text(), "Abñc");
  user.PressKey(VK_BACK);
  EXPECT_EQ(edit->Text(), "Abñ");
  edit->SetReadOnly(true);
  user.TypeText(edit, "zz");
  EXPECT_EQ(edit->Text(), "Abñ");
}

// Keys at any caret over accented text, beside code that sets the text or the caret meanwhile.
TEST_F(ControlsTest, EditKeysLandAtTheCaretOfAccentedText) {
  auto* edit = Make<TEdit>("edtCriterio");
  edit->SetText("añob");
  // Caret positions count characters, not bytes: 2 lies between ñ and o although ñ takes two
  // bytes. The inserted ü moves the caret to 3.
  edit->SetSelStart(2);
  char32_t key = U'ü';
  edit->KeyPress(key);
  EXPECT_EQ(edit->Text(), "añüob");
  EXPECT_EQ(edit->SelStart(), 3);
  // Delete arrives as a key code through KeyDown, backspace as a character through KeyPress. Both
  // take their argument by reference, hence the variables.
  std::uint16_t del = VK_DELETE;
  edit->KeyDown(del, {});
  EXPECT_EQ(edit->Text(), "añüb");
  key = U'\b';
  edit->KeyPress(key);
  EXPECT_EQ(edit->Text(), "añb");
  EXPECT_EQ(edit->SelStart(), 2);
  edit->SetSelStart(1);
  // The selection covers ñ and b, and the next key replaces both rather than being inserted beside
  // them.
  edit->SetSelLength(2);
  EXPECT_EQ(edit->SelText(), "ñb");
  key = U'Ñ';
  edit->KeyPress(key);
  EXPECT_EQ(edit->Text(), "aÑ");
  edit->SetText("ééé");  // set by code: the caret stays within the new text
  edit->SetSelStart(3);
  key = U'x';
  edit->KeyPress(key);
  EXPECT_EQ(edit->Text(), "éééx");
  edit->SetMaxLength(5);
  // Four of the five places are taken, so the first ó fits and the second is dropped.
  for (char32_t k : {U'ó', U'ó'}) {
    key = k;
    edit->KeyPress(key);
  }
  EXPECT_EQ(edit->Text(), "éééxó");
  EXPECT_TRUE(edit->Modified);
}

// Text that comes in typed or pasted is well-formed UTF-8: each byte of an ill-formed sequence
// becomes U+FFFD, an overlong form is never read as the character it imitates.
TEST_F(ControlsTest, TypedAndPastedTextKeepsNoInvalidUtf8) {
  auto* edit = Make<TEdit>("edtValor");
  const std::string r = "\xEF\xBF\xBD";
  // Each pair is an input and the text it must leave; the first is well-formed and stays as it is.
  // The Latin-1 literal is split in two because a hex escape would otherwise swallow the letter a
  // as a further digit.
  const std::pair<const char*, std::string> cases[] = {
      {"a\xC3\xA9\xE2\x82\xAC\xF0\x9D\x84\x9E", "a\xC3\xA9\xE2\x82\xAC\xF0\x9D\x84\x9E"},
      {"\xC0\xA7", r + r},                  // an overlong quote
      {"\xE0\x80\xA7", r + r + r},          // the same, three bytes long
      {"\xED\xA0\x80", r + r + r},          // a surrogate
      {"\xF4\x90\x80\x80", r + r + r + r},  // past U+10FFFF
      {"pe\xF1" "a", "pe" + r + "a"},      // a Latin-1 byte
      {"a\xE2\x82", "a" + r + r},           // cut short
      {"\xBF", r},                           // a stray continuation byte
  };
  for (const auto& [in, stored] : cases) {
    SCOPED_TRACE(in);
    user.TypeText(edit, in);
    EXPECT_EQ(edit->Text(), stored);
    // Emptied between the two ways in, so that the second check cannot pass on text left by the
    // first.
    user.TypeText(edit, "");
    user.TypeKeys(edit, in);  // a paste
    EXPECT_EQ(edit->Text(), stored);
    user.TypeText(edit, "");
  }
  // A lone surrogate and the first value past the Unicode range, given as single code points: each
  // leaves one U+FFFD, not one per byte.
  for (char32_t key : {char32_t(0xDC00), char32_t(0x110000)}) {
    edit->KeyPress(key);
    EXPECT_EQ(edit->Text(), r);
    user.TypeText(edit, "");
  }
}

TEST_F(ControlsTest, ComboBoxEventsRunOnlyForTheUsersChoice) {
  auto* combo = Make<TComboBox>("CmbBoxCodPens");
  combo->Items().Assign({"Vejez", "Invalidez", "Sobrevivientes"});
  combo->OnChange = [&](rtl::TObject*) { trace += "OnChange:" + std::to_string(combo->ItemIndex()) + ";"; };
  combo->OnClick = Record("OnClick");
  combo->SetItemIndex(1);
  EXPECT_EQ(combo->Text(), "Invalidez");
  // Text set by code finds its item whatever the case, here the third one at index 2.
  combo->SetText("sobrevivientes");
  EXPECT_EQ(combo->ItemIndex(), 2);
  combo->SetItemIndex(-1);
  EXPECT_EQ(combo->Text(), "");
  EXPECT_EQ(trace, "");

  user.Choose(combo, "Vejez");
  EXPECT_EQ(trace, "OnClick;OnChange:0;");
  trace.clear();
  // Each of the three keystrokes runs OnChange but not OnClick. The index stays -1 because the
  // start of an item's name does not select the item.
  user.TypeText(combo, "Inv");
  EXPECT_EQ(trace, "OnChange:-1;OnChange:-1;OnChange:-1;");
  EXPECT_EQ(combo->ItemIndex(), -1);
  EXPECT_THROW(user.Choose(combo, 7), EUserActionError);
}

TEST_F(ControlsTest, SortedListBoxOrdersByLocaleIgnoringCase) {
  auto* list = Make<TListBox>("LstBxProgramas");
  list->SetSorted(true);
  int codes[] = {1, 2, 3, 4, 5};
  const char* names[] = {"nómina", "Contratos", "árbol", "Activos", "contabilidad"};
  // The list is given addresses of elements of codes, so the array has to stay alive as long as
  // they are used.
  for (int k = 0; k < 5; ++k) list->Items().AddObject(names[k], &codes[k]);
  // Plain byte order would put both capitalised names first and árbol last. Here árbol, added
  // third, lands at position 1 and must still carry the address of the third code.
  EXPECT_EQ(list->Items().ToVector(),
            (std::vector<std::string>{"Activos", "árbol", "contabilidad", "Contratos", "nómina"}));
  EXPECT_EQ(list->Items().Objects(1), &codes[2]);  // each entry keeps its object
  list->OnClick = Record("OnClick");
  list->OnDblClick = Record("OnDblClick");
  user.Choose(list, "Contratos");
  user.DblClick(list);
  EXPECT_EQ(list->ItemIndex(), 3);
  EXPECT_EQ(trace, "OnClick;OnDblClick;");
}

TEST_F(ControlsTest, CheckBoxAndRadioGroupClickWhenTheirStateChanges) {
  auto* box = Make<TCheckBox>("CheckBox1");
  auto* group = Make<TRadioGroup>("RadioGroup1");
  group->Items().Assign({"Activo", "Inactivo"});
  box->OnClick = [&](rtl::TObject*) { trace += "box:" + std::to_string(box->State()) + ";"; };
  group->OnClick = [&](rtl::TObject*) { trace += "group:" + std::to_string(group->ItemIndex()) + ";"; };
  // Unlike the combo box, these controls click for code too, but only when the state really
  // changes: the repeated call adds nothing to the trace.
  box->SetChecked(true);
  box->SetChecked(true);
  user.Tick(box, false);
  group->SetItemIndex(1);
  group->SetItemIndex(1);
  user.Choose(group, 0);
  EXPECT_EQ(trace, "box:1;box:0;group:1;group:0;");
}

TEST_F(ControlsTest, PageControlTabsAndActivePage) {
  auto* pages = Make<TPageControl>("PgCConceptos");
  TTabSheet* tab[3];
  for (int k = 0; k < 3; ++k) {
    tab[k] = new TTabSheet(&form);
    tab[k]->SetName("TbSFijo" + std::to_string(k + 1));
    tab[k]->SetCaption("Fijo " + std::to_string(k + 1));
    tab[k]->SetPageControl(pages);
  }
  pages->OnChange = Record("OnChange");
  // The active page is still the one being left when this runs, so the rule locks the user on the
  // third page once it is reached.
  pages->OnChanging = [&](rtl::TObject*, bool& allow) {
    trace += "OnChanging;";
    allow = pages->ActivePage() != tab[2];
  };
  EXPECT_EQ(pages->ActivePage(), tab[0]);
  pages->SetActivePage(tab[1]);
  EXPECT_EQ(trace, "");  // code runs no event

  tab[1]->SetTabVisible(false);  // the active tab hides: the next shown tab takes over
  EXPECT_EQ(pages->ActivePage(), tab[2]);
  // The tab index counts shown tabs only: with the second page hidden, the third page stands at 1.
  EXPECT_EQ(tab[2]->TabIndex(), 1);
  pages->SetActivePage(tab[0]);
  EXPECT_FALSE(tab[1]->TabVisible());
  // Here 1 counts the hidden page too and so names it. The refusal comes before OnChanging, which
  // leaves no entry for it in the trace.
  EXPECT_THROW(user.Choose(pages, 1), EUserActionError);

  user.Choose(pages, "Fijo 3");
  user.Choose(pages, 0);  // refused by OnChanging
  EXPECT_EQ(pages->ActivePage(), tab[2]);
  EXPECT_EQ(trace, "OnChanging;OnChange;OnChanging;");
}

TEST_F(ControlsTest, TreeNodesSelectionAndRemoval) {
  auto* tree = Make<TTreeView>("TreeView1");
  TTreeNode* root = tree->Items().AddChild(nullptr, "Empresa");
  TTreeNode* a = tree->Items().AddChild(root, "Gerencia");
  TTreeNode* b = tree->Items().AddChildObject(root, "Nómina", &trace);
  TTreeNode* b1 = tree->Items().AddChild(b, "Pensionados");
  EXPECT_EQ(root->ImageIndex(), 0);
  EXPECT_EQ(root->SelectedIndex(), 0);
  root->SetSelectedIndex(1);
  EXPECT_EQ(tree->Items().Count(), 4);
  // Counted from the top down through the children: Empresa 0, Gerencia 1, Nómina 2, Pensionados
  // 3.
  EXPECT_EQ(b1->AbsoluteIndex(), 3);
  EXPECT_EQ(b1->Level(), 2);
  EXPECT_EQ(b->Data, &trace);
  EXPECT_EQ(a->GetNextSibling(), b);
  EXPECT_THROW(root->Item(2), rtl::EListError);

  tree->OnChange = [&](rtl::TObject*, TTreeNode* n) { trace += "OnChange:" + (n ? n->Text() : "nil") + ";"; };
  user.SelectNode(tree, b1);
  // The node's child goes with it, so neither b nor b1 may be used from here on.
  tree->Items().Delete(b);  // takes the selection with it, quietly
  EXPECT_EQ(tree->Selected(), nullptr);
  tree->SetSelected(a);
  // Clearing the selection does run the event, with a null node, which is why the handler tests
  // its argument before reading the text.
  tree->ClearSelection();
  root->Expand(true);
  tree->FullCollapse();
  EXPECT_FALSE(root->Expanded());
  EXPECT_EQ(trace, "OnChange:Pensionados;OnChange:Gerencia;OnChange:nil;");
}

TEST_F(ControlsTest, ImageListLoadsANamedStripAndMissesSilently) {
  TImageList images(nullptr);
  TBitmap strip(48, 16, clOlive);
  // The strip is cut into three images 16 wide, so x = 20 falls in the second one at 20 - 16 = 4.
  strip.SetPixel(20, 3, clRed);
  RegisterBitmapResource("Hojas", strip);
  EXPECT_TRUE(images.GetInstRes("HOJAS", 16, clOlive));
  EXPECT_EQ(images.Count(), 3);
  EXPECT_EQ(images.Image(1).Pixel(4, 3), clRed);
  EXPECT_EQ(images.Image(1).TransparentColor, clOlive);
  EXPECT_EQ(images.AddMasked(TBitmap(16, 16), clOlive), 3);
  // A load that finds no resource also empties the list: the four images held so far are gone.
  EXPECT_FALSE(images.GetInstRes("Arbol", 16, clOlive));
  EXPECT_EQ(images.Count(), 0);
  UnregisterBitmapResource("Hojas");
}

TEST_F(ControlsTest, ChangeListenersHearWhatAPersonWouldSee) {
  auto* label = Make<TLabel>("Label24");
  std::string heard;
  int id = label->AddChangeListener([&](TControl& c, std::string_view p) {
    heard += std::string(p) + "=" + c.Caption() + ";";
  });
  label->SetCaption("Fecha Pensión");
  // The same caption again is no change and tells the listener nothing.
  label->SetCaption("Fecha Pensión");
  label->SetColor(clSilver);
  int formId = form.AddChangeListener([&](TControl&, std::string_view p) { heard += "form:" + std::string(p) + ";"; });
  Make<TLabel>("Label25");
  label->RemoveChangeListener(id);
  label->SetCaption("Fecha Mesada Ad");
  EXPECT_EQ(heard, "Text=Fecha Pensión;Color=Fecha Pensión;form:Controls;");
  // Taken off before the label is deleted, so that only the label's own listener can write to the
  // cleared string.
  form.RemoveChangeListener(formId);
  heard.clear();
  label->AddChangeListener([&](TControl&, std::string_view p) { heard += std::string(p) + ";"; });
  delete label;
  EXPECT_EQ(heard, "Destroying;");
}

TEST_F(ControlsTest, MenuItemsClickAndNest) {
  TMainMenu menu(&form);
  TMenuItem* file = new TMenuItem(&form);
  TMenuItem* print = new TMenuItem(&form);
  file->SetParentComponent(&menu);
  print->SetParentComponent(file);
  print->SetCaption("Imprimir");
  print->OnClick = Record("Imprimir1Click");
  EXPECT_EQ(menu.Items()->Items(0)->Items(0), print);
  user.Click(print);
  print->SetEnabled(false);
  EXPECT_THROW(user.Click(print), EUserActionError);
  EXPECT_EQ(trace, "Imprimir1Click;");
}

// Stored properties as the resource reader hands them over.
rtl::TPropValue Ident(const char* s) {
  rtl::TPropValue v;
  v.kind = rtl::TPropValue::Kind::Ident;
  v.s = s;
  return v;
}
// The kind is left at its default, which therefore has to be the one that integers are read by.
rtl::TPropValue Int(long long i) {
  rtl::TPropValue v;
  v.i = i;
  return v;
}

TEST_F(ControlsTest, StoredPropertiesAreTakenOrRefused) {
  auto* button = Make<TBitBtn>("BitBtn1");
  button->SetProperty("Kind", Ident("bkCancel"));
  EXPECT_EQ(button->ModalResult(), mrCancel);
  EXPECT_TRUE(button->Cancel());
  button->SetProperty("ModalResult", Ident("mrIgnore"));
  EXPECT_EQ(button->ModalResult(), mrIgnore);
  button->SetProperty("Color", Ident("clInfoBk"));
  EXPECT_EQ(button->Color(), clInfoBk);
  // 15000804 is 228 * 65536 + 228 * 256 + 228, the same grey as the RGB call gives.
  button->SetProperty("Color", Int(15000804));
  EXPECT_EQ(button->Color(), RGB(228, 228, 228));
  button->SetProperty("Font.Style", [] { rtl::TPropValue v; v.kind = rtl::TPropValue::Kind::Set; return v; }());
  button->SetProperty("ExplicitLeft", Int(3));
  EXPECT_THROW(button->SetProperty("Colour", Int(1)), rtl::Exception);
  EXPECT_THROW(button->SetProperty("Color", Ident("clPlaid")), rtl::Exception);
  EXPECT_THROW(button->SetEvent("OnClick", std::any(42)), rtl::Exception);

  for (const char* cls : {"TForm", "TDataModule", "TPanel", "TGroupBox", "TBevel", "TLabel", "TEdit",
                          "TBitBtn", "TSpeedButton", "TButton", "TCheckBox", "TRadioGroup",
                          "TComboBox", "TListBox", "TPageControl", "TTabSheet", "TTreeView",
                          "TImage", "TImageList", "TScrollBox", "TMainMenu", "TPopupMenu",
                          "TMenuItem", "TDBEdit", "TDBCheckBox", "TDBRadioGroup",
                          "TDBLookupComboBox", "TDBGrid", "TDBNavigator", "TPrinterSetupDialog"}) {
    // An unknown name gives an empty factory. The assertion stops the test there, before the
    // factory is called.
    auto factory = rtl::FindClassFactory(cls);
    ASSERT_TRUE(factory) << cls;
    std::unique_ptr<rtl::TComponent> made(factory(nullptr));
    EXPECT_EQ(made->ClassName(), cls);
  }
}

}  // namespace
}  // namespace ui
