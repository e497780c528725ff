// LoginEventItem: one slot of the login event screen: its number, the checked-in or waiting look, and
// the gift icon while the slot has a gift not yet opened. The gift pulses once it can be opened and
// pressing it opens it; the whole slot pulses while it is the next one to check in. The slot keeps
// its own copy of the event's slot (the state is in the preference store under the slot's id), so it
// never points into an event that may be replaced.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "live/LoginEventManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/ui/Label.h"
#include "platform/tweens/Tween.h"
#include "ui/PopupBase.h"

namespace Pellar_Tavlin::UI {

class LoginEventItem : public engine::Behaviour {
 public:
  engine::Ref<engine::SceneObject> groupActive;    // the checked-in look
  engine::Ref<engine::SceneObject> groupDeactive;  // the waiting look
  engine::Ref<ButtonBase> gift;                    // the gift icon; pressing it opens the gift
  float scaleValue = 1.25f;                        // the pulse's largest scale
  engine::Ref<engine::Label> txtCount;
  std::optional<Data::LoginEventItemData> data;  // none until Init
  // Raised after a gift was opened; one subscriber, replaced on assignment.
  std::function<void(LoginEventItem&)> ActionClaim;
  int32_t count = 0;  // the slot's number, from 1

  static void Fields(engine::FieldTable<LoginEventItem>& t);

  void Awake() override;
  void OnDestroy() override;

  const Data::LoginEventItemData* Data() const { return data ? &*data : nullptr; }

  // Keeps the slot and its number and writes the number.
  void Init(const Data::LoginEventItemData& slot, int32_t number);
  // Gift icon while a gift is left to open (pulsing once it can be opened), and the look for the
  // slot's state. Nothing without a slot.
  void UpdateUI();
  // The gift pulses between 1 and scaleValue every 0.5 s, until GiftNormal.
  void GiftScale();
  void GiftNormal();
  // The same pulse for the whole slot.
  void Scale();
  void Normal();
  bool IsGiftPulsing() const { return _giftTween.IsActive(); }
  bool IsPulsing() const { return _scaleTween.IsActive(); }
  // Marks the slot checked in and refreshes.
  void CheckIn();
  // Only when the gift can be opened: marks it opened, grants it, refreshes, raises ActionClaim and
  // reports the slot's number.
  void Claim();

 private:
  tweens::Tweener _giftTween;
  tweens::Tweener _scaleTween;
};

}  // namespace Pellar_Tavlin::UI
