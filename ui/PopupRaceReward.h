// PopupRaceReward: the prize of the player's final race position. A position with a prize offers its
// coins and a claim button; any other position (below 1, or past the prize list) shows the no-prize
// look and only the continue button. Either way the day's race prize counts as taken.
//
// Claiming stores the flag and the coins at once, in the claim's own frame, so a game that ends
// during the payout has lost nothing and never pays twice. What follows only shows the payout: the
// coins fly into the counter 0.5 s after the claim, the counter (which holds them back until then)
// counts up to them at 1 s, and the popup closes and runs its callback at 1.5 s.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "ui/CoinPayout.h"
#include "ui/PopupBase.h"

namespace Pellar_Tavlin::UI {

class PopupRaceReward : public PopupBase {
 public:
  std::function<void()> _actionClose;
  engine::Ref<engine::Transform> _iconCoinDisplay;  // where the coins land
  engine::Ref<engine::Label> _txtRank;
  engine::Ref<engine::Label> _txtReward;
  engine::Ref<engine::Transform> _iconCoinReward;  // where the coins start
  engine::Ref<ButtonBase> btnContinue;
  engine::Ref<ButtonBase> btnClaim;
  engine::Ref<engine::SceneObject> coinReward;       // the prize row
  engine::Ref<engine::SceneObject> txtNoCoinReward;  // shown instead when nothing is paid
  // Entry i marks position i + 1.
  std::vector<engine::Ref<engine::SceneObject>> ListTxtTopRank;
  int32_t _coinReward = 0;
  bool _isGetCoin = false;

  static void Fields(engine::FieldTable<PopupRaceReward>& t);

  // rank: the player's 1-based final position; anything below 1 gets no prize. What is left of an
  // earlier opening's payout (only possible after the stack was cleared mid-payout, which runs no
  // close callbacks) is dropped: its coins were stored at its claim and the counters show them now.
  void Initialize(std::function<void()> actionClose, int32_t rank);
  // Takes the prize once: further taps, and continue, are ignored from here on.
  void Claim();
  // The continue button: ignored once the prize was taken; otherwise records it as taken, closes
  // and runs the callback.
  void Back();

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  CoinPayout _payout;
};

}  // namespace Pellar_Tavlin::UI
