// The level map a shipped level carries at its root, by its key: hero levels the hero map, brain
// levels the riddle map, every other family the classic map.
#pragma once

#include <string>

namespace gametest {

inline std::string LevelMapOf(const std::string& key) {
  if (key.rfind("LevelOther_", 0) == 0) return "LevelMap2";
  if (key.rfind("LevelBrain_", 0) == 0) return "LevelMap3";
  return "LevelMap";
}

}  // namespace gametest
