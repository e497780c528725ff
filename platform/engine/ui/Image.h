// UI images: Image draws a sprite (simple, nine-slice sliced, or filled horizontally, vertically or
// radially by an amount) in its rect; RawImage draws any texture with a uv rect.
#pragma once

#include <memory>

#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Layout.h"
#include "platform/engine/render/Sprite.h"

namespace engine {

template <class R>
class FieldTable;

class Image : public Graphic, public ILayoutElement {
 public:
  enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
  enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
  // fillOrigin values per method.
  enum class OriginHorizontal { Left = 0, Right = 1 };
  enum class OriginVertical { Bottom = 0, Top = 1 };
  enum class Origin90 { BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3 };
  enum class Origin180 { Bottom = 0, Left = 1, Top = 2, Right = 3 };
  enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

  SpriteRef sprite;
  // Drawn instead of sprite while set.
  SpriteRef overrideSprite;
  Type type = Type::Simple;
  bool preserveAspect = false;
  bool fillCenter = true;
  FillMethod fillMethod = FillMethod::Radial360;
  float fillAmount = 1.0f;
  bool fillClockwise = true;
  int fillOrigin = 0;
  float pixelsPerUnitMultiplier = 1.0f;

  const SpriteRef& activeSprite() const { return overrideSprite ? overrideSprite : sprite; }
  // Sprite pixels per canvas unit.
  float pixelsPerUnit() const;
  bool hasBorder() const { return activeSprite() && activeSprite()->HasBorder(); }

  void PopulateMesh(Mesh2D& out) const override;
  // Sizes the rect to the sprite's pixel size.
  void SetNativeSize() override;

  float preferredWidth() const override;
  float preferredHeight() const override;

  static void Fields(FieldTable<Image>& t);

 private:
  void AddSimple(Mesh2D& out, const Rect& r, const Color32& c) const;
  void AddSliced(Mesh2D& out, const Rect& r, const Color32& c) const;
  void AddFilled(Mesh2D& out, const Rect& r, const Color32& c) const;
  Rect SpriteUv() const;
};

class RawImage : public Graphic {
 public:
  std::shared_ptr<Texture> texture;
  Rect uvRect{0, 0, 1, 1};  // (0,0) bottom-left of the texture, as the engine measures uv rects

  void PopulateMesh(Mesh2D& out) const override;
  void SetNativeSize() override;
  static void Fields(FieldTable<RawImage>& t);
};

}  // namespace engine
