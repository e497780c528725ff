/*
 * Draws one outfit card and carries a tap or purchase through to ownership. UpdateDisplay chooses
 * what is visible from the record, the running event, and the player's level and coins. The coin,
 * ad and gift code routes end in BuySkin, which stores ownership, announces the outfit, then
 * refreshes the card and reports through actionUpdated. The base class holds this flow, and the
 * daughter's class replaces only the steps that touch her worn ids, catalogue and popups. A record
 * must be set before UpdateDisplay, Click or a purchase does anything.
 */
#include "ui/SkinItem.h"

#include "data/DataController.h"
#include "data/GameData.h"
#include "live/EventManager.h"
#include "live/RoyalPassGame.h"
#include "services/AdsManager.h"
#include "ui/GamePopup.h"
#include "ui/OutfitEventGifts.h"
#include "ui/SkinDaughterResources.h"
#include "ui/SkinItemShared.h"
#include "ui/SkinResources.h"

namespace Pellar_Tavlin::Control {

using Common::EClotherType;
using Data::GameData;
using namespace SkinItemShared;

void SkinItem::Fields(engine::FieldTable<SkinItem>& t) {
  t.Ref("model", &SkinItem::model)
      .Ref("btnWatchVideo", &SkinItem::btnWatchVideo)
      .Ref("btnCoin", &SkinItem::btnCoin)
      .Ref("coinLock", &SkinItem::coinLock)
      .Ref("coinActive", &SkinItem::coinActive)
      .Ref("txtCoin", &SkinItem::txtCoin)
      .Ref("txtCoinDisbale", &SkinItem::txtCoinDisbale)
      .Ref("btnDailyReward", &SkinItem::btnDailyReward)
      .Ref("btnGiftCode", &SkinItem::btnGiftCode)
      .Ref("btnSpecial", &SkinItem::btnSpecial)
      .Ref("btnGitBox", &SkinItem::btnGitBox)
      .Ref("btnMission", &SkinItem::btnMission)
      .Ref("btnEvent", &SkinItem::btnEvent)
      .Ref("btnLevel", &SkinItem::btnLevel)
      .Ref("btnRoyalPass", &SkinItem::btnRoyalPass)
      .Ref("active", &SkinItem::active)
      .Ref("fade", &SkinItem::fade)
      .Ref("txtDailyReward", &SkinItem::txtDailyReward)
      .Ref("txtLevel", &SkinItem::txtLevel);
}

// Wire removes an action before adding it, so running this again would not double those handlers.
// Buttons that are not set are skipped.
void SkinItem::Awake() {
  Wire(btnCoin, engine::Action<>::Bind(this, &SkinItem::BuyCoin));
  Wire(btnWatchVideo, engine::Action<>::Bind(this, &SkinItem::BuyWatchVideo));
  Wire(btnDailyReward, engine::Action<>::Bind(this, &SkinItem::ShowDailyReward));
  Wire(btnGiftCode, engine::Action<>::Bind(this, &SkinItem::ShowPopupGiftCode));
  Wire(btnGitBox, engine::Action<>::Bind(this, &SkinItem::ShowPopupGitBox));
  Wire(btnMission, engine::Action<>::Bind(this, &SkinItem::ShowPopupMission));
  Wire(btnEvent, engine::Action<>::Bind(this, &SkinItem::ShowPopupEvent));
  // The card itself is the tap target of the item.
  if (auto* card = gameObject()->GetComponent<UI::ButtonBase>()) {
    const auto click = engine::Action<>::Bind(this, &SkinItem::Click);
    card->onClick.AddListenerOnce(click);
  }
}

std::string SkinItem::WornID(EClotherType type) const {
  switch (type) {
    case EClotherType::COLTHER_HAT: return GameData::HatSkinID();
    case EClotherType::COLTHER_SHIRT: return GameData::ShirtSkinID();
    case EClotherType::COLTHER_SHOES: return GameData::ShoesSkinID();
    default: return std::string();
  }
}

void SkinItem::Wear(EClotherType type, const std::string& id) const {
  switch (type) {
    case EClotherType::COLTHER_HAT: GameData::HatSkinID(id); break;
    case EClotherType::COLTHER_SHIRT: GameData::ShirtSkinID(id); break;
    case EClotherType::COLTHER_SHOES: GameData::ShoesSkinID(id); break;
    default: break;
  }
}

void SkinItem::MarkOwned(const std::string& id) const { Data::SkinResources::Instance().SetIsHasSkin(id); }

void SkinItem::Announce(std::function<void()> onClose) {
  UI::GamePopup::Instance()->ShowPopupNewSkin(_skinData, std::move(onClose));
}

void SkinItem::OpenGiftCode(std::function<void()> onRightCode) {
  UI::GamePopup::Instance()->ShowPopupSkinGiftCode(_skinData, std::move(onRightCode));
}

void SkinItem::UpdateActive() {
  if (!_skinData) return;
  SetShown(active, _skinData->id == WornID(_skinData->clotherType));
}

void SkinItem::UpdateDisplay() {
  Data::SkinData* skin = _skinData;
  if (!skin) return;
  UpdateActive();
  if (engine::Image* image = model.get()) {
    image->sprite = skin->isHas ? skin->IconUI() : skin->IconUIDisable();
    image->SetNativeSize();
  }
  SetShown(coinLock, false);
  // Everything is hidden before anything is shown, because a card is redrawn after a purchase or
  // with another record and would otherwise keep the earlier button.
  for (auto* b : {&btnWatchVideo, &btnCoin, &btnDailyReward, &btnGiftCode, &btnSpecial, &btnGitBox, &btnMission,
                  &btnEvent, &btnLevel, &btnRoyalPass})
    SetShown(*b, false);
  if (skin->isHas) return;

  // An event gift takes precedence over the outfit's own flags: a coin outfit given by the running
  // event shows the event button and no price. People() keeps a gift for the mother from matching
  // a daughter's outfit with the same skinName.
  if (Data::EventManager::Instance()->IsHaveEvent()) {
    for (const Data::OutfitEventGift& gift : Data::OutfitEventGifts::Running()) {
      if (gift.peopleType == People() && gift.skinName == skin->skinName) {
        SetShown(btnEvent, true);
        return;
      }
    }
  }

  bool coinButton = false;
  if (skin->isBuyCoin) {
    coinButton = true;
  } else if (skin->isWatchVideo) {
    SetShown(btnWatchVideo, true);
  } else if (skin->isDailyReward) {
    SetShown(btnDailyReward, true);
  } else if (skin->isGiftCode) {
    SetShown(btnGiftCode, true);
  } else if (skin->isGitBox) {
    SetShown(btnGitBox, true);
  } else if (skin->isLevel) {
    // The comparison is strict: an outfit with level 5 stays behind the level button while the
    // current level is 5 and turns into a coin purchase at 6.
    if (skin->level < GameData::LevelCurrent()) {
      coinButton = true;
    } else {
      SetShown(btnLevel, true);
      SetValueParam(txtLevel, std::to_string(skin->level));
    }
  } else if (skin->isRoyalPass) {
    SetShown(btnRoyalPass, true);
  }
  if (!coinButton) return;
  SetShown(btnCoin, true);
  SetText(txtCoin, std::to_string(skin->coin));
  SetText(txtCoinDisbale, std::to_string(skin->coin));
  // A balance equal to the price is enough, the same test BuyCoin makes: 500 coins cover a price
  // of 500.
  const bool affordable = GameData::CoinCurrent() >= skin->coin;
  SetShown(coinActive, affordable);
  SetShown(coinLock, !affordable);
}

void SkinItem::Click() {
  Data::SkinData* skin = _skinData;
  if (!skin) return;
  if (skin->isHas) {
    // Compared before Wear stores the new id; afterwards the two would be equal and the outfit
    // change would not be counted.
    if (skin->id != WornID(skin->clotherType)) Data::RoyalPassGame::UpdateChangeOutfit(1);
    Wear(skin->clotherType, skin->id);
  }
  // The callback is copied before the call, so it may replace actionOnClick while it runs.
  if (auto click = actionOnClick) click(this);
}

void SkinItem::BuyCoin() {
  Data::SkinData* skin = _skinData;
  if (!skin || GameData::CoinCurrent() < skin->coin) return;
  // With 800 coins and a price of 500 this leaves 300; it goes through before BuySkin, so the
  // announcement opens with the new balance already saved.
  GameData::CoinCurrent(GameData::CoinCurrent() - skin->coin);
  DataController::SaveCoinCurrent();
  BuySkin();
}

void SkinItem::BuyWatchVideo() {
  if (!_skinData) return;
  // The ad finishes later, when this card may have been destroyed, so the callback holds a Ref and
  // checks it instead of capturing this.
  engine::Ref<SkinItem> self(this);
  AdsManager::Instance()->ShowAdsRewared([self](bool watched) {
    if (SkinItem* item = self.get(); item && watched) item->BuySkin();
  });
}

void SkinItem::BuySkin() {
  if (!_skinData) return;
  // Ownership is stored before the popup opens, so losing the card while it is open costs only the
  // refresh and the report.
  MarkOwned(_skinData->id);
  engine::Ref<SkinItem> self(this);
  Announce([self] {
    if (SkinItem* item = self.get()) {
      item->UpdateDisplay();
      item->Updated();
    }
  });
}

void SkinItem::Updated() {
  if (auto updated = actionUpdated) updated(this);
}

void SkinItem::ShowDailyReward() {
  engine::Ref<SkinItem> self(this);
  UI::GamePopup::Instance()->ShowPopupDailyReward([self] {
    if (SkinItem* item = self.get()) item->Updated();
  });
}

void SkinItem::ShowPopupMission() {
  engine::Ref<SkinItem> self(this);
  UI::GamePopup::Instance()->ShowPopupDailyMission([self] {
    if (SkinItem* item = self.get()) item->Updated();
  });
}

void SkinItem::ShowPopupGiftCode() {
  if (!_skinData) return;
  engine::Ref<SkinItem> self(this);
  // The popup has already closed when it runs this callback, so the announcement from BuySkin does
  // not open on top of it.
  OpenGiftCode([self] {
    if (SkinItem* item = self.get()) item->BuySkin();
  });
}

void SkinItem::ShowPopupGitBox() { UI::GamePopup::Instance()->ShowPopupGixBox(); }

void SkinItem::ShowPopupEvent() {
  engine::Ref<SkinItem> self(this);
  UI::GamePopup::Instance()->ShowPopupEvent([self] {
    if (SkinItem* item = self.get()) {
      item->UpdateDisplay();
      item->Updated();
    }
  });
}

std::string SkinDaughterItem::WornID(EClotherType type) const {
  switch (type) {
    case EClotherType::COLTHER_HAT: return GameData::HatDaughterSkinID();
    case EClotherType::COLTHER_SHIRT: return GameData::ShirtDaughterSkinID();
    case EClotherType::COLTHER_SHOES: return GameData::ShoesDaughterSkinID();
    default: return std::string();
  }
}

void SkinDaughterItem::Wear(EClotherType type, const std::string& id) const {
  switch (type) {
    case EClotherType::COLTHER_HAT: GameData::HatDaughterSkinID(id); break;
    case EClotherType::COLTHER_SHIRT: GameData::ShirtDaughterSkinID(id); break;
    case EClotherType::COLTHER_SHOES: GameData::ShoesDaughterSkinID(id); break;
    default: break;
  }
}

void SkinDaughterItem::MarkOwned(const std::string& id) const {
  Data::SkinDaughterResources::Instance().SetIsHasSkin(id);
}

void SkinDaughterItem::Announce(std::function<void()> onClose) {
  // SkinData() here is the daughter's overload, whose static_cast is valid only for a record that
  // really is a SkinDaughterData; Init and the setter of this class accept no other type.
  UI::GamePopup::Instance()->ShowPopupNewDaughterSkin(SkinData(), std::move(onClose));
}

void SkinDaughterItem::OpenGiftCode(std::function<void()> onRightCode) {
  UI::GamePopup::Instance()->ShowPopupDaughterSkinGiftCode(SkinData(), std::move(onRightCode));
}

}  // namespace Pellar_Tavlin::Control
