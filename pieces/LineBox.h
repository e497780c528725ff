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
  float width = 0.5f;  // the wall's thickness: the edge's radius is half of it
  engine::Ref<engine::LineRenderer> lineRenderer;  // the line on this object when unset

  static void Fields(engine::FieldTable<LineBox>& t);

  // Lays the edge along the line's points, in order, where the line is drawn (world-space and
  // local-space lines alike, whichever objects carry the two), with radius width / 2. Without an edge
  // collider, or without a line, nothing changes.
  void UpdateCollisider();
};
