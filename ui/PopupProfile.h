// PopupProfile: the player's profile card above four tabs (avatar, frame, theme, name style), each
// tab showing its choosing panel. Every showing rebuilds the panels' cells and opens on the avatar
// tab; a choice in a panel redraws the card at once. The close button closes the popup, then runs the
// opener's callback.
#pragma once

#include <cstdint>
#include <functional>

#include "live/ProfilePanels.h"
#include "live/ProfileUI.h"
#include "ui/ClosingPopup.h"
#include "ui/ProcessUI.h"

namespace Pellar_Tavlin::UI {

class PopupProfile : public ClosingPopup {
 public:
  enum class ETapType : int32_t { TAP_NONE = 0, TAP_AVATAR = 1, TAP_FRAME = 2, TAP_THEME = 3, TAP_TEXT = 4 };

  engine::Ref<ProfileUI> profileUI;
  engine::Ref<PopupAvatar> popupAvatar;
  engine::Ref<PopupFrame> popupFrame;
  engine::Ref<PopupTheme> popupTheme;
  engine::Ref<PopupText> popupText;
  // The tabs' looks; each tab's object also carries the ButtonBase that switches to it.
  engine::Ref<ButtonActive> btnAvatar;
  engine::Ref<ButtonActive> btnFrame;
  engine::Ref<ButtonActive> btnTheme;
  engine::Ref<ButtonActive> btnText;
  ETapType tapCurrent = ETapType::TAP_NONE;

  static void Fields(engine::FieldTable<PopupProfile>& t);

  // Keeps the close callback, rebuilds the four panels (avatar, frame, theme, text), each redrawing
  // the card on a choice, then shows the avatar tab.
  void Initialize(std::function<void()> actionClose);
  void OnTapAvatar() { OnTap(ETapType::TAP_AVATAR); }
  void OnTapFrame() { OnTap(ETapType::TAP_FRAME); }
  void OnTapTheme() { OnTap(ETapType::TAP_THEME); }
  void OnTapText() { OnTap(ETapType::TAP_TEXT); }
  // Nothing for the current tab. Otherwise exactly the chosen tab shows its active look and exactly
  // its panel is shown.
  void OnTap(ETapType type);
  // Redraws the profile card from the current choices.
  void OnUpdateProfileUI();

 protected:
  void OnCreate() override;
};

}  // namespace Pellar_Tavlin::UI
