#include "pieces/RopeNode.h"

#include "pieces/Rope.h"

void RopeNode::Fields(engine::FieldTable<RopeNode>& t) {
  t.Field("rb", &RopeNode::rb)
      .Field("col", &RopeNode::col)
      .Field("rend", &RopeNode::rend)
      .Field("nodeLength", &RopeNode::nodeLength, 1.0f);
}

void RopeNode::CutAt(engine::Vector3 worldPosition, bool isLastElement) {
  Rope* rope = GetComponentInParent<Rope>(true);
  if (!rope) {
    engine::Log::Error("No rope to manage the cut");
    return;
  }
  const engine::Vector3 local = transform()->InverseTransformPoint(worldPosition);
  const int before = local.x < 0.0f ? 1 : 0;
  rope->SplitRopeAt(this, before, isLastElement);
}
