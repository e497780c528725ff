// BrainOutSideScreen: an object of a brain level to be pushed off the screen. Each frame until it has
// left, it compares its position with the screen bounds (the main camera's top-right world point,
// taken at start, mirrored around the world origin and widened by _offset); once out it fires once:
// onWinCheck (unless ignoreCheckWin), then onVisible. The level controller sets onWinCheck when the
// level is created, before this object wakes, and counts every such object, ignoring ones included.
#pragma once

#include "platform/engine/Engine.h"
#include "platform/engine/assets/TemplateEvent.h"

namespace Pellar_Tavlin::Control {

class BrainOutSideScreen : public engine::Behaviour {
 public:
  bool ignoreCheckWin = false;  // leaving raises onVisible only
  engine::TemplateEvent onVisible;
  engine::Action<> onWinCheck;
  float _offset = 0.0f;  // how far past the screen edge the object must be
  engine::Vector3 _stageDimensions;  // the screen's top-right corner in the world
  float _y = 0.0f;
  bool _call = false;  // fired

  static void Fields(engine::FieldTable<BrainOutSideScreen>& t);

  // Report raises onWinCheck: the screen-bounds check calls it once the object is out.
  void Report();

  void Start() override;
  void Update() override;

 private:
  // Without a main camera at start the bounds are unknown and the object never fires.
  bool hasBounds_ = false;
};

}  // namespace Pellar_Tavlin::Control
