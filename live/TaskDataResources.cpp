#include "live/TaskDataResources.h"

#include "core/Catalogue.h"
#include "platform/engine/assets/ComponentRegistry.h"

namespace Pellar_Tavlin::Data {

namespace {
struct TaskSlot {
  TaskDataResources tasks;
  TaskSlot() = default;
  // The tasks' listeners are not copied: a copy starts with the same tasks.
  static void Fields(engine::FieldTable<TaskSlot>&) {}
};
}  // namespace

TaskDataResources& TaskDataResources::Instance() {
  if (!Catalogue<TaskSlot>::Loaded()) Catalogue<TaskSlot>::Set(std::make_unique<TaskSlot>());
  return Catalogue<TaskSlot>::Get("TaskDataResources").tasks;
}

bool TaskDataResources::IsCanCollect() const {
  for (const auto& task : listTaskDataCurrent)
    if (task && task->CanCollect()) return true;
  return false;
}

}  // namespace Pellar_Tavlin::Data
