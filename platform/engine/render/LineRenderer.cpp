/*
 * Turns a list of points into a textured 2D strip. BuildMesh takes the points from WorldPoints,
 * measures the distance along them, and samples width, colour and u at each one. BuildStrip then
 * offsets each point to a left and a right edge and joins neighbours with quads. The bounds use
 * the same points and widths, so changes to either must keep both in step.
 */
#include "platform/engine/render/LineRenderer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/engine/render/SpriteAssets.h"
#include "platform/engine/object/Transform.h"

namespace engine {

namespace detail {

// Appends to out, and adds nothing for fewer than two distinct points. A closed strip must arrive
// with its first point repeated at the end.
void BuildStrip(std::vector<StripPoint> points, bool closed, bool splitTiles, Mesh2D& out) {
  // Drop consecutive duplicates; they have no direction.
  std::vector<StripPoint> pts;
  pts.reserve(points.size());
  for (const StripPoint& p : points)
    if (pts.empty() || (p.position - pts.back().position).sqrMagnitude() > 1e-12f) pts.push_back(p);
  const std::size_t n = pts.size();
  if (n < 2) return;
  // A loop needs three distinct corners besides the closing repeat of the first.
  const bool join = closed && n >= 4 && (pts.front().position - pts.back().position).sqrMagnitude() <= 1e-12f;

  auto dirOf = [&](std::size_t a, std::size_t b) { return (pts[b].position - pts[a].position).normalized(); };
  std::vector<Vector2> left(n), right(n);
  for (std::size_t i = 0; i < n; ++i) {
    const bool hasPrev = i > 0 || join, hasNext = i + 1 < n || join;
    // For a loop A B C A, n is 4: the first A takes index 2 (C) as previous and the last A takes
    // index 1 (B) as next. Both ends get the same mitre, so the seam closes.
    const std::size_t prev = i > 0 ? i - 1 : n - 2, next = i + 1 < n ? i + 1 : 1;
    const Vector2 dIn = hasPrev ? dirOf(prev, i) : dirOf(i, next);
    const Vector2 dOut = hasNext ? dirOf(i, next) : dIn;
    const Vector2 nIn = Vector2::Perpendicular(dIn), nOut = Vector2::Perpendicular(dOut);
    Vector2 m = nIn + nOut;
    const float half = pts[i].width * 0.5f;
    float len = half;
    if (m.sqrMagnitude() < 1e-8f) {
      m = nIn;  // a full turn back: no mitre
    } else {
      m = m.normalized();
      const float cosHalf = Vector2::Dot(m, nIn);
      // Dividing by the cosine keeps the strip's width through a corner: a right angle gives about
      // 1.41 times half. Sharper turns are capped at twice half, which stops long spikes.
      len = cosHalf > 1e-4f ? std::min(half / cosHalf, half * 2.0f) : half * 2.0f;
    }
    left[i] = pts[i].position + m * len;
    right[i] = pts[i].position - m * len;
  }

  auto vertex = [](Vector2 p, Color32 c, float u, float v) { return Vertex2D{p, c, Vector2(u, v)}; };
  std::vector<float> cuts;
  for (std::size_t a = 0; a + 1 < n; ++a) {
    const std::size_t b = a + 1;
    const float ua = pts[a].u, ub = pts[b].u;
    // Cut points along the segment (fractions), at whole values of u when tiling.
    cuts.assign(1, 0.0f);
    // From u 0.5 to 2.5 the cuts fall at u 1 and 2, fractions 0.25 and 0.75. The cap bounds the
    // quads per segment; whatever remains becomes one last piece.
    if (splitTiles && ub > ua)
      for (float k = std::floor(ua) + 1.0f; k < ub && cuts.size() < 4096; k += 1.0f) cuts.push_back((k - ua) / (ub - ua));
    cuts.push_back(1.0f);
    for (std::size_t c = 0; c + 1 < cuts.size(); ++c) {
      const float f0 = cuts[c], f1 = cuts[c + 1];
      const float u0 = ua + (ub - ua) * f0, u1 = ua + (ub - ua) * f1;
      // Subtracting the whole part turns a piece from u 1 to 2 into 0 to 1, so tiling does not
      // rely on texture wrapping. The small nudge keeps a cut that rounds to just under 1 from
      // flooring to 0.
      const float base = splitTiles ? std::floor(u0 + 1e-5f) : 0.0f;
      const Color32 c0 = Color32::LerpUnclamped(pts[a].color, pts[b].color, f0);
      const Color32 c1 = Color32::LerpUnclamped(pts[a].color, pts[b].color, f1);
      const Vector2 l0 = Vector2::LerpUnclamped(left[a], left[b], f0), l1 = Vector2::LerpUnclamped(left[a], left[b], f1);
      const Vector2 r0 = Vector2::LerpUnclamped(right[a], right[b], f0),
                    r1 = Vector2::LerpUnclamped(right[a], right[b], f1);
      out.AddQuad(vertex(r0, c0, u0 - base, 1.0f), vertex(l0, c0, u0 - base, 0.0f), vertex(l1, c1, u1 - base, 0.0f),
                  vertex(r1, c1, u1 - base, 1.0f));
    }
  }
}

}  // namespace detail

void LineRenderer::Fields(FieldTable<LineRenderer>& t) {
  t.Field("positions", &LineRenderer::positions)
      .Field("useWorldSpace", &LineRenderer::useWorldSpace)
      .Field("loop", &LineRenderer::loop)
      .Field("startWidth", &LineRenderer::startWidth)
      .Field("endWidth", &LineRenderer::endWidth)
      .Field("widthMultiplier", &LineRenderer::widthMultiplier)
      .Field("widthCurve", &LineRenderer::widthCurve)
      .Field("colorGradient", &LineRenderer::colorGradient)
      .Field("textureMode", &LineRenderer::textureMode)
      .Field("textureScale", &LineRenderer::textureScale);
  AddRendererFields(t);
}

// A negative count empties the list.
void LineRenderer::positionCount(int count) { positions.resize(static_cast<std::size_t>(std::max(0, count))); }

void LineRenderer::SetPosition(int index, const Vector3& position) {
  if (index < 0 || index >= positionCount())
    throw std::out_of_range("LineRenderer position index " + std::to_string(index) + " out of range");
  positions[static_cast<std::size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount())
    throw std::out_of_range("LineRenderer position index " + std::to_string(index) + " out of range");
  return positions[static_cast<std::size_t>(index)];
}

// SetFromTo takes both ends, so the other end is read first and passed back.
void LineRenderer::startColor(Color c) {
  Color end = endColor();
  colorGradient.SetFromTo(c, end);
}

void LineRenderer::endColor(Color c) {
  Color start = startColor();
  colorGradient.SetFromTo(start, c);
}

// A curve with any key replaces the start and end widths. Without one, widths 1 and 3 with
// multiplier 0.5 give 1 at t 0.5. Clamping at zero keeps the edges from swapping sides.
float LineRenderer::WidthAt(float t) const {
  const float w = widthCurve.length() > 0 ? widthCurve.Evaluate(t) : Mathf::Lerp(startWidth, endWidth, t);
  return std::max(0.0f, w * widthMultiplier);
}

// Drops z. Only positions go through the transform, so its scale does not affect the width.
std::vector<Vector2> LineRenderer::WorldPoints() const {
  std::vector<Vector2> out;
  out.reserve(positions.size());
  if (useWorldSpace) {
    for (const Vector3& p : positions) out.emplace_back(p.x, p.y);
  } else {
    const Matrix4x4 m = transform()->localToWorldMatrix();
    for (const Vector3& p : positions) out.push_back(Vector2(m.MultiplyPoint3x4(p)));
  }
  return out;
}

Bounds LineRenderer::bounds() const {
  const std::vector<Vector2> pts = WorldPoints();
  if (pts.empty()) return Renderer::bounds();
  // Seeding with the first point keeps the world origin out of the box.
  Bounds b(Vector3(pts[0].x, pts[0].y, 0), Vector3::zero());
  for (const Vector2& p : pts) b.Encapsulate(Vector3(p.x, p.y, 0));
  // Mitres reach at most twice the half width from a point.
  float widest = 0.0f;
  if (widthCurve.length() > 0) {
    // A curve may peak between its ends, so 33 evenly spaced samples are taken; a plain blend is
    // widest at one end.
    for (int i = 0; i <= 32; ++i) widest = std::max(widest, WidthAt(static_cast<float>(i) / 32.0f));
  } else {
    widest = std::max(WidthAt(0.0f), WidthAt(1.0f));
  }
  // A width of 1 can reach 1 unit to either side, hence 2 per axis.
  b.Expand(Vector3(widest * 2.0f, widest * 2.0f, 0));
  return b;
}

void LineRenderer::BuildMesh(std::vector<Mesh2D>& out) const {
  const std::vector<Vector2> pts = WorldPoints();
  if (pts.size() < 2) return;
  // Two points cannot form a loop, so they are drawn as an open line.
  const bool closed = loop && pts.size() > 2;
  // Distance along the line to each point (and to the closing point).
  std::vector<float> dist(pts.size() + 1, 0.0f);
  for (std::size_t i = 1; i < pts.size(); ++i) dist[i] = dist[i - 1] + Vector2::Distance(pts[i - 1], pts[i]);
  dist[pts.size()] = dist[pts.size() - 1] + (closed ? Vector2::Distance(pts.back(), pts.front()) : 0.0f);
  const float total = closed ? dist[pts.size()] : dist[pts.size() - 1];
  const std::size_t segments = closed ? pts.size() : pts.size() - 1;
  const Color tint = material ? material->color : Color::white();
  std::shared_ptr<Texture> texture = material ? material->mainTexture : nullptr;

  std::vector<detail::StripPoint> strip;
  strip.reserve(pts.size() + 1);
  const std::size_t count = closed ? pts.size() + 1 : pts.size();
  for (std::size_t i = 0; i < count; ++i) {
    // For a closed unit square the distances are 0 to 4, so the third point gets t = 2 / 4 = 0.5.
    // When all points coincide, the index fraction avoids dividing by zero.
    const float t = total > 0.0f ? dist[i] / total : static_cast<float>(i) / static_cast<float>(segments);
    detail::StripPoint p;
    // The modulo brings the extra closing entry back to the first point.
    p.position = pts[i % pts.size()];
    p.width = WidthAt(t);
    p.color = Color32(colorGradient.Evaluate(t) * tint);
    switch (textureMode) {
      case LineTextureMode::Stretch: p.u = t; break;
      // The u follows distance: 3 units along at scale 0.5 gives 1.5.
      case LineTextureMode::Tile: p.u = dist[i] * textureScale.x; break;
      case LineTextureMode::DistributePerSegment: p.u = static_cast<float>(i) / static_cast<float>(segments); break;
      case LineTextureMode::RepeatPerSegment: p.u = static_cast<float>(i) * textureScale.x; break;
    }
    strip.push_back(p);
  }
  Mesh2D mesh;
  mesh.texture = texture;
  // Without a texture u has no visible effect, so the extra cuts are skipped.
  const bool tiles = texture && (textureMode == LineTextureMode::Tile || textureMode == LineTextureMode::RepeatPerSegment);
  detail::BuildStrip(std::move(strip), closed, tiles, mesh);
  // Coinciding points leave no quads, and no mesh is handed on.
  if (!mesh.Empty()) out.push_back(std::move(mesh));
}

}  // namespace engine
