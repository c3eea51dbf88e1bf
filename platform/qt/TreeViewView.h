#pragma once
#include <unordered_map>

#include <QIcon>

#include "qt/ControlView.h"

class QTreeWidget;
class QTreeWidgetItem;

namespace ui {
class TTreeView;
class TTreeNode;
}  // namespace ui

namespace uiqt {

// A tree of nodes with their pictures. The nodes are shown again once a change has run (a
// module fills a tree node by node); until then the person's clicks on it are dropped, since
// the nodes they point at may be gone.
class TTreeViewView : public TControlView {
 public:
  TTreeViewView(ui::TTreeView& tree, TRenderer& renderer);
  void Sync(std::string_view property) override;
  void AfterInput() override;
  // Shows the model's nodes now (also what the deferred rebuild runs).
  void ShowNodes();

 protected:
  void ApplyColor() override;
  bool RoutesDblClick() const override { return false; }

 private:
  ui::TTreeView& tree_;
  QTreeWidget* widget_ = nullptr;
  std::unordered_map<const QTreeWidgetItem*, ui::TTreeNode*> nodes_;
  std::unordered_map<const ui::TTreeNode*, QTreeWidgetItem*> items_;
  bool pending_ = false;

  const ui::TTreeNode* shownSelected_ = nullptr;

  void Schedule();
  void ShowSelection();
  QIcon IconOf(const ui::TTreeNode* node) const;
  // The node of an item, nullptr while a rebuild is due (and then it runs).
  ui::TTreeNode* NodeOf(QTreeWidgetItem* item);
};

}  // namespace uiqt
