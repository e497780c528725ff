/*
 * Edits both ends of a link; as each end refuses duplicates itself, linking again completes a
 * one-sided link without doubling it.
 */
#include "pieces/NodeUtility.h"

#include "pieces/Node.h"

void NodeUtility::LinkNodes(Node* a, Node* b) {
  if (!a || !b || a == b) return;
  a->AddNeighbour(b);
  b->AddNeighbour(a);
}

void NodeUtility::UnlinkNodes(Node* a, Node* b) {
  if (!a || !b) return;
  a->RemoveNeighbour(b);
  b->RemoveNeighbour(a);
}
