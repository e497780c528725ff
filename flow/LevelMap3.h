// LevelMap3: the controller at the root of every brain-teaser level. On creation it finds the riddle
// objects below it, attaches its win checks to their reports and gives the level's canvases the
// brain screen's UI camera; when a riddle is solved it switches input off, records the solved level
// and reports the win a second later. A loss is reported a second after Lose.
#pragma once

#include <cstdint>
#include <string>

#include "flow/LevelEnums.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"

namespace Pellar_Tavlin::Control {

class LevelMap3 : public engine::Behaviour {
 public:
  std::string levelDescription;  // the riddle's question: a localisation term
  engine::Action<> actionLevelWin;
  engine::Action<> actionLevelLose;
  bool _isCheckWin = false;
  Common::ELevelState state = Common::ELevelState::LEVEL_PLAY;
  int32_t _coinBonus = 0;

  static void Fields(engine::FieldTable<LevelMap3>& t);

  const std::string& LevelDescription() const { return levelDescription; }
  int32_t CoinBonus() const { return _coinBonus; }

  void Win();
  void ShowWin();
  void Lose();
  void GameWin();
  void GameLose();
  // Takes back a recorded win: the brain level index moves back one (not in test mode).
  void UpdateLevel();
};

}  // namespace Pellar_Tavlin::Control
