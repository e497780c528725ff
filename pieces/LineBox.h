// LineBox: a wall whose edge collider follows a drawn line; UpdateCollisider rebuilds the collider
// from the line (a level-making aid).
#pragma once

#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/render/LineRenderer.h"

class LineBox : public engine::Behaviour {
 public:
  engine::Ref<engine::EdgeCollider2D> edgeCollider;
  float width = 0.5f;
  engine::Ref<engine::LineRenderer> lineRenderer;

  static void Fields(engine::FieldTable<LineBox>& t);

  void UpdateCollisider();
};
