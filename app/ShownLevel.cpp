/*
 * Finds the active level map of either kind and exposes its win and lose events as pointers into
 * that map, so a ShownLevel must not be used after the map is gone.
 */
#include "app/ShownLevel.h"

#include "flow/LevelMap.h"
#include "flow/LevelMap2.h"

namespace app {

using Pellar_Tavlin::Control::LevelMap;
using Pellar_Tavlin::Control::LevelMap2;

// A null map fails both casts and gives the empty result.
ShownLevel LevelOf(engine::Behaviour* map) {
  if (auto* classic = dynamic_cast<LevelMap*>(map)) return {classic, &classic->ActionLevelWin, &classic->ActionLevelLose};
  if (auto* hero = dynamic_cast<LevelMap2*>(map)) return {hero, &hero->ActionLevelWin, &hero->ActionLevelLose};
  return {};
}

ShownLevel FindShownLevel() {
  if (auto* classic = engine::FindObjectOfType<LevelMap>(); classic && classic->gameObject()->activeInHierarchy())
    return LevelOf(classic);
  if (auto* hero = engine::FindObjectOfType<LevelMap2>(); hero && hero->gameObject()->activeInHierarchy())
    return LevelOf(hero);
  return {};
}

}  // namespace app
