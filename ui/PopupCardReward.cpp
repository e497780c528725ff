/*
 * Initialize does the whole hand-out as the screen opens: it marks the album, works out the prize
 * and starts the payout; the buttons only close. _isClaimCoin links the two halves: it is set when
 * a payout starts and cleared by its completion callback, and Back refuses while it is set.
 */
#include "ui/PopupCardReward.h"

#include <string>

#include "data/AudioManager.h"
#include "services/MyAnalytic.h"
#include "ui/DataParam.h"
#include "ui/GamePopup.h"

namespace Pellar_Tavlin::UI {

using Data::DataParam;

void PopupCardReward::Fields(engine::FieldTable<PopupCardReward>& t) {
  t.Inherit<PopupBase>();
  t.Ref("_iconCoinDisplay", &PopupCardReward::_iconCoinDisplay)
      .Ref("_txtReward", &PopupCardReward::_txtReward)
      .Ref("_iconCoinReward", &PopupCardReward::_iconCoinReward)
      .Ref("_imgAlbum", &PopupCardReward::_imgAlbum)
      .Field("_soundAlbumComplete", &PopupCardReward::_soundAlbumComplete)
      .Ref("btnClaim", &PopupCardReward::btnClaim)
      .Ref("btnClose", &PopupCardReward::btnClose)
      .Ref("objReward", &PopupCardReward::objReward);
}

void PopupCardReward::OnCreate() {
  if (ButtonBase* b = btnClaim.get()) b->onClick.AddListener(engine::Action<>::Bind(this, &PopupCardReward::Claim));
  if (ButtonBase* b = btnClose.get()) b->onClick.AddListener(engine::Action<>::Bind(this, &PopupCardReward::Back));
}

void PopupCardReward::OnDestroy() { _payout.Drop(); }

void PopupCardReward::Initialize(std::function<void()> actionClose, Data::CardAlbum* albumData) {
  // The old payout goes first, before the fields its callback writes are reset.
  _payout.Drop();
  _actionClose = std::move(actionClose);
  _coinReward = 0;
  _isClaimCoin = false;
  const Data::CardAlbum* album = albumData;
  if (engine::Image* img = _imgAlbum.get()) {
    img->sprite = album ? album->Image() : nullptr;
    if (img->sprite) img->SetNativeSize();
  }
  if (album) {
    album->IsComplete(true);
    Control::MyAnalytic::LogEvent("album_" + album->Name() + "_complete");
    // Widening to 64 bits first keeps a large product from overflowing before Clamped sees it. A
    // value of 50 with a multiplier of 3 gives 150.
    if (album->IsRewardCoin()) _coinReward = CoinPayout::Clamped(int64_t{album->CoinRewardValue()} * DataParam::coinX2Value);
  }
  if (engine::SceneObject* row = objReward.get()) row->SetActive(_coinReward > 0);
  if (_coinReward > 0) {
    if (engine::Label* l = _txtReward.get()) l->text("+" + std::to_string(_coinReward));
    // Stored with the completion flag; the counters show the coins once the flight has landed.
    _isClaimCoin = true;
    // The flag is set before Pay so that a payout finishing inside the call is not marked as still
    // running.
    engine::Ref<PopupCardReward> self = this;
    _payout.Pay(_coinReward, self, _iconCoinReward, _iconCoinDisplay, [self] { self.get()->_isClaimCoin = false; });
  }
  Control::AudioManager::Instance()->PlayAudio(_soundAlbumComplete);
}

void PopupCardReward::Claim() { Back(); }

void PopupCardReward::Back() {
  if (_isClaimCoin) return;
  Close();
  // A copy is run, so a callback that opens this popup again may replace _actionClose while it is
  // running.
  if (auto action = _actionClose) action();
}

}  // namespace Pellar_Tavlin::UI
