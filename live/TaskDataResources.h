// TaskDataResources: the season pass's current tasks. So far only what the menu asks: the current
// list (each task raising ActionComplete when it is done) and whether some reward can be collected.
// The list stays empty until the task catalogue comes with the season pass.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "live/ETaskType.h"
#include "platform/engine/object/Action.h"

namespace Pellar_Tavlin::Data {

struct TaskData {
  ETaskType type{};
  int32_t countCurrent = 0;
  int32_t countTarget = 0;
  bool isCollected = false;
  // Raised when the task becomes done.
  engine::Action<> ActionComplete;

  bool IsComplete() const { return countCurrent >= countTarget; }
  bool CanCollect() const { return IsComplete() && !isCollected; }
};

class TaskDataResources {
 public:
  std::vector<std::shared_ptr<TaskData>> listTaskDataCurrent;

  // The process-wide list (a fresh one for every runtime).
  static TaskDataResources& Instance();
  // Some current task is done and not yet collected.
  bool IsCanCollect() const;
};

}  // namespace Pellar_Tavlin::Data
