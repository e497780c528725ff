/*
 * Paints a chest's price, picks the buy button's sprite and hands the chest to a callback on a
 * click. Init stores the record before SetUpDisplay reads it, and a later change of coins shows
 * only when SetUpDisplay runs again. The sprite is appearance only: BuyChest runs the callback
 * whatever the coins are.
 */
#include "ui/ChestItem.h"

#include "data/GameData.h"

using Pellar_Tavlin::Data::CardChestData;
using Pellar_Tavlin::Data::GameData;

void ChestItem::Fields(engine::FieldTable<ChestItem>& t) {
  t.Field("_data", &ChestItem::_data)
      .Ref("_txtCoin", &ChestItem::_txtCoin)
      .Ref("_btnBuy", &ChestItem::_btnBuy)
      .Field("_imgActive", &ChestItem::_imgActive)
      .Field("_imgNotActive", &ChestItem::_imgNotActive);
}

void ChestItem::Init(const CardChestData* data) {
  _data = data ? *data : CardChestData{};
  SetUpDisplay();
}

void ChestItem::SetUpDisplay() {
  if (engine::Label* l = _txtCoin.get()) l->text(std::to_string(_data._coin));
  // Coins equal to the price are enough: at a price of 100, 100 coins pick _imgActive and 99 pick
  // _imgNotActive.
  if (Pellar_Tavlin::UI::ButtonBase* b = _btnBuy.get())
    if (auto* img = b->gameObject()->GetComponent<engine::Image>())
      img->sprite = GameData::CoinCurrent() >= _data._coin ? _imgActive : _imgNotActive;
}

void ChestItem::BuyChest() {
  // A copy: the callback may refresh this item (and so its record) while it runs.
  if (auto action = actionBuyChest) {
    const CardChestData chest = _data;
    action(chest);
  }
}

void ChestItem::OnEnable() {
  if (Pellar_Tavlin::UI::ButtonBase* b = _btnBuy.get())
    b->onClick.AddListener(engine::Action<>::Bind(this, &ChestItem::BuyChest));
}

void ChestItem::OnDisable() {
  if (Pellar_Tavlin::UI::ButtonBase* b = _btnBuy.get())
    b->onClick.RemoveListener(engine::Action<>::Bind(this, &ChestItem::BuyChest));
}
