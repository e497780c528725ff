/*
 * Keeps each node's half of a link in its own list; the two-sided calls go through NodeUtility,
 * which edits both halves with AddNeighbour and RemoveNeighbour. Entries may outlive their node,
 * so readers test the Ref first. Next feeds the spread with live nodes whose HadSpread is still
 * false; no method here sets that mark.
 */
#include "pieces/Node.h"

#include <algorithm>

#include "pieces/NodeUtility.h"

void Node::Fields(engine::FieldTable<Node>& t) {
  t.Field("type", &Node::type).Field("neighbours", &Node::neighbours).Field("HadSpread", &Node::HadSpread);
}

engine::Vector2 Node::Position() const {
  const engine::Vector3 p = transform()->position();
  return engine::Vector2(p.x, p.y);
}

// Looks at the front entry alone: if that node is gone the result is null even when later
// neighbours live.
Node* Node::NeighbourOfDynamic() const { return neighbours.empty() ? nullptr : neighbours.front().get(); }

std::vector<Node*> Node::Next() const {
  std::vector<Node*> out;
  for (const engine::Ref<Node>& n : neighbours)
    if (Node* live = n.get(); live && !live->HadSpread) out.push_back(live);
  return out;
}

void Node::AddNeighbour(Node* other) {
  // The HadNeighbour test keeps the list free of duplicates.
  if (!other || other == this || HadNeighbour(other)) return;
  neighbours.emplace_back(other);
}

void Node::RemoveNeighbour(Node* other) {
  if (!other) return;
  // A link whose node is already gone goes too.
  std::erase_if(neighbours, [other](const engine::Ref<Node>& n) { return !n || n.get() == other; });
}

void Node::LinkNode(Node* other) { NodeUtility::LinkNodes(this, other); }

void Node::RemoveLinkWithNode(Node* other) { NodeUtility::UnlinkNodes(this, other); }

bool Node::HadNeighbour(const Node* other) const {
  return other && std::any_of(neighbours.begin(), neighbours.end(),
                              [other](const engine::Ref<Node>& n) { return n.get() == other; });
}

void Node::OnDestroy() {
  // A copy: unlinking edits the list being walked.
  const std::vector<engine::Ref<Node>> former = neighbours;
  for (const engine::Ref<Node>& n : former)
    if (Node* live = n.get()) live->RemoveNeighbour(this);
  neighbours.clear();
}
