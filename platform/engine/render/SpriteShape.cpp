/*
 * Stores an editable spline and turns it into a filled polygon and an edge strip. Spline::Sample
 * flattens the control points into a polyline with a width multiplier per sample, and both the
 * mesh and the bounds are built from those samples. TriangulatePolygon fills a closed outline,
 * while the strip builder draws the edge. Everything is computed in local space first and moved
 * through the transform at the end, so the object's scale also affects the edge width.
 */
#include "platform/engine/render/SpriteShape.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/engine/render/LineRenderer.h"
#include "platform/engine/render/SpriteAssets.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/object/Transform.h"

namespace engine {

void SplineControlPoint::Fields(FieldTable<SplineControlPoint>& t) {
  t.Field("position", &SplineControlPoint::position)
      .Field("leftTangent", &SplineControlPoint::leftTangent)
      .Field("rightTangent", &SplineControlPoint::rightTangent)
      .Field("mode", &SplineControlPoint::mode)
      .Field("height", &SplineControlPoint::height);
}

void Spline::Fields(FieldTable<Spline>& t) {
  t.Field("isOpenEnded", &Spline::isOpenEnded).Field("points", &Spline::points);
}

// The accessors below go through this check, so a bad index throws before the vector is touched.
SplineControlPoint& Spline::At(int index) {
  if (index < 0 || index >= GetPointCount())
    throw std::out_of_range("spline point index " + std::to_string(index) + " out of range");
  return points[static_cast<std::size_t>(index)];
}

// Shares the check of the non-const overload. Nothing is written through the cast, and the result
// is const again for the caller.
const SplineControlPoint& Spline::At(int index) const { return const_cast<Spline*>(this)->At(index); }

// The new point starts with the defaults: Linear mode, zero tangents and height 1. An index equal
// to the count appends, and later points move up by one.
void Spline::InsertPointAt(int index, const Vector3& position) {
  if (index < 0 || index > GetPointCount())
    throw std::out_of_range("spline insert index " + std::to_string(index) + " out of range");
  SplineControlPoint p;
  p.position = position;
  points.insert(points.begin() + index, p);
}

void Spline::RemovePointAt(int index) {
  // Called for its exception alone; erasing with an index out of range would be undefined
  // behaviour.
  At(index);
  points.erase(points.begin() + index);
}

Vector3 Spline::GetPosition(int index) const { return At(index).position; }
void Spline::SetPosition(int index, const Vector3& position) { At(index).position = position; }
Vector3 Spline::GetLeftTangent(int index) const { return At(index).leftTangent; }
Vector3 Spline::GetRightTangent(int index) const { return At(index).rightTangent; }
ShapeTangentMode Spline::GetTangentMode(int index) const { return At(index).mode; }
// Changes the mode and leaves the tangents as they are. Switching to Continuous does not align
// them; that happens the next time one of them is set.
void Spline::SetTangentMode(int index, ShapeTangentMode mode) { At(index).mode = mode; }
float Spline::GetHeight(int index) const { return At(index).height; }
void Spline::SetHeight(int index, float height) { At(index).height = height; }

void Spline::SetLeftTangent(int index, const Vector3& tangent) {
  SplineControlPoint& p = At(index);
  p.leftTangent = tangent;
  // The mirror copies length as well as direction: setting (-1, 0, 0) on the left gives (1, 0, 0)
  // on the right. Other modes keep the sides independent.
  if (p.mode == ShapeTangentMode::Continuous) p.rightTangent = -tangent;
}

void Spline::SetRightTangent(int index, const Vector3& tangent) {
  SplineControlPoint& p = At(index);
  p.rightTangent = tangent;
  if (p.mode == ShapeTangentMode::Continuous) p.leftTangent = -tangent;
}

void Spline::Sample(int detail, std::vector<Vector2>& out, std::vector<float>* heights) const {
  out.clear();
  if (heights) heights->clear();
  const std::size_t n = points.size();
  if (n == 0) return;
  detail = std::clamp(detail, 1, 256);
  // A closed spline of three or more points has one extra segment back to the start. With two
  // points the way back would retrace the same pair, so they are sampled as one segment.
  const std::size_t segments = isOpenEnded || n < 3 ? n - 1 : n;
  auto push = [&](Vector2 p, float h) {
    out.push_back(p);
    if (heights) heights->push_back(h);
  };
  // The first point is pushed once here. Segments then add samples from k = 1 on, because their
  // start is already the end of the one before.
  push(Vector2(points[0].position.x, points[0].position.y), points[0].height);
  for (std::size_t s = 0; s < segments; ++s) {
    const SplineControlPoint& a = points[s];
    const SplineControlPoint& b = points[(s + 1) % n];
    const bool last = s + 1 == segments && segments == n;  // the closing segment ends at the first point
    const Vector2 p0(a.position.x, a.position.y), p3(b.position.x, b.position.y);
    // Linear mode ignores a stored tangent without erasing it. The mode applies per point, so a
    // segment still curves when its other end has a tangent.
    const Vector2 r = a.mode == ShapeTangentMode::Linear ? Vector2() : Vector2(a.rightTangent.x, a.rightTangent.y);
    const Vector2 l = b.mode == ShapeTangentMode::Linear ? Vector2() : Vector2(b.leftTangent.x, b.leftTangent.y);
    const bool curved = r.sqrMagnitude() > 0.0f || l.sqrMagnitude() > 0.0f;
    const int pieces = curved ? detail : 1;
    const Vector2 p1 = p0 + r, p2 = p3 + l;
    for (int k = 1; k <= pieces; ++k) {
      // A closed triangle of straight segments therefore gives 3 samples; with three curved
      // segments at detail 16 it gives 1 + 16 + 16 + 15 = 48.
      if (last && k == pieces) break;  // do not repeat the first point
      const float t = static_cast<float>(k) / static_cast<float>(pieces), u = 1.0f - t;
      // Cubic Bézier weights, which add up to 1: at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8. The
      // height below is blended linearly in t, not by distance along the curve.
      const Vector2 p = p0 * (u * u * u) + p1 * (3.0f * u * u * t) + p2 * (3.0f * u * t * t) + p3 * (t * t * t);
      push(p, a.height + (b.height - a.height) * t);
    }
  }
}

bool TriangulatePolygon(const std::vector<Vector2>& polygon, std::vector<int>& indices) {
  const int n = static_cast<int>(polygon.size());
  if (n < 3) return false;
  // Sums twice the signed area, positive for a counter-clockwise outline; a counter-clockwise unit
  // square gives 2. The sign decides how corners are read below, and an area near zero ends the
  // work early.
  double area = 0.0;
  for (int i = 0, j = n - 1; i < n; j = i++)
    area += static_cast<double>(polygon[j].x) * polygon[i].y - static_cast<double>(polygon[i].x) * polygon[j].y;
  if (std::fabs(area) < 1e-12) return false;
  const bool ccw = area > 0.0;
  std::vector<int> ring(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) ring[static_cast<std::size_t>(i)] = i;
  // Positive when the path from o to a to b turns left, zero when the three are in line.
  auto cross = [](Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); };
  auto inside = [&](Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    // On or within the triangle (counter-clockwise a, b, c).
    return cross(a, b, p) >= 0.0f && cross(b, c, p) >= 0.0f && cross(c, a, p) >= 0.0f;
  };
  // A pass either removes a point from the ring or returns, so the loop ends well within this
  // bound.
  int guard = n * n + 8;
  while (ring.size() > 3 && guard-- > 0) {
    bool clipped = false;
    const std::size_t m = ring.size();
    for (std::size_t i = 0; i < m; ++i) {
      const int ia = ring[(i + m - 1) % m], ib = ring[i], ic = ring[(i + 1) % m];
      Vector2 a = polygon[static_cast<std::size_t>(ia)], b = polygon[static_cast<std::size_t>(ib)],
              c = polygon[static_cast<std::size_t>(ic)];
      // The ear test expects counter-clockwise corners, so a clockwise outline is read backwards
      // here. The emitted indices keep the ring's order, so triangles wind the same way as the
      // polygon.
      if (!ccw) std::swap(a, c);
      if (cross(a, b, c) <= 1e-9f) continue;  // reflex or flat corner
      bool empty = true;
      for (std::size_t j = 0; j < m && empty; ++j) {
        const int k = ring[j];
        if (k == ia || k == ib || k == ic) continue;
        const Vector2 p = polygon[static_cast<std::size_t>(k)];
        // Points that coincide with a corner are ignored by value, since an outline touching
        // itself there would otherwise block the ear: the inside test counts the border as inside.
        if (p == a || p == b || p == c) continue;
        empty = !inside(p, a, b, c);
      }
      if (!empty) continue;
      indices.insert(indices.end(), {ia, ib, ic});
      ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
      clipped = true;
      // The ring has changed, so the search restarts from its first corner with a new size.
      break;
    }
    if (!clipped) {
      // Only flat corners (or a tangled outline) remain: drop a flat one and carry on, else stop.
      bool dropped = false;
      for (std::size_t i = 0; i < ring.size() && !dropped; ++i) {
        const std::size_t mm = ring.size();
        const Vector2 a = polygon[static_cast<std::size_t>(ring[(i + mm - 1) % mm])];
        const Vector2 b = polygon[static_cast<std::size_t>(ring[i])];
        const Vector2 c = polygon[static_cast<std::size_t>(ring[(i + 1) % mm])];
        // A flat corner encloses no area, so removing it leaves no hole, and its neighbours may
        // become ears in the next pass.
        if (std::fabs(cross(a, b, c)) <= 1e-9f) {
          ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
          dropped = true;
        }
      }
      if (!dropped) return false;
    }
  }
  if (ring.size() == 3) {
    const Vector2 a = polygon[static_cast<std::size_t>(ring[0])], b = polygon[static_cast<std::size_t>(ring[1])],
                  c = polygon[static_cast<std::size_t>(ring[2])];
    // A flat remainder adds no triangle but still counts as success.
    if (std::fabs(cross(a, b, c)) > 1e-9f) indices.insert(indices.end(), {ring[0], ring[1], ring[2]});
  }
  return true;
}

void SpriteShapeController::Fields(FieldTable<SpriteShapeController>& t) {
  t.Field("spline", &SpriteShapeController::spline)
      .Field("splineDetail", &SpriteShapeController::splineDetail)
      .Field("fill", &SpriteShapeController::fill)
      .Field("fillColor", &SpriteShapeController::fillColor)
      .Field("edgeColor", &SpriteShapeController::edgeColor)
      .Field("edgeWidth", &SpriteShapeController::edgeWidth)
      .Field("color", &SpriteShapeController::color);
  AddRendererFields(t);
}

// Appends to both meshes, and does nothing with fewer than two samples. Material and controller
// colours are multiplied into one tint for fill and edge.
void SpriteShapeController::BuildLocalMesh(Mesh2D& fillMesh, Mesh2D& edgeMesh) const {
  std::vector<Vector2> pts;
  std::vector<float> heights;
  spline.Sample(splineDetail, pts, &heights);
  if (pts.size() < 2) return;
  const Color tint = material ? color * material->color : color;
  // Counts samples, not control points: a closed spline of two points with one curved segment at
  // detail 16 gives 17 samples and so is filled up to its chord.
  const bool closed = !spline.isOpenEnded && pts.size() >= 3;
  if (fill && closed) {
    std::vector<int> tris;
    // The result is ignored on purpose of drawing: triangles found before a failure are still
    // added to the fill.
    TriangulatePolygon(pts, tris);
    const Color32 k(fillColor * tint);
    // Triangle indices count from the first sample, so they are shifted past vertices already in
    // the mesh.
    const int base = static_cast<int>(fillMesh.vertices.size());
    for (const Vector2& p : pts) fillMesh.vertices.push_back(Vertex2D{p, k, Vector2(0, 0)});
    for (int i : tris) fillMesh.indices.push_back(base + i);
  }
  if (edgeWidth > 0.0f) {
    const Color32 k(edgeColor * tint);
    std::vector<detail::StripPoint> strip;
    strip.reserve(pts.size() + 1);
    for (std::size_t i = 0; i < pts.size(); ++i) strip.push_back({pts[i], edgeWidth * std::max(0.0f, heights[i]), k, 0});
    // Sample leaves out the repeated first point, so it is added here to carry the edge back to
    // its start.
    if (closed) strip.push_back(strip.front());
    detail::BuildStrip(std::move(strip), closed, false, edgeMesh);
  }
}

Bounds SpriteShapeController::bounds() const {
  std::vector<Vector2> pts;
  std::vector<float> heights;
  spline.Sample(splineDetail, pts, &heights);
  if (pts.empty()) return Renderer::bounds();
  Bounds local(Vector3(pts[0].x, pts[0].y, 0), Vector3::zero());
  float tallest = 0.0f;
  for (std::size_t i = 0; i < pts.size(); ++i) {
    local.Encapsulate(Vector3(pts[i].x, pts[i].y, 0));
    // Starting at 0 matches the clamp on negative heights in BuildLocalMesh. The largest
    // multiplier pads the whole box, before the transform, so the padding scales with the object.
    tallest = std::max(tallest, heights[i]);
  }
  if (edgeWidth > 0.0f) local.Expand(Vector3(edgeWidth * tallest * 2.0f, edgeWidth * tallest * 2.0f, 0));
  return TransformBounds(transform()->localToWorldMatrix(), local);
}

void SpriteShapeController::BuildMesh(std::vector<Mesh2D>& out) const {
  Mesh2D fillMesh, edgeMesh;
  BuildLocalMesh(fillMesh, edgeMesh);
  const Matrix4x4 m = transform()->localToWorldMatrix();
  // The fill goes into the list before the edge, and an empty mesh is left out.
  for (Mesh2D* mesh : {&fillMesh, &edgeMesh}) {
    if (mesh->Empty()) continue;
    for (Vertex2D& v : mesh->vertices) v.position = Vector2(m.MultiplyPoint3x4(Vector3(v.position.x, v.position.y, 0)));
    out.push_back(std::move(*mesh));
  }
}

}  // namespace engine
