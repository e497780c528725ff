// What a behaviour receives about a 2D collision: the colliders and bodies on both sides, the contact
// points with their normals (pointing towards the receiving collider) and the relative velocity.
#pragma once

#include <vector>

#include "platform/engine/object/Object.h"
#include "platform/engine/math/Vector2.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class SceneObject;
class Transform;

struct ContactPoint2D {
  Vector2 point() const { return point_; }
  // Points away from the other collider, towards the receiving one.
  Vector2 normal() const { return normal_; }
  float separation() const { return separation_; }
  float normalImpulse() const { return normalImpulse_; }
  float tangentImpulse() const { return tangentImpulse_; }
  Vector2 relativeVelocity() const { return relativeVelocity_; }
  // The incoming collider and the receiving one, as on Collision2D.
  Collider2D* collider() const { return collider_.get(); }
  Collider2D* otherCollider() const { return otherCollider_.get(); }
  Rigidbody2D* rigidbody() const;
  Rigidbody2D* otherRigidbody() const;

  Vector2 point_;
  Vector2 normal_;
  float separation_ = 0.0f;
  float normalImpulse_ = 0.0f;
  float tangentImpulse_ = 0.0f;
  Vector2 relativeVelocity_;
  Ref<Collider2D> collider_;
  Ref<Collider2D> otherCollider_;
};

struct Collision2D {
  // The incoming collider (the other side) and the receiving collider (this side).
  Collider2D* collider() const { return collider_.get(); }
  Collider2D* otherCollider() const { return otherCollider_.get(); }
  Rigidbody2D* rigidbody() const;
  Rigidbody2D* otherRigidbody() const;
  // The object and transform of the incoming collider.
  SceneObject* gameObject() const;
  Transform* transform() const;

  // Velocity of the other side relative to this side at the first contact point, taken before the step
  // resolved the impact.
  Vector2 relativeVelocity() const { return relativeVelocity_; }
  int contactCount() const { return static_cast<int>(contacts_.size()); }
  const std::vector<ContactPoint2D>& contacts() const { return contacts_; }
  // Checked: an index out of range throws std::out_of_range.
  ContactPoint2D GetContact(int index) const;
  int GetContacts(std::vector<ContactPoint2D>& out) const {
    out = contacts_;
    return contactCount();
  }
  bool enabled() const { return enabled_; }

  Ref<Collider2D> collider_;
  Ref<Collider2D> otherCollider_;
  Vector2 relativeVelocity_;
  std::vector<ContactPoint2D> contacts_;
  bool enabled_ = true;
};

}  // namespace engine
