// PopupReachEndBrainLevel: shown in the brain mode when every unlocked brain level is done. While the
// normal game can still unlock more, it names the normal level that unlocks the next ones and offers
// to play the normal game; once the normal game has unlocked them all it only says more are coming.
// The other button goes back to the menu.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/l10n/Localize.h"
#include "ui/PopupBase.h"

namespace Pellar_Tavlin::UI {

class PopupReachEndBrainLevel : public PopupBase {
 public:
  engine::Ref<l10n::LocalizationParamsManager> txtDescription;  // parameter "VALUE": the normal level to reach
  engine::Ref<l10n::Localize> txtCommingSoon;
  std::function<void()> _actionPlayNormalLevel;
  std::function<void()> _actionGoHome;
  engine::Ref<ButtonBase> btnGoNow;
  engine::Ref<ButtonBase> btnGoHome;

  static void Fields(engine::FieldTable<PopupReachEndBrainLevel>& t);

  // Keeps the callbacks and fills the text for the current normal level (see DescriptionValue).
  void Initialize(std::function<void()> actionPlayNormalLevel, std::function<void()> actionGoHome);
  // Runs the play-normal callback, then logs "click_play_popup_reach_new_level_unlock_brain".
  void GoNow();
  // Runs the go-home callback.
  void GoHome();

  // The normal level past which no further brain levels unlock: (LevelBrainMax + 40) rounded up to a
  // whole number of LevelBrainIncrease (140 with the default settings; not rounded for an increase
  // of 0 or less).
  static int32_t UnlockLimit();
  // The normal level named by the description for normal level `levelCurrent`: 50 below 50, else the
  // next multiple of ten above it; empty from UnlockLimit() on (only the coming-soon text shows).
  static std::string DescriptionValue(int32_t levelCurrent);

 protected:
  void OnCreate() override;
};

}  // namespace Pellar_Tavlin::UI
