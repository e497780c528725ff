// LineRenderer: a strip of quads through a list of points (world or local), with a width along its
// length, a colour gradient, texture stretching or tiling and an optional closing segment. The strip
// builder here is shared with trails and spline shapes.
#pragma once

#include <vector>

#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/math/Bounds.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/math/Gradient.h"
#include "platform/engine/render/Mesh2D.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace engine {

enum class LineTextureMode { Stretch = 0, Tile = 1, DistributePerSegment = 2, RepeatPerSegment = 3 };

namespace detail {

// One point of a strip: centre, full width, colour and texture coordinate along the strip.
struct StripPoint {
  Vector2 position;
  float width = 1.0f;
  Color32 color{255, 255, 255, 255};
  float u = 0.0f;
};

// Appends a strip of quads through the points (consecutive duplicates are skipped). Corners are
// mitred, a mitre never reaching past twice the half width. With closed, the points end with a repeat
// of the first and that corner is mitred as a loop. With splitTiles, quads are cut where u crosses a whole number so every piece samples the
// texture within 0..1 (the renderer does not wrap textures).
void BuildStrip(std::vector<StripPoint> points, bool closed, bool splitTiles, Mesh2D& out);

}  // namespace detail

class LineRenderer : public Renderer {
 public:
  // The points; in world space when useWorldSpace, else in the object's local space.
  std::vector<Vector3> positions;
  bool useWorldSpace = true;
  bool loop = false;
  float startWidth = 1.0f;
  float endWidth = 1.0f;
  float widthMultiplier = 1.0f;
  // When it has keys, the width along the line (0 at the start, 1 at the end) is this curve times
  // widthMultiplier instead of startWidth..endWidth.
  AnimationCurve widthCurve;
  Gradient colorGradient;
  LineTextureMode textureMode = LineTextureMode::Stretch;
  // Texture repeats per world unit (Tile) or per segment (RepeatPerSegment) along x; y scales across.
  Vector2 textureScale{1.0f, 1.0f};

  int positionCount() const { return static_cast<int>(positions.size()); }
  // Growing adds points at the origin; shrinking drops the last ones. Negative counts are 0.
  void positionCount(int count);
  // Checked: an index out of range throws std::out_of_range.
  void SetPosition(int index, const Vector3& position);
  Vector3 GetPosition(int index) const;
  void SetPositions(const std::vector<Vector3>& points) { positions = points; }
  const std::vector<Vector3>& GetPositions() const { return positions; }

  // The ends of colorGradient (writing one keeps the other end's key).
  Color startColor() const { return colorGradient.Evaluate(0.0f); }
  void startColor(Color c);
  Color endColor() const { return colorGradient.Evaluate(1.0f); }
  void endColor(Color c);
  // The full width at t along the line, 0..1.
  float WidthAt(float t) const;

  Bounds bounds() const override;
  void BuildMesh(std::vector<Mesh2D>& out) const override;

  static void Fields(FieldTable<LineRenderer>& t);

 private:
  std::vector<Vector2> WorldPoints() const;
};

}  // namespace engine
