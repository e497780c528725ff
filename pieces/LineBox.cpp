/*
 * Copies a drawn line's points into an edge collider, passing each through world space.
 */
#include "pieces/LineBox.h"

#include <vector>

void LineBox::Fields(engine::FieldTable<LineBox>& t) {
  t.Field("edgeCollider", &LineBox::edgeCollider)
      .Field("width", &LineBox::width, 0.5f)
      .Field("lineRenderer", &LineBox::lineRenderer);
}

void LineBox::UpdateCollisider() {
  if (!lineRenderer) lineRenderer = GetComponent<engine::LineRenderer>();
  engine::EdgeCollider2D* edge = edgeCollider.get();
  const engine::LineRenderer* line = lineRenderer.get();
  if (!edge || !line) return;
  edge->edgeRadius = width * 0.5f;
  const engine::Transform* from = line->transform();
  const engine::Transform* to = edge->transform();
  std::vector<engine::Vector2> points;
  points.reserve(line->positions.size());
  for (const engine::Vector3& p : line->positions) {
    // With unscaled, unrotated objects, local point (1, 0) on a line at (5, 2) is world (6, 2),
    // which an edge at (4, 2) stores as (2, 0).
    const engine::Vector3 world = line->useWorldSpace ? p : from->TransformPoint(p);
    const engine::Vector3 local = to->InverseTransformPoint(world);
    points.emplace_back(local.x, local.y);
  }
  edge->SetPoints(std::move(points));
}
