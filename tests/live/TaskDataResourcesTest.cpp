// The task catalogue: the draw of the five current tasks (offer checks, the normal group's type
// exclusion, fallbacks, groups without a pick), its restore after a restart, progress counting and
// rewards, the list of every task, and the shipped asset with its check refusing damaged copies.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/Catalogue.h"
#include "data/GameData.h"
#include "live/RoyalPassDataResources.h"
#include "live/TaskCatalogueCheck.h"
#include "live/TaskDataResources.h"
#include "platform/engine/assets/AssetDatabase.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/system/Log.h"
#include "platform/engine/system/PlayerPrefs.h"
#include "tests/live/LiveTestSupport.h"

using namespace Pellar_Tavlin::Data;
using engine::PlayerPrefs;

namespace {

using TaskPtr = std::shared_ptr<TaskData>;
using TaskList = std::vector<TaskPtr>;

// A base-class TaskData carries no level condition, so the draw may offer it at the fixture's
// level 10. With the default count of 3, a single UpdateCount(3) fills it.
TaskPtr Plain(const std::string& id, ETaskType type, int32_t count = 3, int32_t reward = 10) {
  auto task = std::make_shared<TaskData>();
  task->id = id;
  task->type = type;
  task->count = count;
  task->reward = reward;
  return task;
}
// Offered from that level on.
TaskPtr FromLevel(const std::string& id, ETaskType type, int32_t level) {
  // The subclass adds the level condition: the task is refused while the player's level is below
  // `level`. Count and reward keep the class defaults, since the tests using these tasks look only
  // at which one is drawn.
  auto task = std::make_shared<TaskCompleteLevelData>();
  task->id = id;
  task->type = type;
  task->level = level;
  return task;
}

// A null entry becomes "<null>", so a hole in a list shows up as a readable mismatch instead of a
// crash.
std::vector<std::string> Ids(const TaskList& list) {
  std::vector<std::string> ids;
  for (const auto& task : list) ids.push_back(task ? task->id : "<null>");
  return ids;
}

// Binary mode keeps the bytes as they are on disk, which matters because the damage cases search
// this text for exact fragments. A file that cannot be opened gives an empty string, so the caller
// has to check for that.
std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Each test here also checks the log: errors are gathered while it runs and one left over at the
// end fails it. A test that expects an error must look at `errors` and then clear it.
class TaskDataResourcesTest : public livetest::LiveTest {
 protected:
  std::vector<std::string> errors;

  void SetUp() override {
    // Only lines at Error level are kept; lower levels are dropped, so ordinary log output cannot
    // fail a test.
    engine::Log::SetSink([this](engine::LogLevel level, const std::string& line) {
      if (level == engine::LogLevel::Error) errors.push_back(line);
    });
    // Level 10 lies below every level condition used in the draw tests (60, 80, 500 and 1000), so
    // such tasks are refused unless a test raises the level.
    GameData::LevelCurrent(10);
  }
  void TearDown() override {
    // The sink holds a pointer to this fixture, so it has to be gone before the fixture is
    // destroyed.
    engine::Log::Reset();
    // The streamed part of a gtest expectation is evaluated only when the expectation fails, so
    // front() is not called on an empty vector.
    EXPECT_TRUE(errors.empty()) << errors.front();
    LiveTest::TearDown();
  }

  // A catalogue of one task per group, in the draw's order of groups, all of different types.
  static std::unique_ptr<TaskDataResources> OnePerGroup() {
    // The main lists are filled directly with task objects, not through the id lists the asset
    // uses. The fallback lists stay empty, so a group whose only main task is refused gives no
    // pick until a test adds one. The hard task needs 500, the others 3.
    auto c = std::make_unique<TaskDataResources>();
    c->taskGroupMediumData.listTaskMain = {Plain("medium", ETaskType::SAVE_DAUGHTER)};
    c->taskGroupConditionData.listTaskMain = {Plain("condition", ETaskType::FINISH_A_RACE_EVENT)};
    c->taskGroupEasyData.listTaskMain = {Plain("easy", ETaskType::PULL_THE_PIN)};
    c->taskGroupHardData.listTaskMain = {Plain("hard", ETaskType::SPEND_COIN, 500)};
    c->taskGroupNormalData.listTaskMain = {Plain("normal", ETaskType::COLLECT_COIN)};
    return c;
  }
  // Ownership moves to the installed catalogue, so the caller's pointer is empty afterwards and
  // the test goes on through the returned reference.
  static TaskDataResources& Use(std::unique_ptr<TaskDataResources> catalogue) {
    TaskDataResources::Install(std::move(catalogue));
    return TaskDataResources::Instance();
  }
  // Reads the store directly instead of asking the catalogue, so it shows what was really saved.
  // The count falls back to 5 when none is stored, and a slot without a value gives an empty entry
  // instead of being passed over.
  static std::vector<std::string> StoredIds() {
    std::vector<std::string> ids;
    for (int32_t i = 0; i < PlayerPrefs::GetInt("task_data_resources_count", 5); ++i)
      ids.push_back(PlayerPrefs::GetString("task_data_resources_current_" + std::to_string(i), ""));
    return ids;
  }
};

// ---- The draw -------------------------------------------------------------------------------------------------

TEST_F(TaskDataResourcesTest, TheDrawTakesMediumConditionEasyHardThenNormalAndStoresTheIds) {
  TaskDataResources& tasks = Use(OnePerGroup());
  // Nothing has been drawn yet, and only current tasks can be collected.
  EXPECT_FALSE(tasks.IsCanCollect());
  tasks.CheckTask();
  // This is the order of drawing, not of difficulty. The normal group comes last because its pick
  // has to avoid the types of the four tasks before it.
  const std::vector<std::string> order = {"medium", "condition", "easy", "hard", "normal"};
  EXPECT_EQ(Ids(tasks.ListTaskDataCurrent()), order);
  EXPECT_EQ(StoredIds(), order);
  EXPECT_EQ(tasks.Count(), 5);
  // A second check keeps what is there.
  tasks.CheckTask();
  EXPECT_EQ(Ids(tasks.ListTaskDataCurrent()), order);
}

TEST_F(TaskDataResourcesTest, AGroupWhoseMainTasksCannotBeOfferedGivesAFallbackTask) {
  struct Case {
    const char* name;
    int32_t level;         // the player's current level
    TaskList fallback;     // the easy group's fallback list
    const char* expected;  // the easy group's pick, "" for none
  };
  // Level 500 is far above the player's 10, so a draw that applied the offer check to fallback
  // tasks would leave this one out.
  const TaskPtr spare = FromLevel("spare", ETaskType::DAILY_LOGIN, 500);
  // At level 10 both main tasks (60 and 80) are refused, so the pick comes from the fallback list.
  // At level 60 the first is offered, which makes the bound inclusive, while the second is still
  // refused; the fallback is then ignored although it is there.
  for (const Case& c : {
           Case{"below the level: the fallback", 10, {Plain("fallback", ETaskType::CHANGE_OUTFIT)}, "fallback"},
           Case{"at the level: the main task", 60, {Plain("fallback", ETaskType::CHANGE_OUTFIT)}, "level60"},
           Case{"a fallback task is taken without its offer check", 10, {spare}, "spare"},
           Case{"no fallback: no pick", 10, {}, ""},
       }) {
    SCOPED_TRACE(c.name);
    // Without this, CheckTask would find the list stored by the previous case and restore it
    // instead of drawing.
    PlayerPrefs::DeleteAll();
    GameData::LevelCurrent(c.level);
    auto catalogue = OnePerGroup();
    catalogue->taskGroupEasyData.listTaskMain = {FromLevel("level60", ETaskType::PULL_THE_PIN, 60),
                                                 FromLevel("level80", ETaskType::PULL_THE_PIN, 80)};
    // An empty list here stands for the case without a fallback, where the easy group yields
    // nothing.
    catalogue->taskGroupEasyData.listTaskPrevetive = c.fallback;
    TaskDataResources& tasks = Use(std::move(catalogue));
    tasks.CheckTask();
    // The easy pick belongs at index 2. When there is none, the list closes up: hard moves from
    // index 3 to 2, normal from 4 to 3, and the length drops from 5 to 4.
    std::vector<std::string> expected = {"medium", "condition"};
    if (*c.expected) expected.push_back(c.expected);
    expected.insert(expected.end(), {"hard", "normal"});
    EXPECT_EQ(Ids(tasks.ListTaskDataCurrent()), expected);
    // A group without a pick adds nothing: the stored count is the list's length.
    EXPECT_EQ(tasks.Count(), static_cast<int32_t>(expected.size()));
    EXPECT_EQ(StoredIds(), expected);
  }
}

TEST_F(TaskDataResourcesTest, TheNormalTaskNeverSharesATypeWithTheFourDrawnBeforeIt) {
  // The pick is random, so one seed could hit the free type by luck; forty seeds make a missing
  // exclusion show.
  for (int32_t seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE(seed);
    engine::Random::InitState(seed);
    auto catalogue = OnePerGroup();
    // Every type of the other four groups, and one free type, which is the only possible pick.
    catalogue->taskGroupNormalData.listTaskMain = {
        Plain("n-daughter", ETaskType::SAVE_DAUGHTER), Plain("n-pin", ETaskType::PULL_THE_PIN),
        Plain("n-login", ETaskType::DAILY_LOGIN), Plain("n-race", ETaskType::FINISH_A_RACE_EVENT),
        Plain("n-spend", ETaskType::SPEND_COIN)};
    TaskDataResources& tasks = Use(std::move(catalogue));
    // Reset draws anew even though the previous seed left a stored list, which CheckTask would
    // have kept.
    tasks.Reset();
    // An assertion, because the next line reads index 4, the slot of the normal task.
    ASSERT_EQ(tasks.ListTaskDataCurrent().size(), 5u);
    EXPECT_EQ(tasks.ListTaskDataCurrent()[4]->id, "n-login");
  }
}

TEST_F(TaskDataResourcesTest, WhenEveryNormalMainTaskSharesADrawnTypeTheFallbackIsTakenWhateverItsType) {
  auto catalogue = OnePerGroup();
  // The easy task is already PULL_THE_PIN and the hard one SPEND_COIN, so the type exclusion
  // leaves no main candidate and the group turns to its fallback list.
  catalogue->taskGroupNormalData.listTaskMain = {Plain("n-pin", ETaskType::PULL_THE_PIN),
                                                 Plain("n-spend", ETaskType::SPEND_COIN)};
  // The fallback shares the easy task's type and is taken all the same.
  catalogue->taskGroupNormalData.listTaskPrevetive = {Plain("n-fallback-pin", ETaskType::PULL_THE_PIN)};
  TaskDataResources& tasks = Use(std::move(catalogue));
  tasks.Reset();
  EXPECT_EQ(Ids(tasks.ListTaskDataCurrent()),
            (std::vector<std::string>{"medium", "condition", "easy", "hard", "n-fallback-pin"}));
}

TEST_F(TaskDataResourcesTest, APickIsUniformOverTheOfferableMainTasksAndRepeatsWithTheSeed) {
  // A new catalogue with new task objects for each seed. "never" asks for level 1000 and is sorted
  // out at level 10 before the pick, which leaves a, b and c as candidates.
  auto build = [] {
    auto catalogue = OnePerGroup();
    catalogue->taskGroupEasyData.listTaskMain = {
        Plain("a", ETaskType::PULL_THE_PIN), FromLevel("never", ETaskType::PULL_THE_PIN, 1000),
        Plain("b", ETaskType::DAILY_LOGIN), Plain("c", ETaskType::CHANGE_PROFILE)};
    return catalogue;
  };
  std::map<std::string, int> seen;
  // Sixty draws over three candidates give about 20 each, so the lower bound of 5 below is wide.
  // The seeds are fixed, so the counts do not change from run to run.
  for (int32_t seed = 1; seed <= 60; ++seed) {
    engine::Random::InitState(seed);
    TaskDataResources& tasks = Use(build());
    tasks.Reset();
    // Index 2 is the easy group's slot, after medium and condition.
    const std::string first = tasks.ListTaskDataCurrent().at(2)->id;
    ++seen[first];
    // The same seed draws the same list.
    engine::Random::InitState(seed);
    // The second draw starts with a list already in place. It must still give the same pick, so
    // the earlier result may not influence the draw.
    tasks.Reset();
    EXPECT_EQ(tasks.ListTaskDataCurrent().at(2)->id, first) << seed;
  }
  // count() looks without inserting. The operator[] in the next check does insert, so a candidate
  // that was never drawn counts as 0 and fails the bound instead of throwing.
  EXPECT_EQ(seen.count("never"), 0u);
  for (const char* id : {"a", "b", "c"}) EXPECT_GE(seen[id], 5) << id << " is one of three candidates";
}

TEST_F(TaskDataResourcesTest, ARestartRestoresTheFiveTasksInOrderWithTheirProgress) {
  // Easy and hard have three candidates each, nine combinations in all, so that a fresh draw after
  // the restart could give another list than the stored one.
  auto build = [] {
    auto catalogue = OnePerGroup();
    catalogue->taskGroupEasyData.listTaskMain = {Plain("e1", ETaskType::PULL_THE_PIN), Plain("e2", ETaskType::DAILY_LOGIN),
                                                 Plain("e3", ETaskType::CHANGE_PROFILE)};
    catalogue->taskGroupHardData.listTaskMain = {Plain("h1", ETaskType::SPEND_COIN, 500),
                                                 Plain("h2", ETaskType::GET_1000_COIN_IN_A_LEVEL),
                                                 Plain("h3", ETaskType::WIN_LEVEL_WITH_MOTHER)};
    return catalogue;
  };
  // This seed settles the first draw. The second run is seeded differently, so a list that comes
  // back the same points to the store and not to a repeated draw.
  engine::Random::InitState(3);
  TaskDataResources& before = Use(build());
  before.CheckTask();
  const std::vector<std::string> drawn = Ids(before.ListTaskDataCurrent());
  ASSERT_EQ(drawn.size(), 5u);
  before.ListTaskDataCurrent()[0]->UpdateCount(3);  // full, not claimed
  // One of three: partial progress has to survive as well, not only full tasks.
  before.ListTaskDataCurrent()[2]->UpdateCount(1);
  // AddFull fills the task whichever of the three was drawn: 500 for h1, 3 for h2 or h3.
  before.ListTaskDataCurrent()[3]->AddFull();
  before.ListTaskDataCurrent()[3]->Claim();

  // The next run: a new catalogue over the same store; nothing is loaded until the popup checks.
  engine::Random::InitState(999);
  // The task objects are new too, so the progress read below can only come from the store.
  TaskDataResources& after = Use(build());
  EXPECT_TRUE(after.ListTaskDataCurrent().empty());
  EXPECT_FALSE(after.IsCanCollect());
  after.CheckTask();
  const TaskList& current = after.ListTaskDataCurrent();
  EXPECT_EQ(Ids(current), drawn);
  ASSERT_EQ(current.size(), 5u);
  EXPECT_EQ(current[0]->Value(), 3);
  EXPECT_EQ(current[2]->Value(), 1);
  EXPECT_TRUE(current[3]->IsClaimed());
  // The medium task is full and unclaimed, which is enough. The hard task is full as well but
  // claimed, so it does not count.
  EXPECT_TRUE(after.IsCanCollect());
}

TEST_F(TaskDataResourcesTest, ARedrawClearsTheDrawnTasksProgressOnly) {
  auto catalogue = OnePerGroup();
  // A separate handle on the fallback task, to read its progress whatever the draw does with it.
  const TaskPtr spare = Plain("spare", ETaskType::COLLECT_CANDIES);
  catalogue->taskGroupNormalData.listTaskPrevetive = {spare};
  TaskDataResources& tasks = Use(std::move(catalogue));
  // Progress gathered before the draw, on a task about to be drawn and on one that is not.
  tasks.UpdateTaskCountByType(ETaskType::PULL_THE_PIN, 3);
  // The easy task is now full and claimed, so the redraw has both a value and a flag to clear.
  tasks.GetDataByID("easy")->Claim();
  tasks.UpdateTaskCountByType(ETaskType::COLLECT_CANDIES, 2);
  // The normal group's main task shares no type with the other four and is picked, so `spare`
  // stays out of the draw.
  tasks.Reset();
  const TaskPtr easy = tasks.GetDataByID("easy");
  EXPECT_EQ(easy->Value(), 0);
  EXPECT_FALSE(easy->IsClaimed());
  // Only drawn tasks are reset; this one keeps the 2 reported before the draw.
  EXPECT_EQ(spare->Value(), 2);
}

TEST_F(TaskDataResourcesTest, StoredAndBackedUpIdsTheCatalogueNoLongerHasAreSkipped) {
  // A record type local to this test is accepted, since BackUp takes records of whatever type has
  // the members id, isClaimed and value.
  struct Model {
    std::string id;
    bool isClaimed = false;
    int32_t value = 0;
  };
  TaskDataResources& tasks = Use(OnePerGroup());
  PlayerPrefs::SetInt("task_data_resources_count", 5);
  // With a list in the store, CheckTask restores instead of drawing. Slot 1 names no known task
  // and slot 2 is empty; both are passed over and the rest keep their order, so five slots give
  // three tasks.
  for (const auto& [i, id] : std::map<int, std::string>{{0, "hard"}, {1, "retired"}, {2, ""}, {3, "easy"}, {4, "normal"}})
    PlayerPrefs::SetString("task_data_resources_current_" + std::to_string(i), id);
  tasks.CheckTask();
  EXPECT_EQ(Ids(tasks.ListTaskDataCurrent()), (std::vector<std::string>{"hard", "easy", "normal"}));

  // The backup replaces the current list rather than adding to it: hard and normal are gone
  // afterwards, and the unknown first record leaves two tasks.
  tasks.BackUp(std::vector<Model>{{"retired", true, 2}, {"medium", true, 1}, {"easy", false, 2}});
  EXPECT_EQ(Ids(tasks.ListTaskDataCurrent()), (std::vector<std::string>{"medium", "easy"}));
  EXPECT_TRUE(tasks.GetDataByID("medium")->IsClaimed());
  EXPECT_EQ(tasks.GetDataByID("easy")->Value(), 2);
  // A task's value is stored under its id followed by "task_data_value". The default of -1 tells a
  // missing key from a stored 0.
  EXPECT_EQ(PlayerPrefs::GetInt("retiredtask_data_value", -1), -1) << "nothing is stored for an unknown id";
  // The stored list is what a restart reads back.
  Use(OnePerGroup()).CheckTask();
  // The shortened list comes back as it is and is not filled up to five again.
  EXPECT_EQ(Ids(TaskDataResources::Instance().ListTaskDataCurrent()), (std::vector<std::string>{"medium", "easy"}));
}

// ---- Counting ---------------------------------------------------------------------------------------------------

TEST_F(TaskDataResourcesTest, ProgressCapsAtTheTargetAndReportsCompletionOnEveryFurtherCall) {
  // Counting needs no catalogue: a task on its own keeps its progress in the store under its id.
  const TaskPtr task = Plain("pin", ETaskType::PULL_THE_PIN, 3);
  int completions = 0;
  // The counter's address serves as the handler's key, which keeps it apart from other handlers on
  // the same action.
  task->ActionComplete += engine::Action<>::Keyed(&completions, [&completions] { ++completions; });
  task->UpdateCount(2);
  EXPECT_EQ(task->Value(), 2);
  EXPECT_FALSE(task->IsCompleted());
  EXPECT_EQ(completions, 0);
  // 2 + 5 would be 7 and is held at the target of 3. Reaching the target reports completion once,
  // however far the call overshoots.
  task->UpdateCount(5);
  EXPECT_EQ(task->Value(), 3);
  EXPECT_TRUE(task->IsCompleted());
  EXPECT_EQ(completions, 1);
  // The value cannot rise any more, yet each call reports again: one completion before plus two
  // now makes three. Handlers must therefore cope with being called repeatedly.
  task->UpdateCount(1);
  task->UpdateCount(1);
  EXPECT_EQ(task->Value(), 3);
  EXPECT_EQ(completions, 3);

  const TaskPtr skipped = Plain("skipped", ETaskType::PULL_THE_PIN, 4);
  int skippedCompletions = 0;
  skipped->ActionComplete += engine::Action<>::Keyed(&skippedCompletions, [&] { ++skippedCompletions; });
  // AddFull sets the value straight to the target without raising ActionComplete, unlike
  // UpdateCount.
  skipped->AddFull();
  EXPECT_EQ(skipped->Value(), 4);
  EXPECT_TRUE(skipped->IsCompleted());
  EXPECT_EQ(skippedCompletions, 0);

  task->Claim();
  EXPECT_TRUE(task->IsClaimed());
  // Reset clears both the progress and the claimed flag, so the task can be earned again.
  task->Reset();
  EXPECT_EQ(task->Value(), 0);
  EXPECT_FALSE(task->IsClaimed());
}

TEST_F(TaskDataResourcesTest, TheRewardIsTheBaseTimesThePassBonusRoundedUp) {
  struct Case {
    int32_t bonus, reward, expected;
  };
  // With a bonus of 10, 15 becomes 16.5 and is paid as 17, and 25 becomes 27.5 and is paid as 28.
  // A product that is already whole must stay so: 10 gives exactly 11, not 12. A bonus of 50 turns
  // 15 into 22.5, paid as 23.
  for (const Case& c : {Case{10, 15, 17}, Case{10, 10, 11}, Case{10, 0, 0}, Case{0, 15, 15}, Case{50, 15, 23},
                        Case{10, 25, 28}}) {
    // Reward() takes the bonus from the installed pass catalogue at the time of the call, so each
    // case installs a pass of its own.
    auto pass = std::make_unique<RoyalPassDataResources>();
    pass->royalPassBonusExp = c.bonus;
    Catalogue<RoyalPassDataResources>::Set(std::move(pass));
    EXPECT_EQ(Plain("t", ETaskType::PULL_THE_PIN, 1, c.reward)->Reward(), c.expected)
        << c.reward << " with a bonus of " << c.bonus;
  }
}

TEST_F(TaskDataResourcesTest, AReportAdvancesEveryTaskOfItsTypeCurrentOrNot) {
  auto catalogue = OnePerGroup();
  const TaskPtr coins = Plain("coins-elsewhere", ETaskType::COLLECT_COIN, 5);
  // In the fallback list of another group, so the report has to find it by type across all groups
  // and not just in the main lists.
  catalogue->taskGroupHardData.listTaskPrevetive = {coins};
  TaskDataResources& tasks = Use(std::move(catalogue));
  // The current list is set by hand, without a draw, to hold one task of a different type.
  tasks.ListTaskDataCurrent() = {tasks.GetDataByID("easy")};  // no coin task is current
  tasks.UpdateTaskCountByType(ETaskType::COLLECT_COIN, 2);
  EXPECT_EQ(tasks.GetDataByID("normal")->Value(), 2);
  EXPECT_EQ(coins->Value(), 2);
  EXPECT_EQ(tasks.GetDataByID("easy")->Value(), 0);
  // The only current task still stands at 0; progress elsewhere does not make anything
  // collectable.
  EXPECT_FALSE(tasks.IsCanCollect());
}

TEST_F(TaskDataResourcesTest, CollectingNeedsAFullUnclaimedCurrentTask) {
  TaskDataResources& tasks = Use(OnePerGroup());
  tasks.CheckTask();
  EXPECT_FALSE(tasks.IsCanCollect());
  // Three is the target of both the easy and the medium task, so these two reports fill them.
  tasks.UpdateTaskCountByType(ETaskType::PULL_THE_PIN, 3);
  tasks.UpdateTaskCountByType(ETaskType::SAVE_DAUGHTER, 3);
  EXPECT_TRUE(tasks.IsCanCollect());
  // The medium task is still full and unclaimed, so one claim does not end collecting.
  tasks.GetDataByID("easy")->Claim();
  EXPECT_TRUE(tasks.IsCanCollect());
  tasks.GetDataByID("medium")->Claim();
  EXPECT_FALSE(tasks.IsCanCollect()) << "every full task is claimed";
}

// ---- Every task ---------------------------------------------------------------------------------------------------

TEST_F(TaskDataResourcesTest, EveryTaskListsTheMainListsWholeInGroupOrderThenNewFallbackTasks) {
  // The same objects are placed in several lists on purpose, to show where repeats are kept and
  // where they are dropped.
  const TaskPtr a = Plain("a", ETaskType::PULL_THE_PIN), b = Plain("b", ETaskType::COLLECT_COIN),
                c = Plain("c", ETaskType::SPEND_COIN), d = Plain("d", ETaskType::DAILY_LOGIN),
                e = Plain("e", ETaskType::CHANGE_OUTFIT);
  auto catalogue = std::make_unique<TaskDataResources>();
  catalogue->taskGroupConditionData.listTaskMain = {c};
  catalogue->taskGroupConditionData.listTaskPrevetive = {a, e};
  catalogue->taskGroupHardData.listTaskMain = {b, a};
  catalogue->taskGroupEasyData.listTaskMain = {a};
  catalogue->taskGroupEasyData.listTaskPrevetive = {d, b, d};
  catalogue->taskGroupNormalData.listTaskMain = {b};
  TaskDataResources& tasks = Use(std::move(catalogue));
  // The main lists come first and keep repeats: normal b, easy a, hard b and a, condition c. Then
  // the fallback lists add only tasks not yet listed: from easy's d, b, d just the first d, and
  // from condition's a, e just e.
  EXPECT_EQ(Ids(tasks.ListAllData()), (std::vector<std::string>{"b", "a", "b", "a", "c", "d", "e"}));
  // A task in two main lists is there twice and so counts twice.
  tasks.UpdateTaskCountByType(ETaskType::PULL_THE_PIN, 1);
  EXPECT_EQ(a->Value(), 2);
  // The same task is returned once for each place it has in the list, here for the normal and the
  // hard main list.
  EXPECT_EQ(tasks.GetDataByType(ETaskType::COLLECT_COIN).size(), 2u);
  EXPECT_EQ(tasks.GetDataByID("e"), e);
  // An unknown id gives null, so callers have to check before using the result.
  EXPECT_EQ(tasks.GetDataByID("z"), nullptr);
}

// ---- The asset ----------------------------------------------------------------------------------------------------

class TaskAssetTest : public TaskDataResourcesTest {
 protected:
  engine::ComponentRegistry registry;  // its own, so it never meets the screen tests' registrations
  // Empty until CheckOf first needs the directory, which is also how TearDown knows whether there
  // is something to remove.
  std::filesystem::path scratch;

  void SetUp() override {
    TaskDataResourcesTest::SetUp();
    // The asset names the class of each task, so the kinds must be registered before a database
    // using this registry loads the catalogue.
    TaskDataResources::RegisterTaskKinds(registry);
  }
  void TearDown() override {
    if (!scratch.empty()) std::filesystem::remove_all(scratch);
    TaskDataResourcesTest::TearDown();
  }
  static std::filesystem::path Shipped() {
    return std::filesystem::path(NESTWICK_ASSETS_DIR) / "resources" / (std::string(TaskDataResources::path) + ".json");
  }
  // A failed read marks the test as failed but still returns the terms gathered so far, so the
  // calling test runs on.
  std::set<std::string> EnglishTerms() {
    engine::AssetDatabase shipped(NESTWICK_ASSETS_DIR, registry);
    std::set<std::string> terms;
    EXPECT_TRUE(ReadEnglishTerms(shipped, terms));
    return terms;
  }
  // The load error, or the check's verdict, on a catalogue with this text.
  std::string CheckOf(const std::string& text) {
    // The directory is made once per test and used again for each text. The process id in its name
    // keeps test processes running at the same time apart.
    if (scratch.empty()) {
      scratch = std::filesystem::temp_directory_path() / ("nw-task-asset-" + std::to_string(::getpid()));
      std::filesystem::create_directories(scratch / "resources");
    }
    // The stream is a temporary, closed at the end of this statement, so the text is fully written
    // before the database reads it.
    std::ofstream(scratch / "resources" / "TaskDataResources.json", std::ios::trunc) << text;
    engine::AssetDatabase db(scratch.string(), registry);
    auto loaded = db.Load<TaskDataResources>(TaskDataResources::path);
    // Both ways of refusing a text end in the same string, so a caller sees one message whether
    // loading or the check found the fault.
    if (!loaded) return loaded.error;
    // The terms come from the shipped assets, because the scratch directory holds nothing but the
    // catalogue.
    const std::set<std::string> terms = EnglishTerms();
    return CheckTaskCatalogue(*loaded.value, &terms);
  }
};

TEST_F(TaskAssetTest, TheShippedCatalogueIsSoundAndCoversEveryType) {
  engine::AssetDatabase shipped(NESTWICK_ASSETS_DIR, registry);
  auto loaded = shipped.Load<TaskDataResources>(TaskDataResources::path);
  ASSERT_TRUE(loaded) << loaded.error;
  const std::set<std::string> terms = EnglishTerms();
  EXPECT_EQ(CheckTaskCatalogue(*loaded.value, &terms), "");
  // A lower bound, so that tasks can be added without touching the test.
  EXPECT_GE(loaded.value->listTask.size(), 40u);

  // A copy is installed, which leaves the loaded catalogue at hand for the size comparison below.
  TaskDataResources& tasks = Use(std::make_unique<TaskDataResources>(*loaded.value));
  std::set<ETaskType> types;
  for (const auto& task : tasks.ListAllData()) types.insert(task->Type());
  EXPECT_EQ(types.size(), 20u) << "every type has a task";
  // The check passed above refuses a task placed in two main lists, and fallback repeats are
  // dropped, so equal sizes mean that no task is left without a group.
  EXPECT_EQ(tasks.ListAllData().size(), loaded.value->listTask.size()) << "every task sits in a group";
  for (const TaskGroupData* group : {&tasks.taskGroupNormalData, &tasks.taskGroupEasyData, &tasks.taskGroupMediumData,
                                     &tasks.taskGroupHardData, &tasks.taskGroupConditionData}) {
    SCOPED_TRACE(static_cast<int>(group->level));
    EXPECT_FALSE(group->ListTaskMain().empty());
    // An id that matches no task is skipped when the list is built, so equal sizes show that every
    // id was resolved.
    EXPECT_EQ(group->ListTaskMain().size(), group->idsTaskMain.size());
    EXPECT_FALSE(group->ListTaskPrevetive().empty()) << "a group always has a fallback";
    EXPECT_EQ(group->ListTaskPrevetive().size(), group->idsTaskPrevetive.size());
    // A fallback task is offered whatever the player has.
    for (const auto& task : group->ListTaskPrevetive()) EXPECT_EQ(typeid(*task), typeid(TaskData)) << task->ID();
  }
  // The tasks that need something of the player say so.
  const std::map<ETaskType, const std::type_info*> kinds = {
      {ETaskType::GET_EGG, &typeid(TaskGetEggData)},
      {ETaskType::GET_PUZZLE, &typeid(TaskGetPuzzleData)},
      {ETaskType::UPGRAGE_YOUR_PET, &typeid(TaskUpgragePetData)},
      {ETaskType::WIN_LEVEL_WITH_PET, &typeid(TaskWinLevelWithPetData)}};
  // typeid on the dereferenced pointer gives the object's exact class. The condition group's check
  // further down uses dynamic_cast instead, which also accepts classes derived from the level
  // task.
  for (const auto& task : tasks.ListAllData()) {
    if (auto it = kinds.find(task->Type()); it != kinds.end()) {
      EXPECT_EQ(typeid(*task), *it->second) << task->ID();
    }
  }
  for (const auto& task : tasks.taskGroupConditionData.ListTaskMain())
    EXPECT_NE(dynamic_cast<const TaskCompleteLevelData*>(task.get()), nullptr) << task->ID();

  // Drawn at the pass's first level with no pet: five tasks, the normal one of a type of its own.
  GameData::LevelCurrent(50);
  for (int32_t seed = 1; seed <= 30; ++seed) {
    SCOPED_TRACE(seed);
    engine::Random::InitState(seed);
    tasks.Reset();
    const TaskList& current = tasks.ListTaskDataCurrent();
    ASSERT_EQ(current.size(), 5u);
    // Only the normal task, at index 4, is compared with the others; the first four may share
    // types among themselves.
    for (std::size_t i = 0; i < 4; ++i) EXPECT_NE(current[i]->Type(), current[4]->Type()) << current[4]->ID();
  }
}

TEST_F(TaskAssetTest, ADamagedCatalogueFailsWithALineNamingTheEntryAndTheFault) {
  const std::string original = ReadAll(Shipped());
  ASSERT_FALSE(original.empty());
  // `from` must occur in the shipped text exactly, spaces included, `to` replaces it, and
  // `expected` is a part of the message. Rewording or reformatting the shipped entries used here
  // means updating the cases too.
  struct Case {
    const char* from;
    const char* to;
    const char* expected;
  };
  // Each case brings in a single fault. The first two replace a name that the loader must know,
  // while the number 20 is refused for being no task type. The others break the ids, the limits of
  // count and reward, the description term, or the names in the group lists.
  for (const Case& c : {
           Case{R"("class": "TaskGetEggData")", R"("class": "TaskGetGemData")", "unknown class 'TaskGetGemData'"},
           Case{R"("type": "SPEND_COIN")", R"("type": "SPEND_GEMS")", "unknown member 'SPEND_GEMS'"},
           Case{R"("type": "SPEND_COIN")", R"("type": 20)", "'task_easy_spend_coin_200' type 20 is no task type"},
           Case{R"("id": "task_easy_pull_pin_10", )", "", "listTask[0] has no id"},
           Case{R"("id": "task_easy_play_levels_2")", R"("id": "task_easy_pull_pin_10")",
                "listTask[1].id 'task_easy_pull_pin_10' is used by an earlier task"},
           Case{R"("count": 10, "reward": 10, "desc": "PullPin10")", R"("count": 0, "reward": 10, "desc": "PullPin10")",
                "listTask[0] 'task_easy_pull_pin_10' count 0 must be at least 1"},
           Case{R"("count": 10, "reward": 10, "desc": "PullPin10")", R"("count": 10, "reward": -5, "desc": "PullPin10")",
                "listTask[0] 'task_easy_pull_pin_10' reward -5 must not be negative"},
           Case{R"("desc": "PullPin10")", R"("desc": "PullPin11")",
                "'task_easy_pull_pin_10' desc 'PullPin11' has no English term Txt_TaskItem_Desc_PullPin11"},
           Case{R"("task_hard_win_pet_6"])", R"("task_hard_win_pet_7"])",
                "taskGroupHardData.listTaskMain[8] names 'task_hard_win_pet_7', which no task in listTask has"},
           Case{R"("task_condition_collect_coin_6"])", R"("task_condition_collect_coin_60"])",
                "taskGroupConditionData.listTaskPrevetive[1] names 'task_condition_collect_coin_60'"},
           Case{R"("listTaskMain": ["task_easy_pull_pin_10")", R"("listTaskMain": ["task_normal_pull_pin_20")",
                "taskGroupEasyData.listTaskMain[0] 'task_normal_pull_pin_20' is already in "
                "taskGroupNormalData.listTaskMain, so it would count twice"},
           Case{R"("task_normal_play_levels_3", "task_normal_collect_coin_3")",
                R"("task_normal_play_levels_3", "task_normal_play_levels_3")",
                "taskGroupNormalData.listTaskMain[2] 'task_normal_play_levels_3' is already in taskGroupNormalData"},
       }) {
    SCOPED_TRACE(c.expected);
    // find() returns the first match, so where a fragment occurs more than once the fault lands in
    // the earliest entry, and the index in the expected message depends on that.
    const std::size_t at = original.find(c.from);
    ASSERT_NE(at, std::string::npos) << c.from;
    std::string text = original;
    // The length is that of `from`, so an empty `to` removes the member altogether, as in the case
    // without an id.
    text.replace(at, std::string(c.from).size(), c.to);
    const std::string message = CheckOf(text);
    EXPECT_NE(message.find(c.expected), std::string::npos) << message;
    EXPECT_NE(message.find("resources/TaskDataResources.json"), std::string::npos) << "names the file: " << message;
    // A message has to fit on one line, whichever stage it comes from.
    EXPECT_EQ(message.find('\n'), std::string::npos) << message;
  }
  // A main list and a fallback list may share a task.
  EXPECT_EQ(CheckOf(original), "");
}

TEST_F(TaskDataResourcesTest, AGroupNamingNoTaskIsLoggedAndTheNameSkipped) {
  auto catalogue = std::make_unique<TaskDataResources>();
  auto task = std::make_unique<TaskData>();
  task->id = "real";
  catalogue->listTask.push_back(std::move(task));
  // Here the group is given ids instead of task objects, as in the asset, so its list has to be
  // built by looking them up in listTask.
  catalogue->taskGroupEasyData.idsTaskMain = {"ghost", "real"};
  TaskDataResources& tasks = Use(std::move(catalogue));
  EXPECT_EQ(Ids(tasks.taskGroupEasyData.ListTaskMain()), (std::vector<std::string>{"real"}));
  // Exactly one line: the unknown name is reported once, and the valid one beside it causes no
  // error.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("taskGroupEasyData.listTaskMain names no task 'ghost'"), std::string::npos) << errors[0];
  // The expected error has been checked; left in place, it would fail the test in TearDown.
  errors.clear();
}

}  // namespace
