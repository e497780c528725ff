// Sprites: a named region of a texture with a pivot, pixels-per-unit and nine-slice borders. Sprite
// assets are described in assets/sprites/*.json (drawn shapes or PNG files).
#pragma once

#include <memory>
#include <string>

#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/render/Texture.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector4.h"

namespace engine {

struct Sprite {
  std::string name;
  std::shared_ptr<Texture> texture;
  // The region in the texture, in pixels, origin at the texture's top-left corner.
  Rect rect;
  // Normalised pivot within the region, (0,0) bottom-left, (0.5,0.5) centre.
  Vector2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = 100.0f;
  // Nine-slice borders in pixels: x left, y bottom, z right, w top.
  Vector4 border{0, 0, 0, 0};

  // Size in world units.
  Vector2 UnitSize() const { return Vector2(rect.width() / pixelsPerUnit, rect.height() / pixelsPerUnit); }
  // Local bounds around the pivot, in world units.
  Bounds bounds() const {
    Vector2 s = UnitSize();
    Vector3 center((0.5f - pivot.x) * s.x, (0.5f - pivot.y) * s.y, 0);
    return Bounds(center, Vector3(s.x, s.y, 0));
  }
  bool HasBorder() const { return border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0; }
};

using SpriteRef = std::shared_ptr<const Sprite>;

}  // namespace engine
