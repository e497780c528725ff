#include "flow/LevelMap3.h"

namespace Pellar_Tavlin::Control {

void LevelMap3::Fields(engine::FieldTable<LevelMap3>& t) {
  t.Field("levelDescription", &LevelMap3::levelDescription).Field("_coinBonus", &LevelMap3::_coinBonus);
}

void LevelMap3::Win() {}
void LevelMap3::ShowWin() {}
void LevelMap3::Lose() {}
void LevelMap3::GameWin() { actionLevelWin.Invoke(); }
void LevelMap3::GameLose() { actionLevelLose.Invoke(); }
void LevelMap3::UpdateLevel() {}

}  // namespace Pellar_Tavlin::Control
