// PetController: the pet figure that stands beside a character. It takes the look of the player's
// current pet and its level skin, and plays idle, win, lose and run; while its skeleton is missing or
// hidden these calls do nothing.
#pragma once

#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/skeleton/SkeletonAnimation.h"

class PetController : public engine::Behaviour {
 public:
  engine::Ref<skeleton::SkeletonAnimation> skePet;

  static void Fields(engine::FieldTable<PetController>& t);

  // Gives the skeleton the current pet's data.
  void GetData();
  // Rebuilds the skeleton with the pet's level skin ("Level1" to "Level5") over its base look.
  void ChangeSkin();
  void PlayAnimIdlePet();
  void PlayAnimWinPet();
  void PlayAnimLosePet();
  void PlayAnimMovePet();

 private:
  void Play(const char* name);
};
