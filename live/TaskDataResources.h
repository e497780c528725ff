// TaskDataResources: the season pass's tasks, loaded once by path "TaskDataResources". Five groups
// (normal, easy, medium, hard, conditional) each name their main tasks and their fallback tasks;
// from them a current list of five is drawn, one per group, and kept in the prefs store by id.
// Game actions advance every catalogue task of their type (the pass's progress reports); a full
// task can be claimed in the task popup for pass experience.
//
// In the asset every task is written once, as {"class": "<kind>", "id": ..., ...}, and the groups
// list task ids, so one task object can sit in a main list and a fallback list.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "live/ETaskType.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/object/Action.h"

namespace Pellar_Tavlin::Data {

enum class ETaskLevel : int32_t { NORMAL = 0, EASY = 1, MEDIUM = 2, HARD = 3, CONDITION = 4 };

class TaskData {
 public:
  TaskData() = default;
  virtual ~TaskData() = default;

  std::string id;  // unique in the catalogue; prefixes the task's stored values
  ETaskType type{};
  int32_t count = 1;    // target
  int32_t reward = 10;  // base reward in pass experience
  std::string desc;     // the row shows the term "Txt_TaskItem_Desc_" + desc
  // Raised when progress reaches the target, and again on every further report while full.
  engine::Action<> ActionComplete;

  const std::string& ID() const { return id; }
  ETaskType Type() const { return type; }
  int32_t Count() const { return count; }
  const std::string& Desc() const { return desc; }

  // Progress, stored under id + "task_data_value" (absent 0), and the claimed flag, stored under
  // id + "task_data_is_claimed" (absent false).
  int32_t Value() const;
  void Value(int32_t value) const;
  bool IsClaimed() const;
  void IsClaimed(bool value) const;

  bool IsCompleted() const { return Value() >= count; }
  bool CanCollect() const { return IsCompleted() && !IsClaimed(); }
  // ceil(RoyalPassGame::CoefExpCurrent() * reward), in 32-bit float as the pass computes it.
  int32_t Reward() const;

  // Adds to the progress, capped at the target; at the target it raises ActionComplete, again on
  // every further call while the task stays full.
  void UpdateCount(int32_t n);
  // Fills the task without raising ActionComplete (a skip).
  void AddFull();
  void Claim();
  // Progress 0, not claimed.
  void Reset();

  // Whether the task may be offered now.
  virtual bool IsHave() const { return true; }
  // A copy of the task without its listeners.
  virtual std::unique_ptr<TaskData> Clone() const;

  static void Fields(engine::FieldTable<TaskData>& t);
};

// Offered once the current level number reaches level.
class TaskCompleteLevelData : public TaskData {
 public:
  int32_t level = 50;
  bool IsHave() const override;
  std::unique_ptr<TaskData> Clone() const override;
  static void Fields(engine::FieldTable<TaskCompleteLevelData>& t);
};

// Offered while the pet collection has an egg to collect.
class TaskGetEggData : public TaskData {
 public:
  bool IsHave() const override;
  std::unique_ptr<TaskData> Clone() const override;
  static void Fields(engine::FieldTable<TaskGetEggData>& t);
};

// Offered while the decor catalogue has an item for a random puzzle piece.
class TaskGetPuzzleData : public TaskData {
 public:
  bool IsHave() const override;
  std::unique_ptr<TaskData> Clone() const override;
  static void Fields(engine::FieldTable<TaskGetPuzzleData>& t);
};

// Offered while a current pet with a level is set and it can be upgraded.
class TaskUpgragePetData : public TaskData {
 public:
  bool IsHave() const override;
  std::unique_ptr<TaskData> Clone() const override;
  static void Fields(engine::FieldTable<TaskUpgragePetData>& t);
};

// Offered while a current pet with a level is set.
class TaskWinLevelWithPetData : public TaskData {
 public:
  bool IsHave() const override;
  std::unique_ptr<TaskData> Clone() const override;
  static void Fields(engine::FieldTable<TaskWinLevelWithPetData>& t);
};

struct TaskGroupData {
  ETaskLevel level = ETaskLevel::NORMAL;
  // In the asset the lists name their tasks by id ("listTaskMain", "listTaskPrevetive"); loading
  // resolves them into the lists below.
  std::vector<std::string> idsTaskMain;
  std::vector<std::string> idsTaskPrevetive;
  std::vector<std::shared_ptr<TaskData>> listTaskMain;
  std::vector<std::shared_ptr<TaskData>> listTaskPrevetive;  // fallback when no main task can be offered
  std::shared_ptr<TaskData> taskRandom;                      // the current pick, in memory only

  const std::vector<std::shared_ptr<TaskData>>& ListTaskMain() const { return listTaskMain; }
  const std::vector<std::shared_ptr<TaskData>>& ListTaskPrevetive() const { return listTaskPrevetive; }

  // The group's pick, kept once made: a main task whose IsHave holds (and, with an exclusion list,
  // whose type differs from every excluded task's), else any fallback task, else none.
  std::shared_ptr<TaskData> GetTaskRandom();
  std::shared_ptr<TaskData> GetTaskRandom(const std::vector<std::shared_ptr<TaskData>>& exclude);
  // Forgets the pick.
  void Reset();

  static void Fields(engine::FieldTable<TaskGroupData>& t);
};

class TaskDataResources {
 public:
  static constexpr const char* path = "TaskDataResources";
  static constexpr const char* key = "task_data_resources_";

  // Every task once, as the asset writes them; loading moves them into the groups.
  std::vector<std::unique_ptr<TaskData>> listTask;
  TaskGroupData taskGroupNormalData{ETaskLevel::NORMAL};
  TaskGroupData taskGroupEasyData{ETaskLevel::EASY};
  TaskGroupData taskGroupMediumData{ETaskLevel::MEDIUM};
  TaskGroupData taskGroupHardData{ETaskLevel::HARD};
  TaskGroupData taskGroupConditionData{ETaskLevel::CONDITION};
  // The current tasks, in draw order.
  std::vector<std::shared_ptr<TaskData>> listTaskDataCurrent;
  // Every task of the groups: the five main lists whole, in group order, then the fallback tasks
  // not already there. Built on first use while empty.
  std::vector<std::shared_ptr<TaskData>> listAllData;

  TaskDataResources() = default;
  // A copy holds copies of the tasks (without their listeners), grouped as in the original.
  TaskDataResources(const TaskDataResources& other);
  TaskDataResources& operator=(const TaskDataResources&) = delete;

  // The process-wide catalogue (a fresh one for every runtime).
  static TaskDataResources& Instance();
  // Installs a catalogue (tests); nullptr drops it so the next Instance loads the asset again.
  static void Install(std::unique_ptr<TaskDataResources> catalogue);

  std::vector<std::shared_ptr<TaskData>>& ListTaskDataCurrent() { return listTaskDataCurrent; }
  std::vector<std::shared_ptr<TaskData>>& ListAllData();

  // Makes sure a current list exists: the stored one, else a new draw.
  void CheckTask();
  // Draws a new current list and clears its tasks' progress.
  void Reset();
  // Draws the five tasks (medium, conditional, easy, hard, then normal excluding the types drawn)
  // and stores their count and ids.
  void GetRandom();

  // Some current task is done and not yet claimed.
  bool IsCanCollect() const;
  // The first catalogue task with that id; null when none has it.
  std::shared_ptr<TaskData> GetDataByID(const std::string& id);
  // Every catalogue task of that type, in catalogue order.
  std::vector<std::shared_ptr<TaskData>> GetDataByType(ETaskType type);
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

  // Reading the asset: the task kinds and the enumerations by name.
  static void Fields(engine::FieldTable<TaskDataResources>& t);
  static void RegisterTaskKinds(engine::ComponentRegistry& registry);
  // Resolves the groups' ids against the asset's tasks; an id no task has is an authoring fault,
  // logged as an error and skipped.
  void OnLoaded();

  // Every task the catalogue owns, each once (the asset's tasks after loading).
  const std::vector<std::shared_ptr<TaskData>>& Tasks() const { return tasks_; }

 private:
  void Restore(const std::string& id, bool isClaimed, int32_t value);
  TaskGroupData* Groups(std::size_t index);
  std::vector<std::shared_ptr<TaskData>> tasks_;
};

}  // namespace Pellar_Tavlin::Data
