// PopupDailyReward: the daily reward calendar screen. It shows the week of today's calendar day as
// day buttons, today's gift claimable once: coins times the coin multiplier by the claim button (or
// today's day button), the same times the settings' video factor by a rewarded ad, or on the week's
// last day a daily pin skin the player does not own yet (coins once every daily pin is owned). Coins
// fly from today's button to the coin counter and are credited when the last one lands. Opening the
// screen first runs the day check, so a new day that came while the game ran shows at once.
//
// Today's button pays through the screen's Claim, which the screen adds to the button on each opening
// (removed first) and removes again on every close, so a screen opened many times pays once. The
// weeks and the buttons are indexed only within both lists: buttons without a reward of the week
// hide, rewards past the last button are not shown, and a missing week shows no day at all.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "live/DailyReward.h"
#include "live/DailyRewardButton.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/ui/Label.h"
#include "ui/PopupBase.h"

namespace Pellar_Tavlin::Daily {

using UI::ButtonBase;
using UI::PopupBase;

class PopupDailyReward : public PopupBase {
 public:
  engine::Ref<engine::Label> txtCoinWatchVideo;  // the ad offer's coins
  engine::Ref<ButtonBase> btnWatchVideo;
  engine::Ref<ButtonBase> btnClaim;
  engine::Ref<engine::Transform> iconCoinDisplay;  // the coin counter's icon: where claimed coins fly
  std::vector<engine::Ref<DailyRewardButton>> rewardButtons;  // the week's days, in order
  std::vector<WeekRewardData> weekRewardData;  // weeks 1 to 4
  engine::Ref<DailyRewardButton> rewardButtonCurrent;  // today's button; none when today is not shown
  std::optional<Reward> reward;  // today's gift as offered
  // Raised with false once today's gift is claimed (the opener's badge).
  std::function<void(bool)> OnUpdate;
  std::function<void()> _actionClose;
  engine::Ref<ButtonBase> btnDebugNextDay;  // test mode only
  engine::Ref<ButtonBase> btnClose;

  static void Fields(engine::FieldTable<PopupDailyReward>& t);

  // The week of today's calendar day (week (day - 1) / 7 + 1 of weekRewardData); nullptr when the
  // list has no such week.
  const WeekRewardData* WeekData() const;
  // Keeps the callback, runs the day check, gives each shown day button its reward (the last button
  // the last day's offer), makes today's button the current one with its offer and the ad amount,
  // adds Claim to its clicks while its gift is claimable, and shows the claim, ad and test buttons.
  void Initialize(std::function<void()> actionClose);
  // The last day's offer for r. While today's gift is claimable, or when no pin was claimed today:
  // r with the first daily pin skin not owned (its picture and id), or r as coins (skin flag cleared)
  // once every daily pin is owned. After today's pin was claimed: r with that pin, so it stays shown.
  Reward CheckRewardPinNotClaim(const Reward& r);
  // Keeps the offer; a skin offer hides the ad button, a coin offer shows the ad's coins (coins times
  // the coin multiplier times the video factor).
  void UpdateText(const Reward& offer);
  // Ad button while today's gift is claimable as coins, claim button while it is claimable, test
  // button in test mode. Both claim buttons stay hidden when today is not among the shown days.
  void UpdateButton();
  // Claims today's gift: its button's claim, then the pin skin of a skin offer, or the coins of a coin
  // offer times the coin multiplier. Does nothing once today's gift is claimed (a second press pays
  // nothing).
  void Claim();
  // A rewarded ad; watched to its end it claims today's gift for its coins times the coin multiplier
  // times the video factor. An ad closed early, or one whose end comes after the gift was claimed,
  // grants nothing.
  void WatchVideo();
  // The pin skin of today's button: owned, worn and saved, then announced by the new-pin-skin popup.
  void ReceiveSkin();
  // Refreshes the buttons, flies coins from today's button to the coin counter and credits score
  // (kept within the 32-bit range) once the last coin lands; at once when there is no coin flight.
  void AddScore(int32_t score);
  // Raises OnUpdate with false.
  void UpdateNotifi();
  // The close button: closes (which takes Claim off today's button), then runs the opener's callback,
  // taken out first so that a callback opening the screen again keeps its own.
  void Back();
  // Test mode only: the day advance without the clock's test, then the opening steps again.
  void DebugNextDay();

 protected:
  void OnCreate() override;
  // Takes Claim and UpdateNotifi off today's button however the screen was closed.
  void OnClosed() override;

 private:
  // Takes Claim and UpdateNotifi off today's button.
  void DetachClaim();
  // The first daily pin skin not owned in r, or r as coins when all are owned.
  static Reward FirstPinNotOwned(const Reward& r);
};

}  // namespace Pellar_Tavlin::Daily
