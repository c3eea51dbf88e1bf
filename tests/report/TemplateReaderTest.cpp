/*
 * Parses a stored report template, checks the page, bands, objects and variables it yields, and
 * prepares a report from it to see its script and expressions at work. The fixture parses the text
 * anew for each of its tests, then ties the result to the dataset and to a callback that supplies
 * variable values and logs the names it was asked for. Malformed texts are tested apart, without
 * the fixture, by the message they raise.
 */
#include <gmock/gmock.h>

#include "ReportFixture.h"
#include "report/ReportError.h"
#include "report/TemplateReader.h"

namespace reporttest {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Page header, group header and data band over the fixture's "Qry", and a before-print script
// that maps the NOM column's codes.
constexpr char kTemplate[] = R"(object Lista: TReportTemplate
  Title = 'Lista de prueba'
  DataSets = ('Qry')
  Variables = <
    item
      Category = ' Globales'
      Name = 'gUsuario'
    end
    item
      Category = ' Globales'
      Name = 'gFijo'
      Expression = '''F'' + ''IJO'''
    end>
  object DataOnBeforePrint: TReportScript
    object TReportCodeText
      Memo = 'mmCodigo'
      Value = 'Qry."NOM"'
      Codes = ('F' 'A' 'Q')
      Texts = ('FIJO' '' '[x] ''y''')
    end
  end
  object Page1: TReportPage
    PaperWidth = 279.4
    PaperHeight = 215.9
    Orientation = poLandscape
    LeftMargin = 10
    TopMargin = 12
    RightMargin = 10
    BottomMargin = 10
    object Title: TReportPageHeader
      Height = 20
      object mmTitulo: TReportMemo
        Width = 100
        Height = 5
        Font.Name = 'Arial'
        Font.Size = 8
        Font.Style = [fsBold]
        HAlign = haCenter
        Color = clSilver
        Text = 'Usuario: [gUsuario] [gFijo]'
      end
      object Logo: TReportPicture
        Left = 200
        Width = 40
        Height = 20
        DataSet = 'Qry'
        DataField = 'FOTO'
      end
    end
    object Group: TReportGroupHeader
      Height = 7
      DataSet = 'Qry'
      Field = 'GRP'
      object mmGrupo: TReportMemo
        Width = 50
        Height = 7
        Text = '[Qry."GRP"]'
      end
      object TReportLine
        Width = 259
      end
    end
    object Data: TReportMasterData
      Height = 5
      DataSet = 'Qry'
      OnBeforePrint = DataOnBeforePrint
      object mmCodigo: TReportMemo
        Width = 20
        Height = 5
        Font.Name = 'Arial Narrow'
        Text = 'Codigo'
      end
      object mmFecha: TReportMemo
        Left = 20
        Width = 20
        Height = 5
        DisplayFormat = 'yyyy-mm-dd'
        Text = '[Qry."FEC"]'
      end
    end
  end
end
)";

class TemplateReaderTest : public ReportFixture {
 protected:
  TemplateReaderTest() {
    // The parse result replaces the whole of tpl, so the dataset and the callback are attached
    // after it; set earlier, they would be overwritten. The base constructor has already run here,
    // so ds is ready to bind.
    tpl = report::ParseTemplate("Lista", kTemplate);
    tpl.dataSets["Qry"] = ds;
    tpl.onGetValue = [this](const std::string& name, rtl::Variant& value) {
      asked.push_back(name);
      // Other names leave value untouched but are still logged in asked.
      if (name == "gUsuario") value = std::string("DEMO");
    };
  }
  std::vector<std::string> asked;
};

TEST_F(TemplateReaderTest, TheStoredTextGivesThePageBandsObjectsAndVariables) {
  EXPECT_EQ(tpl.title, "Lista de prueba");
  EXPECT_TRUE(tpl.page.landscape);
  // The text stores the sides as they lie in landscape, 279.4 by 215.9, so the orientation must
  // not swap them a second time.
  EXPECT_DOUBLE_EQ(tpl.page.PaperWidth(), 279.4);
  EXPECT_DOUBLE_EQ(tpl.page.PaperHeight(), 215.9);
  EXPECT_EQ(tpl.page.marginTop, 12);
  // Stops the test on a wrong count, because the lines below index the bands, which stand in the
  // order of the text.
  ASSERT_EQ(tpl.bands.size(), 3u);
  const report::TReportObject& title = tpl.bands[0].objects[0];
  EXPECT_TRUE(title.bold);
  EXPECT_EQ(title.align, report::TAlign::Center);
  EXPECT_EQ(title.color, 0xC0C0C0);
  EXPECT_EQ(title.fontSize, 8);
  EXPECT_EQ(tpl.bands[0].objects[1].kind, report::TObjectKind::Picture);
  EXPECT_EQ(tpl.bands[1].kind, report::TBandKind::GroupHeader);
  EXPECT_EQ(tpl.bands[1].objects[1].kind, report::TObjectKind::Line);
  EXPECT_EQ(tpl.bands[2].objects[0].fontName, "Arial Narrow");
  ASSERT_EQ(tpl.categories.size(), 1u);
  // The leading space is part of the stored name and is kept. Both variables carry this category,
  // so they are gathered under one entry instead of making two.
  EXPECT_EQ(tpl.categories[0].name, " Globales");
  EXPECT_EQ(tpl.categories[0].variables.size(), 2u);
}

// Listed codes print their text (an empty one nothing; brackets and quotes as they stand), others
// the bare code, null nothing; the memo's stored text never prints.
TEST_F(TemplateReaderTest, TheBeforePrintScriptMapsTheCodeOfEachLine) {
  // The second column is NOM, the code to be mapped: F, A and Q are listed in the script, J is
  // not, and the last is null. Only the first row has a date, so the other four print an empty
  // one.
  SetRows({{"G", "F", rtl::EncodeDate(2024, 3, 5), ""},
           {"G", "A", {}, ""},
           {"G", "Q", {}, ""},
           {"G", "J", {}, ""},
           {"G", rtl::Variant::Null(), {}, ""}});
  auto r = report::Prepare(tpl);
  std::vector<std::string> codes, dates;
  for (const auto& it : r.pages[0].items) {
    if (it.object == "mmCodigo") codes.push_back(it.text);
    if (it.object == "mmFecha") dates.push_back(it.text);
    if (it.object == "mmTitulo") {
      // Inside the stored quotes a doubled quote is one quote, so gFijo's expression reads 'F' +
      // 'IJO' and gives FIJO. gUsuario has no expression and gets DEMO from the callback.
      EXPECT_EQ(it.text, "Usuario: DEMO FIJO");
    }
  }
  EXPECT_THAT(codes, ElementsAre("FIJO", "", "[x] 'y'", "J", ""));
  EXPECT_THAT(dates, ElementsAre("2024-03-05", "", "", "", ""));
  // Only the variable without an expression of its own is asked for, once a page.
  EXPECT_THAT(asked, ElementsAre("gUsuario"));
}

TEST(TemplateReaderErrors, AFaultNamesTheResourceAndTheLine) {
  struct Case {
    std::string text, message;
  };
  const std::vector<Case> cases = {
      {"object T: TReportTemplate\n  Colour = 1\nend", "T line 2: Property Colour does not exist in TReportTemplate"},
      {"object T: TReportTemplate\nend", "T line 1: the template has no page"},
      {"object T: TReportTemplate\n  object P: TReportPage\n    object D: TReportMasterData\n      DataSet = 'Q'\n"
       "      OnBeforePrint = Missing\n    end\n  end\nend",
       "T line 5: no script named Missing"},
      {"object T: TReportTemplate\n  object P: TReportPage\n    object D: TReportBand\n    end\n  end\nend",
       "T line 3: unknown band class TReportBand"},
      {"object T: TReportTemplate\n  object P: TReportPage\n    object D: TReportPageHeader\n"
       "      object M: TReportMemo\n        HAlign = haMiddle\n      end\n    end\n  end\nend",
       "T line 5: HAlign: unknown value"},
      {"object T: TReportTemplate\n  object P: TReportPage\n    Orientation = 'x\nend", "T line 3"},
  };
  for (const Case& c : cases) {
    try {
      report::ParseTemplate("T", c.text);
      // Records the failure without leaving the loop, so the remaining cases still run.
      ADD_FAILURE() << c.text;
    } catch (const report::EReportError& e) {
      EXPECT_THAT(e.Message(), HasSubstr(c.message)) << c.text;
    }
  }
  // ReadTemplate takes a template's name, not its text; an unknown name raises the same error type
  // as a malformed text.
  EXPECT_THROW(report::ReadTemplate("NoSuchTemplate"), report::EReportError);
}

}  // namespace
}  // namespace reporttest
