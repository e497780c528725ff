/*
 * Sets up a loading cover once, in Start; the icon begins to turn first, so it spins even when
 * there is no image to copy.
 */
#include "flow/FadeLoading.h"

#include "platform/engine/object/RectTransform.h"
#include "platform/tweens/Shortcuts.h"
#include "platform/tweens/Tween.h"

namespace Pellar_Tavlin::Control {

void FadeLoading::Fields(engine::FieldTable<FadeLoading>& t) {
  t.Ref("imgTarget", &FadeLoading::imgTarget).Ref("model", &FadeLoading::model).Ref("icon", &FadeLoading::icon);
}

void FadeLoading::Start() {
  if (engine::Transform* spin = icon.get()) {
    // A 360 degree target is the same angle as 0, so FastBeyond360 is needed for a full turn; each
    // restart then joins without a jump.
    tweens::DOLocalRotate(spin, engine::Vector3(0.0f, 0.0f, 360.0f), 1.0f, tweens::RotateMode::FastBeyond360)
        .SetEase(tweens::Ease::Linear)
        .SetLoops(-1, tweens::LoopType::Restart);
  }
  if (!imgTarget) imgTarget = GetComponentInParent<engine::Image>();
  engine::Image* target = imgTarget.get();
  engine::Image* copy = model.get();
  if (!target || !copy) return;
  copy->sprite = target->sprite;
  // The size is copied only when both objects have rect transforms.
  auto* from = dynamic_cast<engine::RectTransform*>(target->transform());
  auto* to = dynamic_cast<engine::RectTransform*>(copy->transform());
  if (from && to) to->sizeDelta(from->rect().size());
}

}  // namespace Pellar_Tavlin::Control
