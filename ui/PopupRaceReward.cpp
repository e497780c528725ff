/*
 * Turns a final race position into a prize, shows it and hands it out at most once per opening.
 * Initialize fixes the amount in _coinReward and chooses between the claim and continue buttons,
 * which lead to Claim and Back. Those two share _isGetCoin, so whichever runs first shuts out the
 * other until the next Initialize.
 */
#include "ui/PopupRaceReward.h"

#include <algorithm>
#include <string>

#include "data/GameData.h"
#include "live/RaceResource.h"
#include "services/MyAnalytic.h"
#include "ui/DataParam.h"
#include "ui/GamePopup.h"

namespace Pellar_Tavlin::UI {

using Data::DataParam;
using Data::GameData;

namespace {

// Seconds after the claim. It has to stay above the 1 s at which the counter starts counting up,
// or the popup closes before the new total is seen.
constexpr float kCloseAt = 1.5f;

void SetShown(engine::SceneObject* o, bool shown) {
  if (o) o->SetActive(shown);
}
void SetShown(ButtonBase* b, bool shown) {
  if (b) b->gameObject()->SetActive(shown);
}

}  // namespace

void PopupRaceReward::Fields(engine::FieldTable<PopupRaceReward>& t) {
  t.Inherit<PopupBase>();
  t.Ref("_iconCoinDisplay", &PopupRaceReward::_iconCoinDisplay)
      .Ref("_txtRank", &PopupRaceReward::_txtRank)
      .Ref("_txtReward", &PopupRaceReward::_txtReward)
      .Ref("_iconCoinReward", &PopupRaceReward::_iconCoinReward)
      .Ref("btnContinue", &PopupRaceReward::btnContinue)
      .Ref("btnClaim", &PopupRaceReward::btnClaim)
      .Ref("coinReward", &PopupRaceReward::coinReward)
      .Ref("txtNoCoinReward", &PopupRaceReward::txtNoCoinReward)
      .Field("ListTxtTopRank", &PopupRaceReward::ListTxtTopRank);
}

void PopupRaceReward::OnCreate() {
  if (ButtonBase* b = btnClaim.get()) b->onClick.AddListener(engine::Action<>::Bind(this, &PopupRaceReward::Claim));
  if (ButtonBase* b = btnContinue.get()) b->onClick.AddListener(engine::Action<>::Bind(this, &PopupRaceReward::Back));
}

void PopupRaceReward::OnDestroy() { _payout.Drop(); }

void PopupRaceReward::Initialize(std::function<void()> actionClose, int32_t rank) {
  _payout.Drop();
  _actionClose = std::move(actionClose);
  const int32_t position = std::max(rank, 0);
  if (engine::Label* l = _txtRank.get()) l->text(std::to_string(position));
  // Every opening starts from no prize: an entry without coins pays nothing, whatever an earlier
  // opening offered.
  _coinReward = 0;
  const std::vector<Data::RaceRewardData>& prizes = Data::RaceResource::Instance().ListRewardData;
  // Positions are 1-based and the list 0-based: with three prizes, rank 3 reads entry 2, while
  // rank 4 and rank 0 have no prize.
  const bool hasPrize = position >= 1 && static_cast<size_t>(position) <= prizes.size();
  if (hasPrize) {
    const Data::RaceRewardData& prize = prizes[static_cast<size_t>(position - 1)];
    // Widened to 64 bits before the multiplication, so a large prize times the multiplier cannot
    // overflow before Clamped sees it.
    if (prize.IsCoin()) _coinReward = CoinPayout::Clamped(int64_t{prize.CoinValue()} * DataParam::coinX2Value);
    if (engine::Label* l = _txtReward.get()) l->text(std::to_string(_coinReward));
    Control::MyAnalytic::LogEvent("race_event_win");
  }
  // A prize without coins has no coin row to show.
  SetShown(coinReward.get(), hasPrize && _coinReward > 0);
  SetShown(txtNoCoinReward.get(), !hasPrize || _coinReward == 0);
  // Depends on the position, not on the coins: a prize worth 0 coins still shows the claim button,
  // next to the no-coin text.
  SetShown(btnClaim.get(), hasPrize);
  SetShown(btnContinue.get(), !hasPrize);
  // All marks are hidden first because a reused popup may still show the one of an earlier rank.
  for (const engine::Ref<engine::SceneObject>& mark : ListTxtTopRank) SetShown(mark.get(), false);
  if (position >= 1 && static_cast<size_t>(position) <= ListTxtTopRank.size())
    SetShown(ListTxtTopRank[static_cast<size_t>(position - 1)].get(), true);
  _isGetCoin = false;
}

void PopupRaceReward::Claim() {
  if (_isGetCoin) return;
  _isGetCoin = true;
  SetShown(btnClaim.get(), false);
  GameData::IsGetRewardRace(true);
  engine::Ref<PopupRaceReward> self = this;
  _payout.Pay(_coinReward, self, _iconCoinReward, _iconCoinDisplay, nullptr);
  _payout.After(kCloseAt, self, [self] {
    PopupRaceReward* p = self.get();
    p->Close();
    // Runs from a local copy, so a callback that opens this popup again can replace _actionClose
    // without destroying the function being run.
    if (auto action = p->_actionClose) action();
  });
}

void PopupRaceReward::Back() {
  if (_isGetCoin) return;
  _isGetCoin = true;
  GameData::IsGetRewardRace(true);
  Close();
  if (auto action = _actionClose) action();
}

}  // namespace Pellar_Tavlin::UI
