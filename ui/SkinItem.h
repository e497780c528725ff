// SkinItem and SkinDaughterItem: one outfit on the skin screen's list (the mother's or the
// daughter's). It shows the outfit's picture, whether it is worn, and the one way to get it that
// applies (coins, an ad, the daily reward, a gift code, a gift box, a level, the season pass, or the
// running event), and runs that way when its button is pressed. Coins are taken and stored, and the
// outfit is stored as owned, before the new-outfit announcement opens.
#pragma once

#include <functional>

#include "ui/PopupBase.h"
#include "ui/EPeopleType.h"
#include "ui/SkinDaughterData.h"

namespace Pellar_Tavlin::Control {

class SkinItem : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> model;
  engine::Ref<UI::ButtonBase> btnWatchVideo;
  engine::Ref<UI::ButtonBase> btnCoin;
  engine::Ref<engine::SceneObject> coinLock;
  engine::Ref<engine::SceneObject> coinActive;
  engine::Ref<engine::Label> txtCoin;
  engine::Ref<engine::Label> txtCoinDisbale;
  engine::Ref<UI::ButtonBase> btnDailyReward;
  engine::Ref<UI::ButtonBase> btnGiftCode;
  engine::Ref<UI::ButtonBase> btnSpecial;
  engine::Ref<UI::ButtonBase> btnGitBox;
  engine::Ref<UI::ButtonBase> btnMission;
  engine::Ref<UI::ButtonBase> btnEvent;
  engine::Ref<UI::ButtonBase> btnLevel;
  engine::Ref<UI::ButtonBase> btnRoyalPass;
  engine::Ref<engine::SceneObject> active;
  engine::Ref<engine::SceneObject> fade;
  engine::Ref<engine::Label> txtDailyReward;
  engine::Ref<engine::Label> txtLevel;
  // The record shown; catalogue records live as long as the catalogue (the runtime).
  Data::SkinData* _skinData = nullptr;
  std::function<void(SkinItem*)> actionUpdated;
  std::function<void(SkinItem*)> actionOnClick;

  static void Fields(engine::FieldTable<SkinItem>& t);

  Data::SkinData* SkinData() const { return _skinData; }
  void SkinData(Data::SkinData* value) { _skinData = value; }
  void Init(Data::SkinData* record) { _skinData = record; }

  // Worn marker, picture and the one button that applies; nothing without a record.
  void UpdateDisplay();
  void UpdateActive();
  // Wears an owned outfit (an outfit change for the season pass when it differs from the worn one),
  // then runs actionOnClick, owned or not.
  void Click();
  // Takes the price when the coins cover it, stores them, then BuySkin; otherwise nothing.
  void BuyCoin();
  // A rewarded ad; BuySkin only when it was watched to the end.
  void BuyWatchVideo();
  void ShowDailyReward();
  void ShowPopupGiftCode();
  void ShowPopupGitBox();
  void ShowPopupMission();
  void ShowPopupEvent();

 protected:
  void Awake() override;
  // What differs for the daughter: whose outfit this is, where it is worn and owned, and which
  // announcement and gift-code popup it opens.
  virtual Common::EPeopleType People() const { return Common::EPeopleType::PEOPLE_MOTHER; }
  virtual std::string WornID(Common::EClotherType type) const;
  virtual void Wear(Common::EClotherType type, const std::string& id) const;
  virtual void MarkOwned(const std::string& id) const;
  virtual void Announce(std::function<void()> onClose);
  virtual void OpenGiftCode(std::function<void()> onRightCode);
  // Marks the outfit owned, then announces it; closing the announcement refreshes and reports.
  void BuySkin();
  void Updated();
};

class SkinDaughterItem : public SkinItem {
 public:
  static void Fields(engine::FieldTable<SkinDaughterItem>& t) { t.Inherit<SkinItem>(); }

  Data::SkinDaughterData* SkinData() const { return static_cast<Data::SkinDaughterData*>(_skinData); }
  void SkinData(Data::SkinDaughterData* value) { _skinData = value; }
  void Init(Data::SkinDaughterData* record) { _skinData = record; }

 protected:
  Common::EPeopleType People() const override { return Common::EPeopleType::PEOPLE_DAUGHTER; }
  std::string WornID(Common::EClotherType type) const override;
  void Wear(Common::EClotherType type, const std::string& id) const override;
  void MarkOwned(const std::string& id) const override;
  void Announce(std::function<void()> onClose) override;
  void OpenGiftCode(std::function<void()> onRightCode) override;
};

}  // namespace Pellar_Tavlin::Control
