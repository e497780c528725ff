/*
 * Turns a per-frame position test against a fixed rectangle into a one-time notification. Start
 * reads the camera corner once, so later camera changes do not move the rectangle. Update tests
 * against it until _call is set, and nothing here clears that flag.
 */
#include "brain/BrainOutSideScreen.h"

#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/render/Camera.h"

namespace Pellar_Tavlin::Control {

void BrainOutSideScreen::Fields(engine::FieldTable<BrainOutSideScreen>& t) {
  t.Field("ignoreCheckWin", &BrainOutSideScreen::ignoreCheckWin)
      .Field("onVisible", &BrainOutSideScreen::onVisible)
      .Field("_offset", &BrainOutSideScreen::_offset)
      .Field("_y", &BrainOutSideScreen::_y);
}

void BrainOutSideScreen::Report() { onWinCheck(); }

void BrainOutSideScreen::Start() {
  engine::Camera* camera = engine::Camera::main();
  hasBounds_ = camera != nullptr;
  if (camera) _stageDimensions = camera->ViewportToWorldPoint(engine::Vector3(1.0f, 1.0f, 0.0f));
}

void BrainOutSideScreen::Update() {
  if (_call || !hasBounds_) return;
  const engine::Vector3 p = transform()->position();
  const float right = _stageDimensions.x + _offset;
  const float top = _stageDimensions.y + _offset;
  // With a corner of (5, 9) and an _offset of 1, the object is inside while -6 < x < 6 and -10 < y
  // < 10; x = 6 already counts as out.
  if (p.x > -right && p.x < right && p.y > -top && p.y < top) return;
  // Marked first: a listener that moves the object or re-enters the frame cannot fire it again.
  _call = true;
  if (!ignoreCheckWin) Report();
  onVisible.Invoke();
}

}  // namespace Pellar_Tavlin::Control
