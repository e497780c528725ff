// NodeUtility: the two-sided link and unlink of any two spread graph nodes. Null nodes are ignored.
#pragma once

class Node;

class NodeUtility {
 public:
  NodeUtility() = delete;
  static void LinkNodes(Node* a, Node* b);
  static void UnlinkNodes(Node* a, Node* b);
};
