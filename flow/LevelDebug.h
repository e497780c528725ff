// LevelDebug: the level-test switch of the debug tools. While it is on, winning or replaying a level
// changes no stored level counter.
#pragma once

namespace Pellar_Tavlin::Control {

class LevelDebug {
 public:
  LevelDebug() = delete;

  static inline bool IsTest = false;

  static void ResetShared() { IsTest = false; }
};

}  // namespace Pellar_Tavlin::Control
