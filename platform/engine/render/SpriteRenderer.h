// SpriteRenderer: draws a sprite in the world at its object's transform: colour and alpha, flips,
// and a simple, nine-slice or tiled draw at a chosen size.
#pragma once

#include <vector>

#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/render/Mesh2D.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/math/Vector2.h"

namespace engine {

enum class SpriteDrawMode { Simple = 0, Sliced = 1, Tiled = 2 };

class SpriteRenderer : public Renderer {
 public:
  SpriteRef sprite;
  Color color = Color::white();
  bool flipX = false;
  bool flipY = false;
  SpriteDrawMode drawMode = SpriteDrawMode::Simple;
  // World-unit size of a sliced or tiled draw; zero or negative means the sprite's own size.
  Vector2 size{0.0f, 0.0f};

  // The drawn rectangle in the object's local space (flips included), and around it in the world.
  Bounds localBounds() const;
  Bounds bounds() const override;
  // The triangles in local units (the world mesh is this through the transform).
  void BuildLocalMesh(Mesh2D& out) const;
  void BuildMesh(std::vector<Mesh2D>& out) const override;
  bool BuildWorldMesh(Mesh2D& out) const override;

  static void Fields(FieldTable<SpriteRenderer>& t);

 private:
  Vector2 DrawSize() const;
};

// Corners of a local-space box through a transform's matrix, as world bounds.
Bounds TransformBounds(const Matrix4x4& m, const Bounds& local);

}  // namespace engine
