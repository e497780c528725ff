/*
 * Credits a prize to the stored coins at once and replays it to the player on timers. Pay saves
 * the new total, holds the same amount back from the counters and queues two steps through After:
 * the coin flight and the release. Drop cancels the queued steps and releases what is still held,
 * which also covers an early end through the destructor.
 */
#include "ui/CoinPayout.h"

#include <algorithm>
#include <limits>

#include "data/DataController.h"
#include "data/GameData.h"
#include "ui/CoinDisplay.h"
#include "ui/CoinGeneration.h"
#include "ui/GamePopup.h"

namespace Pellar_Tavlin::UI {

using Data::GameData;

// The sum arrives in 64 bits, so 2147483647 + 100 is cut to 2147483647 instead of wrapping to a
// negative balance.
int32_t CoinPayout::Clamped(int64_t coins) {
  return static_cast<int32_t>(std::clamp<int64_t>(coins, 0, std::numeric_limits<int32_t>::max()));
}

void CoinPayout::Pay(int32_t coins, engine::Ref<engine::Behaviour> owner, engine::Ref<engine::Transform> from,
                     engine::Ref<engine::Transform> to, std::function<void()> onShown) {
  if (coins > 0) {
    GameData::CoinCurrent(Clamped(int64_t{GameData::CoinCurrent()} + coins));
    Control::DataController::SaveCoinCurrent();
    // Held back in the same call as the credit, before a counter can see it: with 500 coins and a
    // prize of 50, 550 are stored while ShownCoins stays at 500.
    Other::CoinDisplay::HoldBack(coins);
    held_ += coins;
    After(kFlightAt, owner, [from, to] {
      // The -1 asks for the default number of sprites, whatever the prize. The release runs on its
      // own timer and does not wait for the landing.
      if (Other::CoinGeneration* flight = GamePopup::Instance()->CoinGeneration())
        flight->GenerateCoin(nullptr, [] {}, from.get(), to.get(), -1);
    });
  }
  // Queued even for a prize of 0, so onShown still runs and a caller can continue from it.
  After(kCountAt, owner, [this, onShown = std::move(onShown)] {
    Release();
    if (onShown) onShown();
  });
}

void CoinPayout::After(float seconds, engine::Ref<engine::Behaviour> owner, std::function<void()> step) {
  // The steps belong to this payout, which lives in its owner: none runs once the owner is gone.
  steps_.push_back(tweens::DelayedCall(seconds, [owner, step = std::move(step)] {
    if (owner.get()) step();
  }));
}

void CoinPayout::Drop() {
  // The queued steps capture this payout, so they have to be killed before it goes away.
  for (tweens::TweenBase& step : steps_) step.Kill();
  steps_.clear();
  Release();
}

void CoinPayout::Release() {
  Other::CoinDisplay::Release(held_);
  // Zeroed so that a later Drop does not release the same coins twice.
  held_ = 0;
}

}  // namespace Pellar_Tavlin::UI
