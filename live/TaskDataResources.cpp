/*
 * Turns the loaded tasks into a drawn current list and keeps their progress in the prefs store.
 * OnLoaded makes the asset's tasks shared and fills the groups by id; CheckTask then takes the
 * stored list through LoadData or draws one through Reset and GetRandom. Progress reports enter at
 * UpdateTaskCountByType and reach tasks through ListAllData, drawn or not. A task object holds its
 * definition and listeners, while progress and the claimed flag are read from the store by id on
 * each call, so a copy of a task shares them with its original.
 */
#include "live/TaskDataResources.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "core/Catalogue.h"
#include "data/GameData.h"
#include "data/PlayerPrefsAdapter.h"
#include "home/DecorResource.h"
#include "home/PetCollection.h"
#include "live/RoyalPassGame.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/system/Log.h"
#include "platform/engine/system/PlayerPrefs.h"

namespace Pellar_Tavlin::Data {

namespace {

// Index 2 gives "task_data_resources_current_2". LoadData and SaveData must build the same key, so
// both come here.
std::string CurrentKey(std::size_t index) {
  return std::string(TaskDataResources::key) + "current_" + std::to_string(index);
}

// Copies through the concrete kind. Each kind overrides Clone to call this with its own type; a
// kind that did not would come back as its base class, losing its own fields and its IsHave.
template <class Kind>
std::unique_ptr<TaskData> CloneOf(const Kind& task) {
  auto copy = std::make_unique<Kind>(task);
  copy->ActionComplete.Clear();
  return copy;
}

// Compares objects, not ids: two separate tasks with equal ids count as different.
bool Contains(const std::vector<std::shared_ptr<TaskData>>& list, const TaskData* task) {
  return std::any_of(list.begin(), list.end(), [task](const auto& t) { return t.get() == task; });
}

// The empty list is answered first, so the draw is made only when there is an index to choose.
std::shared_ptr<TaskData> PickOne(const std::vector<std::shared_ptr<TaskData>>& from) {
  if (from.empty()) return nullptr;
  return from[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int32_t>(from.size())))];
}

}  // namespace

// ---- Tasks ------------------------------------------------------------------------------------------------------

int32_t TaskData::Value() const { return engine::PlayerPrefs::GetInt(id + "task_data_value", 0); }
void TaskData::Value(int32_t value) const { engine::PlayerPrefs::SetInt(id + "task_data_value", value); }
bool TaskData::IsClaimed() const {
  return Pellar::Drumo::Adapter::PlayerPrefsAdapter::GetBool(id + "task_data_is_claimed", false);
}
void TaskData::IsClaimed(bool value) const {
  Pellar::Drumo::Adapter::PlayerPrefsAdapter::SetBool(id + "task_data_is_claimed", value);
}

// Rounds up: a coefficient of 1.5 and a reward of 15 give 22.5, so 23. Converting a float outside
// the int32 range is undefined in C++, hence the two limits before the cast. The tests are written
// negated so that NaN, which fails every comparison, is caught by the first one and gives
// INT32_MAX.
int32_t TaskData::Reward() const {
  const float reward32 = RoyalPassGame::CoefExpCurrent() * static_cast<float>(reward);
  const float up = std::ceil(reward32);
  if (!(up < 2147483648.0f)) return INT32_MAX;
  if (!(up >= -2147483648.0f)) return INT32_MIN;
  return static_cast<int32_t>(up);
}

// With count 5 and 3 stored, n = 1 stores 4 and raises nothing, while n = 4 reaches 7, stores 5
// and raises ActionComplete. The sum is made in 64 bits so that large values cannot overflow.
void TaskData::UpdateCount(int32_t n) {
  const int64_t next = static_cast<int64_t>(Value()) + n;
  if (next < count) {
    // Only the low end needs a limit: next is below count here, and count is itself an int32. A
    // negative n can take the progress below 0.
    Value(static_cast<int32_t>(std::max<int64_t>(next, INT32_MIN)));
    return;
  }
  // Stored before the listeners run, so a listener that reads Value or IsCompleted sees the full
  // task.
  Value(count);
  ActionComplete.Invoke();
}

void TaskData::AddFull() { Value(count); }
void TaskData::Claim() { IsClaimed(true); }
void TaskData::Reset() {
  Value(0);
  IsClaimed(false);
}

std::unique_ptr<TaskData> TaskData::Clone() const { return CloneOf(*this); }

void TaskData::Fields(engine::FieldTable<TaskData>& t) {
  t.Field("id", &TaskData::id)
      .Field("type", &TaskData::type)
      .Field("count", &TaskData::count, 1)
      .Field("reward", &TaskData::reward, 10)
      .Field("desc", &TaskData::desc);
}

bool TaskCompleteLevelData::IsHave() const { return GameData::LevelCurrent() >= level; }
std::unique_ptr<TaskData> TaskCompleteLevelData::Clone() const { return CloneOf(*this); }
void TaskCompleteLevelData::Fields(engine::FieldTable<TaskCompleteLevelData>& t) {
  t.Inherit<TaskData>().Field("level", &TaskCompleteLevelData::level, 50);
}

// The random pick serves only as a test that there is something to pick, and its result is
// dropped; the puzzle task below does the same.
bool TaskGetEggData::IsHave() const { return PetCollection::PickRandomEggCollect() != -1; }
std::unique_ptr<TaskData> TaskGetEggData::Clone() const { return CloneOf(*this); }
void TaskGetEggData::Fields(engine::FieldTable<TaskGetEggData>& t) { t.Inherit<TaskData>(); }

bool TaskGetPuzzleData::IsHave() const { return !DecorResource::Instance().GetRandomDecor().empty(); }
std::unique_ptr<TaskData> TaskGetPuzzleData::Clone() const { return CloneOf(*this); }
void TaskGetPuzzleData::Fields(engine::FieldTable<TaskGetPuzzleData>& t) { t.Inherit<TaskData>(); }

// The pet and its level are tested first, so IsCanUpgrage is asked only when both are set.
bool TaskUpgragePetData::IsHave() const {
  return GameData::CurrentPet() != -1 && GameData::PetLevel() != -1 && PetCollection::IsCanUpgrage();
}
std::unique_ptr<TaskData> TaskUpgragePetData::Clone() const { return CloneOf(*this); }
void TaskUpgragePetData::Fields(engine::FieldTable<TaskUpgragePetData>& t) { t.Inherit<TaskData>(); }

bool TaskWinLevelWithPetData::IsHave() const { return GameData::CurrentPet() != -1 && GameData::PetLevel() != -1; }
std::unique_ptr<TaskData> TaskWinLevelWithPetData::Clone() const { return CloneOf(*this); }
void TaskWinLevelWithPetData::Fields(engine::FieldTable<TaskWinLevelWithPetData>& t) { t.Inherit<TaskData>(); }

// ---- Groups -----------------------------------------------------------------------------------------------------

std::shared_ptr<TaskData> TaskGroupData::GetTaskRandom() { return GetTaskRandom({}); }

// Once a pick is held, exclude and IsHave no longer matter: the same task comes back until Reset,
// even if it could not be offered any more.
std::shared_ptr<TaskData> TaskGroupData::GetTaskRandom(const std::vector<std::shared_ptr<TaskData>>& exclude) {
  if (taskRandom) return taskRandom;
  std::vector<std::shared_ptr<TaskData>> candidates;
  for (const auto& task : listTaskMain) {
    if (!task || !task->IsHave()) continue;
    // Compares types, not ids, so two tasks that advance on the same action are not offered side
    // by side.
    const bool shared = std::any_of(exclude.begin(), exclude.end(),
                                    [&](const auto& other) { return other && other->type == task->type; });
    if (!shared) candidates.push_back(task);
  }
  // The fallback draw tests neither IsHave nor exclude, so a fallback task may share its type with
  // an excluded one. With both lists empty the pick stays null, and the next call tries again.
  taskRandom = candidates.empty() ? PickOne(listTaskPrevetive) : PickOne(candidates);
  return taskRandom;
}

void TaskGroupData::Reset() { taskRandom.reset(); }

void TaskGroupData::Fields(engine::FieldTable<TaskGroupData>& t) {
  t.Field("level", &TaskGroupData::level)
      .Field("listTaskMain", &TaskGroupData::idsTaskMain)
      .Field("listTaskPrevetive", &TaskGroupData::idsTaskPrevetive);
}

// ---- The catalogue ----------------------------------------------------------------------------------------------

TaskDataResources::TaskDataResources(const TaskDataResources& other) {
  // Each task is copied once; the lists point at the copies as the original's lists point at the
  // originals.
  std::vector<std::pair<const TaskData*, std::shared_ptr<TaskData>>> copies;
  // Remembers which copy belongs to which original, so a task found in a main list, a fallback
  // list and the current list becomes one shared copy instead of three.
  auto copyOf = [&copies](const std::shared_ptr<TaskData>& task) -> std::shared_ptr<TaskData> {
    if (!task) return nullptr;
    for (const auto& [from, to] : copies)
      if (from == task.get()) return to;
    copies.emplace_back(task.get(), std::shared_ptr<TaskData>(task->Clone()));
    return copies.back().second;
  };
  // These tasks are owned singly and so are cloned apart from copyOf. After OnLoaded the list is
  // empty and the tasks come from tasks_ instead.
  for (const auto& task : other.listTask)
    if (task) listTask.push_back(task->Clone());
  for (const auto& task : other.tasks_) tasks_.push_back(copyOf(task));
  for (std::size_t g = 0; g < 5; ++g) {
    // Groups is not const, so the cast is needed to reach it; the source group is only read.
    const TaskGroupData& from = *const_cast<TaskDataResources&>(other).Groups(g);
    TaskGroupData& to = *Groups(g);
    to.level = from.level;
    to.idsTaskMain = from.idsTaskMain;
    to.idsTaskPrevetive = from.idsTaskPrevetive;
    for (const auto& task : from.listTaskMain) to.listTaskMain.push_back(copyOf(task));
    for (const auto& task : from.listTaskPrevetive) to.listTaskPrevetive.push_back(copyOf(task));
    // Goes through copyOf too, so the group's pick and its entry in the current list stay the same
    // object in the copy.
    to.taskRandom = copyOf(from.taskRandom);
  }
  for (const auto& task : other.listTaskDataCurrent) listTaskDataCurrent.push_back(copyOf(task));
  for (const auto& task : other.listAllData) listAllData.push_back(copyOf(task));
}

// The order is normal, easy, medium, hard, conditional, matching the values of ETaskLevel. The
// names array in OnLoaded must keep the same order, or its errors would name the wrong group. The
// index is not checked and must be below 5.
TaskGroupData* TaskDataResources::Groups(std::size_t index) {
  TaskGroupData* groups[] = {&taskGroupNormalData, &taskGroupEasyData, &taskGroupMediumData, &taskGroupHardData,
                             &taskGroupConditionData};
  return groups[index];
}

void TaskDataResources::OnLoaded() {
  // The asset's tasks become shared: a task may sit in several lists.
  for (auto& task : listTask)
    if (task) tasks_.push_back(std::shared_ptr<TaskData>(std::move(task)));
  // What is left are moved-out or null pointers, so the list is dropped; tasks_ owns the tasks
  // from here on.
  listTask.clear();
  // The first task with the id wins.
  auto find = [this](const std::string& id) -> std::shared_ptr<TaskData> {
    for (const auto& task : tasks_)
      if (task->id == id) return task;
    return nullptr;
  };
  static constexpr const char* names[] = {"taskGroupNormalData", "taskGroupEasyData", "taskGroupMediumData",
                                          "taskGroupHardData", "taskGroupConditionData"};
  for (std::size_t g = 0; g < 5; ++g) {
    TaskGroupData& group = *Groups(g);
    auto resolve = [&](const std::vector<std::string>& ids, std::vector<std::shared_ptr<TaskData>>& into,
                       const char* list) {
      // A list that already holds tasks is left alone, so resolving again does not append its
      // tasks a second time.
      if (ids.empty() || !into.empty()) return;
      for (const std::string& id : ids) {
        if (std::shared_ptr<TaskData> task = find(id)) into.push_back(std::move(task));
        else
          engine::Log::Error(std::string(path) + ": " + names[g] + "." + list + " names no task '" + id + "'; skipped");
      }
    };
    resolve(group.idsTaskMain, group.listTaskMain, "listTaskMain");
    resolve(group.idsTaskPrevetive, group.listTaskPrevetive, "listTaskPrevetive");
  }
}

TaskDataResources& TaskDataResources::Instance() { return Catalogue<TaskDataResources>::Get(path); }

void TaskDataResources::Install(std::unique_ptr<TaskDataResources> catalogue) {
  Catalogue<TaskDataResources>::Set(std::move(catalogue));
}

std::vector<std::shared_ptr<TaskData>>& TaskDataResources::ListAllData() {
  // Built once and then kept: a later change to the groups' lists does not show here until
  // listAllData is emptied.
  if (!listAllData.empty()) return listAllData;
  for (std::size_t g = 0; g < 5; ++g)
    for (const auto& task : Groups(g)->listTaskMain)
      if (task) listAllData.push_back(task);
  // The main lists went in without a duplicate test, but a fallback task is added only if its
  // object is not there yet. Otherwise a task in both kinds of list would be advanced twice by one
  // report.
  for (std::size_t g = 0; g < 5; ++g)
    for (const auto& task : Groups(g)->listTaskPrevetive)
      if (task && !Contains(listAllData, task.get())) listAllData.push_back(task);
  return listAllData;
}

void TaskDataResources::CheckTask() {
  if (listTaskDataCurrent.empty()) LoadData();
  // Catches both cases that leave the list empty: nothing was stored, or none of the stored ids is
  // in the catalogue any more.
  if (listTaskDataCurrent.empty()) Reset();
}

// The order matters. GetRandom does nothing while the list has entries, and the groups would hand
// back their old picks if they were not reset first. Progress is cleared after the draw and only
// for the drawn tasks, which may have gathered some while not current; the other tasks keep
// theirs.
void TaskDataResources::Reset() {
  listTaskDataCurrent.clear();
  for (std::size_t g = 0; g < 5; ++g) Groups(g)->Reset();
  GetRandom();
  for (const auto& task : listTaskDataCurrent) task->Reset();
}

void TaskDataResources::GetRandom() {
  if (!listTaskDataCurrent.empty()) return;
  // A group without a pick adds nothing, so the list can be shorter than five.
  for (TaskGroupData* group : {&taskGroupMediumData, &taskGroupConditionData, &taskGroupEasyData, &taskGroupHardData})
    if (std::shared_ptr<TaskData> task = group->GetTaskRandom()) listTaskDataCurrent.push_back(std::move(task));
  // Drawn last so that the other picks can serve as the exclusion list: if one of them is a
  // COLLECT_COIN task, no main task of that type is chosen here.
  if (std::shared_ptr<TaskData> task = taskGroupNormalData.GetTaskRandom(listTaskDataCurrent))
    listTaskDataCurrent.push_back(std::move(task));
  SaveData();
}

bool TaskDataResources::IsCanCollect() const {
  for (const auto& task : listTaskDataCurrent)
    if (task && task->CanCollect()) return true;
  return false;
}

std::shared_ptr<TaskData> TaskDataResources::GetDataByID(const std::string& id) {
  for (const auto& task : ListAllData())
    if (task && task->id == id) return task;
  return nullptr;
}

std::vector<std::shared_ptr<TaskData>> TaskDataResources::GetDataByType(ETaskType type) {
  std::vector<std::shared_ptr<TaskData>> result;
  for (const auto& task : ListAllData())
    if (task && task->type == type) result.push_back(task);
  return result;
}

void TaskDataResources::UpdateTaskCountByType(ETaskType type, int32_t n) {
  // Loops over a list of its own, so a listener raised by UpdateCount can change the catalogue's
  // lists without disturbing the loop.
  for (const auto& task : GetDataByType(type)) task->UpdateCount(n);
}

// The default of 5 makes LoadData look at five places when no count has been stored.
int32_t TaskDataResources::Count() const { return engine::PlayerPrefs::GetInt(std::string(key) + "count", 5); }
void TaskDataResources::Count(int32_t value) const { engine::PlayerPrefs::SetInt(std::string(key) + "count", value); }

// Fills only the current list; the groups' own picks are not set from it.
void TaskDataResources::LoadData() {
  listTaskDataCurrent.clear();
  const int32_t count = Count();
  for (int32_t i = 0; i < count; ++i) {
    const std::string id = engine::PlayerPrefs::GetString(CurrentKey(static_cast<std::size_t>(i)), "");
    // Gaps close up: with a count of 3 and the ids "a", "" and "b", the list becomes a, b.
    if (id.empty()) continue;
    if (auto task = GetDataByID(id)) listTaskDataCurrent.push_back(std::move(task));
  }
}

// Entries are used without a null test, so whatever fills the list must leave nulls out, as
// GetRandom, LoadData and Restore do.
void TaskDataResources::SaveData() const {
  // The length goes with the ids: a shorter list must not leave older ids to be read back.
  Count(static_cast<int32_t>(listTaskDataCurrent.size()));
  for (std::size_t i = 0; i < listTaskDataCurrent.size(); ++i)
    engine::PlayerPrefs::SetString(CurrentKey(i), listTaskDataCurrent[i]->id);
}

// Writes the record's values straight to the store, past UpdateCount, so the progress is not
// capped at the target and no listener is raised. The list itself is stored by BackUp after the
// last record.
void TaskDataResources::Restore(const std::string& id, bool isClaimed, int32_t value) {
  std::shared_ptr<TaskData> task = GetDataByID(id);
  if (!task) return;
  task->IsClaimed(isClaimed);
  task->Value(value);
  listTaskDataCurrent.push_back(std::move(task));
}

void TaskDataResources::Fields(engine::FieldTable<TaskDataResources>& t) {
  t.Field("listTask", &TaskDataResources::listTask)
      .Field("taskGroupNormalData", &TaskDataResources::taskGroupNormalData)
      .Field("taskGroupEasyData", &TaskDataResources::taskGroupEasyData)
      .Field("taskGroupMediumData", &TaskDataResources::taskGroupMediumData)
      .Field("taskGroupHardData", &TaskDataResources::taskGroupHardData)
      .Field("taskGroupConditionData", &TaskDataResources::taskGroupConditionData);
}

// The strings must match the asset's class, level and type names letter for letter. A new task
// kind needs its own line here, next to its Clone and Fields.
void TaskDataResources::RegisterTaskKinds(engine::ComponentRegistry& registry) {
  registry.Strategy<TaskData, TaskData>("TaskData");
  registry.Strategy<TaskData, TaskCompleteLevelData>("TaskCompleteLevelData");
  registry.Strategy<TaskData, TaskGetEggData>("TaskGetEggData");
  registry.Strategy<TaskData, TaskGetPuzzleData>("TaskGetPuzzleData");
  registry.Strategy<TaskData, TaskUpgragePetData>("TaskUpgragePetData");
  registry.Strategy<TaskData, TaskWinLevelWithPetData>("TaskWinLevelWithPetData");
  registry.Enum<ETaskLevel>({{"NORMAL", ETaskLevel::NORMAL},
                             {"EASY", ETaskLevel::EASY},
                             {"MEDIUM", ETaskLevel::MEDIUM},
                             {"HARD", ETaskLevel::HARD},
                             {"CONDITION", ETaskLevel::CONDITION}});
  // A type added after UPGRAGE_YOUR_PET also needs kLastType in the catalogue check moved to it,
  // or the check refuses tasks that use it.
  registry.Enum<ETaskType>({{"PULL_THE_PIN", ETaskType::PULL_THE_PIN},
                            {"SAVE_DAUGHTER", ETaskType::SAVE_DAUGHTER},
                            {"FINISH_A_RACE_EVENT", ETaskType::FINISH_A_RACE_EVENT},
                            {"COMPLETE_A_WIN_STREAK", ETaskType::COMPLETE_A_WIN_STREAK},
                            {"WIN_LEVEL_WITH_MOTHER", ETaskType::WIN_LEVEL_WITH_MOTHER},
                            {"WIN_LEVEL_WITH_DAUGHTER", ETaskType::WIN_LEVEL_WITH_DAUGHTER},
                            {"COLLECT_COIN", ETaskType::COLLECT_COIN},
                            {"COLLECT_CANDIES", ETaskType::COLLECT_CANDIES},
                            {"SPEND_COIN", ETaskType::SPEND_COIN},
                            {"GET_EGG", ETaskType::GET_EGG},
                            {"GET_PUZZLE", ETaskType::GET_PUZZLE},
                            {"GET_1000_COIN_IN_A_LEVEL", ETaskType::GET_1000_COIN_IN_A_LEVEL},
                            {"COLLECT_COIN_FORM_BANK", ETaskType::COLLECT_COIN_FORM_BANK},
                            {"DAILY_LOGIN", ETaskType::DAILY_LOGIN},
                            {"CHANGE_OUTFIT", ETaskType::CHANGE_OUTFIT},
                            {"CHANGE_PROFILE", ETaskType::CHANGE_PROFILE},
                            {"SAVE_THE_PROGRESS", ETaskType::SAVE_THE_PROGRESS},
                            {"COMPLETE_BRAIN_MODE_LEVEL", ETaskType::COMPLETE_BRAIN_MODE_LEVEL},
                            {"WIN_LEVEL_WITH_PET", ETaskType::WIN_LEVEL_WITH_PET},
                            {"UPGRAGE_YOUR_PET", ETaskType::UPGRAGE_YOUR_PET}});
}

}  // namespace Pellar_Tavlin::Data
