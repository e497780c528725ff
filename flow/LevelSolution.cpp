/*
 * Ties the solution data to the engine and checks it. The Fields functions name the members for
 * the field table, RegisterLevelSolution adds the component and its move names, and Validate tests
 * both step lists against the objects below the level root. Validate stops at the first problem
 * and returns it as text; it performs no move.
 */
#include "flow/LevelSolution.h"

namespace Pellar_Tavlin::Control {

void SolutionStep::Fields(engine::FieldTable<SolutionStep>& t) {
  t.Field("wait", &SolutionStep::wait)
      .Field("move", &SolutionStep::move)
      .Field("object", &SolutionStep::object)
      .Field("by", &SolutionStep::by)
      .Field("from", &SolutionStep::from)
      .Field("to", &SolutionStep::to)
      .Field("seconds", &SolutionStep::seconds)
      .Field("target", &SolutionStep::target)
      .Field("point", &SolutionStep::point)
      .Field("hold", &SolutionStep::hold)
      .Field("times", &SolutionStep::times, 1)
      .Field("gap", &SolutionStep::gap, 0.6f);
}

void LevelSolution::Fields(engine::FieldTable<LevelSolution>& t) {
  t.Field("steps", &LevelSolution::steps)
      .Field("wrongMove", &LevelSolution::wrongMove)
      .Field("outcomeSeconds", &LevelSolution::outcomeSeconds);
}

std::string LevelSolution::Validate() const {
  // Shared by both lists; name only goes into the message, so a fault in the second wrong step is
  // reported under wrongMove[1].
  auto check = [this](const std::vector<SolutionStep>& list, const char* name) -> std::string {
    for (std::size_t i = 0; i < list.size(); ++i) {
      const SolutionStep& s = list[i];
      const std::string where = gameObject()->name() + " " + name + "[" + std::to_string(i) + "]";
      if (s.wait < 0.0f) return where + ": wait is negative";
      const bool onObject = s.move == ESolutionMove::TAP || s.move == ESolutionMove::DRAG ||
                            s.move == ESolutionMove::DRAG_TO || s.move == ESolutionMove::FOLLOW;
      if (onObject) {
        if (s.object.empty()) return where + ": no object";
        if (!transform()->Find(s.object)) return where + ": no object '" + s.object + "' below the level";
      }
      if (s.move == ESolutionMove::FOLLOW && s.target.empty()) return where + ": no target to follow";
      // Tested whatever the move is: a path that is filled in has to resolve. An empty one passes,
      // as DRAG_TO may use point instead.
      if (!s.target.empty() && !transform()->Find(s.target))
        return where + ": no target '" + s.target + "' below the level";
      const bool moving = s.move == ESolutionMove::DRAG || s.move == ESolutionMove::SWIPE ||
                          s.move == ESolutionMove::DRAG_TO || s.move == ESolutionMove::FOLLOW;
      // The negated comparison refuses NaN as well as zero and negative lengths; testing seconds
      // <= 0 would let NaN through.
      if (moving && !(s.seconds > 0.0f)) return where + ": seconds must be positive";
      if (s.move == ESolutionMove::TAP && s.times < 1) return where + ": times must be at least 1";
      if (s.hold < 0.0f || s.gap < 0.0f) return where + ": hold and gap must not be negative";
    }
    return "";
  };
  if (steps.empty()) return gameObject()->name() + ": the solution has no steps";
  if (std::string e = check(steps, "steps"); !e.empty()) return e;
  // wrongMove may be empty: the loop then runs zero times and the result is "", while empty steps
  // were refused above.
  return check(wrongMove, "wrongMove");
}

void RegisterLevelSolution(engine::ComponentRegistry& registry) {
  registry.Enum<ESolutionMove>({{"TAP", ESolutionMove::TAP},
                                {"DRAG", ESolutionMove::DRAG},
                                {"SWIPE", ESolutionMove::SWIPE},
                                {"WAIT", ESolutionMove::WAIT},
                                {"DRAG_TO", ESolutionMove::DRAG_TO},
                                {"FOLLOW", ESolutionMove::FOLLOW}});
  registry.Register<LevelSolution>("LevelSolution");
}

}  // namespace Pellar_Tavlin::Control
