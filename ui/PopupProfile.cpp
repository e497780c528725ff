/*
 * OnCreate wires the four tab buttons and the card's create offer; Initialize stores the close
 * callback, hands each panel a redraw callback and selects the avatar tab. All tab changes go
 * through OnTap, which compares with tapCurrent and then updates looks and panels together.
 * Callbacks given to panels and to the login popup hold a handle and not a bare pointer, so they
 * do nothing once this popup is gone.
 */
#include "ui/PopupProfile.h"

#include "ui/GamePopup.h"

namespace Pellar_Tavlin::UI {

namespace {

// The panel shown exactly when shown is true; a panel already in that state is left alone (so the
// current one does not replay its entrance).
template <class Panel>
void ShowPanel(const engine::Ref<Panel>& ref, bool shown) {
  // The panel's own active flag decides, so Show and Close are called only on a real change.
  Panel* panel = ref.get();
  if (!panel || panel->gameObject()->activeSelf() == shown) return;
  if (shown)
    panel->Show();
  else
    panel->Close();
}

}  // namespace

void PopupProfile::Fields(engine::FieldTable<PopupProfile>& t) {
  t.Inherit<ClosingPopup>();
  t.Ref("profileUI", &PopupProfile::profileUI)
      .Ref("popupAvatar", &PopupProfile::popupAvatar)
      .Ref("popupFrame", &PopupProfile::popupFrame)
      .Ref("popupTheme", &PopupProfile::popupTheme)
      .Ref("popupText", &PopupProfile::popupText)
      .Ref("btnAvatar", &PopupProfile::btnAvatar)
      .Ref("btnFrame", &PopupProfile::btnFrame)
      .Ref("btnTheme", &PopupProfile::btnTheme)
      .Ref("btnText", &PopupProfile::btnText);
}

void PopupProfile::OnCreate() {
  ClosingPopup::OnCreate();
  auto wire = [this](const engine::Ref<ButtonActive>& tab, void (PopupProfile::*onTap)()) {
    ButtonActive* look = tab.get();
    // The look and the button are separate components of one object; a tab lacking either is left
    // unwired.
    ButtonBase* button = look ? look->GetComponent<ButtonBase>() : nullptr;
    if (!button) return;
    const auto handler = engine::Action<>::Bind(this, onTap);
    button->onClick.AddListenerOnce(handler);
  };
  wire(btnAvatar, &PopupProfile::OnTapAvatar);
  wire(btnFrame, &PopupProfile::OnTapFrame);
  wire(btnTheme, &PopupProfile::OnTapTheme);
  wire(btnText, &PopupProfile::OnTapText);
  // The card's create offer (no name yet) signs in over this popup, then shows the new name.
  if (ProfileUI* card = profileUI.get()) {
    engine::Ref<PopupProfile> self(this);
    // The handle is checked again inside the login callback, because the popup may go away while
    // the player signs in.
    card->ActionCreate = [self] {
      if (GamePopup* popups = GamePopup::Instance())
        popups->ShowPopupLogin(
            [self] {
              if (PopupProfile* me = self.get()) me->OnUpdateProfileUI();
            },
            false);
    };
  }
}

void PopupProfile::Initialize(std::function<void()> close) {
  actionClose = std::move(close);
  engine::Ref<PopupProfile> self(this);
  // One callback serves all four panels, since the card redraws from the stored choices and need
  // not know which panel changed.
  const std::function<void()> changed = [self] {
    if (PopupProfile* me = self.get()) me->OnUpdateProfileUI();
  };
  if (PopupAvatar* p = popupAvatar.get()) p->Initialize(changed);
  if (PopupFrame* p = popupFrame.get()) p->Initialize(changed);
  if (PopupTheme* p = popupTheme.get()) p->Initialize(changed);
  if (PopupText* p = popupText.get()) p->Initialize(changed);
  // Comes after the panels are filled. If the popup was left on the theme tab, this switches back
  // to avatar; if avatar is already current, OnTap returns at once.
  OnTap(ETapType::TAP_AVATAR);
}

void PopupProfile::OnTap(ETapType type) {
  // tapCurrent starts as TAP_NONE, so the first selection always gets past this check.
  if (type == tapCurrent) return;
  tapCurrent = type;
  struct Tab {
    ETapType type;
    const engine::Ref<ButtonActive>& look;
  };
  // Each look is told whether it is the chosen one. Tapping frame while avatar is current passes
  // true to btnFrame and false to the other three; below, the avatar panel closes and the frame
  // panel shows.
  for (const Tab& tab : {Tab{ETapType::TAP_AVATAR, btnAvatar}, Tab{ETapType::TAP_FRAME, btnFrame},
                         Tab{ETapType::TAP_THEME, btnTheme}, Tab{ETapType::TAP_TEXT, btnText}})
    if (ButtonActive* look = tab.look.get()) look->UpdateView(tab.type == type);
  ShowPanel(popupAvatar, type == ETapType::TAP_AVATAR);
  ShowPanel(popupFrame, type == ETapType::TAP_FRAME);
  ShowPanel(popupTheme, type == ETapType::TAP_THEME);
  ShowPanel(popupText, type == ETapType::TAP_TEXT);
}

void PopupProfile::OnUpdateProfileUI() {
  if (ProfileUI* card = profileUI.get()) card->UpdateUICurrent();
}

}  // namespace Pellar_Tavlin::UI
