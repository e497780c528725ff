/*
 * Physics steps spent over another merge object add up in _t while this one is dragged, and Merge
 * runs when the time is reached. Merge hides the other object, takes over its count and starts a
 * scale tween whose end calls OnGrown. _merging is cleared only on the growing route, so after any
 * other merge it stays set and blocks further ones.
 */
#include "brain/BrainMergeObject.h"

#include "brain/BrainTapObject.h"
#include "data/AudioManager.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/tweens/Tweens.h"

namespace Pellar_Tavlin::Control {

void BrainMergeObject::Fields(engine::FieldTable<BrainMergeObject>& t) {
  t.Field("mergeIntoSelf", &BrainMergeObject::mergeIntoSelf)
      .Field("changeScale", &BrainMergeObject::changeScale)
      .Field("scaleIncrease", &BrainMergeObject::scaleIncrease)
      .Field("changeTexture", &BrainMergeObject::changeTexture)
      .Field("texture", &BrainMergeObject::texture)
      .Field("audioMerge", &BrainMergeObject::audioMerge)
      .Field("scaleMarkResult", &BrainMergeObject::scaleMarkResult, 1.0f)
      .Field("durationMerge", &BrainMergeObject::durationMerge, 0.3f)
      .Field("m_numMerge", &BrainMergeObject::m_numMerge, 1);
}

void BrainMergeObject::Awake() {
  scaleDefault = transform()->localScale();
  _brainTapObject = GetComponent<BrainTapObject>();
}

void BrainMergeObject::OnTriggerStay2D(engine::Collider2D* other) {
  const BrainTapObject* tap = _brainTapObject.get();
  if (!tap || !tap->IsDragingObject() || !other) return;
  BrainMergeObject* into = other->GetComponentInParent<BrainMergeObject>();
  if (!into || into == this || !into->isActiveAndEnabled()) return;
  // With durationMerge at 0.3 and a physics step of 0.02, it takes about 15 calls to get there;
  // leaving a trigger starts the wait again from 0.
  _t += engine::Time::fixedDeltaTime();
  if (_t >= durationMerge && !_merging) Merge(*into);
}

void BrainMergeObject::OnTriggerExit2D(engine::Collider2D*) { _t = 0.0f; }

void BrainMergeObject::Merge(BrainMergeObject& other) {
  if (audioMerge.audioClip) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayAudio(audioMerge);
  }
  _merging = true;
  const bool grows = other.changeScale && other.mergeIntoSelf;
  const bool otherLarger = other.transform()->localScale().x > transform()->localScale().x;
  const int32_t taken = other.m_numMerge;
  other.gameObject()->SetActive(false);
  if (!grows) return;  // merging ends here for this object

  m_numMerge += taken;
  _t = 0.0f;
  _merging = false;
  // Computed from the scale at creation and not the current one, so a merge during a running tween
  // adds no error. With a default of 1, scaleIncrease 0.2 and 3 units, the target is 1 + 0.2 * 2 =
  // 1.4.
  const engine::Vector3 size =
      scaleDefault + engine::Vector3::one() * (scaleIncrease * static_cast<float>(m_numMerge - 1));
  engine::Ref<BrainMergeObject> self(this);
  tweens::DOScale(transform(), size, otherLarger ? kGrowFromLarger : kGrowFromSmaller)
      .SetTarget(gameObject())
      .OnComplete([self] {
        if (BrainMergeObject* me = self.get()) me->OnGrown();
      });
}

void BrainMergeObject::OnGrown() {
  // If scaleMarkResult is 1.5, a growth to 1.4 stops here, and one more unit brings 1.6 and sets
  // the answer.
  if (transform()->localScale().x < scaleMarkResult) return;
  if (BrainTapObject* tap = _brainTapObject.get()) tap->answer = true;
}

}  // namespace Pellar_Tavlin::Control
