/*
 * Adds a payout to the plain pin's pull. Init prepares the hidden label and sets isBonus before
 * the base creation step, so that step already sees the setting. On completion the base work runs
 * first, then the sound, the label and ActionSellect.
 */
#include "pieces/PinBonus.h"

#include "data/AudioManager.h"
#include "data/Config.h"
#include "platform/tweens/Shortcuts.h"

void PinBonus::Fields(engine::FieldTable<PinBonus>& t) {
  t.Inherit<PinNormal>()
      .Field("text", &PinBonus::text)
      .Field("value", &PinBonus::value)
      .Field("offset", &PinBonus::offset, 1.0f)
      .Field("soundCollect", &PinBonus::soundCollect);
}

void PinBonus::Init() {
  if (engine::TextMesh* label = text.get()) {
    label->text(std::to_string(value));
    engine::Transform* lt = label->transform();
    label->gameObject()->SetActive(false);
    // Counter the parent's tilt so the number reads upright.
    if (engine::Transform* parent = lt->parent()) {
      engine::Vector3 e = lt->localEulerAngles();
      // A parent tilted by 30 and a label at 0 give -30, which cancels out. The tilt is taken off
      // the current angle, so a second run would turn the label again.
      e.z -= parent->localEulerAngles().z;
      lt->localEulerAngles(e);
    }
  }
  isBonus = Pellar_Tavlin::Data::Config::IsHaveBonus();
  PinNormal::Init();
}

void PinBonus::OnMovePinCompleted() {
  engine::Ref<PinBonus> self(this);
  PinNormal::OnMovePinCompleted();
  // A completion listener may have destroyed the pin.
  if (!self) return;
  if (!Pellar_Tavlin::Data::Config::IsHaveBonus() || isMoveBack) return;
  ShowPayout();
  if (self) ActionSellect(this);
}

void PinBonus::ShowPayout() {
  Pellar_Tavlin::Control::AudioManager::Instance()->PlayAudioFx(soundCollect);
  engine::TextMesh* label = text.get();
  if (!label) return;
  label->gameObject()->SetActive(true);
  // The tween may end after the label is gone, so the callback checks a Ref instead of holding a
  // raw pointer.
  engine::Ref<engine::SceneObject> shown(label->gameObject());
  const float top = transform()->position().y + offset;
  tweens::DOMoveY(label->transform(), top, 0.75f).SetEase(tweens::Ease::OutExpo).OnComplete([shown] {
    if (engine::SceneObject* o = shown.get()) o->SetActive(false);
  });
}
