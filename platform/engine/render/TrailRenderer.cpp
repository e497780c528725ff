/*
 * Records where an object has been and draws those points as a strip that narrows, fades or tiles
 * along its length. LateUpdate() drives it: it refreshes the clock, drops expired points, then
 * records the current position if it is far enough from the last one. Points are stored oldest
 * first, while BuildMesh() walks them newest first, so 0 is the head and 1 the tail for width and
 * colour.
 */
#include "platform/engine/render/TrailRenderer.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/render/SpriteAssets.h"

namespace engine {

void TrailRenderer::Fields(FieldTable<TrailRenderer>& t) {
  t.Field("time", &TrailRenderer::time)
      .Field("minVertexDistance", &TrailRenderer::minVertexDistance)
      .Field("emitting", &TrailRenderer::emitting)
      .Field("autodestruct", &TrailRenderer::autodestruct)
      .Field("startWidth", &TrailRenderer::startWidth)
      .Field("endWidth", &TrailRenderer::endWidth)
      .Field("widthMultiplier", &TrailRenderer::widthMultiplier)
      .Field("widthCurve", &TrailRenderer::widthCurve)
      .Field("colorGradient", &TrailRenderer::colorGradient)
      .Field("textureMode", &TrailRenderer::textureMode)
      .Field("textureScale", &TrailRenderer::textureScale);
  AddRendererFields(t);
}

Vector3 TrailRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount())
    throw std::out_of_range("TrailRenderer position index " + std::to_string(index) + " out of range");
  return points_[static_cast<std::size_t>(index)].position;
}

// The birth time is now_, last refreshed by OnEnable() or LateUpdate(). Appending keeps the points
// sorted by age, which Expire() relies on.
void TrailRenderer::AddPosition(const Vector3& position) {
  points_.push_back({position, now_});
  hadPoints_ = true;
}

// With no curve keys, widths 1 to 0 and a multiplier of 2, t = 0.25 gives 0.75 * 2 = 1.5. Negative
// results become 0.
float TrailRenderer::WidthAt(float t) const {
  const float w = widthCurve.length() > 0 ? widthCurve.Evaluate(t) : Mathf::Lerp(startWidth, endWidth, t);
  return std::max(0.0f, w * widthMultiplier);
}

void TrailRenderer::OnEnable() {
  now_ = Time::timeAsDouble();
  // A trail starts where the object is, not where it was when last seen.
  points_.clear();
}

// Erases the leading run of points that are too old; the search stops at the first live one. With
// time = 5 and now_ = 12, a point born at 7 goes. A negative time counts as 0.
void TrailRenderer::Expire() {
  const double oldest = now_ - static_cast<double>(std::max(0.0f, time));
  auto firstAlive = std::find_if(points_.begin(), points_.end(), [&](const Point& p) { return p.born > oldest; });
  points_.erase(points_.begin(), firstAlive);
}

void TrailRenderer::LateUpdate() {
  now_ = Time::timeAsDouble();
  Expire();
  if (emitting) {
    const Vector3 p = transform()->position();
    // Distance is measured from the last recorded point, not the last frame, so slow movement
    // still adds up to a new point.
    if (points_.empty() || Vector3::Distance(points_.back().position, p) >= minVertexDistance) AddPosition(p);
  }
  // hadPoints_ keeps an object whose trail has not started yet from being destroyed. Clear()
  // leaves it set, so clearing a trail that is not emitting also triggers this.
  if (autodestruct && hadPoints_ && points_.empty() && !emitting) Destroy(gameObject());
}

Bounds TrailRenderer::bounds() const {
  const Vector3 head = transform()->position();
  Bounds b(Vector3(head.x, head.y, 0), Vector3::zero());
  if (points_.empty()) return b;
  for (const Point& p : points_) b.Encapsulate(Vector3(p.position.x, p.position.y, 0));
  float widest = std::max(WidthAt(0.0f), WidthAt(1.0f));
  if (widthCurve.length() > 0)
    for (int i = 0; i <= 32; ++i) widest = std::max(widest, WidthAt(static_cast<float>(i) / 32.0f));
  b.Expand(Vector3(widest * 2.0f, widest * 2.0f, 0));
  return b;
}

void TrailRenderer::BuildMesh(std::vector<Mesh2D>& out) const {
  if (points_.empty()) return;
  // Head first: the object's position while emitting, then the recorded points newest to oldest.
  std::vector<Vector3> chain;
  chain.reserve(points_.size() + 1);
  const Vector3 head = transform()->position();
  // Skipping a head that coincides with the newest point avoids a zero-length first segment.
  if (emitting && Vector3::Distance(points_.back().position, head) > 1e-6f) chain.push_back(head);
  for (auto it = points_.rbegin(); it != points_.rend(); ++it) chain.push_back(it->position);
  if (chain.size() < 2) return;
  std::vector<float> dist(chain.size(), 0.0f);
  for (std::size_t i = 1; i < chain.size(); ++i) dist[i] = dist[i - 1] + Vector3::Distance(chain[i - 1], chain[i]);
  const float total = dist.back();
  const Color tint = material ? material->color : Color::white();
  std::vector<detail::StripPoint> strip;
  strip.reserve(chain.size());
  for (std::size_t i = 0; i < chain.size(); ++i) {
    // Points at distances 0, 1 and 4 get t = 0, 0.25 and 1. If all points coincide, total is 0,
    // and spacing by index avoids dividing by it.
    const float t = total > 0.0f ? dist[i] / total : static_cast<float>(i) / static_cast<float>(chain.size() - 1);
    detail::StripPoint p;
    p.position = Vector2(chain[i].x, chain[i].y);
    p.width = WidthAt(t);
    p.color = Color32(colorGradient.Evaluate(t) * tint);
    // Stretch and DistributePerSegment keep u within 0 to 1, whereas the other two modes can run
    // past 1 and so need the tiling flag below.
    switch (textureMode) {
      case LineTextureMode::Stretch: p.u = t; break;
      case LineTextureMode::Tile: p.u = dist[i] * textureScale.x; break;
      case LineTextureMode::DistributePerSegment: p.u = static_cast<float>(i) / static_cast<float>(chain.size() - 1); break;
      case LineTextureMode::RepeatPerSegment: p.u = static_cast<float>(i) * textureScale.x; break;
    }
    strip.push_back(p);
  }
  Mesh2D mesh;
  mesh.texture = material ? material->mainTexture : nullptr;
  const bool tiles =
      mesh.texture && (textureMode == LineTextureMode::Tile || textureMode == LineTextureMode::RepeatPerSegment);
  detail::BuildStrip(std::move(strip), false, tiles, mesh);
  if (!mesh.Empty()) out.push_back(std::move(mesh));
}

}  // namespace engine
