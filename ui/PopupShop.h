// PopupShop: the shop. A rewarded ad gives free coins; coins buy card chests, one ChestItem per chest
// order, each bought chest opened at once by the chest-opening screen. Chests are on sale once the
// card album is open (by level or unlocked otherwise); before that a tap on a chest only raises a
// short note, and a tap while the note rises does nothing.
//
// A purchase settles everything before anything shows: the coins are taken and stored, the chest is
// added to those waiting to be opened (stored, so a chest bought is never lost even when the opening
// screen is cut short), then the opening screen comes up. Short coins, an ad not watched to the end or
// no ad at all change nothing.
//
// ChestInfoButton sits on a chest's picture and opens the chest's information screen, for the chest
// order the template gives it.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "home/CardData.h"
#include "platform/engine/ui/ScrollRect.h"
#include "ui/ChestItem.h"
#include "ui/PopupBase.h"

namespace Pellar_Tavlin::UI {

class PopupShop : public PopupBase {
 public:
  engine::Ref<ButtonBase> btnClose;
  engine::Ref<ButtonBase> btnFreeCoin;
  engine::Ref<engine::Label> textFreCoin;
  std::vector<engine::Ref<ChestItem>> listChestItems;  // the view of chest order k at k - 1
  engine::Ref<engine::SceneObject> _lockChestDescreption;
  float _timeShowLockChestDescreption = 0.75f;
  engine::Ref<engine::SceneObject> _scrollView;  // carries the ScrollRect
  bool _isMoveLockChestDescreption = false;
  engine::Vector3 _posLockDescreptionChestDefault;
  std::function<void()> _actionBack;
  // The scroll position the latest opening asked for (1 top, 0 bottom).
  float _scrollValue = 1.0f;

  static void Fields(engine::FieldTable<PopupShop>& t);

  // Every opening: keeps actionBack, binds the two buttons once however often it runs, shows the
  // free-coin amount, gives each chest view its chest and scrolls to scrollValue.
  void Initialize(std::function<void()> actionBack, float scrollValue);
  // Closes, then runs the opener's callback.
  void Back();
  // Asks for a rewarded ad; only a watched one adds 1000 x the coin multiplier, stored at once.
  void BuyFreeCoin();
  // Buys the chest when the album is open and the coins cover its price; before the album is open
  // raises the lock note instead (once per rise).
  void BuyChest(const Data::CardChestData& chestData);
  // Opens the information screen of the chest of that order; nothing when the catalogue has none.
  void ShowPopupChestInfo(int32_t order);
  // Refreshes every chest view against the coins.
  void SetUpChest();

  // True once chests are on sale.
  static bool IsChestOpen();

 protected:
  void OnCreate() override;

 private:
  void ShowLockNote();
};

class ChestInfoButton : public engine::Behaviour {
 public:
  int32_t order = 1;
  engine::Ref<ButtonBase> button;  // the picture's button; this object's own when unset

  static void Fields(engine::FieldTable<ChestInfoButton>& t);

  void OnEnable() override;
  void OnDisable() override;
  // Opens the information screen of this order through the shop above it.
  void OnClick();

 private:
  ButtonBase* Button() const;
};

}  // namespace Pellar_Tavlin::UI
