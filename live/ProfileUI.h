// ProfileUI: the player's profile card (settings popup, top of the profile popup): avatar, frame,
// theme and the name in its style once the player has a name, otherwise an offer to create a profile.
// Creating is the screen's business: the create button only calls ActionCreate. ProfileViewUI: the
// smaller avatar-in-frame view of race and leaderboard rows.
#pragma once

#include <functional>
#include <string>

#include "live/AvatarUI.h"
#include "live/FrameUI.h"
#include "live/TextUI.h"
#include "live/ThemeUI.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "widgets/UniButton.h"

namespace Pellar_Tavlin::UI {

class ProfileUI : public engine::Behaviour {
 public:
  engine::Ref<AvatarUI> avatarUI;
  engine::Ref<FrameUI> frameUI;
  engine::Ref<ThemeUI> themeUI;
  engine::Ref<TextUI> textUI;                     // the player's name
  engine::Ref<engine::SceneObject> groupInfo;     // shown when the player has a name
  engine::Ref<engine::SceneObject> groupNotInfo;  // shown otherwise
  std::function<void()> ActionChange;
  std::function<void()> ActionCreate;
  engine::Ref<Skyloom::UniUI::UniButton> btnChange;  // wired to Change; may be unset
  engine::Ref<Skyloom::UniUI::UniButton> btnCreate;  // wired to Create; may be unset

  static void Fields(engine::FieldTable<ProfileUI>& t);

  void Awake() override;
  void OnEnable() override { UpdateUICurrent(); }

  // True when a player name is stored.
  static bool isHaveInfo();
  // Shows the group that fits the stored profile, the current choices and the name.
  void UpdateUICurrent();
  // The name label shows the stored name in the current style.
  void UpdateTextName();
  // Opens the profile popup, which refreshes this card when it closes; then ActionChange.
  void Change();
  // Asks the screen to create a profile (ActionCreate, when set).
  void Create();
};

class ProfileViewUI : public engine::Behaviour {
 public:
  engine::Ref<AvatarUI> avatarUI;
  engine::Ref<FrameUI> frameUI;
  std::function<void()> ActionChange;
  std::function<void()> ActionCreate;

  static void Fields(engine::FieldTable<ProfileViewUI>& t);

  // The player's own avatar and frame.
  void UpdateUICurrent();
  // Another player's avatar and frame; a missing record leaves its view as it was.
  void UpdateUI(const Data::AvatarData* avatar, const Data::FrameData* frame);
  // A random avatar and frame.
  void Random();
};

}  // namespace Pellar_Tavlin::UI
