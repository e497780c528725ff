/*
 * Refits a capsule between two rope links in LateUpdate, after the frame's Update calls. Bind and
 * Start both make the capsule ignore the links' own colliders, which it overlaps or touches by
 * design.
 */
#include "pieces/StretchBridge.h"

#include <cmath>

#include "pieces/RopeNode.h"
#include "platform/engine/physics/Physics2D.h"

void StretchBridge::Fields(engine::FieldTable<StretchBridge>& t) {
  t.Field("joint", &StretchBridge::joint)
      .Field("capCol", &StretchBridge::capCol)
      .Field("thisNode", &StretchBridge::thisNode)
      .Field("thatNode", &StretchBridge::thatNode);
}

void StretchBridge::Bind(RopeNode* self, RopeNode* other, engine::Joint2D* hinge, engine::CapsuleCollider2D* capsule) {
  thisNode = self;
  thatNode = other;
  joint = hinge;
  capCol = capsule;
  // Must follow the assignments above, because IgnoreLinks reads capCol and both nodes from the
  // fields.
  IgnoreLinks();
}

void StretchBridge::Start() { IgnoreLinks(); }

void StretchBridge::IgnoreLinks() {
  engine::CapsuleCollider2D* cap = capCol.get();
  if (!cap) return;
  for (const engine::Ref<RopeNode>& node : {thisNode, thatNode})
    if (RopeNode* n = node.get())
      if (engine::Collider2D* c = n->col.get()) engine::Physics2D::IgnoreCollision(cap, c, true);
}

void StretchBridge::LateUpdate() {
  RopeNode* self = thisNode.get();
  RopeNode* other = thatNode.get();
  engine::CapsuleCollider2D* cap = capCol.get();
  if (!self || !other || !joint || !cap) {
    // The capsule goes too, but only when it sits on this object; one belonging to another object
    // is left alone.
    if (cap && cap->gameObject() == gameObject()) engine::Destroy(cap);
    engine::Destroy(this);
    return;
  }
  // In this link's space: the other link's right end and this link's left end.
  const engine::Vector3 otherEnd =
      other->transform()->TransformPoint(engine::Vector3(other->nodeLength / 2.0f, 0.0f, 0.0f));
  // With both lengths 1 and the other end at x = -0.7 here, q.x is -0.5: the capsule is centred at
  // -0.6 and is 0.2 wide. Its height stays as it was.
  const engine::Vector3 p = self->transform()->InverseTransformPoint(otherEnd);
  const engine::Vector2 q(-self->nodeLength / 2.0f, 0.0f);
  cap->offset = engine::Vector2((q.x + p.x) / 2.0f, (q.y + p.y) / 2.0f);
  cap->size = engine::Vector2(std::fabs(p.x - q.x), cap->size.y);
}
