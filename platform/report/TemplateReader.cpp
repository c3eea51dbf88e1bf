/*
 * Turns the text of a stored report template into a TReportTemplate. ReadTemplate fetches the
 * resource, ParseTemplate has it parsed into a tree of ObjectNode, and TemplateBuilder walks that
 * tree from template to page to band to object. Scripts are collected before the page, since bands
 * look them up by name. Reading is strict: an unknown class, property or value raises EReportError
 * with the resource name and line, so nothing in a template is dropped silently. Dataset names
 * come out with null pointers, to be bound before a run.
 */
#include "report/TemplateReader.h"

#include <initializer_list>
#include <map>

#include "forms/ResourceParser.h"
#include "forms/Resources.h"
#include "report/ReportError.h"
#include "rtl/Exceptions.h"
#include "rtl/SysUtils.h"
#include "ui/Graphics.h"

namespace report {
namespace {

using forms::ObjectNode;
using forms::PropertyNode;
using Kind = rtl::TPropValue::Kind;

// Ties a class name of the stored text to the kind the engine works with. A new band class needs a
// row in kBands, and a branch in Band for each property of its own.
struct TBandClass {
  const char* className;
  TBandKind kind;
};
constexpr TBandClass kBands[] = {
    {"TReportPageHeader", TBandKind::PageHeader},     {"TReportColumnHeader", TBandKind::ColumnHeader},
    {"TReportGroupHeader", TBandKind::GroupHeader},   {"TReportMasterData", TBandKind::MasterData},
    {"TReportPageFooter", TBandKind::PageFooter},
};

struct TObjectClass {
  const char* className;
  TObjectKind kind;
};
constexpr TObjectClass kObjects[] = {
    {"TReportMemo", TObjectKind::Memo}, {"TReportPicture", TObjectKind::Picture}, {"TReportLine", TObjectKind::Line}};

// Good for one Build: the template grows in t_ and is moved out at the end. A failure leaves by
// exception, so a half-built template never reaches the caller.
class TemplateBuilder {
 public:
  explicit TemplateBuilder(std::string resource) : resource_(std::move(resource)) {}

  TReportTemplate Build(const ObjectNode& root) {
    Expect(root, "TReportTemplate");
    for (const PropertyNode& p : root.properties) {
      if (Is(p, "Title")) {
        t_.title = Text(p);
      } else if (Is(p, "DataSets")) {
        // The null pointer marks a name that still needs a dataset. A name listed twice gives one
        // entry, as the map is keyed by it.
        for (const std::string& name : Strings(p)) t_.dataSets[name] = nullptr;
      } else if (Is(p, "Variables")) {
        Variables(p);
      } else {
        Unknown(p, root);
      }
    }
    // Scripts first: a band names its before-print script, wherever the script is written.
    for (const ObjectNode& child : root.children)
      if (rtl::SameName(child.className, "TReportScript")) Script(child);
    bool page = false;
    for (const ObjectNode& child : root.children) {
      if (rtl::SameName(child.className, "TReportScript")) continue;
      // Whatever is not a script has to be a page; a band written directly under the template
      // raises here.
      Expect(child, "TReportPage");
      if (page) Fail(child.line, "a template has one page");
      page = true;
      Page(child);
    }
    if (!page) Fail(root.line, "the template has no page");
    return std::move(t_);
  }

 private:
  std::string resource_;
  TReportTemplate t_;
  std::map<std::string, std::vector<TCodeText>> scripts_;

  [[noreturn]] void Fail(int line, const std::string& why) const {
    throw EReportError(resource_ + " line " + std::to_string(line) + ": " + why);
  }
  static bool Is(const PropertyNode& p, const char* name) { return rtl::SameName(p.name, name); }
  void Expect(const ObjectNode& o, const char* className) const {
    if (!rtl::SameName(o.className, className))
      Fail(o.line, "expected an object of class " + std::string(className) + ", found " + o.className);
  }
  [[noreturn]] void Unknown(const PropertyNode& p, const ObjectNode& o) const {
    Fail(p.line, "Property " + p.name + " does not exist in " + o.className);
  }

  // The value's conversions raise rtl's conversion error; it is told with the line here.
  template <class F>
  auto Value(const PropertyNode& p, F convert) const {
    // Only the conversion sits in the try. Fail throws from inside the handler and never returns,
    // which is why no value is needed after it.
    try {
      return convert(p.value);
    } catch (const rtl::Exception& e) {
      Fail(p.line, p.name + ": " + e.Message());
    }
  }
  std::string Text(const PropertyNode& p) const {
    return Value(p, [](const rtl::TPropValue& v) { return v.AsText(); });
  }
  // AsFloat takes integers too, so a height may be written as 10 or as 10.5.
  double Number(const PropertyNode& p) const {
    return Value(p, [](const rtl::TPropValue& v) { return static_cast<double>(v.AsFloat()); });
  }
  bool Flag(const PropertyNode& p) const {
    return Value(p, [](const rtl::TPropValue& v) { return v.AsBool(); });
  }
  std::vector<std::string> Strings(const PropertyNode& p) const {
    return Value(p, [](const rtl::TPropValue& v) { return v.AsStrings(); });
  }
  // The position of the identifier among the names.
  int Choice(const PropertyNode& p, std::initializer_list<const char*> names) const {
    // The result is an index, so the callers depend on the order of their list: with poPortrait,
    // poLandscape the identifier poLandscape gives 1. A value that is no identifier, such as a
    // quoted text, fails like an unknown one.
    if (p.value.kind == Kind::Ident) {
      int i = 0;
      for (const char* n : names) {
        if (rtl::SameName(p.value.s, n)) return i;
        ++i;
      }
    }
    Fail(p.line, p.name + ": unknown value");
  }

  void Variables(const PropertyNode& p) {
    if (p.value.kind != Kind::Collection) Fail(p.line, "Variables is a collection");
    for (const auto& item : p.value.items) {
      TVariable v;
      // Stays empty when the item gives no Category; such variables gather in a category with an
      // empty name.
      std::string category;
      for (const auto& [name, value] : item) {
        // Wraps the pair as a property so that Is and Text work on it. The pair has no line of its
        // own, so errors inside an item show the line of the Variables property.
        PropertyNode field{name, value, p.line};
        if (Is(field, "Category")) category = Text(field);
        else if (Is(field, "Name")) v.name = Text(field);
        else if (Is(field, "Expression")) v.expression = Text(field);
        else Fail(p.line, "a variable has no " + name);
      }
      if (v.name.empty()) Fail(p.line, "a variable without a name");
      // Category names are compared exactly, unlike class and property names. Categories keep the
      // order in which they first appear, and variables their order within the category.
      auto c = std::find_if(t_.categories.begin(), t_.categories.end(),
                            [&](const TVariableCategory& k) { return k.name == category; });
      // insert returns an iterator to the new element, which stays right even when the vector had
      // to move its storage.
      if (c == t_.categories.end()) c = t_.categories.insert(t_.categories.end(), TVariableCategory{category, {}});
      c->variables.push_back(std::move(v));
    }
  }

  void Script(const ObjectNode& o) {
    if (o.name.empty()) Fail(o.line, "a script needs a name");
    // A script has steps but no properties, so the first property found is reported.
    if (!o.properties.empty()) Unknown(o.properties.front(), o);
    // Creates the entry even when no steps follow, so a band may name an empty script. A second
    // script of the same name adds its steps after those of the first.
    std::vector<TCodeText>& steps = scripts_[o.name];
    for (const ObjectNode& child : o.children) {
      Expect(child, "TReportCodeText");
      TCodeText step;
      std::vector<std::string> codes, texts;
      for (const PropertyNode& p : child.properties) {
        if (Is(p, "Memo")) step.memo = Text(p);
        else if (Is(p, "Value")) step.value = Text(p);
        else if (Is(p, "Codes")) codes = Strings(p);
        else if (Is(p, "Texts")) texts = Strings(p);
        else Unknown(p, child);
      }
      if (step.memo.empty() || step.value.empty()) Fail(child.line, "a code text needs Memo and Value");
      // The two lists are paired by position: codes 1, 2 with texts Single, Double become (1,
      // Single) and (2, Double). Both may be empty; the step then has no listed codes.
      if (codes.size() != texts.size()) Fail(child.line, "Codes and Texts differ in length");
      for (size_t i = 0; i < codes.size(); ++i) step.texts.emplace_back(codes[i], texts[i]);
      steps.push_back(std::move(step));
    }
  }

  void Page(const ObjectNode& o) {
    double width = 210, height = 297;
    for (const PropertyNode& p : o.properties) {
      if (Is(p, "PaperWidth")) width = Number(p);
      else if (Is(p, "PaperHeight")) height = Number(p);
      else if (Is(p, "Orientation")) t_.page.landscape = Choice(p, {"poPortrait", "poLandscape"}) == 1;
      else if (Is(p, "LeftMargin")) t_.page.marginLeft = Number(p);
      else if (Is(p, "TopMargin")) t_.page.marginTop = Number(p);
      else if (Is(p, "RightMargin")) t_.page.marginRight = Number(p);
      else if (Is(p, "BottomMargin")) t_.page.marginBottom = Number(p);
      else Unknown(p, o);
    }
    // Written as the sheet lies; kept as the paper's portrait size and its orientation.
    t_.page.width = std::min(width, height);
    t_.page.height = std::max(width, height);
    for (const ObjectNode& child : o.children) Band(child);
  }

  void Band(const ObjectNode& o) {
    const TBandClass* cls = nullptr;
    for (const auto& b : kBands)
      if (rtl::SameName(o.className, b.className)) cls = &b;
    if (!cls) Fail(o.line, "unknown band class " + o.className);
    // The height of 10 holds until a Height property replaces it. Bands are kept in a vector, so
    // do not hold this reference beyond the next AddBand.
    TBand& band = t_.AddBand(cls->kind, o.name, 10);
    // Field and ReprintOnNewPage are tied to the group header: on another band they fall through
    // to Unknown and raise.
    for (const PropertyNode& p : o.properties) {
      if (Is(p, "Height")) {
        band.height = Number(p);
      } else if (Is(p, "DataSet")) {
        band.dataSet = Text(p);
      } else if (Is(p, "Field") && cls->kind == TBandKind::GroupHeader) {
        band.field = Text(p);
      } else if (Is(p, "ReprintOnNewPage") && cls->kind == TBandKind::GroupHeader) {
        band.reprintOnNewPage = Flag(p);
      } else if (Is(p, "OnBeforePrint")) {
        // Script names are matched exactly. The band gets its own copy of the steps, so several
        // bands can name one script.
        auto s = scripts_.find(Text(p));
        if (s == scripts_.end()) Fail(p.line, "no script named " + Text(p));
        band.script = s->second;
      } else {
        Unknown(p, o);
      }
    }
    // Checked after the loop because the properties may come in any order.
    if (cls->kind == TBandKind::MasterData && band.dataSet.empty()) Fail(o.line, "a data band needs its DataSet");
    if (cls->kind == TBandKind::GroupHeader && (band.dataSet.empty() || band.field.empty()))
      Fail(o.line, "a group header needs its DataSet and Field");
    for (const ObjectNode& child : o.children) band.objects.push_back(Object(child));
  }

  TReportObject Object(const ObjectNode& o) {
    const TObjectClass* cls = nullptr;
    for (const auto& k : kObjects)
      if (rtl::SameName(o.className, k.className)) cls = &k;
    if (!cls) Fail(o.line, "unknown object class " + o.className);
    TReportObject r;
    r.kind = cls->kind;
    r.name = o.name;
    // The guards below make a property valid for its kind only, so Text on a picture or DataField
    // on a memo ends in Unknown. HAlign is cast straight from its position to TAlign, so the names
    // there must stay in the order of the enum.
    const bool memo = cls->kind == TObjectKind::Memo;
    for (const PropertyNode& p : o.properties) {
      if (Is(p, "Left")) r.left = Number(p);
      else if (Is(p, "Top")) r.top = Number(p);
      else if (Is(p, "Width")) r.width = Number(p);
      else if (Is(p, "Height")) r.height = Number(p);
      else if (Is(p, "Color")) r.color = Colour(p);
      else if (memo && Is(p, "Text")) r.text = Text(p);
      else if (memo && Is(p, "Font.Name")) r.fontName = Text(p);
      else if (memo && Is(p, "Font.Size")) r.fontSize = Number(p);
      else if (memo && Is(p, "Font.Style")) r.bold = FontStyle(p);
      else if (memo && Is(p, "HAlign")) r.align = static_cast<TAlign>(Choice(p, {"haLeft", "haCenter", "haRight"}));
      else if (memo && Is(p, "DisplayFormat")) r.dateFormat = Text(p);
      else if (memo && Is(p, "HideZeroDate")) r.hideZeroDate = Flag(p);
      else if (!memo && cls->kind == TObjectKind::Picture && Is(p, "DataSet")) r.dataSet = Text(p);
      else if (!memo && cls->kind == TObjectKind::Picture && Is(p, "DataField")) r.field = Text(p);
      else Unknown(p, o);
    }
    if (cls->kind == TObjectKind::Picture && (r.dataSet.empty() || r.field.empty()))
      Fail(o.line, "a picture needs its DataSet and DataField");
    // Objects are the leaves of the tree; the line reported is that of the first nested one.
    if (!o.children.empty()) Fail(o.children.front().line, o.className + " holds no objects");
    return r;
  }

  int Colour(const PropertyNode& p) const {
    // A number is taken as it stands, without a range check. An identifier goes through
    // IdentToColor, and clNone becomes -1, the mark for no background in TReportObject.
    if (p.value.kind == Kind::Int) return static_cast<int>(p.value.i);
    ui::TColor c = 0;
    if (p.value.kind == Kind::Ident && ui::IdentToColor(p.value.s, c)) return c == ui::clNone ? -1 : static_cast<int>(c);
    Fail(p.line, p.name + ": unknown colour");
  }

  // An empty set means not bold. Bold is the one style TReportObject can hold, so another style
  // raises instead of being lost.
  bool FontStyle(const PropertyNode& p) const {
    if (p.value.kind != Kind::Set) Fail(p.line, "Font.Style is a set");
    bool bold = false;
    for (const std::string& m : p.value.set) {
      if (rtl::SameName(m, "fsBold")) bold = true;
      else Fail(p.line, "Font.Style: unknown style " + m);
    }
    return bold;
  }
};

}  // namespace

TReportTemplate ParseTemplate(const std::string& resourceName, std::string_view text) {
  ObjectNode root;
  // Gives parser errors the same type as the builder's, so a caller has one exception class to
  // catch. Build stays outside, as Fail already adds the line.
  try {
    root = forms::ParseResource(resourceName, text);
  } catch (const rtl::Exception& e) {
    throw EReportError(e.Message());
  }
  return TemplateBuilder(resourceName).Build(root);
}

TReportTemplate ReadTemplate(const std::string& resourceName) {
  std::optional<std::string> text = forms::FindResource(resourceName);
  if (!text) throw EReportError("no report template named " + resourceName);
  // ParseTemplate gets a view into text, which lives until the call returns.
  return ParseTemplate(resourceName, *text);
}

}  // namespace report
