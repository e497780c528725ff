// BrainTapPlaySound: an object of a brain level that sounds when pressed. A press on its collider plays
// sound on the effect channel, unless a UI element lies under the pointer. It reports nothing; the
// level controller silences it once the level is won.
#pragma once

#include "data/Sound.h"
#include "platform/engine/Engine.h"

namespace Pellar_Tavlin::Control {

class BrainTapPlaySound : public engine::Behaviour {
 public:
  Data::Sound sound;
  // Presses sound while this is set. Set from the start, so that a level won before this object's
  // first frame stays silent.
  bool m_canTapSound = true;

  static void Fields(engine::FieldTable<BrainTapPlaySound>& t);

  bool CanTapSound() const { return m_canTapSound; }
  void CanTapSound(bool value) { m_canTapSound = value; }

  void OnMouseDown() override;
};

}  // namespace Pellar_Tavlin::Control
