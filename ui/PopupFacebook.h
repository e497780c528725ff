// PopupFacebook: the community popup: a button to the community page and the gift-code panel. A
// redeemed group code is applied here, grant by grant in list order, before the popup closes.
#pragma once

#include <functional>
#include <string>

#include "live/GameGiftCode.h"
#include "live/GiftCodeData.h"
#include "ui/ClosingPopup.h"

namespace Pellar_Tavlin::UI {

class PopupFacebook : public ClosingPopup {
 public:
  engine::Ref<GameGiftCode> gameGiftCode;
  engine::Ref<ButtonBase> btnFacebook;  // wired to OpenFacebook
  std::string path;  // the community page address; the page opened is the remote setting's
  std::function<void()> actionReceiveGift;

  static void Fields(engine::FieldTable<PopupFacebook>& t);
  void Initialize(std::function<void()> actionClose, std::function<void()> actionReceiveGift);
  // Marks the page visited, opens it, runs actionClose and closes.
  void OpenFacebook();
  // Applies every grant of the group in order, runs actionReceiveGift and closes. Coins stop at the
  // largest (and smallest) number the counter holds.
  void OnReceiveGift(const Data::GiftCodeData& giftCodeData);

 protected:
  void OnCreate() override;
};

}  // namespace Pellar_Tavlin::UI
