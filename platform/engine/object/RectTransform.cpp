/*
 * Works out a UI rectangle and its local position from the stored anchors, pivot, anchored
 * position and size delta. Nothing derived is kept here: rect() asks the parent for its rect(), so
 * a query climbs through the RectTransform parents. The setters rewrite the stored values and then
 * call Touch().
 */
#include "platform/engine/object/RectTransform.h"

#include "platform/engine/object/SceneObject.h"

namespace engine {

Rect RectTransform::ParentRect() const {
  const SceneObject* o = gameObject();
  const SceneObject* p = o ? o->parent() : nullptr;
  const RectTransform* prt = p ? p->rectTransform() : nullptr;
  return prt ? prt->rect() : Rect(0, 0, 0, 0);
}

// Where the pivot sits in the parent's space when anchoredPosition is zero.
Vector2 RectTransform::AnchorReference() const {
  Rect pr = ParentRect();
  // The pivot picks a point between the two anchors. With anchors 0 and 1, pivot 0.5 and a parent
  // spanning -100 to 100, ax is 0.5 and the reference x is 0.
  float ax = anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x;
  float ay = anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y;
  return Vector2(pr.x() + pr.width() * ax, pr.y() + pr.height() * ay);
}

Vector3 RectTransform::ComputeLocalPosition() const {
  Vector2 ref = AnchorReference();
  return Vector3(ref.x + anchoredPosition_.x, ref.y + anchoredPosition_.y, localPosition_.z);
}

// The inverse of ComputeLocalPosition: what is stored here is read back as the same position while
// the parent's rectangle, anchors and pivot stay the same.
void RectTransform::StoreLocalPosition(const Vector3& v) {
  Vector2 ref = AnchorReference();
  anchoredPosition_ = Vector2(v.x - ref.x, v.y - ref.y);
  localPosition_.z = v.z;
}

void RectTransform::anchoredPosition3D(const Vector3& v) {
  anchoredPosition_ = Vector2(v.x, v.y);
  localPosition_.z = v.z;
  Touch();
}

Rect RectTransform::rect() const {
  Rect pr = ParentRect();
  // With equal anchors the size is sizeDelta itself. With anchors 0 and 1 in a parent 200 wide, a
  // sizeDelta of -20 gives 180.
  float w = pr.width() * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x;
  float h = pr.height() * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y;
  return Rect(-pivot_.x * w, -pivot_.y * h, w, h);
}

Vector2 RectTransform::offsetMin() const {
  return Vector2(anchoredPosition_.x - sizeDelta_.x * pivot_.x, anchoredPosition_.y - sizeDelta_.y * pivot_.y);
}

Vector2 RectTransform::offsetMax() const {
  return Vector2(anchoredPosition_.x + sizeDelta_.x * (1.0f - pivot_.x),
                 anchoredPosition_.y + sizeDelta_.y * (1.0f - pivot_.y));
}

// Moves the lower-left corner and leaves offsetMax where it was. Width 100, pivot 0.5 and position
// 0 give a minimum of -50; setting -30 makes the offset 20, the width 80 and the position 10, so
// the maximum is still 50.
void RectTransform::offsetMin(const Vector2& v) {
  Vector2 offset = v - offsetMin();
  sizeDelta_ = sizeDelta_ - offset;
  anchoredPosition_ = anchoredPosition_ + Vector2(offset.x * (1.0f - pivot_.x), offset.y * (1.0f - pivot_.y));
  Touch();
}

void RectTransform::offsetMax(const Vector2& v) {
  Vector2 offset = v - offsetMax();
  sizeDelta_ = sizeDelta_ + offset;
  anchoredPosition_ = anchoredPosition_ + Vector2(offset.x * pivot_.x, offset.y * pivot_.y);
  Touch();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  Rect pr = ParentRect();
  // Solves the size formula of rect() for sizeDelta: 150 wanted in a parent 200 wide with anchors
  // 0 and 1 stores -50.
  if (axis == Axis::Horizontal) sizeDelta_.x = size - pr.width() * (anchorMax_.x - anchorMin_.x);
  else sizeDelta_.y = size - pr.height() * (anchorMax_.y - anchorMin_.y);
  Touch();
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  const bool vertical = edge == Edge::Top || edge == Edge::Bottom;
  const bool fromEnd = edge == Edge::Top || edge == Edge::Right;
  float anchor = fromEnd ? 1.0f : 0.0f;
  if (vertical) {
    anchorMin_.y = anchor;
    anchorMax_.y = anchor;
    sizeDelta_.y = size;
    // Both anchors now sit on the chosen edge, so the position is measured from there to the
    // pivot. For Top with inset 10, size 100 and pivot 0.5 it is -60, which puts the upper side at
    // -10.
    anchoredPosition_.y = fromEnd ? -inset - size * (1.0f - pivot_.y) : inset + size * pivot_.y;
  } else {
    anchorMin_.x = anchor;
    anchorMax_.x = anchor;
    sizeDelta_.x = size;
    anchoredPosition_.x = fromEnd ? -inset - size * (1.0f - pivot_.x) : inset + size * pivot_.x;
  }
  Touch();
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
  Rect r = rect();
  return {Vector3(r.xMin(), r.yMin(), 0), Vector3(r.xMin(), r.yMax(), 0), Vector3(r.xMax(), r.yMax(), 0),
          Vector3(r.xMax(), r.yMin(), 0)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  auto c = GetLocalCorners();
  Matrix4x4 m = localToWorldMatrix();
  for (auto& v : c) v = m.MultiplyPoint3x4(v);
  return c;
}

}  // namespace engine
