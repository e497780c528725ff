// Colliders: registration with the world, their shapes in body space, bounds, closest points and the
// convex decomposition of authored polygon outlines.
#include "platform/engine/physics/Collider2D.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <box2d/b2_distance.h>

#include "platform/engine/physics/PhysicsWorld.h"
#include "platform/engine/physics/Rigidbody2D.h"
#include "platform/engine/object/SceneObject.h"
#include "platform/engine/object/Transform.h"

namespace engine {

namespace {
b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
Vector2 FromB2(b2Vec2 v) { return {v.x, v.y}; }
// Twice the signed area of triangle o, a, b: positive when the turn is counter-clockwise. (0,0),
// (1,0), (0,1) gives 1.
float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }
// Shoelace sum over the closed outline, the last point wrapping to the first. Positive means
// counter-clockwise, which Decompose uses to normalise the winding.
float SignedArea(const std::vector<Vector2>& p) {
  float a = 0.0f;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const Vector2 u = p[i], v = p[(i + 1) % p.size()];
    a += u.x * v.y - v.x * u.y;
  }
  return a * 0.5f;
}
}  // namespace

// ---------------------------------------------------------------------------------------------------
// Shape builder

namespace detail {

// Radii get a single factor, since a Box2D circle cannot become an ellipse. The larger axis wins:
// with a world scale of (2, 3), a radius of 0.5 becomes 1.5. Points do not use this factor; Map
// applies the full transform to them.
ShapeBuilder::ShapeBuilder(const Transform* colliderTransform, b2Transform bodyPose, Vector2 offset)
    : transform_(colliderTransform), body_(bodyPose), offset_(offset) {
  const Vector3 s = colliderTransform->lossyScale();
  scale_ = std::max(std::fabs(s.x), std::fabs(s.y));
}

// Goes from collider space through the world into the body's frame, so a collider on a child
// object lands at the right place on an ancestor's body. The offset is added before the transform
// and is therefore scaled and rotated with it.
b2Vec2 ShapeBuilder::Map(Vector2 p) const {
  const Vector3 w = transform_->TransformPoint(Vector3(p.x + offset_.x, p.y + offset_.y, 0.0f));
  return b2MulT(body_, b2Vec2(w.x, w.y));
}

float ShapeBuilder::ScaleRadius(float r) const { return std::fabs(r) * scale_; }

void ShapeBuilder::Circle(Vector2 center, float radius) {
  const float r = ScaleRadius(radius);
  // Written as a negated comparison so that a NaN radius is rejected along with zero.
  if (!(r > 0.0f)) return;
  auto s = std::make_unique<Shape>();
  s->kind = 0;
  s->circle.m_p = Map(center);
  s->circle.m_radius = r;
  shapes.push_back(std::move(s));
}

void ShapeBuilder::Polygon(const std::vector<Vector2>& points, float radius) {
  if (points.size() < 3 || points.size() > b2_maxPolygonVertices) return;
  std::vector<b2Vec2> v;
  std::vector<Vector2> mapped;
  for (Vector2 p : points) {
    v.push_back(Map(p));
    mapped.push_back(FromB2(v.back()));
  }
  // Box2D needs a hull with real area, of at least three corners once it welds the ones closer than
  // half its slop (a shape scaled down to nearly nothing has none).
  if (std::fabs(SignedArea(mapped)) < 1e-6f) return;
  // Corners only counts the distinct points, with the same distance Box2D uses for welding; the
  // full list v is what goes to Set.
  std::vector<b2Vec2> corners;
  for (b2Vec2 p : v) {
    bool welded = false;
    for (b2Vec2 q : corners) welded = welded || b2DistanceSquared(p, q) < 0.25f * b2_linearSlop * b2_linearSlop;
    if (!welded) corners.push_back(p);
  }
  if (corners.size() < 3) return;
  auto s = std::make_unique<Shape>();
  s->kind = 1;
  // Set computes the convex hull itself, so the winding does not matter here. A mirrored scale,
  // which reverses the order of the mapped points, still gives a valid polygon.
  s->polygon.Set(v.data(), static_cast<int32>(v.size()));
  // Without an edge radius the polygon keeps Box2D's own small skin radius.
  if (radius > 0.0f) s->polygon.m_radius = ScaleRadius(radius);
  shapes.push_back(std::move(s));
}

void ShapeBuilder::Chain(const std::vector<Vector2>& points) {
  std::vector<b2Vec2> v;
  for (Vector2 p : points) {
    const b2Vec2 m = Map(p);
    // CreateChain asserts that neighbouring vertices are more than one slop apart. The distance is
    // measured from the last point kept, so a run of tiny steps is skipped until it adds up to
    // enough.
    if (!v.empty() && b2DistanceSquared(v.back(), m) <= b2_linearSlop * b2_linearSlop) continue;
    v.push_back(m);
  }
  if (v.size() < 2) return;
  auto s = std::make_unique<Shape>();
  s->kind = 2;
  // The ghost vertices continue the first and last segments in a straight line, so the open ends
  // do not act as corners. With v[0] = (0,0) and v[1] = (1,0), prev is (-1,0).
  const b2Vec2 prev = v[0] + (v[0] - v[1]);
  const b2Vec2 next = v.back() + (v.back() - v[v.size() - 2]);
  s->chain.CreateChain(v.data(), static_cast<int32>(v.size()), prev, next);
  shapes.push_back(std::move(s));
}

// A rectangle between the two centres plus a circle on each. For a = (0,-0.5), b = (0,0.5) and
// radius 0.25, n is (-0.25,0) and the rectangle spans x from -0.25 to 0.25. When the centres
// coincide there is no direction to normalise, and one circle is enough.
void ShapeBuilder::Capsule(Vector2 a, Vector2 b, float radius) {
  const Vector2 d = b - a;
  const float len = d.magnitude();
  if (len > 1e-5f) {
    const Vector2 n = Vector2(-d.y, d.x) / len * radius;
    Polygon({a - n, b - n, b + n, a + n});
  }
  Circle(a, radius);
  if (len > 1e-5f) Circle(b, radius);
}

}  // namespace detail

// ---------------------------------------------------------------------------------------------------
// Collider2D

Collider2D::~Collider2D() {
  // A slot of -1 means the collider is not registered. The world is reached through Current() and
  // checked, because it may no longer exist at this point.
  if (slot_ >= 0)
    if (auto* w = detail::PhysicsWorld::Current()) w->RemoveCollider(this);
}

void Collider2D::OnEnable() { detail::PhysicsWorld::Get().AddCollider(this); }
void Collider2D::OnDisable() {
  if (auto* w = detail::PhysicsWorld::Current()) w->RemoveCollider(this);
}

// While registered, attached_ is the answer, and null there means the collider sits on its own
// static body. Only an unregistered collider has to search its object and ancestors.
Rigidbody2D* Collider2D::attachedRigidbody() const {
  if (attached_) return attached_;
  if (slot_ >= 0) return nullptr;
  return GetComponentInParent<Rigidbody2D>();
}

Bounds Collider2D::bounds() const {
  // Sync comes before fixtures_ is read, since changed settings or transforms may cause the
  // fixtures to be rebuilt.
  if (auto* w = detail::PhysicsWorld::Current()) w->Sync();
  bool any = false;
  b2AABB all;  // b2Vec2's constructor leaves it unset; every use below follows the first assignment
  all.lowerBound.SetZero();
  all.upperBound.SetZero();
  for (b2Fixture* f : fixtures_)
    for (int i = 0; i < f->GetShape()->GetChildCount(); ++i) {
      b2AABB box;
      f->GetShape()->ComputeAABB(&box, f->GetBody()->GetTransform(), i);
      // The first box is assigned, not combined; combining it with the zeroed start value would
      // stretch the bounds to the world origin.
      if (any) all.Combine(box);
      else all = box, any = true;
    }
  if (!any) return Bounds(transform()->position(), Vector3::zero());
  Bounds b;
  b.SetMinMax(Vector3(all.lowerBound.x, all.lowerBound.y, 0.0f), Vector3(all.upperBound.x, all.upperBound.y, 0.0f));
  return b;
}

// Box2D's chain shapes contain no points, so an edge collider without a radius gives false here
// even for a point on its line.
bool Collider2D::OverlapPoint(Vector2 point) const {
  if (auto* w = detail::PhysicsWorld::Current()) w->Sync();
  for (b2Fixture* f : fixtures_)
    if (f->TestPoint(ToB2(point))) return true;
  return false;
}

// Measures each child shape against a one-vertex proxy with no radius, placed in world space by
// the identity transform, and keeps the nearest result. With no fixtures the loop does not run and
// the input position comes back.
Vector2 Collider2D::ClosestPoint(Vector2 position) const {
  if (auto* w = detail::PhysicsWorld::Current()) w->Sync();
  Vector2 best = position;
  // Negative means no candidate yet; real distances start at 0.
  float bestDistance = -1.0f;
  b2DistanceProxy point;
  const b2Vec2 p = ToB2(position);
  point.Set(&p, 1, 0.0f);
  for (b2Fixture* f : fixtures_)
    for (int i = 0; i < f->GetShape()->GetChildCount(); ++i) {
      b2DistanceInput in;
      in.proxyA.Set(f->GetShape(), i);
      in.proxyB = point;
      in.transformA = f->GetBody()->GetTransform();
      in.transformB.SetIdentity();
      // With radii included, pointA lies on the surface of a circle or rounded polygon instead of
      // on its core.
      in.useRadii = true;
      b2SimplexCache cache;
      // b2Distance reads the cache as a starting simplex, so the count must be zero for a fresh
      // query.
      cache.count = 0;
      b2DistanceOutput out;
      b2Distance(&out, &cache, &in);
      // Chains and edges have no interior, so a zero distance to them is only a point on the line
      // and competes like any other candidate.
      if (out.distance <= 0.0f && f->GetShape()->GetType() != b2Shape::e_chain && f->GetShape()->GetType() != b2Shape::e_edge)
        return position;  // inside
      if (bestDistance < 0.0f || out.distance < bestDistance) {
        bestDistance = out.distance;
        best = FromB2(out.pointA);
      }
    }
  return best;
}

bool Collider2D::IsTouching(const Collider2D* other) const {
  auto* w = detail::PhysicsWorld::Current();
  return w && other && w->IsTouching(this, other);
}

bool Collider2D::IsTouchingLayers(int32_t layerMask) const {
  auto* w = detail::PhysicsWorld::Current();
  return w && w->IsTouchingLayers(this, layerMask);
}

// ---------------------------------------------------------------------------------------------------
// Shapes

void CircleCollider2D::BuildShapes(detail::ShapeBuilder& out) const { out.Circle(Vector2::zero(), radius); }
void CircleCollider2D::ShapeKey(std::vector<float>& key) const { key.push_back(radius); }

// Taking the absolute size makes a negative width or height behave like its positive counterpart.
void BoxCollider2D::BuildShapes(detail::ShapeBuilder& out) const {
  const float hx = std::fabs(size.x) * 0.5f, hy = std::fabs(size.y) * 0.5f;
  out.Polygon({{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}}, edgeRadius);
}
void BoxCollider2D::ShapeKey(std::vector<float>& key) const { key.insert(key.end(), {size.x, size.y, edgeRadius}); }

// The size includes the round ends. A vertical 0.5 by 1 capsule has r = 0.25 and half = 0.25, so
// the centres sit at y = -0.25 and 0.25 and the ends reach -0.5 and 0.5. If the height is below
// the width, half clamps to 0 and a circle as wide as the capsule remains.
void CapsuleCollider2D::BuildShapes(detail::ShapeBuilder& out) const {
  const float w = std::fabs(size.x), h = std::fabs(size.y);
  if (direction == CapsuleDirection2D::Vertical) {
    const float r = w * 0.5f, half = std::max(h * 0.5f - r, 0.0f);
    out.Capsule({0.0f, -half}, {0.0f, half}, r);
  } else {
    const float r = h * 0.5f, half = std::max(w * 0.5f - r, 0.0f);
    out.Capsule({-half, 0.0f}, {half, 0.0f}, r);
  }
}
void CapsuleCollider2D::ShapeKey(std::vector<float>& key) const {
  key.insert(key.end(), {size.x, size.y, direction == CapsuleDirection2D::Vertical ? 0.0f : 1.0f});
}

// With a radius, each segment becomes its own capsule and neighbours overlap in the circle at
// their shared point. Without one, all points form a single chain, which needs two distinct points
// to exist.
void EdgeCollider2D::BuildShapes(detail::ShapeBuilder& out) const {
  if (edgeRadius > 0.0f) {
    for (std::size_t i = 0; i + 1 < points.size(); ++i) out.Capsule(points[i], points[i + 1], edgeRadius);
    if (points.size() == 1) out.Circle(points[0], edgeRadius);
  } else {
    out.Chain(points);
  }
}
void EdgeCollider2D::ShapeKey(std::vector<float>& key) const {
  key.push_back(edgeRadius);
  for (Vector2 p : points) key.insert(key.end(), {p.x, p.y});
}

// Returns a reference, so the case without paths needs an empty vector that outlives the call.
const std::vector<Vector2>& PolygonCollider2D::points() const {
  static const std::vector<Vector2> none;
  return paths.empty() ? none : paths[0];
}
void PolygonCollider2D::points(std::vector<Vector2> value) {
  if (paths.empty()) paths.emplace_back();
  paths[0] = std::move(value);
}
// Negative counts become 0. Added paths start empty and yield no shapes until they are filled.
void PolygonCollider2D::pathCount(int count) { paths.resize(static_cast<std::size_t>(std::max(count, 0))); }
std::vector<Vector2> PolygonCollider2D::GetPath(int index) const {
  if (index < 0 || index >= pathCount()) throw std::out_of_range("path index out of range");
  return paths[static_cast<std::size_t>(index)];
}
void PolygonCollider2D::SetPath(int index, std::vector<Vector2> path) {
  if (index < 0 || index >= pathCount()) throw std::out_of_range("path index out of range");
  paths[static_cast<std::size_t>(index)] = std::move(path);
}
int PolygonCollider2D::GetTotalPointCount() const {
  int n = 0;
  for (auto& p : paths) n += static_cast<int>(p.size());
  return n;
}
// Replaces all paths with one outline, starting at the top and going counter-clockwise for
// positive scales. Four sides at scale (1,1) around the origin give about (0,0.5), (-0.5,0),
// (0,-0.5), (0.5,0). The 0.5 makes scale a diameter.
void PolygonCollider2D::CreatePrimitive(int sides, Vector2 scale, Vector2 centre) {
  if (sides < 3) throw std::invalid_argument("a primitive needs at least 3 sides");
  std::vector<Vector2> p;
  for (int i = 0; i < sides; ++i) {
    const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(sides) + 1.5707963f;
    p.emplace_back(centre.x + std::cos(a) * 0.5f * scale.x, centre.y + std::sin(a) * 0.5f * scale.y);
  }
  paths = {std::move(p)};
}

void PolygonCollider2D::BuildShapes(detail::ShapeBuilder& out) const {
  // The vertex limit has to match the builder's, because Polygon drops outlines with more points
  // than that.
  for (auto& path : paths)
    for (auto& piece : Decompose(path, b2_maxPolygonVertices)) out.Polygon(piece);
}
void PolygonCollider2D::ShapeKey(std::vector<float>& key) const {
  for (auto& path : paths) {
    // The length marks where each path ends; otherwise moving a point from the end of one path to
    // the start of the next would leave the key unchanged.
    key.push_back(static_cast<float>(path.size()));
    for (Vector2 p : path) key.insert(key.end(), {p.x, p.y});
  }
}

namespace {
// Expects counter-clockwise points: each turn must go left, with a small tolerance so that nearly
// straight corners still pass.
bool IsConvex(const std::vector<Vector2>& p) {
  const std::size_t n = p.size();
  for (std::size_t i = 0; i < n; ++i)
    if (Cross(p[i], p[(i + 1) % n], p[(i + 2) % n]) < -1e-7f) return false;
  return true;
}

// Needs a counter-clockwise triangle. Points on an edge count as inside, so an ear touching
// another vertex is blocked.
bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
  return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
}
}  // namespace

std::vector<std::vector<Vector2>> PolygonCollider2D::Decompose(const std::vector<Vector2>& outline, int maxVertices) {
  maxVertices = std::max(maxVertices, 3);
  // Drop repeated and collinear points, then make it counter-clockwise.
  std::vector<Vector2> p;
  for (Vector2 v : outline)
    if (p.empty() || (v - p.back()).sqrMagnitude() > 1e-10f) p.push_back(v);
  while (p.size() > 1 && (p.front() - p.back()).sqrMagnitude() <= 1e-10f) p.pop_back();
  // Removing a point gives its neighbours new neighbours, which may now be collinear, so passes
  // repeat until one removes nothing.
  for (bool changed = true; changed && p.size() >= 3;) {
    changed = false;
    for (std::size_t i = 0; i < p.size() && p.size() >= 3; ++i) {
      const std::size_t n = p.size();
      if (std::fabs(Cross(p[(i + n - 1) % n], p[i], p[(i + 1) % n])) < 1e-9f) {
        p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
        changed = true;
      }
    }
  }
  if (p.size() < 3) return {};
  // The convexity, reflex and triangle tests below all take left turns as positive and rely on
  // this winding.
  if (SignedArea(p) < 0.0f) std::reverse(p.begin(), p.end());
  if (IsConvex(p) && static_cast<int>(p.size()) <= maxVertices) return {p};

  // Ear clipping into triangles of vertex indices.
  std::vector<std::vector<std::size_t>> pieces;
  // Pieces hold indices into p, so the merge step can match shared edges exactly without comparing
  // coordinates.
  std::vector<std::size_t> ring(p.size());
  for (std::size_t i = 0; i < ring.size(); ++i) ring[i] = i;
  while (ring.size() > 3) {
    bool clipped = false;
    const std::size_t n = ring.size();
    for (std::size_t i = 0; i < n; ++i) {
      const std::size_t ia = ring[(i + n - 1) % n], ib = ring[i], ic = ring[(i + 1) % n];
      if (Cross(p[ia], p[ib], p[ic]) <= 0.0f) continue;  // reflex
      bool blocked = false;
      for (std::size_t k : ring)
        if (k != ia && k != ib && k != ic && InTriangle(p[k], p[ia], p[ib], p[ic])) {
          blocked = true;
          break;
        }
      if (blocked) continue;
      // An ear is a left turn with no other ring vertex in its triangle. Cutting it removes one
      // vertex, so a simple outline of 6 points gives 3 ears and a last triangle.
      pieces.push_back({ia, ib, ic});
      ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
      clipped = true;
      break;
    }
    if (!clipped) break;  // self-intersecting outline: keep what was cut
  }
  if (ring.size() == 3 && Cross(p[ring[0]], p[ring[1]], p[ring[2]]) > 0.0f) pieces.push_back(ring);

  // Merge neighbours across shared edges while the result stays convex and small enough.
  auto points = [&](const std::vector<std::size_t>& idx) {
    std::vector<Vector2> out;
    for (std::size_t i : idx) out.push_back(p[i]);
    return out;
  };
  // Each merge shifts the piece indices, so the search starts over and ends after a full pass
  // without a merge.
  for (bool merged = true; merged;) {
    merged = false;
    for (std::size_t a = 0; a < pieces.size() && !merged; ++a)
      for (std::size_t b = a + 1; b < pieces.size() && !merged; ++b) {
        auto& A = pieces[a];
        auto& B = pieces[b];
        // The two shared vertices are counted in both pieces: two triangles merge into 3 + 3 - 2 =
        // 4 vertices.
        if (static_cast<int>(A.size() + B.size()) - 2 > maxVertices) continue;
        for (std::size_t i = 0; i < A.size() && !merged; ++i) {
          const std::size_t u = A[i], v = A[(i + 1) % A.size()];
          for (std::size_t j = 0; j < B.size(); ++j) {
            // Both pieces run counter-clockwise, so a shared edge appears in opposite directions:
            // u to v in A, v to u in B.
            if (B[j] != v || B[(j + 1) % B.size()] != u) continue;
            // A up to u, then B from after u round to before v, then the rest of A from v.
            std::vector<std::size_t> m;
            for (std::size_t k = 0; k <= i; ++k) m.push_back(A[k]);
            // Starting at 2 skips v and u, which A supplies. A = {0,1,2} and B = {0,2,3} share the
            // edge 2 to 0, so only 3 is added and m is {0,1,2,3}.
            for (std::size_t k = 2; k < B.size(); ++k) m.push_back(B[(j + k) % B.size()]);
            for (std::size_t k = i + 1; k < A.size(); ++k) m.push_back(A[k]);
            if (IsConvex(points(m))) {
              // A and B refer into pieces. Since b is greater than a, the erase leaves A in place,
              // and B is not read afterwards.
              A = std::move(m);
              pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(b));
              merged = true;
            }
            break;
          }
        }
      }
  }
  std::vector<std::vector<Vector2>> out;
  for (auto& piece : pieces) out.push_back(points(piece));
  return out;
}

}  // namespace engine
