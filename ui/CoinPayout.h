// CoinPayout: a coin prize stored at once and shown afterwards. The coins are added to the player's
// stored coins in the frame of the payout, so a game that ends during the showing has lost nothing
// and never pays twice; the counters hold them back until the showing reaches them: the coins fly
// into the counter 0.5 s later and the counters count up to them at 1 s.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/tweens/Tween.h"

namespace Pellar_Tavlin::UI {

class CoinPayout {
 public:
  static constexpr float kFlightAt = 0.5f;
  static constexpr float kCountAt = 1.0f;

  CoinPayout() = default;
  CoinPayout(const CoinPayout&) = delete;
  CoinPayout& operator=(const CoinPayout&) = delete;
  ~CoinPayout() { Drop(); }

  // Stores `coins` (none for 0 or less) and schedules the showing on the frame clock: the flight from
  // `from` to `to`, then at kCountAt the counters' release and `onShown`. Steps stop when `owner` is
  // gone.
  void Pay(int32_t coins, engine::Ref<engine::Behaviour> owner, engine::Ref<engine::Transform> from,
           engine::Ref<engine::Transform> to, std::function<void()> onShown);
  // A further step of the same showing, `seconds` after the payout.
  void After(float seconds, engine::Ref<engine::Behaviour> owner, std::function<void()> step);
  // Stops what is left of the showing; the counters show its coins at once.
  void Drop();

  // A coin sum kept within 0 and the 32-bit maximum.
  static int32_t Clamped(int64_t coins);

 private:
  void Release();

  std::vector<tweens::TweenBase> steps_;
  int32_t held_ = 0;  // coins held back from the counters
};

}  // namespace Pellar_Tavlin::UI
