/*
 * Drives one pin card from a catalogue record: UpdateDisplay picks the picture and at most one
 * acquisition button, Update keeps the rent label running, and the button handlers lead to a
 * purchase or a popup. The record must be set before UpdateDisplay, which returns early without
 * one. Coins, a watched ad and an accepted gift code end in BuySkin, which stores the result,
 * redraws the card and then calls actionUpdated; the daily reward and login calendar callbacks
 * only call actionUpdated.
 */
#include "ui/PinSkinItem.h"

#include "data/DataController.h"
#include "data/GameData.h"
#include "data/TimeManager.h"
#include "live/LoginEventManager.h"
#include "services/AdsManager.h"
#include "services/MyAnalytic.h"
#include "ui/GamePopup.h"
#include "ui/SkinItemShared.h"
#include "ui/SkinPinResources.h"

namespace Pellar_Tavlin::Control {

using Data::GameData;
using namespace SkinItemShared;

void PinSkinItem::Fields(engine::FieldTable<PinSkinItem>& t) {
  t.Ref("model", &PinSkinItem::model)
      .Ref("btnWatchVideo", &PinSkinItem::btnWatchVideo)
      .Ref("btnCoin", &PinSkinItem::btnCoin)
      .Ref("coinLock", &PinSkinItem::coinLock)
      .Ref("coinActive", &PinSkinItem::coinActive)
      .Ref("txtCoin", &PinSkinItem::txtCoin)
      .Ref("txtCoinDisbale", &PinSkinItem::txtCoinDisbale)
      .Ref("btnDailyReward", &PinSkinItem::btnDailyReward)
      .Ref("btnGiftCode", &PinSkinItem::btnGiftCode)
      .Ref("btnSpecial", &PinSkinItem::btnSpecial)
      .Ref("btnGitBox", &PinSkinItem::btnGitBox)
      .Ref("btnRent", &PinSkinItem::btnRent)
      .Ref("btnLoginEvent", &PinSkinItem::btnLoginEvent)
      .Ref("btnRoyalPass", &PinSkinItem::btnRoyalPass)
      .Ref("txtRent", &PinSkinItem::txtRent)
      .Ref("active", &PinSkinItem::active)
      .Ref("fade", &PinSkinItem::fade)
      .Ref("txtDailyReward", &PinSkinItem::txtDailyReward);
}

void PinSkinItem::Awake() {
  Wire(btnCoin, engine::Action<>::Bind(this, &PinSkinItem::BuyCoin));
  Wire(btnWatchVideo, engine::Action<>::Bind(this, &PinSkinItem::BuyWatchVideo));
  Wire(btnDailyReward, engine::Action<>::Bind(this, &PinSkinItem::ShowDailyReward));
  Wire(btnGiftCode, engine::Action<>::Bind(this, &PinSkinItem::ShowPopupGiftCode));
  Wire(btnGitBox, engine::Action<>::Bind(this, &PinSkinItem::ShowPopupGitBox));
  Wire(btnLoginEvent, engine::Action<>::Bind(this, &PinSkinItem::ShowPopupLoginEvent));
  // The card's own button is optional; without a ButtonBase on this object, Click is not wired.
  if (auto* card = gameObject()->GetComponent<UI::ButtonBase>()) {
    const auto click = engine::Action<>::Bind(this, &PinSkinItem::Click);
    card->onClick.AddListenerOnce(click);
  }
}

void PinSkinItem::UpdateActive() {
  if (_skinData) SetShown(active, _skinData->id == GameData::IDPinSkinCurrent());
}

void PinSkinItem::UpdateDisplay() {
  Data::SkinPinData* skin = _skinData;
  // Makes the next Update write the rent label again, since the card may now show another record
  // with the same whole seconds left.
  shownRentSeconds_ = -1;
  if (!skin) return;
  UpdateActive();
  const bool rented = skin->IsRent();
  if (engine::Image* image = model.get()) image->sprite = skin->isHas || rented ? skin->IconUI() : skin->IconUIDisable();
  SetShown(coinLock, false);
  for (auto* b : {&btnWatchVideo, &btnCoin, &btnDailyReward, &btnGiftCode, &btnSpecial, &btnGitBox, &btnRent,
                  &btnLoginEvent, &btnRoyalPass})
    SetShown(*b, false);
  // Any of the four reward flags keeps an unowned pin bright; one with only the coin or video flag
  // is faded, rented or not.
  SetShown(fade, !skin->isHas && !skin->isDailyReward && !skin->isGiftBox && !skin->isGiftCode && !skin->isRoyalPass);
  if (skin->isHas) return;

  LoginEventManager* calendar = LoginEventManager::Instance();
  if (calendar->IsHaveEvent()) {
    // A calendar day that gives this pin takes precedence over the flags below: a video pin that
    // is also a day's gift shows only btnLoginEvent, without the fade.
    for (const Data::LoginEventItemData& day : calendar->eventDataCurrent->listLoginEventItemdata) {
      if (const std::string pin = day.PinId(); !pin.empty() && pin == skin->id) {
        SetShown(btnLoginEvent, true);
        SetShown(fade, false);
        return;
      }
    }
  }

  // The first flag set wins, so a pin with both the daily reward and the gift code flag offers
  // only the daily reward.
  if (skin->isBuyCoin) {
    // Coin pins are sold through the screen's random purchase.
  } else if (skin->isWatchVideo) {
    SetShown(btnWatchVideo, true);
  } else if (skin->isDailyReward) {
    SetShown(btnDailyReward, true);
  } else if (skin->isGiftCode) {
    SetShown(btnGiftCode, true);
  } else if (skin->isGiftBox) {
    SetShown(rented ? btnRent : btnGitBox, true);
  } else if (skin->isRoyalPass) {
    SetShown(btnRoyalPass, true);
  }
}

void PinSkinItem::Update() {
  Data::SkinPinData* skin = _skinData;
  if (!skin || !txtRent) return;
  const double left = skin->TimeRent();
  if (left <= 0.0) return;
  // The label changes once a second; rebuild its text only then.
  const int64_t whole = static_cast<int64_t>(left);
  // 65.9 and 65.2 seconds both give 65, so the second skips the rewrite; 64.9 gives 64 and updates
  // the label. The reset value -1 never matches, because left is above zero here.
  if (whole == shownRentSeconds_) return;
  shownRentSeconds_ = whole;
  SetText(txtRent, TimeManager::ConvertSecondToTime(left));
}

void PinSkinItem::Click() {
  Data::SkinPinData* skin = _skinData;
  if (!skin) return;
  if (skin->isHas || skin->IsRent()) {
    GameData::IDPinSkinCurrent(skin->id);
    DataController::SaveIDPinSkinCurrent();
  }
  // Called through a copy, so the callback may replace actionOnClick while it runs.
  if (auto click = actionOnClick) click(this);
}

void PinSkinItem::BuyCoin() {
  Data::SkinPinData* skin = _skinData;
  // A balance equal to the price is enough: 100 coins for a price of 100 leaves 0.
  if (!skin || GameData::CoinCurrent() < skin->coin) return;
  GameData::CoinCurrent(GameData::CoinCurrent() - skin->coin);
  DataController::SaveCoinCurrent();
  MyAnalytic::LogEvent("buy_coin_skin_unlock");
  BuySkin();
}

void PinSkinItem::BuyWatchVideo() {
  if (!_skinData) return;
  // The result comes through a callback, so it holds a Ref and looks the item up again when it
  // runs; a card gone by then, or a false result, unlocks nothing.
  engine::Ref<PinSkinItem> self(this);
  AdsManager::Instance()->ShowAdsRewared([self](bool watched) {
    PinSkinItem* item = self.get();
    if (!item || !watched) return;
    MyAnalytic::LogEvent("reward_ads_skin_unlock");
    item->BuySkin();
  });
}

void PinSkinItem::BuySkin() {
  Data::SkinPinData* skin = _skinData;
  if (!skin) return;
  // Ownership and the worn id are set before UpdateDisplay, which reads both for the picture, the
  // buttons and the worn marker. The other way round, the card would be drawn in its old state.
  Data::SkinPinResources::Instance().SetIsHasSkin(skin->id);
  GameData::IDPinSkinCurrent(skin->id);
  DataController::SaveIDPinSkinCurrent();
  UpdateDisplay();
  UI::GamePopup::Instance()->ShowPopupNewPinSkin(skin);
  Updated();
}

void PinSkinItem::Updated() {
  if (auto updated = actionUpdated) updated(this);
}

void PinSkinItem::ShowDailyReward() {
  engine::Ref<PinSkinItem> self(this);
  UI::GamePopup::Instance()->ShowPopupDailyReward([self] {
    if (PinSkinItem* item = self.get()) item->Updated();
  });
}

void PinSkinItem::ShowPopupGiftCode() {
  if (!_skinData) return;
  engine::Ref<PinSkinItem> self(this);
  UI::GamePopup::Instance()->ShowPopupGiftCode(_skinData, [self] {
    PinSkinItem* item = self.get();
    if (!item) return;
    MyAnalytic::LogEvent("gitcode_skin_unlock");
    item->BuySkin();
  });
}

// No callback is passed, so this call does not itself lead to a redraw or to actionUpdated.
void PinSkinItem::ShowPopupGitBox() { UI::GamePopup::Instance()->ShowPopupGixBox(); }

void PinSkinItem::ShowPopupLoginEvent() {
  engine::Ref<PinSkinItem> self(this);
  UI::GamePopup::Instance()->ShowPopupLoginXmasEvent([self] {
    if (PinSkinItem* item = self.get()) item->Updated();
  });
}

}  // namespace Pellar_Tavlin::Control
