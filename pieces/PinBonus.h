// PinBonus: a pull-out pin that pays coins. When its pull completes (and bonuses are on and it was
// never sent back) the payout label rises above it with the collect sound and ActionSellect reports
// the payout. With bonuses off it is a plain pin wearing the player's skin.
#pragma once

#include "data/Sound.h"
#include "pieces/PinNormal.h"
#include "platform/engine/render/TextMesh.h"

class PinBonus : public PinNormal {
 public:
  engine::Ref<engine::TextMesh> text;  // the payout label
  int32_t value = 0;                   // coins paid
  float offset = 1.0f;                 // how far above the pin the label rises
  Pellar_Tavlin::Data::Sound soundCollect;
  engine::Action<PinBonus*> ActionSellect;  // raised on payout

  static void Fields(engine::FieldTable<PinBonus>& t);

  void OnMovePinCompleted() override;
  int32_t Value() const { return value; }

 protected:
  // Fills and hides the label, turns it upright on a tilted pin and follows the bonus setting, then
  // runs the plain pin's creation step.
  void Init() override;

 private:
  void ShowPayout();
};
