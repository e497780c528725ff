// The home's rooms in unlock order, loaded once by path "DecorResource", and the operations every
// decor screen, the puzzle levels and the menu use on the current room (GameData's decor id).
#pragma once

#include <string>
#include <vector>

#include "home/DecorData.h"
#include "platform/engine/assets/ComponentRegistry.h"

namespace Pellar_Tavlin::Data {

class DecorResource {
 public:
  static constexpr const char* path = "DecorResource";

  std::vector<DecorSource> decorSources;

  static DecorResource& Instance();

  // On a first start (no current room yet) the first room becomes current, selected and unlocked;
  // later calls change nothing.
  void Init();

  const std::vector<DecorSource>& DecorSources() const { return decorSources; }
  // The room whose id is GameData's current decor id, else the first room; none without rooms.
  const DecorSource* DecorSourceCurrent() const;
  const DecorSource* GetDecorSourceCurrent() const { return DecorSourceCurrent(); }
  // The current room's items (empty without rooms).
  const std::vector<DecorData>& decorDatas() const;
  // The current room's item with that id, else its first item; none when the room has no items.
  const DecorData* GetDecorByID(const std::string& id) const;
  // The current room's item at that index; none for -1 or any other index outside the room.
  const DecorData* GetDecorByIndex(int32_t index) const;
  // The items puzzle levels drop pieces for: on first need one not-full item of the current room is
  // drawn (and, when another is left, a second one) and stored; then the stored ones, current first.
  std::vector<const DecorData*> GetRandomDecor() const;

  // Some item of the current room is full, below its maximum, and its next level is affordable.
  bool CanUpgrade() const;
  // Until the switch tutorial was shown: some room has every item at its maximum level.
  bool IsShowTurtorialSwitch() const;

  // Developer screen: every piece of the current room's items; the drop choice is dropped.
  void UnlockAllDecor() const;
  // Gift reward: every room unlocked and presented, every item rebuilt, the last room current.
  void UnlockAllRoom() const;

  static void Fields(engine::FieldTable<DecorResource>& t) { t.Field("decorSources", &DecorResource::decorSources); }
};

// The home-level table, loaded once by path "RoomLevelResource": the home experience an upgrade to
// each level earns, and the experience per room level.
class RoomLevelResource {
 public:
  static constexpr const char* path = "RoomLevelResource";

  std::vector<int32_t> _listExpUpgradeItemLevel;
  int32_t _expToUpgradeLevel = 100;

  static RoomLevelResource& Instance();

  // Entry k: experience for an upgrade to level k + 1.
  const std::vector<int32_t>& ListExpUpgradeItemLevel() const { return _listExpUpgradeItemLevel; }
  int32_t ExpToUpgradeLevel() const { return _expToUpgradeLevel; }

  static void Fields(engine::FieldTable<RoomLevelResource>& t) {
    t.Field("_listExpUpgradeItemLevel", &RoomLevelResource::_listExpUpgradeItemLevel)
        .Field("_expToUpgradeLevel", &RoomLevelResource::_expToUpgradeLevel, 100);
  }
};

}  // namespace Pellar_Tavlin::Data
