// BrainSelectChange: an object of a brain level that turns while a finger holds it. Selected, it turns
// to _rotationNew (when _isChangeRota); when the selecting finger is lifted it turns back to the
// rotation it had at creation (when _isChangeRota) and goes back to the position it had at creation
// (when _isKeepPos), wherever it was dragged.
#pragma once

#include "platform/engine/Engine.h"
#include "platform/gesture/GestureInput.h"

namespace Pellar_Tavlin::Control {

class BrainSelectChange : public engine::Behaviour {
 public:
  engine::Ref<gesture::GestureSelectable> fingerSelectable;  // the object's own, when it has one
  bool _isChangeRota = false;
  engine::Vector3 _rotaDefault;  // local Euler angles at creation, each in [0, 360)
  engine::Vector3 _rotationNew;  // local Euler angles while selected, in degrees
  bool _isKeepPos = false;
  engine::Vector3 _posOld;  // position at creation

  static void Fields(engine::FieldTable<BrainSelectChange>& t);

  void Awake() override;

 private:
  void OnSelected(const gesture::FingerEvent& finger);
  void OnSelectedFingerUp(const gesture::FingerEvent& finger);
};

}  // namespace Pellar_Tavlin::Control
