// IntroController: the sound cues of the intro animation. Each cue is an animation event of the
// intro's clip, named after the operation it calls.
#pragma once

#include "data/Sound.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"

namespace Pellar_Tavlin::Control {

class IntroController : public engine::Behaviour {
 public:
  Data::Sound soundIntro;
  Data::Sound soundCoupleScene1;
  Data::Sound soundMotherScene1;
  Data::Sound soundCoupleScene2;
  Data::Sound soundMotherScene2;
  Data::Sound soundKikVali;
  Data::Sound soundScene3;
  Data::Sound soundMotherScene3;
  Data::Sound soundThunder;
  Data::Sound soundRain;

  static void Fields(engine::FieldTable<IntroController>& t);

  // Registers every cue as a handler of the animation events of this object.
  void Awake() override;

  // Music (looping).
  void PlaySoundIntro();
  // Plain effects.
  void PlaySoundCoupleScene1();
  void PlaySoundMotherScene1();
  void PlaySoundCoupleScene2();
  void PlaySoundMotherScene2();
  void PlaySoundKikVali();
  void PlaySoundMotherScene3();
  // Guarded effects.
  void PlaySoundScene3();
  void PlaySoundThunder();
  void PlaySoundRain();
};

}  // namespace Pellar_Tavlin::Control
