// Rope: the owner of a chain of RopeNode links. A cut splits it in two: the rope keeps the links
// after the cut and a copy of it keeps the links up to the cut, each copy link moving on as its
// original did.
#pragma once

#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "pieces/RopeNode.h"

class Rope : public engine::Behaviour {
 public:
  int32_t shortestNodeCount = 1;  // the fewest links each piece of a cut keeps
  bool isSubCut = false;          // set on both pieces of a cut
  bool isFadingOut = false;       // a fading rope takes no further cut
  bool IsComplete = false;        // set on the piece a cut leaves in place

  static void Fields(engine::FieldTable<Rope>& t);

  // The links under the rope, in child order; rebuilt when empty or when one was destroyed.
  const std::vector<engine::Ref<RopeNode>>& GetNodes();
  // The cut at node (before: 1 to cut on its left side). A cut at the left half of the first link or
  // the right half of the last one cuts nothing unless isLastElement asks to cut off the last link.
  // A rope of fewer than twice shortestNodeCount links is not cut.
  void SplitRopeAt(RopeNode* node, int before, bool isLastElement);
  // Removes links 0..index (leftside) or index+1..last, with the joints that held the others to them;
  // a rope left without links destroys itself.
  void TrimRope(int index, bool leftside);

 private:
  std::vector<engine::Ref<RopeNode>> _cachedNodes;
};
