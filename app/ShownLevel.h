// The level map of the level on screen, classic (LevelMap) or hero (LevelMap2), seen through what a
// player of its recorded solution needs: its root, its outcome events and whether it is playable.
#pragma once

#include "flow/LevelEnums.h"
#include "platform/engine/Engine.h"

namespace app {

struct ShownLevel {
  engine::Behaviour* map = nullptr;
  engine::Action<Pellar_Tavlin::Common::EWinType>* win = nullptr;
  engine::Action<>* lose = nullptr;

  explicit operator bool() const { return map != nullptr; }
};

// The active level map in the scene, either kind; empty when none is shown.
ShownLevel FindShownLevel();
// The outcome events of a map of either kind; empty for anything else.
ShownLevel LevelOf(engine::Behaviour* map);

}  // namespace app
