/*
 * Names the settings of the inert 3D components for data and copying, and works out world boxes
 * for their colliders. The Fields tables pair each setting with its member, and
 * RegisterInertPhysicsComponents hands the component and enum names to the registry. The colliders
 * cache no box: bounds() reads the current transform at each call.
 */
#include "platform/engine/physics/Physics3D.h"

#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/object/Transform.h"

namespace engine {

void Rigidbody::Fields(FieldTable<Rigidbody>& t) {
  t.Field("mass", &Rigidbody::mass).Field("drag", &Rigidbody::drag).Field("angularDrag", &Rigidbody::angularDrag);
  t.Field("constraints", &Rigidbody::constraints).Field("freezeRotation", &Rigidbody::freezeRotation);
  t.Field("useGravity", &Rigidbody::useGravity).Field("isKinematic", &Rigidbody::isKinematic);
  t.Field("collisionDetectionMode", &Rigidbody::collisionDetectionMode);
}

void Collider::Fields(FieldTable<Collider>& t) { t.Field("isTrigger", &Collider::isTrigger); }

void BoxCollider::Fields(FieldTable<BoxCollider>& t) {
  t.Inherit<Collider>().Field("center", &BoxCollider::center).Field("size", &BoxCollider::size);
}

Bounds Collider::bounds() const { return Bounds(transform()->position(), Vector3(0, 0, 0)); }

// Transforms all eight corners because rotation can put any of them outermost: a 2 by 2 by 2 box
// turned 45 degrees about z is about 2.83 wide in x and y.
Bounds BoxCollider::bounds() const {
  const Vector3 half = size * 0.5f;
  const Transform* tr = transform();
  // Starts from a real corner, since a box begun at the world origin would stretch to include it.
  Bounds box(tr->TransformPoint(center - half), Vector3(0, 0, 0));
  for (int i = 1; i < 8; ++i) {
    // The bits of i pick the signs: i = 5 gives +x, -y, +z. Corner 0, all minus, is the starting
    // point above.
    const Vector3 corner(i & 4 ? half.x : -half.x, i & 2 ? half.y : -half.y, i & 1 ? half.z : -half.z);
    box.Encapsulate(tr->TransformPoint(center + corner));
  }
  return box;
}

void RegisterInertPhysicsComponents(ComponentRegistry& r) {
  // The combined names are sums of flags: 2 + 4 + 8 = 14 for FreezePosition, and 14 + 112 = 126
  // for FreezeAll.
  r.Enum<RigidbodyConstraints>({{"None", RigidbodyConstraints::None},
                                {"FreezePositionX", RigidbodyConstraints::FreezePositionX},
                                {"FreezePositionY", RigidbodyConstraints::FreezePositionY},
                                {"FreezePositionZ", RigidbodyConstraints::FreezePositionZ},
                                {"FreezePosition", RigidbodyConstraints::FreezePosition},
                                {"FreezeRotationX", RigidbodyConstraints::FreezeRotationX},
                                {"FreezeRotationY", RigidbodyConstraints::FreezeRotationY},
                                {"FreezeRotationZ", RigidbodyConstraints::FreezeRotationZ},
                                {"FreezeRotation", RigidbodyConstraints::FreezeRotation},
                                {"FreezeAll", RigidbodyConstraints::FreezeAll}});
  r.Enum<CollisionDetectionMode>({{"Discrete", CollisionDetectionMode::Discrete},
                                  {"Continuous", CollisionDetectionMode::Continuous},
                                  {"ContinuousDynamic", CollisionDetectionMode::ContinuousDynamic},
                                  {"ContinuousSpeculative", CollisionDetectionMode::ContinuousSpeculative}});
  r.Register<Rigidbody>("Rigidbody");
  r.Register<BoxCollider>("BoxCollider");
}

}  // namespace engine
