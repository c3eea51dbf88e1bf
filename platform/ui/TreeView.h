#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/WinControl.h"

namespace ui {

class TTreeView;
class TTreeNodes;
class TImageList;

// One node of a tree view. Nodes belong to their tree's node list; a removed node is gone.
class TTreeNode {
 public:
  const std::string& Text() const { return text_; }
  void SetText(const std::string& text);
  // New nodes show image 0 and selected image 0.
  int ImageIndex() const { return imageIndex_; }
  void SetImageIndex(int index);
  int SelectedIndex() const { return selectedIndex_; }
  void SetSelectedIndex(int index);
  int StateIndex() const { return stateIndex_; }
  void SetStateIndex(int index);
  // The caller's pointer (not owned).
  void* Data = nullptr;

  TTreeNode* Parent() const { return parent_; }
  int Count() const { return static_cast<int>(children_.size()); }
  // Raises EListError past the end.
  TTreeNode* Item(int i) const;
  bool HasChildren() const { return !children_.empty(); }
  // Position among its parent's children (or among the roots).
  int Index() const;
  // Depth: 0 for a root.
  int Level() const;
  // Position in the whole tree, depth first.
  int AbsoluteIndex() const;
  TTreeNode* GetFirstChild() const { return children_.empty() ? nullptr : children_.front().get(); }
  TTreeNode* GetNextSibling() const;
  TTreeNode* GetPrevSibling() const;
  // The next node depth first, nullptr after the last.
  TTreeNode* GetNext() const;

  bool Expanded() const { return expanded_; }
  // Expands every ancestor, so that the node shows.
  void MakeVisible();
  void Expand(bool recurse);
  void Collapse(bool recurse);
  bool Selected() const;
  void SetSelected(bool selected);
  bool Focused() const { return Selected(); }
  // Removes the node and its children.
  void Delete();

  TTreeNodes* Owner() const { return owner_; }
  TTreeView* TreeView() const;

 private:
  friend class TTreeNodes;
  TTreeNodes* owner_ = nullptr;
  TTreeNode* parent_ = nullptr;
  std::vector<std::unique_ptr<TTreeNode>> children_;
  std::string text_;
  int imageIndex_ = 0;
  int selectedIndex_ = 0;
  int stateIndex_ = -1;
  bool expanded_ = false;
};

// The nodes of a tree view.
class TTreeNodes {
 public:
  explicit TTreeNodes(TTreeView& tree) : tree_(tree) {}
  ~TTreeNodes();
  TTreeNodes(const TTreeNodes&) = delete;
  TTreeNodes& operator=(const TTreeNodes&) = delete;

  // Every node of the tree, depth first.
  int Count() const;
  TTreeNode* Item(int absoluteIndex) const;
  TTreeNode* GetFirstNode() const { return roots_.empty() ? nullptr : roots_.front().get(); }
  int RootCount() const { return static_cast<int>(roots_.size()); }
  TTreeNode* Root(int i) const { return roots_.at(i).get(); }

  // A node after the last sibling of sibling (a root when sibling is nullptr).
  TTreeNode* Add(TTreeNode* sibling, const std::string& text);
  TTreeNode* AddObject(TTreeNode* sibling, const std::string& text, void* data);
  // A node after the last child of parent (a root when parent is nullptr).
  TTreeNode* AddChild(TTreeNode* parent, const std::string& text);
  TTreeNode* AddChildObject(TTreeNode* parent, const std::string& text, void* data);
  void Delete(TTreeNode* node);
  void Clear();
  void BeginUpdate() {}
  void EndUpdate() {}

  TTreeView& TreeView() const { return tree_; }

 private:
  friend class TTreeNode;
  TTreeView& tree_;
  std::vector<std::unique_ptr<TTreeNode>> roots_;
  std::vector<std::unique_ptr<TTreeNode>>& SiblingsOf(TTreeNode* node);
  const std::vector<std::unique_ptr<TTreeNode>>& SiblingsOf(const TTreeNode* node) const;
};

using TTVChangedEvent = std::function<void(rtl::TObject* sender, TTreeNode* node)>;
using TTVChangingEvent = std::function<void(rtl::TObject* sender, TTreeNode* node, bool& allowChange)>;

// A tree of nodes with texts and pictures, one node selected at a time.
class TTreeView : public TWinControl {
 public:
  explicit TTreeView(rtl::TComponent* owner);
  ~TTreeView() override;
  UI_CLASS(TTreeView, TWinControl)

  TTreeNodes& Items() { return items_; }
  const TTreeNodes& Items() const { return items_; }
  TTreeNode* Selected() const { return selected_; }
  // Code or user: OnChanging may refuse, OnChange follows a change. The selected node is made
  // visible, also when it was selected already.
  void SetSelected(TTreeNode* node);
  // No node selected afterwards.
  void ClearSelection() { SetSelected(nullptr); }
  void FullCollapse();
  void FullExpand();

  TImageList* Images() const { return images_; }
  void SetImages(TImageList* images);
  bool ReadOnly = false;
  int Indent = 19;
  bool HideSelection = true;

  TTVChangedEvent OnChange;
  TTVChangingEvent OnChanging;

  // The user clicks a node: it is selected, then OnClick runs.
  virtual void ClickNode(TTreeNode* node);

  void SetProperty(const std::string& name, const rtl::TPropValue& value) override;
  void SetEvent(const std::string& eventName, const std::any& handler) override;
  void SetReference(const std::string& name, rtl::TComponent* target) override;
  void FreeNotification(rtl::TComponent* freed) override;

 private:
  friend class TTreeNodes;
  friend class TTreeNode;
  TTreeNodes items_{*this};
  TTreeNode* selected_ = nullptr;
  TImageList* images_ = nullptr;
  void NodeGoing(TTreeNode* node);  // node (or an ancestor of the selection) is being removed
  void NodeChanged() { Changed("Items"); }
};

}  // namespace ui
