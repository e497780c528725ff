// BrainTapPlaySound: an object of a brain level that sounds when tapped. It reports nothing; the level
// controller silences it once the level is won.
#pragma once

#include "platform/engine/Engine.h"

namespace Pellar_Tavlin::Control {

class BrainTapPlaySound : public engine::Behaviour {
 public:
  // Taps sound while this is set. Set from the start, so that a level won before this object's first
  // frame stays silent.
  bool m_canTapSound = true;

  bool CanTapSound() const { return m_canTapSound; }
  void CanTapSound(bool value) { m_canTapSound = value; }
};

}  // namespace Pellar_Tavlin::Control
