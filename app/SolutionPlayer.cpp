/*
 * Plays a level's recorded steps as mouse input, one BeforeFrame call at a time. With the button
 * up, BeforeFrame counts waited_ up to the next step's wait and hands the step to Start, which
 * finds the object and presses. Later calls move the pointer, and releaseNext_ makes the call
 * after the last move lift the button. A step whose object is missing sets error_ and is skipped,
 * while a lost solution ends the whole run.
 */
#include "app/SolutionPlayer.h"

#include <algorithm>

#include "app/InputScript.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/system/Input.h"

using engine::Vector2;
using engine::Vector3;
using Pellar_Tavlin::Control::ESolutionMove;

namespace app {

// Unrolls repeated taps into single ones: a tap with times 3, wait 1 and gap 0.2 becomes three
// steps waiting 1, 0.2 and 0.2 seconds. A times below 1 still gives one tap.
SolutionPlayer::SolutionPlayer(Pellar_Tavlin::Control::LevelSolution* solution, std::vector<SolutionStep> steps)
    : solution_(solution) {
  for (const SolutionStep& s : steps) {
    steps_.push_back(s);
    if (s.move != ESolutionMove::TAP) continue;
    steps_.back().times = 1;
    for (int32_t i = 1; i < s.times; ++i) {
      SolutionStep again = s;
      again.times = 1;
      again.wait = s.gap;
      steps_.push_back(again);
    }
  }
}

// Lifts a held button before dropping the remaining steps, so the input source is not left with
// the button down.
void SolutionPlayer::Stop() {
  if (pressed_) engine::Input::source().MouseButton(0, false, Pointer());
  pressed_ = releaseNext_ = false;
  next_ = steps_.size();
}

Vector2 SolutionPlayer::Pointer() const { return screenTap_ ? tapScreen_ : ToScreen(to_); }

// Refreshes to_ while the target is active; once it is destroyed or inactive, its last known
// centre stays in use.
Vector3 SolutionPlayer::TargetNow() {
  if (!hasTarget_) return to_;
  if (engine::SceneObject* t = target_.get(); t && t->activeInHierarchy()) to_ = WorldCentreOf(t);
  return to_;
}

Vector2 SolutionPlayer::ToScreen(Vector3 world) const {
  engine::Camera* cam = engine::Camera::main();
  if (!cam) return Vector2(world.x, world.y);
  const Vector3 s = cam->WorldToScreenPoint(world);
  return Vector2(s.x, s.y);
}

void SolutionPlayer::BeforeFrame(float dt) {
  engine::InputSource& in = engine::Input::source();
  // The release takes a call of its own, so it never shares one with the next press, and the next
  // step's wait counts from here.
  if (pressed_ && releaseNext_) {
    in.MouseButton(0, false, Pointer());
    pressed_ = releaseNext_ = false;
    waited_ = 0.0f;
    return;
  }
  // The end point is read again on each call, so a moving target is still met. With length_ 1 and
  // hold_ 0.5 the pointer arrives after 1 s and stays on the target until 1.5 s.
  if (pressed_ && move_ == ESolutionMove::DRAG_TO) {
    elapsed_ += dt;
    const float t = std::min(1.0f, elapsed_ / length_);
    const Vector3 onto = TargetNow();
    in.MouseMove(ToScreen(Vector3::Lerp(from_, onto, t)));
    if (elapsed_ >= length_ + hold_) releaseNext_ = true;
    return;
  }
  // Only x follows the target; y and z stay where the object was grabbed.
  if (pressed_ && move_ == ESolutionMove::FOLLOW) {
    elapsed_ += dt;
    const Vector3 followed = TargetNow();
    to_ = Vector3(followed.x, from_.y, from_.z);
    in.MouseMove(ToScreen(to_));
    if (elapsed_ >= length_) releaseNext_ = true;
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
  // The small tolerance absorbs rounding in the summed frame times, which could otherwise delay a
  // step by one frame.
  if (waited_ + 1e-4f < s.wait) return;
  // Moves on before starting, so a step that fails in Start is not tried again.
  ++next_;
  Start(s);
}

void SolutionPlayer::Start(const SolutionStep& s) {
  engine::InputSource& in = engine::Input::source();
  engine::Transform* root = solution_->transform();
  elapsed_ = 0.0f;
  move_ = s.move;
  screenTap_ = false;
  hasTarget_ = false;
  target_ = nullptr;
  hold_ = s.hold;
  switch (s.move) {
    // The waiting was already done in BeforeFrame; only the count restarts for the next step.
    case ESolutionMove::WAIT: waited_ = 0.0f; return;
    case ESolutionMove::DRAG_TO:
    case ESolutionMove::FOLLOW: {
      engine::Transform* t = root->Find(s.object);
      if (!t || !t->gameObject()->activeInHierarchy()) {
        error_ = "no active object '" + s.object + "' below " + solution_->gameObject()->name();
        waited_ = 0.0f;
        return;
      }
      from_ = WorldCentreOf(t->gameObject());
      length_ = s.seconds;
      if (!s.target.empty()) {
        engine::Transform* onto = root->Find(s.target);
        if (!onto) {
          error_ = "no object '" + s.target + "' below " + solution_->gameObject()->name();
          waited_ = 0.0f;
          return;
        }
        target_ = onto->gameObject();
        hasTarget_ = true;
        to_ = WorldCentreOf(onto->gameObject());
      } else {
        to_ = root->position() + Vector3(s.point.x, s.point.y, 0.0f);
      }
      const Vector2 p = ToScreen(from_);
      in.MouseMove(p);
      in.MouseButton(0, true, p);
      pressed_ = true;
      releaseNext_ = false;
      return;
    }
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
      // A drag's end is relative to the object's centre: from (1, 2), a by of (3, 0) ends at (4,
      // 2). Swipe points are relative to the level's root instead.
      to_ = s.move == ESolutionMove::DRAG ? at + Vector3(s.by.x, s.by.y, 0.0f) : at;
      length_ = s.move == ESolutionMove::DRAG ? s.seconds : 0.0f;
      if (s.move == ESolutionMove::TAP) {
        // A button on a level canvas is pressed where its canvas's camera draws it.
        screenTap_ = true;
        tapScreen_ = ScreenCentreOf(t->gameObject());
        in.MouseMove(tapScreen_);
        in.MouseButton(0, true, tapScreen_);
        pressed_ = true;
        releaseNext_ = true;
        return;
      }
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
  // A drag or swipe of zero length skips the moves and is released at its end point on the next
  // call.
  releaseNext_ = length_ <= 0.0f;
}

}  // namespace app
