#include "data/Constant.h"

#include "platform/engine/object/LayerMask.h"
#include "platform/engine/object/Runtime.h"

namespace Pellar_Tavlin::Common {
namespace {

void NameLayers() {
  for (const Constant::LayerSlot& slot : Constant::LAYER_TABLE) engine::Layers::SetName(slot.index, slot.name);
}

}  // namespace

void Constant::UseLayerTable() {
  static const bool registered = [] {
    engine::Runtime::OnReset(&NameLayers);
    return true;
  }();
  (void)registered;
  NameLayers();
}

}  // namespace Pellar_Tavlin::Common
