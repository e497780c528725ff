// SolutionPlayer: performs the moves of a level's recorded solution (LevelSolution) through the input
// source, as a player's finger would: a press on the named object's drawn centre, a drag or a swipe
// moved a little every frame, a release. The autoplay and the level tests drive it once per frame.
#pragma once

#include <string>
#include <vector>

#include "flow/LevelSolution.h"
#include "platform/engine/Engine.h"

namespace app {

class SolutionPlayer {
 public:
  using SolutionStep = Pellar_Tavlin::Control::SolutionStep;

  SolutionPlayer() = default;
  // Plays `steps` on the level that holds `solution`; the first move waits its `wait` from the first
  // BeforeFrame call. A TAP of several `times` plays as that many taps, `gap` seconds apart.
  SolutionPlayer(Pellar_Tavlin::Control::LevelSolution* solution, std::vector<SolutionStep> steps);

  // Before a frame of `dt` seconds of game time: releases what the last frame pressed, moves a drag
  // on, and starts the next move when its wait is over. A level that is gone ends the play.
  void BeforeFrame(float dt);
  // Ends the play where it is: a pointer a move holds is lifted, and no further move is made (a level
  // won in the middle of a drag must not leave the next one's first press swallowed).
  void Stop();
  // Every move was made and the pointer is up.
  bool Finished() const { return next_ >= steps_.size() && !pressed_; }
  // What went wrong ("" when nothing did): a named object that was not found when its move came.
  const std::string& error() const { return error_; }
  std::size_t movesMade() const { return next_; }

 private:
  void Start(const SolutionStep& s);
  engine::Vector2 ToScreen(engine::Vector3 world) const;
  // Where the pointer is now: the tap's screen point, or the move's world point on the screen.
  engine::Vector2 Pointer() const;
  // DRAG_TO and FOLLOW: the target's centre now (the last one seen once it is gone), or the point.
  engine::Vector3 TargetNow();

  engine::Ref<Pellar_Tavlin::Control::LevelSolution> solution_;
  std::vector<SolutionStep> steps_;
  std::size_t next_ = 0;
  float waited_ = 0.0f;
  bool pressed_ = false;
  bool releaseNext_ = false;  // a tap lifts in the frame after its press
  // The move under way: pointer from -> to (world) over length seconds.
  engine::Vector3 from_, to_;
  float length_ = 0.0f, elapsed_ = 0.0f;
  Pellar_Tavlin::Control::ESolutionMove move_ = Pellar_Tavlin::Control::ESolutionMove::TAP;
  engine::Ref<engine::SceneObject> target_;  // DRAG_TO and FOLLOW
  bool hasTarget_ = false;
  float hold_ = 0.0f;
  bool screenTap_ = false;  // a TAP presses a screen point (UI objects sit on their canvas's camera)
  engine::Vector2 tapScreen_;
  std::string error_;
};

}  // namespace app
