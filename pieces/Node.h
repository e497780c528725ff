// Node: one vertex of a small undirected graph that level objects carry, along which something
// spreads from a start node. Each node has a kind, its neighbours and a mark set once the spread has
// reached it. Links are kept two-sided by LinkNode / NodeUtility; a destroyed node leaves every
// neighbour's list.
#pragma once

#include <vector>

#include "pieces/NodeType.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"

class Node : public engine::Behaviour {
 public:
  ::NodeType type = ::NodeType::Normal;
  std::vector<engine::Ref<Node>> neighbours;  // never the same node twice
  bool HadSpread = false;

  static void Fields(engine::FieldTable<Node>& t);

  ::NodeType NodeType() const { return type; }
  bool IsDynamic() const { return type == ::NodeType::Dynamic; }
  bool IsRootDynamic() const { return type == ::NodeType::RootDynamic; }
  bool IsStartCurveFixed() const { return type == ::NodeType::StartCurveFixed; }
  bool IsEndCurveFixed() const { return type == ::NodeType::EndCurveFixed; }
  bool IsStartNode() const { return type == ::NodeType::StartNode; }
  bool IsFinishNode() const { return type == ::NodeType::FinishNode; }
  bool CanSpreadHere() const { return !HadSpread; }
  // World position, x and y.
  engine::Vector2 Position() const;
  int NeighbourCount() const { return static_cast<int>(neighbours.size()); }
  // The first neighbour, or null when there is none.
  Node* NeighbourOfDynamic() const;

  // The live neighbours the spread has not reached yet, in list order.
  std::vector<Node*> Next() const;
  // One-sided: appends other unless it is already there (or is null or this node).
  void AddNeighbour(Node* other);
  void RemoveNeighbour(Node* other);
  // One-sided: the former neighbours keep their link to this node.
  void RemoveAllNeighbour() { neighbours.clear(); }
  // Two-sided link and unlink.
  void LinkNode(Node* other);
  void RemoveLinkWithNode(Node* other);
  bool HadNeighbour(const Node* other) const;

  // Unlinks this node from every neighbour.
  void OnDestroy() override;
};
