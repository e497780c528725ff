// RoyalPassRewardView: one cell of the season-end board: the reward's picture at its own size, the
// shine over it for rewards that ask for it, and the amount, shown only for more than one.
#pragma once

#include <memory>

#include "live/RoyalPassDataResources.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"

namespace Pellar_Tavlin::UI {

class RoyalPassRewardView : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::SceneObject> shine;  // may be unset
  engine::Ref<engine::Label> txtCount;
  // The reward shown. The board owns its merged copies; a cell shares them so that a cell still
  // waiting for its end-of-frame removal never points at a freed copy.
  std::shared_ptr<const Data::RoyalPassRewardData> data;

  static void Fields(engine::FieldTable<RoyalPassRewardView>& t);

  void Init(std::shared_ptr<const Data::RoyalPassRewardData> reward) { data = std::move(reward); }
  // Draws the reward; nothing without one. A reward without a picture keeps the cell's own.
  void UpdateUI();
};

}  // namespace Pellar_Tavlin::UI
