// RectTransform: the transform of UI objects, a rectangle placed by anchors in its parent's rectangle.
// Anchored position and size delta are what it keeps, so a parent that resizes moves its children.
#pragma once

#include <array>

#include "platform/engine/math/Rect.h"
#include "platform/engine/object/Transform.h"

namespace engine {

class RectTransform final : public Transform {
 public:
  enum class Edge { Left, Right, Top, Bottom };
  enum class Axis { Horizontal, Vertical };

  Vector2 anchorMin() const { return anchorMin_; }
  void anchorMin(const Vector2& v) { anchorMin_ = v; Touch(); }
  Vector2 anchorMax() const { return anchorMax_; }
  void anchorMax(const Vector2& v) { anchorMax_ = v; Touch(); }
  Vector2 pivot() const { return pivot_; }
  void pivot(const Vector2& v) { pivot_ = v; Touch(); }
  Vector2 anchoredPosition() const { return anchoredPosition_; }
  void anchoredPosition(const Vector2& v) { anchoredPosition_ = v; Touch(); }
  Vector3 anchoredPosition3D() const { return {anchoredPosition_.x, anchoredPosition_.y, localPosition_.z}; }
  void anchoredPosition3D(const Vector3& v);
  Vector2 sizeDelta() const { return sizeDelta_; }
  void sizeDelta(const Vector2& v) { sizeDelta_ = v; Touch(); }
  Vector2 offsetMin() const;
  void offsetMin(const Vector2& v);
  Vector2 offsetMax() const;
  void offsetMax(const Vector2& v);

  // The rectangle in this transform's local space (its pivot at the origin).
  Rect rect() const;
  // The parent's rectangle, or an empty one when the parent is not a RectTransform.
  Rect ParentRect() const;

  void SetSizeWithCurrentAnchors(Axis axis, float size);
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

  // Corners in order bottom-left, top-left, top-right, bottom-right.
  std::array<Vector3, 4> GetLocalCorners() const;
  std::array<Vector3, 4> GetWorldCorners() const;

 protected:
  friend class SceneObject;
  RectTransform() = default;
  Vector3 ComputeLocalPosition() const override;
  void StoreLocalPosition(const Vector3& v) override;

 private:
  Vector2 AnchorReference() const;

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 anchoredPosition_{0.0f, 0.0f};
  Vector2 sizeDelta_{100.0f, 100.0f};
};

}  // namespace engine
