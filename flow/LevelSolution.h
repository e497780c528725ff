// LevelSolution: a level's recorded solution, kept as data on the level root beside its LevelMap. The
// solution is a list of timed moves on named objects below the root (tap a pin, drag one along its
// way, swipe across a rope); a second list holds one wrong first move that must lose the level. The
// runner's autoplay and the level tests perform the moves through the real input path, so a solution
// proves the level can be won by a player's touches.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"

namespace Pellar_Tavlin::Control {

enum class ESolutionMove : int32_t {
  TAP = 0,    // press and release over the object (pull a pin, turn a spin pin, take a bonus pin)
  DRAG = 1,   // press over the object, move the pointer by `by` over `seconds`, release
  SWIPE = 2,  // press at `from`, move to `to` over `seconds`, release (cuts the ropes it crosses)
  WAIT = 3,   // nothing: lets the pieces settle before the next move
  // press over the object, move the pointer onto `target` (another object, followed while it moves)
  // or onto `point` over `seconds`, keep it there `hold` seconds, release
  DRAG_TO = 4,
  // press over the object, then for `seconds` keep the pointer level with `target`'s centre (its x,
  // the press's height), release: a catcher kept under a falling object
  FOLLOW = 5,
};

struct SolutionStep {
  // Seconds of game time between the end of the previous move (or the level's first playable frame)
  // and this move.
  float wait = 0.5f;
  ESolutionMove move = ESolutionMove::TAP;
  // Slash-separated path below the level root ("Pins/Pin1"); the press lands on its drawn centre.
  std::string object;
  engine::Vector2 by;        // DRAG: pointer travel in world units
  engine::Vector2 from, to;  // SWIPE: world points relative to the level root
  float seconds = 0.3f;      // DRAG, SWIPE, DRAG_TO and FOLLOW: how long the pointer takes
  // DRAG_TO and FOLLOW: the object moved onto or followed, a path below the level root; DRAG_TO
  // without one moves onto `point` (a world point relative to the level root).
  std::string target;
  engine::Vector2 point;
  float hold = 0.0f;  // DRAG_TO: seconds the pointer stays on the target before it lifts
  // TAP: how many taps, `gap` seconds apart (a press on a number panel's plus three times).
  int32_t times = 1;
  float gap = 0.6f;

  static void Fields(engine::FieldTable<SolutionStep>& t);
};

class LevelSolution : public engine::Behaviour {
 public:
  std::vector<SolutionStep> steps;      // the winning order
  std::vector<SolutionStep> wrongMove;  // a first move after which the level is lost
  // How long after the last move the level may take to decide, in seconds of game time.
  float outcomeSeconds = 20.0f;

  static void Fields(engine::FieldTable<LevelSolution>& t);

  // "" when every step names an object that exists below the root (and a target where its move
  // needs one), every moving step has a positive length and every TAP at least one tap; otherwise
  // what is wrong, naming the list, the step and the path.
  std::string Validate() const;
};

// Registers LevelSolution and the move names.
void RegisterLevelSolution(engine::ComponentRegistry& registry);

}  // namespace Pellar_Tavlin::Control
