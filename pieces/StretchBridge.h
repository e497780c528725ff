// StretchBridge: a small capsule on a rope link that fills the gap between this link's left end and
// the joined link's right end while the rope stretches, so nothing slips through between links. It
// removes itself once either link or the joint is gone.
#pragma once

#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/physics/Joint2D.h"

class RopeNode;

class StretchBridge : public engine::Behaviour {
 public:
  engine::Ref<engine::Joint2D> joint;  // the hinge joining the two links
  engine::Ref<engine::CapsuleCollider2D> capCol;  // on this link
  engine::Ref<RopeNode> thisNode;
  engine::Ref<RopeNode> thatNode;

  static void Fields(engine::FieldTable<StretchBridge>& t);

  // Sets the parts and keeps the capsule out of contact with both links' colliders.
  void Bind(RopeNode* self, RopeNode* other, engine::Joint2D* hinge, engine::CapsuleCollider2D* capsule);
  // A copied bridge (a cut rope's copy) ignores its copied links again.
  void Start() override;
  // Stretches the capsule over the gap, or removes the bridge when a part is gone.
  void LateUpdate() override;

 private:
  void IgnoreLinks();
};
