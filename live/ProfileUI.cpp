/*
 * Refreshes the profile card and the smaller avatar-and-frame view, and routes the card's two
 * buttons. UpdateUICurrent is the card's one full refresh: it runs on enable and again from the
 * callback that Change hands to the popup. Each scene reference is tested before use, so a layout
 * may leave some unset.
 */
#include "live/ProfileUI.h"

#include "data/GameData.h"
#include "ui/GamePopup.h"

namespace Pellar_Tavlin::UI {

void ProfileUI::Fields(engine::FieldTable<ProfileUI>& t) {
  t.Ref("avatarUI", &ProfileUI::avatarUI)
      .Ref("frameUI", &ProfileUI::frameUI)
      .Ref("themeUI", &ProfileUI::themeUI)
      .Ref("textUI", &ProfileUI::textUI)
      .Ref("groupInfo", &ProfileUI::groupInfo)
      .Ref("groupNotInfo", &ProfileUI::groupNotInfo)
      .Ref("btnChange", &ProfileUI::btnChange)
      .Ref("btnCreate", &ProfileUI::btnCreate);
}

void ProfileUI::Awake() {
  if (auto* b = btnCreate.get()) {
    const auto handler = engine::Action<>::Bind(this, &ProfileUI::Create);
    b->onClick.AddListenerOnce(handler);
  }
  if (auto* b = btnChange.get()) {
    const auto handler = engine::Action<>::Bind(this, &ProfileUI::Change);
    b->onClick.AddListenerOnce(handler);
  }
}

bool ProfileUI::isHaveInfo() { return !Data::GameData::UserName().empty(); }

void ProfileUI::UpdateUICurrent() {
  const bool has = isHaveInfo();
  // One flag drives both groups, so they are never both switched on: a stored name "Ann" activates
  // groupInfo and an empty one groupNotInfo.
  if (engine::SceneObject* g = groupInfo.get()) g->SetActive(has);
  if (engine::SceneObject* g = groupNotInfo.get()) g->SetActive(!has);
  if (AvatarUI* v = avatarUI.get()) v->UpdateModelCurrent();
  if (FrameUI* v = frameUI.get()) v->UpdateModelCurrent();
  if (ThemeUI* v = themeUI.get()) v->UpdateModelCurrent();
  UpdateTextName();
}

void ProfileUI::UpdateTextName() {
  if (TextUI* v = textUI.get()) v->UpdateTextCurrent(Data::GameData::UserName());
}

void ProfileUI::Change() {
  // The callback outlives this call, so it captures a Ref and tests it when run instead of relying
  // on a bare this.
  engine::Ref<ProfileUI> self(this);
  if (GamePopup* popups = GamePopup::Instance()) {
    popups->ShowPopupProfile([self] {
      if (ProfileUI* me = self.get()) me->UpdateUICurrent();
    });
  }
  // Runs once ShowPopupProfile has returned, and also when there is no GamePopup. Calling a local
  // copy lets the handler replace ActionChange without destroying the function being run.
  if (auto action = ActionChange) action();
}

void ProfileUI::Create() {
  if (auto action = ActionCreate) action();
}

void ProfileViewUI::Fields(engine::FieldTable<ProfileViewUI>& t) {
  t.Ref("avatarUI", &ProfileViewUI::avatarUI).Ref("frameUI", &ProfileViewUI::frameUI);
}

void ProfileViewUI::UpdateUICurrent() {
  if (AvatarUI* v = avatarUI.get()) v->UpdateModelCurrent();
  if (FrameUI* v = frameUI.get()) v->UpdateModelCurrent();
}

void ProfileViewUI::UpdateUI(const Data::AvatarData* avatar, const Data::FrameData* frame) {
  if (AvatarUI* v = avatarUI.get()) v->UpdateModel(avatar);
  if (FrameUI* v = frameUI.get()) v->UpdateModel(frame);
}

void ProfileViewUI::Random() {
  if (AvatarUI* v = avatarUI.get()) v->Random();
  if (FrameUI* v = frameUI.get()) v->Random();
}

}  // namespace Pellar_Tavlin::UI
