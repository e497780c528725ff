/*
 * Adds up physics-step contact time and turns it into a single link. The trigger callbacks drive
 * _t, and the first step that reaches durationLink runs Link, which sets linked, builds the mark
 * and starts a timer. With or without a mark, that timer ends in MarkGrown, so the report and the
 * hiding of the hand stay in one place. The timer callbacks hold a Ref and test it, because this
 * object may be destroyed before they run.
 */
#include "brain/BrainObjectLinked.h"

#include "brain/BrainTutorialHand.h"
#include "data/AudioManager.h"
#include "flow/LevelMap3.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/gesture/GestureInput.h"
#include "platform/tweens/Tweens.h"

namespace Pellar_Tavlin::Control {

void BrainObjectLinked::Fields(engine::FieldTable<BrainObjectLinked>& t) {
  t.Ref("target", &BrainObjectLinked::target)
      .Field("brainCorrectPrefab", &BrainObjectLinked::brainCorrectPrefab)
      .Field("audioMerge", &BrainObjectLinked::audioMerge)
      .Field("durationLink", &BrainObjectLinked::durationLink, 0.2f)
      .Field("changeSpriteWhenLinked", &BrainObjectLinked::changeSpriteWhenLinked)
      .Field("spriteChange", &BrainObjectLinked::spriteChange)
      .Ref("_tutorialHand", &BrainObjectLinked::_tutorialHand);
}

void BrainObjectLinked::Report() { onLinkedObjectAction(); }

void BrainObjectLinked::Awake() {
  if (_tutorialHand) return;
  const LevelMap3* level = GetComponentInParent<LevelMap3>(true);
  if (level) _tutorialHand = level->GetComponentInChildren<BrainTutorialHand>(true);
}

void BrainObjectLinked::OnDestroy() {
  // Link creates the mark without giving it a parent, so it has to be destroyed here explicitly.
  if (engine::SceneObject* mark = correct.get()) engine::Destroy(mark);
  correct = nullptr;
}

void BrainObjectLinked::OnTriggerStay2D(engine::Collider2D* other) {
  if (!other || !target || other->gameObject() != target.get()) return;
  // With a fixed step of 0.02 s and the default durationLink of 0.2 s, the link comes after about
  // ten steps of unbroken contact.
  _t += engine::Time::fixedDeltaTime();
  // _t keeps growing past durationLink while contact lasts, so linked is what prevents a second
  // link.
  if (_t >= durationLink && !linked) Link();
}

void BrainObjectLinked::OnTriggerExit2D(engine::Collider2D*) { _t = 0.0f; }

void BrainObjectLinked::Link() {
  // The only caller, OnTriggerStay2D, has just matched a live target, so held is used without a
  // null check.
  engine::SceneObject* held = target.get();
  if (audioMerge.audioClip)
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayAudio(audioMerge);
  linked = true;

  if (engine::SceneObject* mark =
          engine::Instantiate(brainCorrectPrefab, held->transform()->position(), engine::Quaternion::identity())) {
    correct = mark;
    mark->SetActive(true);
    engine::Transform* t = mark->transform();
    t->localScale(engine::Vector3::zero());
    tweens::DOScale(t, 1.0f, kMarkGrowSeconds)
        .SetTarget(mark)
        .OnComplete([self = engine::Ref<BrainObjectLinked>(this)] {
          if (BrainObjectLinked* me = self.get()) me->MarkGrown();
        });
    for (engine::SpriteRenderer* r : mark->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
      // Alpha starts at 0 and takes 0.35 s to reach 1, so the fade is over before the 0.4 s grow
      // completes and reports.
      r->color.a = 0.0f;
      tweens::DOFade(r, 1.0f, kMarkFadeSeconds).SetTarget(mark);
    }
  }

  // Switching this object off does not leave the method: the steps below still run on it.
  gameObject()->SetActive(false);
  if (gesture::DragMover* mover = held->GetComponent<gesture::DragMover>()) mover->enabled(false);
  if (changeSpriteWhenLinked)
    if (engine::SpriteRenderer* r = held->GetComponent<engine::SpriteRenderer>()) r->sprite = spriteChange;
  // Without a mark to grow, the link still reports when a mark would have grown.
  if (!correct)
    tweens::DelayedCall(kMarkGrowSeconds, [self = engine::Ref<BrainObjectLinked>(this)] {
      if (BrainObjectLinked* me = self.get()) me->MarkGrown();
    }, false).SetTarget(gameObject());
}

void BrainObjectLinked::MarkGrown() {
  Report();
  if (BrainTutorialHand* hand = _tutorialHand.get())
    if (hand->gameObject()->activeSelf()) hand->gameObject()->SetActive(false);
}

}  // namespace Pellar_Tavlin::Control
