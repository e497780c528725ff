// PopupRoomSwitch: the level-switch screen of an item at its maximum: one entry per reached level,
// the item marked in the room; choosing an entry shows the item at that level.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "home/DecorItem.h"
#include "home/DecorLevelSelect.h"
#include "ui/ClosingPopup.h"

namespace Pellar_Tavlin::UI {

class PopupRoomSwitch : public ClosingPopup {
 public:
  engine::Ref<engine::Transform> contentBroad;
  std::shared_ptr<const engine::Template> decorLevelSelectPrefab;
  engine::Ref<engine::Transform> _iconSwitch;  // marker put on the item
  std::vector<engine::Ref<DecorLevelSelect>> ListDecorLevelItems;
  engine::Ref<Data::DecorItem> item;

  static void Fields(engine::FieldTable<PopupRoomSwitch>& t);
  void Initialize(Data::DecorItem* item, std::function<void()> actionClose);
  // Rebuilds the entries for this item (levels 1 to its level).
  void UpdateView(Data::DecorItem* item);
  void UpdateSelect();
};

}  // namespace Pellar_Tavlin::UI
