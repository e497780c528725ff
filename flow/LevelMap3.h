// LevelMap3: the controller at the root of every brain-teaser level. On creation it finds the riddle
// objects below it (inactive ones too), attaches its win checks to their reports and gives the level's
// canvases the brain screen's UI camera; when a riddle is solved it switches input off, records the
// solved level and reports the win a second later. A loss is reported a second after Lose. Each delay
// runs on the map itself: a map destroyed or deactivated while it waits reports nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "flow/LevelEnums.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"

namespace Pellar_Tavlin::Control {

class BrainTapObject;
class BrainChooseButton;
class BrainFindByArea;
class BrainRecipeSlot;
class BrainTapDifference;

class LevelMap3 : public engine::Behaviour {
 public:
  // Seconds from a solved riddle (or Lose) to its report.
  static constexpr float kReportDelay = 1.0f;
  // Seconds from creation until the number panels are shown.
  static constexpr float kInputShowDelay = 0.4f;
  // Seconds from enough split pieces to the win.
  static constexpr float kSplitWinDelay = 0.4f;
  // Winning brain level 1 or 2 stores 1 under this key followed by the level number.
  static constexpr const char* kTutorialKey = "brain_tutorial_";

  std::string levelDescription;  // the riddle's question: a localisation term
  engine::Action<> actionLevelWin;
  engine::Action<> actionLevelLose;
  bool _isCheckWin = false;
  Common::ELevelState state = Common::ELevelState::LEVEL_PLAY;
  std::vector<engine::Ref<BrainTapObject>> allObjects;
  std::vector<engine::Ref<BrainChooseButton>> allButtonChooses;
  std::vector<engine::Ref<BrainFindByArea>> allFindByArea;
  std::vector<engine::Ref<BrainRecipeSlot>> allRecipe;
  std::vector<engine::Ref<BrainTapDifference>> allTapDiff;
  int32_t _coinBonus = 0;
  int32_t _countLinkedObject = 0;     // linked objects still to join
  int32_t _countSplitObject = 0;      // the sum of the split pieces' reports
  int32_t _totalSplitObject = 0;      // split pieces minus one
  int32_t _totalVisibleObject = 0;    // objects still to push off the screen
  int32_t _countDiferenceObject = 0;  // difference reports still to come

  static void Fields(engine::FieldTable<LevelMap3>& t);

  void Awake() override;
  void Start() override;

  const std::string& LevelDescription() const { return levelDescription; }
  int32_t CoinBonus() const { return _coinBonus; }

  // Records the win once: nothing after a win or a loss.
  void Win();
  // While the map is active: the pass's brain step, every popup closed, and GameWin a second later.
  void ShowWin();
  // Records the loss once (nothing after a win or a loss): takes back a recorded win, closes every
  // popup and reports the loss a second later.
  void Lose();
  // Closes every popup; the arguments are not used.
  void EndGame(bool isWin, float time);
  // Reports the win, then hides every answer button.
  void GameWin();
  void GameLose();
  // Takes back a recorded win, once: the brain level index moves back one (not in test mode).
  void UpdateLevel();

  // The win checks attached to the riddles' reports.
  void OnChooseCorrectAnswer();
  void OnLinkedObjectValidate();
  void OnSplitObjectCountChange(int32_t count);
  void OnRecipeCheck();
  void OnVisibleCheck();
  void OnCheckDiffence();

 private:
  void SetUp();
  // Runs action after seconds of game time on this map; dropped when the map is inactive or gone.
  void After(float seconds, std::function<void()> action);
  bool setUp_ = false;
};

}  // namespace Pellar_Tavlin::Control
