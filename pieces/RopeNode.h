// RopeNode: one link of a rope. The finger cuts the rope at a link: CutAt hands the cut to the Rope
// that owns the link, on the side of the link the finger touched. A link also says how it is held to
// the world, which decides which piece of a cut fades away.
#pragma once

#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/physics/Rigidbody2D.h"
#include "platform/engine/render/SpriteRenderer.h"

class StretchBridge;

class RopeNode : public engine::Behaviour {
 public:
  engine::Ref<engine::Rigidbody2D> rb;
  engine::Ref<engine::Collider2D> col;  // on the layer "Rope"
  engine::Ref<engine::SpriteRenderer> rend;
  float nodeLength = 1.0f;  // in the link's own space
  engine::Ref<StretchBridge> stretchBridge;  // the gap filler made for this link, or none

  static void Fields(engine::FieldTable<RopeNode>& t);

  // Cuts the owning rope here: before is 1 when worldPosition lies on the link's left half (negative
  // x in the link's own space). Logs an error and does nothing when no Rope is among the parents.
  void CutAt(engine::Vector3 worldPosition, bool isLastElement);
  // Hides the link's sprite when the rope is drawn as a line, shows it otherwise.
  void SetUseLineRenderer(bool b);
  // 0: not held; 1: welded to the world; 2: pinned to the world. The first enabled joint on the link
  // that has no connected body decides (a weld gives 1, a hinge 2, any other joint 0).
  int GetFixedType() const;
};
