/*
 * Ties a coin payout to the opening that started it. Initialize sets the amount, clears _isOpened
 * and raises _opening; Open takes the claim and starts the flight, whose landing callback adds and
 * saves the coins. Only then does the callback look at the popup, to decide whether to start the
 * closing delay.
 */
#include "ui/PopupGit.h"

#include <string>

#include "data/DataController.h"
#include "data/GameData.h"
#include "data/util/Waits.h"
#include "ui/CoinGeneration.h"
#include "ui/DataParam.h"
#include "ui/GamePopup.h"

namespace Pellar_Tavlin::UI {

using Data::GameData;

void PopupGit::Fields(engine::FieldTable<PopupGit>& t) {
  t.Inherit<PopupBase>();
  t.Ref("model", &PopupGit::model)
      .Ref("txtCoin", &PopupGit::txtCoin)
      .Ref("iconCoinDisplay", &PopupGit::iconCoinDisplay)
      .Ref("btnOpen", &PopupGit::btnOpen)
      .Field("coin", &PopupGit::coin, 1000);
}

void PopupGit::Initialize(int32_t coin) {
  this->coin = coin;
  _isOpened = false;
  ++_opening;
  if (ButtonBase* b = btnOpen.get()) {
    const auto open = engine::Action<>::Bind(this, &PopupGit::Open);
    b->onClick.AddListenerOnce(open);
    b->gameObject()->SetActive(true);
  }
  if (engine::Label* l = txtCoin.get()) l->text("+" + std::to_string(coin));
}

void PopupGit::Open() {
  if (_isOpened) return;
  _isOpened = true;
  if (ButtonBase* b = btnOpen.get()) b->gameObject()->SetActive(false);
  // Both values are copied now, because another Initialize may change the members before the coins
  // land.
  const int32_t amount = coin;
  const int32_t opening = _opening;
  engine::Ref<PopupGit> self = this;
  auto landed = [self, amount, opening] {
    // Paid before the popup is looked at, so hiding it during the flight does not lose the gift. A
    // coin of 1000 with a coinX2Value of 2 adds 2000.
    GameData::CoinCurrent(GameData::CoinCurrent() + amount * Data::DataParam::coinX2Value);
    Control::DataController::SaveCoinCurrent();
    // A popup hidden meanwhile, or already opened again, is left as it is.
    PopupGit* p = self.get();
    if (!p || p->_opening != opening || !p->gameObject()->activeInHierarchy()) return;
    p->StartCoroutine(Util::WaitTime(kCloseDelay, [self] {
      if (PopupGit* me = self.get()) me->Close();
    }));
  };
  Other::CoinGeneration* flight = GamePopup::Instance()->CoinGeneration();
  engine::Label* source = txtCoin.get();
  // Without a flight the same callback runs at once, so the gift is still paid. A missing label
  // passes a null start point.
  if (flight) flight->GenerateCoin(nullptr, landed, source ? source->transform() : nullptr, iconCoinDisplay.get(), -1);
  else landed();
}

}  // namespace Pellar_Tavlin::UI
