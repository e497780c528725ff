/*
 * Moves a hand between two points in an endless coroutine to show the player a gesture. Awake
 * hides the renderer, Start either switches the hand off for a seen level or launches Run, and Run
 * reveals it after the first delay. Update keeps a separate clock whose single flag,
 * _isChangeAnim, tells Run at which end of the stroke to play the press.
 */
#include "brain/BrainTutorialHand.h"

#include "brain/BrainGamemanager.h"
#include "platform/engine/system/PlayerPrefs.h"
#include "platform/tweens/Shortcuts.h"

namespace Pellar_Tavlin::Control {

void BrainTutorialHand::Fields(engine::FieldTable<BrainTutorialHand>& t) {
  t.Field("delayAction", &BrainTutorialHand::delayAction)
      .Field("delayMove", &BrainTutorialHand::delayMove)
      .Ref("skeletonAnimation", &BrainTutorialHand::skeletonAnimation)
      .Field("anim", &BrainTutorialHand::anim)
      .Field("startPos", &BrainTutorialHand::startPos, engine::Vector3(0.0f, 3.4f, 0.0f))
      .Field("endPos", &BrainTutorialHand::endPos, engine::Vector3(0.76f, 8.02f, 0.0f))
      .Field("hideTxtLevelTarget", &BrainTutorialHand::hideTxtLevelTarget)
      .Field("t1", &BrainTutorialHand::t1, 1.0f)
      .Field("t2", &BrainTutorialHand::t2, 0.5f)
      .Field("t3", &BrainTutorialHand::t3, 0.5f)
      .Field("t4", &BrainTutorialHand::t4, 0.0f)
      .Field("level", &BrainTutorialHand::level)
      .Field("timeChangeAnim", &BrainTutorialHand::timeChangeAnim, 10.0f);
}

bool BrainTutorialHand::IsSeen(int32_t level) {
  // A marker that was never stored reads as 0, so the level counts as unseen. Level 3 looks up
  // "brain_tutorial_3".
  return engine::PlayerPrefs::GetInt("brain_tutorial_" + std::to_string(level), 0) == 1;
}

void BrainTutorialHand::Awake() {
  if (skeleton::SkeletonAnimation* hand = skeletonAnimation.get()) hand->enabled(false);
}

void BrainTutorialHand::Start() {
  // Done before the seen check, so the label setting also applies when the hand itself is switched
  // off.
  if (BrainGamemanager* gm = engine::FindObjectOfType<BrainGamemanager>())
    if (engine::Label* target = gm->TxtLevelTarget()) target->gameObject()->SetActive(!hideTxtLevelTarget);
  if (IsSeen(level)) {
    gameObject()->SetActive(false);
    return;
  }
  StartCoroutine(Run());
}

void BrainTutorialHand::Update() {
  if (_isChangeAnim) return;
  _timeChangeCurrent += engine::Time::deltaTime();
  // The flag latches and the clock stops. With the default times a stroke lasts 0 + 1 + 0.5 + 0.5
  // + 0 = 2 s, so the press changes ends after about five strokes.
  if (_timeChangeCurrent >= timeChangeAnim) _isChangeAnim = true;
}

void BrainTutorialHand::ActiveTutorialObject(engine::SceneObject* obj) {
  if (obj && !IsSeen(level)) obj->SetActive(true);
}

void BrainTutorialHand::SetAnimation(const std::string& name) {
  skeleton::SkeletonAnimation* hand = skeletonAnimation.get();
  if (!hand) return;
  hand->loop = false;
  hand->AnimationName(name);
}

engine::Coroutine BrainTutorialHand::Run() {
  // The object may be destroyed while the routine is suspended, so the pointer is fetched again
  // through self after each wait and the routine ends when it is null.
  engine::Ref<BrainTutorialHand> self(this);
  co_await engine::WaitForSeconds(delayAction);
  BrainTutorialHand* me = self.get();
  if (!me) co_return;
  if (skeleton::SkeletonAnimation* hand = me->skeletonAnimation.get()) hand->enabled(true);
  me->SetAnimation(me->anim);
  // Runs while the hand is active: deactivating it stops the routine.
  for (;;) {
    // Before the change the press plays at the start point, after it at the end point.
    me->SetAnimation(me->_isChangeAnim ? std::string() : me->anim);
    co_await engine::WaitForSeconds(me->delayMove);
    me = self.get();
    if (!me) co_return;
    me->SetAnimation(std::string());
    // The tween is not awaited; the wait below uses the same t1, so keep the two equal or the
    // press no longer falls at the end point.
    tweens::DOLocalMove(me->transform(), me->endPos, me->t1).SetEase(tweens::Ease::Linear);
    co_await engine::WaitForSeconds(me->t1);
    me = self.get();
    if (!me) co_return;
    me->SetAnimation(me->_isChangeAnim ? me->anim : std::string());
    co_await engine::WaitForSeconds(me->t3);
    me = self.get();
    if (!me) co_return;
    me->SetAnimation(std::string());
    tweens::DOLocalMove(me->transform(), me->startPos, me->t2).SetEase(tweens::Ease::Linear);
    // Covers the move back and the extra pause together, so the next stroke does not begin before
    // the hand has returned.
    co_await engine::WaitForSeconds(me->t2 + me->t4);
    me = self.get();
    if (!me) co_return;
  }
}

}  // namespace Pellar_Tavlin::Control
