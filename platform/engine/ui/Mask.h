// Masks: Mask clips its children to its graphic's rect (showing or hiding that graphic itself);
// RectMask2D clips its children to its own rect, less a padding. Clipping is by rectangle, for
// drawing and for raycasts alike.
#pragma once

#include "platform/engine/ui/Canvas.h"
#include "platform/engine/math/Vector4.h"

namespace engine {

template <class R>
class FieldTable;

class Mask : public Behaviour, public IClipper {
 public:
  bool showMaskGraphic = true;

  bool IsClipping() const override { return isActiveAndEnabled(); }
  Rect ClipRect() const override;
  bool HidesOwnGraphic() const override { return !showMaskGraphic; }
  bool MaskEnabled() const { return isActiveAndEnabled(); }
  static void Fields(FieldTable<Mask>& t);
};

class RectMask2D : public Behaviour, public IClipper {
 public:
  // Insets from the left, bottom, right and top edges.
  Vector4 padding{0, 0, 0, 0};

  bool IsClipping() const override { return isActiveAndEnabled(); }
  Rect ClipRect() const override;
  static void Fields(FieldTable<RectMask2D>& t);
};

}  // namespace engine
