// GamePlayUI: the overlay of the gameplay screen: the level number (or a daily-mission run's
// progress), the level's goal line, the feature buttons with their badges and locks, the screen
// transition between levels and the sliding of HUD elements while a level ends.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "flow/LevelEnums.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/assets/Template.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/media/Animator.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "live/EventButton.h"
#include "ui/PopupBase.h"

namespace l10n {
class LocalizationParamsManager;
}
namespace Game_Base::Control {
class ObjMoveUI;
}

namespace Pellar_Tavlin::UI {

using Common::ELevelTargetType;

class GamePlayUI : public engine::Behaviour {
 public:
  engine::Ref<engine::SceneObject> container;
  engine::Ref<engine::Label> txtLevel;
  engine::Ref<engine::Label> txtLevelTarget;
  engine::Ref<engine::SceneObject> petNoti;
  std::string killThemText = "KILL THEM ALL";
  std::string openTheBoxText = "OPEN THE BOX";
  std::vector<engine::Ref<Game_Base::Control::ObjMoveUI>> objMoves;
  engine::Ref<skeleton::SkeletonGraphic> transition;
  engine::Ref<engine::SceneObject> noti;
  engine::Ref<engine::Animator> unlockOutfitAnimator;
  engine::Ref<ButtonBase> btnSkin;
  engine::Ref<ButtonBase> btnMission;
  engine::Ref<engine::SceneObject> deactiveMission;
  engine::Ref<engine::Label> txtUnlockMission;
  engine::Ref<engine::SceneObject> skinNoti;
  engine::Ref<engine::SceneObject> missionNoti;
  engine::Ref<engine::SceneObject> processMission;
  engine::Ref<engine::Label> txtProcess;
  engine::Ref<engine::Image> imgProcess;
  engine::Ref<engine::SceneObject> eventNoti;
  engine::Ref<EventButton> eventButton;  // where collected event tokens fly to
  engine::Ref<engine::SceneObject> btnSkip;
  engine::Ref<engine::SceneObject> btnBack;
  engine::Ref<l10n::LocalizationParamsManager> txtLevelParam;
  engine::Ref<l10n::LocalizationParamsManager> txtUnlockMissionParam;
  engine::Ref<engine::SceneObject> deactiveBrainMode;
  engine::Ref<engine::Label> txtUnlockBrainMode;
  engine::Ref<l10n::LocalizationParamsManager> txtUnlockBrainModeParam;
  engine::Ref<engine::SceneObject> brainModeNoti;
  engine::Ref<engine::SceneObject> btnBrainMode;
  engine::Ref<engine::SceneObject> btnTask;
  engine::Ref<engine::SceneObject> notiTask;
  bool isCheckTask = false;

  static void Fields(engine::FieldTable<GamePlayUI>& t);

  skeleton::SkeletonGraphic* TransitionGraphic() const { return transition.get(); }

  void Initialize();
  void Defaut();
  void UpdateLevelText();
  // Any value other than the two goal kinds leaves the goal line as it was.
  void UpdateLevelTargetText(ELevelTargetType type);
  // Hides the HUD and plays the transition: action runs once at its "Open" event (the level is
  // swapped behind the closed curtain there), actionCompleted once when it ends.
  void Transition(std::function<void()> action, std::function<void()> actionCompleted);
  void UIMove();
  void UIDefaut();
  // A new backdrop picture on the scene's backdrop (nothing when the scene has none).
  void UpdateBG();
  void UpdateSkinNoti();
  void UpdateMissionNoti();
  void UpdateEventNoti();
  void UpdateBrainModeNoti();
  void UpdateTaskUI();
  void UpdateNotiTask();
  void ShowNotiOutfit();
  void ShowOutfitUnlock(std::function<void()> actionCompleted);
  void UpdateTime();
};

}  // namespace Pellar_Tavlin::UI
