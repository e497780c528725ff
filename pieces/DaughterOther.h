// DaughterOther: the daughter in the water of a classic level. She is under water until the life
// buoy reaches her pot point; then she floats with it.
#pragma once

#include <string>

#include "data/Sound.h"
#include "pieces/AnimatorComponent.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"

class DaughterOther : public engine::Behaviour {
 public:
  using Sound = Pellar_Tavlin::Data::Sound;

  std::string animUnderWater = "under_water", animWinWater = "win_water", animLose = "lose";
  engine::Ref<engine::SceneObject> pot;
  engine::Ref<engine::SceneObject> phao;
  engine::Ref<Pellar_Tavlin::Component::AnimatorComponent> waveAnimator;
  engine::Ref<engine::SceneObject> fx;
  Sound soundIdle, soundWin;
  engine::Ref<Pellar_Tavlin::Component::AnimatorComponent> animator;

  static void Fields(engine::FieldTable<DaughterOther>& t);

  // Finds her animator (when not set) and starts under water.
  void Awake() override;

  void UnderWater();
  void Win();
  void Lose();
  engine::SceneObject* Pot() const { return pot.get(); }
};
