// Sprite assets by name: assets/sprites/*.json describe drawn shapes (rasterised once, anti-aliased and
// deterministic) or PNG files, so templates and code name a sprite instead of shipping pixels.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/math/Color.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/Texture.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector4.h"

namespace engine {

enum class SpriteShapeKind { Rectangle, RoundedRectangle, Circle, Capsule, Polygon, NineSlice };

// One sprite as a sprites file describes it. A file holds either a map {"name": {...}} or a list
// [{"name": "...", ...}]. Either "shape" or "image" is set.
struct SpriteDesc {
  std::string name;
  // "Rectangle", "RoundedRectangle", "Circle", "Capsule", "Polygon" or "NineSlice" (case and
  // underscores do not matter).
  std::string shape;
  // A PNG file relative to the sprites folder.
  std::string image;
  Vector2 size{64.0f, 64.0f};  // pixels; a circle in a non-square box is an ellipse
  Color fill = Color::white();
  Color outline = Color::clear();
  float outlineWidth = 0.0f;  // pixels, drawn inside the edge
  float radius = 0.0f;        // corner radius of rounded rectangles and nine-slice panels, pixels
  // Polygon corners in pixels, origin at the bottom-left, y up. Without points, "sides" gives a
  // regular polygon inscribed in the box with a corner at the top.
  std::vector<Vector2> points;
  int sides = 0;
  Vector2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = 100.0f;
  // Nine-slice borders in pixels: left, bottom, right, top. A nine-slice panel without one gets a
  // border that keeps its corners whole.
  Vector4 border{0, 0, 0, 0};
  // The region of a PNG in pixels from its top-left corner; empty means the whole image.
  Rect rect;

  static void Fields(FieldTable<SpriteDesc>& t);
};

class Sprites {
 public:
  // The assets folder whose sprites/ (and materials/) subfolders are read; "assets" until set.
  // Changing it drops everything loaded from files.
  static void SetRoot(std::string assetsRoot);
  static const std::string& Root();

  // The sprite of that name (registered or from the sprites files), built on first use and shared
  // afterwards; nullptr when there is none (a broken description logs its error once).
  static SpriteRef Find(std::string_view name);
  // Adds or replaces a sprite made in code; a null sprite removes the name.
  static void Register(const std::string& name, SpriteRef sprite);
  // Every known name, sorted.
  static std::vector<std::string> Names();
  // Reads and builds every sprite of every file; false with the first error
  // ("<file>: <sprite>: <key>: <what>"), duplicates included.
  static bool LoadAll(std::string& error);
  // Forgets registered and loaded sprites (the root stays).
  static void Clear();

  // Parses one sprites file's text into descriptions; false with an error naming the file.
  static bool ParseFile(std::string_view text, const std::string& file, std::vector<SpriteDesc>& out,
                        std::string& error);
  // Builds a sprite from a description; images are read relative to imageDir. nullptr and an error
  // on failure.
  static std::shared_ptr<Sprite> Build(const SpriteDesc& desc, const std::string& imageDir, std::string& error);
  // Draws a shape description into a new texture of its size (straight alpha, row 0 at the top).
  static std::shared_ptr<Texture> Rasterise(const SpriteDesc& desc, std::string& error);
  // A shape kind from its name; false when the name is not one.
  static bool ParseShape(std::string_view name, SpriteShapeKind& out);
};

// The fields every world renderer shares in templates: sortingLayerName, sortingOrder, material.
template <class C>
void AddRendererFields(FieldTable<C>& t) {
  t.Field("sortingLayerName", &C::sortingLayerName).Field("sortingOrder", &C::sortingOrder).Field("material", &C::material);
}

// Field tables, enums and the sprite and material asset kinds of the world renderers.
void RegisterRenderComponents(ComponentRegistry& registry);

}  // namespace engine
