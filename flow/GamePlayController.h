// GamePlayController: the gameplay scene's HUD-side controller. It opens the result and feature
// popups, answers their buttons (next level, replay, skip with a rewarded ad, back to the menu, the
// brain-teaser mode) and forwards the HUD and ad calls of the level flow.
#pragma once

#include <functional>

#include "flow/LevelEnums.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"

namespace Pellar_Tavlin::UI {
class GamePlayUI;
}

namespace Pellar_Tavlin::Control {

class GamePlayController : public engine::Behaviour {
 public:
  using Callback = std::function<void()>;

  engine::Ref<UI::GamePlayUI> gamePlayUI;
  bool isBackHome = false;  // a return to the menu is under way
  // Seconds the closed transition stays before the menu replaces the scene.
  float timeHoldBeforeMenu = 0.2f;

  static void Fields(engine::FieldTable<GamePlayController>& t);

  UI::GamePlayUI* GamePlayUI() const { return gamePlayUI.get(); }

  // A new game's first scene stores the vibration setting and reports the first open; then the HUD
  // is set up and the gameplay music starts.
  void Start() override;

  void ShowPopupWin(Common::EWinType type, bool isShowGatcha);
  void ShowPopupLose();
  void ShowPopupLostStreak(Callback actionClose);
  void ShowPopupWinStreak(Callback actionClose);
  void ShowPopupTutorial();
  // HUD feature buttons: each acts only while a level is played.
  void ShowPopupEvent();
  void ShowPopupSkin();
  void ShowPopupMission();
  void ShowPopupBrainChooseLevel();
  void ShowPopupNewSkin() {}

  // Leaves for the menu once: nothing while a win is being recorded or a return is under way.
  void BackToHome();
  void StartBrainGame();
  void HidePopup();

  void NextLevel();
  void ReplayLevel();
  // Skips the level after a watched rewarded ad (at once in test mode). An unwatched ad calls
  // actionWatched(false) and leaves the level; an ad that cannot be shown calls nothing.
  void SkipLevel(std::function<void(bool)> actionWatched, Callback restoreState);
  // The HUD skip: counts a race step at once, then asks for the skip.
  void Skip();
  void Back();

  void Defaut();
  void UIMove();
  void UIDefaut();
  // The backdrop is picked by the HUD's background once it has one; nothing to change yet.
  void UpdateBG();
  void UpdateLevelTargetText(Common::ELevelTargetType type);
  // Without a HUD both actions run at once.
  void Transition(Callback action, Callback actionCompleted);

  void ShowAdsBanner();
  void HideAdsBanner();
  void ShowAdsInterstitial(Callback actionCompleted);
  void ShowAdsRewared(std::function<void(bool)> actionCloseRewardedAd, Callback onRewardAdOpen);
};

}  // namespace Pellar_Tavlin::Control
