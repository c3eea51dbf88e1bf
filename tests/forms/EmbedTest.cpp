/*
 * Checks that form text built into the program can be found by name and read into a form. The
 * found text is compared with the source file, then read to show that accented captions survive.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "TestComponents.h"
#include "forms/Reader.h"
#include "forms/Resources.h"

ZN_DECLARE_RESOURCES(test_forms);

namespace formstest {
namespace {

std::string FileText(const std::string& path) {
  // Binary mode keeps line ends as they are, so the comparison is byte for byte.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(EmbedTest, FilesOfTheTargetAreRegisteredUnderTheirBaseName) {
  // Already done during static initialisation; calling again changes nothing.
  zn_register_resources_test_forms();
  // The lower-case name must find "Embedded".
  auto text = forms::FindResource("embedded");
  ASSERT_TRUE(text.has_value());
  EXPECT_EQ(*text, FileText(ZN_SOURCE_DIR "/tests/forms/Embedded.zfm"));

  RegisterTestClasses();
  TTestForm form(nullptr);
  forms::ReadComponentResource(&form, "Embedded");
  EXPECT_EQ(form.props["Caption"].s, "Definición de Contratos Pensionados");
  EXPECT_EQ(Probe(&form, "Label1")->props["Caption"].s, "Año de posesión");
}

TEST(EmbedTest, UnknownResourceIsAbsent) {
  EXPECT_FALSE(forms::FindResource("NoSuchResource").has_value());
}

}  // namespace
}  // namespace formstest
