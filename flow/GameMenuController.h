// GameMenuController: the one controller of the menu scene. Init refreshes every feature button's
// badge and lock from the stored game state, wires the start, settings, shop and daily buttons, opens
// the screens that come up by themselves (update notice, daily reward, daily missions, end of the
// season pass), shows the plain view or the home's current room, and drives the decor pointer
// tutorials. Feature screens open through the popup registry and refresh the badges when they
// close. StartGame leaves for the level scene, StartBrainGame for the brain-teaser scene.
//
// Init runs before the first frame and again after the settings, debug and social screens; every
// step is safe to repeat (no handler or listener is ever added twice).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"

namespace Game_Base::Control {
class ObjMoveUI;
}
namespace Pellar_Tavlin::Other {
class CoinDisplay;
}
namespace Pellar_Tavlin::UI {
class ButtonBase;
}
namespace Pellar_Tavlin::Data {
class DecorManager;
class PlayerSkinUI;
}  // namespace Pellar_Tavlin::Data

namespace Pellar_Tavlin::Control {

// What the menu asks of the home's rooms. The rooms install these when they come with the home;
// each empty hook does nothing (no room is shown, the decor experience reads 0). ResetShared empties
// them.
struct MenuRoomHooks {
  // Checks whether the next room opens and shows the selected one.
  std::function<void(Data::DecorManager*)> init;
  // Prepares the selected room, hides its editing view and makes activeDecor the click action of
  // each of its items.
  std::function<void(Data::DecorManager*, std::function<void()> activeDecor)> showRoom;
  // Hides the selected room's object.
  std::function<void(Data::DecorManager*)> hideRoom;
  // Shows the selected room's editing view.
  std::function<void(Data::DecorManager*)> activeViewDecor;
  // Re-dresses the selected room's figures.
  std::function<void(Data::DecorManager*)> updateSkin;
  // Slides every room's figures out of the way, and back.
  std::function<void(Data::DecorManager*)> movePlayer;
  std::function<void(Data::DecorManager*)> defautPlayer;
  // Opens the selected room's first item (its puzzle screen while the puzzle is incomplete).
  std::function<void(Data::DecorManager*)> viewFirstItem;
  // The room experience gained so far from decor levels.
  std::function<int32_t(Data::DecorManager*)> expOldRoomLevel;
};

// The menu operations a button of the scene can be bound to.
enum class EMenuOperation {
  CheckInternet,
  StartGame,
  GotoBrainMode,
  StartBrainGame,
  ShowPopupSetting,
  ShowPopupShop,
  ShowPopupDailyReward,
  ShowPopupPigBank,
  ShowPopupEvent,
  ShowPopupRank,
  ShowPopupFB,
  ShowPopupDebug,
  ShowPopupPet,
  ShowPopupCardCollection,
  ShowPopupDailyMission,
  ShowPopupRaceEvent,
  ShowPopupLoginEvent,
  ShowPopupTask,
  ShowPopupRoyalPass,
  ShowPopupDecor,
  ShowDecorUpgradeTutorial,
  HidePopup,
};

class GameMenuController : public engine::Behaviour {
 public:
  static constexpr int kSceneGamePlay = 2;
  static constexpr int kSceneBrain = 3;
  // The level from which the brain button opens the level choice (below it, the notice).
  static constexpr int32_t kLevelBrainChoice = 50;
  // The level the brain-level cap counts from.
  static constexpr int32_t kLevelBrainCapStart = 40;

  engine::Ref<engine::SceneObject> view1;
  engine::Ref<engine::SceneObject> view2;
  engine::Ref<Data::PlayerSkinUI> mother;
  engine::Ref<engine::SceneObject> daughter;
  engine::Ref<UI::ButtonBase> btnStartGame;
  engine::Ref<UI::ButtonBase> btnSetting;
  engine::Ref<UI::ButtonBase> btnShop;
  engine::Ref<UI::ButtonBase> btnDaily;
  engine::Ref<UI::ButtonBase> btnDebug;
  engine::Ref<UI::ButtonBase> btnBrainMode;
  engine::Ref<engine::Label> txtLevel;
  engine::Ref<engine::SceneObject> dailyNoti;
  engine::Ref<engine::SceneObject> skinNoti;
  engine::Ref<engine::SceneObject> fbNoti;
  engine::Ref<engine::SceneObject> rankNoti;
  engine::Ref<engine::SceneObject> decorNoti;
  engine::Ref<engine::SceneObject> eventNoti;
  engine::Ref<engine::SceneObject> petNoti;
  engine::Ref<Other::CoinDisplay> coinDisplay;
  std::vector<engine::Ref<Game_Base::Control::ObjMoveUI>> objMoves;
  engine::Ref<Data::DecorManager> decorManager;
  engine::Ref<UI::ButtonBase> btnDecor;
  engine::Ref<engine::Image> fadeDecor;
  engine::Ref<engine::SceneObject> notiMission;
  engine::Ref<engine::SceneObject> fadeUnlockMission;
  engine::Ref<engine::Label> txtUnlockMission;
  engine::Ref<engine::Label> txtTimeRemaind;
  engine::Ref<engine::SceneObject> bankNoti;
  engine::Ref<engine::SceneObject> fadeUnlockBrain;
  engine::Ref<engine::SceneObject> brainModeNoti;
  engine::Ref<engine::SceneObject> btnRaceEvent;
  engine::Ref<engine::SceneObject> fadeUnlockAlbum;
  engine::Ref<engine::SceneObject> cardNoti;
  engine::Ref<engine::SceneObject> fadeTutorialUpgradeDecor;
  engine::Ref<UI::ButtonBase> btnDecorFade;
  engine::Ref<engine::SceneObject> btnLoginEvent;
  engine::Ref<engine::SceneObject> notiLoginEvent;
  engine::Ref<engine::SceneObject> btnTask;
  engine::Ref<engine::SceneObject> notiTask;
  engine::Ref<engine::SceneObject> btnRoyalPass;
  engine::Ref<engine::SceneObject> notiRoyalPass;
  engine::Ref<engine::SceneObject> hand;
  bool isCheckTask = false;
  // Delays of the screens that open by themselves, seconds.
  float timeDelayDailyReward = 0.35f;
  float timeDelayRoyalPassEnd = 0.5f;
  float timeDelayHand = 0.1f;

  static void Fields(engine::FieldTable<GameMenuController>& t);
  static MenuRoomHooks& RoomHooks();
  static void ResetShared();

  void Start() override;
  void OnDisable() override;

  void Init();
  // Runs one bound operation (the scene's buttons call these through MenuButton).
  void Run(EMenuOperation operation);

  bool IsNotInternet() const;
  void CheckInternet();
  void StartGame();
  void GotoBrainMode();
  void StartBrainGame();
  void ShowPopupSetting();
  void ShowPopupShop();
  void ShowPopupDailyReward();
  void ShowPopupPigBank();
  void ShowPopupEvent();
  void ShowPopupRank();
  void ShowPopupFB();
  void ShowPopupDebug();
  void ShowPopupPet();
  void ShowPopupCardCollection();
  void ShowPopupDailyMission();
  void ShowPopupRaceEvent();
  void ShowPopupLoginEvent();
  void ShowPopupTask();
  void ShowPopupRoyalPass();
  void ShowPopupDecor();
  void ActiveDecor();
  void ShowDecorUpgradeTutorial();
  void HidePopup();
  void UIMove();
  void UIMoveBack();
  void UIDefaut();

  void UpdateDisplay();
  void UpdateBankNoti();
  void UpdateSkin();
  void UpdateEventNoti();
  void UpdateNotiLoginEvent();
  void UpdateRoyalPassUI();
  void UpdateNotiRoyalPass();
  void UpdateTaskUI();
  void UpdateNotiTask();
  void CheckTaskComplete();
  void OnUpdateTimeRemaind();
  void OnUpdateTime();
  void OnFullBank();
  void UpdateCoinDisplay();
  void OnCoinChange();
  void UpdateDecor();
  // The update notice when a newer version is published and not declined; otherwise actionClose
  // (when given) runs at once.
  void CheckNewUpdate(std::function<void()> actionClose);

  // The number of brain levels normal level `levelCurrent` unlocks: increase x ((level - 40) / step),
  // truncated toward zero and kept within [0, LevelBrainMax]; 0 for a step of 0 or less. The menu and
  // the normal win flow both count with it.
  static int32_t BrainSealedMaxFor(int32_t levelCurrent);

  // A callback that runs body on this menu while it lives, and does nothing once it is gone (popup
  // close actions and delays may outlive the screen).
  std::function<void()> Then(std::function<void(GameMenuController&)> body);

 private:
  void SetVisible(const engine::Ref<engine::SceneObject>& obj, bool visible);
  void BindButton(const engine::Ref<UI::ButtonBase>& button, void (GameMenuController::*handler)());
  void DestroyHand();
  void MakeHandOnDecorButton();
  void ShowMissionState();
  void DetachCoinListeners();
  void DetachSharedListeners();
  void LeaveTo(int sceneIndex);
};

// A button of the menu scene bound to one menu operation: a click runs it on the scene's menu.
class MenuButton : public engine::Behaviour {
 public:
  EMenuOperation operation = EMenuOperation::HidePopup;

  static void Fields(engine::FieldTable<MenuButton>& t);

  void Awake() override;
  void OnDestroy() override;
  void Click();
};

// Member names for templates.
void RegisterMenuNames(engine::ComponentRegistry& registry);

}  // namespace Pellar_Tavlin::Control
