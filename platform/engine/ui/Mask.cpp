/*
 * Gives each mask's clip rectangle in the local space of its own RectTransform, or a default Rect
 * when the object has none.
 */
#include "platform/engine/ui/Mask.h"

#include "platform/engine/assets/ComponentRegistry.h"

namespace engine {

Rect Mask::ClipRect() const {
  const RectTransform* rt = gameObject()->rectTransform();
  return rt ? rt->rect() : Rect();
}

void Mask::Fields(FieldTable<Mask>& t) { t.Field("showMaskGraphic", &Mask::showMaskGraphic); }

Rect RectMask2D::ClipRect() const {
  const RectTransform* rt = gameObject()->rectTransform();
  if (!rt) return Rect();
  const Rect r = rt->rect();
  // Positive padding shrinks the rectangle: x and y raise the lower edges, z and w pull in the
  // upper ones.
  return Rect::MinMaxRect(r.xMin() + padding.x, r.yMin() + padding.y, r.xMax() - padding.z, r.yMax() - padding.w);
}

void RectMask2D::Fields(FieldTable<RectMask2D>& t) { t.Field("padding", &RectMask2D::padding); }

}  // namespace engine
