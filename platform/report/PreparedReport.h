#pragma once
#include <string>
#include <vector>

#include "report/Template.h"

namespace report {

// One laid-out thing on a page, in millimetres from the paper's top-left corner.
struct TItem {
  TObjectKind kind = TObjectKind::Memo;
  std::string band, object;
  double left = 0, top = 0, width = 0, height = 0;
  std::string text;  // memo: the expanded text
  std::string fontName = "Arial";
  double fontSize = 10;
  bool bold = false;
  TAlign align = TAlign::Left;
  int color = -1;
  std::string picture;  // picture: the image's encoded bytes (empty: nothing to draw)
};

struct TPreparedPage {
  std::vector<TItem> items;
};

struct TPreparedReport {
  std::string title;
  TPageSetup page;
  std::vector<TPreparedPage> pages;
};

}  // namespace report
