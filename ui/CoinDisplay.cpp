#include "ui/CoinDisplay.h"

#include "data/GameData.h"
#include "platform/tweens/Tweens.h"
#include "ui/GamePopup.h"

namespace Pellar_Tavlin::Other {

using Pellar_Tavlin::Data::GameData;

void CoinDisplay::Fields(engine::FieldTable<CoinDisplay>& t) { t.Ref("txtCoin", &CoinDisplay::txtCoin); }

void CoinDisplay::ShowNumber(int32_t value) {
  if (engine::Label* l = txtCoin.get()) l->text(std::to_string(value));
}

void CoinDisplay::Awake() {
  _coinValue = GameData::CoinCurrent();
  ShowNumber(_coinValue);
}

void CoinDisplay::Update() {
  if (_isUpdate || _coinValue == GameData::CoinCurrent()) return;
  _isUpdate = true;
  engine::Ref<CoinDisplay> self = this;
  tweens::Float(static_cast<float>(_coinValue), static_cast<float>(GameData::CoinCurrent()), 0.25f,
                [self](float v) {
                  if (CoinDisplay* d = self.get()) d->ShowNumber(static_cast<int32_t>(v));
                })
      .OnComplete([self] {
        CoinDisplay* d = self.get();
        if (!d) return;
        d->_coinValue = GameData::CoinCurrent();
        d->ShowNumber(d->_coinValue);
        if (d->_actionUpdate) d->_actionUpdate();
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
