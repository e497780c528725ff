/*
 * Resolves level numbers to asset loads, and starts a new shuffled pass when a family's stored
 * list has been played through. The getters work without the lists: they ask the asset adapter for
 * a key. CheckLoopLevel compares the indices in GameData with the ends of the lists, picks up
 * changed limits from Config, has lists rebuilt where needed and then calls the matching update
 * method. Lists, indices and limits live in GameData, so nothing is kept here between calls.
 */
#include "data/BridgeData.h"

#include <vector>

#include "data/AssetKeyAdapter.h"
#include "data/Config.h"
#include "data/Constant.h"
#include "data/DataController.h"
#include "data/GameData.h"
#include "data/util/UtilCollections.h"
#include "platform/engine/system/Log.h"
#include "platform/engine/system/NumberText.h"

namespace Pellar_Tavlin::Control {

using Common::Constant;
using Data::Config;
using Data::GameData;
using Pellar::Drumo::Adapter::AssetKeyAdapter;

namespace {

BridgeData::LevelTask Load(const char* format, int32_t number) {
  return AssetKeyAdapter::GetAsset(engine::Format(format, number));
}

// The signed cast keeps a negative index from becoming a huge unsigned value and counting as past
// the end. With bound 30 and 28 entries, index 28 already ends the pass.
bool PastEnd(int32_t index, int32_t bound, const std::vector<int32_t>& list) {
  return index >= bound || index >= static_cast<int32_t>(list.size());
}

// A pass over an empty list has nothing to play: build it from the settings once more.
void RefillWhenEmpty(std::vector<int32_t>& list, void (*reload)(bool), const char* family) {
  if (!list.empty()) return;
  reload(true);
  if (list.empty()) engine::Log::Error(std::string("The settings give the ") + family + " levels no levels to play");
}

}  // namespace

BridgeData::LevelTask BridgeData::GetLevel(int32_t index) { return Load(Constant::LEVEL, index); }
BridgeData::LevelTask BridgeData::GetLevelCollection(int32_t index) { return Load(Constant::LEVEL_COLLECTION, index); }
BridgeData::LevelTask BridgeData::GetLevelOther(int32_t index) { return Load(Constant::LEVEL_OTHER, index); }
BridgeData::LevelTask BridgeData::GetLevelDailyMission(int32_t index) { return Load(Constant::LEVEL_MISSION, index); }
BridgeData::LevelTask BridgeData::GetLevelBrain(int32_t index) { return Load(Constant::LEVEL_BRAIN, index); }
BridgeData::LevelTask BridgeData::GetLevel(const std::string& path) { return AssetKeyAdapter::GetAsset(path); }

void BridgeData::CheckLoopLevel() {
  // Normal levels: later passes replay levelStartLoop .. levelMax.
  const int64_t normalBound =
      static_cast<int64_t>(GameData::LevelMax()) - GameData::LevelStartLoop() + 1;
  if (GameData::LevelIndexCurrent() >= normalBound ||
      GameData::LevelIndexCurrent() >= static_cast<int32_t>(GameData::LevelList().size())) {
    // This rebuild uses the stored levelMax; if that limit changed too, the next block reloads the
    // list with the new start already in place. Start 5 and max 8 give 5, 6, 7, 8, while a start
    // above max gives an empty list, which RefillWhenEmpty catches.
    if (GameData::LevelStartLoop() != Config::LevelStartLoop()) {
      GameData::LevelStartLoop(Config::LevelStartLoop());
      std::vector<int32_t> list;
      // The 64-bit counter lets the loop end even when levelMax is the largest 32-bit value.
      for (int64_t i = GameData::LevelStartLoop(); i <= GameData::LevelMax(); ++i)
        list.push_back(static_cast<int32_t>(i));
      GameData::LevelList(std::move(list));
    }
    if (GameData::LevelMax() != Config::LevelMax()) {
      GameData::LevelMax(Config::LevelMax());
      DataController::LoadLevelList(true);
    }
    RefillWhenEmpty(GameData::LevelList(), &DataController::LoadLevelList, "normal");
    UpdateLevelList();
  }

  // Collection and other levels loop over their whole range.
  if (PastEnd(GameData::LevelCollectionIndexCurrent(), GameData::LevelCollectionMax(),
              GameData::LevelCollectionList())) {
    if (GameData::LevelCollectionMax() != Config::LevelCollectionMax()) {
      GameData::LevelCollectionMax(Config::LevelCollectionMax());
      DataController::LoadLevelCollectionList(true);
    }
    RefillWhenEmpty(GameData::LevelCollectionList(), &DataController::LoadLevelCollectionList, "collection");
    UpdateLevelCollectionList();
  }

  if (PastEnd(GameData::LevelOtherIndexCurrent(), GameData::LevelOtherMax(), GameData::LevelOtherList())) {
    if (GameData::LevelOtherMax() != Config::LevelOtherMax()) {
      GameData::LevelOtherMax(Config::LevelOtherMax());
      DataController::LoadLevelOtherList(true);
    }
    RefillWhenEmpty(GameData::LevelOtherList(), &DataController::LoadLevelOtherList, "other");
    UpdateLevelOtherList();
  }
}

void BridgeData::UpdateLevelList() {
  Util::Shuffle(GameData::LevelList());
  GameData::LevelIndexCurrent(0);
  // The order is random, so list and index are saved as a pair: an index restored against another
  // order would repeat some levels and skip others.
  DataController::SaveLevelList();
  DataController::SaveLevelIndexCurrent();
}

void BridgeData::UpdateLevelCollectionList() {
  Util::Shuffle(GameData::LevelCollectionList());
  GameData::LevelCollectionIndexCurrent(0);
  DataController::SaveLevelCollectionList();
  DataController::SaveLevelCollectionIndexCurrent();
}

void BridgeData::UpdateLevelOtherList() {
  Util::Shuffle(GameData::LevelOtherList());
  GameData::LevelOtherIndexCurrent(0);
  DataController::SaveLevelOtherList();
  DataController::SaveLevelOtherIndexCurrent();
}

void BridgeData::UpdateLevelDailyMissionList() {
  // Reloading comes first, since a rebuild after the shuffle would discard the shuffled order.
  // CheckLoopLevel does not look at the mission list, so it never starts this pass.
  DataController::LoadLevelMissionList(true);
  Util::Shuffle(GameData::LevelMissionList());
  GameData::LevelMisstionIndexCurrent(0);
  GameData::LevelMissionCurrent(1);
  DataController::SaveLevelMissionList();
  DataController::SaveLevelMissionIndexCurrent();
  DataController::SaveLevelMissionCurrent();
}

}  // namespace Pellar_Tavlin::Control
