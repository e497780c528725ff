// The hero level map on small hero levels built from the game's pieces: which targets count and how
// the chest wins by itself, the delayed win report after the hero's celebration (and after the egg
// popup), a single loss that takes back a recorded win, the coin and candy balls that lose, the event
// token, bonus stars, pins that start the hero walking, a map with no hero, and the two-part boss map.
#include "flow/LevelMap2.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/Catalogue.h"
#include "data/Config.h"
#include "data/DataController.h"
#include "data/GameData.h"
#include "flow/CamFollow.h"
#include "flow/Gamemanager.h"
#include "flow/LevelDebug.h"
#include "flow/LevelProgressUI.h"
#include "flow/SpawnManager.h"
#include "live/EventManager.h"
#include "live/EventModel.h"
#include "pieces/Ball.h"
#include "pieces/BonusStar.h"
#include "pieces/Chest.h"
#include "pieces/DaughterController.h"
#include "pieces/Element.h"
#include "pieces/EnemyBoss.h"
#include "pieces/ITarget.h"
#include "pieces/PinNormal.h"
#include "pieces/PlayerController2.h"
#include "platform/engine/system/Log.h"
#include "platform/engine/system/PlayerPrefs.h"
#include "platform/engine/ui/Canvas.h"
#include "tests/support/TestEvents.h"
#include "tests/flow/FlowTestSupport.h"
#include "flow/GamePlayController.h"
#include "live/RaceResource.h"
#include "live/WinStreakResource.h"
#include "pieces/Santa2.h"
#include "pieces/Thief2.h"
#include "platform/engine/system/Network.h"
#include "ui/GamePopup.h"
#include "ui/PopupEggFound.h"
#include "ui/PopupLose.h"
#include "ui/PopupWin.h"

using engine::SceneObject;
using Pellar_Tavlin::Common::ELevelProgress;
using Pellar_Tavlin::Common::ELevelTargetType;
using Pellar_Tavlin::Common::EPlayerState;
using Pellar_Tavlin::Common::EWinType;
using Pellar_Tavlin::Control::DataController;
using Pellar_Tavlin::Control::EGameState;
using Pellar_Tavlin::Control::Gamemanager;
using Pellar_Tavlin::Control::LevelDebug;
using Pellar_Tavlin::Control::LevelMap2;
using Pellar_Tavlin::Control::GamePlayController;
using Pellar_Tavlin::Data::Catalogue;
using Pellar_Tavlin::Data::Catalogues;
using Pellar_Tavlin::Data::Config;
using Pellar_Tavlin::Data::GameData;
using Pellar_Tavlin::Interface::ITarget;

namespace {

// The waits below are multiples of this: kSecond / 2 runs 30 frames and 2 * kSecond runs 120. A
// check that no report comes at all runs 120 frames, twice the one-second delay between a win and
// its report.
constexpr int kSecond = 60;        // frames
// Serves as the frame limit of StepUntil, 300 frames, so a report that fails to come ends in a
// failed assertion and not in an endless wait.
constexpr int kBound = 5 * kSecond;  // far past every wait of the map

// Holds one hero level at a time. Play puts a fixture level in the scene and hooks its two
// reports, Complete finishes targets, and Reported waits for the delayed win. A test that plays
// several levels must destroy the old one and reset wins, losses and the stored counters itself,
// because Play resets just the game state.
class LevelMap2Test : public flowtest::SceneTest {
 protected:
  Gamemanager* gm = nullptr;
  SceneObject* level = nullptr;
  // Replaced by each Play together with level. Both are plain pointers, so neither may be used
  // between engine::Destroy(level) and the next Play.
  LevelMap2* map = nullptr;
  // Grows across every level played in one test, since each Play hooks its map to this same list.
  // Loops that expect a fresh report clear it first.
  std::vector<EWinType> wins;
  int losses = 0;

  void SetUp() override {
    flowtest::SceneTest::SetUp();
    engine::PlayerPrefs::UseInMemory();
    Catalogue<Config>::Set(std::make_unique<Config>());
    GameData::IsPlayNormalGame = true;
    GameData::IsDebugLevel(false);
    GameData::idEggPetEarn(-1);
    LevelDebug::IsTest = false;
    // The number and the index start at different values, so a mix-up of the two would show. One
    // recorded win turns (5, 4) into (6, 5).
    StoreLevel(5, 4);
    // The manager only keeps the state here: it loads no level of its own.
    gm = SceneObject::Create("Gamemanager")->AddComponent<Gamemanager>();
    gm->enabled(false);
  }
  // These switches are static and outlive the fixture. Resetting them here also covers a test that
  // leaves one set, as the roll-back test does when its last row turns the debug level on, or one
  // that returns early from an ASSERT.
  void TearDown() override {
    LevelDebug::IsTest = false;
    GameData::IsDebugLevel(false);
    GameData::idEggPetEarn(-1);
    Config::IsHaveEvent(false);
    flowtest::SceneTest::TearDown();
  }

  // Sets the values in GameData and then saves them. Both steps are needed because Stored loads
  // from the store again and would overwrite values that were set in memory alone.
  static void StoreLevel(int level, int index) {
    GameData::LevelCurrent(level);
    GameData::LevelIndexCurrent(index);
    DataController::SaveLevelCurrent();
    DataController::SaveLevelIndexCurrent();
  }
  // The stored level number and index, read back from the store.
  static std::pair<int, int> Stored() {
    // Loading overwrites GameData's values first, so an advance made in memory but not saved would
    // come back here as the old pair.
    DataController::LoadLevelCurrent();
    DataController::LoadLevelIndexCurrent();
    return {GameData::LevelCurrent(), GameData::LevelIndexCurrent()};
  }

  // Puts the level in the scene and starts play the way the game manager does.
  void Play(const std::string& name) {
    level = engine::Instantiate(Fixture(name));
    ASSERT_NE(level, nullptr);
    map = level->GetComponent<LevelMap2>();
    ASSERT_NE(map, nullptr);
    // Hooked after the level is created but before its first frame, so a report raised from that
    // frame on is recorded.
    map->ActionLevelWin += [this](EWinType t) { wins.push_back(t); };
    map->ActionLevelLose += [this] { ++losses; };
    // Set for every level, because a win is accepted only in this state and the level played
    // before may have left the manager in GAME_ENDING.
    gm->state = EGameState::GAME_PLAYING;
    Frames(1);
  }
  // Takes a plain name or a path such as "Coins/Coin". The result is null both when the object is
  // not there and when it has no component of type T.
  template <class T>
  T* Piece(const std::string& name) const {
    SceneObject* obj = level->Find(name);
    return obj ? obj->GetComponent<T>() : nullptr;
  }
  PlayerController2* Hero() const { return Piece<PlayerController2>("Hero"); }
  // Completes a target through the operation its own piece offers.
  void Complete(const std::string& name) {
    SceneObject* obj = level->Find(name);
    ASSERT_NE(obj, nullptr) << name;
    // The first matching kind decides how the target is finished, and the generic ITarget way
    // below is tried only when none of the three kinds is present.
    if (auto* d = obj->GetComponent<DaughterController>()) d->Completed();
    else if (auto* c = obj->GetComponent<Chest>()) c->Open();
    else if (auto* e = obj->GetComponent<Element>()) e->Completed();
    else {
      // Looks through every component of the object for one that also implements ITarget and keeps
      // the first found. The dynamic_cast is what crosses from the component base to the
      // interface.
      ITarget* target = nullptr;
      for (engine::Component* c : obj->GetComponents<engine::Component>())
        if (!target) target = dynamic_cast<ITarget*>(c);
      ASSERT_NE(target, nullptr) << name;
      // The flag goes up before the event is raised, so a handler that reads it already sees the
      // target as done. The first pair of parentheses on the next line fetches the event, the
      // second raises it.
      target->IsCompleted(true);
      target->ActionCompleted()();
    }
  }
  // True at once if wins already holds an entry, so a stale report from an earlier level would
  // satisfy it. False when 300 frames pass without one.
  bool Reported() { return StepUntil([this] { return !wins.empty(); }, kBound); }
};

// ---- Counting and winning -------------------------------------------------------------------------------

struct CountCase {
  const char* level;
  ELevelTargetType type;
  // Compared with both the starting targetValue and the size of Targets(), before any step is
  // taken.
  int targets;
  std::vector<const char*> steps;  // completed in this order; only the last one wins
  EWinType win;
};

// Each row goes from two targets to one without a win, then finishes the last target. The chest
// row completes the daughter first, so its countdown also stands at 1 when the chest opens, and
// the report type WIN_CHEST is what tells the two kinds of win apart.
TEST_F(LevelMap2Test, TargetsCountDownAndOnlyTheLastOrTheChestWins) {
  const CountCase cases[] = {
      {"hero_two_daughters", ELevelTargetType::LEVEL_KILL_THEM, 2, {"Daughter1", "Daughter2"}, EWinType::WIN_NORMAL},
      {"hero_key_daughter", ELevelTargetType::LEVEL_KILL_THEM, 2, {"Key", "Daughter"}, EWinType::WIN_NORMAL},
      {"hero_chest_daughter", ELevelTargetType::LEVEL_OPEN_THE_BOX, 2, {"Daughter", "Chest"}, EWinType::WIN_CHEST},
  };
  for (const CountCase& c : cases) {
    SCOPED_TRACE(c.level);
    wins.clear();
    StoreLevel(5, 4);
    Play(c.level);
    EXPECT_EQ(map->type, c.type);
    EXPECT_EQ(map->targetValue, c.targets);
    EXPECT_EQ(map->Targets().size(), static_cast<size_t>(c.targets));
    // Completes every step but the last. Writing the bound as i + 1 < size avoids size() - 1,
    // which would wrap around on an empty list. With two steps just steps[0] runs.
    for (size_t i = 0; i + 1 < c.steps.size(); ++i) Complete(c.steps[i]);
    EXPECT_EQ(map->targetValue, 1) << "one target done, one to go";
    // Longer than the report delay, so an empty list here shows that no win is pending and not
    // just that none has been reported yet.
    Frames(2 * kSecond);
    EXPECT_TRUE(wins.empty());
    EXPECT_EQ(gm->State(), EGameState::GAME_PLAYING);

    Complete(c.steps.back());
    // The win is recorded at once, the hero celebrates, and the report follows a second later.
    EXPECT_EQ(gm->State(), EGameState::GAME_ENDING);
    EXPECT_TRUE(map->isCheckWin);
    // The counters are saved at the moment of the win, while the report is still to come: (5, 4)
    // has become (6, 5). The roll-back tests rely on this gap.
    EXPECT_EQ(Stored(), std::make_pair(6, 5));
    EXPECT_EQ(Hero()->State(), EPlayerState::PLAYER_VICTORY);
    // Together with Reported this brackets the delay: nothing after 30 frames, something within
    // 300 more. The exact frame is left open.
    Frames(kSecond / 2);
    EXPECT_TRUE(wins.empty()) << "reported before the celebration's second";
    ASSERT_TRUE(Reported());
    EXPECT_EQ(wins, std::vector<EWinType>{c.win});
    EXPECT_EQ(losses, 0);
    // The frame after Destroy lets the old level go before the next row puts its own in the scene.
    engine::Destroy(level);
    Frames(1);
  }
}

TEST_F(LevelMap2Test, ASecondWinDoesNothing) {
  Play("hero_two_daughters");
  Complete("Daughter1");
  Complete("Daughter2");
  // By now the win is recorded and the state is GAME_ENDING, so neither direct call may add a
  // report or move the counters to (7, 6).
  map->WinNormal();
  map->WinChest();
  ASSERT_TRUE(Reported());
  // Runs on after the first report so that a second, delayed one would have time to arrive.
  Frames(2 * kSecond);
  EXPECT_EQ(wins.size(), 1u);
  EXPECT_EQ(Stored(), std::make_pair(6, 5)) << "the counters advance once";
}

TEST_F(LevelMap2Test, AWinIsAcceptedOnlyWhilePlaying) {
  for (EGameState state : {EGameState::GAME_WATTING, EGameState::GAME_LOSE, EGameState::GAME_ENDING}) {
    SCOPED_TRACE(static_cast<int>(state));
    Play("hero_two_daughters");
    // Changed after Play, which has just set GAME_PLAYING. The counters need no reset between
    // passes, because a refused win must leave them at (5, 4).
    gm->state = state;
    map->WinNormal();
    map->WinChest();
    Frames(2 * kSecond);
    EXPECT_TRUE(wins.empty());
    EXPECT_FALSE(map->isCheckWin);
    EXPECT_EQ(Stored(), std::make_pair(5, 4));
    engine::Destroy(level);
    Frames(1);
  }
}

// ---- Losing -----------------------------------------------------------------------------------------------

struct RollBackCase {
  const char* name;
  bool testMode, debugLevel;
  // The stored pair between the win and the death. In test mode and on a debug level a win does
  // not advance the counters, so it is still (5, 4).
  std::pair<int, int> afterWin;
};

// In the normal run the pair goes from (5, 4) to (6, 5) and back. In the other two rows there is
// no advance to undo, so a roll-back that always subtracted one would end at (4, 3) and fail.
TEST_F(LevelMap2Test, ADeathHalfASecondAfterAWinLosesRollsTheWinBackAndDropsItsReport) {
  const RollBackCase cases[] = {
      {"normal run", false, false, {6, 5}},
      {"test mode", true, false, {5, 4}},
      {"debug level", false, true, {5, 4}},
  };
  for (const RollBackCase& c : cases) {
    SCOPED_TRACE(c.name);
    wins.clear();
    losses = 0;
    StoreLevel(5, 4);
    LevelDebug::IsTest = c.testMode;
    GameData::IsDebugLevel(c.debugLevel);
    Play("hero_two_daughters");
    Complete("Daughter1");
    Complete("Daughter2");
    EXPECT_EQ(Stored(), c.afterWin);
    Frames(kSecond / 2);
    ASSERT_TRUE(wins.empty());
    Hero()->DieNormal();
    // Read without running a frame: the loss is reported within the call that kills the hero,
    // unlike the delayed win.
    EXPECT_EQ(losses, 1);
    EXPECT_FALSE(map->isCheckWin);
    EXPECT_EQ(Stored(), std::make_pair(5, 4)) << "the counters are those before the win";
    // Carries the level past the moment when the cancelled win would have been reported.
    Frames(2 * kSecond);
    EXPECT_TRUE(wins.empty()) << "the dropped win is never reported";
    EXPECT_EQ(losses, 1);
    engine::Destroy(level);
    Frames(1);
  }
}

TEST_F(LevelMap2Test, TheLevelIsLostOnceWhateverLosesItAndTheHeroDiesOnce) {
  Play("hero_chest_daughter");
  PlayerController2* hero = Hero();
  int deaths = 0;
  hero->actionPlayerDied += [&] { ++deaths; };
  // Raises the daughter's break event directly. The map's loss and the hero's death must both
  // follow before this call returns, as no frame runs before the checks.
  Piece<DaughterController>("Daughter")->actionBreak();
  EXPECT_EQ(losses, 1);
  EXPECT_EQ(hero->State(), EPlayerState::PLAYER_DIE) << "the hero dies with the level";
  EXPECT_EQ(deaths, 1);
  // Three more ways to lose, namely a second death, a ball falling out and a direct call. None may
  // raise either counter above 1.
  hero->DieNormal();
  map->OutBall(nullptr);
  map->GameLose();
  EXPECT_EQ(losses, 1);
  EXPECT_EQ(deaths, 1);
  // A chest opened after the loss wins nothing.
  gm->state = EGameState::GAME_LOSE;
  Complete("Chest");
  Frames(2 * kSecond);
  EXPECT_TRUE(wins.empty());
}

TEST_F(LevelMap2Test, CoinAndCandyBallsFallingOutLoseOtherBallsDoNot) {
  const struct {
    const char* ball;
    int losses;
  } cases[] = {{"Rocks/Rock", 0}, {"Coins/Coin", 1}, {"Candies/Candy", 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ball);
    losses = 0;
    Play("hero_coins");
    // Reports the ball as fallen out without moving it. A rock leaves losses at 0, while one coin
    // or one candy is enough to lose.
    Piece<Ball>(c.ball)->BallOutSide();
    EXPECT_EQ(losses, c.losses);
    engine::Destroy(level);
    Frames(1);
  }
}

// ---- A map with no hero -------------------------------------------------------------------------------

TEST_F(LevelMap2Test, AMapWithoutAHeroStillWinsAndLoses) {
  Play("hero_no_hero");
  EXPECT_EQ(map->Player2(), nullptr);
  // There is no hero to celebrate here, yet the report must still hold back for more than the next
  // 30 frames.
  Complete("Element");
  Frames(kSecond / 2);
  EXPECT_TRUE(wins.empty());
  ASSERT_TRUE(Reported());
  EXPECT_EQ(wins, std::vector<EWinType>{EWinType::WIN_NORMAL});
  engine::Destroy(level);
  Frames(1);

  wins.clear();
  // The first half stored (6, 5), so the counters are put back. The roll-back checked below must
  // come from this second level.
  StoreLevel(5, 4);
  Play("hero_no_hero");
  Complete("Element");
  // The element dies in the same frame in which it was completed, so the recorded win is taken
  // back before its report is due.
  Piece<Element>("Element")->Die();
  EXPECT_EQ(losses, 1);
  EXPECT_EQ(Stored(), std::make_pair(5, 4));
  Frames(2 * kSecond);
  EXPECT_TRUE(wins.empty());
}

// ---- The egg, the event token, bonus stars and pins -----------------------------------------------------

TEST_F(LevelMap2Test, WithAnEggToEarnTheWinIsReportedOnlyWhenTheEggPopupCloses) {
  SceneObject* root = SceneObject::CreateUI("GamePopup");
  root->AddComponent<engine::Canvas>();
  auto* popups = root->AddComponent<Pellar_Tavlin::UI::GamePopup>();
  popups->popupEggFoundPrefab = GameTemplate("popup_egg_found");
  Play("hero_two_daughters");
  // The daughters pick the level's egg when they are made: this level earns egg 1.
  GameData::idEggPetEarn(1);
  Complete("Daughter1");
  Complete("Daughter2");
  auto shown = [&] {
    // The handler stays null until the popup has been created, so the pointer is tested before its
    // object is asked whether it is active.
    auto* p = popups->popupEggFoundHandler.get();
    return p && p->gameObject()->activeSelf();
  };
  ASSERT_TRUE(StepUntil(shown, kBound));
  // Twice the usual report delay passes with the popup open, so the report waits for the button
  // and not for time.
  Frames(2 * kSecond);
  EXPECT_TRUE(wins.empty()) << "reported while the egg popup is open";
  popups->popupEggFoundHandler->btnContinue->Press();
  ASSERT_TRUE(Reported());
  EXPECT_EQ(wins, std::vector<EWinType>{EWinType::WIN_NORMAL});
}

TEST_F(LevelMap2Test, ARunningEventPlacesOneTokenAtTheFirstCoinOrCandySpawner) {
  for (bool running : {true, false}) {
    SCOPED_TRACE(running);
    // The manager, model and current event are set up the same way in both passes, which leaves
    // this switch as the one difference between one token and none.
    Config::IsHaveEvent(running);
    auto* events = SceneObject::Create("Events")->AddComponent<Pellar_Tavlin::Data::EventManager>();
    events->model = Fixture("event_token");
    events->eventCurrent = testsupport::NoelEvent(2026);
    Play("hero_coins");
    // Searches the whole level and not just the Coins object, so a second token placed elsewhere
    // would break the count of one.
    const auto tokens = level->GetComponentsInChildren<EventModel>();
    EXPECT_EQ(map->isCreateEventModel, running);
    ASSERT_EQ(tokens.size(), running ? 1u : 0u);
    if (running) {
      EXPECT_EQ(tokens[0]->gameObject()->parent(), level->Find("Coins"));
      EXPECT_EQ(map->EventModel(), tokens[0]);
    }
    engine::Destroy(level);
    engine::Destroy(events->gameObject());
    Frames(1);
  }
}

TEST_F(LevelMap2Test, BonusStarsAddTheirValueAndAStickPinStartsTheHeroWalking) {
  Play("hero_coins");
  auto* star = Piece<BonusStar>("Star");
  // The same star is reported twice. The expected 50 is two times 25, which shows that the handler
  // adds to the bonus and does not overwrite it.
  star->ActionCollision(star);
  star->ActionCollision(star);
  EXPECT_EQ(map->CoinBonus(), 50);

  PlayerController2* hero = Hero();
  // Both flags start opposite to the result expected from the left pin, so each change is sure to
  // come from that pin.
  hero->isMoveFindTarget = false;
  hero->isMoveRight = true;
  auto* plain = Piece<PinNormal>("PinPlain");
  plain->ActionMoveCompleted(plain);
  EXPECT_FALSE(hero->isMoveFindTarget) << "a pin without a stick direction steers nothing";
  auto* left = Piece<PinNormal>("PinLeft");
  left->ActionMoveCompleted(left);
  EXPECT_TRUE(hero->isMoveFindTarget);
  EXPECT_FALSE(hero->isMoveRight);
}

// ---- The two-part boss map ----------------------------------------------------------------------------

TEST_F(LevelMap2Test, TheBossFirstDeathOpensThePartTwoAndItsSecondWins) {
  SceneObject* rig = SceneObject::Create("Camera");
  gm->cameraFollow = rig->AddComponent<CamFollow>();
  Play("hero_boss");
  auto* boss = Piece<EnemyBoss>("Boss");
  ASSERT_TRUE(map->isTwoProgress);
  EXPECT_EQ(boss->m_positionMap2.x, 14.0f);
  EXPECT_EQ(boss->m_positionTele.y, 4.0f);

  // The first completion moves the map to its second part without recording a win. The same event
  // raised again further down is the one that wins.
  boss->actionCompleted();
  EXPECT_EQ(map->stateProgress, ELevelProgress::LEVEL_PROGRESS_2);
  EXPECT_FALSE(map->isCheckWin);

  // The boss's walk off moves the camera rig by the follow marker and the hero to its marker.
  const float rigX = rig->transform()->position().x;
  // Start positions are kept because the camera and the progress display move by an offset, 11
  // units each, while the hero lands on a fixed place at x = 9.
  const float progressX = level->Find("Progress")->transform()->position().x;
  boss->actionChangeMap();
  PlayerController2* hero = Hero();
  ASSERT_TRUE(StepUntil([&] { return hero->transform()->position().x == 9.0f; }, kBound));
  EXPECT_EQ(rig->transform()->position().x, rigX + 11.0f);
  EXPECT_EQ(level->Find("Progress")->transform()->position().x, progressX + 11.0f);

  boss->actionCompleted();
  EXPECT_TRUE(map->isCheckWin);
  ASSERT_TRUE(Reported());
  EXPECT_EQ(wins, std::vector<EWinType>{EWinType::WIN_NORMAL});
}

// ---- The game manager on hero levels --------------------------------------------------------------------

class HeroLevelFlowTest : public flowtest::SceneTest {
 protected:
  // Catalogues is handed the raw pointer to this database, so it must stay alive until TearDown
  // has passed nullptr.
  std::unique_ptr<engine::AssetDatabase> levels;
  Gamemanager* gm = nullptr;
  GamePlayController* controller = nullptr;
  engine::Ref<Pellar_Tavlin::UI::GamePopup> popups;
  SceneObject* sceneRoot = nullptr;

  void SetUp() override {
    flowtest::SceneTest::SetUp();
    engine::PlayerPrefs::UseInMemory();
    engine::Network::reachability(engine::NetworkReachability::NotReachable);
    Catalogue<Config>::Set(std::make_unique<Config>());
    Catalogue<Pellar_Tavlin::Data::WinStreakResource>::Set(std::make_unique<Pellar_Tavlin::Data::WinStreakResource>());
    Catalogue<Pellar_Tavlin::Data::RaceResource>::Set(std::make_unique<Pellar_Tavlin::Data::RaceResource>());
    SceneObject* root = SceneObject::CreateUI("GamePopup");
    root->AddComponent<engine::Canvas>();
    popups = root->AddComponent<Pellar_Tavlin::UI::GamePopup>();
    popups->popupWinPrefab = GameTemplate("popup_win");
    popups->popupLosePrefab = GameTemplate("popup_lose");
    levels = std::make_unique<engine::AssetDatabase>(flowtest::kFixtures, registry);
    Catalogues::UseDatabase(levels.get());
    GameData::IsPlayNormalGame = true;
    GameData::IsDebugLevel(false);
    GameData::idEggPetEarn(-1);
    GameData::IsShowLevelTutorial(true);
    GameData::DayWeeklyStart(engine::DateTime::Now());
  }
  void TearDown() override {
    Catalogues::UseDatabase(nullptr);
    GameData::IsShowCutScene(false);
    GameData::IsShowCutScene2(false);
    GameData::IsShowCutScene3(false);
    GameData::IsShowCutScene4(false);
    flowtest::SceneTest::TearDown();
  }

  // The gameplay scene playing level `entry` of the normal list, as the first level of the list.
  void StartScene(int entry, const char* sceneName = "gameplay") {
    ASSERT_TRUE(levels->LoadLevel("Level_" + std::to_string(entry)));
    DataController::LoadLevelList(false);
    // The level is played, then the level after it loads during the win: the same one.
    GameData::LevelList({entry, entry});
    // The level number is one ahead of the index. The win moves the index from 0 to 1, which still
    // lies inside the two-entry list set above.
    GameData::LevelCurrent(1);
    GameData::LevelIndexCurrent(0);
    DataController::SaveLevelCurrent();
    auto scene = levels->LoadTemplate(sceneName);
    ASSERT_TRUE(scene) << scene.error;
    sceneRoot = engine::Instantiate(scene.value);
    gm = sceneRoot->Find("Gamemanager")->GetComponent<Gamemanager>();
    controller = sceneRoot->Find("Controller")->GetComponent<GamePlayController>();
    ASSERT_TRUE(StepUntil([this] { return gm->State() == EGameState::GAME_PLAYING; }, kBound));
  }
  static int StoredLevel() {
    DataController::LoadLevelCurrent();
    return GameData::LevelCurrent();
  }
  // Shifts x and y and keeps the component's own z, so the results can be compared exactly with
  // the positions the manager sets.
  static engine::Vector3 Above(engine::Component* c, float dx, float dy) {
    return c->transform()->position() + engine::Vector3(dx, dy, 0.0f);
  }
};

TEST_F(HeroLevelFlowTest, AHeroLevelIsShownWonWithItsBonusFramedAboveTheHeroAndReplayed) {
  StartScene(12);
  LevelMap2* map = gm->LevelMapCurrent2();
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(gm->LevelMapCurrent(), nullptr);
  EXPECT_EQ(map->gameObject()->name(), "Level_12");
  auto* hero = map->gameObject()->Find("Hero")->GetComponent<PlayerController2>();
  EXPECT_EQ(gm->Player2(), hero);

  auto* star = map->gameObject()->Find("Star")->GetComponent<BonusStar>();
  star->ActionCollision(star);
  map->gameObject()->Find("Daughter")->GetComponent<DaughterController>()->Completed();
  // The number has already gone from 1 to 2 although the report, the effect and the popup are
  // still to come.
  EXPECT_EQ(StoredLevel(), 2);
  // The map's report reaches the manager: the win effect rises above the hero.
  ASSERT_TRUE(StepUntil([this] { return gm->effect->activeSelf(); }, kBound));
  EXPECT_EQ(gm->effect->transform()->position(), Above(hero, 0.0f, 2.5f));
  auto winShown = [this] {
    auto* p = popups->popupWinHandler.get();
    return p && p->gameObject()->activeSelf();
  };
  ASSERT_TRUE(StepUntil(winShown, kBound));
  EXPECT_EQ(gm->State(), EGameState::GAME_WIN);
  EXPECT_EQ(popups->popupWinHandler->coinBonus, 40) << "the win pays the level's bonus stars";
  ASSERT_TRUE(gm->objCache);
  // The camera follows this separate object, placed 1.5 above the hero, while the win effect sits
  // 2.5 above him.
  EXPECT_EQ(gm->objCache->transform()->position(), Above(hero, 0.0f, 1.5f));
  EXPECT_EQ(gm->CameraFollow()->ObjectToFollow(), gm->objCache.get());

  // The replay takes the win back and shows the level again; the old map reports nothing more.
  engine::Ref<LevelMap2> old(map);
  controller->ReplayLevel();
  EXPECT_EQ(StoredLevel(), 1);
  ASSERT_TRUE(StepUntil([this] { return gm->State() == EGameState::GAME_PLAYING; }, kBound));
  ASSERT_NE(gm->LevelMapCurrent2(), nullptr);
  EXPECT_NE(gm->LevelMapCurrent2(), old.get());
  EXPECT_EQ(gm->Player2(), gm->LevelMapCurrent2()->Player2());
  // The reference reads as empty once its object is gone, so this shows that the replay destroyed
  // the old map and did not merely hide it.
  EXPECT_FALSE(old);
}

TEST_F(HeroLevelFlowTest, TheResultViewCentresAboveTheHeroOrTheThiefWhoBeatHim) {
  StartScene(13);
  LevelMap2* map = gm->LevelMapCurrent2();
  ASSERT_NE(map, nullptr);
  auto* santa = dynamic_cast<Santa2*>(gm->Player2());
  ASSERT_NE(santa, nullptr);
  Thief2* thief = map->Thief();
  ASSERT_NE(thief, nullptr);
  CamFollow* rig = gm->CameraFollow();
  // The two sizes differ so that the check of camSizeCache can tell which of them was used.
  rig->camSizeGamePlay2 = 4.0f;
  rig->camSize = 7.0f;
  // The popups' own objects: a lose popup is one that holds a PopupLose.
  SceneObject* winPopup = SceneObject::Create("WinPopup");
  SceneObject* losePopup = SceneObject::Create("LosePopup");
  // Made inactive before the component is added, so the popup's own start-up stays out of the
  // test.
  losePopup->SetActive(false);
  losePopup->AddComponent<Pellar_Tavlin::UI::PopupLose>();
  const struct {
    const char* name;
    bool lose;
    int coins;
    bool diedByEnemy;
    // Written to the x scale. On a win its sign picks the side of the offset: 1 gives +0.5 and -1
    // gives -0.5. The last losing row faces left and still expects no offset.
    float facing;
    bool atThief;
    float dx;
  } cases[] = {
      {"win, Santa facing right", false, 0, false, 1.0f, false, 0.5f},
      {"win, Santa facing left", false, 0, false, -1.0f, false, -0.5f},
      {"win, thief with coins", false, 3, false, 1.0f, false, 0.5f},
      {"lose, thief with coins", true, 3, false, 1.0f, true, 0.0f},
      {"lose, struck by an enemy", true, 0, true, 1.0f, true, 0.0f},
      {"lose otherwise", true, 0, false, -1.0f, false, 0.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    thief->coin = c.coins;
    santa->isDieEnemy = c.diedByEnemy;
    santa->transform()->localScale(engine::Vector3(c.facing, 1.0f, 1.0f));
    // Cleared for every case, so the 4.0 expected below cannot be left over from the case before.
    rig->camSizeCache = 0.0f;
    gm->CameraRoom(c.lose ? losePopup : winPopup);
    const engine::Vector3 expected = c.atThief ? Above(thief, 0.0f, 1.5f) : Above(santa, c.dx, 1.5f);
    ASSERT_TRUE(gm->objCache);
    EXPECT_EQ(gm->objCache->transform()->position(), expected);
    EXPECT_EQ(rig->camSizeCache, 4.0f) << "the hero levels' room size";
    EXPECT_EQ(rig->ObjectToFollow(), gm->objCache.get());
  }
}

TEST_F(HeroLevelFlowTest, SantasStoryCutScenePlaysOnceBeforeHisFirstLevel) {
  GameData::IsShowCutScene(true);
  GameData::IsShowCutScene2(true);
  GameData::IsShowCutScene3(true);  // the thief's scene was seen
  GameData::IsShowCutScene4(false);
  StartScene(13, "gameplay_santa");
  EXPECT_TRUE(GameData::IsShowCutScene4());
  EXPECT_FALSE(sceneRoot->Find("CutScene4")->activeSelf());
  ASSERT_NE(gm->LevelMapCurrent2(), nullptr);
  EXPECT_TRUE(gm->LevelMapCurrent2()->gameObject()->activeSelf());

  // Seen once, it does not play again on a replay.
  controller->ReplayLevel();
  bool playedAgain = false;
  // Looks at every frame of one second, since a single check at the end would miss a scene that
  // opened and closed in between.
  for (int frame = 0; frame < kSecond; ++frame) {
    Frames(1);
    playedAgain = playedAgain || sceneRoot->Find("CutScene4")->activeSelf();
  }
  EXPECT_FALSE(playedAgain);
  EXPECT_EQ(gm->State(), EGameState::GAME_PLAYING);
}

}  // namespace
