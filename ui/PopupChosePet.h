// PopupChosePet: picks the level form a pet is shown at. One entry per form in level order, the
// entry that hides the pet sixth; the forms the pet has reached can be picked, the others show as
// silhouettes. Closing reports the picked level only when an entry was tapped.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "home/PetSelectItem.h"
#include "ui/PopupBase.h"

namespace Pellar_Tavlin::UI {

class PopupChosePet : public PopupBase {
 public:
  // The place of the hide-pet entry among the entries (its own level stays -1).
  static constexpr int32_t HIDE_PET_ENTRY = 6;

  std::function<void(bool)> OnUpdate;
  std::function<void(int)> _actionClose;
  std::vector<engine::Ref<Data::PetSelectItem>> petSelectItems;
  int32_t _level = -1;
  bool _isClick = false;
  engine::Ref<ButtonBase> btnClose;

  static void Fields(engine::FieldTable<PopupChosePet>& t);

  // level is the highest form the pet has reached. Marks the entry of the stored form when idPet is
  // the shown pet, and the hide-pet entry while the pet is hidden.
  void Initialize(std::function<void(int)> actionClose, int32_t idPet, int32_t level);
  // An entry was tapped with its level (-1: hide the pet); the tapped entry marks itself.
  void ChosePet(int32_t level);
  void UpdateNotifi();
  // Closes; runs the close callback with the chosen level only when a choice was made.
  void Back();

 protected:
  void OnCreate() override;
};

}  // namespace Pellar_Tavlin::UI
