/*
 * Switches the daughter between three poses: under water, floating and lost. Awake finds her
 * animator and enters the first pose; later calls to Win or Lose take her out of it. phao and fx
 * are swapped against each other, so one is shown while the other is hidden, and the wave follows
 * the body by playing the same animation name.
 */
#include "pieces/DaughterOther.h"

#include "data/AudioManager.h"

using Pellar_Tavlin::Control::AudioManager;

void DaughterOther::Fields(engine::FieldTable<DaughterOther>& t) {
  t.Field("animUnderWater", &DaughterOther::animUnderWater, std::string("under_water"))
      .Field("animWinWater", &DaughterOther::animWinWater, std::string("win_water"))
      .Field("animLose", &DaughterOther::animLose, std::string("lose"))
      .Field("pot", &DaughterOther::pot)
      .Field("phao", &DaughterOther::phao)
      .Field("waveAnimator", &DaughterOther::waveAnimator)
      .Field("fx", &DaughterOther::fx)
      .Field("soundIdle", &DaughterOther::soundIdle)
      .Field("soundWin", &DaughterOther::soundWin)
      .Field("animator", &DaughterOther::animator);
}

void DaughterOther::Awake() {
  // Must come before UnderWater, which skips her animation when no animator is set.
  if (!animator) animator = GetComponentInChildren<Pellar_Tavlin::Component::AnimatorComponent>(true);
  UnderWater();
}

void DaughterOther::UnderWater() {
  if (auto* a = animator.get()) a->PlayAnimation(animUnderWater, 0, true, 1.0f);
  if (auto* w = waveAnimator.get()) w->PlayAnimation(animUnderWater, 0, true, 1.0f);
  if (engine::SceneObject* p = phao.get()) p->SetActive(false);
  if (engine::SceneObject* f = fx.get()) f->SetActive(true);
  AudioManager::Instance()->PlayAudio(&soundIdle);
}

void DaughterOther::Win() {
  if (engine::SceneObject* p = phao.get()) p->SetActive(true);
  if (engine::SceneObject* f = fx.get()) f->SetActive(false);
  if (auto* a = animator.get()) a->PlayAnimation(animWinWater, 0, true, 1.0f);
  if (auto* w = waveAnimator.get()) w->PlayAnimation(animWinWater, 0, true, 1.0f);
  AudioManager::Instance()->PlayAudioFx(&soundWin);
}

// Plays once instead of looping, and leaves the wave, phao and fx as the last call set them.
void DaughterOther::Lose() {
  if (auto* a = animator.get()) a->PlayAnimation(animLose, 0, false, 1.0f);
}
