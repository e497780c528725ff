/*
 * Picks between two texts from the player's normal level: the level to reach for more brain
 * levels, or the coming-soon line. Initialize asks DescriptionValue, which returns an empty string
 * from UnlockLimit on, and that emptiness decides which of the two labels is active. The buttons
 * run the callbacks that Initialize stored, and neither closes the screen itself.
 */
#include "brain/PopupReachEndBrainLevel.h"

#include "data/Config.h"
#include "data/GameData.h"
#include "services/MyAnalytic.h"

namespace Pellar_Tavlin::UI {

using Data::Config;
using Data::GameData;

namespace {
// Brain levels are first offered at normal level 50, and each further ten normal levels add more.
constexpr int32_t kFirstUnlockLevel = 50;
constexpr int32_t kUnlockStep = 10;
// Normal levels that come before the first brain levels are counted (as in the unlock formula).
constexpr int32_t kUnlockLevelStart = 40;
}  // namespace

void PopupReachEndBrainLevel::Fields(engine::FieldTable<PopupReachEndBrainLevel>& t) {
  t.Inherit<PopupBase>();
  t.Ref("txtDescription", &PopupReachEndBrainLevel::txtDescription)
      .Ref("txtCommingSoon", &PopupReachEndBrainLevel::txtCommingSoon)
      .Ref("btnGoNow", &PopupReachEndBrainLevel::btnGoNow)
      .Ref("btnGoHome", &PopupReachEndBrainLevel::btnGoHome);
}

void PopupReachEndBrainLevel::OnCreate() {
  if (ButtonBase* b = btnGoNow.get()) b->onClick.AddListener(engine::Action<>::Bind(this, &PopupReachEndBrainLevel::GoNow));
  if (ButtonBase* b = btnGoHome.get()) b->onClick.AddListener(engine::Action<>::Bind(this, &PopupReachEndBrainLevel::GoHome));
}

int32_t PopupReachEndBrainLevel::UnlockLimit() {
  // Worked in 64 bits, so neither the added 40 nor the rounding term below can overflow a large
  // 32-bit setting.
  const int64_t levels = static_cast<int64_t>(Config::LevelBrainMax()) + kUnlockLevelStart;
  const int64_t increase = Config::LevelBrainIncrease();
  if (increase <= 0) return static_cast<int32_t>(levels);
  // Rounded up for positive counts, toward zero otherwise, like a ceiling of the exact quotient.
  const int64_t steps = levels > 0 ? (levels + increase - 1) / increase : levels / increase;
  // With a maximum of 95 and an increase of 10, levels is 135, steps is (135 + 9) / 10 = 14 and
  // the limit is 140.
  return static_cast<int32_t>(steps * increase);
}

std::string PopupReachEndBrainLevel::DescriptionValue(int32_t levelCurrent) {
  // Tested before the fixed first level: with a limit of 40, a player at 45 gets the empty string
  // and not 50.
  if (levelCurrent >= UnlockLimit()) return {};
  if (levelCurrent < kFirstUnlockLevel) return std::to_string(kFirstUnlockLevel);
  // Integer division drops the last digit: 57 gives 50 + 10 = 60, while 60 itself gives 70.
  return std::to_string(levelCurrent / kUnlockStep * kUnlockStep + kUnlockStep);
}

void PopupReachEndBrainLevel::Initialize(std::function<void()> actionPlayNormalLevel, std::function<void()> actionGoHome) {
  _actionPlayNormalLevel = std::move(actionPlayNormalLevel);
  _actionGoHome = std::move(actionGoHome);
  const std::string value = DescriptionValue(GameData::LevelCurrent());
  const bool more = !value.empty();
  if (l10n::LocalizationParamsManager* d = txtDescription.get()) {
    d->gameObject()->SetActive(more);
    if (more) d->SetParameterValue("VALUE", value, true);
  }
  if (l10n::Localize* soon = txtCommingSoon.get()) soon->gameObject()->SetActive(!more);
}

void PopupReachEndBrainLevel::GoNow() {
  if (auto play = _actionPlayNormalLevel) play();
  Control::MyAnalytic::LogEvent("click_play_popup_reach_new_level_unlock_brain");
}

void PopupReachEndBrainLevel::GoHome() {
  if (auto home = _actionGoHome) home();
}

}  // namespace Pellar_Tavlin::UI
