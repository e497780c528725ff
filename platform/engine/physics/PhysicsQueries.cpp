// Scene queries: raycasts and overlaps of points, circles, boxes and colliders, with layer masks.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "platform/engine/object/Runtime.h"
#include "platform/engine/object/SceneObject.h"
#include "platform/engine/object/Transform.h"
#include "platform/engine/physics/Physics2D.h"
#include "platform/engine/physics/PhysicsInternal.h"
#include "platform/engine/physics/PhysicsWorld.h"
#include "platform/engine/system/Log.h"

namespace engine {

namespace {
using namespace detail;

// The null test comes first, so callers may pass the result of ColliderOf unchecked. The layer is
// a bit number in the mask: a mask of 5 (bits 0 and 2) admits layers 0 and 2.
bool PassesQuery(const Collider2D* c, int32_t mask) {
  if (!c || c->IsDestroyed()) return false;
  if (!(mask & (1 << c->gameObject()->layer()))) return false;
  if (c->isTrigger && !settings().hitTriggers) return false;
  return true;
}

void AddUnique(std::vector<Collider2D*>& out, Collider2D* c) {
  // A collider built from several fixtures is listed once, at the place where it was first found.
  if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Queries

namespace {

detail::PhysicsWorld* QueryWorld() {
  auto* w = detail::PhysicsWorld::Current();
  // Changes made to the scene since the last step have to reach the Box2D world before it is asked
  // anything.
  if (w) w->Sync();
  return w;
}

// Two stages: the shape's bounding box picks candidate fixtures cheaply, then b2TestOverlap
// decides on the real shapes. The child index names one part of the shape, such as one edge of a
// chain. A null exclude leaves no body out.
std::vector<Collider2D*> OverlapShape(detail::PhysicsWorld* w, const b2Shape& shape, int child,
                                      const b2Transform& xf, int32_t mask, const b2Body* exclude) {
  std::vector<Collider2D*> out;
  b2AABB box;
  shape.ComputeAABB(&box, xf, child);
  AabbCollector q;
  w->world().QueryAABB(&q, box);
  for (b2Fixture* f : q.fixtures) {
    Collider2D* c = detail::ColliderOf(f);
    if (!c || f->GetBody() == exclude || !PassesQuery(c, mask)) continue;
    // Already accepted through another of its fixtures, so the exact test can be skipped.
    if (std::find(out.begin(), out.end(), c) != out.end()) continue;
    for (int i = 0; i < f->GetShape()->GetChildCount(); ++i)
      if (b2TestOverlap(&shape, child, f->GetShape(), i, xf, f->GetBody()->GetTransform())) {
        out.push_back(c);
        break;
      }
  }
  return out;
}

class RayCollector : public b2RayCastCallback {
 public:
  int32_t mask;
  std::vector<std::pair<b2Fixture*, b2RayCastOutput>> hits;
  float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
    // Returning -1 makes Box2D carry on as if the fixture were not there, so a filtered collider
    // does not block the ray.
    if (!PassesQuery(detail::ColliderOf(f), mask)) return -1.0f;
    static_cast<void>(point);
    b2RayCastOutput o;
    o.normal = normal;
    o.fraction = fraction;
    hits.emplace_back(f, o);
    // Returning 1 keeps the ray at full length, so hits behind this one are reported as well. They
    // come in no order of distance, and RaycastAll sorts them.
    return 1.0f;
  }
};

}  // namespace

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance, int32_t layerMask) {
  std::vector<RaycastHit2D> out;
  auto* w = QueryWorld();
  if (!w) return out;
  const Vector2 dir = direction.normalized();
  // A ray needs a finite end point, so an infinite or NaN distance becomes 1.0e6, and a negative
  // one becomes 0.
  const float length = std::isfinite(distance) ? std::max(distance, 0.0f) : 1.0e6f;
  auto inside = OverlapPointAll(origin, layerMask);
  // Box2D cannot cast a ray whose two ends coincide. The answer is then the colliders that hold
  // the origin, whatever startInColliders says.
  if (length == 0.0f || dir == Vector2::zero()) {
    for (Collider2D* c : inside) {
      RaycastHit2D h;
      h.collider_ = c;
      h.point = origin;
      h.normal = -dir;
      out.push_back(h);
    }
    return out;
  }
  if (settings().startInColliders)
    for (Collider2D* c : inside) {
      RaycastHit2D h;
      h.collider_ = c;
      h.point = origin;
      h.normal = -dir;
      out.push_back(h);
    }
  RayCollector rc;
  rc.mask = layerMask;
  const b2Vec2 p1 = ToB2(origin), p2 = ToB2(origin + dir * length);
  w->world().RayCast(&rc, p1, p2);
  for (auto& [f, o] : rc.hits) {
    Collider2D* c = detail::ColliderOf(f);
    auto it = std::find_if(out.begin(), out.end(), [c](const RaycastHit2D& h) { return h.collider() == c; });
    // One hit per collider, the nearest: fractions 0.6 then 0.2 replace the entry, while 0.2 then
    // 0.6 leave it as it is.
    if (it != out.end() && it->fraction <= o.fraction) continue;
    RaycastHit2D h;
    h.collider_ = c;
    h.fraction = o.fraction;
    // The fraction runs from 0 to 1 along the ray, so 0.25 of a length of 8 is a distance of 2.
    h.distance = o.fraction * length;
    h.point = origin + dir * h.distance;
    h.normal = FromB2(o.normal);
    if (it != out.end()) *it = h;
    else out.push_back(h);
  }
  // Raycast takes the front element, so it depends on this order. Being stable, the sort keeps
  // hits at equal distance in the order they were added.
  std::stable_sort(out.begin(), out.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
  return out;
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int32_t layerMask) {
  auto all = RaycastAll(origin, direction, distance, layerMask);
  return all.empty() ? RaycastHit2D{} : all.front();
}

RaycastHit2D Physics2D::Linecast(Vector2 start, Vector2 end, int32_t layerMask) {
  // RaycastAll normalizes the direction, so the magnitude is passed as the distance to end the ray
  // at the end point. Equal points give length 0 and fall back to the point test.
  return Raycast(start, end - start, (end - start).magnitude(), layerMask);
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int32_t layerMask) {
  std::vector<Collider2D*> out;
  auto* w = QueryWorld();
  if (!w) return out;
  const b2Vec2 p = ToB2(point);
  b2AABB box;
  // The tree is searched by box, so the point gets a margin of 1e-4 each way. TestPoint below
  // makes the real decision.
  box.lowerBound = p - b2Vec2(1e-4f, 1e-4f);
  box.upperBound = p + b2Vec2(1e-4f, 1e-4f);
  AabbCollector q;
  w->world().QueryAABB(&q, box);
  for (b2Fixture* f : q.fixtures) {
    Collider2D* c = detail::ColliderOf(f);
    // Box2D's TestPoint is false for edges and chains, which have no inside, so such fixtures are
    // not found by a point.
    if (PassesQuery(c, layerMask) && f->TestPoint(p)) AddUnique(out, c);
  }
  return out;
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int32_t layerMask) {
  auto all = OverlapPointAll(point, layerMask);
  // The front is the first one the box query yielded, with no ranking by depth or distance.
  return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 point, float radius, int32_t layerMask) {
  auto* w = QueryWorld();
  if (!w) return {};
  b2CircleShape s;
  // A negative radius is treated as 0.
  s.m_radius = std::max(radius, 0.0f);
  return OverlapShape(w, s, 0, b2Transform(ToB2(point), b2Rot(0.0f)), layerMask, nullptr);
}

Collider2D* Physics2D::OverlapCircle(Vector2 point, float radius, int32_t layerMask) {
  auto all = OverlapCircleAll(point, radius, layerMask);
  return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vector2 point, Vector2 size, float angle, int32_t layerMask) {
  auto* w = QueryWorld();
  if (!w) return {};
  // SetAsBox takes half sizes, so a 4 by 2 box passes 2 and 1. The sign of the size is ignored,
  // and a size of zero is raised to b2_linearSlop to keep the polygon from collapsing.
  const float hx = std::max(std::fabs(size.x) * 0.5f, b2_linearSlop), hy = std::max(std::fabs(size.y) * 0.5f, b2_linearSlop);
  b2PolygonShape s;
  s.SetAsBox(hx, hy);
  // Box2D gives polygons a thin skin by default; without this the box would also reach things just
  // outside its size.
  s.m_radius = 0.0f;
  return OverlapShape(w, s, 0, b2Transform(ToB2(point), b2Rot(angle * kDegToRad)), layerMask, nullptr);
}

Collider2D* Physics2D::OverlapBox(Vector2 point, Vector2 size, float angle, int32_t layerMask) {
  auto all = OverlapBoxAll(point, size, angle, layerMask);
  return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapCollider(const Collider2D* collider, int32_t layerMask) {
  std::vector<Collider2D*> out;
  auto* w = QueryWorld();
  if (!w || !collider) return out;
  // Each child of each fixture is a query of its own, so a chain of three edges runs three, and
  // AddUnique merges the answers. Passing the collider's own body as the exclusion keeps its
  // siblings on that body out of the result.
  for (b2Fixture* f : collider->fixtures()) {
    for (int i = 0; i < f->GetShape()->GetChildCount(); ++i)
      for (Collider2D* c : OverlapShape(w, *f->GetShape(), i, f->GetBody()->GetTransform(), layerMask, f->GetBody()))
        if (c != collider) AddUnique(out, c);
  }
  return out;
}


}  // namespace engine
