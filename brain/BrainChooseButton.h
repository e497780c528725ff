// BrainChooseButton: an answer button of a brain level; the right one solves the riddle. What it
// reports: actionChooseAnswer, once the right button has been pressed. The level controller sets the
// callback when the level is created, before this object wakes, and hides every answer button once the
// win has been reported. A wrong press shows a cross on the button and may be repeated; the right press
// shows a tick that stays on the button until the button is destroyed.
#pragma once

#include <memory>

#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/ui/Button.h"

namespace Pellar_Tavlin::Control {

class BrainLevelAsset;

class BrainChooseButton : public engine::Behaviour {
 public:
  // The button on this object, found and bound when the object wakes.
  engine::Ref<engine::Button> _btnChoose;
  bool isAnswer = false;
  std::shared_ptr<const BrainLevelAsset> levelAsset;
  engine::Action<> actionChooseAnswer;
  bool _isChoosedAnwser = false;
  engine::Ref<engine::SceneObject> _correct;

  static void Fields(engine::FieldTable<BrainChooseButton>& t);

  void Awake() override;
  void OnDestroy() override;

  // A press: ignored while the level is being won or ended and once the right answer was given. The
  // answer shows the tick and reports; any other button shows a cross for a second and vibrates.
  void OnClickButton();
  // Report raises actionChooseAnswer: the right press calls it.
  void Report();
  // Takes the button off the screen (its object is deactivated).
  void Hide();
};

}  // namespace Pellar_Tavlin::Control
