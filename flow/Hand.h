// The tutorial guides of the first levels: Hand, the pointing hand that shows how to cut a rope;
// TutorialElement, a level decoration that plays its hint in the tutorial levels; LevelTutAniamtor,
// the mother's animation and sound cues in the tutorial level.
#pragma once

#include "data/Sound.h"
#include "pieces/AnimatorComponent.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/media/Animator.h"
#include "platform/skeleton/SkeletonAnimation.h"

class Hand : public engine::Behaviour {
 public:
  engine::Ref<Pellar_Tavlin::Component::AnimatorComponent> animator;

  static void Fields(engine::FieldTable<Hand>& t);
  void Awake() override;

  // Places the hand one unit left of pos, plays its "animation" once, then swipes to one unit right of
  // pos and back, 1 s each way, without end. A new call stops the running swipe first.
  void CutRope(engine::Vector3 pos);

 private:
  int cutCall_ = 0;  // so that a stale animation end does not start a swipe for an older call
};

class TutorialElement : public engine::Behaviour {
 public:
  engine::Ref<engine::Animator> animator;

  static void Fields(engine::FieldTable<TutorialElement>&) {}
  void Awake() override;
  // After 1 s, plays the state "Flat" when the current level is a tutorial level.
  void Start() override;

 private:
  engine::Coroutine PlayHintLater();
};

class LevelTutAniamtor : public engine::Behaviour {
 public:
  engine::Ref<skeleton::SkeletonAnimation> mother;
  Pellar_Tavlin::Data::Sound motherShock;
  Pellar_Tavlin::Data::Sound motherCry;
  Pellar_Tavlin::Data::Sound coupleLaugh;

  static void Fields(engine::FieldTable<LevelTutAniamtor>& t);
  void Start() override;

  void CoupleLaugh();
  void MotherShock();
  void MotherCry();

 private:
  void PlayMother(const char* animation);
};
