// TaskDataResources: the season pass's tasks. So far what the menu and the backup ask: the
// catalogue's tasks, the current list (each task raising ActionComplete when it is done) with its
// stored ids, whether some reward can be collected, and the restore of the current list from a
// backup. The catalogue stays empty until its task groups come with the season pass.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "live/ETaskType.h"
#include "platform/engine/object/Action.h"

namespace Pellar_Tavlin::Data {

struct TaskData {
  std::string id;  // unique in the catalogue; prefixes the task's stored values
  ETaskType type{};
  int32_t count = 1;  // target
  // Raised when the task becomes done.
  engine::Action<> ActionComplete;

  // Progress, stored under id + "task_data_value" (absent 0), and the claimed flag, stored under
  // id + "task_data_is_claimed" (absent false).
  int32_t Value() const;
  void Value(int32_t value) const;
  bool IsClaimed() const;
  void IsClaimed(bool value) const;

  // Adds to the progress, capped at the target; at the target it raises ActionComplete, again on
  // every further call while the task stays full.
  void UpdateCount(int32_t n);

  bool IsCompleted() const { return Value() >= count; }
  bool CanCollect() const { return IsCompleted() && !IsClaimed(); }
};

class TaskDataResources {
 public:
  static constexpr const char* key = "task_data_resources_";

  std::vector<std::shared_ptr<TaskData>> listTaskDataCurrent;
  // Every task of the catalogue.
  std::vector<std::shared_ptr<TaskData>> listAllData;

  // The process-wide list (a fresh one for every runtime).
  static TaskDataResources& Instance();
  // Some current task is done and not yet claimed.
  bool IsCanCollect() const;
  // The first catalogue task with that id; null when none has it.
  std::shared_ptr<TaskData> GetDataByID(const std::string& id) const;
  // Every catalogue task of that type, in catalogue order.
  std::vector<std::shared_ptr<TaskData>> GetDataByType(ETaskType type) const;
  // Advances every catalogue task of that type, current or not.
  void UpdateTaskCountByType(ETaskType type, int32_t n);

  // The number of stored current tasks, under key + "count" (absent 5).
  int32_t Count() const;
  void Count(int32_t value) const;
  // The current list from the stored ids (key + "current_" + index): empty and unknown ids are
  // skipped. SaveData stores the list's ids and its length.
  void LoadData();
  void SaveData() const;

  // Rebuilds the current list from backup records (each with id, isClaimed and value), in order:
  // the catalogue task of each id gets the record's claimed flag and progress; ids the catalogue
  // lacks are skipped. Then the list is stored.
  template <class Models>
  void BackUp(const Models& models) {
    listTaskDataCurrent.clear();
    for (const auto& model : models) Restore(model.id, model.isClaimed, model.value);
    SaveData();
  }

 private:
  void Restore(const std::string& id, bool isClaimed, int32_t value);
};

}  // namespace Pellar_Tavlin::Data
