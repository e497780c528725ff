// BrainStaticSlot: a place that holds one object of a grouped riddle: the slots that objects are
// sorted into by threes, and the resting place of a finished recipe slot's product. It only keeps
// what it holds; the riddle objects around it decide what goes in and out.
#pragma once

#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"

namespace Pellar_Tavlin::Control {

class BrainStaticSlot : public engine::Behaviour {
 public:
  engine::Ref<engine::SceneObject> m_objCurrent;  // what it holds, or none

  static void Fields(engine::FieldTable<BrainStaticSlot>& t);

  // Holds nothing (a held object that was destroyed counts as nothing).
  bool IsEmpty() const { return !m_objCurrent; }
  // Holds obj and moves it onto the slot's position; null empties the slot.
  void SetObject(engine::SceneObject* obj);
  engine::SceneObject* GetObject() const { return m_objCurrent.get(); }
  void Clear() { m_objCurrent = nullptr; }
};

}  // namespace Pellar_Tavlin::Control
