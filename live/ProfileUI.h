// ProfileUI: the player's profile card: the player's name once a profile exists, otherwise an offer
// to create one. Creating is the screen's business: the create button only calls ActionCreate.
#pragma once

#include <functional>

#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/ui/Label.h"
#include "widgets/UniButton.h"

namespace Pellar_Tavlin::UI {

class ProfileUI : public engine::Behaviour {
 public:
  engine::Ref<engine::SceneObject> groupInfo;     // shown when the player has a name
  engine::Ref<engine::SceneObject> groupNotInfo;  // shown otherwise
  std::function<void()> ActionCreate;
  engine::Ref<engine::Label> txtName;                   // the player's name, in groupInfo
  engine::Ref<Skyloom::UniUI::UniButton> btnCreate;     // wired to Create

  static void Fields(engine::FieldTable<ProfileUI>& t);

  void Awake() override;
  void OnEnable() override { UpdateUICurrent(); }

  // True when a player name is stored.
  static bool isHaveInfo();
  // Shows the group that fits the stored profile and the stored name.
  void UpdateUICurrent();
  // Asks the screen to create a profile (ActionCreate, when set).
  void Create();
};

}  // namespace Pellar_Tavlin::UI
