// The physics world of one Runtime (internal to the physics components): owns the Box2D world, keeps
// transforms and bodies in step, tracks contact pairs and dispatches their events after each step.
#pragma once

#include <box2d/box2d.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/engine/Collider2D.h"
#include "platform/engine/Collision2D.h"
#include "platform/engine/Joint2D.h"
#include "platform/engine/Rigidbody2D.h"

namespace engine {
class Runtime;
class SceneObject;
class Transform;

namespace detail {

// Collects a collider's shapes, mapping points from the collider's object space to the body's space.
class ShapeBuilder {
 public:
  ShapeBuilder(const Transform* colliderTransform, b2Transform bodyPose, Vector2 offset);
  b2Vec2 Map(Vector2 localPoint) const;  // object space (offset applied) to body space
  float ScaleRadius(float r) const;       // by the larger absolute scale
  void Circle(Vector2 center, float radius);
  // A convex polygon in object space (3..8 points); skipped when degenerate.
  void Polygon(const std::vector<Vector2>& points, float radius = 0.0f);
  void Chain(const std::vector<Vector2>& points);
  // A segment with a radius: a strip and two end circles.
  void Capsule(Vector2 a, Vector2 b, float radius);

  struct Shape {
    b2CircleShape circle;
    b2PolygonShape polygon;
    b2ChainShape chain;
    int kind = 0;  // 0 circle, 1 polygon, 2 chain
    b2Shape* get() { return kind == 0 ? static_cast<b2Shape*>(&circle) : kind == 1 ? static_cast<b2Shape*>(&polygon) : &chain; }
  };
  std::vector<std::unique_ptr<Shape>> shapes;

 private:
  const Transform* transform_;
  b2Transform body_;
  Vector2 offset_;
  float scale_;
};

struct PairKey {
  uint64_t a, b;
  bool operator==(const PairKey&) const = default;
};
struct PairKeyHash {
  std::size_t operator()(const PairKey& k) const noexcept { return std::hash<uint64_t>()(k.a * 0x9E3779B97F4A7C15ull ^ k.b); }
};

// One side of a pair, held by handles so that events survive the destruction of either side.
struct PairSide {
  Ref<Collider2D> collider;
  Ref<SceneObject> object;
  Ref<SceneObject> bodyObject;  // null when the body sits on the collider's own object
  Ref<Rigidbody2D> body;
};

struct RawPoint {
  b2Vec2 point;
  float separation, normalImpulse, tangentImpulse;
};

struct Pair {
  PairSide a, b;
  bool trigger = false;
  b2Vec2 normal{0, 0};  // from a towards b
  std::vector<RawPoint> points;
  b2Vec2 relativeVelocity{0, 0};  // of b relative to a
};

enum class EventKind { Enter, Stay, Exit };
struct PairEvent {
  EventKind kind;
  Pair pair;
};

class PhysicsWorld : public b2ContactFilter, public b2DestructionListener {
 public:
  explicit PhysicsWorld(Runtime& runtime);
  ~PhysicsWorld() override;

  // The world of the current runtime, made on first use; Current() does not make one.
  static PhysicsWorld& Get();
  static PhysicsWorld* Current();

  b2World& world() { return world_; }

  // Component registration (from OnEnable/OnDisable). During dispatch the change waits until after it.
  void AddBody(Rigidbody2D* rb);
  void RemoveBody(Rigidbody2D* rb);
  void AddCollider(Collider2D* c);
  void RemoveCollider(Collider2D* c);
  void AddJoint(Joint2D* j);
  void RemoveJoint(Joint2D* j);
  void Refilter(Collider2D* c);
  void Refilter(SceneObject* obj);

  // Settings of a body pushed into Box2D when they changed.
  void ApplySettings(Rigidbody2D* rb);
  // Transforms and field changes into bodies and fixtures.
  void Sync();
  void Step(float dt);

  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
  bool Pass(const Collider2D* a, const Collider2D* b) const;
  void SayGoodbye(b2Joint* joint) override;
  void SayGoodbye(b2Fixture*) override {}

  bool IsTouching(const Collider2D* a, const Collider2D* b) const;
  bool IsTouchingLayers(const Collider2D* a, int32_t mask) const;

  std::unordered_set<PairKey, PairKeyHash> ignored;
  Ref<Collider2D> pressed;
  const std::vector<Collider2D*>& colliders() const { return colliders_; }

  static b2Transform PoseOf(const Transform* t);
  static uint64_t ChainStamp(const Transform* t, const Transform* stopAt);

 private:
  void Defer(std::function<void()> fn);
  void BuildFixtures(Collider2D* c);
  void DestroyFixtures(Collider2D* c);
  b2Body* BodyFor(Collider2D* c, Rigidbody2D*& rb);
  void ReattachSubtree(SceneObject* root);
  void UpdateMass(Rigidbody2D* rb);
  void CollectPairs();
  void KinematicPass();
  void Record(b2Fixture* fa, b2Fixture* fb, const b2WorldManifold* wm, const b2Manifold* m, bool touching);
  void Dispatch(std::vector<PairEvent>& events);
  void DispatchSide(EventKind kind, const Pair& p, bool sideA);
  void WritePoses();
  void BreakJoints(float dt);
  PairSide SideOf(Collider2D* c) const;

  Runtime& runtime_;
  b2World world_;
  std::vector<Rigidbody2D*> bodies_;
  std::vector<Collider2D*> colliders_;
  std::vector<Joint2D*> joints_;
  bool dispatching_ = false;
  std::vector<std::function<void()>> deferred_;
  std::vector<PairEvent> pendingExits_;
  // Live pairs after the last step, in discovery order, with an index by key.
  std::vector<Pair> live_;
  std::unordered_map<PairKey, std::size_t, PairKeyHash> liveIndex_;
  std::vector<Pair> current_;
  std::unordered_map<PairKey, std::size_t, PairKeyHash> currentIndex_;
  float lastDt_ = 1.0f / 60.0f;
  b2Body* ground_ = nullptr;  // the world side of joints without a connected body

 public:
  static PairKey KeyOf(const Collider2D* a, const Collider2D* b);
  static PairKey KeyOfPair(const Pair& p);
  float lastDt() const { return lastDt_; }
};

// The collider a fixture belongs to.
inline Collider2D* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }
inline Rigidbody2D* RigidbodyOf(b2Body* b) { return reinterpret_cast<Rigidbody2D*>(b->GetUserData().pointer); }

}  // namespace detail
}  // namespace engine
