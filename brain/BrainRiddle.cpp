/*
 * Spawns pooled answer marks, animates them and hands them back. ShowCorrect and ShowWrong choose
 * the template and sound from the asset and go through ShowMark; a wrong mark is then also
 * scheduled for release. Each tween and delayed release is targeted at the mark object, so a
 * single Kill on the mark cancels them all, which is what allows a mark to be reused while old
 * work is still pending.
 */
#include "brain/BrainRiddle.h"

#include "brain/BrainGamemanager.h"
#include "brain/BrainLevelAsset.h"
#include "data/AudioManager.h"
#include "data/GameData.h"
#include "flow/PoolManager.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/system/Vibration.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/tweens/Tweens.h"

namespace Pellar_Tavlin::Control::BrainRiddle {

namespace {

void Play(const Data::Sound& sound) {
  if (!sound.audioClip) return;
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayAudio(sound);
}

}  // namespace

bool InputLocked() {
  BrainGamemanager* gm = BrainGamemanager::Existing();
  if (!gm) return false;
  const EGameState s = gm->State();
  return s == EGameState::GAME_WIN || s == EGameState::GAME_ENDING;
}

engine::SceneObject* ShowMark(const TemplatePtr& prefab, const Placement& at, float finalScale, bool fadeIn) {
  if (!prefab) return nullptr;
  engine::SceneObject* mark = PoolManager::SpawnObject(prefab, at.position, engine::Quaternion::identity());
  if (!mark) return nullptr;
  // Must come before the new tweens, which it would otherwise cancel too. Without it, a wrong mark
  // reused 0.4 s after it was shown would be taken back 0.6 s into its new use.
  tweens::Kill(mark);  // a pending release or grow of its earlier use
  engine::Transform* t = mark->transform();
  if (at.parent) {
    // A world placement keeps the spawn position through the parenting. For a local one the spawn
    // treated at.position as a world point, so the position and rotation are set again below in
    // the parent's space.
    t->SetParent(at.parent, !at.local);
    if (at.local) {
      t->localPosition(at.position);
      t->localRotation(engine::Quaternion::identity());
    }
  }
  // Set after the parenting, so the mark starts from zero whatever scale its last use or the new
  // parent left it with.
  t->localScale(engine::Vector3::zero());
  tweens::DOScale(t, finalScale, kMarkScaleSeconds).SetTarget(mark);
  if (fadeIn) {
    // The fade ends at alpha 1 for every sprite, whatever alpha the template gave it.
    for (engine::SpriteRenderer* r : mark->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
      engine::Color c = r->color;
      c.a = 0.0f;
      r->color = c;
      tweens::DOFade(r, 1.0f, kMarkFadeSeconds).SetTarget(mark);
    }
    for (engine::Image* i : mark->GetComponentsInChildren<engine::Image>(true)) {
      i->color.a = 0.0f;
      tweens::DOFade(i, 1.0f, kMarkFadeSeconds).SetTarget(mark);
    }
  }
  return mark;
}

engine::SceneObject* ShowCorrect(const BrainLevelAsset* asset, bool ui, const Placement& at, float finalScale,
                                 bool fadeIn) {
  if (!asset) return nullptr;
  engine::SceneObject* mark = ShowMark(ui ? asset->correctObjectUI : asset->correctObject, at, finalScale, fadeIn);
  // The sound does not depend on the mark: it is played even when the template is null and
  // ShowMark returned nothing.
  PlayCorrect(asset);
  return mark;
}

engine::SceneObject* ShowWrong(const BrainLevelAsset* asset, bool ui, const Placement& at, float finalScale,
                               bool fadeIn) {
  if (!asset) return nullptr;
  engine::SceneObject* mark = ShowMark(ui ? asset->wrongObjectUI : asset->wrongObject, at, finalScale, fadeIn);
  PlayWrong(asset);
  Vibrate();
  // Scheduled only after ShowMark, whose Kill would otherwise drop this release.
  if (mark) ReleaseLater(mark, kWrongMarkSeconds);
  return mark;
}

void PlayCorrect(const BrainLevelAsset* asset) {
  if (asset) Play(asset->audioCorrect);
}

void PlayWrong(const BrainLevelAsset* asset) {
  if (asset) Play(asset->audioWrong);
}

void Vibrate() {
  if (Data::GameData::VibrateStatus()) engine::Vibration::Vibrate();
}

void ReleaseLater(engine::SceneObject* mark, float seconds) {
  if (!mark) return;
  engine::Ref<engine::SceneObject> held(mark);
  // Targeting the mark is what lets ShowMark and Release cancel this call before it runs.
  tweens::DelayedCall(seconds, [held] {
    if (engine::SceneObject* m = held.get()) PoolManager::ReleaseObject(m);
  }, false).SetTarget(mark);
}

void Release(engine::Ref<engine::SceneObject>& mark) {
  engine::SceneObject* m = mark.get();
  // Cleared before the early return, so the caller's reference ends up empty in every case and a
  // second call does nothing.
  mark = nullptr;
  // An inactive mark is taken as already returned, which avoids releasing it twice.
  if (!m || !m->activeSelf()) return;
  tweens::Kill(m);
  PoolManager::ReleaseObject(m);
}

}  // namespace Pellar_Tavlin::Control::BrainRiddle
