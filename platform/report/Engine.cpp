/*
 * Lays a report template and its datasets out as pages of positioned items. Builder's constructor
 * sorts the bands and reserves room for the page footers; Run then walks the master band's
 * dataset, printing group headers where their values change and the master band for each record.
 * y_ is the next free position on the page, and a band that would pass bottom_ goes to a new page.
 * BeforePrint comes before Place for every band, as it writes memo texts into the template, from
 * which Place copies the items.
 */
#include "report/Engine.h"

#include <optional>

#include "db/DataSet.h"
#include "db/Field.h"
#include "report/Expression.h"
#include "report/ReportError.h"
#include "rtl/SysUtils.h"

namespace report {
namespace {

class Builder {
 public:
  explicit Builder(TReportTemplate& t) : t_(t) {
    out_.title = t.title;
    out_.page = t.page;
    for (auto& b : t.bands) {
      // Groups keep the template's order, the outermost first; the indexes below depend on it.
      if (b.kind == TBandKind::GroupHeader) groups_.push_back(&b);
      if (b.kind == TBandKind::PageFooter) footerHeight_ += b.height;
      if (b.kind == TBandKind::MasterData && !master_) master_ = &b;
    }
    // Paper 297 high with a bottom margin of 10 and footers of 15 in all gives 272, where the body
    // ends and the footers begin.
    bottom_ = t.page.PaperHeight() - t.page.marginBottom - footerHeight_;
  }

  TPreparedReport Run() {
    // The first page header may already read the data band's dataset.
    if (master_) {
      db::TDataSet* ds = DataSet(master_->dataSet);
      if (!ds->Active()) ds->Open();
    }
    StartPage(0);
    if (master_) Walk();
    EndPage();
    return std::move(out_);
  }

 private:
  void Walk() {
    db::TDataSet* ds = DataSet(master_->dataSet);
    // An empty optional differs from any string, so the first record starts every group, even one
    // whose value is empty.
    std::vector<std::optional<std::string>> last(groups_.size());
    ds->First();
    while (!ds->Eof()) {
      // The number of groups stands for "no change". If only the second of three groups differs,
      // changed is 1 and headers 1 and 2 are printed.
      size_t changed = groups_.size();
      for (size_t g = 0; g < groups_.size(); ++g) {
        std::string v = GroupValue(*groups_[g]);
        if (changed == groups_.size() && last[g] != v) changed = g;
        // Stored for every group, also after a change was found, so the next record is compared
        // with this one.
        last[g] = v;
      }
      // An outer group's change starts every inner group again; the headers go to the next
      // page with their first line rather than stay alone at the bottom.
      if (changed < groups_.size()) {
        double needed = master_->height;
        for (size_t g = changed; g < groups_.size(); ++g) needed += groups_[g]->height;
        if (y_ + needed > bottom_ && y_ > bodyTop_) {
          EndPage();
          // Only the groups outside the changed one are reprinted; the others get their new
          // headers just below.
          StartPage(changed);
        }
      }
      for (size_t g = changed; g < groups_.size(); ++g) Print(*groups_[g], g);
      // Should this band start a new page, all group headers marked for reprinting are repeated.
      Print(*master_, groups_.size());
      ds->Next();
    }
  }

  std::string GroupValue(const TBand& group) {
    db::TField* f = DataSet(group.dataSet)->FindField(group.field);
    if (!f) throw EReportError("group " + group.name + ": unknown field " + group.field);
    return f->AsString();
  }

  // Names match whatever their case, and an entry without a dataset is passed over.
  db::TDataSet* DataSet(const std::string& name) {
    for (auto& [n, ds] : t_.dataSets)
      if (rtl::SameText(n, name) && ds) return ds;
    throw EReportError("unknown report dataset " + name);
  }

  // The band's stored script, then its hook.
  void BeforePrint(TBand& band) {
    // The current page is already in the list, so its size is the page number counted from 1.
    TEvalContext ctx{t_, static_cast<int>(out_.pages.size())};
    for (const TCodeText& step : band.script) {
      TReportObject* memo = band.FindObject(step.memo);
      if (!memo) throw EReportError("script of " + band.name + ": unknown memo " + step.memo);
      rtl::Variant v = Evaluate(step.value, ctx);
      std::string code = v.IsEmptyOrNull() ? std::string() : v.AsString();
      std::string text = code;
      // The first matching code is replaced by its text and an unlisted one is printed as it is:
      // with "1" paired to "Open", 1 prints "Open" and 7 prints "7".
      for (const auto& [c, t] : step.texts)
        if (c == code) {
          text = t;
          break;
        }
      memo->text = LiteralMemoText(text);
    }
    // The hook comes last, so it can change what the script wrote.
    if (band.beforePrint) band.beforePrint(band);
  }

  // groupsAbove: how many group headers are reprinted should this band start a new page.
  void Print(TBand& band, size_t groupsAbove) {
    BeforePrint(band);
    // On a page whose body is still empty the band is placed even if it is too high, as a break
    // would only leave a blank page behind.
    if (y_ + band.height > bottom_ && y_ > bodyTop_) {
      EndPage();
      StartPage(groupsAbove);
    }
    Place(band, y_);
    y_ += band.height;
  }

  void StartPage(size_t groupsToReprint) {
    out_.pages.emplace_back();
    y_ = t_.page.marginTop;
    // Page headers come before column headers, whatever their order in the template.
    for (auto kind : {TBandKind::PageHeader, TBandKind::ColumnHeader})
      for (auto& b : t_.bands)
        if (b.kind == kind) PlaceFlowing(b);
    for (size_t g = 0; g < groupsToReprint; ++g)
      if (groups_[g]->reprintOnNewPage) PlaceFlowing(*groups_[g]);
    // While y_ equals this, nothing but headers stands on the page.
    bodyTop_ = y_;
  }

  void EndPage() {
    // Footers stand at a fixed height, however far the body reached.
    double y = bottom_;
    for (auto& b : t_.bands)
      if (b.kind == TBandKind::PageFooter) {
        BeforePrint(b);
        Place(b, y);
        y += b.height;
      }
  }

  // There is no page-break check here, so StartPage cannot call itself through its own headers.
  void PlaceFlowing(TBand& b) {
    BeforePrint(b);
    Place(b, y_);
    y_ += b.height;
  }

  void Place(const TBand& band, double top) {
    TEvalContext ctx{t_, static_cast<int>(out_.pages.size())};
    auto& items = out_.pages.back().items;
    for (const auto& o : band.objects) {
      TItem it;
      it.kind = o.kind;
      it.band = band.name;
      it.object = o.name;
      it.left = t_.page.marginLeft + o.left;
      it.top = top + o.top;
      it.width = o.width;
      it.height = o.height;
      it.fontName = o.fontName;
      it.fontSize = o.fontSize;
      it.bold = o.bold;
      it.align = o.align;
      it.color = o.color;
      if (o.kind == TObjectKind::Memo) it.text = ExpandMemo(o, ctx);
      if (o.kind == TObjectKind::Picture) {
        db::TField* f = DataSet(o.dataSet)->FindField(o.field);
        if (!f) throw EReportError("picture " + o.name + ": unknown field " + o.field);
        // A null field leaves the item without a picture, while an unknown field is an error.
        if (!f->IsNull()) it.picture = f->AsString();
      }
      items.push_back(std::move(it));
    }
  }

  TReportTemplate& t_;
  TPreparedReport out_;
  std::vector<TBand*> groups_;
  TBand* master_ = nullptr;
  double footerHeight_ = 0, bottom_ = 0, y_ = 0, bodyTop_ = 0;
};

}  // namespace

TPreparedReport Prepare(TReportTemplate& report) { return Builder(report).Run(); }

}  // namespace report
