#include "pieces/Rope.h"

#include <algorithm>

#include "platform/engine/assets/Template.h"
#include "platform/engine/physics/Joint2D.h"

void Rope::Fields(engine::FieldTable<Rope>& t) {
  t.Field("shortestNodeCount", &Rope::shortestNodeCount, 1)
      .Field("isSubCut", &Rope::isSubCut)
      .Field("isFadingOut", &Rope::isFadingOut)
      .Field("IsComplete", &Rope::IsComplete);
}

const std::vector<engine::Ref<RopeNode>>& Rope::GetNodes() {
  const bool stale = std::any_of(_cachedNodes.begin(), _cachedNodes.end(),
                                 [](const engine::Ref<RopeNode>& n) { return !n || n->IsDestroyPending(); });
  if (_cachedNodes.empty() || stale) {
    _cachedNodes.clear();
    for (RopeNode* n : GetComponentsInChildren<RopeNode>(true))
      if (!n->gameObject()->IsDestroyPending()) _cachedNodes.emplace_back(n);
  }
  return _cachedNodes;
}

void Rope::SplitRopeAt(RopeNode* node, int before, bool isLastElement) {
  if (isFadingOut) return;
  const std::vector<engine::Ref<RopeNode>> links = GetNodes();
  if (links.empty()) {
    engine::Log::Warning("Nodes is null. Skip splitting rope.");
    return;
  }
  const int count = static_cast<int>(links.size());
  const int shortest = std::max(shortestNodeCount, 1);
  if (count < 2 * shortest) return;
  auto at = std::find_if(links.begin(), links.end(), [node](const engine::Ref<RopeNode>& n) { return n.get() == node; });
  if (at == links.end()) return;
  int a = static_cast<int>(at - links.begin()) - before;
  int upper = count - shortest - 1;
  if (a < 0 || a >= count - 1) {
    if (!isLastElement) return;
    a = count - shortest - 1;
    upper = a;
  }

  // The copy keeps the left piece; its links move on with the velocities of the originals.
  engine::SceneObject* copyObject = engine::Instantiate(gameObject(), gameObject()->parent());
  Rope* copy = copyObject ? copyObject->GetComponent<Rope>() : nullptr;
  if (!copy) return;
  const std::vector<engine::Ref<RopeNode>> copyLinks = copy->GetNodes();
  for (std::size_t i = 0; i < links.size() && i < copyLinks.size(); ++i) {
    engine::Rigidbody2D* from = links[i]->rb.get();
    engine::Rigidbody2D* to = copyLinks[i]->rb.get();
    if (from && to) {
      to->velocity(from->velocity());
      to->angularVelocity(from->angularVelocity());
    }
    if (from) from->constraints = engine::RigidbodyConstraints2D::None;
  }

  const int index = std::clamp(a, shortest - 1, std::max(upper, shortest - 1));
  TrimRope(index, true);
  copy->TrimRope(index, false);
  isSubCut = true;
  copy->isSubCut = true;
  IsComplete = true;
}

void Rope::TrimRope(int index, bool leftside) {
  const std::vector<engine::Ref<RopeNode>> links = GetNodes();
  const int last = static_cast<int>(links.size()) - 1;
  if (last < 0) return;
  const int edge = std::min(index, last);
  const int from = leftside ? 0 : edge + 1;
  const int to = leftside ? edge : last;
  std::vector<engine::Ref<RopeNode>> kept;
  std::vector<engine::Rigidbody2D*> removedBodies;
  for (int i = from; i <= to && i >= 0; ++i)
    if (RopeNode* n = links[static_cast<std::size_t>(i)].get())
      if (engine::Rigidbody2D* b = n->rb.get()) removedBodies.push_back(b);
  for (int i = 0; i <= last; ++i) {
    RopeNode* n = links[static_cast<std::size_t>(i)].get();
    if (!n) continue;
    if (i >= from && i <= to) {
      engine::Destroy(n->gameObject());
      continue;
    }
    for (engine::Joint2D* j : n->GetComponents<engine::Joint2D>())
      if (std::find(removedBodies.begin(), removedBodies.end(), j->connectedBody.get()) != removedBodies.end())
        engine::Destroy(j);
    kept.emplace_back(n);
  }
  _cachedNodes = std::move(kept);
  if (_cachedNodes.empty()) engine::Destroy(gameObject());
}
