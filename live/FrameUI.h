// FrameUI: the small view that draws one profile frame wherever the game shows one, with the shine
// over it exactly for frames that ask for it; a missing record or picture changes nothing.
#pragma once

#include "live/AvatarUI.h"

namespace Pellar_Tavlin::UI {

class FrameUI : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> model;
  engine::Ref<engine::SceneObject> shine;  // may be unset

  static void Fields(engine::FieldTable<FrameUI>& t);

  // The frame's list picture (Icon) at its native size.
  void UpdateModel(const Data::FrameData* frame);
  // The frame's announcement picture (IconUI) at its native size.
  void UpdateModelUI(const Data::FrameData* frame);
  void UpdateModelCurrent();
  void Random();
};

}  // namespace Pellar_Tavlin::UI
