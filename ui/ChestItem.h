// ChestItem: one chest on offer in the shop: its price and a buy button that looks affordable or not
// against the coins at the last refresh. The button reports the chest to whoever set actionBuyChest
// (the shop); the item itself decides nothing about buying.
#pragma once

#include <functional>

#include "home/CardData.h"
#include "ui/PopupBase.h"

class ChestItem : public engine::Behaviour {
 public:
  Pellar_Tavlin::Data::CardChestData _data;  // a copy of the chest record shown
  engine::Ref<engine::Label> _txtCoin;
  std::function<void(const Pellar_Tavlin::Data::CardChestData&)> actionBuyChest;
  engine::Ref<Pellar_Tavlin::UI::ButtonBase> _btnBuy;
  engine::SpriteRef _imgActive;     // the buy button's look when the coins cover the price
  engine::SpriteRef _imgNotActive;  // and when they do not

  static void Fields(engine::FieldTable<ChestItem>& t);

  // Keeps a copy of the record (none keeps an empty one) and refreshes.
  void Init(const Pellar_Tavlin::Data::CardChestData* data);
  // Price label and button look against the current coins.
  void SetUpDisplay();
  // Runs actionBuyChest with the record, when set.
  void BuyChest();

  // The buy button calls BuyChest only while this item is enabled.
  void OnEnable() override;
  void OnDisable() override;
};
