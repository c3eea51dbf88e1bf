/*
 * Shows the model's tree in a QTreeWidget and turns selecting, clicking and expanding into actions
 * on the model. ShowNodes rebuilds the items together with two maps, item to node and node to
 * item, which the signal handlers and ShowSelection rely on. Changes to the nodes or pictures only
 * schedule a rebuild; until it has run the maps may hold stale nodes, so NodeOf gives none out.
 * Signals raised while the view itself is updating are ignored.
 */
#include "qt/TreeViewView.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTimer>
#include <QTreeWidget>

#include "qt/Convert.h"
#include "qt/Renderer.h"
#include "ui/ImageList.h"
#include "ui/TreeView.h"
#include "ui/User.h"

namespace uiqt {

TTreeViewView::TTreeViewView(ui::TTreeView& tree, TRenderer& renderer) : TControlView(tree, renderer), tree_(tree) {
  widget_ = new QTreeWidget;
  widget_->setHeaderHidden(true);
  widget_->setColumnCount(1);
  widget_->setFocusPolicy(Qt::StrongFocus);
  widget_->setSelectionMode(QAbstractItemView::SingleSelection);
  QObject::connect(widget_, &QTreeWidget::currentItemChanged, Context(), [this](QTreeWidgetItem* item, QTreeWidgetItem*) {
    // Rebuilding or following the model's selection also moves the current item, and that must not
    // come back as input.
    if (Updating() || !item) return;
    ui::TTreeNode* node = NodeOf(item);
    if (!node || node == tree_.Selected()) return;
    // The action captures the control and the node, not the view, so it needs nothing of the view
    // while it runs.
    ui::TTreeView* t = &tree_;
    Act([t, node](ui::TUser&) { t->SetSelected(node); });
  });
  // A click on the item that is already current raises no currentItemChanged, so clicks have a
  // handler of their own.
  QObject::connect(widget_, &QTreeWidget::itemClicked, Context(), [this](QTreeWidgetItem* item) {
    if (Updating()) return;
    ui::TTreeNode* node = NodeOf(item);
    if (!node) return;
    ui::TTreeView* t = &tree_;
    Act([t, node](ui::TUser& user) { user.SelectNode(t, node); });
  });
  QObject::connect(widget_, &QTreeWidget::itemDoubleClicked, Context(), [this](QTreeWidgetItem*) {
    if (Updating()) return;
    ui::TTreeView* t = &tree_;
    Act([t](ui::TUser& user) { user.DblClick(t); });
  });
  auto expand = [this](QTreeWidgetItem* item, bool open) {
    if (Updating()) return;
    ui::TTreeNode* node = NodeOf(item);
    if (!node || node->Expanded() == open) return;
    Act([node, open](ui::TUser&) {
      if (open)
        node->Expand(false);
      else
        node->Collapse(false);
    });
  };
  QObject::connect(widget_, &QTreeWidget::itemExpanded, Context(), [expand](QTreeWidgetItem* i) { expand(i, true); });
  QObject::connect(widget_, &QTreeWidget::itemCollapsed, Context(), [expand](QTreeWidgetItem* i) { expand(i, false); });
  SetWidget(widget_);
  // Item views receive their mouse events on the viewport, not on the tree widget itself.
  Watch(widget_->viewport());
}

void TTreeViewView::ApplyColor() {
  QPalette p = widget_->palette();
  p.setColor(QPalette::Base, ToQColor(tree_.Color()));
  widget_->setPalette(p);
}

ui::TTreeNode* TTreeViewView::NodeOf(QTreeWidgetItem* item) {
  // The rebuild deletes the item passed in too, so callers return at once on nullptr.
  if (pending_) {
    ShowNodes();
    return nullptr;
  }
  auto it = nodes_.find(item);
  return it == nodes_.end() ? nullptr : it->second;
}

// Several changes in a row share one rebuild: adding 500 nodes in one handler sets one timer.
void TTreeViewView::Schedule() {
  if (pending_) return;
  pending_ = true;
  QTimer::singleShot(0, Context(), [this] {
    // ShowNodes may have run in the meantime, from AfterInput for example, and has then cleared
    // the flag.
    if (pending_) ShowNodes();
  });
}

void TTreeViewView::ShowNodes() {
  TRenderer::TUpdate update(Renderer());
  pending_ = false;
  const int scroll = widget_->verticalScrollBar()->value();
  widget_->clear();
  nodes_.clear();
  items_.clear();
  shownSelected_ = nullptr;
  std::vector<QTreeWidgetItem*> expanded;
  auto add = [&](auto& self, ui::TTreeNode* node, QTreeWidgetItem* parent) -> void {
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(widget_);
    item->setText(0, ToQt(node->Text()));
    item->setIcon(0, IconOf(node));
    nodes_[item] = node;
    items_[node] = item;
    if (node->Expanded()) expanded.push_back(item);
    for (int k = 0; k < node->Count(); ++k) self(self, node->Item(k), item);
  };
  for (int k = 0; k < tree_.Items().RootCount(); ++k) add(add, tree_.Items().Root(k), nullptr);
  // Items are expanded once the whole tree stands, parents before their children.
  for (QTreeWidgetItem* item : expanded) item->setExpanded(true);
  widget_->verticalScrollBar()->setValue(scroll);
  // The selected node stays in sight however the nodes were rebuilt.
  ShowSelection();
}

QIcon TTreeViewView::IconOf(const ui::TTreeNode* node) const {
  const ui::TImageList* images = tree_.Images();
  // With three pictures, indexes 0 to 2 give an icon; -1 or 3 gives an empty one.
  const int index = node == tree_.Selected() ? node->SelectedIndex() : node->ImageIndex();
  if (!images || index < 0 || index >= images->Count()) return {};
  return QIcon(QPixmap::fromImage(ToQImage(images->Image(index))));
}

void TTreeViewView::ShowSelection() {
  // The marker counts, so nesting it inside the one in ShowNodes is fine.
  TRenderer::TUpdate update(Renderer());
  // The selected node shows its selected picture, the one before its plain picture again.
  for (const ui::TTreeNode* n : {shownSelected_, static_cast<const ui::TTreeNode*>(tree_.Selected())})
    if (auto i = items_.find(n); n && i != items_.end()) i->second->setIcon(0, IconOf(n));
  shownSelected_ = tree_.Selected();
  // With nothing selected the lookup fails, and Qt's current item is cleared as well.
  auto it = items_.find(tree_.Selected());
  if (it == items_.end()) {
    widget_->setCurrentItem(nullptr);
    widget_->clearSelection();
    return;
  }
  widget_->setCurrentItem(it->second);
  widget_->scrollToItem(it->second);
}

void TTreeViewView::Sync(std::string_view property) {
  SyncCommon(property);
  if (property.empty()) return ShowNodes();
  if (property == "Items" || property == "Images") return Schedule();
  // A pending rebuild ends with ShowSelection anyway, and until then the maps may be out of date.
  if (property == "Selected" && !pending_) ShowSelection();
}

void TTreeViewView::AfterInput() {
  SyncCommon("");
  // After the person's action the new nodes are shown right away instead of waiting for the timer.
  if (pending_) ShowNodes();
}

}  // namespace uiqt
