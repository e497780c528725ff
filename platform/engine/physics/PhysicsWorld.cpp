// The physics world of a runtime: its lifetime, the pose stamps it keeps bodies in step with, and the
// contact data handed to callbacks.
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
// Throws on a bad index instead of returning an empty contact. The negative test has to come
// before the cast, since -1 would turn into a huge unsigned index.
ContactPoint2D Collision2D::GetContact(int index) const {
  if (index < 0 || index >= contactCount()) throw std::out_of_range("contact index out of range");
  return contacts_[static_cast<std::size_t>(index)];
}

Rigidbody2D* RaycastHit2D::rigidbody() const { return collider() ? collider()->attachedRigidbody() : nullptr; }
Transform* RaycastHit2D::transform() const { return collider() ? collider()->transform() : nullptr; }

// ---------------------------------------------------------------------------------------------------
// The world

namespace detail {

namespace {
// The one published world and the runtime it was made for. Neither pointer owns anything, and
// Current() hands the world out only while that runtime is the current one.
detail::PhysicsWorld* g_world = nullptr;
Runtime* g_owner = nullptr;
}  // namespace

PhysicsWorld::PhysicsWorld(Runtime& runtime) : runtime_(runtime), world_(ToB2(settings().gravity)) {
  world_.SetContactFilter(this);
  world_.SetDestructionListener(this);
  // Registered under the key this, so that the destructor can take it off again without keeping
  // the lambda.
  runtime_.layerChanged += Action<SceneObject*>::Keyed(this, [this](SceneObject* o) { Refilter(o); });
}

PhysicsWorld::~PhysicsWorld() {
  // Only the key matters for the removal, so the lambda can be empty.
  runtime_.layerChanged -= Action<SceneObject*>::Keyed(this, [](SceneObject*) {});
  // Components may outlive the world by a moment; they must not reach into it.
  for (auto* rb : bodies_) {
    // These colliders point at a body that is about to go. The Box2D objects themselves are freed
    // with world_, after this destructor body has run.
    for (Collider2D* c : rb->colliders_) {
      c->fixtures_.clear();
      c->attached_ = nullptr;
      c->attachSlot_ = -1;
    }
    rb->colliders_.clear();
    rb->body_ = nullptr;
    // A slot of -1 means not registered, and ~Rigidbody2D then skips RemoveBody.
    rb->slot_ = -1;
  }
  // Also covers colliders that hang on no Rigidbody2D and so were not reached through bodies_.
  for (auto* c : colliders_) {
    c->fixtures_.clear();
    c->ownBody_ = nullptr;
    c->attached_ = nullptr;
    c->attachSlot_ = -1;
    c->slot_ = -1;
    c->links_.clear();
  }
  for (auto* j : joints_) {
    j->joint_ = nullptr;
    j->slot_ = -1;
  }
  // Another runtime's world may have been published since, and its pointers must stay.
  if (g_world == this) {
    g_world = nullptr;
    g_owner = nullptr;
  }
}

PhysicsWorld* PhysicsWorld::Current() {
  Runtime* rt = Runtime::CurrentOrNull();
  return rt && rt == g_owner ? g_world : nullptr;
}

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

PairKey PhysicsWorld::KeyOf(const Collider2D* a, const Collider2D* b) {
  uint64_t x = a->GetInstanceID(), y = b->GetInstanceID();
  return x < y ? PairKey{x, y} : PairKey{y, x};
}

// Flattens the pose to 2D: the z position is dropped and only the z angle is kept, turned from
// degrees into radians.
b2Transform PhysicsWorld::PoseOf(const Transform* t) {
  const Vector3 p = t->position();
  return b2Transform(b2Vec2(p.x, p.y), b2Rot(t->rotation().eulerAngles().z * kDegToRad));
}

// Every ancestor's version is mixed in, so moving a parent changes the stamp of its children too.
// The parent's address is mixed in as well, to notice reparenting. The address of stopAt counts
// through its direct child but its version does not, so moving the body's object leaves the stamp
// alone. With t equal to stopAt, the bare seed comes back.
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

// Works out both hashes in one walk. The seed and the mixing order must stay the same as in
// ChainStamp, or full would no longer equal ChainStamp(t, nullptr) and stamps from the two could
// not be compared.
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

}  // namespace detail

}  // namespace engine
