// Field tables of the physics components, so levels declare bodies, colliders and joints as data and
// clones copy them (joint connections are Refs, remapped to the copies).
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/physics/Joint2D.h"
#include "platform/engine/physics/Physics3D.h"
#include "platform/engine/physics/Physics2D.h"
#include "platform/engine/physics/Rigidbody2D.h"

namespace engine {

// Lists authored settings only. The Box2D body, list slot, queued writes and applied marks belong
// to one component in one world and must stay out of the table, or a copy would claim another's
// body. The strings are the names data uses, so renaming one breaks existing data even if the
// member keeps its name.
void Rigidbody2D::Fields(FieldTable<Rigidbody2D>& t) {
  t.Field("bodyType", &Rigidbody2D::bodyType).Field("mass", &Rigidbody2D::mass);
  t.Field("useAutoMass", &Rigidbody2D::useAutoMass).Field("gravityScale", &Rigidbody2D::gravityScale);
  t.Field("drag", &Rigidbody2D::drag).Field("angularDrag", &Rigidbody2D::angularDrag);
  t.Field("constraints", &Rigidbody2D::constraints).Field("simulated", &Rigidbody2D::simulated);
  t.Field("collisionDetectionMode", &Rigidbody2D::collisionDetectionMode).Field("sleepMode", &Rigidbody2D::sleepMode);
  t.Field("interpolation", &Rigidbody2D::interpolation);
  t.Field("useFullKinematicContacts", &Rigidbody2D::useFullKinematicContacts);
}

// The settings shared by the 2D colliders, which the tables below pull in with Inherit. Writing
// them needs no notice to the world: SameSettings compares each one at the next sync and a
// difference rebuilds the fixtures.
void Collider2D::Fields(FieldTable<Collider2D>& t) {
  t.Field("offset", &Collider2D::offset).Field("isTrigger", &Collider2D::isTrigger);
  t.Field("friction", &Collider2D::friction).Field("bounciness", &Collider2D::bounciness);
  t.Field("density", &Collider2D::density);
}

// Geometry is not among the values SameSettings compares, so a new radius reaches the fixtures
// only through the collider's ShapeKey. The same holds for the geometry fields of the other
// shapes, and for one added later.
void CircleCollider2D::Fields(FieldTable<CircleCollider2D>& t) {
  t.Inherit<Collider2D>().Field("radius", &CircleCollider2D::radius);
}

void BoxCollider2D::Fields(FieldTable<BoxCollider2D>& t) {
  t.Inherit<Collider2D>().Field("size", &BoxCollider2D::size).Field("edgeRadius", &BoxCollider2D::edgeRadius);
}

// Holds a list of paths rather than one outline, so a single component can describe several
// pieces.
void PolygonCollider2D::Fields(FieldTable<PolygonCollider2D>& t) {
  t.Inherit<Collider2D>().Field("paths", &PolygonCollider2D::paths);
}

void EdgeCollider2D::Fields(FieldTable<EdgeCollider2D>& t) {
  t.Inherit<Collider2D>().Field("points", &EdgeCollider2D::points).Field("edgeRadius", &EdgeCollider2D::edgeRadius);
}

// direction is an enum, and its names come from the CapsuleDirection2D entry in
// RegisterPhysicsComponents.
void CapsuleCollider2D::Fields(FieldTable<CapsuleCollider2D>& t) {
  t.Inherit<Collider2D>().Field("size", &CapsuleCollider2D::size).Field("direction", &CapsuleCollider2D::direction);
}

// A plain value with a table of its own, so HingeJoint2D can list it as the single field "limits".
// It is not a component and is not registered by name; the same goes for JointMotor2D.
void JointAngleLimits2D::Fields(FieldTable<JointAngleLimits2D>& t) {
  t.Field("min", &JointAngleLimits2D::min).Field("max", &JointAngleLimits2D::max);
}

void JointMotor2D::Fields(FieldTable<JointMotor2D>& t) {
  t.Field("motorSpeed", &JointMotor2D::motorSpeed).Field("maxMotorTorque", &JointMotor2D::maxMotorTorque);
}

// With connectedBody left empty, SyncJoints hangs the joint from a shared static ground body.
// breakForce and breakTorque are read afresh by BreakJoints, so a new limit counts from its next
// check.
void Joint2D::Fields(FieldTable<Joint2D>& t) {
  t.Ref("connectedBody", &Joint2D::connectedBody).Field("anchor", &Joint2D::anchor);
  t.Field("connectedAnchor", &Joint2D::connectedAnchor);
  t.Field("autoConfigureConnectedAnchor", &Joint2D::autoConfigureConnectedAnchor);
  t.Field("enableCollision", &Joint2D::enableCollision).Field("breakForce", &Joint2D::breakForce);
  t.Field("breakTorque", &Joint2D::breakTorque);
}

// motor and limits are listed whole, beside the switches that say whether they are used, so their
// numbers are kept while a switch is off.
void HingeJoint2D::Fields(FieldTable<HingeJoint2D>& t) {
  t.Inherit<Joint2D>().Field("useMotor", &HingeJoint2D::useMotor).Field("motor", &HingeJoint2D::motor);
  t.Field("useLimits", &HingeJoint2D::useLimits).Field("limits", &HingeJoint2D::limits);
}

void DistanceJoint2D::Fields(FieldTable<DistanceJoint2D>& t) {
  t.Inherit<Joint2D>().Field("distance", &DistanceJoint2D::distance);
  t.Field("autoConfigureDistance", &DistanceJoint2D::autoConfigureDistance);
  t.Field("maxDistanceOnly", &DistanceJoint2D::maxDistanceOnly);
}

void SpringJoint2D::Fields(FieldTable<SpringJoint2D>& t) {
  t.Inherit<Joint2D>().Field("distance", &SpringJoint2D::distance);
  t.Field("autoConfigureDistance", &SpringJoint2D::autoConfigureDistance);
  t.Field("frequency", &SpringJoint2D::frequency).Field("dampingRatio", &SpringJoint2D::dampingRatio);
}

void FixedJoint2D::Fields(FieldTable<FixedJoint2D>& t) {
  t.Inherit<Joint2D>().Field("frequency", &FixedJoint2D::frequency).Field("dampingRatio", &FixedJoint2D::dampingRatio);
}

// Registers the enums and then the components under the names data refers to them by. A new
// enumerator needs an entry here as well as in its enum, or it has no name in the registry.
void RegisterPhysicsComponents(ComponentRegistry& r) {
  r.Enum<RigidbodyType2D>(
      {{"Dynamic", RigidbodyType2D::Dynamic}, {"Kinematic", RigidbodyType2D::Kinematic}, {"Static", RigidbodyType2D::Static}});
  r.Enum<RigidbodyConstraints2D>({{"None", RigidbodyConstraints2D::None},
                                  {"FreezePositionX", RigidbodyConstraints2D::FreezePositionX},
                                  {"FreezePositionY", RigidbodyConstraints2D::FreezePositionY},
                                  {"FreezePosition", RigidbodyConstraints2D::FreezePosition},
                                  {"FreezeRotation", RigidbodyConstraints2D::FreezeRotation},
                                  {"FreezeAll", RigidbodyConstraints2D::FreezeAll}});
  r.Enum<CollisionDetectionMode2D>(
      {{"Discrete", CollisionDetectionMode2D::Discrete}, {"Continuous", CollisionDetectionMode2D::Continuous}});
  r.Enum<RigidbodySleepMode2D>({{"NeverSleep", RigidbodySleepMode2D::NeverSleep},
                                {"StartAwake", RigidbodySleepMode2D::StartAwake},
                                {"StartAsleep", RigidbodySleepMode2D::StartAsleep}});
  r.Enum<RigidbodyInterpolation2D>({{"None", RigidbodyInterpolation2D::None},
                                    {"Interpolate", RigidbodyInterpolation2D::Interpolate},
                                    {"Extrapolate", RigidbodyInterpolation2D::Extrapolate}});
  r.Enum<CapsuleDirection2D>({{"Vertical", CapsuleDirection2D::Vertical}, {"Horizontal", CapsuleDirection2D::Horizontal}});
  // Collider2D and Joint2D are not registered themselves; their fields arrive through the tables
  // of the concrete types.
  r.Register<Rigidbody2D>("Rigidbody2D");
  r.Register<CircleCollider2D>("CircleCollider2D");
  r.Register<BoxCollider2D>("BoxCollider2D");
  r.Register<PolygonCollider2D>("PolygonCollider2D");
  r.Register<EdgeCollider2D>("EdgeCollider2D");
  r.Register<CapsuleCollider2D>("CapsuleCollider2D");
  r.Register<HingeJoint2D>("HingeJoint2D");
  r.Register<DistanceJoint2D>("DistanceJoint2D");
  r.Register<SpringJoint2D>("SpringJoint2D");
  r.Register<FixedJoint2D>("FixedJoint2D");
  // The 3D components join through the same call, so a caller needs no second registration for
  // them.
  RegisterInertPhysicsComponents(r);
}

}  // namespace engine
