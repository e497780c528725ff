/*
 * Sells card chests for coins and gives coins for a watched ad. Initialize ties each chest view to
 * the catalogue entry of its order and routes its purchase to BuyChest, which checks the album
 * lock, then the price, then settles and opens the chest. Whatever changes the coins here ends in
 * SetUpChest, so the views follow the new balance. ChestInfoButton takes a separate path, finding
 * the shop among its parents and asking it for the information screen.
 */
#include "ui/PopupShop.h"

#include "data/Config.h"
#include "data/DataController.h"
#include "data/GameData.h"
#include "home/CardResource.h"
#include "platform/tweens/Tweens.h"
#include "services/AdsManager.h"
#include "services/MyAnalytic.h"
#include "ui/ChestPurchase.h"
#include "ui/DataParam.h"
#include "ui/GamePopup.h"

namespace Pellar_Tavlin::UI {

using Control::MyAnalytic;
using Data::CardChestData;
using Data::Config;
using Data::DataParam;
using Data::GameData;

namespace {
constexpr int32_t kFreeCoins = 1000;  // before the coin multiplier
}

void PopupShop::Fields(engine::FieldTable<PopupShop>& t) {
  t.Inherit<PopupBase>();
  t.Ref("btnClose", &PopupShop::btnClose)
      .Ref("btnFreeCoin", &PopupShop::btnFreeCoin)
      .Ref("textFreCoin", &PopupShop::textFreCoin)
      .Field("listChestItems", &PopupShop::listChestItems)
      .Ref("_lockChestDescreption", &PopupShop::_lockChestDescreption)
      .Field("_timeShowLockChestDescreption", &PopupShop::_timeShowLockChestDescreption, 0.75f)
      .Ref("_scrollView", &PopupShop::_scrollView);
}

void PopupShop::OnCreate() {
  if (engine::SceneObject* note = _lockChestDescreption.get()) {
    note->SetActive(false);
    // Taken once, before the note has ever moved; every later rise is measured from this position,
    // so the rises do not add up.
    _posLockDescreptionChestDefault = note->transform()->localPosition();
  }
}

void PopupShop::Initialize(std::function<void()> actionBack, float scrollValue) {
  _actionBack = std::move(actionBack);
  _scrollValue = scrollValue;
  auto rebind = [](const engine::Ref<ButtonBase>& button, const engine::Action<>& action) {
    if (ButtonBase* b = button.get()) {
      // Initialize runs on every opening of the same popup, so a plain AddListener would pay for
      // several ads or close several times on one press.
      b->onClick.AddListenerOnce(action);
    }
  };
  rebind(btnClose, engine::Action<>::Bind(this, &PopupShop::Back));
  rebind(btnFreeCoin, engine::Action<>::Bind(this, &PopupShop::BuyFreeCoin));
  // With a multiplier of 2 this reads "+2000", the same product BuyFreeCoin pays.
  if (engine::Label* l = textFreCoin.get()) l->text("+" + std::to_string(DataParam::coinX2Value * kFreeCoins));

  engine::Ref<PopupShop> self(this);
  for (size_t i = 0; i < listChestItems.size(); ++i) {
    ChestItem* item = listChestItems[i].get();
    if (!item) continue;
    // View 0 asks for order 1, view 1 for order 2, and so on; moving an entry in the list changes
    // which chest it sells.
    const CardChestData* chest = Data::CardResource::Instance().GetChestByOrder(static_cast<int32_t>(i) + 1);
    // A view whose order the catalogue does not sell stays hidden rather than offering a free chest.
    item->gameObject()->SetActive(chest != nullptr);
    // Also reached with a null chest for an order that is not sold, so ChestItem::Init has to
    // accept null.
    item->Init(chest);
    item->actionBuyChest = [self](const CardChestData& bought) {
      if (PopupShop* shop = self.get()) shop->BuyChest(bought);
    };
  }
  if (engine::SceneObject* view = _scrollView.get())
    if (auto* scroll = view->GetComponent<engine::ScrollRect>()) scroll->verticalNormalizedPosition(scrollValue);
}

void PopupShop::Back() {
  Close();
  // The copy keeps the function alive if the callback opens the shop again and Initialize replaces
  // _actionBack.
  if (auto action = _actionBack) action();
}

void PopupShop::BuyFreeCoin() {
  engine::Ref<PopupShop> self(this);
  Control::AdsManager::Instance()->ShowAdsRewared([self](bool watched) {
    if (!watched) return;
    // Paid even when the shop went away during the ad: the player watched it.
    GameData::CoinCurrent(GameData::CoinCurrent() + kFreeCoins * DataParam::coinX2Value);
    Control::DataController::SaveCoinCurrent();
    if (PopupShop* shop = self.get()) shop->SetUpChest();
  });
}

bool PopupShop::IsChestOpen() {
  // Either condition is enough: an album unlocked early opens the sale below the level limit.
  return GameData::LevelCurrent() >= Config::LevelShowAlbum() || GameData::IsShowAlbumUnlock();
}

void PopupShop::BuyChest(const CardChestData& chestData) {
  if (!IsChestOpen()) {
    ShowLockNote();
    return;
  }
  // Tested before the event is logged and anything is settled, so a tap without enough coins
  // leaves no trace in the statistics or the balance.
  if (!ChestPurchase::Affordable(chestData)) return;
  MyAnalytic::LogEvent(MyAnalytic::CHEST_PURCHASE);
  ChestPurchase::Settle(chestData);
  engine::Ref<PopupShop> self(this);
  GamePopup::Instance()->ShowPopupChestOpen(
      [self] {
        if (PopupShop* shop = self.get()) shop->SetUpChest();
      },
      nullptr, 1);
}

void PopupShop::ShowLockNote() {
  engine::SceneObject* note = _lockChestDescreption.get();
  if (!note || _isMoveLockChestDescreption) return;
  _isMoveLockChestDescreption = true;
  engine::Transform* t = note->transform();
  t->localPosition(_posLockDescreptionChestDefault - engine::Vector3::up() * 0.15f);
  note->SetActive(true);
  engine::Ref<PopupShop> self(this);
  // Cleared on any end of the rise, so a rise cut short never locks the note out.
  auto done = [self] {
    PopupShop* shop = self.get();
    // Both hooks below may fire for one rise; the second call finds the flag already false and
    // returns.
    if (!shop || !shop->_isMoveLockChestDescreption) return;
    shop->_isMoveLockChestDescreption = false;
    if (engine::SceneObject* n = shop->_lockChestDescreption.get()) n->SetActive(false);
  };
  // The target is absolute: with a rest height of 100 the note rises to 150 on each showing,
  // wherever the last rise was cut short.
  tweens::DOLocalMoveY(t, _posLockDescreptionChestDefault.y + 50.0f, _timeShowLockChestDescreption)
      .OnComplete(done)
      .OnKill(done);
}

void PopupShop::ShowPopupChestInfo(int32_t order) {
  const CardChestData* chest = Data::CardResource::Instance().GetChestByOrder(order);
  if (!chest) {
    engine::Log::Warning("PopupShop: no chest of order " + std::to_string(order) + " to show");
    return;
  }
  GamePopup::Instance()->ShowPopupChestInfo(chest);
}

void PopupShop::SetUpChest() {
  for (const auto& ref : listChestItems)
    if (ChestItem* item = ref.get()) item->SetUpDisplay();
}

// ---- ChestInfoButton --------------------------------------------------------------------------

void ChestInfoButton::Fields(engine::FieldTable<ChestInfoButton>& t) {
  t.Field("order", &ChestInfoButton::order, 1).Ref("button", &ChestInfoButton::button);
}

// Enabling and disabling both look the button up here, so the listener is removed from the button
// it was added to as long as the reference stays the same.
ButtonBase* ChestInfoButton::Button() const {
  if (ButtonBase* b = button.get()) return b;
  return gameObject()->GetComponent<ButtonBase>();
}

void ChestInfoButton::OnEnable() {
  if (ButtonBase* b = Button()) b->onClick.AddListener(engine::Action<>::Bind(this, &ChestInfoButton::OnClick));
}

void ChestInfoButton::OnDisable() {
  // Matches the listener by an equal binding, the same object and method. Without this removal,
  // each disable and enable would add another listener and one tap would open the screen
  // repeatedly.
  if (ButtonBase* b = Button()) b->onClick.RemoveListener(engine::Action<>::Bind(this, &ChestInfoButton::OnClick));
}

void ChestInfoButton::OnClick() {
  // The shop is looked up at each tap, so the button needs no reference to it and does nothing
  // when no shop is above it.
  if (PopupShop* shop = gameObject()->GetComponentInParent<PopupShop>()) shop->ShowPopupChestInfo(order);
}

}  // namespace Pellar_Tavlin::UI
