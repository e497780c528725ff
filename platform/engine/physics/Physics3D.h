// Inert 3D physics components: a rigid body and colliders that hold their settings (so templates,
// clones and the general utilities can read and copy them) but are never simulated. The game's
// physics is 2D; nothing steps these.
#pragma once

#include <cstdint>

#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/object/Component.h"

namespace engine {

template <class R>
class FieldTable;
class ComponentRegistry;

enum class RigidbodyConstraints : int32_t {
  None = 0,
  FreezePositionX = 2,
  FreezePositionY = 4,
  FreezePositionZ = 8,
  FreezePosition = 14,
  FreezeRotationX = 16,
  FreezeRotationY = 32,
  FreezeRotationZ = 64,
  FreezeRotation = 112,
  FreezeAll = 126,
};

enum class CollisionDetectionMode { Discrete = 0, Continuous = 1, ContinuousDynamic = 2, ContinuousSpeculative = 3 };

// Settings only: no body exists behind it.
class Rigidbody : public Component {
 public:
  static void Fields(FieldTable<Rigidbody>& t);

  float mass = 1.0f;
  float drag = 0.0f;
  float angularDrag = 0.05f;
  RigidbodyConstraints constraints = RigidbodyConstraints::None;
  bool freezeRotation = false;
  bool useGravity = true;
  bool isKinematic = false;
  CollisionDetectionMode collisionDetectionMode = CollisionDetectionMode::Discrete;
};

// The base of the inert 3D colliders. enabled switches it as any behaviour.
class Collider : public Behaviour {
 public:
  static void Fields(FieldTable<Collider>& t);

  bool isTrigger = false;

  // World-space box around the shape; the base answers an empty box at the object's position.
  virtual Bounds bounds() const;
};

// A box of `size` around `center`, both in the object's local space.
class BoxCollider : public Collider {
 public:
  static void Fields(FieldTable<BoxCollider>& t);

  Vector3 center = Vector3(0, 0, 0);
  Vector3 size = Vector3(1, 1, 1);

  // The axis-aligned box around the eight transformed corners.
  Bounds bounds() const override;
};

// Registers Rigidbody, BoxCollider and their enums.
void RegisterInertPhysicsComponents(ComponentRegistry& registry);

}  // namespace engine
