// PinSkinItem: one pin skin on the skin screen's list. It shows the skin's picture (lit when owned or
// rented), whether it is worn, the one way to get it that applies (an ad, the daily reward, a gift
// code, a gift box or its running rent, the season pass, or the login calendar), and the rent's
// countdown while it runs. A skin bought here is stored as owned and worn before its announcement.
#pragma once

#include <cstdint>
#include <functional>

#include "ui/PopupBase.h"
#include "ui/SkinPinData.h"

namespace Pellar_Tavlin::Control {

class PinSkinItem : public engine::Behaviour {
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
  engine::Ref<UI::ButtonBase> btnRent;
  engine::Ref<UI::ButtonBase> btnLoginEvent;
  engine::Ref<UI::ButtonBase> btnRoyalPass;
  engine::Ref<engine::Label> txtRent;
  engine::Ref<engine::SceneObject> active;
  engine::Ref<engine::SceneObject> fade;
  engine::Ref<engine::Label> txtDailyReward;
  // The record shown; catalogue records live as long as the catalogue (the runtime).
  Data::SkinPinData* _skinData = nullptr;
  std::function<void(PinSkinItem*)> actionUpdated;
  std::function<void(PinSkinItem*)> actionOnClick;

  static void Fields(engine::FieldTable<PinSkinItem>& t);

  Data::SkinPinData* SkinData() const { return _skinData; }
  void SkinData(Data::SkinPinData* value) { _skinData = value; }
  void Init(Data::SkinPinData* record) { _skinData = record; }

  void UpdateDisplay();
  void UpdateActive();
  // Wears an owned or rented skin, then runs actionOnClick either way.
  void Click();
  // Takes the price when the coins cover it, stores them, logs the purchase, then BuySkin.
  void BuyCoin();
  void BuyWatchVideo();
  void ShowDailyReward();
  void ShowPopupGiftCode();
  void ShowPopupGitBox();
  void ShowPopupLoginEvent();

  // The rent countdown, while the shown skin is rented.
  void Update() override;

 protected:
  void Awake() override;
  // Marks the skin owned and wears it (both stored), refreshes, announces and reports at once.
  void BuySkin();
  void Updated();

 private:
  int64_t shownRentSeconds_ = -1;  // whole seconds txtRent shows; -1 before the first countdown
};

}  // namespace Pellar_Tavlin::Control
