// Husband: the husband of a classic level who waits for a present (a rose, a ring box, a teddy bear).
// The container puts presents on his pot points; the level map makes him win or lose with the level.
// Idle and Win do nothing once he has won or died; he dies once.
#pragma once

#include <string>

#include "data/Sound.h"
#include "pieces/AnimatorComponent.h"
#include "pieces/EPlayerState.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace Pellar_Tavlin::Control {
class LevelMap;
}
class Bomb;
class Container;

class Husband : public engine::Behaviour {
 public:
  using Sound = Pellar_Tavlin::Data::Sound;
  using EPlayerState = Pellar_Tavlin::Common::EPlayerState;

  static constexpr float kWinSoundDelay = 0.25f;

  std::string lose_fire = "lose_fire";
  std::string idle_flower = "idle_flower", lose_flower = "lose_flower", win1_flower = "win1_flower",
              win2_flower = "win2_flower";
  std::string idle_ring = "idle_ring", lose_ring = "lose_ring", win1_ring = "win1_ring", win2_ring = "win2_ring";
  std::string idle_toy = "idle_toy", lose_toy = "lose_toy", win1_toy = "win1_toy", win2_toy = "win2_toy";
  Sound soundIdleFlower, soundLoseFlower, soundWinFlower;
  Sound soundIdleRing, soundLoseRing, soundWinRing;
  Sound soundIdleToy, soundLoseToy, soundWinToy;
  EPlayerState state = EPlayerState::PLAYER_IDLE;
  engine::Ref<engine::SceneObject> model;
  engine::Ref<engine::SceneObject> pot, potGift;
  Sound soundIdle, soundLose, soundWin;
  engine::Ref<skeleton::SkeletonAnimation> skePlayer;
  engine::Ref<Pellar_Tavlin::Component::AnimatorComponent> animator;
  std::string idle = "idle", lose = "lose", win1 = "win1", win2 = "win2";
  engine::Ref<Container> container;

  static void Fields(engine::FieldTable<Husband>& t);

  // Finds his parts, picks the present's set for the map's first container, idles. A null map only
  // finds the parts and idles.
  void Init(Pellar_Tavlin::Control::LevelMap* levelMap);
  void SetUpAnim(Container* c);
  void Idle();
  void Win();
  // bomb: the bomb that lost the level, or null.
  void Lose(Bomb* bomb, bool loop);
  void LoseFire();
  void PlaySoundIdle();
  // The level's preview before play: picks the set for the first container under the map (inactive
  // ones too) and poses the skeleton in that set's idle on track 0, once.
  void UpdateAnimEditor(Pellar_Tavlin::Control::LevelMap* levelMap);
  engine::SceneObject* Pot() const { return pot.get(); }
  engine::SceneObject* PotGift() const { return potGift.get(); }

 private:
  void Play(const std::string& name, bool loop);
  engine::Coroutine WinLater();
};
