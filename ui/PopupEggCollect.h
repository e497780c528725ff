// PopupEggCollect: shows a number of pieces of one pet's egg, with the piece sound.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/engine/ui/Label.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "ui/PopupBase.h"

namespace Pellar_Tavlin::UI {

class PopupEggCollect : public PopupBase {
 public:
  std::function<void()> actionClose;
  engine::Ref<skeleton::SkeletonGraphic> skeEgg;
  engine::Ref<engine::Label> txtNumEgg;
  engine::Ref<ButtonBase> btnClose;

  static void Fields(engine::FieldTable<PopupEggCollect>& t);

  // The egg of pet idEgg ("Egg1" for pet 0) and numEgg as its count.
  void Initialize(int32_t idEgg, int32_t numEgg, std::function<void()> actionClose);
  // Closes, then runs the close callback.
  void Back();

 protected:
  void OnCreate() override;
};

}  // namespace Pellar_Tavlin::UI
