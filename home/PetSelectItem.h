// PetSelectItem: one entry of the choose-pet screen: one reached (or not yet reached) level of a
// pet, or, without a skeleton view, the entry that hides the pet (level -1).
#pragma once

#include <cstdint>
#include <functional>

#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "ui/PopupBase.h"

namespace Pellar_Tavlin::Data {

class PetSelectItem : public engine::Behaviour {
 public:
  engine::Ref<skeleton::SkeletonGraphic> ske;  // empty for the hide-pet entry
  engine::Ref<engine::SceneObject> eff;
  engine::Ref<UI::ButtonBase> btnSelectPet;
  int32_t _level = -1;
  std::function<void(int32_t)> actionSelect;
  engine::Ref<engine::SceneObject> selectTab;

  static void Fields(engine::FieldTable<PetSelectItem>& t);

  void Awake() override;
  // Shows the pet at that level; the hide-pet entry keeps level -1.
  void Init(int32_t petId, int32_t level);
  // Pressable, in the pet's own colours.
  void SetBtnSelectOn();
  // A level entry no longer pressable, drawn as a black silhouette; the hide-pet entry stays.
  void SetBtnSelectOff();
  void OnSelect();
  void OffSelect();
  void Select();
};

}  // namespace Pellar_Tavlin::Data
