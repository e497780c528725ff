// Joints: built in Box2D between the connected body (or the world) and this object's body, so angles
// and limits read as this body's rotation relative to the connected one.
#include "platform/engine/physics/Joint2D.h"

#include <cmath>

#include "platform/engine/physics/PhysicsWorld.h"
#include "platform/engine/object/Transform.h"

namespace engine {

namespace {
constexpr float kDegToRad = 0.017453292519943295f;
constexpr float kRadToDeg = 57.29577951308232f;
b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
Vector2 FromB2(b2Vec2 v) { return {v.x, v.y}; }
// The length of the world's last step, or a sixtieth of a second when there is no world.
float LastDt() {
  auto* w = detail::PhysicsWorld::Current();
  return w ? w->lastDt() : 1.0f / 60.0f;
}
}  // namespace

// Only a joint that still holds a slot needs removing, and the world may already be gone.
Joint2D::~Joint2D() {
  if (slot_ >= 0)
    if (auto* w = detail::PhysicsWorld::Current()) w->RemoveJoint(this);
}

void Joint2D::OnEnable() { detail::PhysicsWorld::Get().AddJoint(this); }
void Joint2D::OnDisable() {
  if (auto* w = detail::PhysicsWorld::Current()) w->RemoveJoint(this);
}

Vector2 Joint2D::WorldAnchor() const { return Vector2(transform()->TransformPoint(Vector3(anchor.x, anchor.y, 0.0f))); }

// In automatic mode this also writes connectedAnchor, chosen so that both anchors meet at the
// current pose. It is stored in the connected body's local space, or as a world point when there
// is no connected body.
Vector2 Joint2D::WorldConnectedAnchor() {
  Rigidbody2D* other = connectedBody.get();
  if (autoConfigureConnectedAnchor) {
    const Vector2 w = WorldAnchor();
    connectedAnchor = other ? Vector2(other->transform()->InverseTransformPoint(Vector3(w.x, w.y, 0.0f))) : w;
    return w;
  }
  return other ? Vector2(other->transform()->TransformPoint(Vector3(connectedAnchor.x, connectedAnchor.y, 0.0f)))
               : connectedAnchor;
}

// Here a is this object's body and b the connected one, and they are swapped: Box2D measures B
// relative to A. Callers must therefore fill localAnchorA from b and localAnchorB from a.
// CreateJoint copies what it needs, so the definition can live on the caller's stack.
b2Joint* Joint2D::Finish(b2JointDef& def, b2Body* a, b2Body* b) {
  def.bodyA = b;
  def.bodyB = a;
  def.collideConnected = enableCollision;
  // Lets code holding the b2Joint find its way back to this component.
  def.userData.pointer = reinterpret_cast<uintptr_t>(this);
  return a->GetWorld()->CreateJoint(&def);
}

// Box2D stores impulses and turns them into a force with the inverse time step. Without a live
// joint, or with a step of zero or less, the result is zero.
Vector2 Joint2D::GetReactionForce(float timeStep) const {
  return joint_ && timeStep > 0.0f ? FromB2(joint_->GetReactionForce(1.0f / timeStep)) : Vector2::zero();
}
float Joint2D::GetReactionTorque(float timeStep) const {
  return joint_ && timeStep > 0.0f ? joint_->GetReactionTorque(1.0f / timeStep) : 0.0f;
}
// The stored impulses belong to the last step, so that step's length is the one to divide by.
Vector2 Joint2D::reactionForce() const { return GetReactionForce(LastDt()); }
float Joint2D::reactionTorque() const { return GetReactionTorque(LastDt()); }

// ---- hinge

b2Joint* HingeJoint2D::Create(b2Body* a, b2Body* b) {
  b2RevoluteJointDef def;
  def.localAnchorA = b->GetLocalPoint(ToB2(WorldConnectedAnchor()));
  def.localAnchorB = a->GetLocalPoint(ToB2(WorldAnchor()));
  // Takes the present angle difference as zero, so jointAngle starts at 0 and the limits count
  // from the pose at creation.
  def.referenceAngle = a->GetAngle() - b->GetAngle();
  def.enableLimit = useLimits;
  // Box2D requires lower <= upper, so limits entered in reverse, such as 30 and -30, are sorted
  // first.
  def.lowerAngle = std::min(limits.min, limits.max) * kDegToRad;
  def.upperAngle = std::max(limits.min, limits.max) * kDegToRad;
  def.enableMotor = useMotor;
  def.motorSpeed = motor.motorSpeed * kDegToRad;
  def.maxMotorTorque = motor.maxMotorTorque;
  return Finish(def, a, b);
}

// Needs a live joint_. Settings are passed on only where they differ, so an unchanged joint does
// not wake its bodies or lose its accumulated limit impulses. The limits are sorted and converted
// exactly as in Create, otherwise the comparison would report a change every time.
void HingeJoint2D::Refresh() {
  auto* j = static_cast<b2RevoluteJoint*>(joint_);
  if (j->IsLimitEnabled() != useLimits) j->EnableLimit(useLimits);
  const float lo = std::min(limits.min, limits.max) * kDegToRad, hi = std::max(limits.min, limits.max) * kDegToRad;
  if (j->GetLowerLimit() != lo || j->GetUpperLimit() != hi) j->SetLimits(lo, hi);
  if (j->IsMotorEnabled() != useMotor) j->EnableMotor(useMotor);
  if (j->GetMotorSpeed() != motor.motorSpeed * kDegToRad) j->SetMotorSpeed(motor.motorSpeed * kDegToRad);
  if (j->GetMaxMotorTorque() != motor.maxMotorTorque) j->SetMaxMotorTorque(motor.maxMotorTorque);
}

float HingeJoint2D::jointAngle() const {
  return joint_ ? static_cast<b2RevoluteJoint*>(joint_)->GetJointAngle() * kRadToDeg : 0.0f;
}
float HingeJoint2D::jointSpeed() const {
  return joint_ ? static_cast<b2RevoluteJoint*>(joint_)->GetJointSpeed() * kRadToDeg : 0.0f;
}
float HingeJoint2D::referenceAngle() const {
  return joint_ ? static_cast<b2RevoluteJoint*>(joint_)->GetReferenceAngle() * kRadToDeg : 0.0f;
}
// Equal limits are tested first because the angle would otherwise match the lower one. With limits
// 0 and 90, an angle of 0.3 reports the lower limit and 89.6 the upper; in a range narrower than
// the tolerances, the lower limit wins.
JointLimitState2D HingeJoint2D::limitState() const {
  if (!joint_ || !useLimits) return JointLimitState2D::Inactive;
  if (limits.min == limits.max) return JointLimitState2D::EqualLimits;
  const float a = jointAngle();
  constexpr float kTolerance = 0.5f;  // degrees
  if (a <= std::min(limits.min, limits.max) + kTolerance) return JointLimitState2D::LowerLimit;
  if (a >= std::max(limits.min, limits.max) - kTolerance) return JointLimitState2D::UpperLimit;
  return JointLimitState2D::Inactive;
}
float HingeJoint2D::GetMotorTorque(float timeStep) const {
  return joint_ && timeStep > 0.0f ? static_cast<b2RevoluteJoint*>(joint_)->GetMotorTorque(1.0f / timeStep) : 0.0f;
}

// ---- distance and spring

b2Joint* DistanceJoint2D::Create(b2Body* a, b2Body* b) {
  const Vector2 wc = WorldConnectedAnchor(), wa = WorldAnchor();
  // Overwrites the distance field with the gap between the anchors at creation, so later refreshes
  // keep that length.
  if (autoConfigureDistance) distance = (wa - wc).magnitude();
  b2DistanceJointDef def;
  def.localAnchorA = b->GetLocalPoint(ToB2(wc));
  def.localAnchorB = a->GetLocalPoint(ToB2(wa));
  // Box2D does not accept a shorter length than one slop, so anchors that coincide still get this
  // minimum.
  const float length = std::max(distance, b2_linearSlop);
  def.length = length;
  def.maxLength = length;
  // With equal minimum and maximum the joint acts as a rigid rod; a minimum of 0 turns it into a
  // rope that only stops the bodies from moving further apart.
  def.minLength = maxDistanceOnly ? 0.0f : length;
  def.stiffness = 0.0f;
  def.damping = 0.0f;
  return Finish(def, a, b);
}

void DistanceJoint2D::Refresh() {
  auto* j = static_cast<b2DistanceJoint*>(joint_);
  const float length = std::max(distance, b2_linearSlop);
  if (j->GetMaxLength() != length) {
    j->SetLength(length);
    j->SetMaxLength(length);
  }
  // Box2D keeps the minimum at least one slop long.
  const float min = maxDistanceOnly ? b2_linearSlop : length;
  if (std::fabs(j->GetMinLength() - min) > 1e-6f) j->SetMinLength(min);
}

namespace {
// Converts frequency and damping ratio into stiffness and damping using the masses of both bodies.
// A negative frequency counts as 0, which gives no spring force.
void SpringStiffness(float frequency, float dampingRatio, b2Body* a, b2Body* b, float& stiffness, float& damping) {
  b2LinearStiffness(stiffness, damping, std::max(frequency, 0.0f), dampingRatio, a, b);
}
}  // namespace

b2Joint* SpringJoint2D::Create(b2Body* a, b2Body* b) {
  const Vector2 wc = WorldConnectedAnchor(), wa = WorldAnchor();
  if (autoConfigureDistance) distance = (wa - wc).magnitude();
  b2DistanceJointDef def;
  def.localAnchorA = b->GetLocalPoint(ToB2(wc));
  def.localAnchorB = a->GetLocalPoint(ToB2(wa));
  def.length = std::max(distance, b2_linearSlop);
  // The wide range keeps the hard length limits out of the way, so the spring alone pulls towards
  // the rest length.
  def.minLength = 0.0f;
  def.maxLength = 1.0e6f;
  SpringStiffness(frequency, dampingRatio, b, a, def.stiffness, def.damping);
  return Finish(def, a, b);
}

void SpringJoint2D::Refresh() {
  auto* j = static_cast<b2DistanceJoint*>(joint_);
  const float length = std::max(distance, b2_linearSlop);
  if (j->GetLength() != length) j->SetLength(length);
  float stiffness = 0.0f, damping = 0.0f;
  // Recomputed on each refresh, since a changed body mass alters the stiffness needed for the same
  // frequency.
  SpringStiffness(frequency, dampingRatio, j->GetBodyA(), j->GetBodyB(), stiffness, damping);
  if (j->GetStiffness() != stiffness) j->SetStiffness(stiffness);
  if (j->GetDamping() != damping) j->SetDamping(damping);
}

// ---- weld

b2Joint* FixedJoint2D::Create(b2Body* a, b2Body* b) {
  const Vector2 wa = WorldAnchor();
  b2WeldJointDef def;
  def.localAnchorA = b->GetLocalPoint(ToB2(wa));
  def.localAnchorB = a->GetLocalPoint(ToB2(wa));
  def.referenceAngle = a->GetAngle() - b->GetAngle();
  // At frequency 0 the stiffness stays 0, which Box2D's weld joint treats as a rigid angle, not a
  // slack one.
  if (frequency > 0.0f) b2AngularStiffness(def.stiffness, def.damping, frequency, dampingRatio, b, a);
  return Finish(def, a, b);
}

}  // namespace engine
