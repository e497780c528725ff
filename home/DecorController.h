// DecorController: one room of the menu scene: its catalogue room (by id), its item views, the two
// characters standing in it and the extras shown once every item has its pieces.
#pragma once

#include <string>
#include <vector>

#include "home/DecorData.h"
#include "home/DecorItem.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "ui/ObjMoveUI.h"
#include "ui/PlayerSkin.h"

namespace Pellar_Tavlin::Data {

class DecorController : public engine::Behaviour {
 public:
  // The catalogue room this view draws; looked up on every use.
  std::string roomId;
  engine::Ref<PlayerSkinUI> mother;
  engine::Ref<PlayerSkinUI> daugher;
  std::vector<engine::Ref<DecorItem>> items;
  engine::Ref<Game_Base::Control::ObjMoveUI> objPlayer;
  std::vector<engine::Ref<engine::SceneObject>> objNew;
  // Set by the decor screen to its upgrade handler.
  engine::Action<DecorItem*> actionUpgradeItem;

  static void Fields(engine::FieldTable<DecorController>& t);

  // The catalogue room; none when the catalogue has no room with roomId.
  DecorSource* decorSource() const;
  const std::string& ID() const { return roomId; }
  bool IsHas() const;
  void IsHas(bool value) const;
  // Every catalogue item of the room has all its pieces (a room without items counts).
  bool IsAllFull() const;
  // Every catalogue item of the room is at its maximum level.
  bool IsAllMax() const;

  // Sets every item up (switching allowed when every item is at its maximum) and routes their
  // upgrades here; the extras show once the room has all its pieces.
  void Init();
  // Dresses both characters in the current outfits.
  void UpdateSkin();
  // Shows every item's button group (the item is not used).
  void ActiveViewDecor(DecorItem* item);
  void DeactiveViewDecor();
  // Passes the upgraded item to the decor screen, unless the test switch is on; then shows every
  // item's button group again.
  void OnDecorItemUpgrade(DecorItem* item);
};

}  // namespace Pellar_Tavlin::Data
