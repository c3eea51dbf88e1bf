#pragma once
#include <QImage>
#include <QPainter>

#include "report/PreparedReport.h"

namespace report {

// Fonts need a gui application; a headless caller (a tool, a test) gets one made here.
void EnsureGuiApplication();

// Draws one page on a painter whose device has `dpi` dots per inch, origin at the paper corner.
void DrawPage(QPainter& p, const TPreparedPage& page, double dpi);

// One page on white paper at `dpi` dots per inch.
QImage RenderPage(const TPreparedReport& report, size_t page, int dpi);

}  // namespace report
