// 2D joints between the body of this object and a connected body (or the world when none): hinge,
// distance (ropes), spring and fixed (weld), each able to break under a force or torque.
#pragma once

#include <limits>

#include "platform/engine/object/Component.h"
#include "platform/engine/physics/Rigidbody2D.h"
#include "platform/engine/math/Vector2.h"

class b2Joint;
struct b2JointDef;

namespace engine {

template <class R>
class FieldTable;

namespace detail {
class PhysicsWorld;
}

struct JointAngleLimits2D {
  // Field table for templates and cloning.
  static void Fields(FieldTable<JointAngleLimits2D>& t);
  float min = 0.0f;  // degrees
  float max = 0.0f;
};

struct JointMotor2D {
  // Field table for templates and cloning.
  static void Fields(FieldTable<JointMotor2D>& t);
  float motorSpeed = 0.0f;  // degrees per second
  float maxMotorTorque = 10000.0f;
};

enum class JointLimitState2D { Inactive = 0, LowerLimit = 1, UpperLimit = 2, EqualLimits = 3 };

class Joint2D : public Behaviour {
 public:
  // Field table for templates and cloning.
  static void Fields(FieldTable<Joint2D>& t);
  // Authored settings. Anchors are in the local space of this object and of the connected body's object
  // (world space when there is no connected body).
  Ref<Rigidbody2D> connectedBody;
  Vector2 anchor;
  Vector2 connectedAnchor;
  bool autoConfigureConnectedAnchor = true;
  bool enableCollision = false;
  float breakForce = std::numeric_limits<float>::infinity();
  float breakTorque = std::numeric_limits<float>::infinity();

  ~Joint2D() override;

  Rigidbody2D* attachedRigidbody() const { return GetComponent<Rigidbody2D>(); }
  // The force and torque the joint applied in the last step.
  Vector2 reactionForce() const;
  float reactionTorque() const;
  Vector2 GetReactionForce(float timeStep) const;
  float GetReactionTorque(float timeStep) const;
  // True once the joint broke (it is destroyed at the end of the frame).
  bool broken() const { return broken_; }

  b2Joint* joint() const { return joint_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // Builds the Box2D joint between the two bodies; returns nullptr when the settings make no joint.
  virtual b2Joint* Create(b2Body* a, b2Body* b) = 0;
  // Pushes changed settings into the live joint.
  virtual void Refresh() {}
  // World anchors of both sides, resolving the automatic connected anchor.
  Vector2 WorldAnchor() const;
  Vector2 WorldConnectedAnchor();
  b2Joint* Finish(b2JointDef& def, b2Body* a, b2Body* b);

  b2Joint* joint_ = nullptr;

 private:
  friend class detail::PhysicsWorld;
  int slot_ = -1;
  bool broken_ = false;
};

class HingeJoint2D : public Joint2D {
 public:
  // Field table for templates and cloning.
  static void Fields(FieldTable<HingeJoint2D>& t);
  bool useMotor = false;
  JointMotor2D motor;
  bool useLimits = false;
  JointAngleLimits2D limits;

  float jointAngle() const;  // degrees
  float jointSpeed() const;  // degrees per second
  float referenceAngle() const;
  JointLimitState2D limitState() const;
  float GetMotorTorque(float timeStep) const;

 protected:
  b2Joint* Create(b2Body* a, b2Body* b) override;
  void Refresh() override;
};

// Keeps the anchors `distance` apart; with maxDistanceOnly it is a rope that only stops stretching.
class DistanceJoint2D : public Joint2D {
 public:
  // Field table for templates and cloning.
  static void Fields(FieldTable<DistanceJoint2D>& t);
  float distance = 1.0f;
  bool autoConfigureDistance = true;
  bool maxDistanceOnly = false;

 protected:
  b2Joint* Create(b2Body* a, b2Body* b) override;
  void Refresh() override;
};

// A springy distance: pulls the anchors towards `distance` at the given frequency (Hz) and damping.
class SpringJoint2D : public Joint2D {
 public:
  // Field table for templates and cloning.
  static void Fields(FieldTable<SpringJoint2D>& t);
  float distance = 1.0f;
  bool autoConfigureDistance = true;
  float frequency = 1.0f;
  float dampingRatio = 0.0f;

 protected:
  b2Joint* Create(b2Body* a, b2Body* b) override;
  void Refresh() override;
};

// Welds the two bodies together (softened by a frequency above 0).
class FixedJoint2D : public Joint2D {
 public:
  // Field table for templates and cloning.
  static void Fields(FieldTable<FixedJoint2D>& t);
  float frequency = 0.0f;
  float dampingRatio = 0.0f;

 protected:
  b2Joint* Create(b2Body* a, b2Body* b) override;
};

}  // namespace engine
