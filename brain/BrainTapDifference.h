// BrainTapDifference: a spot of one of the two pictures of a spot-the-difference level. What it reports:
// actionChooseAnswer, once its difference has been found (a found difference reports from both
// pictures). The event is shared: the level controller adds its count to whatever the template or the
// object's twin already listens with, so nothing may assign it, only add to it.
//
// A right spot, lifted on, is chosen for good and judges its twin in the other picture with the same
// finger, so both pictures show a tick and both report. A wrong spot (a picture's background, say)
// shows a cross where the finger is. Taps on one spot are judged at most every _timeDelayClick seconds.
#pragma once

#include <memory>

#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/gesture/GestureInput.h"

namespace Pellar_Tavlin::Control {

class BrainLevelAsset;

class BrainTapDifference : public engine::Behaviour {
 public:
  bool answer = false;
  engine::Ref<BrainTapDifference> linkObject;  // the same spot in the other picture
  std::shared_ptr<const BrainLevelAsset> levelAsset;
  engine::Action<> actionChooseAnswer;
  bool _isChoosedAnwser = false;
  // The finger-selectable of this object, kept when the object wakes.
  engine::Ref<gesture::GestureSelectable> fingerSelectable;
  engine::Ref<engine::SceneObject> _correct;
  float _timeDelayClick = 0.5f;
  float _currentTimeDelay = 0.0f;

  static constexpr float kMarkScale = 0.5f;

  static void Fields(engine::FieldTable<BrainTapDifference>& t);

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  // Judges a lift of finger on this spot. Ignored while the delay runs, while the level is being won
  // or ended, and once the spot is chosen (which is what stops a twin from judging this spot back).
  void Execute(const gesture::FingerEvent& finger);
  // Report raises actionChooseAnswer: the tap judging calls it on a right tap.
  void Report();
};

}  // namespace Pellar_Tavlin::Control
