// Rigidbody2D: live state and forces read from and written to the Box2D body.
#include "platform/engine/physics/Rigidbody2D.h"

#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/physics/PhysicsWorld.h"
#include "platform/engine/object/Transform.h"

namespace engine {

namespace {
constexpr float kDegToRad = 0.017453292519943295f;
constexpr float kRadToDeg = 57.29577951308232f;
b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
Vector2 FromB2(b2Vec2 v) { return {v.x, v.y}; }
}  // namespace

// The slot is negative once the body was removed by its world's destructor, so nothing is left to
// undo then.
Rigidbody2D::~Rigidbody2D() {
  if (slot_ >= 0)
    if (auto* w = detail::PhysicsWorld::Current()) w->RemoveBody(this);
}

// Enabling may create the world through Get(), while disabling uses Current(), so that a teardown
// never makes a new world just to leave it.
void Rigidbody2D::OnEnable() { detail::PhysicsWorld::Get().AddBody(this); }
void Rigidbody2D::OnDisable() {
  if (auto* w = detail::PhysicsWorld::Current()) w->RemoveBody(this);
}

// Field edits are pushed into Box2D first, so a write that follows acts on a body with the current
// mass, type and constraints. The const_cast lets const readers such as inertia() do the same.
b2Body* Rigidbody2D::Live() const {
  if (!body_) return nullptr;
  if (auto* w = detail::PhysicsWorld::Current()) w->ApplySettings(const_cast<Rigidbody2D*>(this));
  return body_;
}

// Without a body the kept writes are searched from the newest back, so the last velocity set wins.
// Kept forces are not counted in.
Vector2 Rigidbody2D::velocity() const {
  if (body_) return FromB2(body_->GetLinearVelocity());
  for (auto it = pending_.rbegin(); it != pending_.rend(); ++it)
    if (it->kind == PendingWrite::Velocity) return it->value;
  return Vector2::zero();
}
void Rigidbody2D::velocity(Vector2 v) {
  if (b2Body* b = Live()) b->SetLinearVelocity(ToB2(v));
  else Keep({PendingWrite::Velocity, ForceMode2D::Force, v, {}, 0.0f});
}
float Rigidbody2D::angularVelocity() const {
  if (body_) return body_->GetAngularVelocity() * kRadToDeg;
  for (auto it = pending_.rbegin(); it != pending_.rend(); ++it)
    if (it->kind == PendingWrite::AngularVelocity) return it->amount;
  return 0.0f;
}
void Rigidbody2D::angularVelocity(float degreesPerSecond) {
  // Box2D works in radians per second, so 90 becomes about 1.571. The kept write below stays in
  // degrees, which is what angularVelocity() returns from it unconverted.
  if (b2Body* b = Live()) b->SetAngularVelocity(degreesPerSecond * kDegToRad);
  else Keep({PendingWrite::AngularVelocity, ForceMode2D::Force, {}, {}, degreesPerSecond});
}

Vector2 Rigidbody2D::position() const {
  if (body_) return FromB2(body_->GetPosition());
  return Vector2(transform()->position());
}
void Rigidbody2D::position(Vector2 p) {
  Transform* t = transform();
  // The transform is written even without a body, so a teleport needs no kept write. The object's
  // z survives, as physics has no use for it.
  t->position(Vector3(p.x, p.y, t->position().z));
  if (b2Body* b = Live()) {
    b->SetTransform(ToB2(p), b->GetAngle());
    // SetTransform does not wake a sleeping body.
    b->SetAwake(true);
    // Taken after the transform was written, so the stamp already includes this move. An earlier
    // stamp would make the teleport look like an outside change to the transform.
    poseStamp_ = detail::PhysicsWorld::ChainStamp(t, nullptr);
  }
}
float Rigidbody2D::rotation() const {
  if (body_) return body_->GetAngle() * kRadToDeg;
  return transform()->eulerAngles().z;
}
void Rigidbody2D::rotation(float degrees) {
  Transform* t = transform();
  const Vector3 e = t->eulerAngles();
  t->eulerAngles(Vector3(e.x, e.y, degrees));
  if (b2Body* b = Live()) {
    b->SetTransform(b->GetPosition(), degrees * kDegToRad);
    b->SetAwake(true);
    poseStamp_ = detail::PhysicsWorld::ChainStamp(t, nullptr);
  }
}
Vector2 Rigidbody2D::worldCenterOfMass() const { return body_ ? FromB2(body_->GetWorldCenter()) : position(); }
// Goes through Live() because inertia depends on the mass settings, which may have been edited
// since they were last applied.
float Rigidbody2D::inertia() const { return body_ ? Live()->GetInertia() : 0.0f; }

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
  b2Body* b = Live();
  if (!b) return Keep({PendingWrite::Force, mode, force, {}, 0.0f});
  // A force acts over the coming step, whereas an impulse changes the velocity at once. The true
  // argument wakes the body in both cases.
  if (mode == ForceMode2D::Force) b->ApplyForceToCenter(ToB2(force), true);
  else b->ApplyLinearImpulseToCenter(ToB2(force), true);
}
// The direction is turned into world space at the time of the call. A force kept for later is
// therefore stored already turned, and rotating the object afterwards does not turn it again.
void Rigidbody2D::AddRelativeForce(Vector2 relativeForce, ForceMode2D mode) {
  if (b2Body* b = Live()) return AddForce(FromB2(b->GetWorldVector(ToB2(relativeForce))), mode);
  // Turned by the transform, which the body will take its angle from.
  const Vector3 w = transform()->TransformDirection(Vector3(relativeForce.x, relativeForce.y, 0.0f));
  AddForce(Vector2(w.x, w.y), mode);
}
void Rigidbody2D::AddForceAtPosition(Vector2 force, Vector2 at, ForceMode2D mode) {
  b2Body* b = Live();
  if (!b) return Keep({PendingWrite::ForceAt, mode, force, at, 0.0f});
  if (mode == ForceMode2D::Force) b->ApplyForce(ToB2(force), ToB2(at), true);
  else b->ApplyLinearImpulse(ToB2(force), ToB2(at), true);
}
void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
  b2Body* b = Live();
  if (!b) return Keep({PendingWrite::Torque, mode, {}, {}, torque});
  if (mode == ForceMode2D::Force) b->ApplyTorque(torque, true);
  else b->ApplyAngularImpulse(torque, true);
}
// Only notes the target and leaves body and transform as they are. A second call before the target
// is used replaces the first. Position and rotation have separate flags, so either can be queued
// alone.
void Rigidbody2D::MovePosition(Vector2 target) {
  moveTarget_ = target;
  moveQueued_ = true;
}
void Rigidbody2D::MoveRotation(float degrees) {
  rotateTarget_ = degrees;
  rotateQueued_ = true;
}

bool Rigidbody2D::IsSleeping() const { return body_ ? !body_->IsAwake() : false; }
// Putting a Box2D body to sleep also zeroes its velocities and forces. This is why the order of
// kept writes matters: a velocity set before Sleep is lost, one set after it is not.
void Rigidbody2D::Sleep() {
  if (b2Body* b = Live()) b->SetAwake(false);
  else Keep({PendingWrite::Sleep, ForceMode2D::Force, {}, {}, 0.0f});
}
void Rigidbody2D::WakeUp() {
  if (b2Body* b = Live()) b->SetAwake(true);
  else Keep({PendingWrite::Wake, ForceMode2D::Force, {}, {}, 0.0f});
}

// True as soon as one of the colliders attached to this body touches the given one.
bool Rigidbody2D::IsTouching(const Collider2D* collider) const {
  auto* w = detail::PhysicsWorld::Current();
  if (!w || !collider) return false;
  for (Collider2D* c : colliders_)
    if (w->IsTouching(c, collider)) return true;
  return false;
}

// World space to body space, the inverse of GetRelativePoint. For a body at (2, 0) turned by 90
// degrees, the world point (2, 1) gives (1, 0).
Vector2 Rigidbody2D::GetPoint(Vector2 worldPoint) const {
  return body_ ? FromB2(body_->GetLocalPoint(ToB2(worldPoint))) : worldPoint - position();
}
Vector2 Rigidbody2D::GetRelativePoint(Vector2 localPoint) const {
  return body_ ? FromB2(body_->GetWorldPoint(ToB2(localPoint))) : localPoint + position();
}
// Adds the share of the spin to the linear velocity: at 2 radians per second, a point 1 unit to
// the right of a resting centre of mass moves at (0, 2).
Vector2 Rigidbody2D::GetPointVelocity(Vector2 worldPoint) const {
  return body_ ? FromB2(body_->GetLinearVelocityFromWorldPoint(ToB2(worldPoint))) : Vector2::zero();
}

}  // namespace engine
