#include "forms/GlobalRoots.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "forms/CrossReferences.h"
#include "rtl/Exceptions.h"

namespace forms {
namespace {

using rtl::TComponent;
using detail::CrossReference;

struct MadeReference {
  TComponent* sourceRoot;
  TComponent* source;
  std::string property;
  TComponent* targetRoot;
};

// The module runs on one thread, so the registry needs no lock.
struct Registry {
  std::vector<std::pair<std::string, TComponent*>> roots;
  std::vector<CrossReference> pending;
  std::vector<MadeReference> made;
};

// Never destroyed: components freed at exit, after the statics, still reach it.
Registry& State() {
  static Registry* registry = new Registry;
  return *registry;
}

// Compares addresses only, so it is safe to ask about a component that was freed: a freed
// component has left its owner's list.
bool Owns(const TComponent* root, const TComponent* c) {
  if (root == c) return true;
  for (int k = 0; k < root->ComponentCount(); ++k)
    if (Owns(root->Components(k), c)) return true;
  return false;
}

// True when the reference is done with: made, or dropped because its component is gone.
bool TryMake(const CrossReference& ref) {
  TComponent* targetRoot = FindGlobalRoot(ref.targetRoot);
  if (!targetRoot) return false;
  TComponent* target = detail::FindNestedComponent(targetRoot, ref.targetPath);
  if (!target) return false;
  if (!Owns(ref.sourceRoot, ref.source)) return true;
  try {
    ref.source->SetReference(ref.property, target);
  } catch (const std::exception& e) {
    throw rtl::Exception(ref.resource + " line " + std::to_string(ref.line) + ": " + e.what());
  }
  State().made.push_back({ref.sourceRoot, ref.source, ref.property, targetRoot});
  return true;
}

}  // namespace

namespace detail {

TComponent* FindNestedComponent(TComponent* root, const std::string& path) {
  TComponent* c = root;
  std::size_t start = 0;
  while (c && start <= path.size()) {
    std::size_t dot = path.find('.', start);
    std::string step = path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
    c = c->FindComponent(step);
    if (dot == std::string::npos) break;
    start = dot + 1;
  }
  return c;
}

void AddCrossReference(CrossReference ref) {
  // A root may be freed without unregistering (it was never registered): its references go with it.
  static const bool watching = (rtl::SetComponentFreedHook(&ForgetCrossReferencesFrom), true);
  (void)watching;
  if (!TryMake(ref)) State().pending.push_back(std::move(ref));
}

void RetryCrossReferences() {
  auto& state = State();
  // Taken out while components are called, so that a call that reaches the registry sees a
  // consistent list.
  std::vector<CrossReference> work = std::move(state.pending);
  state.pending.clear();
  std::vector<CrossReference> waiting;
  std::size_t k = 0;
  try {
    for (; k < work.size(); ++k)
      if (!TryMake(work[k])) waiting.push_back(std::move(work[k]));
  } catch (...) {
    // The refused reference is dropped; the rest keep waiting.
    for (std::size_t r = k + 1; r < work.size(); ++r) waiting.push_back(std::move(work[r]));
    state.pending.insert(state.pending.begin(), std::make_move_iterator(waiting.begin()),
                         std::make_move_iterator(waiting.end()));
    throw;
  }
  state.pending.insert(state.pending.begin(), std::make_move_iterator(waiting.begin()),
                       std::make_move_iterator(waiting.end()));
}

void ForgetCrossReferencesFrom(TComponent* sourceRoot) noexcept {
  auto& state = State();
  if (state.pending.empty() && state.made.empty()) return;
  std::erase_if(state.pending, [&](const CrossReference& r) { return r.sourceRoot == sourceRoot; });
  std::erase_if(state.made, [&](const MadeReference& m) { return m.sourceRoot == sourceRoot; });
}

}  // namespace detail

void RegisterGlobalRoot(const std::string& name, TComponent* root) {
  if (name.empty() || !root) throw rtl::Exception("A global root needs a name and a component");
  auto& roots = State().roots;
  auto it = std::find_if(roots.begin(), roots.end(),
                         [&](const auto& e) { return rtl::SameName(e.first, name); });
  if (it != roots.end()) {
    if (it->second != root) throw rtl::Exception("A root named " + name + " is already registered");
  } else {
    roots.emplace_back(name, root);
  }
  detail::RetryCrossReferences();
}

void UnregisterGlobalRoot(TComponent* root) noexcept {
  auto& state = State();
  std::erase_if(state.roots, [&](const auto& e) { return e.second == root; });
  detail::ForgetCrossReferencesFrom(root);
  std::vector<MadeReference> into;
  for (const auto& m : state.made)
    if (m.targetRoot == root) into.push_back(m);
  std::erase_if(state.made, [&](const MadeReference& m) { return m.targetRoot == root; });
  for (const auto& m : into) {
    if (!Owns(m.sourceRoot, m.source)) continue;
    try {
      m.source->SetReference(m.property, nullptr);
    } catch (...) {
      // Clearing a reference must not stop the root from being freed.
    }
  }
}

TComponent* FindGlobalRoot(const std::string& name) {
  for (const auto& [n, root] : State().roots)
    if (rtl::SameName(n, name)) return root;
  return nullptr;
}

std::size_t PendingReferenceCount() { return State().pending.size(); }

}  // namespace forms
