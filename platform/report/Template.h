#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "rtl/Variant.h"

namespace db {
class TDataSet;
}

namespace report {

// Lengths are millimetres; font sizes are points.
enum class TAlign { Left, Center, Right };
enum class TObjectKind { Memo, Picture, Line };

// One object of a band, placed relative to the band's top-left corner.
struct TReportObject {
  TObjectKind kind = TObjectKind::Memo;
  std::string name;
  double left = 0, top = 0, width = 0, height = 0;
  // Memo: fixed text with [expression] parts, e.g. "Page [Page#]" or "[Trim([Qry."NOM"])]".
  std::string text;
  // The template's face; the page output substitutes a metric-compatible one where it is missing.
  std::string fontName = "Arial";
  double fontSize = 10;
  bool bold = false;
  TAlign align = TAlign::Left;
  int color = -1;  // background as 0xBBGGRR; -1: none
  // Applied to date values; a zero date prints as nothing when hideZeroDate.
  std::string dateFormat = "dd/mm/yyyy";
  bool hideZeroDate = true;
  // Picture: the blob field holding the image's bytes, drawn centred keeping its proportions.
  std::string dataSet, field;
};

enum class TBandKind { PageHeader, ColumnHeader, GroupHeader, MasterData, PageFooter };

// One step of a band's before-print script: the memo prints the text listed for the value's code
// (codes compared exactly), or the value itself when its code is not listed; null prints nothing.
struct TCodeText {
  std::string memo;
  std::string value;  // an expression, e.g. QryNmContr."tip_sala"
  std::vector<std::pair<std::string, std::string>> texts;
};

struct TBand {
  TBandKind kind = TBandKind::MasterData;
  std::string name;
  double height = 10;
  std::vector<TReportObject> objects;
  // MasterData: the report dataset walked; GroupHeader: printed whenever this field changes.
  std::string dataSet, field;
  // GroupHeader: printed again under the headers of every new page.
  bool reprintOnNewPage = true;
  // The stored before-print script, run just before the band is laid out, then the hook.
  std::vector<TCodeText> script;
  // Runs just before the band is laid out, e.g. to set memo texts from the current row.
  std::function<void(TBand&)> beforePrint;

  TReportObject* FindObject(const std::string& objectName);
};

struct TPageSetup {
  double width = 210, height = 297;
  bool landscape = false;
  double marginLeft = 10, marginTop = 10, marginRight = 10, marginBottom = 10;
  double PaperWidth() const { return landscape ? height : width; }
  double PaperHeight() const { return landscape ? width : height; }
};

// A variable either has an expression of its own or takes its value from the get-value event.
struct TVariable {
  std::string name, expression;
};
struct TVariableCategory {
  std::string name;
  std::vector<TVariable> variables;
};

using TGetValueEvent = std::function<void(const std::string& name, rtl::Variant& value)>;

struct TReportTemplate {
  // Shown as the preview's caption.
  std::string title;
  TPageSetup page;
  std::vector<TBand> bands;
  std::vector<TVariableCategory> categories;
  // Report dataset names as the template's expressions spell them, over live datasets; a stored
  // template lists its names with no dataset, and its report component supplies them.
  std::map<std::string, db::TDataSet*> dataSets;
  TGetValueEvent onGetValue;

  TBand& AddBand(TBandKind kind, std::string name, double height);
  TBand* FindBand(const std::string& bandName);
  // Names are compared exactly, as the get-value event compares them.
  const TVariable* FindVariable(const std::string& variableName) const;
};

}  // namespace report
