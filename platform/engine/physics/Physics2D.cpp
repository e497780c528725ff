// The physics world of a runtime: settings, stepping, contact pairs and their events, and queries.
#include "platform/engine/physics/Physics2D.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <typeinfo>

#include "platform/engine/system/Log.h"
#include "platform/engine/physics/PhysicsWorld.h"
#include "platform/engine/object/Runtime.h"
#include "platform/engine/object/SceneObject.h"
#include "platform/engine/object/Transform.h"

namespace engine {

namespace {

constexpr float kDegToRad = 0.017453292519943295f;
constexpr float kRadToDeg = 57.29577951308232f;

// One set of values for the whole process, shared by whichever world is current. In matrix, bit b
// of row a says that layers a and b collide. The setters below write both rows, so Pass can read
// just one. ~0 sets every bit, so all layers collide at first.
struct Settings {
  Vector2 gravity{0.0f, -9.81f};
  std::array<int32_t, 32> matrix;
  bool hitTriggers = true;
  bool startInColliders = true;
  int32_t velocityIterations = 8;
  int32_t positionIterations = 3;
  Settings() { matrix.fill(~0); }
};

// A function-local static is built on first use, so other static initialisers can call this
// without depending on initialisation order.
Settings& settings() {
  static Settings s;
  return s;
}

// Runs during static initialisation and hooks the runtime reset. The reset assigns a whole new
// Settings, so gravity, the layer matrix, the query flags and the iteration counts return to their
// defaults together.
const bool kResetRegistered = [] {
  Runtime::OnReset([] { settings() = Settings(); });
  return true;
}();

// Neither pointer owns anything. The world is kept alive by the hook that Get() adds to its
// runtime, and Current() hands out g_world only while g_owner is the running runtime.
detail::PhysicsWorld* g_world = nullptr;
Runtime* g_owner = nullptr;

// Layers are used as shift counts and row indexes of a 32-entry table, so the setters check the
// range before they touch the matrix.
void CheckLayer(int32_t layer) {
  if (layer < 0 || layer >= 32) throw std::out_of_range("layer must be in the range [0...31]");
}

b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
Vector2 FromB2(b2Vec2 v) { return {v.x, v.y}; }

// Xor followed by a multiply makes the result depend on the order of the values, so the same
// numbers in another order give another stamp. The overflow is plain unsigned wrap-around.
uint64_t Mix(uint64_t h, uint64_t v) { return (h ^ v) * 1099511628211ull; }

// Transform::parent() and Component::transform() without the calls, for the per-step loops (physics
// components always sit on an object).
const Transform* ParentOf(const Transform* t) {
  const SceneObject* up = t->gameObject()->parent();
  return up ? up->transform() : nullptr;
}
Transform* TransformOf(const Component* c) { return c->gameObject()->transform(); }

// Calls fn on every behaviour of the object, on a snapshot so callbacks may add or remove components.
template <class F>
void ForBehaviours(SceneObject* obj, bool onlyEnabled, F&& fn) {
  // An inactive object hears nothing. The list holds Refs, so a behaviour destroyed by an earlier
  // callback in the same round is skipped by the null test in the second loop.
  if (!IsAlive(obj) || !obj->activeInHierarchy()) return;
  std::vector<Ref<Behaviour>> list;
  for (auto& c : obj->components())
    if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && !b->IsDestroyed()) list.emplace_back(b);
  for (auto& r : list) {
    Behaviour* b = r.get();
    if (!b || (onlyEnabled && !b->isActiveAndEnabled())) continue;
    // Catching per behaviour lets the remaining ones still get the event, and lets Dispatch reach
    // the point where it clears dispatching_ and runs the deferred work.
    try {
      fn(b);
    } catch (const std::exception& e) {
      Log::Error(std::string("physics callback of ") + b->GetTypeName() + " threw: " + e.what());
    }
  }
}

// Our own physics components leave every physics callback empty; any other behaviour may listen.
bool IsQuietPhysicsComponent(const Component* c) {
  // typeid compares the exact type, so a class derived from one of these does not match and counts
  // as a possible listener. A new physics component that is not listed here still works, but its
  // objects lose the shortcut in Dispatch.
  const std::type_info& t = typeid(*c);
  return t == typeid(Rigidbody2D) || t == typeid(CircleCollider2D) || t == typeid(BoxCollider2D) ||
         t == typeid(PolygonCollider2D) || t == typeid(EdgeCollider2D) || t == typeid(CapsuleCollider2D) ||
         t == typeid(HingeJoint2D) || t == typeid(DistanceJoint2D) || t == typeid(SpringJoint2D) ||
         t == typeid(FixedJoint2D);
}

bool HasListeners(const SceneObject* o) {
  for (auto& c : o->components())
    if (dynamic_cast<const Behaviour*>(c.get()) && !IsQuietPhysicsComponent(c.get())) return true;
  return false;
}

// Changes whenever a component is added to or removed from the object (instance ids are never reused).
uint64_t ComponentSignature(const SceneObject* o) {
  uint64_t h = Mix(1469598103934665603ull, o->components().size());
  for (auto& c : o->components()) h = Mix(h, c->GetInstanceID());
  return h;
}

// The null test comes first because callers pass the result of ColliderOf unchecked. The mask has
// one bit per layer: 5 (binary 101) admits layers 0 and 2.
bool PassesQuery(const Collider2D* c, int32_t mask) {
  if (!c || c->IsDestroyed()) return false;
  if (!(mask & (1 << c->gameObject()->layer()))) return false;
  if (c->isTrigger && !settings().hitTriggers) return false;
  return true;
}

// Fixtures overlapping an AABB, deduplicated by collider in the order found.
class AabbCollector : public b2QueryCallback {
 public:
  std::vector<b2Fixture*> fixtures;
  // Returning true keeps the query going. A chain has one proxy per edge, so the same fixture can
  // be pushed several times, and callers that want each collider once have to filter the list
  // themselves.
  bool ReportFixture(b2Fixture* f) override {
    fixtures.push_back(f);
    return true;
  }
};

void AddUnique(std::vector<Collider2D*>& out, Collider2D* c) {
  if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Contact data

Rigidbody2D* ContactPoint2D::rigidbody() const { return collider() ? collider()->attachedRigidbody() : nullptr; }
Rigidbody2D* ContactPoint2D::otherRigidbody() const {
  return otherCollider() ? otherCollider()->attachedRigidbody() : nullptr;
}
Rigidbody2D* Collision2D::rigidbody() const { return collider() ? collider()->attachedRigidbody() : nullptr; }
Rigidbody2D* Collision2D::otherRigidbody() const {
  return otherCollider() ? otherCollider()->attachedRigidbody() : nullptr;
}
SceneObject* Collision2D::gameObject() const { return collider() ? collider()->gameObject() : nullptr; }
Transform* Collision2D::transform() const { return collider() ? collider()->transform() : nullptr; }
ContactPoint2D Collision2D::GetContact(int index) const {
  if (index < 0 || index >= contactCount()) throw std::out_of_range("contact index out of range");
  return contacts_[static_cast<std::size_t>(index)];
}

Rigidbody2D* RaycastHit2D::rigidbody() const { return collider() ? collider()->attachedRigidbody() : nullptr; }
Transform* RaycastHit2D::transform() const { return collider() ? collider()->transform() : nullptr; }

// ---------------------------------------------------------------------------------------------------
// The world

namespace detail {

// Gravity is passed again before each step, so this value only has to be good until then. The
// layer subscription is needed because Pass reads layers, and contacts that already exist must be
// filtered again when one changes.
PhysicsWorld::PhysicsWorld(Runtime& runtime) : runtime_(runtime), world_(ToB2(settings().gravity)) {
  world_.SetContactFilter(this);
  world_.SetDestructionListener(this);
  runtime_.layerChanged += Action<SceneObject*>::Keyed(this, [this](SceneObject* o) { Refilter(o); });
}

PhysicsWorld::~PhysicsWorld() {
  // The key `this` identifies the subscription, so the function given here can be empty.
  runtime_.layerChanged -= Action<SceneObject*>::Keyed(this, [](SceneObject*) {});
  // Components may outlive the world by a moment; they must not reach into it.
  for (auto* rb : bodies_) {
    // With slot_ at -1 and the Box2D pointers cleared, a later Remove call for the component
    // returns at its first test. The Box2D objects themselves go with world_.
    rb->body_ = nullptr;
    rb->slot_ = -1;
  }
  for (auto* c : colliders_) {
    c->fixtures_.clear();
    c->ownBody_ = nullptr;
    c->attached_ = nullptr;
    c->slot_ = -1;
    c->links_.clear();
  }
  for (auto* j : joints_) {
    j->joint_ = nullptr;
    j->slot_ = -1;
  }
  // A newer world may already have taken over the globals, and it must stay registered when an
  // older one dies.
  if (g_world == this) {
    g_world = nullptr;
    g_owner = nullptr;
  }
}

// Never creates a world. It returns null when there is no runtime or when the registered world
// belongs to another one, which callers treat as "no physics yet".
PhysicsWorld* PhysicsWorld::Current() {
  Runtime* rt = Runtime::CurrentOrNull();
  return rt && rt == g_owner ? g_world : nullptr;
}

// Creates the world on first need. The step length is read from the runtime each time the hook
// fires, so a change of fixedDeltaTime applies from the next step.
PhysicsWorld& PhysicsWorld::Get() {
  if (PhysicsWorld* w = Current()) return *w;
  Runtime& rt = Runtime::Current();
  auto world = std::make_shared<PhysicsWorld>(rt);
  g_world = world.get();
  g_owner = &rt;
  // The hook owns the world, so it goes with the runtime.
  rt.AddHook(FrameHook::PhysicsStep, [world, &rt] { world->Step(rt.time().fixedDeltaTime); });
  return *world;
}

// Sorting the ids makes the key independent of argument order: ids 12 and 7 give {7, 12} either
// way round.
PairKey PhysicsWorld::KeyOf(const Collider2D* a, const Collider2D* b) {
  uint64_t x = a->GetInstanceID(), y = b->GetInstanceID();
  return x < y ? PairKey{x, y} : PairKey{y, x};
}

// Projects a 3D pose onto the physics plane. World x and y are kept, and the z angle goes from
// degrees to radians (90 becomes about 1.5708). Depth and tilt are dropped.
b2Transform PhysicsWorld::PoseOf(const Transform* t) {
  const Vector3 p = t->position();
  return b2Transform(b2Vec2(p.x, p.y), b2Rot(t->rotation().eulerAngles().z * kDegToRad));
}

// Hashes the version and parent of each transform from t upwards, leaving out stopAt itself. A
// change in any of them changes the stamp, which is cheaper to compare than world poses. With
// stopAt equal to t the loop does not run and the bare seed comes back.
uint64_t PhysicsWorld::ChainStamp(const Transform* t, const Transform* stopAt) {
  uint64_t h = 1469598103934665603ull;
  for (const Transform* x = t; x && x != stopAt;) {
    const Transform* up = ParentOf(x);
    h = Mix(h, x->version());
    h = Mix(h, reinterpret_cast<uintptr_t>(up));
    x = up;
  }
  return h;
}

// One walk up the hierarchy yields two stamps. `full` must mix in the same order as ChainStamp(t,
// nullptr), because Sync compares it with stamps made by that function. `parents` leaves out the
// versions, so it changes when something is reparented but not when it merely moves.
void PhysicsWorld::ChainStamps(const Transform* t, uint64_t& full, uint64_t& parents) {
  uint64_t h = 1469598103934665603ull, hp = h;
  for (const Transform* x = t; x;) {
    const Transform* up = ParentOf(x);
    h = Mix(Mix(h, x->version()), reinterpret_cast<uintptr_t>(up));
    hp = Mix(hp, reinterpret_cast<uintptr_t>(up));
    x = up;
  }
  full = h;
  parents = hp;
}

// While callbacks run, changes to Box2D objects are queued, and Dispatch runs them at its end. The
// component may have been switched off or on again by then, so each queued function tests its
// state anew.
void PhysicsWorld::Defer(std::function<void()> fn) {
  if (dispatching_) deferred_.push_back(std::move(fn));
  else fn();
}

// ---- bodies

void PhysicsWorld::AddBody(Rigidbody2D* rb) {
  // slot_ is the index in bodies_, and a value of 0 or more means listed. Listing happens at once,
  // while creating the Box2D body may be deferred.
  if (rb->slot_ >= 0) return;
  rb->slot_ = static_cast<int>(bodies_.size());
  bodies_.push_back(rb);
  ++bodiesEpoch_;
  Defer([this, rb] {
    // Covers two cases of toggling inside one dispatch. If the body was removed again, the slot is
    // negative. If it was removed and then added back, the removal skipped its work and the old
    // Box2D body is still there to be reused.
    if (rb->slot_ < 0 || rb->body_) return;
    // BodyFor ignores a rigidbody without a Box2D body, so a lookup made between listing and
    // creation missed this one. The second bump makes colliders look again.
    ++bodiesEpoch_;
    b2BodyDef def;
    const b2Transform pose = PoseOf(rb->transform());
    def.position = pose.p;
    def.angle = pose.q.GetAngle();
    def.type = rb->bodyType == RigidbodyType2D::Dynamic     ? b2_dynamicBody
               : rb->bodyType == RigidbodyType2D::Kinematic ? b2_kinematicBody
                                                            : b2_staticBody;
    def.awake = rb->sleepMode != RigidbodySleepMode2D::StartAsleep;
    def.userData.pointer = reinterpret_cast<uintptr_t>(rb);
    rb->body_ = world_.CreateBody(&def);
    rb->appliedMass_ = -1.0f;  // forces every setting through
    // These record what a freshly created Box2D body already has: enabled, gravity scale 1, free
    // rotation, not a bullet, sleep allowed. ApplySettings then pushes only values that differ.
    // The -1 for both dampings makes it send them in any case.
    rb->appliedType_ = rb->bodyType;
    rb->appliedSimulated_ = true;
    rb->appliedConstraints_ = RigidbodyConstraints2D::None;
    rb->appliedGravity_ = 1.0f;
    rb->appliedDrag_ = rb->appliedAngularDrag_ = -1.0f;
    rb->appliedDetection_ = CollisionDetectionMode2D::Discrete;
    rb->appliedSleepAllowed_ = true;
    // The body was just placed at this pose, so the stamp keeps the next Sync from placing it
    // again.
    rb->poseStamp_ = ChainStamp(rb->transform(), nullptr);
    rb->writtenStamp_ = 0;
    // Colliders that stood on a body of their own or on a body higher up move to the new one
    // first. ApplySettings follows to cover a body that gained no collider.
    ReattachSubtree(rb->gameObject());
    ApplySettings(rb);
  });
}

// Removes by moving the last entry into the gap. With [A, B, C], removing A puts C at index 0 with
// slot_ 0 and leaves [C, B]. rb's own slot is cleared last, which also makes the case right where
// rb was the last entry.
void PhysicsWorld::RemoveBody(Rigidbody2D* rb) {
  if (rb->slot_ < 0) return;
  bodies_[static_cast<std::size_t>(rb->slot_)] = bodies_.back();
  bodies_[static_cast<std::size_t>(rb->slot_)]->slot_ = rb->slot_;
  bodies_.pop_back();
  rb->slot_ = -1;
  ++bodiesEpoch_;
  Defer([this, rb] {
    if (rb->slot_ >= 0 || !rb->body_) return;
    ++bodiesEpoch_;
    for (auto* c : colliders_)
      if (c->attached_ == rb) DestroyFixtures(c);
    // Colliders removed earlier in the same dispatch are no longer listed but still hold fixtures on
    // this body; drop them now, or their own deferred removal would free fixtures the body took along.
    std::vector<Collider2D*> removed;
    // The colliders are gathered before anything is destroyed, since destroying a fixture frees
    // the node this loop would step on from.
    for (b2Fixture* f = rb->body_->GetFixtureList(); f; f = f->GetNext()) {
      auto* c = reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
      if (c && c->attached_ == rb && std::find(removed.begin(), removed.end(), c) == removed.end()) removed.push_back(c);
    }
    for (Collider2D* c : removed) DestroyFixtures(c);
    world_.DestroyBody(rb->body_);  // joints on it say goodbye
    // Must be null before the rebuild below, so that BodyFor passes over this rigidbody and the
    // orphaned colliders join one further up or get a static body of their own.
    rb->body_ = nullptr;
    for (auto* c : colliders_)
      if (c->fixtures_.empty() && !c->ownBody_) BuildFixtures(c);
  });
}

// Only colliders whose nearest body has really changed are rebuilt. One that sits below a nearer
// rigidbody resolves to that one again and keeps its fixtures.
void PhysicsWorld::ReattachSubtree(SceneObject* root) {
  for (Collider2D* c : root->GetComponentsInChildren<Collider2D>(true)) {
    if (c->slot_ < 0) continue;
    Rigidbody2D* rb = nullptr;
    BodyFor(c, rb);
    if (rb != c->attached_ || (rb && c->ownBody_)) BuildFixtures(c);
  }
}

// Walks from the collider's object to the root and takes the first usable rigidbody. Both tests
// are needed during a dispatch: a newly added one is listed but has no body yet, and a removed one
// still has its body but is no longer listed.
b2Body* PhysicsWorld::BodyFor(Collider2D* c, Rigidbody2D*& rb) {
  for (SceneObject* o = c->gameObject(); o; o = o->parent())
    for (auto& comp : o->components())
      if (auto* r = dynamic_cast<Rigidbody2D*>(comp.get()); r && r->body_ && r->slot_ >= 0) {
        rb = r;
        return r->body_;
      }
  rb = nullptr;
  return nullptr;
}

// ResetMassData first derives mass, centre and inertia from the fixtures. Automatic mass copies
// that result back to the component. A set mass keeps the centre and scales the inertia: fixtures
// giving mass 2 and inertia 1 with a set mass of 6 end at inertia 3.
void PhysicsWorld::UpdateMass(Rigidbody2D* rb) {
  b2Body* b = rb->body_;
  if (!b || b->GetType() != b2_dynamicBody) return;
  b->ResetMassData();
  if (rb->useAutoMass) {
    rb->mass = b->GetMass();
  } else {
    b2MassData md;
    b->GetMassData(&md);
    const float m = std::max(rb->mass, Rigidbody2D::kMinMass);
    if (md.mass > 0.0f) {
      md.I *= m / md.mass;
    } else {
      // Fixtures without mass leave nothing to scale, so the centre goes to the body origin and
      // the inertia is made up from the mass.
      md.center.SetZero();
      md.I = m * 0.1f;
    }
    md.mass = m;
    b->SetMassData(&md);
  }
  // Stores the value as the component holds it, not the clamped one. Otherwise a mass below
  // kMinMass would look changed at each Sync.
  rb->appliedMass_ = rb->mass;
  rb->appliedAutoMass_ = rb->useAutoMass;
}

// Compares each setting with the value last sent and calls Box2D only for differences, which makes
// it cheap enough to run for all bodies on each Sync. Mass is left for the end because SetType and
// SetFixedRotation both make Box2D recompute it from the fixtures, which would overwrite a mass
// set by hand.
void PhysicsWorld::ApplySettings(Rigidbody2D* rb) {
  b2Body* b = rb->body_;
  if (!b) return;
  bool mass = rb->massDirty_ || rb->mass != rb->appliedMass_ || rb->useAutoMass != rb->appliedAutoMass_;
  if (rb->bodyType != rb->appliedType_) {
    b->SetType(rb->bodyType == RigidbodyType2D::Dynamic     ? b2_dynamicBody
               : rb->bodyType == RigidbodyType2D::Kinematic ? b2_kinematicBody
                                                            : b2_staticBody);
    rb->appliedType_ = rb->bodyType;
    mass = true;
  }
  if (rb->gravityScale != rb->appliedGravity_) b->SetGravityScale(rb->appliedGravity_ = rb->gravityScale);
  if (rb->drag != rb->appliedDrag_) b->SetLinearDamping(rb->appliedDrag_ = rb->drag);
  if (rb->angularDrag != rb->appliedAngularDrag_) b->SetAngularDamping(rb->appliedAngularDrag_ = rb->angularDrag);
  if (rb->constraints != rb->appliedConstraints_) {
    b->SetFixedRotation(rb->freezeRotation());
    rb->appliedConstraints_ = rb->constraints;
    mass = true;
  }
  if (rb->simulated != rb->appliedSimulated_) b->SetEnabled(rb->appliedSimulated_ = rb->simulated);
  if (rb->collisionDetectionMode != rb->appliedDetection_) {
    rb->appliedDetection_ = rb->collisionDetectionMode;
    b->SetBullet(rb->collisionDetectionMode == CollisionDetectionMode2D::Continuous);
  }
  const bool sleepAllowed = rb->sleepMode != RigidbodySleepMode2D::NeverSleep;
  if (sleepAllowed != rb->appliedSleepAllowed_) b->SetSleepingAllowed(rb->appliedSleepAllowed_ = sleepAllowed);
  if (mass) {
    UpdateMass(rb);
    rb->massDirty_ = false;
  }
}

// ---- colliders

void PhysicsWorld::AddCollider(Collider2D* c) {
  if (c->slot_ >= 0) return;
  c->slot_ = static_cast<int>(colliders_.size());
  // Record orders colliders by this cached id in its per-contact work.
  c->id_ = c->GetInstanceID();
  colliders_.push_back(c);
  Defer([this, c] {
    if (c->slot_ >= 0 && c->fixtures_.empty()) BuildFixtures(c);
  });
}

void PhysicsWorld::RemoveCollider(Collider2D* c) {
  if (c->slot_ < 0) return;
  colliders_[static_cast<std::size_t>(c->slot_)] = colliders_.back();
  colliders_[static_cast<std::size_t>(c->slot_)]->slot_ = c->slot_;
  colliders_.pop_back();
  c->slot_ = -1;
  // A collider switched off while pressed gets no further drag or release.
  if (pressed.get() == c) pressed = nullptr;
  // Its live pairs end now; the exit events go out with the next step, in the order they were found.
  if (!c->links_.empty()) {
    std::vector<uint32_t> ended;
    for (const auto& link : c->links_) ended.push_back(link.pair);
    // links_ loses its order through the swapping removal in Unlink, so the order is restored from
    // the positions in the live list.
    std::sort(ended.begin(), ended.end(),
              [this](uint32_t x, uint32_t y) { return pairs_[x].liveSlot < pairs_[y].liveSlot; });
    for (uint32_t index : ended) {
      // Unlink edits links_, which is why the indexes were copied first. It marks the pair as
      // ended but leaves both PairSides in place, because the exit event still reads them. The
      // pair is freed only after that event went out.
      Unlink(index);
      pendingExits_.push_back({EventKind::Exit, index});
    }
  }
  Defer([this, c] {
    if (c->slot_ < 0) DestroyFixtures(c);
  });
}

bool PhysicsWorld::SameSettings(const Collider2D* c) {
  return c->offset.x == c->builtOffset_.x && c->offset.y == c->builtOffset_.y && c->isTrigger == c->builtTrigger_ &&
         c->friction == c->builtFriction_ && c->bounciness == c->builtBounciness_ && c->density == c->builtDensity_;
}

// Covers what decides the shape in body space: the transforms between the collider and its body's
// object, and the world scale. The body's own movement is left out on purpose. Without a rigidbody
// only the scale counts, since an own body can simply be moved. The copy of the raw bits relies on
// Vector3 being three floats.
uint64_t PhysicsWorld::ShapeStamp(const Transform* t, const Rigidbody2D* rb) {
  const Vector3 s = t->lossyScale();
  uint64_t stamp = ChainStamp(t, rb ? rb->transform() : t);
  uint32_t bits[3];
  std::memcpy(bits, &s, sizeof bits);
  for (uint32_t b : bits) stamp = Mix(stamp, b);
  return stamp;
}

// An own body takes its fixtures with it, so they must not be destroyed one by one. On a shared
// body they are removed singly and the mass is marked for recomputation. The epoch bump tells
// existing pairs that their recorded body may be out of date.
void PhysicsWorld::DestroyFixtures(Collider2D* c) {
  if (c->ownBody_) {
    world_.DestroyBody(c->ownBody_);
    c->ownBody_ = nullptr;
  } else if (!c->fixtures_.empty()) {
    b2Body* body = c->fixtures_.front()->GetBody();
    for (b2Fixture* f : c->fixtures_) body->DestroyFixture(f);
    if (Rigidbody2D* rb = RigidbodyOf(body)) rb->massDirty_ = true;
  }
  c->fixtures_.clear();
  if (c->attached_) ++attachmentEpoch_;
  c->attached_ = nullptr;
}

void PhysicsWorld::BuildFixtures(Collider2D* c) {
  DestroyFixtures(c);
  Rigidbody2D* rb = nullptr;
  b2Body* body = BodyFor(c, rb);
  b2Transform pose;
  if (!body) {
    b2BodyDef def;
    pose = PoseOf(c->transform());
    def.position = pose.p;
    def.angle = pose.q.GetAngle();
    // A default b2BodyDef describes a static body, so a collider without a rigidbody becomes fixed
    // scenery. Even if BuildShapes yields no shape the own body remains, and Sync takes that as a
    // sign that the collider has been built.
    c->ownBody_ = body = world_.CreateBody(&def);
  } else {
    pose = PoseOf(rb->transform());
  }
  if (c->attached_ != rb) ++attachmentEpoch_;
  c->attached_ = rb;
  ShapeBuilder builder(c->transform(), pose, c->offset);
  c->BuildShapes(builder);
  for (auto& s : builder.shapes) {
    b2FixtureDef def;
    def.shape = s->get();
    def.friction = c->friction;
    def.restitution = c->bounciness;
    def.density = c->density;
    def.isSensor = c->isTrigger;
    def.userData.pointer = reinterpret_cast<uintptr_t>(c);
    c->fixtures_.push_back(body->CreateFixture(&def));
  }
  // From here on the collider remembers what its fixtures were made from. Sync compares these
  // copies with the current values to decide on a rebuild, so a new property that affects fixtures
  // has to be stored here and compared there as well.
  c->builtKey_.clear();
  c->ShapeKey(c->builtKey_);
  c->builtOffset_ = c->offset;
  c->builtTrigger_ = c->isTrigger;
  c->builtFriction_ = c->friction;
  c->builtBounciness_ = c->bounciness;
  c->builtDensity_ = c->density;
  c->poseStamp_ = ShapeStamp(c->transform(), rb);
  ChainStamps(c->transform(), c->ownBodyStamp_, c->parentStamp_);
  c->attachEpoch_ = bodiesEpoch_;
  if (rb) {
    // Creating a fixture with density makes Box2D recompute the mass from the fixtures. Applying
    // the settings at once puts a hand-set mass back.
    rb->massDirty_ = true;
    ApplySettings(rb);
  }
}

// Makes Box2D ask ShouldCollide again for contacts that already exist, which would otherwise keep
// their old answer.
void PhysicsWorld::Refilter(Collider2D* c) {
  Defer([c] {
    for (b2Fixture* f : c->fixtures_) f->Refilter();
  });
}

void PhysicsWorld::Refilter(SceneObject* obj) {
  if (!obj) return;
  for (auto* c : obj->GetComponents<Collider2D>()) Refilter(c);
}

// ---- joints

void PhysicsWorld::AddJoint(Joint2D* j) {
  // Only lists the joint. Sync creates the Box2D joint once both bodies exist, so a joint may be
  // enabled before its bodies.
  if (j->slot_ >= 0) return;
  j->slot_ = static_cast<int>(joints_.size());
  joints_.push_back(j);
}

void PhysicsWorld::RemoveJoint(Joint2D* j) {
  if (j->slot_ < 0) return;
  joints_[static_cast<std::size_t>(j->slot_)] = joints_.back();
  joints_[static_cast<std::size_t>(j->slot_)]->slot_ = j->slot_;
  joints_.pop_back();
  j->slot_ = -1;
  Defer([this, j] {
    if (j->slot_ < 0 && j->joint_) {
      world_.DestroyJoint(j->joint_);
      j->joint_ = nullptr;
    }
  });
}

// Box2D calls this when a destroyed body takes a joint along. The pointer is cleared so that
// nobody destroys the joint twice, and the next Sync tries to build it again.
void PhysicsWorld::SayGoodbye(b2Joint* joint) {
  for (auto* j : joints_)
    if (j->joint_ == joint) j->joint_ = nullptr;
}

// ---- filtering

bool PhysicsWorld::Pass(const Collider2D* a, const Collider2D* b) const {
  // One row is enough because the matrix is symmetric: for layers 3 and 5, bit 5 of row 3 equals
  // bit 3 of row 5. The empty test spares the lookup when no pair of colliders is ignored.
  const int la = a->gameObject()->layer(), lb = b->gameObject()->layer();
  if (!(settings().matrix[static_cast<std::size_t>(la)] & (1 << lb))) return false;
  if (!ignored.empty() && ignored.count(KeyOf(a, b))) return false;
  return true;
}

// Replaces Box2D's own filter, so the category and mask bits of the fixtures are not consulted.
// KinematicPass calls it too, which gives pairs found there the same rules.
bool PhysicsWorld::ShouldCollide(b2Fixture* fa, b2Fixture* fb) {
  Collider2D* a = ColliderOf(fa);
  Collider2D* b = ColliderOf(fb);
  if (!a || !b) return true;
  return Pass(a, b);
}

// ---- stepping

void PhysicsWorld::Sync() {
  // Inside a callback this does nothing, so queries made there see the world as the step left it,
  // without changes made by callbacks of the same dispatch. The order below matters: bodies first,
  // then the colliders that hang on them, then the joints that need both bodies.
  if (dispatching_) return;
  ++syncCount_;
  for (Rigidbody2D* rb : bodies_) {
    if (!rb->body_) continue;
    ApplySettings(rb);
    ChainStamps(TransformOf(rb), rb->syncedChain_, rb->syncedParents_);
    rb->syncedIn_ = syncCount_;
    const uint64_t stamp = rb->syncedChain_;
    // A differing stamp means that the transform was changed by something other than the last
    // write-back, so the body is teleported there and woken.
    if (stamp != rb->poseStamp_) {
      const b2Transform pose = PoseOf(rb->transform());
      rb->body_->SetTransform(pose.p, pose.q.GetAngle());
      rb->body_->SetAwake(true);
      rb->poseStamp_ = stamp;
    }
  }
  std::vector<float>& key = keyScratch_;
  for (std::size_t i = 0; i < colliders_.size(); ++i) {
    Collider2D* c = colliders_[i];
    const Transform* t = TransformOf(c);
    Rigidbody2D* rb = c->attached_;
    uint64_t chain = 0, parents = 0;
    // The counter proves that the body was stamped in this very pass. A stamp from an earlier Sync
    // could be stale.
    if (rb && rb->syncedIn_ == syncCount_ && rb->gameObject() == c->gameObject()) {
      chain = rb->syncedChain_;  // the same transform, stamped a moment ago
      parents = rb->syncedParents_;
    } else {
      ChainStamps(t, chain, parents);
    }
    // The body a collider joins changes only with the hierarchy above it or with the set of bodies.
    if (c->attachEpoch_ != bodiesEpoch_ || c->parentStamp_ != parents) {
      BodyFor(c, rb);
      c->attachEpoch_ = bodiesEpoch_;
      c->parentStamp_ = parents;
    }
    // Checks run from cheap to costly: another body or never built, then plain settings, then the
    // shape values of the collider type.
    bool rebuild = rb != c->attached_ || (c->fixtures_.empty() && !c->ownBody_);
    if (!rebuild) rebuild = !SameSettings(c);
    if (!rebuild) {
      key.clear();
      c->ShapeKey(key);
      rebuild = key != c->builtKey_;
    }
    // An unchanged chain leaves both the shape in body space and the pose of an own body as they are;
    // so does a chain whose only change was the last pose write-back onto the body's own object.
    if (!rebuild && chain != c->ownBodyStamp_) {
      // Example: the collider was last checked at stamp S0, then WritePoses moved the object and
      // the stamp became S1, with writtenFrom_ = S0 and writtenStamp_ = S1. If the chain is now
      // S1, nobody else touched it, and the shape stamp need not be computed for each moving body.
      const bool ownWriteOnly = rb && rb->gameObject() == c->gameObject() && chain == rb->writtenStamp_ &&
                                c->ownBodyStamp_ == rb->writtenFrom_;
      rebuild = !ownWriteOnly && ShapeStamp(t, rb) != c->poseStamp_;
      if (!rebuild) {
        // Only the pose changed, so the static body is moved and its fixtures are kept.
        if (c->ownBody_) {
          const b2Transform pose = PoseOf(t);
          c->ownBody_->SetTransform(pose.p, pose.q.GetAngle());
        }
        c->ownBodyStamp_ = chain;
      }
    }
    if (rebuild) BuildFixtures(c);
  }
  for (Joint2D* j : joints_) {
    if (j->broken_) continue;
    // Tried again on each Sync until both bodies exist. A connected body that is set but has no
    // Box2D body yet leaves b null, so the joint waits and is not tied to the world by mistake.
    if (!j->joint_) {
      Rigidbody2D* own = j->attachedRigidbody();
      b2Body* a = own ? own->body_ : nullptr;
      b2Body* b = nullptr;
      if (j->connectedBody) {
        b = j->connectedBody->body_;
      } else {
        // One empty static body at the origin serves all joints without a connected body. As it is
        // not moved or turned, its local coordinates equal world coordinates.
        if (!ground_) {
          b2BodyDef def;
          ground_ = world_.CreateBody(&def);
        }
        b = ground_;
      }
      // Both ends on the same body make no joint.
      if (a && b && a != b) j->joint_ = j->Create(a, b);
    } else {
      j->Refresh();
    }
  }
}

void PhysicsWorld::Step(float dt) {
  lastDt_ = dt;
  if (!pendingExits_.empty()) {
    // Moved to a local because the exit callbacks may switch off more colliders, which adds to
    // pendingExits_. Those exits wait for the next step.
    std::vector<PairEvent> exits = std::move(pendingExits_);
    pendingExits_.clear();
    Dispatch(exits);
    for (const PairEvent& e : exits) FreePair(e.pair);
    // Pairs ended between steps leave the live list, so that their freed slots cannot be met there.
    live_.erase(std::remove_if(live_.begin(), live_.end(), [this](uint32_t i) { return pairs_[i].ended; }),
                live_.end());
    for (std::size_t k = 0; k < live_.size(); ++k) pairs_[live_[k]].liveSlot = static_cast<uint32_t>(k);
  }
  // Comes after the pending exits, so that whatever their callbacks changed is part of this step.
  Sync();
  world_.SetGravity(ToB2(settings().gravity));
  // A step of length zero gives 0 here instead of dividing by zero. Queued moves then get zero
  // velocity and are used up without moving.
  const float inv = dt > 0.0f ? 1.0f / dt : 0.0f;
  for (Rigidbody2D* rb : bodies_) {
    b2Body* b = rb->body_;
    if (!b || b->GetType() == b2_staticBody) continue;
    // Taken before the velocities are overridden below and before the solver changes them. Record
    // needs these values for the speed at impact, and the freeze code needs the position.
    rb->preStepPosition_ = FromB2(b->GetPosition());
    rb->preStepVelocity_ = FromB2(b->GetLinearVelocity());
    rb->preStepAngular_ = b->GetAngularVelocity();
    if (rb->moveQueued_) {
      rb->savedVelocity_ = rb->preStepVelocity_;
      // A queued move becomes the velocity that covers the distance in one step, so the body
      // sweeps there and meets contacts on the way. From x = 1.5 to 2.0 with dt 0.02 that is 25
      // units per second.
      b->SetLinearVelocity(ToB2((rb->moveTarget_ - rb->preStepPosition_) * inv));
      b->SetAwake(true);
    }
    if (rb->rotateQueued_) {
      rb->savedAngular_ = rb->preStepAngular_;
      // The difference is not wrapped to the short way round: from 0 to a target of 350 degrees
      // the body turns by the full 350.
      float delta = rb->rotateTarget_ * kDegToRad - b->GetAngle();
      b->SetAngularVelocity(delta * inv);
      b->SetAwake(true);
    }
    const auto c = rb->constraints;
    if ((c & RigidbodyConstraints2D::FreezePosition) != RigidbodyConstraints2D::None) {
      b2Vec2 v = b->GetLinearVelocity();
      if ((c & RigidbodyConstraints2D::FreezePositionX) != RigidbodyConstraints2D::None) v.x = 0;
      if ((c & RigidbodyConstraints2D::FreezePositionY) != RigidbodyConstraints2D::None) v.y = 0;
      b->SetLinearVelocity(v);
    }
  }
  world_.Step(dt, settings().velocityIterations, settings().positionIterations);
  for (Rigidbody2D* rb : bodies_) {
    b2Body* b = rb->body_;
    if (!b || b->GetType() == b2_staticBody) continue;
    const bool dynamic = b->GetType() == b2_dynamicBody;
    if (rb->moveQueued_) {
      // The borrowed velocity must not outlive the step. A dynamic body gets back what it had
      // before, and a kinematic one stops.
      b->SetLinearVelocity(dynamic ? ToB2(rb->savedVelocity_) : b2Vec2(0, 0));
      rb->moveQueued_ = false;
    }
    if (rb->rotateQueued_) {
      b->SetAngularVelocity(dynamic ? rb->savedAngular_ : 0.0f);
      rb->rotateQueued_ = false;
    }
    const auto c = rb->constraints;
    const bool fx = (c & RigidbodyConstraints2D::FreezePositionX) != RigidbodyConstraints2D::None;
    const bool fy = (c & RigidbodyConstraints2D::FreezePositionY) != RigidbodyConstraints2D::None;
    if (fx || fy) {
      b2Vec2 p = b->GetPosition();
      b2Vec2 v = b->GetLinearVelocity();
      // Contacts and joints can still push a frozen body during the solve, so the old coordinate
      // is put back and the velocity on that axis is cleared. The other axis keeps its result.
      if (fx) p.x = rb->preStepPosition_.x, v.x = 0;
      if (fy) p.y = rb->preStepPosition_.y, v.y = 0;
      b->SetTransform(p, b->GetAngle());
      b->SetLinearVelocity(v);
    }
  }
  // Poses are written before any event goes out, so callbacks read transforms that match the step.
  WritePoses();
  // Both counters must advance before CollectPairs. Record compares p.seen with the step count to
  // spot the first fixture pair of a step, and the new epoch drops listener caches that code run
  // between steps may have outdated.
  ++stepCount_;
  ++receiverEpoch_;
  found_.clear();
  found_.reserve(live_.size() + 16);
  CollectPairs();
  KinematicPass();
  // Found pairs enter or stay, in the order found; live pairs not found again exit, in their order.
  std::vector<PairEvent> events = std::move(eventBuffer_);
  std::vector<uint32_t> exits = std::move(exitBuffer_);
  events.clear();
  exits.clear();
  for (uint32_t index : found_) {
    Pair& p = pairs_[index];
    events.push_back({p.live ? EventKind::Stay : EventKind::Enter, index});
    // live still holds the answer from the previous step when the line above reads it, and that is
    // what tells Enter from Stay.
    p.live = true;
  }
  for (uint32_t index : live_) {
    const Pair& p = pairs_[index];
    if (p.ended || p.seen == stepCount_) continue;
    events.push_back({EventKind::Exit, index});
    // Unlinked now so that IsTouching no longer finds the pair during the callbacks, but freed
    // only after Dispatch, which reads its sides by index.
    Unlink(index);
    exits.push_back(index);
  }
  // The pairs found now become the live list for the next step. Their positions are numbered again
  // because RemoveCollider sorts by them.
  live_.swap(found_);
  for (std::size_t k = 0; k < live_.size(); ++k) pairs_[live_[k]].liveSlot = static_cast<uint32_t>(k);
  // Runs before the events, so a contact callback already sees broken() as true.
  BreakJoints(dt);
  Dispatch(events);
  for (uint32_t index : exits) FreePair(index);
  eventBuffer_ = std::move(events);
  exitBuffer_ = std::move(exits);
}

void PhysicsWorld::WritePoses() {
  for (Rigidbody2D* rb : bodies_) {
    b2Body* b = rb->body_;
    // Sleeping and disabled bodies have not moved, so their transforms are left alone.
    if (!b || b->GetType() == b2_staticBody || !b->IsAwake() || !b->IsEnabled()) continue;
    Transform* t = TransformOf(rb);
    const b2Vec2 p = b->GetPosition();
    const float deg = b->GetAngle() * kRadToDeg;
    const uint64_t before = ChainStamp(t, nullptr);
    bool wrote = false;
    Vector3 position, euler;
    if (before == rb->writtenStamp_) {
      // Untouched since the last write-back: it still holds what was written, no need to read it.
      position = rb->writtenPosition_;
      euler = rb->writtenEuler_;
    } else {
      position = t->position();
      euler = t->eulerAngles();
    }
    if (position.x != p.x || position.y != p.y) {
      // z is the scene's own value and is kept, since Box2D has no depth.
      position = Vector3(p.x, p.y, position.z);
      t->position(position);
      wrote = true;
    }
    // The body's angle may be -10 while the transform reads 350. DeltaAngle finds these equal, and
    // the tolerance absorbs rounding, so an unchanged rotation does not cause a write and a new
    // stamp.
    if (euler.z != deg && std::fabs(Mathf::DeltaAngle(euler.z, deg)) > 1e-5f) {
      euler = Vector3(euler.x, euler.y, deg);
      t->eulerAngles(euler);
      wrote = true;
    }
    rb->writtenPosition_ = position;
    rb->writtenEuler_ = euler;
    const uint64_t after = wrote ? ChainStamp(t, nullptr) : before;
    // writtenFrom_ and writtenStamp_ frame the last change made here, which is how Sync recognises
    // it. Setting poseStamp_ as well keeps the body's own movement from looking like a teleport.
    if (after != rb->writtenStamp_) rb->writtenFrom_ = before;
    rb->poseStamp_ = rb->writtenStamp_ = after;
  }
}

PairSide PhysicsWorld::SideOf(Collider2D* c) const {
  PairSide s;
  s.collider = c;
  s.object = c->gameObject();
  if (c->attached_) {
    s.body = c->attached_;
    // Set only when the body sits on another object. Otherwise one object would hear the same
    // event twice.
    if (c->attached_->gameObject() != c->gameObject()) s.bodyObject = c->attached_->gameObject();
  }
  return s;
}

// ---- contact pairs

uint32_t PhysicsWorld::NewPair(Collider2D* a, Collider2D* b) {
  uint32_t index;
  if (!freePairs_.empty()) {
    index = freePairs_.back();
    freePairs_.pop_back();
  } else {
    index = static_cast<uint32_t>(pairs_.size());
    pairs_.emplace_back();
  }
  Pair& p = pairs_[index];
  p.a = SideOf(a);
  p.b = SideOf(b);
  p.ca = a;
  p.cb = b;
  p.seen = 0;
  p.live = false;
  p.ended = false;
  p.sidesEpoch = attachmentEpoch_;
  a->links_.push_back({b, index});
  b->links_.push_back({a, index});
  return index;
}

// Removes the pair from both colliders' link lists by moving the last link into the gap. The sides
// stay filled for the exit event.
void PhysicsWorld::Unlink(uint32_t index) {
  Pair& p = pairs_[index];
  for (Collider2D* c : {p.ca, p.cb}) {
    if (!c) continue;
    auto& links = c->links_;
    for (std::size_t i = 0; i < links.size(); ++i)
      if (links[i].pair == index) {
        links[i] = links.back();
        links.pop_back();
        break;
      }
  }
  p.ca = p.cb = nullptr;
  p.ended = true;
}

// Call once per pair, after its exit was dispatched: a second call would put the index in the pool
// twice. Clearing the points keeps their memory for the next user.
void PhysicsWorld::FreePair(uint32_t index) {
  Pair& p = pairs_[index];
  p.a = PairSide{};
  p.b = PairSide{};
  p.points.clear();
  p.live = false;
  p.ended = true;
  freePairs_.push_back(index);
}

// A two-stage cache. Within an epoch the stored answer is used directly. In a new epoch the
// component signature is compared, and the components are searched for listeners only if it
// changed. The collider's object and the body's object have separate caches, so they do not evict
// each other.
bool PhysicsWorld::Receives(SceneObject* target, Collider2D* collider, bool bodySide) {
  if (!collider) return true;  // nothing to cache on: let every behaviour hear it
  Collider2D::ReceiverCache& cache = bodySide ? collider->bodyReceivers_ : collider->objectReceivers_;
  // Within one epoch no callback ran, so nothing was added, removed or freed: the pointer is enough.
  if (cache.epoch == receiverEpoch_ && cache.object == target) return cache.receives;
  // The collider's own object never changes; a body's object may, so it is known by its id.
  const uint64_t id = bodySide ? target->GetInstanceID() : 0;
  const uint64_t signature = ComponentSignature(target);
  if (cache.objectId != id || cache.signature != signature) {
    cache.objectId = id;
    cache.signature = signature;
    cache.receives = HasListeners(target);
  }
  cache.object = target;
  cache.epoch = receiverEpoch_;
  return cache.receives;
}

bool PhysicsWorld::Listens(Collider2D* c) {
  if (c->listensEpoch_ == receiverEpoch_) return c->listens_;
  Rigidbody2D* rb = c->attached_;
  // The body's object is asked only when it differs from the collider's own.
  c->listens_ = Receives(c->gameObject(), c, false) ||
                (rb && rb->gameObject() != c->gameObject() && Receives(rb->gameObject(), c, true));
  c->listensEpoch_ = receiverEpoch_;
  return c->listens_;
}

void PhysicsWorld::Record(b2Fixture* fa, b2Fixture* fb, const b2Manifold* m, const b2Contact* contact,
                          const b2WorldManifold* wm) {
  Collider2D* a = ColliderOf(fa);
  Collider2D* b = ColliderOf(fb);
  // A collider switched off inside a callback keeps its fixtures until the dispatch ends; skip it.
  if (!a || !b || a->slot_ < 0 || b->slot_ < 0) return;
  // Box2D may report the two fixtures in either order. Sorting by id makes a and b mean the same
  // colliders in each step, so the stored normal and velocity keep their sense.
  const bool flip = a->id_ > b->id_;
  if (flip) std::swap(a, b);
  uint32_t index = UINT32_MAX;
  for (const auto& link : a->links_)
    if (link.other == b) {
      index = link.pair;
      break;
    }
  if (index == UINT32_MAX) index = NewPair(a, b);
  Pair& p = pairs_[index];
  if (p.seen != stepCount_) {
    // First fixture pair of this collider pair in this step: start its data afresh.
    p.seen = stepCount_;
    found_.push_back(index);
    p.trigger = false;
    p.normal.SetZero();
    p.relativeVelocity.SetZero();
    p.points.clear();
    // Sides are refreshed only if some collider changed its body since they were recorded, and
    // then only the side whose body id really differs.
    if (p.sidesEpoch != attachmentEpoch_) {
      if (p.a.body.id() != (a->attached_ ? a->attached_->GetInstanceID() : 0)) p.a = SideOf(a);
      if (p.b.body.id() != (b->attached_ ? b->attached_->GetInstanceID() : 0)) p.b = SideOf(b);
      p.sidesEpoch = attachmentEpoch_;
    }
    // Without a listener on either side no contact points are gathered, which saves the world
    // manifold for scenery and debris.
    p.wantsPoints = Listens(a) || Listens(b);
    p.listenEpoch = receiverEpoch_;
  }
  // One sensor fixture is enough to make the whole collider pair a trigger for this step.
  if (fa->IsSensor() || fb->IsSensor()) p.trigger = true;
  if (p.trigger || !m || m->pointCount == 0 || !p.wantsPoints) return;
  b2WorldManifold fromContact;
  if (!wm) {
    if (!contact) return;
    contact->GetWorldManifold(&fromContact);
    wm = &fromContact;
  }
  // Box2D's normal points from its first fixture to its second. After the flip it points from a to
  // b, which DispatchSide relies on.
  const b2Vec2 n = flip ? -wm->normal : wm->normal;
  if (p.points.empty()) {
    p.normal = n;
    // Velocity of the body at the contact point, v + w x r, from the values before the step,
    // because by now the solver has already braked the bodies. Static or missing bodies count as
    // still.
    auto vel = [](const Collider2D* c, b2Vec2 at) -> b2Vec2 {
      const Rigidbody2D* rb = c->attachedRigidbody();
      if (!rb || !rb->body() || rb->body()->GetType() == b2_staticBody) return {0, 0};
      const b2Vec2 center = rb->body()->GetWorldCenter();
      const b2Vec2 v = ToB2(rb->preStepVelocity_);
      return v + b2Cross(rb->preStepAngular_, at - center);
    };
    // Measured once, at the first point of the pair, as b minus a. With a at rest and b moving at
    // (-3, 0) it is (-3, 0).
    p.relativeVelocity = vel(b, wm->points[0]) - vel(a, wm->points[0]);
  }
  for (int i = 0; i < m->pointCount; ++i)
    p.points.push_back({wm->points[i], wm->separations[i], m->points[i].normalImpulse, m->points[i].tangentImpulse});
}

namespace {
// Contact manifold between two shapes (chains by their child edge). Returns false for pairs Box2D has
// no manifold for (edge against edge).
bool Collide(b2Manifold* m, const b2Shape* a, int ia, const b2Transform& xa, const b2Shape* b, int ib,
             const b2Transform& xb, bool& swapped) {
  // These hold the chain's edge for the length of the call, and a and b may point at them from
  // here on.
  b2EdgeShape ea, eb;
  if (a->GetType() == b2Shape::e_chain) {
    static_cast<const b2ChainShape*>(a)->GetChildEdge(&ea, ia);
    a = &ea;
  }
  if (b->GetType() == b2Shape::e_chain) {
    static_cast<const b2ChainShape*>(b)->GetChildEdge(&eb, ib);
    b = &eb;
  }
  // Box2D's functions take the "bigger" shape first: edge, then polygon, then circle.
  auto rank = [](const b2Shape* s) { return s->GetType() == b2Shape::e_edge ? 0 : s->GetType() == b2Shape::e_polygon ? 1 : 2; };
  // The caller must build the world manifold with the shapes in this swapped order. A circle
  // against a polygon ranks 2 > 1, so the polygon goes first and swapped is true.
  swapped = rank(a) > rank(b);
  const b2Shape* s1 = swapped ? b : a;
  const b2Shape* s2 = swapped ? a : b;
  const b2Transform& x1 = swapped ? xb : xa;
  const b2Transform& x2 = swapped ? xa : xb;
  const int r1 = rank(s1), r2 = rank(s2);
  if (r1 == 2) b2CollideCircles(m, static_cast<const b2CircleShape*>(s1), x1, static_cast<const b2CircleShape*>(s2), x2);
  else if (r1 == 1 && r2 == 2) b2CollidePolygonAndCircle(m, static_cast<const b2PolygonShape*>(s1), x1, static_cast<const b2CircleShape*>(s2), x2);
  else if (r1 == 1) b2CollidePolygons(m, static_cast<const b2PolygonShape*>(s1), x1, static_cast<const b2PolygonShape*>(s2), x2);
  else if (r2 == 2) b2CollideEdgeAndCircle(m, static_cast<const b2EdgeShape*>(s1), x1, static_cast<const b2CircleShape*>(s2), x2);
  else if (r2 == 1) b2CollideEdgeAndPolygon(m, static_cast<const b2EdgeShape*>(s1), x1, static_cast<const b2PolygonShape*>(s2), x2);
  else return false;
  return true;
}
}  // namespace
void PhysicsWorld::KinematicPass() {
  // Box2D creates contacts only when at least one body is dynamic. Kinematic bodies against
  // kinematic or static ones are therefore tested here by hand and fed to the same Record as the
  // others.
  AabbCollector q;
  for (Rigidbody2D* rb : bodies_) {
    b2Body* body = rb->body_;
    if (!body || body->GetType() != b2_kinematicBody || !body->IsEnabled()) continue;
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
      for (int ci = 0; ci < f->GetShape()->GetChildCount(); ++ci) {
        b2AABB box;
        f->GetShape()->ComputeAABB(&box, body->GetTransform(), ci);
        q.fixtures.clear();
        world_.QueryAABB(&q, box);
        for (b2Fixture* g : q.fixtures) {
          b2Body* other = g->GetBody();
          if (other == body || !other->IsEnabled()) continue;
          const bool sensor = f->IsSensor() || g->IsSensor();
          if (other->GetType() == b2_kinematicBody) {
            // Two kinematic bodies find each other from both sides, so only the one with the lower
            // id handles the pair. With ids 4 and 9, the pass of 4 records it and the pass of 9
            // skips it.
            if (RigidbodyOf(other) && RigidbodyOf(other)->GetInstanceID() < rb->GetInstanceID()) continue;
          } else if (other->GetType() == b2_staticBody) {
            // Sensors are always reported against static bodies. Solid contacts with them need
            // useFullKinematicContacts.
            if (!sensor && !rb->useFullKinematicContacts) continue;
          } else {
            continue;  // Box2D has it
          }
          if (!ShouldCollide(f, g)) continue;
          for (int cj = 0; cj < g->GetShape()->GetChildCount(); ++cj) {
            if (sensor) {
              if (b2TestOverlap(f->GetShape(), ci, g->GetShape(), cj, body->GetTransform(), other->GetTransform()))
                Record(f, g, nullptr, nullptr, nullptr);
              continue;
            }
            b2Manifold m;
            bool swapped = false;
            if (!Collide(&m, f->GetShape(), ci, body->GetTransform(), g->GetShape(), cj, other->GetTransform(), swapped) ||
                m.pointCount == 0)
              continue;
            b2Fixture* f1 = swapped ? g : f;
            b2Fixture* f2 = swapped ? f : g;
            b2WorldManifold wm;
            wm.Initialize(&m, f1->GetBody()->GetTransform(), f1->GetShape()->m_radius, f2->GetBody()->GetTransform(),
                          f2->GetShape()->m_radius);
            bool any = false;
            // The manifold can hold points that are still slightly apart. The pair counts as
            // touching if at least one gap is no larger than Box2D's slop.
            for (int i = 0; i < m.pointCount; ++i) any = any || wm.separations[i] <= b2_linearSlop;
            if (any) Record(f1, f2, &m, nullptr, &wm);
          }
        }
      }
    }
  }
}
// Box2D's list also holds contacts whose bounding boxes merely overlap, hence the touching test.
void PhysicsWorld::CollectPairs() {
  for (b2Contact* c = world_.GetContactList(); c; c = c->GetNext())
    if (c->IsTouching() && c->IsEnabled()) Record(c->GetFixtureA(), c->GetFixtureB(), c->GetManifold(), c, nullptr);
}

void PhysicsWorld::BreakJoints(float dt) {
  // Reaction forces are impulses divided by the step length, so a step without length has none.
  if (dt <= 0.0f) return;
  for (std::size_t i = 0; i < joints_.size(); ++i) {
    Joint2D* j = joints_[i];
    if (!j->joint_) continue;
    const float force = j->joint_->GetReactionForce(1.0f / dt).Length();
    const float torque = std::fabs(j->joint_->GetReactionTorque(1.0f / dt));
    // The default limits are infinite, and no force is greater than that. broken_ is set along
    // with clearing joint_, because Sync would otherwise build the joint again before the
    // component is gone.
    if (force > j->breakForce || torque > j->breakTorque) {
      world_.DestroyJoint(j->joint_);
      j->joint_ = nullptr;
      j->broken_ = true;
      runtime_.Destroy(j);
    }
  }
}
void PhysicsWorld::Dispatch(const std::vector<PairEvent>& events) {
  dispatching_ = true;
  for (const PairEvent& e : events) {
    // Found in this step with no listener on either side, and no callback ran since: nothing to tell.
    const Pair& p = pairs_[e.pair];
    // Exit events are not skipped here, since their wantsPoints dates from an earlier step.
    // DispatchSide checks the listeners for them.
    if (e.kind != EventKind::Exit && !p.wantsPoints && p.listenEpoch == receiverEpoch_) continue;
    DispatchSide(e.kind, e.pair, true);
    DispatchSide(e.kind, e.pair, false);
  }
  dispatching_ = false;
  // The queued functions run in order with the flag already cleared, so anything they pass to
  // Defer runs at once. The queue is moved out first because it can only be refilled by a further
  // dispatch, and the pass limit keeps this from going on forever.
  for (int guard = 0; !deferred_.empty() && guard < 64; ++guard) {
    auto ops = std::move(deferred_);
    deferred_.clear();
    for (auto& op : ops) op();
  }
}

void PhysicsWorld::DispatchSide(EventKind kind, uint32_t index, bool sideA) {
  const Pair& p = pairs_[index];
  const PairSide& self = sideA ? p.a : p.b;
  const PairSide& other = sideA ? p.b : p.a;
  // Objects whose behaviours are all our own quiet physics components hear nothing; skip them cheaply.
  Collider2D* selfCollider = self.collider.get();
  SceneObject* object = self.object.get();
  SceneObject* bodyObject = self.bodyObject.get();
  const bool toObject = object && Receives(object, selfCollider, false);
  if (!toObject && !(bodyObject && Receives(bodyObject, selfCollider, true))) return;

  // Callbacks may change anything from here on (the pair pool included): work from copies.
  const bool trigger = p.trigger;
  const Ref<Collider2D> selfRef = self.collider;
  const Ref<Collider2D> otherRef = other.collider;
  const Ref<SceneObject> bodyRef = self.bodyObject;
  Collision2D col;
  if (!trigger) {
    // The receiver sees the other party as collider and itself as otherCollider.
    col.collider_ = other.collider;
    col.otherCollider_ = self.collider;
    // Stored as b minus a, which for side A is already "other minus self". Side B needs the sign
    // turned.
    const b2Vec2 rel = sideA ? p.relativeVelocity : -p.relativeVelocity;
    col.relativeVelocity_ = FromB2(rel);
    // Each side gets the normal that points from the other collider towards itself. For a box (a)
    // on the ground (b) the stored normal is (0, -1), so the box receives (0, 1) and the ground
    // (0, -1).
    const b2Vec2 n = sideA ? -p.normal : p.normal;
    if (kind != EventKind::Exit)
      for (const RawPoint& r : p.points) {
        ContactPoint2D c;
        c.point_ = FromB2(r.point);
        c.normal_ = FromB2(n);
        c.separation_ = r.separation;
        c.normalImpulse_ = r.normalImpulse;
        c.tangentImpulse_ = r.tangentImpulse;
        c.relativeVelocity_ = col.relativeVelocity_;
        c.collider_ = other.collider;
        c.otherCollider_ = self.collider;
        col.contacts_.push_back(c);
      }
  }
  auto deliver = [&](SceneObject* target) {
    if (trigger) {
      // Disabled behaviours on an active object get contact events too. The other collider is
      // resolved again for each behaviour, as an earlier one may have destroyed it.
      ForBehaviours(target, false, [&](Behaviour* b) {
        Collider2D* o = otherRef.get();
        if (kind == EventKind::Enter) b->OnTriggerEnter2D(o);
        else if (kind == EventKind::Stay) b->OnTriggerStay2D(o);
        else b->OnTriggerExit2D(o);
      });
    } else {
      ForBehaviours(target, false, [&](Behaviour* b) {
        if (kind == EventKind::Enter) b->OnCollisionEnter2D(col);
        else if (kind == EventKind::Stay) b->OnCollisionStay2D(col);
        else b->OnCollisionExit2D(col);
      });
    }
    ++receiverEpoch_;  // the callbacks may have added or removed listeners anywhere
  };
  if (toObject) deliver(object);
  // The first delivery may have destroyed the body's object or changed its components, so both are
  // checked again.
  if (SceneObject* target = bodyRef.get(); target && Receives(target, selfRef.get(), true)) deliver(target);
}

// A pair without a live flag, or no link at all, means not touching. The answer dates from the
// last step, not from the current transforms.
bool PhysicsWorld::IsTouching(const Collider2D* a, const Collider2D* b) const {
  for (const auto& link : a->links_)
    if (link.other == b) return pairs_[link.pair].live;
  return false;
}

bool PhysicsWorld::IsTouchingLayers(const Collider2D* a, int32_t mask) const {
  for (const auto& link : a->links_) {
    const Pair& p = pairs_[link.pair];
    if (!p.live) continue;
    const PairSide& other = p.ca == a ? p.b : p.a;
    if (SceneObject* o = other.object.get(); o && (mask & (1 << o->layer()))) return true;
  }
  return false;
}

}  // namespace detail

// ---------------------------------------------------------------------------------------------------
// Settings

Vector2 Physics2D::gravity() { return settings().gravity; }
void Physics2D::gravity(Vector2 value) { settings().gravity = value; }
bool Physics2D::queriesHitTriggers() { return settings().hitTriggers; }
void Physics2D::queriesHitTriggers(bool value) { settings().hitTriggers = value; }
bool Physics2D::queriesStartInColliders() { return settings().startInColliders; }
void Physics2D::queriesStartInColliders(bool value) { settings().startInColliders = value; }
int32_t Physics2D::velocityIterations() { return settings().velocityIterations; }
// At least one iteration is kept, whatever value is given.
void Physics2D::velocityIterations(int32_t value) { settings().velocityIterations = std::max(1, value); }
int32_t Physics2D::positionIterations() { return settings().positionIterations; }
void Physics2D::positionIterations(int32_t value) { settings().positionIterations = std::max(1, value); }

namespace {
void RefilterAll() {
  // Without a world there are no contacts to filter, and a later world reads the matrix anyway.
  if (auto* w = detail::PhysicsWorld::Current())
    for (Collider2D* c : w->colliders()) w->Refilter(c);
}
}  // namespace

void Physics2D::IgnoreLayerCollision(int32_t layer1, int32_t layer2, bool ignore) {
  CheckLayer(layer1);
  CheckLayer(layer2);
  auto& m = settings().matrix;
  // Both rows are changed to keep the matrix symmetric: for layers 2 and 5, bit 5 of row 2 and bit
  // 2 of row 5.
  if (ignore) {
    m[static_cast<std::size_t>(layer1)] &= ~(1 << layer2);
    m[static_cast<std::size_t>(layer2)] &= ~(1 << layer1);
  } else {
    m[static_cast<std::size_t>(layer1)] |= (1 << layer2);
    m[static_cast<std::size_t>(layer2)] |= (1 << layer1);
  }
  RefilterAll();
}

bool Physics2D::GetIgnoreLayerCollision(int32_t layer1, int32_t layer2) {
  CheckLayer(layer1);
  CheckLayer(layer2);
  return !(settings().matrix[static_cast<std::size_t>(layer1)] & (1 << layer2));
}

int32_t Physics2D::GetLayerCollisionMask(int32_t layer) {
  CheckLayer(layer);
  return settings().matrix[static_cast<std::size_t>(layer)];
}

void Physics2D::SetLayerCollisionMask(int32_t layer, int32_t mask) {
  CheckLayer(layer);
  // Replaces the whole row and mirrors each bit into the other layer's row. Layer 2 with mask 1
  // collides only with layer 0 afterwards, and bit 2 is cleared in all rows but row 0.
  for (int32_t other = 0; other < 32; ++other) {
    const bool on = mask & (1 << other);
    auto& m = settings().matrix;
    if (on) {
      m[static_cast<std::size_t>(layer)] |= 1 << other;
      m[static_cast<std::size_t>(other)] |= 1 << layer;
    } else {
      m[static_cast<std::size_t>(layer)] &= ~(1 << other);
      m[static_cast<std::size_t>(other)] &= ~(1 << layer);
    }
  }
  RefilterAll();
}

void Physics2D::IgnoreCollision(Collider2D* collider1, Collider2D* collider2, bool ignore) {
  if (!collider1 || !collider2) throw std::invalid_argument("IgnoreCollision needs two colliders");
  // Creates the world if needed, because the ignored set lives in it and goes with it. Keys are
  // built from ids, so the entry still holds after the fixtures are rebuilt.
  auto& w = detail::PhysicsWorld::Get();
  const auto key = detail::PhysicsWorld::KeyOf(collider1, collider2);
  if (ignore) w.ignored.insert(key);
  else w.ignored.erase(key);
  w.Refilter(collider1);
  w.Refilter(collider2);
}

bool Physics2D::GetIgnoreCollision(const Collider2D* collider1, const Collider2D* collider2) {
  auto* w = detail::PhysicsWorld::Current();
  if (!w || !collider1 || !collider2) return false;
  return w->ignored.count(detail::PhysicsWorld::KeyOf(collider1, collider2)) > 0;
}

void Physics2D::SyncTransforms() {
  if (auto* w = detail::PhysicsWorld::Current()) w->Sync();
}

void Physics2D::Simulate(float step) { detail::PhysicsWorld::Get().Step(step); }

// ---------------------------------------------------------------------------------------------------
// Queries

namespace {

detail::PhysicsWorld* QueryWorld() {
  auto* w = detail::PhysicsWorld::Current();
  // Queries sync first, so that objects moved since the last step are found where they are now.
  if (w) w->Sync();
  return w;
}

std::vector<Collider2D*> OverlapShape(detail::PhysicsWorld* w, const b2Shape& shape, int child,
                                      const b2Transform& xf, int32_t mask, const b2Body* exclude) {
  std::vector<Collider2D*> out;
  b2AABB box;
  shape.ComputeAABB(&box, xf, child);
  AabbCollector q;
  w->world().QueryAABB(&q, box);
  // The bounding boxes only give candidates, and b2TestOverlap decides. A collider already in the
  // list is skipped before that costlier test. `exclude` keeps a shape from finding the body it
  // belongs to.
  for (b2Fixture* f : q.fixtures) {
    Collider2D* c = detail::ColliderOf(f);
    if (!c || f->GetBody() == exclude || !PassesQuery(c, mask)) continue;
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
    // For Box2D, -1 means ignore this fixture and go on, and 1 means go on without shortening the
    // ray. All hits are therefore reported, but in no useful order, and RaycastAll sorts them.
    if (!PassesQuery(detail::ColliderOf(f), mask)) return -1.0f;
    static_cast<void>(point);
    b2RayCastOutput o;
    o.normal = normal;
    o.fraction = fraction;
    hits.emplace_back(f, o);
    return 1.0f;
  }
};

}  // namespace

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance, int32_t layerMask) {
  std::vector<RaycastHit2D> out;
  auto* w = QueryWorld();
  if (!w) return out;
  const Vector2 dir = direction.normalized();
  // Box2D needs a finite end point, so an infinite distance becomes a very long ray. A negative
  // one becomes zero.
  const float length = std::isfinite(distance) ? std::max(distance, 0.0f) : 1.0e6f;
  auto inside = OverlapPointAll(origin, layerMask);
  // A ray without length or direction cannot be cast. It becomes a point test at the origin,
  // whatever startInColliders says.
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
    // A collider with several fixtures or edges can be hit more than once, and only the nearest
    // hit stays. With 0.6 stored and 0.2 arriving the entry is replaced, while the other way round
    // the new one is dropped. Colliders added for containing the origin take part in the same
    // comparison.
    if (it != out.end() && it->fraction <= o.fraction) continue;
    RaycastHit2D h;
    h.collider_ = c;
    h.fraction = o.fraction;
    // The fraction is relative to the ray: 0.25 of a length of 8 is a distance of 2.
    h.distance = o.fraction * length;
    h.point = origin + dir * h.distance;
    h.normal = FromB2(o.normal);
    if (it != out.end()) *it = h;
    else out.push_back(h);
  }
  // The stable sort leaves hits at equal distance in the order they were added.
  std::stable_sort(out.begin(), out.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
  return out;
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int32_t layerMask) {
  auto all = RaycastAll(origin, direction, distance, layerMask);
  return all.empty() ? RaycastHit2D{} : all.front();
}

RaycastHit2D Physics2D::Linecast(Vector2 start, Vector2 end, int32_t layerMask) {
  // Raycast normalises the direction, so the length has to be passed separately. Equal end points
  // lead to its point test.
  return Raycast(start, end - start, (end - start).magnitude(), layerMask);
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int32_t layerMask) {
  std::vector<Collider2D*> out;
  auto* w = QueryWorld();
  if (!w) return out;
  const b2Vec2 p = ToB2(point);
  b2AABB box;
  // A tiny box around the point finds the candidates, and TestPoint decides exactly. Box2D's edge
  // and chain shapes contain no points, so they are not found this way.
  box.lowerBound = p - b2Vec2(1e-4f, 1e-4f);
  box.upperBound = p + b2Vec2(1e-4f, 1e-4f);
  AabbCollector q;
  w->world().QueryAABB(&q, box);
  for (b2Fixture* f : q.fixtures) {
    Collider2D* c = detail::ColliderOf(f);
    if (PassesQuery(c, layerMask) && f->TestPoint(p)) AddUnique(out, c);
  }
  return out;
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int32_t layerMask) {
  auto all = OverlapPointAll(point, layerMask);
  return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 point, float radius, int32_t layerMask) {
  auto* w = QueryWorld();
  if (!w) return {};
  b2CircleShape s;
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
  // A side of zero would make a degenerate polygon, so half extents are kept at the slop or more:
  // size (0, 2) gives hx = b2_linearSlop and hy = 1. Negative sizes count by their absolute value.
  const float hx = std::max(std::fabs(size.x) * 0.5f, b2_linearSlop), hy = std::max(std::fabs(size.y) * 0.5f, b2_linearSlop);
  b2PolygonShape s;
  s.SetAsBox(hx, hy);
  // Removes the skin Box2D puts around polygons, so the test uses the box's real outline.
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
  for (b2Fixture* f : collider->fixtures()) {
    // Each child shape is tested on its own and the results are merged. Since the whole body is
    // excluded, other colliders on the same rigidbody are not reported.
    for (int i = 0; i < f->GetShape()->GetChildCount(); ++i)
      for (Collider2D* c : OverlapShape(w, *f->GetShape(), i, f->GetBody()->GetTransform(), layerMask, f->GetBody()))
        if (c != collider) AddUnique(out, c);
  }
  return out;
}

// ---------------------------------------------------------------------------------------------------
// Pointer

namespace {
Collider2D* TopmostAt(Vector2 point) {
  // Pointer events must reach triggers even when queries are set to skip them, so the flag is
  // forced for this one query and then put back.
  const bool hit = settings().hitTriggers;
  settings().hitTriggers = true;
  auto all = Physics2D::OverlapPointAll(point, Physics2D::DefaultRaycastLayers);
  settings().hitTriggers = hit;
  auto* w = detail::PhysicsWorld::Current();
  Collider2D* best = nullptr;
  float bestZ = 0.0f;
  std::size_t bestOrder = 0;
  for (Collider2D* c : all) {
    const float z = c->transform()->position().z;
    const auto& list = w->colliders();
    const std::size_t order = static_cast<std::size_t>(std::find(list.begin(), list.end(), c) - list.begin());
    // The smallest z wins. On equal z the collider later in the world's list is taken: with z
    // values 0, -1, -1 that is the third.
    if (!best || z < bestZ || (z == bestZ && order > bestOrder)) best = c, bestZ = z, bestOrder = order;
  }
  return best;
}

void SendPointer(Collider2D* c, void (Behaviour::*hook)()) {
  // Unlike contact events, pointer events go to enabled behaviours only.
  if (c) ForBehaviours(c->gameObject(), true, [hook](Behaviour* b) { (b->*hook)(); });
}
}  // namespace

void Physics2D::PointerDown(Vector2 worldPoint) {
  auto* w = detail::PhysicsWorld::Current();
  if (!w) return;
  Collider2D* c = TopmostAt(worldPoint);
  // Stored before the callbacks run, so that one which switches the collider off clears it again
  // through RemoveCollider.
  w->pressed = c;
  SendPointer(c, &Behaviour::OnMouseDown);
}

void Physics2D::PointerDrag(Vector2 worldPoint) {
  static_cast<void>(worldPoint);
  auto* w = detail::PhysicsWorld::Current();
  // Drags follow the collider that was pressed, wherever the pointer is now.
  if (w) SendPointer(w->pressed.get(), &Behaviour::OnMouseDrag);
}

void Physics2D::PointerUp(Vector2 worldPoint) {
  auto* w = detail::PhysicsWorld::Current();
  if (!w) return;
  // The press is taken over and cleared before any callback runs, so a callback finds no press
  // pending.
  Ref<Collider2D> pressed = w->pressed;
  w->pressed = nullptr;
  if (!pressed) return;
  SendPointer(pressed.get(), &Behaviour::OnMouseUp);
  // OnMouseUp may have destroyed the collider, hence the second test. The button event needs the
  // release to hit the same topmost collider as the press.
  if (pressed && TopmostAt(worldPoint) == pressed.get()) SendPointer(pressed.get(), &Behaviour::OnMouseUpAsButton);
}

}  // namespace engine
