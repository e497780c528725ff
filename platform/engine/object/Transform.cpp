/*
 * Derives world-space position, rotation and scale from local values by walking up the parent
 * chain on each call, with no caching here. World-space setters convert their input into the
 * parent's space and end in the local setters, which store the value and then call Touch. The tree
 * itself belongs to SceneObject, so the hierarchy methods forward to the owning object and need
 * one to be set.
 */
#include "platform/engine/object/Transform.h"

#include "platform/engine/object/SceneObject.h"

namespace engine {

Vector3 Transform::localPosition() const { return ComputeLocalPosition(); }

void Transform::localPosition(const Vector3& v) {
  StoreLocalPosition(v);
  Touch();
}

void Transform::localRotation(const Quaternion& q) {
  // Normalizing here keeps rounding errors from building up when rotations are multiplied again
  // and again.
  localRotation_ = Quaternion::Normalize(q);
  Touch();
}

void Transform::localScale(const Vector3& s) {
  localScale_ = s;
  Touch();
}

Matrix4x4 Transform::localToWorldMatrix() const {
  Matrix4x4 local = Matrix4x4::TRS(localPosition(), localRotation_, localScale_);
  const Transform* p = parent();
  // The parent's matrix stands on the left, so a point goes through the local transform first and
  // then up the chain.
  return p ? p->localToWorldMatrix() * local : local;
}

Matrix4x4 Transform::worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

Vector3 Transform::position() const {
  const Transform* p = parent();
  return p ? p->TransformPoint(localPosition()) : localPosition();
}

void Transform::position(const Vector3& world) {
  const Transform* p = parent();
  localPosition(p ? p->InverseTransformPoint(world) : world);
}

Quaternion Transform::rotation() const {
  const Transform* p = parent();
  return p ? p->rotation() * localRotation_ : localRotation_;
}

// World rotation is parent times local, so the local part is the inverse of the parent's rotation
// times q.
void Transform::rotation(const Quaternion& q) {
  const Transform* p = parent();
  localRotation(p ? Quaternion::Inverse(p->rotation()) * q : q);
}

// Multiplies scales per axis, so parent 2 and own 3 give 6. Rotations are ignored, which makes the
// result approximate under a rotated parent with uneven scale.
Vector3 Transform::lossyScale() const {
  const Transform* p = parent();
  if (!p) return localScale_;
  Vector3 ps = p->lossyScale();
  return Vector3(ps.x * localScale_.x, ps.y * localScale_.y, ps.z * localScale_.z);
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
  rotation(q);
  position(p);
}

void Transform::SetLocalPositionAndRotation(const Vector3& p, const Quaternion& q) {
  localRotation(q);
  localPosition(p);
}

Vector3 Transform::TransformPoint(const Vector3& p) const { return localToWorldMatrix().MultiplyPoint3x4(p); }

Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
  return worldToLocalMatrix().MultiplyPoint3x4(p);
}

// Applies rotation alone, so the length is kept. TransformVector also applies scale, and neither
// adds the position.
Vector3 Transform::TransformDirection(const Vector3& d) const { return rotation() * d; }

Vector3 Transform::InverseTransformDirection(const Vector3& d) const { return Quaternion::Inverse(rotation()) * d; }

Vector3 Transform::TransformVector(const Vector3& v) const { return localToWorldMatrix().MultiplyVector(v); }

Vector3 Transform::InverseTransformVector(const Vector3& v) const { return worldToLocalMatrix().MultiplyVector(v); }

void Transform::Translate(const Vector3& delta, Space relativeTo) {
  // In self space the delta is turned but not scaled, so its length counts in world units.
  if (relativeTo == Space::World) position(position() + delta);
  else position(position() + TransformDirection(delta));
}

void Transform::Rotate(const Vector3& eulers, Space relativeTo) {
  Quaternion e = Quaternion::Euler(eulers);
  // Multiplying on the right turns about the object's own axes, on the left about the world's
  // axes.
  if (relativeTo == Space::Self) localRotation(localRotation_ * e);
  else rotation(e * rotation());
}

void Transform::Rotate(const Vector3& axis, float angle, Space relativeTo) {
  // A self-space axis is first turned into world space, so both cases can apply q from the left.
  Quaternion q = Quaternion::AngleAxis(angle, relativeTo == Space::Self ? TransformDirection(axis) : axis);
  rotation(q * rotation());
}

// Swings the position around the point and turns the object by the same angle. An object at
// (6,0,0) turned 180 degrees about the y axis through (5,0,0) lands at (4,0,0).
void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angle) {
  Quaternion q = Quaternion::AngleAxis(angle, axis);
  Vector3 offset = position() - point;
  position(point + q * offset);
  rotation(q * rotation());
}

void Transform::LookAt(const Vector3& target, const Vector3& worldUp) {
  Vector3 dir = target - position();
  // A target closer than about 0.000001 units gives no usable direction, so the rotation is kept.
  if (dir.sqrMagnitude() < 1e-12f) return;
  rotation(Quaternion::LookRotation(dir, worldUp));
}

// Marks this transform and its ancestors, because moving an ancestor moves this one too.
// SceneObject::SetParent calls this on the new parent to keep that rule after a move. The counter
// rises once per newly marked transform.
void Transform::Watch() {
  // Ancestors of a watched transform are watched already, so the walk stops at the first one.
  for (Transform* t = this; t && !t->watched_; t = t->parent()) {
    t->watched_ = true;
    ++watchedWrites_;
  }
}

// Null for a root object and for a transform without an object, which ends the recursive walks
// above.
Transform* Transform::parent() const {
  SceneObject* o = gameObject();
  return o && o->parent() ? o->parent()->transform() : nullptr;
}

void Transform::SetParent(Transform* p, bool worldPositionStays) {
  gameObject()->SetParent(p ? p->gameObject() : nullptr, worldPositionStays);
}

Transform* Transform::root() const { return gameObject()->root()->transform(); }
int Transform::childCount() const { return gameObject()->childCount(); }
Transform* Transform::GetChild(int index) const { return gameObject()->GetChild(index)->transform(); }

Transform* Transform::Find(std::string_view path) const {
  SceneObject* o = gameObject()->Find(path);
  return o ? o->transform() : nullptr;
}

int Transform::GetSiblingIndex() const { return gameObject()->GetSiblingIndex(); }
void Transform::SetSiblingIndex(int index) { gameObject()->SetSiblingIndex(index); }
void Transform::SetAsFirstSibling() { gameObject()->SetAsFirstSibling(); }
void Transform::SetAsLastSibling() { gameObject()->SetAsLastSibling(); }

bool Transform::IsChildOf(const Transform* ancestor) const {
  return ancestor && gameObject()->IsChildOf(ancestor->gameObject());
}

// Each pass removes the first child from the list, so the loop ends. The children become roots of
// this object's scene, in their old order and with world poses kept.
void Transform::DetachChildren() {
  SceneObject* o = gameObject();
  while (o->childCount() > 0) o->GetChild(0)->SetParent(nullptr, true);
}

}  // namespace engine
