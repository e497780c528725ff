// Spline shapes: control points joined by straight or Bézier segments, open or closed, drawn as a
// tessellated fill (closed shapes) and an edge strip, each in its own colour.
#pragma once

#include <vector>

#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/render/Mesh2D.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace engine {

enum class ShapeTangentMode { Linear = 0, Continuous = 1, Broken = 2 };

struct SplineControlPoint {
  Vector3 position;
  Vector3 leftTangent;   // toward the previous point, relative to position
  Vector3 rightTangent;  // toward the next point, relative to position
  ShapeTangentMode mode = ShapeTangentMode::Linear;
  float height = 1.0f;  // edge width multiplier at this point

  static void Fields(FieldTable<SplineControlPoint>& t);
};

class Spline {
 public:
  bool isOpenEnded = false;
  std::vector<SplineControlPoint> points;

  int GetPointCount() const { return static_cast<int>(points.size()); }
  // Index checks throw std::out_of_range (InsertPointAt accepts index == count).
  void InsertPointAt(int index, const Vector3& position);
  void RemovePointAt(int index);
  void Clear() { points.clear(); }
  Vector3 GetPosition(int index) const;
  void SetPosition(int index, const Vector3& position);
  Vector3 GetLeftTangent(int index) const;
  // With Continuous mode the opposite tangent mirrors the one set.
  void SetLeftTangent(int index, const Vector3& tangent);
  Vector3 GetRightTangent(int index) const;
  void SetRightTangent(int index, const Vector3& tangent);
  ShapeTangentMode GetTangentMode(int index) const;
  void SetTangentMode(int index, ShapeTangentMode mode);
  float GetHeight(int index) const;
  void SetHeight(int index, float height);

  // Points along the spline in its own space: straight segments give their two ends, curved ones
  // `detail` pieces. A closed spline does not repeat its first point. heights, when given, gets the
  // edge multiplier at each sample.
  void Sample(int detail, std::vector<Vector2>& out, std::vector<float>* heights = nullptr) const;

  static void Fields(FieldTable<Spline>& t);

 private:
  SplineControlPoint& At(int index);
  const SplineControlPoint& At(int index) const;
};

// Triangulates a simple polygon (either winding) by ear clipping into indices of its points; false
// when it is degenerate or self-intersecting enough that no ear is left (what was found is kept).
bool TriangulatePolygon(const std::vector<Vector2>& polygon, std::vector<int>& indices);

class SpriteShapeController : public Renderer {
 public:
  Spline spline;
  int splineDetail = 16;  // pieces per curved segment
  bool fill = true;       // closed shapes only
  Color fillColor = Color::white();
  Color edgeColor = Color::black();
  float edgeWidth = 0.1f;  // world units before the object's scale; 0 draws no edge
  Color color = Color::white();  // tints fill and edge

  Bounds bounds() const override;
  // Fill and edge triangles in the object's local space.
  void BuildLocalMesh(Mesh2D& fillMesh, Mesh2D& edgeMesh) const;
  void BuildMesh(std::vector<Mesh2D>& out) const override;

  static void Fields(FieldTable<SpriteShapeController>& t);
};

// The renderer settings of a sprite shape live on the controller itself.
using SpriteShapeRenderer = SpriteShapeController;

}  // namespace engine
