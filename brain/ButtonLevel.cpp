/*
 * Draws one level cell from the stored progress and handles its press. Initialize picks a state
 * and hands it to UpdateState, which clears the decorations and turns on those the state needs. A
 * press goes through OnCLick, which checks the connection, stores the level as current and only
 * then calls the play callback. The same cell can be set up again for another level, so each setup
 * starts by clearing what the last one left, the running pulse included.
 */
#include "brain/ButtonLevel.h"

#include "data/Config.h"
#include "data/DataController.h"
#include "data/GameData.h"
#include "platform/engine/system/Network.h"
#include "platform/engine/system/NumberText.h"
#include "platform/tweens/Shortcuts.h"
#include "ui/GamePopup.h"

namespace Pellar_Tavlin::UI {

using Data::Config;
using Data::GameData;

namespace {
constexpr float kPulseScale = 1.05f;
constexpr float kPulseSeconds = 0.5f;

void Show(const engine::Ref<engine::SceneObject>& obj, bool visible) {
  if (engine::SceneObject* o = obj.get()) o->SetActive(visible);
}
}  // namespace

void ButtonLevel::Fields(engine::FieldTable<ButtonLevel>& t) {
  t.Ref("btnLevel", &ButtonLevel::btnLevel)
      .Ref("objNormal", &ButtonLevel::objNormal)
      .Ref("objLock", &ButtonLevel::objLock)
      .Ref("objSelected", &ButtonLevel::objSelected)
      .Ref("objUnlockNotPLay", &ButtonLevel::objUnlockNotPLay)
      .Ref("txtLevel", &ButtonLevel::txtLevel)
      .Field("state", &ButtonLevel::state, EButtonBrainLevelState::Lock)
      .Field("scaleDefault", &ButtonLevel::scaleDefault, engine::Vector3::one());
}

void ButtonLevel::Initialize(int32_t level, std::function<void()> actionPlayLevel) {
  _level = level;
  _actionPlayLevel = std::move(actionPlayLevel);
  if (engine::Label* l = txtLevel.get()) l->text(engine::Format("LEVEL {0}", level + 1));
  if (ButtonBase* b = btnLevel.get()) {
    const auto click = engine::Action<>::Bind(this, &ButtonLevel::OnCLick);
    b->onClick.AddListenerOnce(click);
  }
  EButtonBrainLevelState next = EButtonBrainLevelState::UnlockNotPlay;
  // The order of the tests matters: the lock wins even over the current level. With 10 levels
  // unsealed, level 4 current and level 5 the highest cleared, level 10 is Lock, level 4 Selected,
  // level 6 Normal since 5 >= 5, and level 7 UnlockNotPlay since 5 < 6.
  if (level >= GameData::LevelBrainSealedMax()) next = EButtonBrainLevelState::Lock;
  else if (level == GameData::LevelBrainCurrent()) next = EButtonBrainLevelState::Selected;
  else if (GameData::LevelBrainClear() >= level - 1) next = EButtonBrainLevelState::Normal;
  UpdateState(next);
}

void ButtonLevel::UpdateState(EButtonBrainLevelState value) {
  state = value;
  StopPulse();
  Show(objNormal, false);
  Show(objLock, false);
  Show(objSelected, false);
  Show(objUnlockNotPLay, false);
  ButtonBase* button = btnLevel.get();
  if (button) button->interactable(false);
  engine::Label* caption = txtLevel.get();
  if (caption) caption->gameObject()->SetActive(false);

  switch (value) {
    case EButtonBrainLevelState::Lock:
      // A locked cell shows the not-yet-played decoration as well as the lock.
      Show(objUnlockNotPLay, true);
      Show(objLock, true);
      break;
    case EButtonBrainLevelState::Normal:
      Show(objNormal, true);
      if (button) button->interactable(true);
      if (caption) caption->gameObject()->SetActive(true);
      break;
    case EButtonBrainLevelState::Selected:
      Show(objSelected, true);
      if (button) button->interactable(true);
      if (caption) caption->gameObject()->SetActive(true);
      if (engine::SceneObject* o = objSelected.get())
        _pulse = tweens::DOScale(o->transform(), scaleDefault * kPulseScale, kPulseSeconds)
                     .SetEase(tweens::Ease::Linear)
                     .SetLoops(-1, tweens::LoopType::Yoyo);
      break;
    case EButtonBrainLevelState::UnlockNotPlay:
      Show(objUnlockNotPLay, true);
      if (caption) caption->gameObject()->SetActive(true);
      break;
  }
}

// The pulse runs on the decoration even while it is hidden: every state change stops it and puts the
// decoration back at its resting scale.
void ButtonLevel::StopPulse() {
  _pulse.Kill();
  _pulse = {};
  if (engine::SceneObject* o = objSelected.get()) {
    tweens::DOKill(o->transform());
    // Killing the tween leaves the scale where it stood, say 1.03, and the next pulse would start
    // from there.
    o->transform()->localScale(scaleDefault);
  }
}

void ButtonLevel::OnCLick() {
  if (IsNotInternet()) {
    if (GamePopup* popups = GamePopup::Instance()) popups->ShowPopupInternet(nullptr);
    return;
  }
  GameData::LevelBrainCurrent(_level);
  Control::DataController::SaveLevelBrainCurrent();
  // Runs a local copy, because the callback may set this cell up again or destroy it, and the
  // member function object must not vanish while it is being called.
  if (auto play = _actionPlayLevel) play();
}

bool ButtonLevel::IsNotInternet() {
  return Config::IsCheckInternet() && engine::Network::reachability() == engine::NetworkReachability::NotReachable;
}

void ButtonLevel::OnDestroy() {
  // The pulse has no end of its own, so it is stopped here before its target goes away.
  _pulse.Kill();
  if (engine::SceneObject* o = objSelected.get()) tweens::DOKill(o->transform());
}

}  // namespace Pellar_Tavlin::UI
