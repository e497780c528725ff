// RoyalPassItemReward: one reward cell of a pass row (free or premium track). It shows the reward
// locked, claimable or claimed, with its picture at native size, the shine when the reward asks for
// it and the amount when there is more than one; a level without a reward on this track hides the
// cell. The cell follows its reward: it subscribes to the reward's unlock and claim callbacks
// through a handle, so a callback that arrives once the cell is gone does nothing.
//
// The claim button claims once: the reward's stored claimed flag is the gate, so a second press (or
// a press on a reward not unlocked yet) does nothing. Claiming stores the flag, grants the item and
// then plays what the kind asks for: the new-item popup for skins and profile items, one chest of
// the chest's order opened at once, a coin flight into the pass popup's coin counter with the coins
// credited a second of game time after the flight starts (no coin multiplier), or the egg picture
// rising out of the cell. Then ActionClaim runs (the row's stage report for the free track).
#pragma once

#include <cstdint>
#include <functional>

#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "ui/PopupBase.h"

namespace Pellar_Tavlin::Data {
class RoyalPassRewardData;
}

namespace Pellar_Tavlin::UI {

class RoyalPassItemReward : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::SceneObject> shine;  // the shine over the picture
  engine::Ref<engine::Label> txtCount;
  engine::Ref<engine::SceneObject> group;  // the picture group, cloned for the egg's rise
  engine::Ref<engine::SceneObject> groupLock;
  engine::Ref<engine::SceneObject> groupClaim;
  engine::Ref<engine::SceneObject> groupComplete;
  engine::Ref<ButtonBase> btnClaim;  // inside groupClaim
  // Seconds of game time from the coin flight's start to the coins' credit.
  float timeAddCoin = 1.0f;
  // The egg picture's rise, in canvas units (one unit is the canvas's reference pixels per unit),
  // and its duration.
  float eggRise = 0.75f;
  float timeEggRise = 0.75f;

  // The catalogue's reward (the catalogue lives for the process); none when the level has none on
  // this track.
  Data::RoyalPassRewardData* data = nullptr;
  bool isPremium = false;
  std::function<void()> ActionClaim;  // set by the row

  static void Fields(engine::FieldTable<RoyalPassItemReward>& t);

  void Awake() override;

  // The reward's stored unlocked flag (the same rule on both tracks); false without a reward.
  bool IsUnlock() const;
  // Without a reward hides the cell; otherwise shows it and makes the reward's unlock and claim
  // callbacks refresh it (replacing any earlier subscriber).
  void Init(Data::RoyalPassRewardData* data, bool isPremium);
  // Locked, claimable or claimed, with the reward's picture at native size; an unclaimed reward
  // also shows its amount (above 1) and its shine (when it asks for one).
  void UpdateUI();
  // The claim button; see above.
  void Claim();

 private:
  void RiseEgg();
};

}  // namespace Pellar_Tavlin::UI
