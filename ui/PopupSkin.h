// PopupSkin: the wardrobe. Three tabs list the mother's and the daughter's outfits (hats, shirts and
// shoes, one category at a time) and the pin skins, in rows of three. Each item shows how it is
// obtained and gets it when pressed; a tap wears an owned item and previews any item. The screen
// also buys a random item of the open tab with coins, unlocks a random pin skin by an ad, and pays
// free coins for an ad on the outfit tabs. The switch between mother and daughter plays its
// animation and ignores further taps until that animation has completed.
//
// The registry makes the screen once and keeps it: the pin list, the price labels and the coin
// counter's subscription are set up on the first opening only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/assets/Template.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "ui/PinSkin.h"
#include "ui/PinSkinItem.h"
#include "ui/PlayerSkin.h"
#include "ui/PopupBase.h"
#include "ui/ProcessUI.h"
#include "ui/SkinItem.h"

namespace Pellar_Tavlin::Other {
class CoinDisplay;
}

namespace Pellar_Tavlin::UI {

enum class TapType : int32_t { Tap_SKIN = 0, Tap_PIN_SKIN = 1, Tap_DAUGHTERS_SKIN = 2 };
enum class PlayerChangeType : int32_t { PLAYER_CHANGE_MOTHER = 0, PLAYER_CHANGE_DAUGHTER = 1 };

class PopupSkin : public PopupBase {
 public:
  using TemplatePtr = std::shared_ptr<const engine::Template>;

  engine::Ref<Data::PlayerSkinUI> playerSkin;
  engine::Ref<Data::PlayerSkinUI> playerDaughterSkin;
  engine::Ref<Data::PinSkin> pinSkin;
  engine::Ref<engine::ScrollRect> scrollRect;
  engine::Ref<engine::RectTransform> contentSkinBoard;
  engine::Ref<engine::RectTransform> contentSkinPinBoard;
  TemplatePtr groupSkinItemPrefab;      // a row of three SkinItem views
  TemplatePtr groupDaughterItemPrefab;  // a row of three SkinDaughterItem views
  TemplatePtr groupSkinPinItemPrefab;   // a row of three PinSkinItem views
  engine::Ref<ButtonActive> btnSkinActive;
  engine::Ref<ButtonActive> btnDaughterSkinActive;  // not driven by the screen
  engine::Ref<ButtonActive> btnPinActive;
  engine::Ref<Other::CoinDisplay> coinDisplay;
  engine::Ref<engine::SceneObject> coinActive;
  engine::Ref<engine::SceneObject> coinLock;
  engine::Ref<engine::SceneObject> btnCoin;
  engine::Ref<engine::SceneObject> btnWatch;
  int32_t coinBuySkin = 10000;
  int32_t coinFree = 1000;
  engine::Ref<engine::Label> txtCoin;
  engine::Ref<engine::Label> txtCoinDisbale;
  engine::Ref<engine::SceneObject> btnFreeCoin;
  engine::Ref<engine::Label> txtCoinFree;
  engine::Ref<engine::SceneObject> btnSkinGroup;
  engine::Ref<ButtonActive> btnHatActive;
  engine::Ref<ButtonActive> btnShoesActive;
  engine::Ref<ButtonActive> btnShirtActive;
  engine::Ref<skeleton::SkeletonGraphic> btnChange;
  engine::Ref<engine::SceneObject> btnLock;
  engine::Ref<engine::Label> txtUnlock;
  std::function<void()> _actionClose;
  bool inittialized = false;
  std::vector<engine::Ref<Control::SkinItem>> listSkinItems;
  std::vector<engine::Ref<Control::SkinDaughterItem>> listDaughterSkinItems;
  std::vector<engine::Ref<Control::PinSkinItem>> listSkinPinItems;
  std::vector<Data::SkinData*> skinsNotHas;
  std::vector<Data::SkinDaughterData*> skinsDaughterNotHas;
  std::vector<Data::SkinPinData*> skinsPinNotHas;
  TapType tapType = TapType::Tap_SKIN;
  PlayerChangeType playerChangeType = PlayerChangeType::PLAYER_CHANGE_MOTHER;
  bool canChangePlayer = true;

  // The screen's controls and the operation each is wired to (btnCoin, btnWatch and btnFreeCoin
  // carry their own buttons: BuySkinCoin, BuySkinWatch, BuyFreeCoin).
  engine::Ref<ButtonBase> btnClose;     // Hide
  engine::Ref<ButtonBase> btnTabSkin;   // ChosePlayerSkin
  engine::Ref<ButtonBase> btnTabPin;    // OnTabPinSkin
  engine::Ref<ButtonBase> btnHat;       // OnTapClotheSkin(0)
  engine::Ref<ButtonBase> btnShirt;     // OnTapClotheSkin(1)
  engine::Ref<ButtonBase> btnShoes;     // OnTapClotheSkin(3)
  engine::Ref<ButtonBase> btnSwitch;    // OnChangePlayer

  static void Fields(engine::FieldTable<PopupSkin>& t);

  // Set-up on every opening: keeps actionClose, allows the switch again, builds what the first
  // opening builds, refreshes, and opens the outfit tab when outfits are open (else the pin tab with
  // the lock and its level).
  void Initialize(std::function<void()> actionClose);
  void OnTabSkin();
  void OnTabDaughterSkin();
  void OnTabPinSkin();
  // 0 hat, 1 shirt, 3 shoes; another index only resets the preview.
  void OnTapClotheSkin(int32_t index);
  void ChosePlayerSkin();
  // Ignored while the switch animation plays; the tab reopens when it completes.
  void OnChangePlayer();
  void BuySkinCoin() { BuySkinRandom(false); }
  void BuySkinWatch() { BuySkinRandom(true); }
  // Draws a candidate of the open tab from 0 up to (count - 1) exclusive, so the last candidate
  // comes only when it is the only one, and runs the purchase of the listed item that holds it.
  // A candidate no listed item holds (another category), or no candidate at all, does nothing.
  void BuySkinRandom(bool isWatch);
  // Rebuilds the open tab's candidates; true when there is one.
  bool IsCanBuy();
  // A rewarded ad; its close logs "bonus_money_outfit" whether watched or not, and a watched one
  // pays coinFree times the coin multiplier, stored at once. No ad ready: nothing at all.
  void BuyFreeCoin();
  void Hide();
  void InstanceSkinItem() { CreateSkinPinItem(); }
  void UpdateDisplay();

  // The list builders: rows of three from the row template, the last row's unused views hidden.
  void CreateSkinItem(const std::vector<Data::SkinData*>& records);
  void CreateDaughterSkinItem(const std::vector<Data::SkinDaughterData*>& records);
  void CreateSkinPinItem();

 protected:
  void OnCreate() override;

 private:
  void UpdateButtonBuyCoin();
  void UpdateSkin(Control::SkinItem*);
  void UpdateDaughterSkin(Control::SkinItem*);
  void UpdatePinSkin(Control::PinSkinItem*);
  void ClickSkin(Control::SkinItem* item);
  void ClickDaughterSkin(Control::SkinItem* item);
  void ClickPinSkin(Control::PinSkinItem* item);
  void OnChangeCompleted(skeleton::TrackEntry*);
  void RefreshSkinItems();
  void RefreshDaughterItems();
  void RefreshPinItems();
  static void ClearBoard(engine::RectTransform* board);
};

}  // namespace Pellar_Tavlin::UI
