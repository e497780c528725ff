// TrailRenderer: a strip behind a moving object. Each frame after movement the object's position is
// recorded when it has moved far enough; points older than `time` fall away.
#pragma once

#include <vector>

#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/math/Bounds.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/math/Gradient.h"
#include "platform/engine/render/LineRenderer.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/math/Vector3.h"

namespace engine {

class TrailRenderer : public Renderer {
 public:
  float time = 5.0f;  // seconds a point lives
  float minVertexDistance = 0.1f;
  bool emitting = true;
  // Destroys the object once the trail has no points left (after it had some).
  bool autodestruct = false;
  float startWidth = 1.0f;  // at the head (the object)
  float endWidth = 1.0f;    // at the oldest point
  float widthMultiplier = 1.0f;
  AnimationCurve widthCurve;  // when it has keys, replaces startWidth..endWidth (0 head, 1 tail)
  Gradient colorGradient;
  LineTextureMode textureMode = LineTextureMode::Stretch;
  Vector2 textureScale{1.0f, 1.0f};

  // Recorded points, oldest first (the object's current position is drawn as the head besides).
  int positionCount() const { return static_cast<int>(points_.size()); }
  Vector3 GetPosition(int index) const;  // checked
  void AddPosition(const Vector3& position);
  void Clear() { points_.clear(); }
  float WidthAt(float t) const;

  void OnEnable() override;
  void LateUpdate() override;

  Bounds bounds() const override;
  void BuildMesh(std::vector<Mesh2D>& out) const override;

  static void Fields(FieldTable<TrailRenderer>& t);

 private:
  struct Point {
    Vector3 position;
    double born;
  };
  void Expire();
  std::vector<Point> points_;
  double now_ = 0.0;
  bool hadPoints_ = false;
};

}  // namespace engine
