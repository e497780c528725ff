// Thief: the character of some classic levels who steals the coins, and Couple, the pair who stand in
// for him. So far they only answer the level map's outcome calls: the thief reacts once to losing
// (when the player's balls were saved from him) and cheers when the level is lost; the couple also
// changes clothes when the level is lost.
#pragma once

#include <string>

#include "pieces/AnimatorComponent.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/assets/Template.h"
#include "platform/skeleton/SkeletonAnimation.h"

class Thief : public engine::Behaviour {
 public:
  std::string idle = "idle", win = "win", lose = "lose";
  int32_t coin = 0;  // coins stolen so far
  bool isLose = false;
  engine::Ref<Pellar_Tavlin::Component::AnimatorComponent> animator;

  static void Fields(engine::FieldTable<Thief>& t);

  void Awake() override;

  // Once: the lose animation. Later calls do nothing.
  void Lose();
  // The win animation, looping; nothing once lost.
  void Win();
  int32_t Coin() const { return coin; }

 protected:
  void Play(const std::string& name, bool loop);
};

class Couple : public Thief {
 public:
  // Seconds between the change effect and the new clothes.
  static constexpr float kChangeSkinDelay = 0.5f;
  static constexpr float kChangeSkinFxHeight = 2.5f;
  static constexpr float kChangeSkinFxRelease = 3.0f;

  engine::Ref<skeleton::SkeletonAnimation> couple;
  std::string skin1 = "skin1", skin2 = "skin2";
  std::shared_ptr<const engine::Template> fxChangeSkin;  // shown 2.5 units above the couple as the clothes change

  static void Fields(engine::FieldTable<Couple>& t);

  void Awake() override;

  // Shows fxChangeSkin above the couple (released after 3 s) and puts on skin2 after a short delay;
  // nothing once the couple has lost.
  void ChangeSkin();

 private:
  void UseSkin(const std::string& name);
  engine::Coroutine ChangeSkinLater();
};
