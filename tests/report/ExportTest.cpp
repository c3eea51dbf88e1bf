/*
 * Exercises the PDF, JPEG and printer outputs of a prepared report by writing real files and
 * inspecting them. The fixture fills a template with twelve rows, a title, a picture and a line,
 * then prepares it once, and the tests hand that result to the exporters. Files go to a temporary
 * directory that lives as long as one test. The checks look at file signatures, image sizes and a
 * few sampled pixels rather than at full contents.
 */
#include <QBuffer>
#include <QImage>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <unistd.h>

#include "ReportFixture.h"
#include "report/Export.h"
#include "report/QtPageOutput.h"
#include "report/ReportError.h"

namespace reporttest {
namespace {

namespace fs = std::filesystem;

// A file that is missing or can't be opened reads as an empty string, so a later signature check
// fails instead of throwing.
std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Encodes the image in memory. The buffer has to be open for writing before save, and the returned
// string may hold zero bytes.
std::string Png() {
  QImage img(4, 4, QImage::Format_RGB32);
  img.fill(Qt::red);
  QByteArray bytes;
  QBuffer buf(&bytes);
  buf.open(QIODevice::WriteOnly);
  img.save(&buf, "PNG");
  return bytes.toStdString();
}

class ExportTest : public ReportFixture {
 protected:
  ExportTest() {
    // The process id keeps test runs going on at the same time out of each other's files.
    dir = fs::temp_directory_path() / ("zn_report_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::vector<std::vector<rtl::Variant>> rows;
    for (int i = 0; i < 12; ++i) rows.push_back({"A", "row " + std::to_string(i), {}, Png()});
    SetRows(rows);
    auto& title = AddBand(report::TBandKind::PageHeader, "Title", 10, "Contracts").objects[0];
    title.bold = true;
    // 15000804 is 0xE4E4E4, a light gray with equal channels, so red and blue order doesn't
    // matter. The JPEG test looks for this 0xE4.
    title.color = 15000804;
    auto& data = AddBand(report::TBandKind::MasterData, "Data", 10, "[Qry.\"NOM\"]");
    report::TReportObject pic;
    pic.kind = report::TObjectKind::Picture;
    pic.dataSet = "Qry";
    pic.field = "FOTO";
    pic.left = 100;
    pic.width = pic.height = 8;
    data.objects.push_back(pic);
    report::TReportObject line;
    line.kind = report::TObjectKind::Line;
    line.top = 9;
    line.width = 190;
    data.objects.push_back(line);
    prepared = report::Prepare(tpl);
  }
  ~ExportTest() override { fs::remove_all(dir); }
  fs::path dir;
  report::TPreparedReport prepared;
};

TEST_F(ExportTest, APdfFileIsWritten) {
  ASSERT_GT(prepared.pages.size(), 1u);
  auto file = dir / "out.pdf";
  report::ExportPdf(prepared, file.string());
  std::string pdf = ReadAll(file);
  EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
  // Rules out a file that holds little more than the signature.
  EXPECT_GT(pdf.size(), 1000u);
}

TEST_F(ExportTest, EveryPageBecomesAJpegOfThePaperSize) {
  tpl.page.landscape = true;
  // The constructor prepared the report before landscape was set, so the pages must be built
  // again.
  prepared = report::Prepare(tpl);
  auto files = report::ExportJpeg(prepared, (dir / "page.jpg").string(), 72);
  ASSERT_EQ(files.size(), prepared.pages.size());
  // Numbering starts at 1, so the last file carries the page count.
  EXPECT_EQ(files.back(), (dir / ("page" + std::to_string(files.size()) + ".jpg")).string());
  for (const auto& f : files) {
    QImage img(QString::fromStdString(f));
    ASSERT_FALSE(img.isNull()) << f;
    // Millimetres become pixels at 72 dpi, rounded down: 100 mm gives 283 and 210 mm gives 595.
    EXPECT_EQ(img.width(), static_cast<int>(100 * 72 / 25.4));
    EXPECT_EQ(img.height(), static_cast<int>(210 * 72 / 25.4));
    // Inside the title's background, clear of its text; outside it, white paper.
    auto mm = [](double v) { return static_cast<int>(v * 72 / 25.4); };
    // The tolerance of 6 absorbs JPEG's lossy compression.
    EXPECT_NEAR(qGray(img.pixel(mm(12), mm(11))), 0xE4, 6);
    EXPECT_NEAR(qGray(img.pixel(mm(5), mm(5))), 0xFF, 6);
  }
}

// The test machines have no printer: the system's default one is missing, and a printer that
// writes into a file stands for it.
TEST_F(ExportTest, PrintingNeedsTheSystemsDefaultPrinter) {
  report::TQtPageOutput system;
  try {
    system.Print(prepared);
    ADD_FAILURE() << "printed without a printer";
  } catch (const report::EReportError& e) {
    EXPECT_EQ(e.Message(), "No hay ninguna impresora instalada: no se puede imprimir el reporte");
  }
  auto file = dir / "printer.pdf";
  report::TQtPageOutput printer(file.string());
  printer.Print(prepared);
  EXPECT_EQ(ReadAll(file).substr(0, 5), "%PDF-");
}

// An existing extension keeps its case, and a name without one gets .jpg.
TEST(JpegPageFile, ThePageNumberGoesBeforeTheExtension) {
  EXPECT_EQ(report::JpegPageFile("/tmp/lista.jpg", 3), "/tmp/lista3.jpg");
  EXPECT_EQ(report::JpegPageFile("/tmp/lista.JPEG", 1), "/tmp/lista1.JPEG");
  EXPECT_EQ(report::JpegPageFile("/tmp/lista", 12), "/tmp/lista12.jpg");
}

TEST_F(ExportTest, AnUnwritablePdfPathIsReported) {
  // Only dir is created, so the "missing" folder doesn't exist and the file can't be opened there.
  EXPECT_THROW(report::ExportPdf(prepared, (dir / "missing" / "out.pdf").string()), report::EReportError);
}

}  // namespace
}  // namespace reporttest
