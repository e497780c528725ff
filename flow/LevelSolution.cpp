#include "flow/LevelSolution.h"

namespace Pellar_Tavlin::Control {

void SolutionStep::Fields(engine::FieldTable<SolutionStep>& t) {
  t.Field("wait", &SolutionStep::wait)
      .Field("move", &SolutionStep::move)
      .Field("object", &SolutionStep::object)
      .Field("by", &SolutionStep::by)
      .Field("from", &SolutionStep::from)
      .Field("to", &SolutionStep::to)
      .Field("seconds", &SolutionStep::seconds);
}

void LevelSolution::Fields(engine::FieldTable<LevelSolution>& t) {
  t.Field("steps", &LevelSolution::steps)
      .Field("wrongMove", &LevelSolution::wrongMove)
      .Field("outcomeSeconds", &LevelSolution::outcomeSeconds);
}

std::string LevelSolution::Validate() const {
  auto check = [this](const std::vector<SolutionStep>& list, const char* name) -> std::string {
    for (std::size_t i = 0; i < list.size(); ++i) {
      const SolutionStep& s = list[i];
      const std::string where = gameObject()->name() + " " + name + "[" + std::to_string(i) + "]";
      if (s.wait < 0.0f) return where + ": wait is negative";
      if (s.move == ESolutionMove::TAP || s.move == ESolutionMove::DRAG) {
        if (s.object.empty()) return where + ": no object";
        if (!transform()->Find(s.object)) return where + ": no object '" + s.object + "' below the level";
      }
      if ((s.move == ESolutionMove::DRAG || s.move == ESolutionMove::SWIPE) && !(s.seconds > 0.0f))
        return where + ": seconds must be positive";
    }
    return "";
  };
  if (steps.empty()) return gameObject()->name() + ": the solution has no steps";
  if (std::string e = check(steps, "steps"); !e.empty()) return e;
  return check(wrongMove, "wrongMove");
}

void RegisterLevelSolution(engine::ComponentRegistry& registry) {
  registry.Enum<ESolutionMove>({{"TAP", ESolutionMove::TAP},
                                {"DRAG", ESolutionMove::DRAG},
                                {"SWIPE", ESolutionMove::SWIPE},
                                {"WAIT", ESolutionMove::WAIT}});
  registry.Register<LevelSolution>("LevelSolution");
}

}  // namespace Pellar_Tavlin::Control
