/*
 * Stores a reference to one object and places that object on the slot once, without following it
 * afterwards.
 */
#include "brain/BrainStaticSlot.h"

namespace Pellar_Tavlin::Control {

void BrainStaticSlot::Fields(engine::FieldTable<BrainStaticSlot>& t) {
  t.Ref("m_objCurrent", &BrainStaticSlot::m_objCurrent);
}

void BrainStaticSlot::SetObject(engine::SceneObject* obj) {
  m_objCurrent = obj;
  if (obj) obj->transform()->position(transform()->position());
}

}  // namespace Pellar_Tavlin::Control
