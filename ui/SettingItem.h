// SettingItem: the on/off look of one settings row: it shows either its "on" object or its "off"
// object. It only shows; the row's button and the stored flag belong to the settings screen.
#pragma once

#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"

namespace Pellar_Tavlin::UI {

class SettingItem : public engine::Behaviour {
 public:
  engine::Ref<engine::SceneObject> SelectOff;
  engine::Ref<engine::SceneObject> SelectOn;

  static void Fields(engine::FieldTable<SettingItem>& t) {
    t.Ref("SelectOff", &SettingItem::SelectOff).Ref("SelectOn", &SettingItem::SelectOn);
  }

  // SelectOn shown exactly when status, SelectOff exactly when not; a missing object is skipped.
  void UpdateStatus(bool status) {
    if (engine::SceneObject* on = SelectOn.get()) on->SetActive(status);
    if (engine::SceneObject* off = SelectOff.get()) off->SetActive(!status);
  }
};

}  // namespace Pellar_Tavlin::UI
