// The skin unlock screens. PopupUnlockSkin is the gift box a full win bar opens: a gift-box pin skin,
// or a coin gift when none is left, for a watched rewarded ad. PopupNewPinSkin announces a new pin
// skin; PopupRentPinSkin a rented one with its rent length. Each turns its light endlessly.
#pragma once

#include <functional>
#include <string>

#include "ui/PopupBase.h"

namespace Pellar_Tavlin::Data {
struct SkinPinData;
}

namespace Pellar_Tavlin::UI {

// Starts the endless turn of a popup's light: 180 degrees a second.
void StartFlare(engine::SceneObject* flare);

class PopupUnlockSkin : public PopupBase {
 public:
  engine::Ref<engine::SceneObject> model;
  engine::Ref<engine::SceneObject> title;
  engine::Ref<engine::Image> hero;
  engine::Ref<engine::SceneObject> flare;
  engine::Ref<ButtonBase> btnNoThank;
  engine::Ref<ButtonBase> btnGetIt;
  engine::Ref<ButtonBase> btnContinue;
  engine::Ref<engine::SceneObject> coinGroup;
  engine::Ref<engine::SceneObject> skinGroup;
  engine::Ref<engine::Label> txtCoin;
  int32_t coinGift = 200;
  engine::Ref<engine::Transform> iconCoinDisplay;
  engine::Ref<engine::SceneObject> coinDisplay;
  // The offered skin, kept by id and looked up in the pin catalogue when used; empty for a coin gift.
  std::string _skinGiftId;
  std::function<void()> _actionClose;

  static void Fields(engine::FieldTable<PopupUnlockSkin>& t);

  Data::SkinPinData* SkinGift() const;

  void Initialize(Data::SkinPinData* skinGift, std::function<void()> actionClose);
  void Back();
  void CloseGift();
  // With a ready rewarded ad: hides the buttons and asks for the ad; a watched ad gives the gift,
  // an unwatched one brings the buttons back. Without one nothing happens.
  void GetItPressed();
  void ShowGift(Data::SkinPinData* skin);
  // Flies the coin gift in and adds score times the coin multiplier when it has landed.
  void AddScore(int32_t score);
  void OnBoxUnlock();
  void UpdateDisplay(Data::SkinPinData* skin);

 protected:
  void OnCreate() override { StartFlare(flare.get()); }

 private:
  void ShowButtons(bool shown);
  void OnAdClosed(bool watched);
};

class PopupNewPinSkin : public PopupBase {
 public:
  engine::Ref<engine::Image> model;
  engine::Ref<ButtonBase> btnContinue;
  engine::Ref<engine::SceneObject> flare;
  engine::Ref<engine::Label> txtTitle;

  static void Fields(engine::FieldTable<PopupNewPinSkin>& t);

  void Initialize(Data::SkinPinData* skin);
  void Back() { Close(); }
  void UpdateDisplay(Data::SkinPinData* skin);

 protected:
  void OnCreate() override { StartFlare(flare.get()); }
};

class PopupRentPinSkin : public PopupBase {
 public:
  engine::Ref<engine::Image> model;
  engine::Ref<ButtonBase> btnContinue;
  engine::Ref<engine::SceneObject> flare;
  engine::Ref<engine::Label> txtTitle;
  engine::Ref<engine::Label> txtDescription;
  std::function<void()> _actionClose;

  static void Fields(engine::FieldTable<PopupRentPinSkin>& t);

  void Initialize(Data::SkinPinData* skin, std::function<void()> actionClose);
  void Back();
  void UpdateDisplay(Data::SkinPinData* skin);

 protected:
  void OnCreate() override { StartFlare(flare.get()); }
};

}  // namespace Pellar_Tavlin::UI
