// DecorHiter: a fireplace item's fire. It burns from the first build of the item on, and at every
// set-up of the item once the item has been rebuilt.
#pragma once

#include "home/DecorItem.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"

namespace Pellar_Tavlin::Data {

class DecorHiter : public engine::Behaviour {
 public:
  engine::Ref<engine::SceneObject> fxFirePlace;
  engine::Ref<DecorItem> decorItem;  // the item on the same object

  static void Fields(engine::FieldTable<DecorHiter>& t);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void FireOn();
  // Fire on above level 0, off otherwise.
  void OnItemInit();
};

}  // namespace Pellar_Tavlin::Data
