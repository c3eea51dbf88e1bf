// The contract listing from a script, run by zn-host over a fresh demo database without a display:
// the preview transcribed and exported, the printer set-up answered, printing without a printer.
#include <gtest/gtest.h>

#include <string>

#include "HostFixture.h"

namespace {

using namespace hosttest;

// Takes the listing's preview through export, closing and printing, and checks both the transcript
// and the files written. Errors shown by the screen are transcribed and the script goes on, while
// a command with nothing to act on, or a dialog left open at the end, fails the run. The first
// case uses BothWays, the second reads Host's standard error directly.
class ListadoScriptTest : public HostTest {};

TEST_F(ListadoScriptTest, APreviewIsExportedAndClosedAndPrintingWithoutAPrinterIsAnError) {
  const fs::path pdf = dir_ / "lista.pdf";
  const fs::path jpeg = dir_ / "lista.jpg";
  // Both runs write to the same paths, because the script is the same. The failed export leaves
  // the preview open, so close still has something to act on. The answer is given before the click
  // that opens the printer set-up, ready for its prompt.
  const TRun r = BothWays("company 1\n"
                          "click spbPreview\n"
                          "export pdf " + pdf.string() + "\n"
                          "export jpeg " + jpeg.string() + "\n"
                          "export pdf " + (dir_ / "no-such-folder" / "x.pdf").string() + "\n"
                          "close\n"
                          "answer Cancel\n"
                          "click PrepararPgina1\n"
                          "click Imprimir1\n");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "preview \"Listado Contratos Pensionados\" pages=3\n"
                   "error \"No se puede escribir el archivo PDF " + (dir_ / "no-such-folder" / "x.pdf").string() + "\"\n"
                   "prompt PrinterSetup \"Impresora: Por defecto\" [OK,Cancel] -> Cancel\n"
                   "error \"No hay ninguna impresora instalada: no se puede imprimir el reporte\"\n");
  EXPECT_EQ(ReadFile(pdf).substr(0, 5), "%PDF-");
  // The JPEG export writes one file per page and puts the page number before the extension:
  // lista.jpg with pages=3 becomes lista1.jpg to lista3.jpg, and there must be no lista4.jpg. FF
  // D8 FF is how a JPEG file starts.
  for (int page = 1; page <= 3; ++page) {
    const std::string head = ReadFile(dir_ / ("lista" + std::to_string(page) + ".jpg")).substr(0, 3);
    EXPECT_EQ(head, "\xFF\xD8\xFF") << page;
  }
  EXPECT_FALSE(fs::exists(dir_ / "lista4.jpg"));
}

TEST_F(ListadoScriptTest, ExportAndCloseNeedWhatTheyActOn) {
  EXPECT_NE(Host(Database(), "export pdf /tmp/x.pdf\n").err.find("línea 1: no hay ninguna vista preliminar abierta"),
            std::string::npos);
  EXPECT_NE(Host(Database(), "close\n").err.find("línea 1: no hay ningún diálogo abierto que cerrar"), std::string::npos);
  // The click itself works; the status is 1 because the script ends with the preview still open.
  const TRun open = Host(Database(), "click spbPreview\n");
  EXPECT_EQ(open.status, 1);
  EXPECT_NE(open.err.find("el guion terminó con el diálogo FrmReportPreview abierto"), std::string::npos) << open.err;
}

}  // namespace
