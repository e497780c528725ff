#include "app/SolutionPlayer.h"

#include <algorithm>

#include "app/InputScript.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/system/Input.h"

using engine::Vector2;
using engine::Vector3;
using Pellar_Tavlin::Control::ESolutionMove;

namespace app {

SolutionPlayer::SolutionPlayer(Pellar_Tavlin::Control::LevelSolution* solution, std::vector<SolutionStep> steps)
    : solution_(solution), steps_(std::move(steps)) {}

Vector2 SolutionPlayer::ToScreen(Vector3 world) const {
  engine::Camera* cam = engine::Camera::main();
  if (!cam) return Vector2(world.x, world.y);
  const Vector3 s = cam->WorldToScreenPoint(world);
  return Vector2(s.x, s.y);
}

void SolutionPlayer::BeforeFrame(float dt) {
  engine::InputSource& in = engine::Input::source();
  if (pressed_ && releaseNext_) {
    in.MouseButton(0, false, ToScreen(to_));
    pressed_ = releaseNext_ = false;
    waited_ = 0.0f;
    return;
  }
  if (pressed_) {
    elapsed_ += dt;
    const float t = length_ > 0.0f ? std::min(1.0f, elapsed_ / length_) : 1.0f;
    const Vector2 p = ToScreen(Vector3::Lerp(from_, to_, t));
    in.MouseMove(p);
    if (t >= 1.0f) releaseNext_ = true;  // the last position is held for one frame, then lifted
    return;
  }
  if (next_ >= steps_.size()) return;
  if (!solution_) {
    error_ = "the level was destroyed before its moves were made";
    next_ = steps_.size();
    return;
  }
  waited_ += dt;
  const SolutionStep& s = steps_[next_];
  if (waited_ + 1e-4f < s.wait) return;
  ++next_;
  Start(s);
}

void SolutionPlayer::Start(const SolutionStep& s) {
  engine::InputSource& in = engine::Input::source();
  engine::Transform* root = solution_->transform();
  elapsed_ = 0.0f;
  switch (s.move) {
    case ESolutionMove::WAIT: waited_ = 0.0f; return;
    case ESolutionMove::TAP:
    case ESolutionMove::DRAG: {
      engine::Transform* t = root->Find(s.object);
      if (!t || !t->gameObject()->activeInHierarchy()) {
        error_ = "no active object '" + s.object + "' below " + solution_->gameObject()->name();
        waited_ = 0.0f;
        return;
      }
      const Vector3 at = WorldCentreOf(t->gameObject());
      from_ = at;
      to_ = s.move == ESolutionMove::DRAG ? at + Vector3(s.by.x, s.by.y, 0.0f) : at;
      length_ = s.move == ESolutionMove::DRAG ? s.seconds : 0.0f;
      break;
    }
    case ESolutionMove::SWIPE: {
      const Vector3 base = root->position();
      from_ = base + Vector3(s.from.x, s.from.y, 0.0f);
      to_ = base + Vector3(s.to.x, s.to.y, 0.0f);
      length_ = s.seconds;
      break;
    }
  }
  const Vector2 p = ToScreen(from_);
  in.MouseMove(p);
  in.MouseButton(0, true, p);
  pressed_ = true;
  releaseNext_ = length_ <= 0.0f;
}

}  // namespace app
