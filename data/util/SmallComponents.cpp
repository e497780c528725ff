/*
 * Behaviours that set themselves up in Awake: one keeps a canvas scaler in step with a camera's
 * aspect, one picks a sprite, and one pulses its transform through tweens.
 */
#include "data/util/SmallComponents.h"

#include "platform/engine/system/Log.h"
#include "platform/engine/math/Random.h"
#include "platform/tweens/Tweens.h"

namespace Pellar_Tavlin::Common {

void ReszieUI::Fields(engine::FieldTable<ReszieUI>& t) {
  t.Ref("canvasScaler", &ReszieUI::canvasScaler);
  t.Ref("cam", &ReszieUI::cam);
}

void ReszieUI::Apply(float cameraAspect) {
  // A 9:16 portrait view (0.5625) gives 0 and matches the width; 16:9 (about 1.78) gives 1 and
  // matches the height.
  if (engine::CanvasScaler* scaler = canvasScaler.get()) scaler->matchWidthOrHeight = cameraAspect > 0.6f ? 1.0f : 0.0f;
}

void ReszieUI::Awake() {
  if (engine::Camera* camera = cam.get()) Apply(camera->aspect());
}

void ReszieUI::Update() {
  engine::Camera* camera = cam.get();
  if (!camera) return;
  const float now = camera->aspect();
  // The scaler is written only when the aspect changes. Awake doesn't store the aspect, so the
  // first Update normally applies it once more.
  if (now != aspect) {
    aspect = now;
    Apply(now);
  }
}

void RandomSprite::Fields(engine::FieldTable<RandomSprite>& t) { t.Field("sprites", &RandomSprite::sprites); }

void RandomSprite::Awake() {
  sr = GetComponentInChildren<engine::SpriteRenderer>();
  if (!sr || sprites.empty()) {
    engine::Log::Warning("RandomSprite on '" + gameObject()->name() + "' needs sprites and a sprite renderer");
    return;
  }
  const int32_t index = engine::Random::Range(0, static_cast<int32_t>(sprites.size()));
  sr->sprite = sprites[static_cast<std::size_t>(index)];
}

void Scale::Fields(engine::FieldTable<Scale>& t) {
  t.Field("scale", &Scale::scale, 1.15f);
  t.Field("isAuto", &Scale::isAuto, true);
}

void Scale::Awake() {
  // Must be recorded before the pulse starts, since PlayScale uses it as the base and as the scale
  // to restore.
  scaleDefaut = transform()->localScale();
  if (isAuto) PlayScale(true);
}

void Scale::PlayScale(bool isPlay) {
  engine::Transform* t = transform();
  if (isPlay) {
    tweens::DOScale(t, scaleDefaut * scale, 0.5f).SetEase(tweens::Ease::Linear).SetLoops(-1, tweens::LoopType::Yoyo);
  } else {
    // The tween is stopped first, or it would go on overwriting the restored scale.
    tweens::Kill(t, false);
    t->localScale(scaleDefaut);
  }
}

}  // namespace Pellar_Tavlin::Common
