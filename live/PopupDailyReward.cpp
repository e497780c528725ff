/*
 * Drives the daily reward calendar: Initialize picks today's week, gives each day button its
 * reward and keeps today's button and offer in rewardButtonCurrent and reward, which the claim
 * paths read later. Claim and WatchVideo both settle through that button's OnClaim and then hand
 * out a pin skin or coins. Both ask HasReceiveGift first, so whichever runs second finds nothing
 * left to pay. UpdateButton redraws the claim buttons from the same state after each change.
 */
#include "live/PopupDailyReward.h"

#include <algorithm>
#include <string>
#include <utility>

#include "data/Config.h"
#include "data/DataController.h"
#include "data/GameData.h"
#include "platform/engine/system/Log.h"
#include "services/AdsManager.h"
#include "services/MyAnalytic.h"
#include "ui/CoinGeneration.h"
#include "ui/CoinPayout.h"
#include "ui/DataParam.h"
#include "ui/GamePopup.h"
#include "ui/SkinPinResources.h"

namespace Pellar_Tavlin::Daily {

using Control::DataController;
using Control::MyAnalytic;
using Data::Config;
using Data::DataParam;
using Data::GameData;
using Data::SkinPinData;
using Data::SkinPinResources;

namespace {

void SetShown(const engine::Ref<ButtonBase>& b, bool shown) {
  if (ButtonBase* button = b.get()) button->gameObject()->SetActive(shown);
}

// The product is formed in 64 bits before it is clamped: 2,000,000,000 coins times 2 is
// 4,000,000,000 there, where 32-bit arithmetic would overflow.
int32_t Times(int32_t coin, int64_t factor) { return UI::CoinPayout::Clamped(int64_t{coin} * factor); }

}  // namespace

void PopupDailyReward::Fields(engine::FieldTable<PopupDailyReward>& t) {
  t.Inherit<PopupBase>();
  t.Ref("txtCoinWatchVideo", &PopupDailyReward::txtCoinWatchVideo)
      .Ref("btnWatchVideo", &PopupDailyReward::btnWatchVideo)
      .Ref("btnClaim", &PopupDailyReward::btnClaim)
      .Ref("iconCoinDisplay", &PopupDailyReward::iconCoinDisplay)
      .Field("rewardButtons", &PopupDailyReward::rewardButtons)
      .Field("weekRewardData", &PopupDailyReward::weekRewardData)
      .Ref("btnDebugNextDay", &PopupDailyReward::btnDebugNextDay)
      .Ref("btnClose", &PopupDailyReward::btnClose);
}

void PopupDailyReward::OnCreate() {
  // Listeners are added once here, not in Initialize, which runs on each opening and would stack
  // them. A button left unset is skipped.
  auto wire = [this](const engine::Ref<ButtonBase>& button, void (PopupDailyReward::*handler)()) {
    if (ButtonBase* b = button.get()) b->onClick.AddListener(engine::Action<>::Bind(this, handler));
  };
  wire(btnClose, &PopupDailyReward::Back);
  wire(btnClaim, &PopupDailyReward::Claim);
  wire(btnWatchVideo, &PopupDailyReward::WatchVideo);
  wire(btnDebugNextDay, &PopupDailyReward::DebugNextDay);
}

const WeekRewardData* PopupDailyReward::WeekData() const {
  const int32_t week = GameData::WeekRewardIndex();
  // Weeks count from 1, so week 1 reads index 0. With four entries, week 5 fails the size test;
  // week 0 would pass it and then index below the list, hence the separate lower test.
  if (week < 1 || static_cast<std::size_t>(week) > weekRewardData.size()) return nullptr;
  return &weekRewardData[static_cast<std::size_t>(week - 1)];
}

void PopupDailyReward::Initialize(std::function<void()> actionClose) {
  _actionClose = std::move(actionClose);
  // Comes before the week and HasReward are read, so that both belong to the day just checked.
  GameData::CheckNewDay();
  // Yesterday's button (or today's, opened again without a close) pays no more.
  DetachClaim();
  // If the second loop finds no active day with a button, these stay empty and UpdateButton hides
  // both claim buttons.
  rewardButtonCurrent = {};
  reward.reset();

  const WeekRewardData* week = WeekData();
  if (!week) engine::Log::Warning("PopupDailyReward: no week " + std::to_string(GameData::WeekRewardIndex()) +
                                  " in weekRewardData of " + gameObject()->name() + "; no day is shown");
  const std::size_t count = rewardButtons.size();
  // With seven buttons and five rewards, shown is 5: buttons 0 to 4 get a reward, 5 and 6 hide.
  // Without a week it is 0, so neither loop dereferences the null week.
  const std::size_t shown = week ? std::min(count, week->rewards.size()) : 0;
  for (std::size_t k = 0; k < count; ++k) {
    DailyRewardButton* button = rewardButtons[k].get();
    if (!button) continue;
    button->gameObject()->SetActive(k < shown);
    if (k >= shown) {
      // A hidden button drops the reward it may hold from an earlier opening.
      button->reward.reset();
      continue;
    }
    const Reward& r = week->rewards[k];
    // The pin offer belongs to the last button, not the last reward: with seven buttons and five
    // rewards no shown day gets it.
    const bool last = k + 1 == count;
    button->Initialize(last ? CheckRewardPinNotClaim(r) : r);
  }
  for (std::size_t k = 0; k < shown; ++k) {
    DailyRewardButton* button = rewardButtons[k].get();
    const Reward& r = week->rewards[k];
    // The first active day that has a button becomes today's, and the loop ends there, so one
    // button at most carries this screen's handlers.
    if (!button || !r.Active()) continue;
    rewardButtonCurrent = button;
    const auto notify = engine::Action<>::Bind(this, &PopupDailyReward::UpdateNotifi);
    button->actionUpdateStatus -= notify;
    button->actionUpdateStatus += notify;
    UpdateText(k + 1 == count ? CheckRewardPinNotClaim(r) : r);
    const auto claim = engine::Action<>::Bind(this, &PopupDailyReward::Claim);
    button->actionClick -= claim;
    if (button->HasReceiveGift()) button->actionClick += claim;
    break;
  }
  UpdateButton();
}

Reward PopupDailyReward::FirstPinNotOwned(const Reward& r) {
  // Catalogue order decides: with the first pin owned and the next two not, the second is offered.
  for (SkinPinData* pin : SkinPinResources::Instance().GetSkinDaily()) {
    if (!pin || pin->IsHas()) continue;
    Reward offer = r;
    offer.icon = pin->Icon();
    offer.skinPin = pin->ID();
    return offer;
  }
  // The copy keeps r's coin amount; clearing isRewardSkin is what sends it down the coin branch in
  // UpdateText, UpdateButton and Claim.
  Reward coins = r;
  coins.isRewardSkin = false;
  return coins;
}

Reward PopupDailyReward::CheckRewardPinNotClaim(const Reward& r) {
  const std::string claimed = GameData::IDPinDayRewardClaim();
  // While a gift is claimable, an id stored by an earlier claim is ignored. Once it is claimed,
  // the stored pin is owned, so FirstPinNotOwned would skip it and show a different one.
  if (GameData::HasReward() || claimed.empty()) return FirstPinNotOwned(r);
  Reward offer = r;
  offer.skinPin = claimed;
  const SkinPinData* pin = offer.SkinPin();
  offer.icon = pin ? pin->Icon() : nullptr;
  return offer;
}

void PopupDailyReward::UpdateText(const Reward& offer) {
  reward = offer;
  if (offer.isRewardSkin) {
    SetShown(btnWatchVideo, false);
    return;
  }
  // With 50 coins, a multiplier of 2 and a video factor of 3 the label reads 300. WatchVideo uses
  // the same nested product, so the label and the payment agree.
  if (engine::Label* label = txtCoinWatchVideo.get())
    label->text(std::to_string(Times(Times(offer.coin, DataParam::coinX2Value), Config::WatchVideoValue())));
}

void PopupDailyReward::UpdateButton() {
  const bool claimable = GameData::HasReward() && rewardButtonCurrent.get() != nullptr;
  // UpdateText can only hide the ad button; showing it is decided here, which is why Initialize
  // calls this last.
  SetShown(btnWatchVideo, claimable && reward && !reward->isRewardSkin);
  SetShown(btnClaim, claimable);
  SetShown(btnDebugNextDay, Config::IsTest());
}

void PopupDailyReward::Claim() {
  DailyRewardButton* current = rewardButtonCurrent.get();
  if (!current || !current->HasReceiveGift() || !reward) return;
  // OnClaim passes control outside this class, so the offer is copied first and the screen is
  // looked up again through the Ref afterwards.
  const Reward offer = *reward;
  engine::Ref<PopupDailyReward> self(this);
  current->OnClaim();
  PopupDailyReward* me = self.get();
  if (!me) return;
  if (offer.isRewardSkin) me->ReceiveSkin();
  else me->AddScore(Times(offer.coin, DataParam::coinX2Value));
}

void PopupDailyReward::WatchVideo() {
  engine::Ref<PopupDailyReward> self(this);
  Control::AdsManager::Instance()->ShowAdsRewared([self](bool earned) {
    if (!earned) return;
    PopupDailyReward* me = self.get();
    if (!me) return;
    DailyRewardButton* current = me->rewardButtonCurrent.get();
    // All of this is tested when the ad ends, not when it starts: meanwhile the gift may have been
    // claimed or the offer replaced by a skin.
    if (!current || !current->HasReceiveGift() || !me->reward || me->reward->isRewardSkin) return;
    const int32_t coins = Times(Times(me->reward->coin, DataParam::coinX2Value), Config::WatchVideoValue());
    MyAnalytic::LogEvent(MyAnalytic::DAILY_REWARD_CLAIM_BY_ADS);
    current->OnClaim();
    if ((me = self.get())) me->AddScore(coins);
  });
}

void PopupDailyReward::ReceiveSkin() {
  DailyRewardButton* current = rewardButtonCurrent.get();
  SkinPinData* pin = current && current->reward ? current->reward->SkinPin() : nullptr;
  if (!pin) {
    engine::Log::Warning("PopupDailyReward: today's pin skin is not in the pin catalogue; nothing to wear");
    UpdateButton();
    return;
  }
  // Ownership, the worn pin and the save all come before the popup opens, so whatever the popup
  // runs finds the finished state.
  const std::string id = pin->ID();
  SkinPinResources::Instance().SetIsHasSkin(id);
  GameData::IDPinSkinCurrent(id);
  DataController::SaveIDPinSkinCurrent();
  engine::Ref<PopupDailyReward> self(this);
  if (UI::GamePopup* popups = UI::GamePopup::Instance()) popups->ShowPopupNewPinSkin(pin);
  if (PopupDailyReward* me = self.get()) me->UpdateButton();
}

void PopupDailyReward::AddScore(int32_t score) {
  UpdateButton();
  // Captures the score but not the screen, so the coins still arrive if the screen is gone by
  // then. The balance is read on landing: 100 at take-off, 130 on landing and a score of 50 give
  // 180.
  auto credit = [score] {
    GameData::CoinCurrent(UI::CoinPayout::Clamped(int64_t{GameData::CoinCurrent()} + score));
    DataController::SaveCoinCurrent();
  };
  UI::GamePopup* popups = UI::GamePopup::Instance();
  Other::CoinGeneration* flight = popups ? popups->CoinGeneration() : nullptr;
  // A flight of no coins never reports its end: the coins are credited at once then.
  if (!flight || flight->numberCoin <= 0) {
    credit();
    return;
  }
  DailyRewardButton* from = rewardButtonCurrent.get();
  flight->GenerateCoin(nullptr, credit, from ? from->transform() : nullptr, iconCoinDisplay.get(), -1);
}

void PopupDailyReward::UpdateNotifi() {
  // A copy is called, so a handler that replaces OnUpdate does not destroy the function while it
  // runs.
  if (auto update = OnUpdate) update(false);
}

void PopupDailyReward::Back() {
  Close();
  std::function<void()> action = std::move(_actionClose);
  // A moved-from std::function has an unspecified value, so it is emptied explicitly.
  _actionClose = nullptr;
  if (action) action();
}

void PopupDailyReward::OnClosed() { DetachClaim(); }

// Must run before rewardButtonCurrent changes, or the old button would keep Claim. The bindings
// name the same object and methods as in Initialize, so that the removal finds them.
void PopupDailyReward::DetachClaim() {
  DailyRewardButton* current = rewardButtonCurrent.get();
  if (!current) return;
  current->actionClick -= engine::Action<>::Bind(this, &PopupDailyReward::Claim);
  current->actionUpdateStatus -= engine::Action<>::Bind(this, &PopupDailyReward::UpdateNotifi);
}

void PopupDailyReward::DebugNextDay() {
  if (!Config::IsTest()) return;
  GameData::DebugNewDay();
  // The callback is passed as a copy and stored again, so the opener is still told when the screen
  // closes.
  Initialize(_actionClose);
}

}  // namespace Pellar_Tavlin::Daily
