/*
 * Walks LAYER_TABLE and names each listed layer; an index it leaves out, such as 3, is untouched.
 */
#include "data/Constant.h"

#include "platform/engine/object/LayerMask.h"

namespace Pellar_Tavlin::Common {
namespace {

void NameLayers() {
  for (const Constant::LayerSlot& slot : Constant::LAYER_TABLE) engine::Layers::SetName(slot.index, slot.name);
}

}  // namespace

void Constant::UseLayerTable() { NameLayers(); }

}  // namespace Pellar_Tavlin::Common
