#include "ui/PopupCardReward.h"

#include <algorithm>
#include <limits>
#include <string>

#include "data/AudioManager.h"
#include "data/DataController.h"
#include "data/GameData.h"
#include "services/MyAnalytic.h"
#include "ui/CoinDisplay.h"
#include "ui/CoinGeneration.h"
#include "ui/DataParam.h"
#include "ui/GamePopup.h"

namespace Pellar_Tavlin::UI {

using Control::DataController;
using Data::DataParam;
using Data::GameData;

namespace {

constexpr float kFlightAt = 0.5f;
constexpr float kCountAt = 1.0f;

int32_t Clamped(int64_t v) {
  return static_cast<int32_t>(std::clamp<int64_t>(v, 0, std::numeric_limits<int32_t>::max()));
}

}  // namespace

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

void PopupCardReward::OnDestroy() { DropPayout(); }

void PopupCardReward::Initialize(std::function<void()> actionClose, Data::CardAlbum* albumData) {
  DropPayout();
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
    if (album->IsRewardCoin()) _coinReward = Clamped(int64_t{album->CoinRewardValue()} * DataParam::coinX2Value);
  }
  if (engine::SceneObject* row = objReward.get()) row->SetActive(_coinReward > 0);
  if (_coinReward > 0) {
    if (engine::Label* l = _txtReward.get()) l->text("+" + std::to_string(_coinReward));
    // Stored with the completion flag; the counters show the coins once the flight has landed.
    _isClaimCoin = true;
    GameData::CoinCurrent(Clamped(int64_t{GameData::CoinCurrent()} + _coinReward));
    DataController::SaveCoinCurrent();
    Other::CoinDisplay::HoldBack(_coinReward);
    _coinHeld += _coinReward;
    engine::Ref<PopupCardReward> self = this;
    _payout.push_back(tweens::DelayedCall(kFlightAt, [self] {
      PopupCardReward* p = self.get();
      Other::CoinGeneration* flight = p ? GamePopup::Instance()->CoinGeneration() : nullptr;
      if (flight)
        flight->GenerateCoin(
            nullptr, [] {}, p->_iconCoinReward.get(), p->_iconCoinDisplay.get(), -1);
    }));
    _payout.push_back(tweens::DelayedCall(kCountAt, [self] {
      PopupCardReward* p = self.get();
      if (!p) return;
      p->_payout.clear();
      p->_isClaimCoin = false;
      p->ReleaseHeldCoins();
    }));
  }
  Control::AudioManager::Instance()->PlayAudio(_soundAlbumComplete);
}

void PopupCardReward::Claim() { Back(); }

void PopupCardReward::Back() {
  if (_isClaimCoin) return;
  Close();
  if (auto action = _actionClose) action();
}

void PopupCardReward::DropPayout() {
  for (tweens::TweenBase& step : _payout) step.Kill();
  _payout.clear();
  ReleaseHeldCoins();
}

void PopupCardReward::ReleaseHeldCoins() {
  Other::CoinDisplay::Release(_coinHeld);
  _coinHeld = 0;
}

}  // namespace Pellar_Tavlin::UI
