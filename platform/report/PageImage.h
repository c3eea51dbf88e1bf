#pragma once
#include <QImage>
#include <QPageLayout>
#include <QPainter>

#include "report/PreparedReport.h"

namespace report {

// Fonts need a gui application; a headless caller (the script mode, a tool, a test) gets one made
// here, on the offscreen platform unless one is chosen.
void EnsureGuiApplication();

// The paper as Qt lays it out, without margins: the bands carry their own.
QPageLayout PaperLayout(const TPageSetup& page);

// Draws one page on a painter whose device has `dpi` dots per inch, origin at the paper corner.
// The template's Arial and Arial Narrow print as their metric-compatible Liberation faces where
// those are installed, else as the system's sans face.
void DrawPage(QPainter& p, const TPreparedPage& page, double dpi);

// One page on white paper at `dpi` dots per inch.
QImage RenderPage(const TPreparedReport& report, size_t page, int dpi);

}  // namespace report
