// DecorManager: the rooms of the menu scene. It knows which room is being decorated (the furthest
// unlocked one) and which is on show, moves on to the next room once the current one has all its
// pieces, and moves the characters aside while the decor screen is open.
#pragma once

#include <cstdint>
#include <vector>

#include "home/DecorController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"

namespace Pellar_Tavlin::Data {

class DecorManager : public engine::Behaviour {
 public:
  // One room view per catalogue room, in the catalogue's order.
  std::vector<engine::Ref<DecorController>> decors;
  engine::Ref<DecorController> decorCurrent;
  engine::Ref<DecorController> decorSellectCurrent;

  static void Fields(engine::FieldTable<DecorManager>& t);

  const std::vector<engine::Ref<DecorController>>& Decors() const { return decors; }
  // The room whose id is the stored current (or shown) room id; the first room when none matches;
  // none without rooms.
  DecorController* GetDecorCurrent();
  DecorController* DecorCurrent() { return GetDecorCurrent(); }
  DecorController* GetDecorSellectCurrent();
  DecorController* DecorSellectCurrent() { return GetDecorSellectCurrent(); }

  // The home's refresh: moves on to a completed room's successor, then shows the room on show.
  void Init();
  // When the current room is complete the next one becomes current; the first time a room becomes
  // current this way it is put on show.
  void CheckNextNewDecor();
  // Lets every room run its set-up once, then shows only the room on show in the current outfits.
  void ShowDecorSellectCurrent();
  // Every item of the current room has all its pieces (levels do not matter).
  bool IsNextDecor();
  // Unlocks the room after the current one and makes it current; the last room stays current.
  DecorController* NextDecor();
  // As IsNextDecor, and the reveal of every item's present level was shown.
  bool IsNextDecorWhenShowed();
  void MovePlayer();
  void DefautPlayer();
  // The home experience that the present item levels of every room have earned: an item at level L
  // (2 or more) earned the table's entries 1 to L - 1.
  int32_t GetExpOldRoomLevel() const;

 private:
  DecorController* Lookup(const std::string& roomId) const;
};

}  // namespace Pellar_Tavlin::Data
