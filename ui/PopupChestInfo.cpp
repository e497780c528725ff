/*
 * Initialize copies a chest record and fills the screen from it; BuyChest later checks the coins
 * and settles the purchase from that same copy, so both work from one price. A purchase turns the
 * buy button off and the next Initialize turns it on again.
 */
#include "ui/PopupChestInfo.h"

#include "data/GameData.h"
#include "platform/l10n/Localize.h"
#include "ui/ChestPurchase.h"
#include "ui/GamePopup.h"

namespace Pellar_Tavlin::UI {

using Data::CardChestData;
using Data::GameData;

void PopupChestInfo::Fields(engine::FieldTable<PopupChestInfo>& t) {
  t.Inherit<PopupBase>();
  t.Ref("_txtNameLocalize", &PopupChestInfo::_txtNameLocalize)
      .Ref("_imgChest", &PopupChestInfo::_imgChest)
      .Ref("_txtNumCard", &PopupChestInfo::_txtNumCard)
      .Ref("_imgCard1", &PopupChestInfo::_imgCard1)
      .Ref("_imgCard2", &PopupChestInfo::_imgCard2)
      .Ref("_txtCoin", &PopupChestInfo::_txtCoin)
      .Ref("btnBuyCoin", &PopupChestInfo::btnBuyCoin)
      .Field("_listSpriteCard", &PopupChestInfo::_listSpriteCard)
      .Field("_chestData", &PopupChestInfo::_chestData)
      .Ref("_imgBtnBuyCoin", &PopupChestInfo::_imgBtnBuyCoin)
      .Field("_spriteActive", &PopupChestInfo::_spriteActive)
      .Field("_spriteNotActive", &PopupChestInfo::_spriteNotActive)
      .Ref("btnClose", &PopupChestInfo::btnClose);
}

void PopupChestInfo::OnCreate() {
  if (ButtonBase* b = btnBuyCoin.get()) b->onClick.AddListener(engine::Action<>::Bind(this, &PopupChestInfo::BuyChest));
  if (ButtonBase* b = btnClose.get()) b->onClick.AddListener(engine::Action<>::Bind(this, &PopupChestInfo::Back));
}

void PopupChestInfo::Initialize(const CardChestData* chestData) {
  // The copy frees BuyChest from the caller's pointer, which need not outlive this call.
  _chestData = chestData ? *chestData : CardChestData{};
  // A _name of "Gold" gives the term Txt_Card_Gold.
  if (l10n::Localize* name = _txtNameLocalize.get()) name->SetTerm("Txt_Card_" + _chestData._name);
  if (engine::Image* img = _imgChest.get()) img->sprite = _chestData._image;
  if (engine::Label* l = _txtNumCard.get()) l->text(std::to_string(_chestData._numCardOpen));

  // Two sample cards by chest order: a wooden chest shows the commonest kinds, a gold one the rarest.
  auto cards = [this](size_t first, size_t second) {
    // The second index is the larger in each call below, so checking it covers both. Order 3 asks
    // for 3 and 4 and needs five sprites; with four, both pictures stay as they were.
    if (second >= _listSpriteCard.size()) {
      engine::Log::Warning("PopupChestInfo: " + std::to_string(_listSpriteCard.size()) +
                           " sample cards, too few for a chest of order " + std::to_string(_chestData._order));
      return;
    }
    if (engine::Image* a = _imgCard1.get()) a->sprite = _listSpriteCard[first];
    if (engine::Image* b = _imgCard2.get()) b->sprite = _listSpriteCard[second];
  };
  switch (_chestData._order) {
    case 1: cards(0, 1); break;
    case 2: cards(1, 2); break;
    case 3: cards(3, 4); break;
    default: break;  // the pictures stay as they were
  }

  if (engine::Label* l = _txtCoin.get()) l->text(std::to_string(_chestData._coin));
  // Only the picture tells that coins are short; the button stays pressable and BuyChest makes the
  // check.
  if (engine::Image* img = _imgBtnBuyCoin.get())
    img->sprite = ChestPurchase::Affordable(_chestData) ? _spriteActive : _spriteNotActive;
  if (ButtonBase* b = btnBuyCoin.get()) b->interactable(true);
}

void PopupChestInfo::BuyChest() {
  // Checked again at the tap, since the coins may have changed after the sprite was picked.
  if (!ChestPurchase::Affordable(_chestData)) return;
  ChestPurchase::Settle(_chestData);
  // The callback runs when the chest-opening screen closes, and this popup may be gone by then,
  // hence the Ref.
  engine::Ref<PopupChestInfo> self(this);
  GamePopup::Instance()->ShowPopupChestOpen(
      [self] {
        if (PopupChestInfo* info = self.get()) info->Close();
      },
      nullptr, 1);
  if (ButtonBase* b = btnBuyCoin.get()) b->interactable(false);
}

void PopupChestInfo::Back() { Close(); }

}  // namespace Pellar_Tavlin::UI
