// FrameUI: the small view that draws one profile frame wherever the game shows one, with the shine
// over it exactly for frames that ask for it.
#pragma once

#include "live/AvatarUI.h"

namespace Pellar_Tavlin::UI {

class FrameUI : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> model;
  engine::Ref<engine::SceneObject> shine;  // may be unset

  static void Fields(engine::FieldTable<FrameUI>& t);

  // Draws the frame's screen picture at its native size; a missing record or picture changes nothing.
  void UpdateModelUI(const Data::FrameData* frame);
};

}  // namespace Pellar_Tavlin::UI
