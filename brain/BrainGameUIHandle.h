// BrainGameUIHandle: the brain-teaser screen's frame: the level number, the riddle's question, the
// replay, skip and home buttons, the transition played on entering a level or leaving the scene, and
// the UI camera the levels' canvases render with.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/ui/Label.h"
#include "platform/skeleton/SkeletonGraphic.h"

namespace l10n {
class LocalizationParamsManager;
}
namespace Game_Base::Control {
class ObjMoveUI;
}
namespace Pellar_Tavlin::UI {
class ButtonBase;
}

namespace Pellar_Tavlin::Control {

class BrainGameUIHandle : public engine::Behaviour {
 public:
  engine::Ref<engine::SceneObject> container;
  engine::Ref<engine::Label> txtLevel;        // "VALUE": the 1-based level number
  engine::Ref<engine::Label> txtLevelTarget;  // the riddle's question (a localisation term)
  std::vector<engine::Ref<Game_Base::Control::ObjMoveUI>> objMoves;
  engine::Ref<skeleton::SkeletonGraphic> transition;  // animation "animation", event "Open"
  engine::Ref<engine::Camera> cameraUI;
  engine::Ref<l10n::LocalizationParamsManager> _txtLevelParam;
  // The HUD's buttons, bound to ReplayLevel, SkipLevel and BackToHome; each may be left out.
  engine::Ref<UI::ButtonBase> btnReplay;
  engine::Ref<UI::ButtonBase> btnSkip;
  engine::Ref<UI::ButtonBase> btnHome;

  static void Fields(engine::FieldTable<BrainGameUIHandle>& t);

  void Awake() override;
  void OnDestroy() override;

  skeleton::SkeletonGraphic* TransitionGraphic() const { return transition.get(); }
  engine::Camera* CameraUI() const { return cameraUI.get(); }
  engine::Label* TxtLevelTarget() const { return txtLevelTarget.get(); }

  void Initialize();
  void UpdateLevelText();
  void UpdateLevelTargetText(const std::string& text);
  void Default();
  void UIDefaut();
  void UIMove();
  // Hides the HUD and plays the transition: action runs once at its "Open" event, actionCompleted
  // once when it ends.
  // Without a transition animation both run at once.
  void Transition(std::function<void()> action, std::function<void()> actionCompleted);
  // Replay: nothing while HUD elements slide.
  void ReplayLevel();
  // Skip: only while a level is played.
  void SkipLevel();
  void BackToHome();
};

}  // namespace Pellar_Tavlin::Control
