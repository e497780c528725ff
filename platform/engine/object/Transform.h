// Transform: an object's position, rotation and scale relative to its parent, with world conversions
// and the hierarchy operations game code reaches through it (parent, children, sibling order).
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/engine/object/Component.h"
#include "platform/engine/math/Matrix4x4.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace engine {

enum class Space { World, Self };

class Transform : public Component {
 public:
  // Local placement.
  Vector3 localPosition() const;
  void localPosition(const Vector3& v);
  Quaternion localRotation() const { return localRotation_; }
  void localRotation(const Quaternion& q);
  Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void localEulerAngles(const Vector3& e) { localRotation(Quaternion::Euler(e)); }
  Vector3 localScale() const { return localScale_; }
  void localScale(const Vector3& s);

  // World placement.
  Vector3 position() const;
  void position(const Vector3& p);
  Quaternion rotation() const;
  void rotation(const Quaternion& q);
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void eulerAngles(const Vector3& e) { rotation(Quaternion::Euler(e)); }
  Vector3 lossyScale() const;
  void SetPositionAndRotation(const Vector3& p, const Quaternion& q);
  void SetLocalPositionAndRotation(const Vector3& p, const Quaternion& q);

  Matrix4x4 localToWorldMatrix() const;
  Matrix4x4 worldToLocalMatrix() const;

  Vector3 right() const { return rotation() * Vector3::right(); }
  Vector3 up() const { return rotation() * Vector3::up(); }
  Vector3 forward() const { return rotation() * Vector3::forward(); }
  void right(const Vector3& v) { rotation(Quaternion::FromToRotation(Vector3::right(), v)); }
  void up(const Vector3& v) { rotation(Quaternion::FromToRotation(Vector3::up(), v)); }
  void forward(const Vector3& v) { rotation(Quaternion::LookRotation(v, Vector3::up())); }

  Vector3 TransformPoint(const Vector3& p) const;
  Vector3 InverseTransformPoint(const Vector3& p) const;
  Vector3 TransformDirection(const Vector3& d) const;  // rotation only
  Vector3 InverseTransformDirection(const Vector3& d) const;
  Vector3 TransformVector(const Vector3& v) const;  // rotation and scale
  Vector3 InverseTransformVector(const Vector3& v) const;

  void Translate(const Vector3& delta, Space relativeTo = Space::Self);
  void Rotate(const Vector3& eulers, Space relativeTo = Space::Self);
  void Rotate(const Vector3& axis, float angle, Space relativeTo = Space::Self);
  void RotateAround(const Vector3& point, const Vector3& axis, float angle);
  void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3::up());

  // Hierarchy, forwarded to the object.
  Transform* parent() const;
  void parent(Transform* p) { SetParent(p, true); }
  void SetParent(Transform* p, bool worldPositionStays = true);
  Transform* root() const;
  int childCount() const;
  Transform* GetChild(int index) const;  // checked
  Transform* Find(std::string_view path) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling();
  void SetAsLastSibling();
  bool IsChildOf(const Transform* ancestor) const;
  void DetachChildren();

  // Bumped by every change of this transform's local values; physics and renderers compare it.
  uint32_t version() const { return version_; }
  bool hasChanged = false;

  // Physics marks the transforms its bodies and colliders sit on, and their ancestors, as watched:
  // a change of any of them may move a body or a shape. WatchedWrites() counts the changes of
  // watched transforms in the process, so physics can tell that nothing it depends on moved without
  // visiting its bodies. The mark is never taken back (a stale one only costs a needless sync).
  static uint64_t WatchedWrites() { return watchedWrites_; }
  bool watched() const { return watched_; }
  // Marks this transform and every ancestor.
  void Watch();

 protected:
  friend class SceneObject;
  Transform() = default;
  void Touch() {
    ++version_;
    hasChanged = true;
    if (watched_) ++watchedWrites_;
  }
  // The stored local position; RectTransform overrides how x and y are derived.
  virtual Vector3 ComputeLocalPosition() const { return localPosition_; }
  virtual void StoreLocalPosition(const Vector3& v) { localPosition_ = v; }

  Vector3 localPosition_ = Vector3::zero();
  Quaternion localRotation_ = Quaternion::identity();
  Vector3 localScale_ = Vector3::one();
  uint32_t version_ = 0;
  bool watched_ = false;
  static inline uint64_t watchedWrites_ = 0;
};

}  // namespace engine
