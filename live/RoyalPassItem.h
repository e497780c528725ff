// RoyalPassItem: one level of the pass as a row: the level number, the free and the premium reward
// cells, and the row's look for a completed level or one still ahead. The row follows its level
// through the level's completion callback, held by a handle: a completion after the row is gone
// does nothing. Claims on the free cell report the level's stage claim.
#pragma once

#include <cstdint>

#include "live/RoyalPassItemReward.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/ui/Label.h"

namespace Pellar_Tavlin::Data {
struct RoyalPassData;
}

namespace Pellar_Tavlin::UI {

class RoyalPassItem : public engine::Behaviour {
 public:
  engine::Ref<RoyalPassItemReward> itemRewardFree;
  engine::Ref<RoyalPassItemReward> itemRewardPremium;
  engine::Ref<engine::SceneObject> groupComplete;
  engine::Ref<engine::SceneObject> groupDefault;
  engine::Ref<engine::Label> txtValue;

  Data::RoyalPassData* data = nullptr;  // the catalogue's level (the catalogue lives for the process)
  int32_t index = 0;                    // the level's number, from 1

  static void Fields(engine::FieldTable<RoyalPassItem>& t);

  // Takes over the level's completion callback (replacing any earlier row's), writes the number and
  // sets up both cells; the free cell's claims report the stage claim.
  void Init(Data::RoyalPassData& data, int32_t index);
  // Refreshes both cells and shows the completed or the default look.
  void UpdateUI();
};

}  // namespace Pellar_Tavlin::UI
