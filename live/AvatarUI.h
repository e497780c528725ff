// AvatarUI: the small view that draws one profile avatar wherever the game shows one. The shine over
// the picture is on exactly for records that ask for it.
#pragma once

#include "live/ProfleData.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/ui/Image.h"

namespace Pellar_Tavlin::UI {

class AvatarUI : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> model;
  engine::Ref<engine::SceneObject> shine;  // the shine over the picture; may be unset

  static void Fields(engine::FieldTable<AvatarUI>& t);

  // Draws the record's screen picture at its native size. A missing record or picture leaves the
  // view as it was.
  void UpdateModelUI(const Data::AvatarData* avatar);
};

// What the avatar and frame views share: the record's screen picture at its native size in model and
// the shine set to the record's effect flag; nothing for a missing record or picture.
void ShowProfilePicture(const engine::Ref<engine::Image>& model, const engine::Ref<engine::SceneObject>& shine,
                        const Data::ProfleData* record);

}  // namespace Pellar_Tavlin::UI
