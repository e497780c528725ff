#include "flow/GamePlayController.h"

#include "flow/LevelMap2.h"
#include "pieces/PlayerController2.h"

#include "data/AudioManager.h"
#include "data/Config.h"
#include "data/GameData.h"
#include "flow/Gamemanager.h"
#include "pieces/PinNormal.h"
#include "platform/tweens/Tween.h"
#include "services/AdjustLog.h"
#include "services/AdsManager.h"
#include "ui/GamePlayUI.h"
#include "ui/GamePopup.h"
#include "ui/PopupLose.h"
#include "ui/PopupWin.h"
#include "pieces/PlayerController.h"
#include "ui/SkinPinResources.h"

namespace Pellar_Tavlin::Control {

using Data::Config;
using Data::GameData;

namespace {

Gamemanager* Manager() { return Gamemanager::Instance(); }
UI::GamePopup* Popups() { return UI::GamePopup::Instance(); }
bool Playing() { return Manager()->State() == EGameState::GAME_PLAYING; }

}  // namespace

void GamePlayController::Fields(engine::FieldTable<GamePlayController>& t) {
  t.Field("gamePlayUI", &GamePlayController::gamePlayUI)
      .Field("timeHoldBeforeMenu", &GamePlayController::timeHoldBeforeMenu, 0.2f);
}

void GamePlayController::Start() {
  isBackHome = false;
  if (GameData::IsNewGame()) {
    GameData::VibrateStatus(Config::IsOnVibration());
    GameData::IsNewGame(false);
    AdjustLog::AdjustLogEventFirstOpen();
  }
  if (UI::GamePlayUI* hud = gamePlayUI.get()) hud->Initialize();
  AudioManager::Instance()->PlayAudioBackGroundGamePlay();
}

// ---- Popups ----------------------------------------------------------------------------------------

void GamePlayController::ShowPopupWin(Common::EWinType type, bool) {
  engine::Ref<GamePlayController> self(this);
  auto call = [self](void (GamePlayController::*op)()) {
    return [self, op] {
      if (GamePlayController* me = self.get()) (me->*op)();
    };
  };
  Popups()->ShowPopupWin(call(&GamePlayController::HidePopup), call(&GamePlayController::NextLevel),
                         call(&GamePlayController::ReplayLevel), call(&GamePlayController::BackToHome), type);
}

void GamePlayController::ShowPopupLose() {
  engine::Ref<GamePlayController> self(this);
  auto call = [self](void (GamePlayController::*op)()) {
    return [self, op] {
      if (GamePlayController* me = self.get()) (me->*op)();
    };
  };
  auto skip = [self](std::function<void(bool)> actionWatched, std::function<void()> restoreState) {
    if (GamePlayController* me = self.get()) me->SkipLevel(std::move(actionWatched), std::move(restoreState));
  };
  Popups()->ShowPopupLose(call(&GamePlayController::HidePopup), call(&GamePlayController::ReplayLevel), skip,
                          call(&GamePlayController::NextLevel), call(&GamePlayController::BackToHome));
}

void GamePlayController::ShowPopupLostStreak(Callback actionClose) { Popups()->ShowPopupLostStreak(std::move(actionClose)); }

void GamePlayController::ShowPopupWinStreak(Callback actionClose) { Popups()->ShowPopupWinStreak(std::move(actionClose)); }

void GamePlayController::ShowPopupTutorial() {
  engine::Ref<GamePlayController> self(this);
  Popups()->ShowPopupTutorial([self] {
    if (GamePlayController* me = self.get()) me->HidePopup();
  });
}

void GamePlayController::ShowPopupEvent() {
  if (!Playing()) return;
  HideAdsBanner();
  engine::Ref<GamePlayController> self(this);
  Popups()->ShowPopupEvent([self] {
    GamePlayController* me = self.get();
    if (!me) return;
    if (UI::GamePlayUI* hud = me->gamePlayUI.get()) hud->UpdateEventNoti();
    me->ShowAdsBanner();
    // The event popup may have handed out an outfit.
    if (Gamemanager* gm = Manager()) gm->UpdateSkinPlayers();
  });
}

void GamePlayController::ShowPopupSkin() {
  if (!Playing()) return;
  HideAdsBanner();
  engine::Ref<GamePlayController> self(this);
  Popups()->ShowPopupSkin([self] {
    GamePlayController* me = self.get();
    if (!me) return;
    if (UI::GamePlayUI* hud = me->gamePlayUI.get()) {
      hud->UpdateSkinNoti();
      hud->UpdateEventNoti();
    }
    me->ShowAdsBanner();
    Manager()->UpdateSkinPlayers();
    // The live level's pins take the pin skin chosen meanwhile.
    const Data::SkinPinData* skin = Data::SkinPinResources::Instance().GetSkinCurrent();
    engine::Component* map = Manager()->LevelMapCurrent();
    if (!map) map = Manager()->LevelMapCurrent2();
    if (map && skin)
      for (PinNormal* pin : map->GetComponentsInChildren<PinNormal>(true)) pin->UpdateModel(skin->icon);
  });
}

void GamePlayController::ShowPopupMission() {
  if (!Playing()) return;
  engine::Ref<GamePlayController> self(this);
  Popups()->ShowPopupDailyMission([self] {
    GamePlayController* me = self.get();
    if (!me) return;
    me->HideAdsBanner();
    me->ShowAdsBanner();
    if (LevelMap* map = Manager()->LevelMapCurrent()) {
      if (PlayerController* player = map->Player()) player->UpdateSkinCurrent();
    } else if (Manager()->LevelMapCurrent2()) {
      if (PlayerController2* hero = Manager()->Player2()) hero->UpdateSkinCurrent();
    }
  });
}

void GamePlayController::ShowPopupBrainChooseLevel() {
  if (!Playing() || GameData::LevelCurrent() < Config::LevelShowBrainMode()) return;
  engine::Ref<GamePlayController> self(this);
  Popups()->ShowPopupBrainChooseLevel(nullptr, [self] {
    if (GamePlayController* me = self.get()) me->StartBrainGame();
  });
}

void GamePlayController::HidePopup() { Popups()->Hide(); }

void GamePlayController::StartBrainGame() { Manager()->GotoBrainMode(); }

// ---- Level requests --------------------------------------------------------------------------------

void GamePlayController::BackToHome() {
  Gamemanager* gm = Manager();
  if (gm->State() == EGameState::GAME_ENDING || isBackHome) return;
  isBackHome = true;
  AudioManager::Instance()->PauseAuido();
  AudioManager::Instance()->PauseAuidoFx();
  gm->GameKill();
  engine::AsyncOperation menu = engine::SceneManager::LoadSceneAsync(1);
  menu.allowSceneActivation(false);
  UI::GamePopup* popups = Popups();
  if (UI::PopupWin* win = popups->popupWinHandler.get(); win && win->gameObject()->activeSelf()) win->Close();
  if (UI::PopupLose* lose = popups->popupLoseHandler.get(); lose && lose->gameObject()->activeSelf()) lose->Close();
  if (LevelMap* map = gm->LevelMapCurrent()) {
    map->HideHand();
    map->gameObject()->SetActive(false);
  }
  if (LevelMap2* map2 = gm->LevelMapCurrent2()) map2->gameObject()->SetActive(false);
  GameData::LevelCurrentObj(nullptr);
  HideAdsBanner();
  engine::Ref<GamePlayController> self(this);
  const float hold = timeHoldBeforeMenu;
  Transition(
      [self, menu, hold]() mutable {
        tweens::DelayedCall(hold, [self, menu]() mutable {
          // The closed curtain stays closed while the menu takes over.
          if (GamePlayController* me = self.get())
            if (UI::GamePlayUI* hud = me->gamePlayUI.get())
              if (skeleton::SkeletonGraphic* g = hud->TransitionGraphic(); g && g->AnimationState())
                g->AnimationState()->TimeScale(0.0f);
          menu.allowSceneActivation(true);
        }, false);
      },
      nullptr);
}

void GamePlayController::NextLevel() {
  if (!GameData::IsPlayNormalGame && GameData::LevelMissionCurrent() - 1 >= Config::LevelMissionCount()) {
    BackToHome();
    return;
  }
  Manager()->GameNextLevel();
}

void GamePlayController::ReplayLevel() {
  if (GameData::IsUIMoving()) return;
  Manager()->GameReplayLevel();
}

void GamePlayController::SkipLevel(std::function<void(bool)> actionWatched, Callback restoreState) {
  HideAdsBanner();
  engine::Ref<GamePlayController> self(this);
  auto skipped = [self](const std::function<void(bool)>& watchedCallback) {
    GamePlayController* me = self.get();
    if (!me) return;
    if (!GameData::IsPlayNormalGame && GameData::LevelMissionCurrent() >= Config::LevelMissionCount()) {
      GameData::LevelMissionCurrent(GameData::LevelMissionCurrent() + 1);
      me->BackToHome();
      return;
    }
    GameData::IsShowAds(true);
    Manager()->GameSkipLevel();
    if (watchedCallback) watchedCallback(true);
  };
  if (Config::IsTest()) {
    skipped(actionWatched);
    return;
  }
  AdsManager::Instance()->ShowAdsRewared(
      [skipped, actionWatched](bool watched) {
        if (!watched) {
          if (actionWatched) actionWatched(false);
          return;
        }
        skipped(actionWatched);
      },
      std::move(restoreState));
}

void GamePlayController::Skip() {
  GameData::NumRaceCurrent(GameData::NumRaceCurrent() + 1);
  SkipLevel(nullptr, nullptr);
}

void GamePlayController::Back() { Manager()->Back(); }

// ---- HUD and ads -----------------------------------------------------------------------------------

void GamePlayController::Defaut() {
  if (UI::GamePlayUI* hud = gamePlayUI.get()) hud->Defaut();
}

void GamePlayController::UIMove() {
  if (UI::GamePlayUI* hud = gamePlayUI.get()) hud->UIMove();
}

void GamePlayController::UIDefaut() {
  if (UI::GamePlayUI* hud = gamePlayUI.get()) hud->UIDefaut();
}

void GamePlayController::UpdateBG() {
  if (UI::GamePlayUI* hud = gamePlayUI.get()) hud->UpdateBG();
}

void GamePlayController::UpdateLevelTargetText(Common::ELevelTargetType type) {
  if (UI::GamePlayUI* hud = gamePlayUI.get()) hud->UpdateLevelTargetText(type);
}

void GamePlayController::Transition(Callback action, Callback actionCompleted) {
  if (UI::GamePlayUI* hud = gamePlayUI.get()) {
    hud->Transition(std::move(action), std::move(actionCompleted));
    return;
  }
  if (action) action();
  if (actionCompleted) actionCompleted();
}

void GamePlayController::ShowAdsBanner() { AdsManager::Instance()->ShowAdsBanner(); }

void GamePlayController::HideAdsBanner() { AdsManager::Instance()->HideAdsBanner(); }

void GamePlayController::ShowAdsInterstitial(Callback actionCompleted) {
  AdsManager::Instance()->ShowAdsInterstitial(std::move(actionCompleted));
}

void GamePlayController::ShowAdsRewared(std::function<void(bool)> actionCloseRewardedAd, Callback onRewardAdOpen) {
  AdsManager::Instance()->ShowAdsRewared(std::move(actionCloseRewardedAd), std::move(onRewardAdOpen));
}

}  // namespace Pellar_Tavlin::Control
