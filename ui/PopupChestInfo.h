// PopupChestInfo: what a card chest holds (its name, picture, number of cards and two sample cards
// of its kind) with a button that buys it. Buying here needs only the coins: there is no album check
// and no purchase event. As in the shop, the coins and the waiting chest are stored before the
// chest-opening screen comes up; the buy button then stays off until the next opening, and this
// screen closes when the chest-opening screen does.
#pragma once

#include <vector>

#include "home/CardData.h"
#include "ui/PopupBase.h"

namespace l10n {
class Localize;
}

namespace Pellar_Tavlin::UI {

class PopupChestInfo : public PopupBase {
 public:
  engine::Ref<l10n::Localize> _txtNameLocalize;
  engine::Ref<engine::Image> _imgChest;
  engine::Ref<engine::Label> _txtNumCard;
  engine::Ref<engine::Image> _imgCard1;
  engine::Ref<engine::Image> _imgCard2;
  engine::Ref<engine::Label> _txtCoin;
  engine::Ref<ButtonBase> btnBuyCoin;
  std::vector<engine::SpriteRef> _listSpriteCard;  // sample cards; at least five
  Data::CardChestData _chestData;                  // a copy of the chest shown
  engine::Ref<engine::Image> _imgBtnBuyCoin;
  engine::SpriteRef _spriteActive;     // the buy button when the coins cover the price
  engine::SpriteRef _spriteNotActive;  // and when they do not
  engine::Ref<ButtonBase> btnClose;    // closes without buying

  static void Fields(engine::FieldTable<PopupChestInfo>& t);

  // Fills the screen from the chest (none shows an empty record) and turns the buy button on.
  void Initialize(const Data::CardChestData* chestData);
  // With the coins covering the price: settles the purchase, opens the chest-opening screen and
  // turns the buy button off. Short coins do nothing.
  void BuyChest();
  void Back();

 protected:
  void OnCreate() override;
};

}  // namespace Pellar_Tavlin::UI
