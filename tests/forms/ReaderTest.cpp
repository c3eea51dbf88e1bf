/*
 * Feeds form descriptions written as text to the component reader and checks what arrives at the
 * components. A test registers its text as a named resource, creates the root form itself and has
 * the reader fill it; nested components come from the classes the fixture registered. These are
 * probes that keep the values, references and handlers they receive, for the assertions to read.
 * Calls whose order matters go into one trace that outlives a test, so it is emptied before each
 * test and before a handler is fired.
 */
#include <gtest/gtest.h>

#include <memory>

#include "TestComponents.h"
#include "forms/Reader.h"
#include "forms/Resources.h"

namespace formstest {
namespace {

using K = rtl::TPropValue::Kind;

class ReaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterTestClasses();
    Trace().clear();
  }
};

// The expected value sits in the field that fits the kind: i for Int and, as 0 or 1, for Bool; f
// for Float; s for String, Ident and Binary. The switch in the test looks at that field alone.
struct ValueCase {
  const char* text;  // what follows "Caption = "
  K kind;
  long long i = 0;
  long double f = 0;
  std::string s;
  std::vector<std::string> members;  // Set members, or the texts of a List
};

TEST_F(ReaderTest, ReadsValuesOfEveryKind) {
  // $FF is 15 * 16 + 15 = 255 and -2.5E2 is -2.5 * 100 = -250. #241 and #$F1 are one character
  // code in decimal and hex, U+00F1, which arrives as the UTF-8 bytes C3 B1. The binary digits mix
  // cases and run over a line break, yet give three bytes.
  const std::vector<ValueCase> cases = {
      {"10", K::Int, 10},
      {"-5", K::Int, -5},
      {"$FF", K::Int, 255},
      {"1.5", K::Float, 0, 1.5L},
      {"-2.5E2", K::Float, 0, -250.0L},
      {"True", K::Bool, 1},
      {"false", K::Bool, 0},
      {"'It''s'", K::String, 0, 0, "It's"},
      {"''", K::String, 0, 0, ""},
      {"'SELECT * ' +\n    'FROM nm_contr'", K::String, 0, 0, "SELECT * FROM nm_contr"},
      {"'x'#13#10'y'", K::String, 0, 0, "x\r\ny"},
      {"#241'o'#$F1", K::String, 0, 0, "\xC3\xB1o\xC3\xB1"},
      {"taCenter", K::Ident, 0, 0, "taCenter"},
      {"[fsBold, fsItalic]", K::Set, 0, 0, "", {"fsBold", "fsItalic"}},
      {"[]", K::Set},
      {"(\n    'Activo'\n    'Inactivo')", K::List, 0, 0, "", {"Activo", "Inactivo"}},
      {"()", K::List},
      {"{\n    0A1b\n    FF}", K::Binary, 0, 0, std::string("\x0A\x1B\xFF", 3)},
      {"<>", K::Collection},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // Each pass registers the same name again, so the loop relies on the newest text replacing the
    // one before.
    forms::RegisterResource("UValue", std::string("object F: TTestForm\n  Caption = ") + c.text + "\nend\n");
    TTestForm form(nullptr);
    forms::ReadComponentResource(&form, "UValue");
    // Checked before the lookup below, because operator[] on a map would quietly add an empty
    // value for a missing name.
    ASSERT_EQ(form.props.count("Caption"), 1u);
    const rtl::TPropValue& v = form.props["Caption"];
    EXPECT_EQ(v.kind, c.kind);
    switch (c.kind) {
      case K::Int: EXPECT_EQ(v.i, c.i); break;
      case K::Bool: EXPECT_EQ(v.b, c.i != 0); break;
      case K::Float: EXPECT_EQ(v.f, c.f); break;
      case K::String: case K::Ident: case K::Binary: EXPECT_EQ(v.s, c.s); break;
      case K::Set: EXPECT_EQ(v.set, c.members); break;
      case K::List: EXPECT_EQ(v.AsStrings(), c.members); break;
      case K::Collection: EXPECT_TRUE(v.items.empty()); break;
    }
  }
}

TEST_F(ReaderTest, ReadsCollectionItemsWithTheirProperties) {
  forms::RegisterResource("UColl", R"zfm(object F: TTestForm
  object Qry1: TQuery
    Params = <
      item
        DataType = ftSmallint
        Name = 'P_COD_EMPR'
        ParamType = ptInput
      end
      item
        Name = 'P_NRO'
        Size = -1
      end>
  end
end
)zfm");
  TTestForm form(nullptr);
  forms::ReadComponentResource(&form, "UColl");
  // An item is a list of name and value pairs in the order of the text, so items[0][2] is
  // ParamType, the third line of the first item.
  const auto& items = Probe(&form, "Qry1")->props["Params"].items;
  ASSERT_EQ(items.size(), 2u);
  ASSERT_EQ(items[0].size(), 3u);
  EXPECT_EQ(items[0][0].first, "DataType");
  EXPECT_EQ(items[0][0].second.kind, K::Ident);
  EXPECT_EQ(items[0][0].second.s, "ftSmallint");
  EXPECT_EQ(items[0][1].second.s, "P_COD_EMPR");
  EXPECT_EQ(items[0][2].second.s, "ptInput");
  ASSERT_EQ(items[1].size(), 2u);
  EXPECT_EQ(items[1][1].second.i, -1);
}

TEST_F(ReaderTest, NestedObjectsAreOwnedByTheRootAndParentedByTheirEnclosingObject) {
  forms::RegisterResource("UNest", R"zfm(object FrmNest: TTestForm
  Caption = 'Principal'
  object Panel1: TPanel
    Left = 1
    object Edit1: TEdit
    end
    object Panel2: TPanel
      object Label1: TLabel
        Caption = 'Nombre'
      end
    end
  end
  object Qry1: TQuery
    SQL.Strings = (
      'SELECT cod_empr'
      'FROM gn_empre')
  end
  object TListBox
  end
end
)zfm");
  TTestForm form(nullptr);
  forms::ReadComponentResource(&form, "UNest");

  EXPECT_EQ(form.Name(), "FrmNest");
  EXPECT_EQ(form.props["Caption"].s, "Principal");
  // Components of all depths count as the root's, down to Label1 inside Panel2 inside Panel1.
  // Being an ASSERT, it also keeps expected[k] within its six entries.
  ASSERT_EQ(form.ComponentCount(), 6);
  // Name and parent's name, in the order the objects open in the text: a parent comes before its
  // children, and a whole branch before the next sibling.
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"Panel1", "FrmNest"}, {"Edit1", "Panel1"}, {"Panel2", "Panel1"},
      {"Label1", "Panel2"},  {"Qry1", "FrmNest"}, {"", "FrmNest"}};
  for (int k = 0; k < form.ComponentCount(); ++k) {
    rtl::TComponent* c = form.Components(k);
    SCOPED_TRACE(k);
    EXPECT_EQ(c->Name(), expected[k].first);
    EXPECT_EQ(c->Owner(), &form);
    ASSERT_NE(c->GetParentComponent(), nullptr);
    EXPECT_EQ(c->GetParentComponent()->Name(), expected[k].second);
  }
  EXPECT_EQ(form.Components(5)->ClassName(), "TListBox");
  EXPECT_EQ(Probe(&form, "Label1")->props["Caption"].s, "Nombre");
  EXPECT_EQ(Probe(&form, "Qry1")->props["SQL.Strings"].AsStrings(),
            (std::vector<std::string>{"SELECT cod_empr", "FROM gn_empre"}));
}

TEST_F(ReaderTest, ReferencesAreMadeAfterTheWholeResourceThenLoadedRuns) {
  // Edit1 names Dts1, and Dts1 names Qry1, before the named component exists, so a reference can't
  // be settled while its line is read. frmrefs differs from the root's name in case, and
  // FrmRefs.Qry1 puts the root's name in front.
  forms::RegisterResource("URefs", R"zfm(object FrmRefs: TTestForm
  object Edit1: TEdit
    DataSource = Dts1
    Color = clSilver
    FocusControl = frmrefs
  end
  object Dts1: TDataSource
    DataSet = FrmRefs.Qry1
  end
  object Qry1: TQuery
    Left = 3
  end
end
)zfm");
  TTestForm form(nullptr);
  forms::ReadComponentResource(&form, "URefs");

  TProbe* edit = Probe(&form, "Edit1");
  EXPECT_EQ(edit->refs["DataSource"], form.FindComponent("Dts1"));
  EXPECT_EQ(edit->refs["FocusControl"], &form);
  EXPECT_EQ(Probe(&form, "Dts1")->refs["DataSet"], form.FindComponent("Qry1"));
  // Not a component: handed over as the enumeration value it is.
  EXPECT_EQ(edit->props["Color"].kind, K::Ident);
  EXPECT_EQ(edit->props["Color"].s, "clSilver");
  // The number is how many references the component held when Loaded ran: Edit1 has DataSource and
  // FocusControl, while Color went to the properties. Components come in creation order, the root
  // last.
  EXPECT_EQ(JoinedTrace(), "Loaded:Edit1(2);Loaded:Dts1(1);Loaded:Qry1(0);Loaded:FrmRefs(0)");
}

TEST_F(ReaderTest, RootNamedByItsCreatorKeepsItsNameAndStillResolvesTheResourceName) {
  forms::RegisterResource("UNamed", R"zfm(object FrmNamed: TTestForm
  object Dts1: TDataSource
    DataSet = FrmNamed.Qry1
  end
  object Qry1: TQuery
  end
end
)zfm");
  TTestForm form(nullptr);
  // A root that already has a name isn't renamed by reading, but FrmNamed.Qry1 in the text above
  // must still lead to Qry1.
  form.SetName("FrmNamed_1");
  forms::ReadComponentResource(&form, "UNamed");
  EXPECT_EQ(form.Name(), "FrmNamed_1");
  EXPECT_EQ(Probe(&form, "Dts1")->refs["DataSet"], form.FindComponent("Qry1"));
}

TEST_F(ReaderTest, EventsBindToTheMostDerivedHandlerOfTheName) {
  forms::RegisterResource("UEvents", R"zfm(object FrmBase: TTestForm
  OnCreate = FormCreate
  object Button1: TButton
    OnClick = ButtonClick
  end
end
)zfm");
  struct Case {
    std::unique_ptr<TTestForm> form;
    std::string created;
  };
  // One resource is read into both forms. It holds only handler names, so the class of the root
  // decides which FormCreate is bound; the derived one logs itself, then calls the base's.
  Case cases[] = {
      {std::make_unique<TTestForm>(nullptr), "TTestForm.FormCreate"},
      {std::make_unique<TTestDerivedForm>(nullptr), "TTestDerivedForm.FormCreate;TTestForm.FormCreate"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.form->ClassName());
    forms::ReadComponentResource(c.form.get(), "UEvents");
    Trace().clear();
    c.form->Fire("OnCreate");
    EXPECT_EQ(JoinedTrace(), c.created);
    Trace().clear();
    Probe(c.form.get(), "Button1")->Fire("OnClick");
    EXPECT_EQ(JoinedTrace(), "ButtonClick:Button1");
  }
}

TEST_F(ReaderTest, DerivedResourceOverridesInheritedComponentsAndAddsChildren) {
  forms::RegisterResource("UMaster", R"zfm(object frmMaster: TTestForm
  Caption = 'Maestro'
  OnCreate = FormCreate
  object Panel1: TPanel
    Caption = 'Base'
    Color = clSilver
    object Edit1: TEdit
    end
  end
end
)zfm");
  forms::RegisterResource("UDerived", R"zfm(inherited FrmDerived: TTestDerivedForm
  Caption = 'Derivado'
  inherited Panel1: TPanel
    Color = 255
    object Edit2: TEdit
      DataSource = Dts1
    end
  end
  object Dts1: TDataSource
  end
end
)zfm");
  TTestDerivedForm form(nullptr);
  // Ancestor first: the inherited Panel1 in the second text refers to the panel made by the first,
  // so four components result and not five.
  forms::ReadComponentResources(&form, {"UMaster", "UDerived"});

  EXPECT_EQ(form.Name(), "FrmDerived");
  EXPECT_EQ(form.props["Caption"].s, "Derivado");
  ASSERT_EQ(form.ComponentCount(), 4);
  TProbe* panel = Probe(&form, "Panel1");
  EXPECT_EQ(panel->props["Caption"].s, "Base");
  // The ancestor's identifier value must not come back over the descendant's number.
  EXPECT_EQ(panel->props["Color"].kind, K::Int);
  EXPECT_EQ(panel->props["Color"].i, 255);
  EXPECT_EQ(form.FindComponent("Edit2")->GetParentComponent(), panel);
  EXPECT_EQ(Probe(&form, "Edit2")->refs["DataSource"], form.FindComponent("Dts1"));
  // Loaded once for each component, after the last resource.
  EXPECT_EQ(JoinedTrace(),
            "Loaded:Panel1(0);Loaded:Edit1(0);Loaded:Edit2(1);Loaded:Dts1(0);Loaded:FrmDerived(0)");
  Trace().clear();
  form.Fire("OnCreate");
  EXPECT_EQ(JoinedTrace(), "TTestDerivedForm.FormCreate;TTestForm.FormCreate");
}

TEST_F(ReaderTest, AccentedTextsPassUnchanged) {
  // #243 and #193 are the codes of ó and Á and join with the quoted parts around them. The euro
  // sign, U+20AC, lies outside Latin-1, so a detour through one-byte Latin-1 text would lose it.
  const std::pair<const char*, const char*> cases[] = {
      {"'Definición de Contratos Pensionados'", "Definición de Contratos Pensionados"},
      {"'C'#243'digo de '#193'rbol'", "Código de Árbol"},
      {"'Año' + ' Nómina'", "Año Nómina"},
      {"'ñandú €'", "ñandú €"},
  };
  for (const auto& [text, expected] : cases) {
    SCOPED_TRACE(text);
    // A byte-order mark in front is skipped.
    forms::RegisterResource("UAccent", std::string("\xEF\xBB\xBFobject F: TTestForm\n  object L: TLabel\n"
                                                   "    Caption = ") + text + "\n  end\nend\n");
    TTestForm form(nullptr);
    forms::ReadComponentResource(&form, "UAccent");
    EXPECT_EQ(Probe(&form, "L")->props["Caption"].s, expected);
  }
}

}  // namespace
}  // namespace formstest
