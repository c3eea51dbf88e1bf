/*
 * Checks the exact messages given when a resource text cannot be parsed or applied to a form,
 * including the resource name and the line. ReadError registers a text, reads it into a new form
 * and returns the message, and two tables of cases compare that with what is expected. The
 * remaining tests cover the deepest nesting accepted, a resource that is not registered, and a
 * descendant resource that disagrees with its ancestor. The test classes must be registered before
 * a text that creates components is read.
 */
#include <gtest/gtest.h>

#include "TestComponents.h"
#include "forms/Reader.h"
#include "forms/ResourceParser.h"
#include "forms/Resources.h"
#include "rtl/Exceptions.h"

namespace formstest {
namespace {

// One broken text with the full message it must give; what only labels the case in a failure
// report.
struct ErrorCase {
  const char* what;
  std::string text;
  std::string message;
};

// Each call registers its text under the given name again and reads it into a new form, so nothing
// from one case is left for the next.
std::string ReadError(const std::string& resource, const std::string& text) {
  forms::RegisterResource(resource, text);
  TTestForm form(nullptr);
  try {
    forms::ReadComponentResource(&form, resource);
  } catch (const rtl::Exception& e) {
    return e.Message();
  }
  // A text that is wrongly accepted then shows up as an ordinary mismatch in the caller's
  // comparison.
  return "(no error)";
}

TEST(ReaderErrorsTest, NameTheResourceAndTheLine) {
  RegisterTestClasses();
  const std::string head = "object F: TTestForm\n";
  const std::vector<ErrorCase> cases = {
      {"empty text", "", "UErr line 1: 'object' expected"},
      {"no end", head + "  Left = 1\n", "UErr line 3: 'end' expected"},
      {"trailing text", head + "end\nobject\n", "UErr line 3: End of resource expected"},
      {"unterminated string", head + "  Caption = 'abc\nend\n", "UErr line 2: Unterminated string"},
      {"missing =", head + "  Left 10\nend\n", "UErr line 2: '=' expected"},
      {"stray character", head + "  Left = @\nend\n", "UErr line 2: Invalid character '@'"},
      {"no value", head + "  Left =\nend\n", "UErr line 3: Property value expected"},
      {"bad number", head + "  Left = 12abc\nend\n", "UErr line 2: Invalid number"},
      {"open set", head + "  Font.Style = [fsBold\nend\n", "UErr line 3: ',' or ']' expected"},
      {"odd binary digits", head + "  Picture.Data = {\n    0A1}\nend\n", "UErr line 3: Invalid binary data"},
      {"surrogate code", head + "  Caption = #55296\nend\n", "UErr line 2: Invalid character code"},
      {"Latin-1 byte", head + "  Left = 1\n  Caption = 'Pensi\xF3n'\nend\n", "UErr line 3: Invalid UTF-8 text"},
      {"collection without item", head + "  Params = <\n    Name = 'x'>\nend\n",
       "UErr line 3: 'item' or '>' expected"},
      {"property after children", head + "  object E: TEdit\n  end\n  Left = 1\nend\n",
       "UErr line 4: Property after the child objects of F"},
      {"wrong root class", "object F: TPanel\nend\n", "UErr line 1: Resource of class TPanel read into a TTestForm"},
      {"unknown class", head + "  object X: TNoSuch\n  end\nend\n", "UErr line 2: Class TNoSuch not found"},
      {"unknown property", head + "  object E: TEdit\n    Left = 1\n    Foo = 1\n  end\nend\n",
       "UErr line 4: Property Foo does not exist in TEdit"},
      {"wrong value kind", head + "  object E: TEdit\n    Enabled = True\n    Name = 5\n  end\nend\n",
       "UErr line 4: Property value is not a text"},
      {"handler without method", head + "  object B: TButton\n    OnClick = NoHandler\n  end\nend\n",
       "UErr line 3: Method NoHandler not found in TTestForm"},
      {"unknown event", head + "  OnDestroy = FormCreate\nend\n", "UErr line 2: Event OnDestroy does not exist in TTestForm"},
      {"qualified local reference", head + "  object E: TEdit\n    DataSource = F.Missing\n  end\nend\n",
       "UErr line 3: Component Missing not found in F"},
      {"reference to nothing", head + "  object E: TEdit\n    DataSource = Dts9\n  end\nend\n",
       "UErr line 3: Property DataSource does not exist in TEdit"},
      {"reference not taken", head + "  object E: TEdit\n  end\n  object D: TDataSource\n    Caption = E\n  end\nend\n",
       "UErr line 5: Property Caption does not exist in TDataSource"},
      {"inherited without ancestor", head + "  inherited P: TPanel\n  end\nend\n",
       "UErr line 2: Inherited component P not found"},
      {"duplicate name", head + "  object E: TEdit\n  end\n  object e: TLabel\n  end\nend\n",
       "UErr line 4: A component named e already exists"},
      {"invalid name", head + "  object E.X: TEdit\n  end\nend\n", "UErr line 2: Invalid component name"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The whole message is compared, so a change of wording or of line counting in the reader has
    // to be repeated in the table.
    EXPECT_EQ(ReadError("UErr", c.text), c.message);
  }
}

std::string Repeat(const std::string& piece, int times) {
  std::string out;
  for (int k = 0; k < times; ++k) out += piece;
  return out;
}

// Nesting is bounded, so a hostile resource fails with its line instead of exhausting the stack;
// the bound is far beyond any real form.
TEST(ReaderErrorsTest, NestingDeeperThanTheLimitIsRefusedAtItsLine) {
  RegisterTestClasses();
  const std::string head = "object F: TTestForm\n";
  const std::vector<ErrorCase> cases = {
      {"objects", head + Repeat("object P: TPanel\n", 20000), "UErr line 257: Nesting deeper than 256 levels"},
      {"lists", head + "  Left = 1\n  Items = " + Repeat("(", 50000), "UErr line 3: Nesting deeper than 256 levels"},
      {"collections", head + "  Params = " + Repeat("<\n item\n V = ", 20000),
       "UErr line 512: Nesting deeper than 256 levels"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ReadError("UErr", c.text), c.message);
  }
  // The root and 255 lists make exactly 256 levels, the deepest nesting accepted.
  const std::string deepest = head + "  Items = " + Repeat("(", 255) + Repeat(")", 255) + "\nend\n";
  // Only the parser runs here, so no component has to accept an Items property.
  EXPECT_NO_THROW(forms::detail::ParseResource("UDeep", deepest));
}

TEST(ReaderErrorsTest, MissingResource) {
  TTestForm form(nullptr);
  try {
    forms::ReadComponentResource(&form, "UNoSuchResource");
    FAIL() << "no error";
  } catch (const rtl::Exception& e) {
    // There is no line in this message, as no text was found to read.
    EXPECT_EQ(e.Message(), "Resource UNoSuchResource not found");
  }
}

TEST(ReaderErrorsTest, InheritedComponentOfAnotherClass) {
  RegisterTestClasses();
  forms::RegisterResource("UAnc", "object F: TTestForm\n  object P: TPanel\n  end\nend\n");
  forms::RegisterResource("UDesc", "inherited F: TTestForm\n  inherited P: TEdit\n  end\nend\n");
  TTestForm form(nullptr);
  try {
    // The ancestor comes first in the list: it creates P as a TPanel, which the inherited entry of
    // the second resource then finds under the class TEdit.
    forms::ReadComponentResources(&form, {"UAnc", "UDesc"});
    FAIL() << "no error";
  } catch (const rtl::Exception& e) {
    EXPECT_EQ(e.Message(), "UDesc line 2: Component P is a TPanel, not a TEdit");
  }
}

}  // namespace
}  // namespace formstest
