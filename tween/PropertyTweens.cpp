/*
 * Stores one value in one component property per function, without clamping; the two alpha writers
 * copy the current colour, replace only a and store the copy back, so r, g and b survive.
 */
#include "tween/PropertyTweens.h"

namespace Skyloom::UniTween::detail {

void WriteCanvasGroupAlpha(engine::CanvasGroup& t, const float& v) { t.alpha = v; }
void WriteImageColor(engine::Image& t, const engine::Color& v) { t.color = v; }
void WriteImageAlpha(engine::Image& t, const float& v) {
  engine::Color c = t.color;
  c.a = v;
  t.color = c;
}
void WriteImageFill(engine::Image& t, const float& v) { t.fillAmount = v; }
void WriteSpriteColor(engine::SpriteRenderer& t, const engine::Color& v) { t.color = v; }
void WriteSpriteAlpha(engine::SpriteRenderer& t, const float& v) {
  engine::Color c = t.color;
  c.a = v;
  t.color = c;
}

}  // namespace Skyloom::UniTween::detail
