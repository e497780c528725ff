// Rigidbody2D: puts an object (and the colliders of its subtree) under 2D physics as a dynamic,
// kinematic or static body. Authored settings are plain fields, applied before the next use or step.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/object/Component.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

class b2Body;

namespace engine {

class Collider2D;
template <class R>
class FieldTable;

namespace detail {
class PhysicsWorld;
}

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };
enum class ForceMode2D { Force = 0, Impulse = 1 };
enum class CollisionDetectionMode2D { Discrete = 0, Continuous = 1 };
enum class RigidbodySleepMode2D { NeverSleep = 0, StartAwake = 1, StartAsleep = 2 };
enum class RigidbodyInterpolation2D { None = 0, Interpolate = 1, Extrapolate = 2 };

enum class RigidbodyConstraints2D : int32_t {
  None = 0,
  FreezePositionX = 1,
  FreezePositionY = 2,
  FreezePosition = 3,
  FreezeRotation = 4,
  FreezeAll = 7,
};
constexpr RigidbodyConstraints2D operator|(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
  return static_cast<RigidbodyConstraints2D>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr RigidbodyConstraints2D operator&(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
  return static_cast<RigidbodyConstraints2D>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}
constexpr RigidbodyConstraints2D operator~(RigidbodyConstraints2D a) {
  return static_cast<RigidbodyConstraints2D>(~static_cast<int32_t>(a) & 7);
}

class Rigidbody2D : public Behaviour {
 public:
  // Field table for templates and cloning.
  static void Fields(FieldTable<Rigidbody2D>& t);
  // The smallest mass a body may have; 0 or less reads as this.
  static constexpr float kMinMass = 0.0001f;

  // Authored settings.
  RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
  float mass = 1.0f;
  bool useAutoMass = false;  // mass from collider densities instead of `mass`
  float gravityScale = 1.0f;
  float drag = 0.0f;
  float angularDrag = 0.05f;
  RigidbodyConstraints2D constraints = RigidbodyConstraints2D::None;
  bool simulated = true;
  CollisionDetectionMode2D collisionDetectionMode = CollisionDetectionMode2D::Discrete;
  RigidbodySleepMode2D sleepMode = RigidbodySleepMode2D::StartAwake;
  RigidbodyInterpolation2D interpolation = RigidbodyInterpolation2D::None;  // kept for data; poses are not interpolated
  // Kinematic bodies also report contacts against static colliders.
  bool useFullKinematicContacts = false;

  ~Rigidbody2D() override;

  bool isKinematic() const { return bodyType == RigidbodyType2D::Kinematic; }
  void isKinematic(bool value) { bodyType = value ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic; }
  bool freezeRotation() const {
    return (constraints & RigidbodyConstraints2D::FreezeRotation) != RigidbodyConstraints2D::None;
  }
  void freezeRotation(bool value) {
    constraints = value ? constraints | RigidbodyConstraints2D::FreezeRotation
                        : constraints & ~RigidbodyConstraints2D::FreezeRotation;
  }

  // Live state of the body. While there is none (inactive object, or not yet enabled) the writes below
  // are kept in order and replayed onto the body when it is made; velocities then read the last value
  // written since (zero when none).
  Vector2 velocity() const;
  void velocity(Vector2 v);
  float angularVelocity() const;  // degrees per second
  void angularVelocity(float degreesPerSecond);
  Vector2 position() const;
  void position(Vector2 p);  // teleports
  float rotation() const;     // degrees
  void rotation(float degrees);
  Vector2 worldCenterOfMass() const;
  float inertia() const;

  void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
  void AddRelativeForce(Vector2 relativeForce, ForceMode2D mode = ForceMode2D::Force);
  void AddForceAtPosition(Vector2 force, Vector2 position, ForceMode2D mode = ForceMode2D::Force);
  void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
  // Reaches the pose by the end of the next step, sweeping through what lies between.
  void MovePosition(Vector2 target);
  void MoveRotation(float degrees);

  bool IsSleeping() const;
  bool IsAwake() const { return !IsSleeping(); }
  void Sleep();
  void WakeUp();
  bool IsTouching(const class Collider2D* collider) const;
  Vector2 GetPoint(Vector2 worldPoint) const;
  Vector2 GetRelativePoint(Vector2 localPoint) const;
  Vector2 GetPointVelocity(Vector2 worldPoint) const;

  // The live Box2D body (nullptr while none exists); for the physics layer and tests.
  b2Body* body() const { return body_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class detail::PhysicsWorld;
  friend class Collider2D;

  b2Body* Live() const;  // applies pending settings and returns the body

  // A write made while no body exists.
  struct PendingWrite {
    enum Kind : uint8_t { Velocity, AngularVelocity, Force, ForceAt, Torque, Sleep, Wake } kind;
    ForceMode2D mode = ForceMode2D::Force;
    Vector2 value;
    Vector2 at;
    float amount = 0.0f;
  };
  void Keep(PendingWrite write) { pending_.push_back(write); }
  std::vector<PendingWrite> pending_;
  // Colliders whose fixtures sit on this body, each knowing its place here.
  std::vector<Collider2D*> colliders_;

  b2Body* body_ = nullptr;
  int slot_ = -1;
  // Settings as last applied, to notice field changes.
  RigidbodyType2D appliedType_ = RigidbodyType2D::Dynamic;
  float appliedMass_ = -1.0f;
  bool appliedAutoMass_ = false;
  float appliedGravity_ = 1.0f, appliedDrag_ = 0.0f, appliedAngularDrag_ = 0.0f;
  RigidbodyConstraints2D appliedConstraints_ = RigidbodyConstraints2D::None;
  bool appliedSimulated_ = true;
  CollisionDetectionMode2D appliedDetection_ = CollisionDetectionMode2D::Discrete;
  bool appliedSleepAllowed_ = true;
  bool massDirty_ = true;
  // Pose bookkeeping between the transform and the body.
  uint64_t poseStamp_ = 0;
  // The transform chain right after the last pose write-back, and what was written: while the stamp
  // still matches, the transform holds exactly that and need not be read back.
  uint64_t writtenStamp_ = 0;
  uint64_t writtenFrom_ = 0;  // the chain just before that write-back
  // The chain stamps taken by the last sync, for the colliders on the same object.
  uint64_t syncedIn_ = 0;
  uint64_t syncedChain_ = 0, syncedParents_ = 0;
  Vector3 writtenPosition_;
  Vector3 writtenEuler_;
  bool moveQueued_ = false, rotateQueued_ = false;
  Vector2 moveTarget_;
  float rotateTarget_ = 0.0f;
  Vector2 savedVelocity_;
  float savedAngular_ = 0.0f;
  Vector2 preStepPosition_;
  Vector2 preStepVelocity_;
  float preStepAngular_ = 0.0f;
};

}  // namespace engine
