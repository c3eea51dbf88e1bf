// Views are chosen by the control's kind: its own class's view, else the nearest registered
// ancestor's, whatever order the classes were registered in.
#include <gtest/gtest.h>

#include "qt/ControlView.h"
#include "qt/Renderer.h"
#include "qt/WidgetRegistry.h"
#include "ui/DBGrid.h"
#include "ui/Edit.h"

namespace {

// A package's grid, as the component package derives one.
class TPackageGrid : public ui::TDBGrid {
 public:
  using TDBGrid::TDBGrid;
  UI_CLASS(TPackageGrid, ui::TDBGrid)
};

class TNamedView : public uiqt::TControlView {
 public:
  TNamedView(ui::TControl& c, uiqt::TRenderer& r, std::string name) : TControlView(c, r), name(std::move(name)) {}
  std::string name;
};

template <class T>
void Add(uiqt::TWidgetRegistry& r, const std::string& name) {
  r.Register<T>([name](ui::TControl& c, uiqt::TRenderer& renderer) -> std::unique_ptr<uiqt::TControlView> {
    return std::make_unique<TNamedView>(c, renderer, name);
  });
}

std::string ViewName(const uiqt::TWidgetRegistry& r, ui::TControl& c) {
  const auto* factory = r.Find(c);
  if (!factory) return "none";
  uiqt::TRenderer renderer(const_cast<uiqt::TWidgetRegistry&>(r));
  auto view = (*factory)(c, renderer);
  return static_cast<TNamedView&>(*view).name;
}

TEST(WidgetRegistryTest, TheNearestRegisteredAncestorsViewIsChosenInAnyRegistrationOrder) {
  ui::TEdit edit(nullptr);
  TPackageGrid grid(nullptr);
  ui::TDBGrid plainGrid(nullptr);
  using Registration = std::function<void(uiqt::TWidgetRegistry&)>;
  const std::vector<Registration> steps = {
      [](auto& r) { Add<ui::TControl>(r, "control"); },
      [](auto& r) { Add<ui::TWinControl>(r, "win"); },
      [](auto& r) { Add<ui::TCustomEdit>(r, "edit"); },
      [](auto& r) { Add<ui::TDBGrid>(r, "grid"); },
  };
  for (bool reversed : {false, true}) {
    uiqt::TWidgetRegistry r;
    EXPECT_EQ(ViewName(r, edit), "none");
    if (reversed)
      for (auto it = steps.rbegin(); it != steps.rend(); ++it) (*it)(r);
    else
      for (const auto& step : steps) step(r);
    EXPECT_EQ(ViewName(r, edit), "edit");
    EXPECT_EQ(ViewName(r, grid), "grid");  // no view of its own: the model grid's
    EXPECT_EQ(ViewName(r, plainGrid), "grid");
    Add<TPackageGrid>(r, "package grid");
    EXPECT_EQ(ViewName(r, grid), "package grid");
    EXPECT_EQ(ViewName(r, plainGrid), "grid");
    Add<ui::TDBGrid>(r, "grid again");  // registering a class again replaces its view
    EXPECT_EQ(ViewName(r, plainGrid), "grid again");
    EXPECT_EQ(ViewName(r, grid), "package grid");
  }
}

}  // namespace
