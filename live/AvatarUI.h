// AvatarUI: the small view that draws one profile avatar wherever the game shows one (profile card,
// race and leaderboard rows, announcements). The shine over the picture is on exactly for records that
// ask for it; a missing record or picture leaves the view as it was.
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

  // The record's list picture (Icon) at its native size.
  void UpdateModel(const Data::AvatarData* avatar);
  // The record's announcement picture (IconUI) at its native size.
  void UpdateModelUI(const Data::AvatarData* avatar);
  // The player's current avatar.
  void UpdateModelCurrent();
  // A random avatar, as other players wear them.
  void Random();
};

// What the avatar and frame views share: picture at its native size in model and the shine set to
// the effect flag; nothing when the picture is unset.
void ShowProfilePicture(const engine::Ref<engine::Image>& model, const engine::Ref<engine::SceneObject>& shine,
                        const engine::SpriteRef& picture, bool isEffect);

}  // namespace Pellar_Tavlin::UI
