// The classic level map on small levels built from the game's own pieces: how it counts balls that
// reach a container or leave the level (one and two containers, deliverable targets, two-stage
// levels), the dog's death, losing once, the tutorial hand over the first levels' pins, and the end
// sequence (the delayed reports, the staging, the roll-back of a win that a loss overtakes, the
// tutorial level's return to the loading scene).
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "FlowTestSupport.h"
#include "data/Config.h"
#include "data/GameData.h"
#include "flow/CamFollow.h"
#include "flow/FxManager.h"
#include "flow/Gamemanager.h"
#include "flow/LevelDebug.h"
#include "flow/LevelMap.h"
#include "flow/SpawnManager.h"
#include "home/DecorResource.h"
#include "live/EventManager.h"
#include "live/EventModel.h"
#include "live/RoyalPassGame.h"
#include "pieces/Ball.h"
#include "pieces/Container.h"
#include "pieces/ContainerGhost.h"
#include "pieces/Dog.h"
#include "pieces/PinNormal.h"
#include "pieces/PlayerController.h"
#include "pieces/Target.h"
#include "pieces/TargetSpecial.h"
#include "pieces/Thief.h"
#include "platform/engine/media/Animator.h"
#include "platform/engine/media/Audio.h"
#include "platform/engine/system/Application.h"
#include "platform/engine/system/Log.h"
#include "platform/engine/system/PlayerPrefs.h"
#include "tests/support/TestEvents.h"
#include "tests/support/PassReports.h"
#include "flow/GamePlayController.h"
#include "live/EventButton.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/ui/Canvas.h"
#include "ui/GamePlayUI.h"
#include "ui/PlayerSkin.h"
#include "ui/PopupLose.h"

using engine::SceneObject;
using engine::Vector3;
using Pellar_Tavlin::Common::EBallType;
using Pellar_Tavlin::Common::ELevelProgress;
using Pellar_Tavlin::Common::ELevelState;
using Pellar_Tavlin::Common::EWinType;
using Pellar_Tavlin::Control::Gamemanager;
using Pellar_Tavlin::Control::LevelDebug;
using Pellar_Tavlin::Control::LevelMap;
using Pellar_Tavlin::Data::ETaskType;
using Pellar_Tavlin::Data::GameData;
using Pellar_Tavlin::Data::RoyalPassGame;

namespace {

// Tests near a report leave a few frames of slack: kSecond + 5 is 65 frames, just past the
// one-second delay.
constexpr int kSecond = 60;  // frames

// Each test assembles a level by hand: NewLevel opens an empty one, the Add helpers fill it, and
// Start wakes it and hooks its events. Fields that the map reads while starting, such as
// ListLevelProcess or isLongMap, must be set before Start. Complete and Out then drive the balls
// directly, without any physics movement.
class LevelMapPlayTest : public flowtest::SceneTest {
 protected:
  SceneObject* level = nullptr;
  LevelMap* map = nullptr;
  std::vector<std::string> events;  // "win", "lose", "follow:none", "follow:<container>"
  // Shared by balls and targets. Balls go to the right from x = 100 and targets to the left from x
  // = -100, 3 units per slot, so the first two balls stand at 100 and 103, away from each other
  // and from the containers.
  int ballSlot = 0;

  void SetUp() override {
    SceneTest::SetUp();
    // Analytics stand-ins write into the data directory: a fresh one per test.
    std::string pattern = (std::filesystem::temp_directory_path() / "nestwick-levelmap-XXXXXX").string();
    // mkdtemp replaces the six X characters inside the string it is given, so after this call
    // pattern holds the name of the directory it created.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dataDir = pattern;
    engine::Application::SetPaths(dataDir.string(), NESTWICK_ASSETS_DIR);
    engine::PlayerPrefs::UseInMemory();
    // Keeps error lines for the check in TearDown and drops the rest. The sink captures this
    // fixture, which is why TearDown must reset the log before the fixture goes away.
    engine::Log::SetSink([this](engine::LogLevel level, const std::string& line) {
      if (level == engine::LogLevel::Error) errors.push_back(line);
    });
    engine::Audio::UseNullOutput();
    // True means the tutorial level is already behind the player, so the maps here play as
    // ordinary levels. The tutorial test turns it off for itself.
    GameData::IsShowLevelTutorial(true);
    GameData::LevelCurrent(10);
    GameData::LevelIndexCurrent(10);
    auto fx = GameTemplate("fx_manager");
    ASSERT_TRUE(fx);
    fx->Instantiate(Vector3(), engine::Quaternion::identity(), nullptr);
    // The maps here are built by hand: the manager holds the game state and loads no level itself.
    engine::SceneObject::Create("Gamemanager")->AddComponent<Gamemanager>()->enabled(false);
    // Comes last because it opens the batch: whatever a test creates afterwards stays asleep until
    // Start. A test with a single level can therefore add its pieces right away.
    NewLevel();
  }
  void TearDown() override {
    // Closes a batch left open by a test that stopped before Start, so that errors logged on
    // waking are counted below as well.
    batch.reset();
    // A headless run fails on any logged error: none of these levels may log one.
    EXPECT_TRUE(errors.empty()) << errors.front();
    engine::Log::Reset();
    engine::Application::SetPaths("", "");
    // With an error code the removal reports a failure through ec and does not throw out of
    // TearDown.
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
  }
  std::filesystem::path dataDir;
  std::vector<std::string> errors;

  // A fresh, empty level in place of the last one, with the level counters back at 10. Until Start,
  // the level is assembled the way a template is built: every object in place before anything wakes.
  void NewLevel() {
    // The order matters: the old batch is closed, the old level destroyed, and then a new batch
    // opened before the next level is made. Otherwise the new LevelMap would wake as soon as it
    // was added, before it had any pieces.
    batch.reset();
    if (level) engine::DestroyImmediate(level);
    events.clear();
    ballSlot = 0;
    // A win in an earlier pass may have moved the counters to 11. A test that needs another level
    // number must set it after this call.
    GameData::LevelCurrent(10);
    GameData::LevelIndexCurrent(10);
    batch.emplace();
    level = SceneObject::Create("Level");
    map = level->AddComponent<LevelMap>();
  }
  // Holds the open batch. Resetting it wakes everything created since it was opened.
  std::optional<engine::Runtime::LifecycleBatch> batch;

  SceneObject* Under(const std::string& name, SceneObject* parent = nullptr) {
    SceneObject* go = SceneObject::Create(name);
    go->SetParent(parent ? parent : level, false);
    return go;
  }
  Container* AddContainer(EBallType kind, Vector3 at = Vector3()) {
    auto t = GameTemplate("container_normal");
    Container* c = t->Instantiate(at, engine::Quaternion::identity(), level)->GetComponent<Container>();
    c->ballType = kind;
    return c;
  }
  // A spawner of n balls of the kind; the balls sit far from every container, one apart.
  SpawnManager* AddSpawner(EBallType kind, int n, SceneObject* parent = nullptr) {
    SceneObject* go = Under("Spawner", parent);
    auto* s = go->AddComponent<SpawnManager>();
    s->type = kind;
    s->count = n;
    // Only rocks have a template of their own here. Other kinds, such as candies and puzzle
    // pieces, start as coin balls and get their real kind from the type set in the loop.
    auto t = GameTemplate(kind == EBallType::BALL_ROCK ? "ball_rock" : "ball_coin");
    for (int i = 0; i < n; ++i) {
      SceneObject* b =
          t->Instantiate(Vector3(100.0f + 3.0f * ballSlot++, 0.0f, 0.0f), engine::Quaternion::identity(), go);
      b->GetComponent<Ball>()->type = kind;
    }
    return s;
  }
  Target* AddTarget(EBallType kind) {
    SceneObject* go = Under("Target");
    go->transform()->position(Vector3(-100.0f - 3.0f * ballSlot++, 0.0f, 0.0f));
    auto* t = go->AddComponent<Target>();
    t->type = kind;
    return t;
  }
  PlayerController* AddPlayer(const std::string& name) { return Under(name)->AddComponent<PlayerController>(); }

  void Start() {
    // The batch is closed before the handlers are added and before the first frame, so an event
    // raised during waking itself is not in the list, while one from the first frame is.
    batch.reset();
    map->ActionLevelWin += [this](EWinType) { events.push_back("win"); };
    map->ActionLevelLose += [this] { events.push_back("lose"); };
    map->ActionFollowPlayer += [this](Container* c) {
      // The container is the one the level was lost at, if there is one. Null is logged as
      // "follow:none", which lets tests compare the sequence as text.
      events.push_back(c ? "follow:" + c->gameObject()->name() : std::string("follow:none"));
    };
    Frames(1);
  }
  static std::vector<Ball*> Balls(SpawnManager* s) { return s->GetComponentsInChildren<Ball>(); }
  // Delivers the first n balls that are neither delivered nor lost, so repeated calls go on where
  // the last one stopped. If fewer than n are free, it delivers those and ends.
  static void Complete(SpawnManager* s, int n) {
    for (Ball* b : Balls(s))
      if (n > 0 && !b->isComplete && !b->isOutBound) b->BallComplete(), --n;
  }
  // Picks its balls as Complete does. Once n reaches 0 the check stops before the pointer is read,
  // which matters when the last ball's loss destroys the level.
  static void Out(SpawnManager* s, int n) {
    for (Ball* b : Balls(s))
      if (n > 0 && !b->isComplete && !b->isOutBound) b->BallOutSide(), --n;
  }
  bool Has(const std::string& e) const { return std::find(events.begin(), events.end(), e) != events.end(); }
};

// ---- One container, 10 balls, 75 % --------------------------------------------------------------------

struct OneContainerCase {
  const char* name;
  int delivered;
  int lost;
  bool lostFirst;  // the losses come before the deliveries
  bool won;
  bool lostLevel;
  // Counts the balls not lost, delivered ones included, so three losses out of ten leave 7 whether
  // or not anything has been delivered.
  int currentCount;
};

// 75 % of 10 is 7.5 and is cut down to a target of 7. The level is lost once fewer than 7 balls
// remain, which is why three losses leave it open and the fourth, leaving 6, ends it.
TEST_F(LevelMapPlayTest, OneContainerCountsToSevenOfTen) {
  const OneContainerCase cases[] = {
      {"six delivered: still playing", 6, 0, false, false, false, 10},
      {"the 7th delivered ball wins", 7, 0, false, true, false, 10},
      {"three lost leave 7: still playing", 0, 3, false, false, false, 7},
      {"the 4th lost ball loses", 0, 4, false, false, true, 6},
      {"three lost, then seven delivered wins", 7, 3, true, true, false, 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    NewLevel();
    AddContainer(EBallType::BALL_COIN);
    SpawnManager* coins = AddSpawner(EBallType::BALL_COIN, 10);
    Start();
    EXPECT_EQ(map->ballMaxCount, 10);
    EXPECT_EQ(map->BallTargetCount(), 7);
    // The order counts in the last row: three losses leave exactly seven balls, and all of them
    // must then be delivered to win.
    if (c.lostFirst) Out(coins, c.lost);
    Complete(coins, c.delivered);
    if (!c.lostFirst) Out(coins, c.lost);
    EXPECT_EQ(map->isCheckWin, c.won);
    EXPECT_EQ(map->state == ELevelState::LEVEL_LOSE, c.lostLevel);
    EXPECT_EQ(map->ballCurrentCount, c.currentCount);
    // Both reports come about a second after their cause, so the events are checked only after 65
    // frames.
    Frames(kSecond + 5);
    EXPECT_EQ(Has("win"), c.won);
    EXPECT_EQ(Has("lose"), c.lostLevel);
  }
}

// ---- Two containers -----------------------------------------------------------------------------------

struct TwoContainerCase {
  const char* name;
  int lostFirstKind;
  int lostSecondKind;
  bool playerAtFirst;
  int currentCount;
  int currentCount2;
  bool lostLevel;
  // Expected when a player stands at the first container while the level is lost through its
  // balls. The container then also appears by name in the follow events.
  bool firstBroken;
  std::vector<std::string> follow;
};

// Each lost coin takes 2 off the first count and each lost rock 1 off the second, against a target
// of 7 each. One coin leaves 8, and two leave 6 and lose. Three rocks leave 7, and the fourth
// leaves 6.
TEST_F(LevelMapPlayTest, TwoContainersCountALostFirstKindBallTwice) {
  const TwoContainerCase cases[] = {
      {"one coin lost leaves 8", 1, 0, false, 8, 10, false, false, {}},
      {"two coins lost, nobody at the pot: lost at once", 2, 0, false, 6, 10, true, false, {"follow:none"}},
      {"two coins lost, a player at the pot: the pot breaks",
       2,
       0,
       true,
       6,
       10,
       true,
       true,
       {"follow:none", "follow:Pot"}},
      {"three rocks lost leave 7", 0, 3, false, 10, 7, false, false, {}},
      {"the 4th rock loses", 0, 4, false, 10, 6, true, false, {"follow:none"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    NewLevel();
    Container* pot = AddContainer(EBallType::BALL_COIN, Vector3(-5.0f, 0.0f, 0.0f));
    pot->gameObject()->name("Pot");
    Container* basket = AddContainer(EBallType::BALL_ROCK, Vector3(5.0f, 0.0f, 0.0f));
    basket->gameObject()->name("Basket");
    SpawnManager* coins = AddSpawner(EBallType::BALL_COIN, 10);
    SpawnManager* rocks = AddSpawner(EBallType::BALL_ROCK, 10);
    if (c.playerAtFirst) pot->player = AddPlayer("Mother");
    Start();
    ASSERT_TRUE(map->IsTwoContainer());
    EXPECT_EQ(map->BallTargetCount(), 7);
    EXPECT_EQ(map->BallTargetCount2(), 7);
    Out(coins, c.lostFirstKind);
    Out(rocks, c.lostSecondKind);
    EXPECT_EQ(map->ballCurrentCount, c.currentCount);
    EXPECT_EQ(map->ballCurrentCount2, c.currentCount2);
    EXPECT_EQ(map->state == ELevelState::LEVEL_LOSE, c.lostLevel);
    // A broken pot loses the level as the losing container: it shows its wrong look.
    EXPECT_EQ(pot->state == Pellar_Tavlin::Common::EContainerState::CONTAINER_WRONG, c.firstBroken);
    // Compares the whole list, so a surplus or reordered follow event fails too. The "lose" entry
    // is not expected yet, because no frame has run since the balls were lost.
    EXPECT_EQ(events, c.follow);
  }
}

TEST_F(LevelMapPlayTest, TwoContainersWinWhenBothAreFull) {
  Container* pot = AddContainer(EBallType::BALL_COIN, Vector3(-5.0f, 0.0f, 0.0f));
  AddContainer(EBallType::BALL_ROCK, Vector3(5.0f, 0.0f, 0.0f));
  SpawnManager* coins = AddSpawner(EBallType::BALL_COIN, 10);
  SpawnManager* rocks = AddSpawner(EBallType::BALL_ROCK, 10);
  Start();
  // Two more than the target of 7. A surplus in one container must not stand in for the other one,
  // so the level stays open.
  Complete(coins, 9);
  EXPECT_TRUE(map->isWin1);
  EXPECT_FALSE(map->isCheckWin);
  EXPECT_EQ(pot->state, Pellar_Tavlin::Common::EContainerState::CONTAINER_CORRECT);
  // Exactly the target for the second kind, and the moment at which both halves are done.
  Complete(rocks, 7);
  EXPECT_TRUE(map->isWin2);
  EXPECT_TRUE(map->isCheckWin);
}

// ---- Deliverable targets ------------------------------------------------------------------------------

TEST_F(LevelMapPlayTest, ADeliveredTargetWinsAtOnceAndTheBallTargetIsEveryBall) {
  AddContainer(EBallType::BALL_COIN);
  AddSpawner(EBallType::BALL_COIN, 10);
  Target* key = AddTarget(EBallType::BALL_KEY);
  Start();
  // With a target to deliver, the count asks for all 10 balls and not for 75 % of them, so
  // delivering the key is the quicker way to win.
  EXPECT_EQ(map->BallTargetCount(), 10);
  key->BallComplete();
  EXPECT_TRUE(map->isCheckWin);
  // Ball counting is switched off with the win. The losing-once test shows the effect: balls
  // delivered while this is false add nothing.
  EXPECT_FALSE(map->isCheckball);
  Frames(kSecond + 5);
  EXPECT_TRUE(Has("win"));
}

TEST_F(LevelMapPlayTest, ATargetLeavingTheLevelLosesExceptInATwoStageLevel) {
  // Both passes use eight coins and one key. The split into stages is the difference that decides
  // whether the lost key loses the level.
  for (bool twoStage : {false, true}) {
    SCOPED_TRACE(twoStage ? "two-stage" : "unstaged");
    NewLevel();
    AddContainer(EBallType::BALL_COIN);
    if (twoStage) {
      SceneObject* s1 = Under("Stage1");
      SceneObject* s2 = Under("Stage2");
      AddSpawner(EBallType::BALL_COIN, 4, s1);
      AddSpawner(EBallType::BALL_COIN, 4, s2);
      map->ListLevelProcess = {s1, s2};
    } else {
      AddSpawner(EBallType::BALL_COIN, 8);
    }
    Target* key = AddTarget(EBallType::BALL_KEY);
    Start();
    key->BallOutSide();
    EXPECT_EQ(map->state == ELevelState::LEVEL_LOSE, !twoStage);
    Frames(kSecond + 5);
    EXPECT_EQ(Has("lose"), !twoStage);
  }
}

// ---- Two-stage levels ---------------------------------------------------------------------------------

TEST_F(LevelMapPlayTest, ATwoStageLevelSplitsItsCountsAndPlaysBothStages) {
  AddContainer(EBallType::BALL_COIN);
  SceneObject* s1 = Under("Stage1");
  SceneObject* s2 = Under("Stage2");
  SpawnManager* first = AddSpawner(EBallType::BALL_COIN, 6, s1);
  SpawnManager* second = AddSpawner(EBallType::BALL_COIN, 4, s2);
  map->ListLevelProcess = {s1, s2};
  // Read before Start, since starting moves the second stage aside by kStageOffset. The stage must
  // be back at this x when its turn comes.
  const float s2x = s2->transform()->position().x;
  Start();
  EXPECT_TRUE(map->isTwoLevelProgress);
  EXPECT_EQ(map->ballMaxCount, 6);
  EXPECT_EQ(map->ballMaxCount2, 4);
  EXPECT_EQ(map->ballCurrentCount, 6);
  EXPECT_EQ(map->ballCurrentCount2, 4);
  EXPECT_FALSE(s2->activeSelf());
  EXPECT_FLOAT_EQ(s2->transform()->position().x, s2x + LevelMap::kStageOffset);

  // 6 * 0.75 is 4.5, cut down to 4. Reaching it moves the level on to stage two and is not yet a
  // win.
  Complete(first, 4);  // 75 % of 6
  EXPECT_EQ(map->stateProgress, ELevelProgress::LEVEL_PROGRESS_2);
  EXPECT_FALSE(map->isCheckWin);
  ASSERT_TRUE(StepUntil([&] { return s2->activeSelf(); }, 4 * kSecond));
  EXPECT_FALSE(s1->activeSelf());
  EXPECT_FLOAT_EQ(s2->transform()->position().x, s2x);

  // 4 * 0.75 is exactly 3. The stage counts as done at once, the win itself is recorded after a
  // wait, and the report follows after another.
  Complete(second, 3);  // 75 % of 4
  EXPECT_TRUE(map->isWin2);
  EXPECT_FALSE(map->isCheckWin);
  ASSERT_TRUE(StepUntil([&] { return map->isCheckWin; }, 3 * kSecond));
  EXPECT_TRUE(StepUntil([&] { return Has("win"); }, 2 * kSecond));
}

TEST_F(LevelMapPlayTest, ATwoStageLevelLosesOnItsSecondStageCount) {
  AddContainer(EBallType::BALL_COIN);
  SceneObject* s1 = Under("Stage1");
  SceneObject* s2 = Under("Stage2");
  SpawnManager* first = AddSpawner(EBallType::BALL_COIN, 6, s1);
  SpawnManager* second = AddSpawner(EBallType::BALL_COIN, 4, s2);
  map->ListLevelProcess = {s1, s2};
  Start();
  Complete(first, 4);
  ASSERT_TRUE(StepUntil([&] { return s2->activeSelf(); }, 4 * kSecond));
  // Stage two has 4 balls and needs 3. The first loss leaves 3, which is still enough, and the
  // second leaves 2 and loses the level.
  Out(second, 1);
  EXPECT_EQ(map->ballCurrentCount2, 3);
  EXPECT_EQ(map->state, ELevelState::LEVEL_PLAY);
  Out(second, 1);
  EXPECT_EQ(map->state, ELevelState::LEVEL_LOSE);
}

// ---- The dog, losing once -----------------------------------------------------------------------------

TEST_F(LevelMapPlayTest, TheDogsDeathWinsTheLevel) {
  Container* pot = AddContainer(EBallType::BALL_COIN);
  AddSpawner(EBallType::BALL_COIN, 10);
  Dog* dog = Under("Dog")->AddComponent<Dog>();
  Start();
  // No ball has been delivered at this point, so the win and the container's correct look both
  // come from the dog.
  dog->Lose();
  EXPECT_TRUE(map->isCheckWin);
  EXPECT_EQ(pot->state, Pellar_Tavlin::Common::EContainerState::CONTAINER_CORRECT);
  Frames(kSecond + 5);
  EXPECT_TRUE(Has("win"));
}

TEST_F(LevelMapPlayTest, TheLevelIsLostOnceAndLaterBallsAreIgnored) {
  Container* pot = AddContainer(EBallType::BALL_COIN);
  SpawnManager* coins = AddSpawner(EBallType::BALL_COIN, 10);
  Start();
  pot->Break(nullptr);
  EXPECT_EQ(map->state, ELevelState::LEVEL_LOSE);
  EXPECT_FALSE(map->isCheckball);
  // A second loss after the first must raise neither the follow event nor the report again. The
  // counts of 1 below check both.
  map->Lose(nullptr, nullptr);
  // All ten balls arrive after the loss. The completed count stays at 0 because ball counting
  // ended with the level.
  Complete(coins, 10);
  EXPECT_EQ(map->ballCompleteCount, 0);
  EXPECT_FALSE(map->isCheckWin);
  Frames(3 * kSecond);
  EXPECT_EQ(std::count(events.begin(), events.end(), "lose"), 1);
  EXPECT_EQ(std::count(events.begin(), events.end(), "follow:none"), 1);
  EXPECT_FALSE(Has("win"));
}

// ---- Win, loss during the win delay, roll-back --------------------------------------------------------

TEST_F(LevelMapPlayTest, AWinIsReportedOneSecondAfterItAndStagedTwoSecondsLater) {
  AddContainer(EBallType::BALL_COIN);
  SpawnManager* coins = AddSpawner(EBallType::BALL_COIN, 10);
  SceneObject* decoration = Under("Decoration");
  Start();
  Complete(coins, 7);
  // The counters move on at the win itself, a second before it is reported, which is why a loss in
  // between has to take them back.
  EXPECT_EQ(GameData::LevelCurrent(), 11);
  EXPECT_EQ(GameData::LevelIndexCurrent(), 11);
  EXPECT_EQ(Gamemanager::Instance()->state, Pellar_Tavlin::Control::EGameState::GAME_ENDING);
  // 55 frames are still short of the delay and the 10 that follow make 65, so the report must fall
  // within five frames of the one-second mark.
  Frames(kSecond - 5);
  EXPECT_FALSE(Has("win"));
  Frames(10);
  EXPECT_TRUE(Has("win"));
  EXPECT_TRUE(decoration->activeSelf());
  // Another 130 frames, a little over the two seconds between the report and the staging that
  // hides what does not belong to the result.
  Frames(2 * kSecond + 10);
  EXPECT_FALSE(decoration->activeSelf());
  EXPECT_TRUE(coins->gameObject()->activeSelf()) << "coins show on a win";
}

TEST_F(LevelMapPlayTest, ALossDuringTheWinDelayUndoesTheAdvance) {
  Container* pot = AddContainer(EBallType::BALL_COIN);
  SpawnManager* coins = AddSpawner(EBallType::BALL_COIN, 10);
  Start();
  Complete(coins, 7);
  EXPECT_EQ(GameData::LevelCurrent(), 11);
  // Half of the delay: the win is recorded and the counters stand at 11, but the report has not
  // gone out.
  Frames(kSecond / 2);
  pot->Break(nullptr);
  EXPECT_EQ(map->state, ELevelState::LEVEL_LOSE);
  EXPECT_FALSE(map->isCheckWin);
  EXPECT_EQ(GameData::LevelCurrent(), 10);
  EXPECT_EQ(GameData::LevelIndexCurrent(), 10);
  // Four seconds, enough for the loss report to arrive and for a win report that was not cancelled
  // to show itself.
  Frames(4 * kSecond);
  EXPECT_FALSE(Has("win"));
  EXPECT_TRUE(Has("lose"));
}

TEST_F(LevelMapPlayTest, TheRollBackRunsOncePerRecordedWinAndNotUnderTheTestSwitch) {
  AddContainer(EBallType::BALL_COIN);
  AddSpawner(EBallType::BALL_COIN, 10);
  Start();
  map->UpdateLevel();  // not won: nothing
  EXPECT_EQ(GameData::LevelCurrent(), 10);
  // Set by hand, without a real win. Nothing has advanced, so the roll-back takes the counters
  // from 10 to 9 and shows that this flag alone starts it.
  map->isCheckWin = true;
  map->UpdateLevel();
  EXPECT_EQ(GameData::LevelCurrent(), 9);
  EXPECT_EQ(GameData::LevelIndexCurrent(), 9);
  // The call before cleared the flag, so this one finds no win to take back and the counters stay
  // at 9.
  map->UpdateLevel();
  EXPECT_EQ(GameData::LevelCurrent(), 9);
  // Under the test switch a win does not advance the counters, so the roll-back clears the flag
  // and leaves the numbers alone.
  LevelDebug::IsTest = true;
  map->isCheckWin = true;
  map->UpdateLevel();
  EXPECT_FALSE(map->isCheckWin);
  EXPECT_EQ(GameData::LevelCurrent(), 9);
  LevelDebug::IsTest = false;
}

TEST_F(LevelMapPlayTest, AWinCountsThePassTasksOfItsBallKind) {
  struct Case {
    EBallType kind;
    ETaskType task;
  };
  for (const Case& c :
       {Case{EBallType::BALL_CANDY, ETaskType::COLLECT_CANDIES}, Case{EBallType::BALL_COIN, ETaskType::COLLECT_COIN}}) {
    NewLevel();
    testsupport::PassReports pass;
    pass.Install();
    AddContainer(c.kind);
    SpawnManager* balls = AddSpawner(c.kind, 4);
    Start();
    // Three of four balls are exactly 75 %, so the last of them wins the level and the task
    // reports can follow.
    Complete(balls, 3);
    Frames(kSecond + 5);
    EXPECT_GT(pass.Calls(c.task), 0) << static_cast<int>(c.kind);
  }
}

TEST_F(LevelMapPlayTest, AKeptKeyStaysAfterAWinAndIsHiddenAfterALoss) {
  for (bool win : {true, false}) {
    SCOPED_TRACE(win ? "win" : "loss");
    NewLevel();
    Container* pot = AddContainer(EBallType::BALL_COIN);
    AddSpawner(EBallType::BALL_COIN, 4);
    Target* key = AddTarget(EBallType::BALL_KEY);
    // Delivered keys rest inside the container.
    key->gameObject()->SetParent(pot->gameObject(), true);
    Start();
    if (win)
      key->BallComplete();
    else
      pot->Break(nullptr);
    // Covers the one-second report and the two-second wait before the staging, with a second to
    // spare, so the key's visibility is final.
    Frames(4 * kSecond);
    EXPECT_EQ(key->gameObject()->activeSelf(), win);
    EXPECT_EQ(key->gameObject()->parent(), pot->gameObject()) << "kept where it is";
  }
}

// ---- Callbacks that call back in ----------------------------------------------------------------------

TEST_F(LevelMapPlayTest, AHandlerThatRemovesTheLevelDuringTheLossEndsItSafely) {
  AddContainer(EBallType::BALL_COIN);
  SpawnManager* coins = AddSpawner(EBallType::BALL_COIN, 10);
  Start();
  // Becomes empty when the level is destroyed, whereas the plain map pointer would go on pointing
  // at freed memory.
  engine::Ref<LevelMap> live(map);
  // Runs inside the map's own loss handling and removes the map from under it. Clearing level
  // keeps a second call, or the next NewLevel, from destroying it twice.
  map->ActionFollowPlayer += [this](Container*) {
    if (level) engine::DestroyImmediate(level);
    level = nullptr;
  };
  // The fourth lost ball leaves 6 and causes the loss. By then Out has used up its count, so it
  // reads none of the remaining balls, which went with the level.
  Out(coins, 4);
  EXPECT_FALSE(live);
  Frames(3 * kSecond);
  EXPECT_FALSE(Has("lose")) << "a removed level reports nothing";
}

TEST_F(LevelMapPlayTest, AHandlerThatLosesAgainOrRollsBackDuringTheReportsChangesNothingMore) {
  Container* pot = AddContainer(EBallType::BALL_COIN);
  SpawnManager* coins = AddSpawner(EBallType::BALL_COIN, 10);
  Start();
  // Takes the win back from inside its own report: the counters go from 11 to 10 and the flag is
  // cleared, so the later UpdateLevel call must change nothing.
  map->ActionLevelWin += [this](EWinType) { map->UpdateLevel(); };  // a replay right at the report
  // Loses again from inside the loss report. If the map accepted it, a second "lose" would appear
  // in the list.
  map->ActionLevelLose += [this] { map->Lose(nullptr, nullptr); };
  Complete(coins, 7);
  Frames(kSecond + 5);
  EXPECT_TRUE(Has("win"));
  EXPECT_EQ(GameData::LevelCurrent(), 10) << "the replay rolled the win back once";
  map->UpdateLevel();
  EXPECT_EQ(GameData::LevelCurrent(), 10);
  pot->Break(nullptr);
  Frames(kSecond + 5);
  EXPECT_EQ(std::count(events.begin(), events.end(), "lose"), 1);
}

// ---- Special targets, three stages, owned clothes, long levels, the event token -----------------------

TEST_F(LevelMapPlayTest, ASpecialTargetAddsItsBallsAndLosesWhenItLeaves) {
  AddContainer(EBallType::BALL_COIN);
  AddSpawner(EBallType::BALL_COIN, 4);
  SceneObject* pig = Under("Piggy");
  pig->transform()->position(Vector3(-60.0f, 0.0f, 0.0f));
  auto* special = pig->AddComponent<TargetSpecial>();
  // Counted from the start although the balls do not exist yet: 4 coins and these 6 make 10, which
  // gives a target of 7.
  special->count = 6;
  Start();
  EXPECT_EQ(map->ballMaxCount, 10);
  EXPECT_EQ(map->ballCurrentCount, 10);
  EXPECT_EQ(map->BallTargetCount(), 7);
  // The balls it bursts into count once it breaks.
  auto t = GameTemplate("ball_coin");
  for (int i = 0; i < 6; ++i) {
    SceneObject* b = t->Instantiate(Vector3(-70.0f - 3.0f * i, 0, 0), engine::Quaternion::identity(), level);
    special->listBall.emplace_back(b->GetComponent<Ball>());
  }
  // The list is filled before the break is raised, because that is when the map starts to count
  // the balls in it. The six delivered next stay one short of the target of 7, so the level is
  // still open when the special target leaves.
  special->ActionBreak(special);
  for (const auto& b : special->listBall) b->BallComplete();
  EXPECT_EQ(map->ballCompleteCount, 6);
  special->BallOutSide();
  EXPECT_EQ(map->state, ELevelState::LEVEL_LOSE);
}

TEST_F(LevelMapPlayTest, AThreeStageLevelOpensTheGhostsLatchesAndWinsAfterTheThirdKey) {
  SceneObject* door = Under("Door");
  auto* ghost = door->AddComponent<ContainerGhost>();
  ghost->ballType = EBallType::BALL_KEY;
  for (const char* name : {"Latch1", "Latch2", "Latch3"})
    ghost->ListDoorLatch.emplace_back(Under(name, door)->AddComponent<DoorLatch>());
  SceneObject* stages[] = {Under("Stage1"), Under("Stage2"), Under("Stage3")};
  Target* keys[3];
  // One key per stage, moved under it so that it is hidden and shown together with the stage.
  for (int i = 0; i < 3; ++i) {
    keys[i] = AddTarget(EBallType::BALL_KEY);
    keys[i]->gameObject()->SetParent(stages[i], true);
  }
  map->ListLevelProcess = {stages[0], stages[1], stages[2]};
  Start();
  EXPECT_TRUE(map->isThreeLevelProgress);
  EXPECT_FALSE(stages[1]->activeSelf());
  EXPECT_FALSE(stages[2]->activeSelf());

  // Each key moves the level on by one stage and opens the latch with the same position in the
  // list: the first key opens latch 0 and the second latch 1.
  keys[0]->BallComplete();
  EXPECT_EQ(map->stateProgress, ELevelProgress::LEVEL_PROGRESS_2);
  EXPECT_FALSE(stages[0]->activeSelf());
  ASSERT_TRUE(StepUntil([&] { return stages[1]->activeSelf(); }, 2 * kSecond));
  EXPECT_FALSE(ghost->ListDoorLatch[0]->gameObject()->activeSelf());

  keys[1]->BallComplete();
  EXPECT_EQ(map->stateProgress, ELevelProgress::LEVEL_PROGRESS_3);
  ASSERT_TRUE(StepUntil([&] { return stages[2]->activeSelf(); }, 2 * kSecond));
  EXPECT_FALSE(ghost->ListDoorLatch[1]->gameObject()->activeSelf());
  EXPECT_TRUE(ghost->ListDoorLatch[2]->gameObject()->activeSelf());

  // The last key does not win at once. The win is recorded within three seconds and the report
  // comes after that.
  keys[2]->BallComplete();
  EXPECT_FALSE(map->isCheckWin);
  ASSERT_TRUE(StepUntil([&] { return map->isCheckWin; }, 3 * kSecond));
  EXPECT_TRUE(StepUntil([&] { return Has("win"); }, 2 * kSecond));
}

TEST_F(LevelMapPlayTest, AnOwnedClotheIsSwappedForABag) {
  // The hat in the level has level 2. Against a stored level of 1 it counts as owned and is
  // swapped, because 2 >= 1. Against 3 it stays and remains the target.
  for (int stored : {1, 3}) {
    SCOPED_TRACE(stored);
    NewLevel();
    GameData::HatMotherLevel(stored);
    GameData::HatMotherName("hat_red");
    Container* pot = AddContainer(EBallType::BALL_CLOTHE);
    SceneObject* go = Under("Hat");
    go->transform()->position(Vector3(-40.0f, 2.0f, 0.0f));
    auto* hat = go->AddComponent<Clothe>();
    hat->level = 2;
    Start();
    const bool owned = hat->level >= stored;
    EXPECT_EQ(!go->activeSelf(), owned);
    // The container has to change its kind along with the swap, or it would go on waiting for a
    // clothe that has been hidden.
    EXPECT_EQ(pot->ballType == EBallType::BALL_BAG, owned);
    SceneObject* bag = level->Find("Bag");
    if (!owned) {
      EXPECT_EQ(map->TargetObj(), hat);
      continue;
    }
    ASSERT_NE(bag, nullptr);
    EXPECT_NEAR(bag->transform()->position().x, -40.0f, 1e-4f);
    // The game's bag holds no target of its own: nothing is left to deliver.
    EXPECT_EQ(map->TargetObj(), nullptr);
  }
}

TEST_F(LevelMapPlayTest, TheOwnedClotheCheckReadsEachPersonsSlot) {
  using Pellar_Tavlin::Common::EClotherType;
  using Pellar_Tavlin::Common::EPeopleType;
  struct Case {
    const char* name;
    EPeopleType person;
    EClotherType slot;
    void (*storeLevel)(int32_t);
    // Null in the row that stores a level without a name, which must not count as owned.
    void (*storeName)(const std::string&);
    bool owned;
  };
  const Case cases[] = {
      {"mother's scarf (its name key is spelled Scrarf)", EPeopleType::PEOPLE_MOTHER, EClotherType::COLTHER_SCARF,
       &GameData::ScarfMotherLevel, &GameData::ScrarfMotherName, true},
      {"child's shoes", EPeopleType::PEOPLE_CHILD, EClotherType::COLTHER_SHOES, &GameData::ShoesChildLevel,
       &GameData::ShoesChildName, true},
      {"daughter's gloves", EPeopleType::PEOPLE_DAUGHTER, EClotherType::COLTHER_GLOVES, &GameData::GlovesDaughterLevel,
       &GameData::GlovesDaughterName, true},
      {"daughter's head top", EPeopleType::PEOPLE_DAUGHTER, EClotherType::COLTHER_HEADTOP,
       &GameData::HeadTopDaughterLevel, &GameData::HeadTopDaughterName, true},
      {"a stored level but no name", EPeopleType::PEOPLE_MOTHER, EClotherType::COLTHER_SHIRT,
       &GameData::ShirtMotherLevel, nullptr, false},
      {"the head slot is never owned", EPeopleType::PEOPLE_MOTHER, EClotherType::COLTHER_HEAD,
       &GameData::HatMotherLevel, &GameData::HatMotherName, false},
      {"nor is a dog's clothe", EPeopleType::PEOPLE_DOG, EClotherType::COLTHER_HAT, &GameData::HatMotherLevel,
       &GameData::HatMotherName, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewLevel();
    // The stored level equals the clothe's own, so the level comparison passes in every row. What
    // decides is the person, the slot and the stored name.
    c.storeLevel(1);
    if (c.storeName) c.storeName("worn_piece");
    AddContainer(EBallType::BALL_CLOTHE);
    auto* clothe = Under("Clothe")->AddComponent<Clothe>();
    clothe->peopleType = c.person;
    clothe->clotherType = c.slot;
    clothe->level = 1;
    Start();
    EXPECT_EQ(!clothe->gameObject()->activeSelf(), c.owned);
    // Clears the slot again, because several rows use the same mother's hat entries and the values
    // outlive the level.
    c.storeLevel(0);
    if (c.storeName) c.storeName("");
  }
}

TEST_F(LevelMapPlayTest, ALongLevelOpensByFollowingAFirstBall) {
  SceneObject* rig = SceneObject::Create("CameraRig");
  auto* cam = rig->AddComponent<CamFollow>();
  Gamemanager::Instance()->cameraFollow = cam;
  map->isLongMap = true;
  AddContainer(EBallType::BALL_COIN);
  // The rocks are added ahead of the coins, so following the first coin ball shows that the choice
  // goes by the container's kind and not by the order in the level.
  AddSpawner(EBallType::BALL_ROCK, 2);
  // Three balls give a target of 2, as 2.25 is cut down. Losing the first one later leaves 2, so
  // the level stays open and the camera can move on.
  SpawnManager* coins = AddSpawner(EBallType::BALL_COIN, 3);
  Start();
  EXPECT_EQ(Gamemanager::Instance()->state, Pellar_Tavlin::Control::EGameState::GAME_WATTING);
  ASSERT_TRUE(StepUntil(
      [] { return Gamemanager::Instance()->state == Pellar_Tavlin::Control::EGameState::GAME_PLAYING; }, kSecond));
  std::vector<Ball*> balls = Balls(coins);
  EXPECT_EQ(map->ballFollow.get(), balls[0]);
  EXPECT_EQ(cam->ObjectToFollow(), balls[0]->gameObject());
  // Losing the followed ball moves the camera to the next one still in the level.
  balls[0]->BallOutSide();
  EXPECT_EQ(map->ballFollow.get(), balls[1]);
  EXPECT_EQ(cam->ObjectToFollow(), balls[1]->gameObject());
}

TEST_F(LevelMapPlayTest, TheEventTokenSitsInTheCoinsAndCountsTwiceOnAWin) {
  Pellar_Tavlin::Data::Config::IsHaveEvent(true);
  auto* events = SceneObject::Create("Events")->AddComponent<Pellar_Tavlin::Data::EventManager>();
  events->model = Fixture("event_token");
  events->eventCurrent = testsupport::NoelEvent(2026);
  AddContainer(EBallType::BALL_COIN);
  // Placed before the coins to show that the token passes over a rock spawner and lands in the
  // coin one.
  AddSpawner(EBallType::BALL_ROCK, 2);
  SpawnManager* coins = AddSpawner(EBallType::BALL_COIN, 4);
  Start();
  EXPECT_TRUE(map->isCreateEventModel);
  ASSERT_NE(map->EventModelObj(), nullptr);
  EXPECT_EQ(map->EventModelObj()->gameObject()->parent(), coins->gameObject());
  EXPECT_EQ(level->GetComponentsInChildren<EventModel>().size(), 1u) << "one token per level";
  Complete(coins, 3);
  // The token hides itself at the end of its way, and the count is read after that.
  ASSERT_TRUE(StepUntil([&] { return !map->EventModelObj()->gameObject()->activeSelf(); }, 2 * kSecond));
  EXPECT_EQ(events->EventCurrent()->CountCurrent(), 2);
  // The same 2 must be in the saved preferences too, not just in the running event.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("EVENT_EVENT_NOEL2026"), 2);
  // This fixture's TearDown leaves the event switch alone, so the test turns it off itself.
  Pellar_Tavlin::Data::Config::IsHaveEvent(false);
}

// A level lost while its token is still on the way counts nothing.
TEST_F(LevelMapPlayTest, AnEventTokenOfALevelLostOnTheWayDoesNotCount) {
  Pellar_Tavlin::Data::Config::IsHaveEvent(true);
  auto* events = SceneObject::Create("Events")->AddComponent<Pellar_Tavlin::Data::EventManager>();
  events->model = Fixture("event_token");
  events->eventCurrent = testsupport::NoelEvent(2026);
  AddContainer(EBallType::BALL_COIN);
  SpawnManager* coins = AddSpawner(EBallType::BALL_COIN, 4);
  Start();
  ASSERT_NE(map->EventModelObj(), nullptr);
  Complete(coins, 3);
  // Stands in for a loss after the win. The token still finishes its way and hides, but it must
  // look at this state before it counts.
  Gamemanager::Instance()->state = Pellar_Tavlin::Control::EGameState::GAME_LOSE;
  ASSERT_TRUE(StepUntil([&] { return !map->EventModelObj()->gameObject()->activeSelf(); }, 2 * kSecond));
  // The count can come later than the landing, so another second runs before it is taken as zero.
  Frames(kSecond);
  EXPECT_EQ(events->EventCurrent()->CountCurrent(), 0);
  Pellar_Tavlin::Data::Config::IsHaveEvent(false);
}

TEST_F(LevelMapPlayTest, TheEventTokenFliesToTheHudEventButtonAndCountsAfterItsPulse) {
  Pellar_Tavlin::Data::Config::IsHaveEvent(true);
  auto* events = SceneObject::Create("Events")->AddComponent<Pellar_Tavlin::Data::EventManager>();
  events->model = Fixture("event_token");
  events->eventCurrent = testsupport::NoelEvent(2026);
  // The level's camera and a screen-overlay HUD whose event button sits up and to the left.
  SceneObject* camObj = SceneObject::Create("Main Camera");
  camObj->transform()->position(Vector3(0.0f, 0.0f, -10.0f));
  auto* cam = camObj->AddComponent<engine::Camera>();
  cam->orthographic = true;
  cam->orthographicSize = 9.6f;
  SceneObject* canvas = SceneObject::CreateUI("Hud");
  canvas->AddComponent<engine::Canvas>();
  SceneObject* buttonObj = SceneObject::CreateUI("BtnEvent");
  buttonObj->SetParent(canvas);
  // On a screen overlay this is a position in pixels, not a place in the level, so the token needs
  // the camera to find its way there.
  buttonObj->transform()->position(Vector3(120.0f, 1100.0f, 0.0f));
  SceneObject* iconObj = SceneObject::CreateUI("Icon");
  iconObj->SetParent(buttonObj);
  auto* button = buttonObj->AddComponent<Pellar_Tavlin::UI::EventButton>();
  button->icon = iconObj->AddComponent<engine::Label>();
  auto* hud = canvas->AddComponent<Pellar_Tavlin::UI::GamePlayUI>();
  // Switched off, like the controller below, so that neither runs on its own here. They serve to
  // lead from the manager to the event button.
  hud->enabled(false);
  hud->eventButton = button;
  auto* controller = canvas->AddComponent<Pellar_Tavlin::Control::GamePlayController>();
  controller->enabled(false);
  controller->gamePlayUI = hud;
  Gamemanager* gm = Gamemanager::Instance();
  gm->cameraMain = cam;
  gm->gamePlayController = controller;

  AddContainer(EBallType::BALL_COIN);
  SpawnManager* coins = AddSpawner(EBallType::BALL_COIN, 4);
  Start();
  ASSERT_TRUE(buttonObj->activeSelf()) << "an event runs: the button shows";
  EventModel* token = map->EventModelObj();
  ASSERT_NE(token, nullptr);
  Complete(coins, 3);
  ASSERT_TRUE(StepUntil([&] { return !token->gameObject()->activeSelf(); }, 3 * kSecond));
  // It landed where the button shows on the screen.
  const Vector3 landed = cam->WorldToScreenPoint(token->transform()->position());
  // An overlay canvas has no camera, hence the null. The token's place goes through the level
  // camera, so both points are in screen pixels and may differ by up to 2.
  const engine::Vector2 target = engine::RectTransformUtility::WorldToScreenPoint(nullptr, buttonObj->transform()->position());
  EXPECT_NEAR(landed.x, target.x, 2.0f);
  EXPECT_NEAR(landed.y, target.y, 2.0f);
  // The count waits for the button's pulse (up over 0.25 s, back over 0.15 s).
  Frames(14);
  // 14 frames are about 0.23 s, just short of the 0.25 s rise: the icon is clearly enlarged and
  // nothing has been counted.
  EXPECT_EQ(events->EventCurrent()->CountCurrent(), 0);
  EXPECT_GT(iconObj->transform()->localScale().x, 1.05f);
  ASSERT_TRUE(StepUntil([&] { return events->EventCurrent()->CountCurrent() == 2; }, kSecond));
  // The count arrives with the end of the pulse, when the icon is back at exactly its own size.
  EXPECT_FLOAT_EQ(iconObj->transform()->localScale().x, 1.0f);
  Pellar_Tavlin::Data::Config::IsHaveEvent(false);
}

TEST_F(LevelMapPlayTest, TheHudEventButtonHidesWhileNoEventRuns) {
  SceneObject* buttonObj = SceneObject::CreateUI("BtnEvent");
  auto* button = buttonObj->AddComponent<Pellar_Tavlin::UI::EventButton>();
  (void)button;
  // Closes the batch directly, because this test needs none of the handlers that Start adds. The
  // button wakes, finds no running event and hides.
  batch.reset();
  Frames(1);
  EXPECT_FALSE(buttonObj->activeSelf());
}

TEST_F(LevelMapPlayTest, ExplodedBallsOfTheFirstKindCountAsLost) {
  AddContainer(EBallType::BALL_COIN);
  SpawnManager* coins = AddSpawner(EBallType::BALL_COIN, 10);
  SpawnManager* rocks = AddSpawner(EBallType::BALL_ROCK, 2);
  Start();
  std::vector<IBomber*> hit;
  for (Ball* b : Balls(coins)) hit.push_back(b);
  // Keeps three of the ten coins, to which the loop adds both rocks. Five balls are hit but just
  // the three coins count, so 10 goes down to 7, exactly the target, and the level plays on.
  hit.resize(3);
  for (Ball* b : Balls(rocks)) hit.push_back(b);
  map->OnBombExplosion(hit);
  EXPECT_EQ(map->ballCurrentCount, 7);
  EXPECT_EQ(map->state, ELevelState::LEVEL_PLAY);
}

// ---- The puzzle piece ---------------------------------------------------------------------------------

TEST_F(LevelMapPlayTest, APuzzleLevelAwardsAMissingPieceOfTheStoredDecor) {
  using Pellar_Tavlin::Data::DecorData;
  using Pellar_Tavlin::Data::DecorResource;
  using Pellar_Tavlin::Data::DecorSource;
  struct Case {
    const char* name;
    int32_t current, other;
    bool awarded;
  };
  const Case cases[] = {
      {"the stored decor", 0, -1, true},
      {"a stored index past the room: no piece, no crash", 7, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewLevel();
    DecorSource room;
    room.id = "room_test";
    for (const char* item : {"sofa", "lamp"}) {
      DecorData d;
      d.id = item;
      d.puzzles = {{{}, std::string(item) + "_1"}, {{}, std::string(item) + "_2"}};
      room.decorDatas.push_back(d);
    }
    // Put in place before Start, because the piece to award is already chosen when hasPuzzleItem
    // is checked right after it. In the second row the index 7 is past the two decors, and the
    // valid other index 1 does not step in for it.
    DecorResource::Instance().decorSources = {room};
    GameData::RandomDecorIndexCurrent(c.current);
    GameData::RandomDecorIndexOther(c.other);
    AddContainer(EBallType::BALL_PUZZLE);
    SpawnManager* pieces = AddSpawner(EBallType::BALL_PUZZLE, 4);
    Start();
    EXPECT_EQ(map->hasPuzzleItem, c.awarded);
    Complete(pieces, 3);
    EXPECT_TRUE(StepUntil([&] { return Has("win"); }, 4 * kSecond));
    if (c.awarded) {
      // rfind with position 0 finds the text only at the very start, so this is a prefix test.
      // Either of the two sofa pieces may be chosen, as both names begin with "sofa_".
      EXPECT_EQ(map->puzzleItem.id.rfind("sofa_", 0), 0u) << map->puzzleItem.id;
      EXPECT_TRUE(map->puzzleItem.IsHas());
    }
    // The resource is a single shared instance, so the test room is removed before the next case
    // or test can meet it.
    DecorResource::Instance().decorSources.clear();
  }
}

// ---- Tutorial hand ------------------------------------------------------------------------------------

TEST_F(LevelMapPlayTest, ThePinHandShowsUpToTheTutorialLevelAndWalksThePins) {
  for (int levelCurrent : {3, 4}) {
    SCOPED_TRACE(levelCurrent);
    NewLevel();
    // Must come after NewLevel, which has just put the number back to 10, and before Start, when
    // the map decides whether to show the hand.
    GameData::LevelCurrent(levelCurrent);
    AddContainer(EBallType::BALL_COIN);
    AddSpawner(EBallType::BALL_COIN, 4);
    auto pinTemplate = GameTemplate("pin_normal");
    PinNormal* a =
        pinTemplate->Instantiate(Vector3(0, 3, 0), engine::Quaternion::identity(), level)->GetComponent<PinNormal>();
    PinNormal* b =
        pinTemplate->Instantiate(Vector3(2, 5, 0), engine::Quaternion::identity(), level)->GetComponent<PinNormal>();
    // The order of this list is the order in which the hand visits the pins: first a at y = 3,
    // then b at y = 5.
    map->listPin = {a, b};
    Start();
    if (levelCurrent > Pellar_Tavlin::Data::Config::LevelTutorial()) {
      EXPECT_EQ(map->Hand(), nullptr);
      continue;
    }
    ASSERT_NE(map->Hand(), nullptr);
    EXPECT_TRUE(map->Hand()->activeSelf());
    EXPECT_NEAR(map->Hand()->transform()->position().y, 3.0f, 1e-4f);
    a->ActionClick(a);
    EXPECT_FALSE(map->Hand()->activeSelf());
    // The pin has to be marked as moved before its event is raised, so that the map passes over it
    // and places the hand at the next one.
    a->isMove = true;
    a->ActionMoveCompleted(a);
    ASSERT_NE(map->Hand(), nullptr);
    EXPECT_TRUE(map->Hand()->activeSelf());
    EXPECT_NEAR(map->Hand()->transform()->position().y, 5.0f, 1e-4f);
  }
}

// ---- The tutorial level -------------------------------------------------------------------------------

TEST_F(LevelMapPlayTest, TheTutorialLevelReturnsToTheLoadingSceneAfterItsAnimation) {
  struct Case {
    const char* name;
    float clip;  // the "Action" clip's length; 0: no animator
    int frames;  // the wait, in frames: the clip at three quarters speed, else 4 s
  };
  // The 1.5 s clip at three quarters speed lasts 1.5 / 0.75 = 2 s, or 120 frames. Without an
  // animator the wait is a fixed 240 frames.
  const Case cases[] = {{"no animator: 4 s", 0.0f, 4 * kSecond}, {"a 1.5 s clip: 2 s", 1.5f, 2 * kSecond}};
  // A minimal loading scene with one marker object. Finding that object by name is how the test
  // knows that the scene has changed.
  runtime.RegisterScene(0, "Loading", [](engine::SceneData&) { SceneObject::Create("LoadingRoot"); });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case ends in the loading scene, which took the level with it.
    if (SceneObject* loading = SceneObject::FindByName("LoadingRoot")) engine::DestroyImmediate(loading);
    NewLevel();
    // False makes this map play as the tutorial level. Completing it sets the flag to true again,
    // which is checked below.
    GameData::IsShowLevelTutorial(false);
    engine::Animator* animator = nullptr;
    if (c.clip > 0.0f) {
      animator = Under("Intro")->AddComponent<engine::Animator>();
      auto controller = std::make_shared<engine::RuntimeAnimatorController>();
      controller->AddClip("Action", c.clip);
      // A state without a clip comes first, so that finding the animator in "Action" afterwards
      // shows that the map switched it.
      controller->AddState("Idle", "");
      controller->AddState("Action", "Action");
      animator->runtimeAnimatorController(controller);
    }
    AddContainer(EBallType::BALL_COIN);
    AddSpawner(EBallType::BALL_COIN, 4);
    Target* target = AddTarget(EBallType::BALL_KEY);
    Start();
    target->BallComplete();
    EXPECT_TRUE(GameData::IsShowLevelTutorial());
    EXPECT_EQ(GameData::LevelCurrent(), 10) << "the tutorial level records no level";
    EXPECT_FALSE(target->gameObject()->activeSelf());
    if (animator) {
      EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Action"));
    }
    // Stops 10 frames before the expected change and then allows 30 more, so a wait that is
    // clearly too short or too long fails.
    Frames(c.frames - 10);
    EXPECT_EQ(SceneObject::FindByName("LoadingRoot"), nullptr);
    EXPECT_TRUE(StepUntil([] { return SceneObject::FindByName("LoadingRoot") != nullptr; }, 30));
    EXPECT_FALSE(Has("win"));
    // The scene change has removed the level, so the pointer is dropped before NewLevel could try
    // to destroy it again.
    level = nullptr;
  }
}

}  // namespace

namespace {

// The tests below read whole level templates from fixtures and do not build levels by hand, so the
// base scene set-up is all they need.
class LevelMapTemplateTest : public flowtest::SceneTest {};

TEST_F(LevelMapTemplateTest, ALevelTemplateSetsItsGoalAndStages) {
  auto t = Fixture("level_map_fields");
  ASSERT_TRUE(t);
  SceneObject* root = t->Instantiate(Vector3(), engine::Quaternion::identity(), nullptr);
  auto* map = root->GetComponent<LevelMap>();
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->Type(), Pellar_Tavlin::Common::ELevelTargetType::LEVEL_OPEN_THE_BOX);
  ASSERT_EQ(map->ListLevelProcess.size(), 2u);
  EXPECT_TRUE(map->isTwoLevelProgress);
  // The list entry must be the instantiated child itself, so that hiding or moving a stage acts on
  // the object in this level.
  EXPECT_EQ(map->ListLevelProcess[1].get(), root->Find("Stage2"));
  EXPECT_FALSE(root->Find("Stage2")->activeSelf()) << "stage 2 waits off screen";
}

TEST_F(LevelMapTemplateTest, AnUnknownGoalIsALoadErrorNamingTheFileAndKey) {
  // A database of its own lets the test look at the failed load and its message directly.
  engine::AssetDatabase fixtures(flowtest::kFixtures, registry);
  auto t = fixtures.LoadTemplate("level_map_bad_goal");
  ASSERT_FALSE(t);
  // The message must name the template, the key and the value it could not read, so that a wrong
  // entry can be found from the log line alone.
  EXPECT_NE(t.error.find("level_map_bad_goal"), std::string::npos) << t.error;
  EXPECT_NE(t.error.find("type"), std::string::npos) << t.error;
  EXPECT_NE(t.error.find("LEVEL_KILL_ALL"), std::string::npos) << t.error;
}

}  // namespace

// ---- The result camera --------------------------------------------------------------------------------

namespace {

// The win or lose popup frames the character the level ended on: halfway towards a modelled container,
// above a thief who holds coins, and not at all for a ghost container's loss.
TEST_F(LevelMapPlayTest, TheResultCameraFramesTheCharacterTheLevelEndedOn) {
  using Pellar_Tavlin::Common::EContainerType;
  struct Case {
    const char* name;
    bool lose, model, thiefCoins, ghost;
    bool framed;
    Vector3 at;
  };
  // The mother stands at (0, 1) and the container at x = 4, so halfway is x = (0 + 4) / 2 = 2,
  // while y is her own 1 plus 3. Without a model x stays at 0. The thief at (-3, 2) likewise gives
  // (-3, 5).
  const Case cases[] = {
      {"win, modelled container: halfway towards it", false, true, false, false, true, Vector3(2.0f, 4.0f, 0.0f)},
      {"win, container without a model: above the player", false, false, false, false, true, Vector3(0.0f, 4.0f, 0.0f)},
      {"lose with a thief holding coins: above the thief", true, true, true, false, true, Vector3(-3.0f, 5.0f, 0.0f)},
      {"a ghost container's loss keeps the camera", true, true, false, true, false, Vector3()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewLevel();
    Container* pot = AddContainer(EBallType::BALL_COIN, Vector3(4.0f, 0.0f, 0.0f));
    pot->isHasModel = c.model;
    // Changed before Start, while the container is still asleep, so it is a ghost container from
    // its first step on.
    if (c.ghost) pot->type = EContainerType::CONTAINER_GHOST;
    AddSpawner(EBallType::BALL_COIN, 2);
    PlayerController* mother = AddPlayer("Mother");
    mother->transform()->position(Vector3(0.0f, 1.0f, 0.0f));
    SceneObject* thiefObject = Under("Thief");
    thiefObject->transform()->position(Vector3(-3.0f, 2.0f, 0.0f));
    auto* thief = thiefObject->AddComponent<::Thief>();
    Start();
    // His creation step starts the count at zero; what he pocketed comes after.
    thief->coin = c.thiefCoins ? 5 : 0;
    Gamemanager* gm = Gamemanager::Instance();
    // Handed over directly, because the manager in this fixture loads no level and would have no
    // map to look for the characters in.
    gm->_levelMapCurrent = map;
    gm->GameFollow(nullptr);
    SceneObject* rigObject = SceneObject::Create("Rig");
    auto* rig = rigObject->AddComponent<CamFollow>();
    gm->cameraFollow = rig;
    SceneObject* popup = SceneObject::Create("Popup");
    if (c.lose) {
      popup->SetActive(false);  // the screen's own set-up is not under test
      popup->AddComponent<Pellar_Tavlin::UI::PopupLose>();
    }
    gm->CameraRoom(popup);
    // A fresh rig is made for every case, so this tells whether this very call began to follow.
    // For the ghost loss it must stay false.
    EXPECT_EQ(rig->BeginFollow(), c.framed);
    if (c.framed) {
      ASSERT_TRUE(gm->objFollow);
      const Vector3 at = gm->objFollow->transform()->position();
      EXPECT_NEAR(at.x, c.at.x, 1e-4f);
      EXPECT_NEAR(at.y, c.at.y, 1e-4f);
    }
    engine::DestroyImmediate(rigObject);
    engine::DestroyImmediate(popup);
    // The rig it pointed to has just been destroyed, so the manager must not keep it for the next
    // case.
    gm->cameraFollow = nullptr;
  }
}

}  // namespace
