/*
 * Keeps the gameplay HUD in line with the stored game state. Initialize looks up the text
 * parameter components once and must run before the level number and unlock texts can be filled
 * in; Defaut then shows the HUD and recomputes locks, badges and level text from GameData and
 * Config. The Update methods hold no state of their own, so they can be called again after a
 * change. Transition hides the container, which Defaut brings back, and ShowNotiOutfit plays the
 * outfit unlock once before it settles for a plain badge.
 */
#include "ui/GamePlayUI.h"

#include <memory>

#include "data/Config.h"
#include "data/DataController.h"
#include "data/GameData.h"
#include "data/util/Waits.h"
#include "flow/BGController.h"
#include "live/RoyalPassGame.h"
#include "platform/engine/media/Animator.h"
#include "platform/l10n/Localize.h"
#include "ui/ObjMoveUI.h"
#include "ui/ScreenTransition.h"
#include "ui/SkinDaughterResources.h"
#include "ui/SkinPinResources.h"
#include "ui/SkinResources.h"

namespace Pellar_Tavlin::UI {

using Data::Config;
using Data::GameData;

namespace {

// An unassigned or destroyed reference is skipped, so a layout may leave out any object that is
// toggled through here.
void Show(const engine::Ref<engine::SceneObject>& o, bool shown) {
  if (engine::SceneObject* obj = o.get()) obj->SetActive(shown);
}

}  // namespace

void GamePlayUI::Fields(engine::FieldTable<GamePlayUI>& t) {
  t.Ref("container", &GamePlayUI::container)
      .Ref("txtLevel", &GamePlayUI::txtLevel)
      .Ref("txtLevelTarget", &GamePlayUI::txtLevelTarget)
      .Ref("petNoti", &GamePlayUI::petNoti)
      .Field("killThemText", &GamePlayUI::killThemText, std::string("KILL THEM ALL"))
      .Field("openTheBoxText", &GamePlayUI::openTheBoxText, std::string("OPEN THE BOX"))
      .Field("objMoves", &GamePlayUI::objMoves)
      .Ref("transition", &GamePlayUI::transition)
      .Ref("noti", &GamePlayUI::noti)
      .Ref("unlockOutfitAnimator", &GamePlayUI::unlockOutfitAnimator)
      .Ref("btnSkin", &GamePlayUI::btnSkin)
      .Ref("btnMission", &GamePlayUI::btnMission)
      .Ref("deactiveMission", &GamePlayUI::deactiveMission)
      .Ref("txtUnlockMission", &GamePlayUI::txtUnlockMission)
      .Ref("skinNoti", &GamePlayUI::skinNoti)
      .Ref("missionNoti", &GamePlayUI::missionNoti)
      .Ref("processMission", &GamePlayUI::processMission)
      .Ref("txtProcess", &GamePlayUI::txtProcess)
      .Ref("imgProcess", &GamePlayUI::imgProcess)
      .Ref("eventNoti", &GamePlayUI::eventNoti)
      .Ref("btnSkip", &GamePlayUI::btnSkip)
      .Ref("btnBack", &GamePlayUI::btnBack)
      .Ref("deactiveBrainMode", &GamePlayUI::deactiveBrainMode)
      .Ref("txtUnlockBrainMode", &GamePlayUI::txtUnlockBrainMode)
      .Ref("brainModeNoti", &GamePlayUI::brainModeNoti)
      .Ref("btnBrainMode", &GamePlayUI::btnBrainMode)
      .Ref("btnTask", &GamePlayUI::btnTask)
      .Ref("notiTask", &GamePlayUI::notiTask)
      .Ref("eventButton", &GamePlayUI::eventButton);
}

void GamePlayUI::Initialize() {
  auto params = [](const engine::Ref<engine::Label>& l) -> l10n::LocalizationParamsManager* {
    engine::Label* label = l.get();
    return label ? label->GetComponent<l10n::LocalizationParamsManager>() : nullptr;
  };
  // Has to come before UpdateLevelText, which writes the level number through txtLevelParam. A
  // label without the component leaves the reference empty and its text as it was.
  txtLevelParam = params(txtLevel);
  txtUnlockMissionParam = params(txtUnlockMission);
  txtUnlockBrainModeParam = params(txtUnlockBrainMode);
  UpdateLevelText();
  Show(btnSkip, GameData::IsDebugLevel());
  Show(btnBack, GameData::IsDebugLevel());
  // Task completion events come with the season-pass tasks; the badge is refreshed at each Defaut.
  isCheckTask = true;
}

// Puts the HUD back to its resting state, for instance after Transition has hidden the container.
// It does not move the sliding elements back; UIDefaut does that.
void GamePlayUI::Defaut() {
  Show(container, true);
  if (ButtonBase* b = btnSkin.get()) b->gameObject()->SetActive(GameData::IsPlayNormalGame);
  const int32_t level = GameData::LevelCurrent();
  // The lock covers are shown below the threshold and lifted on it: with a threshold of 10, level
  // 9 is locked and level 10 is open.
  Show(deactiveMission, level < Config::LevelShowMissionCount());
  Show(deactiveBrainMode, level < Config::LevelShowBrainMode());
  if (auto* p = txtUnlockMissionParam.get()) p->SetParameterValue("VALUE", std::to_string(Config::LevelShowMissionCount()));
  if (auto* p = txtUnlockBrainModeParam.get()) p->SetParameterValue("VALUE", std::to_string(Config::LevelShowBrainMode()));
  UpdateSkinNoti();
  UpdateMissionNoti();
  UpdateLevelText();
  UpdateEventNoti();
  UpdateBrainModeNoti();
  UpdateTaskUI();
}

// The two modes share the level label: normal play shows it and hides the mission progress, a
// mission run does the reverse.
void GamePlayUI::UpdateLevelText() {
  engine::Label* label = txtLevel.get();
  if (GameData::IsPlayNormalGame) {
    if (label) label->gameObject()->SetActive(true);
    Show(processMission, false);
    if (auto* p = txtLevelParam.get()) p->SetParameterValue("VALUE", std::to_string(GameData::LevelCurrent()));
    return;
  }
  Show(processMission, true);
  // The current mission level is the one being played, so the finished ones are one fewer. On
  // level 3 of 5 the text reads 2/5 and the bar fills to 0.4; on level 1 it reads 0/5.
  const int32_t done = GameData::LevelMissionCurrent() - 1;
  const int32_t length = Config::LevelMissionCount();
  if (engine::Label* l = txtProcess.get()) l->text(std::to_string(done) + "/" + std::to_string(length));
  // The casts keep the fraction, which an integer division would cut to 0, and a mission count of
  // 0 gives an empty bar instead of a division by zero.
  if (engine::Image* bar = imgProcess.get())
    bar->fillAmount = length != 0 ? static_cast<float>(done) / static_cast<float>(length) : 0.0f;
  if (label) {
    label->text("LEVEL " + std::to_string(GameData::LevelMissionCurrent()));
    label->gameObject()->SetActive(false);
  }
}

void GamePlayUI::UpdateLevelTargetText(ELevelTargetType type) {
  engine::Label* l = txtLevelTarget.get();
  if (!l) return;
  if (type == ELevelTargetType::LEVEL_OPEN_THE_BOX) l->text(openTheBoxText);
  else if (type == ELevelTargetType::LEVEL_KILL_THEM) l->text(killThemText);
}

// The container is hidden before the curtain starts and is not shown again here, so the caller has
// to bring the HUD back, as Defaut does.
void GamePlayUI::Transition(std::function<void()> action, std::function<void()> actionCompleted) {
  Show(container, false);
  PlayScreenTransition(transition.get(), std::move(action), std::move(actionCompleted), "GamePlayUI");
}

void GamePlayUI::UIMove() {
  for (const auto& m : objMoves)
    if (auto* move = m.get()) move->Move(nullptr);
}

void GamePlayUI::UIDefaut() {
  for (const auto& m : objMoves)
    if (auto* move = m.get()) move->Defaut();
}

void GamePlayUI::UpdateSkinNoti() {
  // The level gate covers the two outfit lists only; an affordable pin skin lights the badge at
  // any level. Below the gate the outfit lists are not even asked.
  const bool outfit = GameData::LevelCurrent() >= Config::LevelShowSkinCount() &&
                      (Data::SkinResources::Instance().CanBuySkin() || Data::SkinDaughterResources::Instance().CanBuySkin());
  Show(skinNoti, outfit || Data::SkinPinResources::Instance().CanBuySkin());
}

void GamePlayUI::UpdateMissionNoti() {
  // Once the daily gift is received the badge goes out whatever the level; until then it follows
  // the same threshold as the mission lock.
  if (GameData::IsReceiveGiftDailyMission()) Show(missionNoti, false);
  else Show(missionNoti, GameData::LevelCurrent() >= Config::LevelShowMissionCount());
}

void GamePlayUI::UpdateEventNoti() {
  // No timed event runs until the event catalogue comes; nothing can be claimed.
  Show(eventNoti, false);
}

void GamePlayUI::UpdateBrainModeNoti() {
  const int32_t sealed = GameData::LevelBrainSealedMax();
  // With a sealed maximum of 5, the badge needs a current brain level of at most 4 and a cleared
  // level of at most 3, besides the unlocked mode.
  Show(brainModeNoti, GameData::LevelCurrent() >= Config::LevelShowBrainMode() && GameData::LevelBrainCurrent() < sealed &&
                          GameData::LevelBrainClear() < sealed - 1);
}

void GamePlayUI::UpdateTaskUI() {
  const bool pass = Data::RoyalPassGame::IsHaveEvent();
  // The brain mode and task buttons exclude each other: a running pass event swaps one for the
  // other.
  Show(btnBrainMode, !pass);
  Show(btnTask, pass);
  UpdateNotiTask();
}

void GamePlayUI::UpdateNotiTask() {
  // Nothing to collect until the season-pass tasks come.
  Show(notiTask, false);
}

// Decides in order: no badge below the skin level or once the skin button was clicked, the badge
// at once if the unlock was already played, otherwise the unlock animation first and the badge
// after it.
void GamePlayUI::ShowNotiOutfit() {
  if (GameData::LevelCurrent() < Config::LevelShowSkinCount() || GameData::IsClickSkin()) {
    Show(noti, false);
    return;
  }
  if (GameData::IsShowUnlockOutfit()) {
    Show(noti, true);
    return;
  }
  engine::Ref<GamePlayUI> self = this;
  ShowOutfitUnlock([self] {
    // The flag is set when the animation has ended, not when it starts, so an unlock cut short by
    // leaving the screen is played again next time.
    GameData::IsShowUnlockOutfit(true);
    GamePlayUI* hud = self.get();
    if (!hud) return;
    Show(hud->noti, true);
    if (ButtonBase* b = hud->btnSkin.get()) b->gameObject()->SetActive(true);
    if (ButtonBase* b = hud->btnMission.get()) b->gameObject()->SetActive(true);
  });
}

void GamePlayUI::ShowOutfitUnlock(std::function<void()> actionCompleted) {
  engine::Animator* animator = unlockOutfitAnimator.get();
  // Without an animator or an Action clip the wait stays at 4 s. Dividing the clip length by 0.5
  // doubles it, so a clip of 1.5 s waits 3 s.
  float wait = 4.0f;
  if (animator) {
    animator->gameObject()->SetActive(true);
    animator->Play("Action");
    if (const auto& controller = animator->runtimeAnimatorController())
      if (auto clip = controller->FindClip("Action")) wait = clip->length() / 0.5f;
  }
  // The animator may be destroyed during the wait, so it is looked up again; the completion
  // callback runs either way.
  engine::Ref<engine::Animator> held = unlockOutfitAnimator;
  StartCoroutine(Util::WaitTime(wait, [held, done = std::move(actionCompleted)] {
    if (engine::Animator* a = held.get()) a->gameObject()->SetActive(false);
    if (done) done();
  }));
}

// Lights the mission badge directly, without the gift and level checks; the next UpdateMissionNoti
// decides afresh.
void GamePlayUI::UpdateTime() { Show(missionNoti, true); }

void GamePlayUI::UpdateBG() {
  // Looked up on each call rather than kept, so a backdrop that was replaced is still found.
  if (auto* backdrop = engine::FindObjectOfType<Pellar_Tavlin::Control::BGController>()) backdrop->UpdateBG();
}

}  // namespace Pellar_Tavlin::UI
