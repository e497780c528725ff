#include "live/TaskDataResources.h"

#include <algorithm>
#include <climits>

#include "core/Catalogue.h"
#include "data/PlayerPrefsAdapter.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/system/PlayerPrefs.h"

namespace Pellar_Tavlin::Data {

namespace {
struct TaskSlot {
  TaskDataResources tasks;
  TaskSlot() = default;
  // The tasks' listeners are not copied: a copy starts with the same tasks.
  static void Fields(engine::FieldTable<TaskSlot>&) {}
};

std::string CurrentKey(std::size_t index) {
  return std::string(TaskDataResources::key) + "current_" + std::to_string(index);
}
}  // namespace

int32_t TaskData::Value() const { return engine::PlayerPrefs::GetInt(id + "task_data_value", 0); }
void TaskData::Value(int32_t value) const { engine::PlayerPrefs::SetInt(id + "task_data_value", value); }
bool TaskData::IsClaimed() const {
  return Pellar::Drumo::Adapter::PlayerPrefsAdapter::GetBool(id + "task_data_is_claimed", false);
}
void TaskData::IsClaimed(bool value) const {
  Pellar::Drumo::Adapter::PlayerPrefsAdapter::SetBool(id + "task_data_is_claimed", value);
}

void TaskData::UpdateCount(int32_t n) {
  const int64_t next = static_cast<int64_t>(Value()) + n;
  if (next < count) {
    Value(static_cast<int32_t>(std::max<int64_t>(next, INT32_MIN)));
    return;
  }
  Value(count);
  ActionComplete.Invoke();
}

TaskDataResources& TaskDataResources::Instance() {
  if (!Catalogue<TaskSlot>::Loaded()) Catalogue<TaskSlot>::Set(std::make_unique<TaskSlot>());
  return Catalogue<TaskSlot>::Get("TaskDataResources").tasks;
}

bool TaskDataResources::IsCanCollect() const {
  for (const auto& task : listTaskDataCurrent)
    if (task && task->CanCollect()) return true;
  return false;
}

std::shared_ptr<TaskData> TaskDataResources::GetDataByID(const std::string& id) const {
  for (const auto& task : listAllData)
    if (task && task->id == id) return task;
  return nullptr;
}

std::vector<std::shared_ptr<TaskData>> TaskDataResources::GetDataByType(ETaskType type) const {
  std::vector<std::shared_ptr<TaskData>> result;
  for (const auto& task : listAllData)
    if (task && task->type == type) result.push_back(task);
  return result;
}

void TaskDataResources::UpdateTaskCountByType(ETaskType type, int32_t n) {
  for (const auto& task : GetDataByType(type)) task->UpdateCount(n);
}

int32_t TaskDataResources::Count() const { return engine::PlayerPrefs::GetInt(std::string(key) + "count", 5); }
void TaskDataResources::Count(int32_t value) const { engine::PlayerPrefs::SetInt(std::string(key) + "count", value); }

void TaskDataResources::LoadData() {
  listTaskDataCurrent.clear();
  const int32_t count = Count();
  for (int32_t i = 0; i < count; ++i) {
    const std::string id = engine::PlayerPrefs::GetString(CurrentKey(static_cast<std::size_t>(i)), "");
    if (id.empty()) continue;
    if (auto task = GetDataByID(id)) listTaskDataCurrent.push_back(std::move(task));
  }
}

void TaskDataResources::SaveData() const {
  // The length goes with the ids: a shorter list must not leave older ids to be read back.
  Count(static_cast<int32_t>(listTaskDataCurrent.size()));
  for (std::size_t i = 0; i < listTaskDataCurrent.size(); ++i)
    engine::PlayerPrefs::SetString(CurrentKey(i), listTaskDataCurrent[i]->id);
}

void TaskDataResources::Restore(const std::string& id, bool isClaimed, int32_t value) {
  std::shared_ptr<TaskData> task = GetDataByID(id);
  if (!task) return;
  task->IsClaimed(isClaimed);
  task->Value(value);
  listTaskDataCurrent.push_back(std::move(task));
}

}  // namespace Pellar_Tavlin::Data
