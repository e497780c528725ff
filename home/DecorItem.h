// DecorItem: one decor item's scene object. Only the handle the room-switch screen is opened with so
// far; its views and animations come with the home scene.
#pragma once

#include "home/DecorData.h"
#include "platform/engine/Engine.h"

namespace Pellar_Tavlin::Data {

class DecorItem : public engine::Behaviour {
 public:
  DecorData* data = nullptr;  // the item's catalogue record
};

}  // namespace Pellar_Tavlin::Data
