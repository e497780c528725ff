/*
 * Turns a touch on a link into a cut request for the Rope above it, and reports from the link's
 * live joints how it is held to the world.
 */
#include "pieces/RopeNode.h"

#include "pieces/Rope.h"
#include "pieces/StretchBridge.h"
#include "platform/engine/physics/Joint2D.h"

void RopeNode::Fields(engine::FieldTable<RopeNode>& t) {
  t.Field("rb", &RopeNode::rb)
      .Field("col", &RopeNode::col)
      .Field("rend", &RopeNode::rend)
      .Field("nodeLength", &RopeNode::nodeLength, 1.0f)
      .Field("stretchBridge", &RopeNode::stretchBridge);
}

void RopeNode::CutAt(engine::Vector3 worldPosition, bool isLastElement) {
  Rope* rope = GetComponentInParent<Rope>(true);
  if (!rope) {
    engine::Log::Error("No rope to manage the cut");
    return;
  }
  const engine::Vector3 local = transform()->InverseTransformPoint(worldPosition);
  // Measured in the link's own space, so left follows its rotation; x = 0 counts as the right
  // half.
  const int before = local.x < 0.0f ? 1 : 0;
  rope->SplitRopeAt(this, before, isLastElement);
}

void RopeNode::SetUseLineRenderer(bool b) {
  if (engine::SpriteRenderer* r = rend.get()) r->enabled(!b);
}

int RopeNode::GetFixedType() const {
  for (engine::Joint2D* j : GetComponents<engine::Joint2D>()) {
    // Disabled, broken or soon-to-be-destroyed joints no longer hold anything, and a connected
    // body means the joint ties links together.
    if (!j->enabled() || j->IsDestroyPending() || j->broken() || j->connectedBody.id() != 0) continue;
    if (dynamic_cast<engine::FixedJoint2D*>(j)) return 1;
    if (dynamic_cast<engine::HingeJoint2D*>(j)) return 2;
    return 0;
  }
  return 0;
}
