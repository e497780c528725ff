/*
 * Drives the hints shown in the first levels. A rope hint runs in two stages: the hand's animation
 * plays first, and its completion callback starts the endless swipe, with a call counter tying
 * each callback to the request that made it. The level decoration waits in a coroutine before it
 * checks the level. The mother's cues pair a sound with a looping skeleton animation where the
 * pose changes.
 */
#include "flow/Hand.h"

#include "data/AudioManager.h"
#include "data/Config.h"
#include "data/GameData.h"
#include "data/util/Waits.h"
#include "platform/tweens/Tweens.h"

using Pellar_Tavlin::Control::AudioManager;
using Pellar_Tavlin::Data::Config;
using Pellar_Tavlin::Data::GameData;

void Hand::Fields(engine::FieldTable<Hand>& t) { t.Field("animator", &Hand::animator); }

void Hand::Awake() {
  if (!animator) animator = GetComponentInChildren<Pellar_Tavlin::Component::AnimatorComponent>(true);
}

void Hand::CutRope(engine::Vector3 pos) {
  tweens::Kill(gameObject(), false);
  engine::Transform* tr = transform();
  tr->position(pos + engine::Vector3::left());
  const engine::Vector3 end = pos + engine::Vector3::right();
  // Raised before the animator check, so even a call that plays nothing makes older callbacks
  // stale: after a second call the counter is 2, and a callback holding 1 returns.
  const int call = ++cutCall_;
  Pellar_Tavlin::Component::AnimatorComponent* anim = animator.get();
  if (!anim) return;
  engine::Ref<Hand> self(this);
  auto swipe = [self, end, call]() {
    Hand* me = self.get();
    if (!me || me->cutCall_ != call) return;
    tweens::DOMove(me->transform(), end, 1.0f).SetLoops(-1, tweens::LoopType::Yoyo);
  };
  // Only the first end of the animation starts the swipe.
  auto started = std::make_shared<bool>(false);
  // The flag is shared through a pointer so that copies of the callback see the same value.
  Pellar_Tavlin::Common::Extension::OnCompleted(anim->PlayAnimation("animation", 0, false, 1.0f),
                                                [swipe, started]() {
                                                  if (*started) return;
                                                  *started = true;
                                                  swipe();
                                                });
}

void TutorialElement::Awake() {
  if (!animator) animator = GetComponentInChildren<engine::Animator>(true);
}

void TutorialElement::Start() { StartCoroutine(PlayHintLater()); }

engine::Coroutine TutorialElement::PlayHintLater() {
  // Taken before the wait, because the component may be destroyed during that second; afterwards
  // only the checked pointer is used.
  engine::Ref<TutorialElement> self(this);
  co_await engine::WaitForSeconds(1.0f);
  TutorialElement* me = self.get();
  if (!me) co_return;
  // The bound is inclusive: with a tutorial level of 2, level 2 still plays the hint and level 3
  // does not.
  if (GameData::LevelCurrent() <= Config::LevelTutorial())
    if (engine::Animator* a = me->animator.get()) a->Play("Flat");
}

void LevelTutAniamtor::Fields(engine::FieldTable<LevelTutAniamtor>& t) {
  t.Field("mother", &LevelTutAniamtor::mother)
      .Field("motherShock", &LevelTutAniamtor::motherShock)
      .Field("motherCry", &LevelTutAniamtor::motherCry)
      .Field("coupleLaugh", &LevelTutAniamtor::coupleLaugh);
}

void LevelTutAniamtor::PlayMother(const char* animation) {
  skeleton::SkeletonAnimation* m = mother.get();
  // Without a usable skeleton only the animation is skipped; the callers' sounds still play.
  if (!m || !m->IsValid()) return;
  m->AnimationState()->SetAnimation(0, animation, true);
}

void LevelTutAniamtor::Start() {
  CoupleLaugh();
  PlayMother("Intro/Idle_Intro1");
}

void LevelTutAniamtor::CoupleLaugh() { AudioManager::Instance()->PlayAudio(coupleLaugh); }

void LevelTutAniamtor::MotherShock() { AudioManager::Instance()->PlayAudio(motherShock); }

void LevelTutAniamtor::MotherCry() {
  AudioManager::Instance()->PlayAudio(motherCry);
  PlayMother("Intro/Idle_Intro2");
}
