/*
 * Shows the coins less an amount held back, counting towards the new number when it changes.
 * HoldBack and Release adjust one amount per runtime, shared by its displays; Update compares
 * _coinValue with ShownCoins and starts a tween when they differ.
 */
#include "ui/CoinDisplay.h"

#include <algorithm>
#include <limits>

#include "data/GameData.h"
#include "platform/tweens/Tweens.h"
#include "ui/GamePopup.h"

namespace Pellar_Tavlin::Other {

using Pellar_Tavlin::Data::GameData;

void CoinDisplay::Fields(engine::FieldTable<CoinDisplay>& t) { t.Ref("txtCoin", &CoinDisplay::txtCoin); }

namespace {
struct HeldCoins {
  int32_t coins = 0;
};
// Null without a current runtime: HeldBack then reads 0, and HoldBack and Release do nothing.
HeldCoins* Held() {
  engine::Runtime* runtime = engine::Runtime::CurrentOrNull();
  return runtime ? &runtime->Local<HeldCoins>() : nullptr;
}
}  // namespace

int32_t CoinDisplay::HeldBack() {
  const HeldCoins* held = Held();
  return held ? held->coins : 0;
}

void CoinDisplay::HoldBack(int32_t coins) {
  if (HeldCoins* held = Held(); held && coins > 0) {
    // Summed in 64 bits so the cap applies before the total could overflow int32_t.
    const int64_t total = int64_t{held->coins} + coins;
    held->coins = static_cast<int32_t>(std::min<int64_t>(total, std::numeric_limits<int32_t>::max()));
  }
}

void CoinDisplay::Release(int32_t coins) {
  // Releasing 50 with 30 held takes 30, so the amount stays at or above 0.
  if (HeldCoins* held = Held(); held && coins > 0) held->coins -= std::min(coins, held->coins);
}

int32_t CoinDisplay::ShownCoins() {
  return static_cast<int32_t>(std::max<int64_t>(int64_t{GameData::CoinCurrent()} - HeldBack(), 0));
}

void CoinDisplay::ShowNumber(int32_t value) {
  if (engine::Label* l = txtCoin.get()) l->text(std::to_string(value));
}

void CoinDisplay::Awake() {
  _coinValue = ShownCoins();
  ShowNumber(_coinValue);
}

void CoinDisplay::Update() {
  if (_isUpdate || _coinValue == ShownCoins()) return;
  _isUpdate = true;
  engine::Ref<CoinDisplay> self = this;
  tweens::Float(static_cast<float>(_coinValue), static_cast<float>(ShownCoins()), 0.25f,
                [self](float v) {
                  if (CoinDisplay* d = self.get()) d->ShowNumber(static_cast<int32_t>(v));
                })
      .OnComplete([self] {
        CoinDisplay* d = self.get();
        if (!d) return;
        // Read afresh, as the coins may have changed during the tween; the label then jumps to the
        // current number.
        d->_coinValue = ShownCoins();
        d->ShowNumber(d->_coinValue);
        if (d->_actionUpdate) d->_actionUpdate();
        // Cleared last: until then Update starts no second tween.
        d->_isUpdate = false;
      });
}

void CoinDisplay::ShowPopupShop() {
  engine::Ref<CoinDisplay> self = this;
  UI::GamePopup::Instance()->ShowPopupShop(
      [self] {
        if (CoinDisplay* d = self.get()) d->Hide();
      },
      1.0f);
}

void CoinDisplay::Hide() {
  if (_actionClose) _actionClose();
}

}  // namespace Pellar_Tavlin::Other
