// The physics world of one Runtime (internal to the physics components): owns the Box2D world, keeps
// transforms and bodies in step, tracks contact pairs and dispatches their events after each step.
#pragma once

#include <box2d/box2d.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_set>
#include <vector>

#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/physics/Collision2D.h"
#include "platform/engine/physics/Joint2D.h"
#include "platform/engine/physics/Rigidbody2D.h"

namespace engine {
class Runtime;
class SceneObject;
class Transform;

namespace detail {

// The process-wide settings of 2D physics.
struct PhysicsSettings {
  Vector2 gravity{0.0f, -9.81f};
  std::array<int32_t, 32> matrix;  // bit j of matrix[i]: layers i and j meet
  bool hitTriggers = true;
  bool startInColliders = true;
  int32_t velocityIterations = 8;
  int32_t positionIterations = 3;
  PhysicsSettings() { matrix.fill(~0); }
};
PhysicsSettings& settings();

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

// A pair of colliders in contact. Records live in a pool and last from the first step the pair touches
// until its exit went out, so a resting contact costs no allocation per step.
struct Pair {
  PairSide a, b;  // a has the lower instance id
  bool trigger = false;
  b2Vec2 normal{0, 0};  // from a towards b
  std::vector<RawPoint> points;
  b2Vec2 relativeVelocity{0, 0};  // of b relative to a
  // Bookkeeping.
  Collider2D* ca = nullptr;  // the colliders while the pair is linked to them
  Collider2D* cb = nullptr;
  uint32_t linkA = 0, linkB = 0;  // where the pair's link sits in each collider's list
  uint64_t seen = 0;         // the last step that found the pair touching
  uint32_t liveSlot = 0;     // position in the live list, which is the order of discovery
  bool live = false;         // its enter went out
  bool ended = false;        // unlinked; waits for its exit (or its slot to be freed)
  uint8_t hooks = 0;         // the contact callbacks either side hears
  bool wantsPoints = false;  // a side hears collision enter or stay: this step's points are kept
  uint64_t listenStamp = 0;  // the listener stamp hooks was worked out at
  uint64_t sidesEpoch = 0;   // the attachment epoch the sides were last checked in
};

enum class EventKind { Enter, Stay, Exit };
struct PairEvent {
  EventKind kind;
  uint32_t pair;  // index into the pair pool
};

class PhysicsWorld : public b2ContactFilter, public b2DestructionListener {
 public:
  explicit PhysicsWorld(Runtime& runtime);
  ~PhysicsWorld() override;

  // The world of the current runtime, made on first use; Current() does not make one.
  static PhysicsWorld& Get();
  static PhysicsWorld* Current();

  b2World& world() { return world_; }

  // Component registration (from OnEnable/OnDisable). Game code never runs inside Box2D's step, so
  // every change applies at once, contact callbacks included.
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
  void SayGoodbye(b2Fixture* fixture) override;

  // The contact callbacks heard on the collider's object and on its body's object (bits of
  // Behaviour::ContactHook).
  uint8_t HooksHeardBy(Collider2D* c) { return Listens(c); }
  bool IsTouching(const Collider2D* a, const Collider2D* b) const;
  bool IsTouchingLayers(const Collider2D* a, int32_t mask) const;

  std::unordered_set<PairKey, PairKeyHash> ignored;
  Ref<Collider2D> pressed;
  const std::vector<Collider2D*>& colliders() const { return colliders_; }

  static b2Transform PoseOf(const Transform* t);
  // A hash of the versions and parents of the transforms from t up to (not including) stopAt.
  static uint64_t ChainStamp(const Transform* t, const Transform* stopAt);
  // ChainStamp(t, nullptr), and a hash of the parents alone (changes only when the hierarchy does).
  static void ChainStamps(const Transform* t, uint64_t& full, uint64_t& parents);

 private:
  // Moves the collider into the collider list of rb (nullptr: none).
  void SetAttached(Collider2D* c, Rigidbody2D* rb);
  // Destroys the Box2D joint and the component at the end of the frame.
  void BreakJoint(Joint2D* j);
  // Replays the writes kept while the body did not exist.
  static void ApplyPending(Rigidbody2D* rb);
  void BuildFixtures(Collider2D* c);
  void DestroyFixtures(Collider2D* c);
  b2Body* BodyFor(Collider2D* c, Rigidbody2D*& rb);
  void ReattachSubtree(SceneObject* root);
  void UpdateMass(Rigidbody2D* rb);
  // The collider's chain up to its body, with its lossy scale: what its shapes in body space depend on.
  static uint64_t ShapeStamp(const Transform* t, const Rigidbody2D* rb);
  // Whether the collider's common settings (offset, trigger, material) are still what was built.
  static bool SameSettings(const Collider2D* c);
  void CollectPairs();
  void KinematicPass();
  // Notes a touching fixture pair found in this step; the world manifold is worked out (from wm, else
  // from the contact) only when a side listens.
  void Record(b2Fixture* fa, b2Fixture* fb, const b2Manifold* m, const b2Contact* contact,
              const b2WorldManifold* wm);
  void Dispatch(const std::vector<PairEvent>& events);
  void DispatchSide(EventKind kind, uint32_t index, bool sideA);
  void WritePoses();
  void WritePosesOf();
  void BreakJoints(float dt);
  PairSide SideOf(Collider2D* c) const;
  // A pool record for a new pair, linked from both colliders; Unlink ends it, FreePair recycles it.
  uint32_t NewPair(Collider2D* a, Collider2D* b);
  void Unlink(uint32_t index);
  // The pair of two colliders while it is linked; UINT32_MAX when there is none.
  uint32_t FindPair(const Collider2D* a, const Collider2D* b) const;
  void FreePair(uint32_t index);
  // The contact callbacks the behaviours on target hear, cached on the collider of that side.
  uint8_t Receives(SceneObject* target, Collider2D* collider, bool bodySide);
  // Those the collider's object, or its body's object, hear.
  uint8_t Listens(Collider2D* c);
  // Changes whenever any object's components change or a collider joins another body: the listener
  // answers cached under an older stamp are worked out again.
  uint64_t ListenerStamp() const;
  void SyncJoints();

  Runtime& runtime_;
  b2World world_;
  std::vector<Rigidbody2D*> bodies_;
  std::vector<Collider2D*> colliders_;
  std::vector<Joint2D*> joints_;
  bool stepping_ = false;
  Collision2D collision_;  // reused for every delivery
  // Contact pairs: a pool of records, each linked from both of its colliders while it lasts.
  std::vector<Pair> pairs_;
  std::vector<uint32_t> freePairs_;
  std::vector<uint32_t> live_;   // pairs touching after the last step, in discovery order
  std::vector<uint32_t> found_;  // pairs found in this step, in discovery order
  std::vector<PairEvent> pendingExits_;
  std::vector<PairEvent> eventBuffer_;
  std::vector<uint32_t> exitBuffer_;
  uint64_t stepCount_ = 0;
  uint64_t syncCount_ = 0;
  // Bumped whenever a body appears or goes, so colliders know when to look for their body again.
  uint64_t bodiesEpoch_ = 1;
  // Bumped whenever a collider joins another body (or none), so pairs know when to refresh their sides.
  uint64_t attachmentEpoch_ = 1;
  // ListenerStamp and what it was last worked out from.
  mutable uint64_t listenerStamp_ = 1, stampedVersion_ = 0, stampedAttachment_ = 0;
  // What the last sync saw: while no watched transform changed and no body came or went, the poses
  // of bodies and shapes still hold and a sync only looks for edited fields.
  uint64_t syncedWrites_ = 0;
  uint64_t syncedBodiesEpoch_ = 0;
  bool everSynced_ = false;
  // Some body sits below another one: moving the upper one by its pose write-back moves the lower.
  bool nestedBodies_ = false;
  void SyncPoses();
  void SyncFields();
  std::vector<float> keyScratch_;
  float lastDt_ = 1.0f / 60.0f;
  b2Body* ground_ = nullptr;  // the world side of joints without a connected body

 public:
  static PairKey KeyOf(const Collider2D* a, const Collider2D* b);
  float lastDt() const { return lastDt_; }
};

// The collider a fixture belongs to.
inline Collider2D* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }
inline Rigidbody2D* RigidbodyOf(b2Body* b) { return reinterpret_cast<Rigidbody2D*>(b->GetUserData().pointer); }
inline Joint2D* JointOf(b2Joint* j) { return reinterpret_cast<Joint2D*>(j->GetUserData().pointer); }

}  // namespace detail
}  // namespace engine
