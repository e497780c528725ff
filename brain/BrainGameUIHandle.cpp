/*
 * Links the HUD's widgets to the brain scene's manager: button presses go out as replay, skip and
 * home requests, and the manager drives the labels, sliding elements and curtain. Initialize has
 * to run before the level number can be written, since it finds the parameter holder that
 * UpdateLevelText uses. Transition hides the container and Default shows it again, so a level
 * entry needs both. An unassigned label, button or container is skipped.
 */
#include "brain/BrainGameUIHandle.h"

#include <memory>
#include <string>

#include "brain/BrainGamemanager.h"
#include "data/GameData.h"
#include "platform/engine/system/Log.h"
#include "platform/l10n/Localize.h"
#include "ui/ObjMoveUI.h"
#include "ui/PopupBase.h"
#include "ui/ScreenTransition.h"

namespace Pellar_Tavlin::Control {

using Data::GameData;

namespace {

// The scene's manager; none outside the brain scene (a button there does nothing).
BrainGamemanager* Manager() { return engine::FindObjectOfType<BrainGamemanager>(); }

}  // namespace

void BrainGameUIHandle::Fields(engine::FieldTable<BrainGameUIHandle>& t) {
  t.Ref("container", &BrainGameUIHandle::container)
      .Ref("txtLevel", &BrainGameUIHandle::txtLevel)
      .Ref("txtLevelTarget", &BrainGameUIHandle::txtLevelTarget)
      .Field("objMoves", &BrainGameUIHandle::objMoves)
      .Ref("transition", &BrainGameUIHandle::transition)
      .Ref("cameraUI", &BrainGameUIHandle::cameraUI)
      .Ref("btnReplay", &BrainGameUIHandle::btnReplay)
      .Ref("btnSkip", &BrainGameUIHandle::btnSkip)
      .Ref("btnHome", &BrainGameUIHandle::btnHome);
}

void BrainGameUIHandle::Awake() {
  // Removed first, so a second wiring never calls twice.
  auto bind = [this](const engine::Ref<UI::ButtonBase>& button, void (BrainGameUIHandle::*op)()) {
    if (UI::ButtonBase* b = button.get()) {
      b->onClick.AddListenerOnce(engine::Action<>::Bind(this, op));
    }
  };
  bind(btnReplay, &BrainGameUIHandle::ReplayLevel);
  bind(btnSkip, &BrainGameUIHandle::SkipLevel);
  bind(btnHome, &BrainGameUIHandle::BackToHome);
}

void BrainGameUIHandle::OnDestroy() {
  auto unbind = [this](const engine::Ref<UI::ButtonBase>& button, void (BrainGameUIHandle::*op)()) {
    // Bind must be given the same object and method as in Awake to match the listener added there;
    // a pair missing here would leave a button calling a destroyed HUD.
    if (UI::ButtonBase* b = button.get()) b->onClick.RemoveListener(engine::Action<>::Bind(this, op));
  };
  unbind(btnReplay, &BrainGameUIHandle::ReplayLevel);
  unbind(btnSkip, &BrainGameUIHandle::SkipLevel);
  unbind(btnHome, &BrainGameUIHandle::BackToHome);
}

void BrainGameUIHandle::Initialize() {
  if (engine::Label* label = txtLevel.get()) _txtLevelParam = label->GetComponentInChildren<l10n::LocalizationParamsManager>(true);
  if (engine::Label* target = txtLevelTarget.get()) target->gameObject()->SetActive(true);
  UpdateLevelText();
}

void BrainGameUIHandle::UpdateLevelText() {
  // The stored index is 0-based, so index 4 shows as 5. The parameter is set before OnLocalize, so
  // that the refreshed text carries the new number.
  if (l10n::LocalizationParamsManager* params = _txtLevelParam.get())
    params->SetParameterValue("VALUE", std::to_string(static_cast<int64_t>(GameData::LevelBrainCurrent()) + 1));
  if (engine::Label* label = txtLevel.get())
    if (auto* localize = label->GetComponent<l10n::Localize>()) localize->OnLocalize(true);
}

void BrainGameUIHandle::UpdateLevelTargetText(const std::string& text) {
  engine::Label* label = txtLevelTarget.get();
  if (!label) return;
  // With a Localize component the text is taken as a term to translate; without one it is shown as
  // it stands.
  if (auto* localize = label->GetComponent<l10n::Localize>()) localize->SetTerm(text);
  else label->text(text);
}

void BrainGameUIHandle::Default() {
  if (engine::SceneObject* c = container.get()) c->SetActive(true);
  UpdateLevelText();
}

void BrainGameUIHandle::UIDefaut() {
  for (const auto& m : objMoves)
    if (auto* move = m.get()) move->Defaut();
}

void BrainGameUIHandle::UIMove() {
  for (const auto& m : objMoves)
    if (auto* move = m.get()) move->Move(nullptr);
}

void BrainGameUIHandle::Transition(std::function<void()> action, std::function<void()> actionCompleted) {
  if (engine::SceneObject* c = container.get()) c->SetActive(false);
  // A leave freezes the curtain; the next entry plays it again at normal speed.
  UI::PlayScreenTransition(transition.get(), std::move(action), std::move(actionCompleted), "BrainGameUIHandle");
}

void BrainGameUIHandle::ReplayLevel() {
  if (GameData::IsUIMoving()) return;
  if (BrainGamemanager* gm = Manager()) gm->GameReplayLevel();
}

void BrainGameUIHandle::SkipLevel() {
  BrainGamemanager* gm = Manager();
  // The manager's SkipLevel has no state check of its own, because the lose popup calls it after a
  // loss. The HUD button is therefore refused here, for example in GAME_ENDING while the win delay
  // runs.
  if (!gm || gm->State() != EGameState::GAME_PLAYING) return;
  gm->SkipLevel(nullptr, nullptr);
}

void BrainGameUIHandle::BackToHome() {
  if (BrainGamemanager* gm = Manager()) gm->BackToHome();
}

}  // namespace Pellar_Tavlin::Control
