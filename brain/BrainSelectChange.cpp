/*
 * Swaps an object's rotation on selection and restores its starting pose on release. Awake records
 * the pose and binds the two finger handlers, which then only write stored values to the
 * transform. The recording has to come first, since the handlers restore from it.
 */
#include "brain/BrainSelectChange.h"

#include <cmath>

#include "platform/engine/assets/ComponentRegistry.h"

namespace Pellar_Tavlin::Control {

namespace {

float Positive(float degrees) {
  // fmod keeps the sign of its input, so negative results are shifted up a turn: -90 becomes 270,
  // and 725 becomes 5.
  const float d = std::fmod(degrees, 360.0f);
  return d < 0.0f ? d + 360.0f : d;
}

}  // namespace

void BrainSelectChange::Fields(engine::FieldTable<BrainSelectChange>& t) {
  t.Ref("fingerSelectable", &BrainSelectChange::fingerSelectable)
      .Field("_isChangeRota", &BrainSelectChange::_isChangeRota)
      .Field("_rotationNew", &BrainSelectChange::_rotationNew)
      .Field("_isKeepPos", &BrainSelectChange::_isKeepPos);
}

void BrainSelectChange::Awake() {
  const engine::Vector3 e = transform()->localEulerAngles();
  _rotaDefault = engine::Vector3(Positive(e.x), Positive(e.y), Positive(e.z));
  _posOld = transform()->position();
  if (!fingerSelectable) fingerSelectable = GetComponent<gesture::GestureSelectable>();
  if (gesture::GestureSelectable* s = fingerSelectable.get()) {
    s->Selected += gesture::FingerHandler::Bind(this, &BrainSelectChange::OnSelected);
    s->SelectedFingerUp += gesture::FingerHandler::Bind(this, &BrainSelectChange::OnSelectedFingerUp);
  }
}

void BrainSelectChange::OnSelected(const gesture::FingerEvent&) {
  if (_isChangeRota) transform()->localEulerAngles(_rotationNew);
}

void BrainSelectChange::OnSelectedFingerUp(const gesture::FingerEvent&) {
  if (_isChangeRota) transform()->localEulerAngles(_rotaDefault);
  // Independent of the rotation switch. This is a world position, so a parent that has moved since
  // creation does not shift the place returned to.
  if (_isKeepPos) transform()->position(_posOld);
}

}  // namespace Pellar_Tavlin::Control
