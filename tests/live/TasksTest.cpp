// The season pass's tasks: each task's stored progress and claimed flag, the stored current list,
// and its restore from backup records.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "live/TaskDataResources.h"
#include "platform/engine/system/PlayerPrefs.h"
#include "tests/live/LiveTestSupport.h"

using namespace Pellar_Tavlin::Data;
using engine::PlayerPrefs;

namespace {

// The shape of a backup record of one current task.
struct Model {
  std::string id;
  // The defaults let a record be written with its id alone, as in {"pin"}: unclaimed, with no
  // progress.
  bool isClaimed = false;
  int32_t value = 0;
};

class TasksTest : public livetest::LiveTest {
 protected:
  // The tests work on the shared instance itself, so what they put in its lists is what the
  // catalogue sees.
  TaskDataResources& tasks = TaskDataResources::Instance();

  // Four tasks with a target of 3 go straight into the list of every task, where ids are looked
  // up. No group is filled, so these tests restore and count but do not draw.
  void SetUp() override {
    for (const char* id : {"pin", "coin", "race", "outfit"}) {
      auto task = std::make_shared<TaskData>();
      task->id = id;
      task->count = 3;
      tasks.listAllData.push_back(task);
    }
  }
  std::vector<std::string> CurrentIds() const {
    std::vector<std::string> ids;
    for (const auto& task : tasks.listTaskDataCurrent) ids.push_back(task->id);
    return ids;
  }
};

TEST_F(TasksTest, ATasksValuesRoundTripUnderItsKeys) {
  const std::shared_ptr<TaskData> pin = tasks.GetDataByID("pin");
  ASSERT_TRUE(pin);
  // The lookup returns the shared object itself, not a copy, so changes through it reach the
  // catalogue.
  EXPECT_EQ(pin, tasks.listAllData[0]);
  EXPECT_FALSE(tasks.GetDataByID("nope"));
  EXPECT_EQ(pin->Value(), 0);
  EXPECT_FALSE(pin->IsClaimed());
  // With nothing stored yet, the count reads as 5.
  EXPECT_EQ(tasks.Count(), 5);

  // Value and IsClaimed write when given an argument and read without one.
  pin->Value(2);
  pin->IsClaimed(true);
  EXPECT_EQ(PlayerPrefs::GetInt("pintask_data_value"), 2);
  EXPECT_EQ(PlayerPrefs::GetInt("pintask_data_is_claimed"), 1);
  EXPECT_EQ(pin->Value(), 2);
  EXPECT_TRUE(pin->IsClaimed());
  // The id is part of the key, so one task's values do not leak into another's.
  EXPECT_EQ(tasks.GetDataByID("coin")->Value(), 0);
}

TEST_F(TasksTest, CollectableMeansFullAndNotClaimed) {
  tasks.listTaskDataCurrent = {tasks.GetDataByID("pin")};
  // A reference to the list's own entry, valid only while the list is not reassigned.
  const auto& pin = tasks.listTaskDataCurrent[0];
  EXPECT_FALSE(tasks.IsCanCollect());
  pin->Value(3);
  EXPECT_TRUE(tasks.IsCanCollect());
  pin->IsClaimed(true);
  EXPECT_FALSE(tasks.IsCanCollect());
  // A full task outside the current list does not count.
  tasks.GetDataByID("coin")->Value(3);
  EXPECT_FALSE(tasks.IsCanCollect());
}

TEST_F(TasksTest, BackUpRebuildsTheCurrentListAndStoresIt) {
  // Progress on a task the backup leaves out, to show that it survives.
  tasks.GetDataByID("outfit")->Value(1);
  const std::vector<Model> models = {{"race", true, 3}, {"gone", true, 2}, {"pin", false, 1}};
  tasks.BackUp(models);
  EXPECT_EQ(CurrentIds(), (std::vector<std::string>{"race", "pin"}));  // the unknown id is skipped
  EXPECT_TRUE(tasks.GetDataByID("race")->IsClaimed());
  EXPECT_EQ(tasks.GetDataByID("race")->Value(), 3);
  EXPECT_FALSE(tasks.GetDataByID("pin")->IsClaimed());
  EXPECT_EQ(tasks.GetDataByID("pin")->Value(), 1);
  EXPECT_EQ(tasks.GetDataByID("outfit")->Value(), 1);  // tasks the backup does not name keep theirs
  EXPECT_EQ(PlayerPrefs::GetString("task_data_resources_current_0"), "race");
  EXPECT_EQ(PlayerPrefs::GetString("task_data_resources_current_1"), "pin");

  // Emptying the list in memory forces LoadData to rebuild it from the store.
  tasks.listTaskDataCurrent.clear();
  tasks.LoadData();
  EXPECT_EQ(CurrentIds(), (std::vector<std::string>{"race", "pin"}));
}

TEST_F(TasksTest, AShorterBackUpLeavesNoOlderTaskToLoad) {
  tasks.BackUp(std::vector<Model>{{"pin"}, {"coin"}, {"race"}, {"outfit"}});
  tasks.BackUp(std::vector<Model>{{"coin"}});
  tasks.LoadData();
  EXPECT_EQ(CurrentIds(), (std::vector<std::string>{"coin"}));
  // The stored count falls from 4 to 1, which keeps the loader from reading the slots of the first
  // backup.
  EXPECT_EQ(tasks.Count(), 1);
}

TEST_F(TasksTest, LoadingSkipsEmptyAndUnknownIds) {
  // Slot 1 is deliberately never written; the count of 4 still makes the loader visit it.
  PlayerPrefs::SetInt("task_data_resources_count", 4);
  PlayerPrefs::SetString("task_data_resources_current_0", "coin");
  PlayerPrefs::SetString("task_data_resources_current_2", "retired");
  PlayerPrefs::SetString("task_data_resources_current_3", "pin");
  tasks.LoadData();
  EXPECT_EQ(CurrentIds(), (std::vector<std::string>{"coin", "pin"}));
}

}  // namespace
