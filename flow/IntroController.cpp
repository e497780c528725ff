/*
 * Connects the intro clip's events to sounds. Awake registers one member function per event name,
 * so it has to run before the clip fires its first event; when the clip reaches an event, the
 * bound function passes its own Sound member to the shared AudioManager. The music, the plain
 * effects and the guarded effects go to three different AudioManager calls.
 */
#include "flow/IntroController.h"

#include "data/AudioManager.h"
#include "platform/engine/media/Animator.h"

namespace Pellar_Tavlin::Control {

// The quoted keys are independent of the C++ names: renaming a member leaves its key as it was,
// and a new sound needs an entry here to be part of the table.
void IntroController::Fields(engine::FieldTable<IntroController>& t) {
  using C = IntroController;
  t.Field("soundIntro", &C::soundIntro)
      .Field("soundCoupleScene1", &C::soundCoupleScene1)
      .Field("soundMotherScene1", &C::soundMotherScene1)
      .Field("soundCoupleScene2", &C::soundCoupleScene2)
      .Field("soundMotherScene2", &C::soundMotherScene2)
      .Field("soundKikVali", &C::soundKikVali)
      .Field("soundScene3", &C::soundScene3)
      .Field("soundMotherScene3", &C::soundMotherScene3)
      .Field("soundThunder", &C::soundThunder)
      .Field("soundRain", &C::soundRain);
}

void IntroController::Awake() {
  using C = IntroController;
  // The string has to match the event name in the clip letter for letter; nothing here checks the
  // two against each other.
  engine::RegisterAnimationEvent(this, "PlaySoundIntro", &C::PlaySoundIntro);
  engine::RegisterAnimationEvent(this, "PlaySoundCoupleScene1", &C::PlaySoundCoupleScene1);
  engine::RegisterAnimationEvent(this, "PlaySoundMotherScene1", &C::PlaySoundMotherScene1);
  engine::RegisterAnimationEvent(this, "PlaySoundCoupleScene2", &C::PlaySoundCoupleScene2);
  engine::RegisterAnimationEvent(this, "PlaySoundMotherScene2", &C::PlaySoundMotherScene2);
  engine::RegisterAnimationEvent(this, "PlaySoundKikVali", &C::PlaySoundKikVali);
  engine::RegisterAnimationEvent(this, "PlaySoundMotherScene3", &C::PlaySoundMotherScene3);
  engine::RegisterAnimationEvent(this, "PlaySoundScene3", &C::PlaySoundScene3);
  engine::RegisterAnimationEvent(this, "PlaySoundThunder", &C::PlaySoundThunder);
  engine::RegisterAnimationEvent(this, "PlaySoundRain", &C::PlaySoundRain);
}

// Each cue uses Instance() without a test, so the AudioManager must exist before an event fires.
void IntroController::PlaySoundIntro() { AudioManager::Instance()->PlayAudioBackGround(soundIntro); }
void IntroController::PlaySoundCoupleScene1() { AudioManager::Instance()->PlayAudio(soundCoupleScene1); }
void IntroController::PlaySoundMotherScene1() { AudioManager::Instance()->PlayAudio(soundMotherScene1); }
void IntroController::PlaySoundCoupleScene2() { AudioManager::Instance()->PlayAudio(soundCoupleScene2); }
void IntroController::PlaySoundMotherScene2() { AudioManager::Instance()->PlayAudio(soundMotherScene2); }
void IntroController::PlaySoundKikVali() { AudioManager::Instance()->PlayAudio(soundKikVali); }
void IntroController::PlaySoundMotherScene3() { AudioManager::Instance()->PlayAudio(soundMotherScene3); }
void IntroController::PlaySoundScene3() { AudioManager::Instance()->PlayAudioFx(soundScene3); }
void IntroController::PlaySoundThunder() { AudioManager::Instance()->PlayAudioFx(soundThunder); }
void IntroController::PlaySoundRain() { AudioManager::Instance()->PlayAudioFx(soundRain); }

}  // namespace Pellar_Tavlin::Control
