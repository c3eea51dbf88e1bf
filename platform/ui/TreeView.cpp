/*
 * Holds a tree in which the node list owns the roots and a node owns its children, so erasing one
 * node frees its whole subtree. Nodes reach the view through their owner and report changes there
 * as "Items". Positions are not stored: indexes and counts come from scanning siblings or walking
 * with GetNext. The selection is one raw pointer in the view, so the node list clears it before it
 * frees the selected node. SetSelected is the path that asks OnChanging and calls OnChange.
 */
#include "ui/TreeView.h"

#include <algorithm>

#include "rtl/Exceptions.h"
#include "rtl/Properties.h"
#include "ui/ImageList.h"

namespace ui {

using rtl::Is;

// --- TTreeNode ------------------------------------------------------------------------------

void TTreeNode::SetText(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  owner_->tree_.NodeChanged();
}

void TTreeNode::SetImageIndex(int index) {
  if (index == imageIndex_) return;
  imageIndex_ = index;
  owner_->tree_.NodeChanged();
}

void TTreeNode::SetSelectedIndex(int index) {
  if (index == selectedIndex_) return;
  selectedIndex_ = index;
  owner_->tree_.NodeChanged();
}

void TTreeNode::SetStateIndex(int index) {
  if (index == stateIndex_) return;
  stateIndex_ = index;
  owner_->tree_.NodeChanged();
}

TTreeNode* TTreeNode::Item(int i) const {
  if (i < 0 || i >= Count()) throw rtl::EListError("List index out of bounds (" + std::to_string(i) + ")");
  return children_[std::size_t(i)].get();
}

int TTreeNode::Index() const {
  const auto& siblings = owner_->SiblingsOf(parent_);
  // A scan of the siblings, so the cost grows with their number; GetNextSibling and GetPrevSibling
  // pay it too.
  for (std::size_t k = 0; k < siblings.size(); ++k)
    if (siblings[k].get() == this) return int(k);
  return -1;
}

int TTreeNode::Level() const {
  int level = 0;
  for (const TTreeNode* p = parent_; p; p = p->parent_) ++level;
  return level;
}

// Counts GetNext steps from the first root, collapsed branches included: with roots A (child A1)
// and B, A is 0, A1 is 1 and B is 2.
int TTreeNode::AbsoluteIndex() const {
  int k = 0;
  for (TTreeNode* n = owner_->GetFirstNode(); n; n = n->GetNext(), ++k)
    if (n == this) return k;
  return -1;
}

TTreeNode* TTreeNode::GetNextSibling() const {
  const auto& siblings = owner_->SiblingsOf(parent_);
  int i = Index();
  return i >= 0 && i + 1 < int(siblings.size()) ? siblings[std::size_t(i) + 1].get() : nullptr;
}

TTreeNode* TTreeNode::GetPrevSibling() const {
  const auto& siblings = owner_->SiblingsOf(parent_);
  int i = Index();
  return i > 0 ? siblings[std::size_t(i) - 1].get() : nullptr;
}

// Goes to the first child, else to the next sibling of the nearest ancestor-or-self that has one.
// With roots A and B and a chain A, A1, X, the step from X climbs past A1 to A and returns B.
// Expansion plays no part.
TTreeNode* TTreeNode::GetNext() const {
  if (!children_.empty()) return children_.front().get();
  for (const TTreeNode* n = this; n; n = n->parent_)
    if (TTreeNode* s = n->GetNextSibling()) return s;
  return nullptr;
}

void TTreeNode::MakeVisible() {
  // The node itself keeps its state; ancestors already open are skipped, so they send no change.
  for (TTreeNode* p = parent_; p; p = p->parent_)
    if (!p->expanded_) p->Expand(false);
}

// Sets the flag even on a node without children. With recurse the descendants notify the view
// first, one change per node.
void TTreeNode::Expand(bool recurse) {
  expanded_ = true;
  if (recurse)
    for (auto& c : children_) c->Expand(true);
  owner_->tree_.NodeChanged();
}

void TTreeNode::Collapse(bool recurse) {
  expanded_ = false;
  if (recurse)
    for (auto& c : children_) c->Collapse(true);
  owner_->tree_.NodeChanged();
}

bool TTreeNode::Selected() const { return owner_->tree_.Selected() == this; }

void TTreeNode::SetSelected(bool selected) {
  // Deselecting acts only if this node holds the selection, so it cannot clear another node's.
  // Both ways go through the view, where OnChanging may refuse.
  if (selected)
    owner_->tree_.SetSelected(this);
  else if (Selected())
    owner_->tree_.SetSelected(nullptr);
}

// The node is destroyed before this returns, so the caller must not use its pointer afterwards.
void TTreeNode::Delete() { owner_->Delete(this); }

TTreeView* TTreeNode::TreeView() const { return &owner_->tree_; }

// --- TTreeNodes -----------------------------------------------------------------------------

TTreeNodes::~TTreeNodes() { roots_.clear(); }

// A null node stands for the level above the roots, which lets roots and children share the same
// code.
std::vector<std::unique_ptr<TTreeNode>>& TTreeNodes::SiblingsOf(TTreeNode* node) {
  return node ? node->children_ : roots_;
}

const std::vector<std::unique_ptr<TTreeNode>>& TTreeNodes::SiblingsOf(const TTreeNode* node) const {
  return node ? node->children_ : roots_;
}

int TTreeNodes::Count() const {
  int k = 0;
  for (TTreeNode* n = GetFirstNode(); n; n = n->GetNext()) ++k;
  return k;
}

// A negative or too large index walks the whole tree before it raises.
TTreeNode* TTreeNodes::Item(int absoluteIndex) const {
  int k = 0;
  for (TTreeNode* n = GetFirstNode(); n; n = n->GetNext(), ++k)
    if (k == absoluteIndex) return n;
  throw rtl::EListError("List index out of bounds (" + std::to_string(absoluteIndex) + ")");
}

TTreeNode* TTreeNodes::Add(TTreeNode* sibling, const std::string& text) {
  return AddObject(sibling, text, nullptr);
}

TTreeNode* TTreeNodes::AddObject(TTreeNode* sibling, const std::string& text, void* data) {
  // The sibling only supplies the parent: the new node goes to the end of that level, not next to
  // the sibling.
  return AddChildObject(sibling ? sibling->parent_ : nullptr, text, data);
}

TTreeNode* TTreeNodes::AddChild(TTreeNode* parent, const std::string& text) {
  return AddChildObject(parent, text, nullptr);
}

TTreeNode* TTreeNodes::AddChildObject(TTreeNode* parent, const std::string& text, void* data) {
  auto node = std::make_unique<TTreeNode>();
  node->owner_ = this;
  node->parent_ = parent;
  node->text_ = text;
  node->Data = data;
  // Taken before the move, which leaves node empty.
  TTreeNode* raw = node.get();
  SiblingsOf(parent).push_back(std::move(node));
  tree_.NodeChanged();
  return raw;
}

void TTreeNodes::Delete(TTreeNode* node) {
  if (!node || node->owner_ != this) return;
  // Must come before the erase: it climbs the parent links from the selection, and those nodes are
  // still alive here.
  tree_.NodeGoing(node);
  auto& siblings = SiblingsOf(node->parent_);
  auto it = std::find_if(siblings.begin(), siblings.end(),
                         [node](const std::unique_ptr<TTreeNode>& p) { return p.get() == node; });
  if (it != siblings.end()) siblings.erase(it);
  tree_.NodeChanged();
}

void TTreeNodes::Clear() {
  if (roots_.empty()) return;
  // Dropped before the nodes are freed, so whoever reacts to the change finds no selection instead
  // of a dying node. OnChanging and OnChange are not called.
  if (tree_.selected_) {
    tree_.selected_ = nullptr;
    tree_.Changed("Selected");
  }
  roots_.clear();
  tree_.NodeChanged();
}

// --- TTreeView ------------------------------------------------------------------------------

TTreeView::TTreeView(rtl::TComponent* owner) : TWinControl(owner) {
  InitColor(clWindow);
  SetTabStop(true);
  SetBounds(0, 0, 121, 97);
}

TTreeView::~TTreeView() {
  // The nodes are destroyed with items_ after this body, so the pointer to one of them goes first.
  selected_ = nullptr;
}

void TTreeView::NodeGoing(TTreeNode* node) {
  // Climbs from the selection to its root: removing A while its child A1 is selected clears the
  // selection, while removing a sibling of A1 leaves it.
  for (TTreeNode* s = selected_; s; s = s->Parent())
    if (s == node) {
      // No event: the handlers would meet a node that is half gone.
      selected_ = nullptr;
      Changed("Selected");
      return;
    }
}

void TTreeView::SetSelected(TTreeNode* node) {
  // A node of another tree is ignored without an error.
  if (node && node->Owner() != &items_) return;
  if (node == selected_) {
    if (node) node->MakeVisible();
    return;
  }
  bool allow = true;
  // Asked while selected_ still holds the old node; a handler that leaves allow untouched lets the
  // change through.
  if (OnChanging) OnChanging(this, node, allow);
  if (!allow) return;
  selected_ = node;
  if (node) node->MakeVisible();
  Changed("Selected");
  if (OnChange) OnChange(this, node);
}

void TTreeView::FullCollapse() {
  // Collapsing does not move the selection, so the selected node may end up inside a closed
  // branch.
  for (int k = 0; k < items_.RootCount(); ++k) items_.Root(k)->Collapse(true);
}

void TTreeView::FullExpand() {
  for (int k = 0; k < items_.RootCount(); ++k) items_.Root(k)->Expand(true);
}

void TTreeView::SetImages(TImageList* images) {
  if (images == images_) return;
  images_ = images;
  Changed("Images");
}

void TTreeView::ClickNode(TTreeNode* node) {
  SetSelected(node);
  // Runs even when OnChanging refused the node.
  Click();
}

void TTreeView::SetProperty(const std::string& name, const rtl::TPropValue& value) {
  if (Is(name, "ReadOnly")) {
    ReadOnly = value.AsBool();
    return;
  }
  if (Is(name, "Indent")) {
    Indent = int(value.AsInt());
    return Changed("Indent");
  }
  if (Is(name, "HideSelection")) {
    HideSelection = value.AsBool();
    return;
  }
  // These names are accepted without effect and do not reach the base class.
  if (rtl::InList(name, {"ShowButtons", "ShowLines", "ShowRoot", "RowSelect", "AutoExpand",
                            "SortType", "HotTrack", "BorderStyle", "ToolTips", "RightClickSelect",
                            "ChangeDelay", "MultiSelect", "MultiSelectStyle", "Items.Data",
                            "Items.NodeData", "BevelInner", "BevelOuter", "BevelKind"}))
    return;
  TWinControl::SetProperty(name, value);
}

void TTreeView::SetEvent(const std::string& eventName, const std::any& handler) {
  if (Is(eventName, "OnChange")) {
    OnChange = rtl::HandlerAs<TTVChangedEvent>(handler, eventName);
    return;
  }
  if (Is(eventName, "OnChanging")) {
    OnChanging = rtl::HandlerAs<TTVChangingEvent>(handler, eventName);
    return;
  }
  TWinControl::SetEvent(eventName, handler);
}

void TTreeView::SetReference(const std::string& name, rtl::TComponent* target) {
  if (Is(name, "Images")) {
    auto* list = rtl::ReferenceAs<TImageList>(target, "is not an image list");
    return SetImages(list);
  }
  if (Is(name, "StateImages")) return;
  TWinControl::SetReference(name, target);
}

void TTreeView::FreeNotification(rtl::TComponent* freed) {
  // The image list is not owned, so the pointer is dropped when the list goes away.
  if (freed == images_) images_ = nullptr;
  TWinControl::FreeNotification(freed);
}

}  // namespace ui
