// DailyRewardButton: one day of the calendar's shown week. It shows the day's label, its coins (with
// the coin multiplier) or its pin skin, the highlight and a clickable button while the day's gift is
// today's and still claimable, and the claimed cover and check mark once the day's received flag is
// stored. Claiming clears today's gift, stores the flag (and the pin of a skin gift), reports to the
// screen through actionUpdateStatus and logs the claim. The button only reports its clicks
// (actionClick); the screen decides what a click pays.
#pragma once

#include <cstdint>
#include <optional>

#include "live/DailyReward.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "ui/PopupBase.h"

namespace Pellar_Tavlin::Daily {

using UI::ButtonBase;

class DailyRewardButton : public engine::Behaviour {
 public:
  engine::Ref<engine::Label> txtDay;  // localised; its "VALUE" is the day
  engine::Ref<engine::Label> txtCoin;
  engine::Ref<engine::Image> imgIcon;
  engine::Ref<engine::SceneObject> active;  // today's claimable gift
  engine::Ref<engine::SceneObject> coinGroup;
  engine::Ref<engine::SceneObject> skinGroup;
  engine::Ref<engine::SceneObject> block;  // claimed cover
  engine::Ref<engine::SceneObject> check;  // claimed mark
  // Decoration, left as authored.
  engine::Ref<engine::SceneObject> hero;
  engine::Ref<skeleton::SkeletonGraphic> skePlayer;
  engine::Ref<engine::Image> skin;
  engine::Ref<ButtonBase> btnClick;
  std::optional<Reward> reward;  // none until the screen sets one

  engine::Action<> actionUpdateStatus{engine::EventName{"DailyRewardButton.actionUpdateStatus"}};
  engine::Action<> actionClick{engine::EventName{"DailyRewardButton.actionClick"}};

  static void Fields(engine::FieldTable<DailyRewardButton>& t);

  void Awake() override;

  // A reward is set, today's gift is claimable and the reward is today's.
  bool HasReceiveGift() const;
  // The stored received flag of the reward's day; false (and nothing stored) without a reward.
  bool Received() const;
  void Received(bool value) const;

  // Keeps the reward and shows it.
  void Initialize(const Reward& reward);
  // Highlight and clickable only while HasReceiveGift; cover and check once Received; the day label.
  // A skin reward shows its pin's list picture at native size instead of the coins; a coin reward
  // shows "+" and its coins times the coin multiplier until received, with its picture when it has
  // one. Without a reward only the highlight goes and the button is not clickable.
  void OnUpdate();
  // Today's gift is taken: HasReward cleared, the pin of a skin reward recorded as today's,
  // the day's flag stored; then actionUpdateStatus, the refresh, the attribution event and, on the
  // 1st, 3rd and 7th day of play, their analytics events. Does nothing without a reward.
  void OnClaim();
  // Raises actionClick.
  void OnClick();
};

}  // namespace Pellar_Tavlin::Daily
