// BridgeData: the link from a level flow to its content. It maps a family's level number to the
// level's asset key and loads that template asynchronously; once a family's list is played through
// it builds and shuffles the list again, so play never runs out.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/assets/Template.h"
#include "platform/rx/Task.h"

namespace Pellar_Tavlin::Control {

class BridgeData {
 public:
  using LevelTask = rx::Task<std::shared_ptr<const engine::Template>>;

  BridgeData() = delete;

  // The level template of a family by level number ("Level_37", "LevelPuzzle_2", ...). The task
  // fails (rather than throwing) when the key has no asset.
  static LevelTask GetLevel(int32_t index);
  static LevelTask GetLevelCollection(int32_t index);
  static LevelTask GetLevelOther(int32_t index);
  static LevelTask GetLevelDailyMission(int32_t index);
  static LevelTask GetLevelBrain(int32_t index);
  // The template under the key path as given (levels picked by asset name).
  static LevelTask GetLevel(const std::string& path);

  // Starts a new pass of every family whose list has been played through. A family is through when
  // its index reaches the stored bound, or the list's real length when the list is shorter, so the
  // level read next is always inside the list.
  static void CheckLoopLevel();

  // A new pass: the list shuffled in place, its index back to 0, both saved.
  static void UpdateLevelList();
  static void UpdateLevelCollectionList();
  static void UpdateLevelOtherList();
  // The daily-mission list rebuilt from the settings and shuffled, index 0 and mission level 1, saved.
  static void UpdateLevelDailyMissionList();
};

}  // namespace Pellar_Tavlin::Control
