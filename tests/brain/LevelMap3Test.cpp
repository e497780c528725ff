// The brain level controller on small riddle levels written inline: which riddle objects it finds and
// how it wires them (inactive ones too, an active catcher only, a difference's listeners kept), each
// riddle kind's win rule, a win and a loss recorded once with their delayed reports, the tutorial keys
// of the first levels, the roll-back of a recorded win, and maps that go away while they wait.
#include "flow/LevelMap3.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "brain/BrainChooseButton.h"
#include "brain/BrainCollectObject.h"
#include "brain/BrainFindByArea.h"
#include "brain/BrainGameUIHandle.h"
#include "brain/BrainGamemanager.h"
#include "brain/BrainGroupObject.h"
#include "brain/BrainInputAnswer.h"
#include "brain/BrainObjectLinked.h"
#include "brain/BrainOutSideScreen.h"
#include "brain/BrainRecipeSlot.h"
#include "brain/BrainSplitObject.h"
#include "brain/BrainTapDifference.h"
#include "brain/BrainTapObject.h"
#include "brain/BrainTapPlaySound.h"
#include "core/Catalogue.h"
#include "data/Config.h"
#include "data/DataController.h"
#include "data/GameData.h"
#include "flow/LevelDebug.h"
#include "live/ETaskType.h"
#include "platform/engine/assets/Template.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/system/Log.h"
#include "platform/engine/system/PlayerPrefs.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Label.h"
#include "platform/gesture/GestureInput.h"
#include "tests/flow/FlowTestSupport.h"
#include "tests/support/PassReports.h"
#include "ui/GamePopup.h"
#include "ui/PopupInternet.h"

using engine::SceneObject;
using Pellar_Tavlin::Common::ELevelState;
using Pellar_Tavlin::Data::Catalogue;
using Pellar_Tavlin::Data::Config;
using Pellar_Tavlin::Data::ETaskType;
using Pellar_Tavlin::Data::GameData;
using namespace Pellar_Tavlin::Control;

namespace {

// Every wait in these tests is counted in whole frames, 60 of them to a second of game time.
constexpr int kSecond = 60;            // frames
constexpr int kBound = 5 * kSecond;    // far past every wait of the map
// The checks sit 6 frames either side of this delay: at 18 frames (0.3 s) nothing may have
// happened yet, at 30 (0.5 s) it must have, so a frame of rounding does not matter.
constexpr int kShortDelay = 24;        // 0.4 s in frames

// Listens to the riddles below it before the level controller wires them: it sits on the level's
// root ahead of the controller, so it wakes first.
class PriorListener : public engine::Behaviour {
 public:
  // The two counters separate adding from replacing: one that rises on a report shows the
  // controller kept this listener, one that stays at 0 shows it was replaced.
  int heardDifference = 0;
  int heardTap = 0;
  void Awake() override {
    for (BrainTapDifference* d : GetComponentsInChildren<BrainTapDifference>(true))
      d->actionChooseAnswer += engine::Action<>::Keyed(this, [this] { ++heardDifference; });
    for (BrainTapObject* t : GetComponentsInChildren<BrainTapObject>(true))
      t->actionChooseAnswer += engine::Action<>::Keyed(this, [this] { ++heardTap; });
  }
};

// A riddle level: the controller at the root, the given children below it.
std::string Level(const std::string& children, const std::string& rootComponents = "") {
  // rootComponents is pasted straight in front of the controller's entry, so a non-empty value has
  // to end with a comma. The order in the list is what puts a PriorListener ahead of the
  // controller.
  return R"({"name": "Riddle", "components": [)" + rootComponents + R"({"type": "LevelMap3", "_coinBonus": 30}],
             "children": [)" + children + "]}";
}
// Name and type go into the JSON unescaped, so neither may contain a quote or a backslash.
std::string Piece(const std::string& name, const std::string& type, bool active = true) {
  return R"({"name": ")" + name + R"(", "active": )" + (active ? "true" : "false") +
         R"(, "components": [{"type": ")" + type + R"("}]})";
}
// Names count from zero: prefix "Link" with n = 3 gives Link0, Link1 and Link2, with commas
// between them but none at the end.
std::string Pieces(const std::string& prefix, const std::string& type, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += (i ? ", " : "") + Piece(prefix + std::to_string(i), type);
  return out;
}
// The ref names the slot's own object, so the slot drags itself. Slots in one level need different
// names, as At also looks them up by name.
std::string Slot(const std::string& name) {
  return R"({"name": ")" + name + R"(", "components": [{"type": "DragMover"},
            {"type": "BrainRecipeSlot", "dragMover": {"ref": ")" + name + R"(", "component": "DragMover"}}]})";
}

// Holds a manager and HUD for the controller to work against and one riddle level at a time. At
// and Won are public because the Step builders further down are free functions that get the
// fixture as an argument.
class LevelMap3Test : public flowtest::SceneTest {
 protected:
  BrainGamemanager* gm = nullptr;
  engine::Camera* cameraUI = nullptr;
  engine::Label* question = nullptr;
  // Replaced by the next Play. A loop that plays several levels destroys the old one first, and a
  // test that destroys it with frames still to run sets this to null so that it is not destroyed
  // twice.
  SceneObject* level = nullptr;
  // A component of level, so it goes when level goes.
  LevelMap3* map = nullptr;
  // Counts delayed win reports, not recorded wins, and adds up over the levels of one test unless
  // the loop sets it back to 0.
  int wins = 0;
  int losses = 0;
  std::vector<std::string> errors;

  void SetUp() override {
    flowtest::SceneTest::SetUp();
    // Comes before StoreLevel below, so the tests write their level index to memory and not to
    // real preferences.
    engine::PlayerPrefs::UseInMemory();
    Catalogue<Config>::Set(std::make_unique<Config>());
    LevelDebug::IsTest = false;
    // Index 5 lies past levels 1 and 2, whose wins store a tutorial key.
    StoreLevel(5);
    // The sink captures this fixture, so TearDown has to reset the log before the fixture goes.
    engine::Log::SetSink([this](engine::LogLevel l, const std::string& line) {
      if (l == engine::LogLevel::Error) errors.push_back(line);
    });
    // The manager and its HUD only hold state here: they load and show no level of their own.
    gm = SceneObject::Create("BrainGamemanager")->AddComponent<BrainGamemanager>();
    gm->enabled(false);
    SceneObject* hud = SceneObject::Create("BrainHud");
    auto* ui = hud->AddComponent<BrainGameUIHandle>();
    ui->enabled(false);
    SceneObject* cam = SceneObject::Create("CameraUI");
    cam->SetParent(hud);
    cameraUI = cam->AddComponent<engine::Camera>();
    SceneObject* label = SceneObject::CreateUI("TxtLevelTarget");
    label->SetParent(hud);
    question = label->AddComponent<engine::Label>();
    // Starts hidden so that a test can see the controller switch the question on.
    label->SetActive(false);
    ui->cameraUI = cameraUI;
    ui->txtLevelTarget = question;
    gm->gameUi = ui;
    // A win moves this on to GAME_ENDING, so tests that play several levels set it back before
    // each Play.
    gm->state = EGameState::GAME_PLAYING;
  }
  void TearDown() override {
    // front() is not reached on an empty list: gtest evaluates the message when the check has
    // failed, and then there is at least one error.
    EXPECT_TRUE(errors.empty()) << errors.front();
    engine::Log::Reset();
    LevelDebug::IsTest = false;
    flowtest::SceneTest::TearDown();
  }
  void RegisterTestComponents(engine::ComponentRegistry& r) override {
    // Registers the type unless the registry already has it, so a repeated call does not register
    // it twice.
    if (!r.Find("PriorListener")) r.Register<PriorListener>("PriorListener");
  }

  // Sets the index in memory and saves it, so both start out equal and a later difference comes
  // from the code under test.
  static void StoreLevel(int level) {
    GameData::LevelBrainCurrent(level);
    DataController::SaveLevelBrainCurrent();
  }
  // The brain level index as the next start would read it.
  static int Stored() {
    // Loading overwrites the index in memory, so it is kept here and put back afterwards. With 6
    // in memory and 5 saved, this returns 5 and leaves 6 in place.
    const int inMemory = GameData::LevelBrainCurrent();
    DataController::LoadLevelBrainCurrent();
    const int stored = GameData::LevelBrainCurrent();
    GameData::LevelBrainCurrent(inMemory);
    return stored;
  }

  // Puts the level in the scene the way the manager does and counts its reports.
  void Play(const std::string& text) {
    // Play returns void because the ASSERT macros below leave the function with a plain return.
    engine::TemplateSource source;
    source.registry = &registry;
    auto t = engine::Template::Parse(text, "riddle.json", source);
    ASSERT_TRUE(t) << t.error;
    level = t.value->Instantiate();
    ASSERT_NE(level, nullptr);
    map = level->GetComponent<LevelMap3>();
    ASSERT_NE(map, nullptr);
    // The counters are attached before the first frame runs, so a report raised in that frame
    // would be counted too.
    map->actionLevelWin += [this] { ++wins; };
    map->actionLevelLose += [this] { ++losses; };
    Frames(1);
  }

 public:
  // Uses EXPECT and not ASSERT because it returns a value. A missing object or component fails the
  // test by name and gives null.
  template <class T>
  T* At(const std::string& name) const {
    SceneObject* obj = level->Find(name);
    EXPECT_NE(obj, nullptr) << name;
    T* c = obj ? obj->GetComponent<T>() : nullptr;
    EXPECT_NE(c, nullptr) << name;
    return c;
  }
  // Reads the map's state, which changes as soon as the win is recorded; wins follows about a
  // second later.
  bool Won() const { return map->state == ELevelState::LEVEL_WIN; }
};

// ---- The riddle search ----------------------------------------------------------------------------------

TEST_F(LevelMap3Test, TheSearchReachesInactiveRiddlesAndWiresOnlyTheFirstActiveCatcher) {
  Play(Level(Piece("TapHidden", "BrainTapObject", false) + ", " + Piece("Tap", "BrainTapObject") + ", " +
             Piece("ButtonHidden", "BrainChooseButton", false) + ", " + Piece("AreaHidden", "BrainFindByArea", false) +
             ", " + Piece("SlotHidden", "BrainRecipeSlot", false) + ", " + Piece("DiffHidden", "BrainTapDifference", false) +
             ", " + Piece("LinkHidden", "BrainObjectLinked", false) + ", " + Piece("SplitHidden", "BrainSplitObject", false) +
             ", " + Piece("SplitB", "BrainSplitObject") + ", " + Piece("OutHidden", "BrainOutSideScreen", false) + ", " +
             Piece("CatcherHidden", "BrainCollectObject", false) + ", " + Piece("Catcher", "BrainCollectObject") + ", " +
             Piece("Catcher2", "BrainCollectObject") + ", " + Piece("GroupHidden", "BrainGroupObject", false) + ", " +
             Piece("Group2", "BrainGroupObject") + ", " +
             R"({"name": "Board", "active": false, "rect": {}, "components": [{"type": "Canvas"}]})"));
  EXPECT_EQ(map->state, ELevelState::LEVEL_PLAY);
  // TapHidden and Tap: the hidden one counts as well.
  EXPECT_EQ(map->allObjects.size(), 2u);
  EXPECT_EQ(map->allButtonChooses.size(), 1u);
  EXPECT_EQ(map->allFindByArea.size(), 1u);
  EXPECT_EQ(map->allRecipe.size(), 1u);
  EXPECT_EQ(map->allTapDiff.size(), 1u);
  EXPECT_EQ(map->_countLinkedObject, 1);
  EXPECT_EQ(map->_countSplitObject, 0);
  // The sum to reach is one less than the number of pieces: SplitHidden and SplitB make 1, and the
  // four pieces in the win rules make 3.
  EXPECT_EQ(map->_totalSplitObject, 1);
  EXPECT_EQ(map->_totalVisibleObject, 1);
  // Starts at the number of differences, 1 here. In the next test it starts at 4, and one report
  // brings it to 3.
  EXPECT_EQ(map->_countDiferenceObject, 1);
  EXPECT_EQ(map->CoinBonus(), 30);

  // The first catcher in the tree is hidden: the first active one plays, the one after it does not.
  EXPECT_FALSE(At<BrainCollectObject>("CatcherHidden")->actionCollectObject);
  // An action tests true once a handler is set, which is how these lines tell a wired riddle from
  // one left alone.
  EXPECT_TRUE(At<BrainCollectObject>("Catcher")->actionCollectObject);
  EXPECT_FALSE(At<BrainCollectObject>("Catcher2")->actionCollectObject);
  // The first group counts even hidden; a second one is not wired.
  EXPECT_TRUE(At<BrainGroupObject>("GroupHidden")->actionWinCheck);
  EXPECT_FALSE(At<BrainGroupObject>("Group2")->actionWinCheck);

  // The board is inactive, yet its canvas still has to be given the HUD's camera.
  EXPECT_EQ(At<engine::Canvas>("Board")->worldCamera.get(), cameraUI);
  EXPECT_TRUE(question->gameObject()->activeSelf());

  // A hidden riddle's report wins like any other.
  At<BrainTapObject>("TapHidden")->Report();
  EXPECT_TRUE(Won());
}

TEST_F(LevelMap3Test, ADifferenceKeepsItsListenersWhileATapObjectsListenerIsReplaced) {
  // Four differences win on the third report, so the single report from Diff0 leaves the level in
  // play for the tap object, whose report wins and therefore comes last.
  Play(Level(Pieces("Diff", "BrainTapDifference", 4) + ", " + Piece("Tap", "BrainTapObject"),
             R"({"type": "PriorListener"}, )"));
  auto* prior = level->GetComponent<PriorListener>();
  At<BrainTapDifference>("Diff0")->Report();
  EXPECT_EQ(prior->heardDifference, 1) << "the listener that was there first still hears";
  EXPECT_EQ(map->_countDiferenceObject, 3) << "and the map counted the report too";
  At<BrainTapObject>("Tap")->Report();
  EXPECT_EQ(prior->heardTap, 0) << "a tap object's report goes to the map alone";
  EXPECT_TRUE(Won());
}

TEST_F(LevelMap3Test, ANumberPanelIsShownAMomentAfterTheLevel) {
  Play(Level(Piece("Panel", "BrainInputAnswer", false)));
  SceneObject* panel = level->Find("Panel");
  // Play has already run one frame, so this stops at frame 19, short of the 24 of the delay; the
  // next 12 frames lead past it.
  Frames(kShortDelay - 6);
  EXPECT_FALSE(panel->activeSelf());
  Frames(12);
  EXPECT_TRUE(panel->activeSelf());
  panel->GetComponent<BrainInputAnswer>()->Report();
  EXPECT_TRUE(Won());
}

// The manager hides a new level for its first frame and shows it again: the wait still runs.
TEST_F(LevelMap3Test, ANumberPanelStillShowsWhenTheNewLevelWasHiddenForAFrame) {
  // Builds the level by hand because Play would run the first frame with the level active. The
  // fixture's map stays null here, so Won cannot be used.
  engine::TemplateSource source;
  source.registry = &registry;
  auto t = engine::Template::Parse(Level(Piece("Panel", "BrainInputAnswer", false)), "riddle.json", source);
  ASSERT_TRUE(t) << t.error;
  level = t.value->Instantiate();
  ASSERT_NE(level, nullptr);
  level->SetActive(false);
  Frames(1);
  level->SetActive(true);
  Frames(kShortDelay + 6);
  EXPECT_TRUE(level->Find("Panel")->activeSelf());
}

// ---- Win rules ------------------------------------------------------------------------------------------

using Step = std::function<void(LevelMap3Test&)>;

// The named riddle reports (a split piece reports its change).
template <class T>
Step Tell(const char* name) {
  // The riddle is looked up when the step runs, not when it is built: the case table exists before
  // any level does. Only the pointer to the name is kept, so pass a string literal.
  return [name](LevelMap3Test& t) { t.At<T>(name)->Report(); };
}
// The change is signed: 1 adds to the map's sum and -1 takes back an earlier 1.
Step Split(const char* name, int change) {
  return [name, change](LevelMap3Test& t) { t.At<BrainSplitObject>(name)->Report(change); };
}
// The slot now holds its product and says so.
Step Fill(const char* name) {
  return [name](LevelMap3Test& t) {
    BrainRecipeSlot* slot = t.At<BrainRecipeSlot>(name);
    // Set before the report, so that the map finds the slot full when it hears from it.
    slot->HasProduct(true);
    slot->Report();
  };
}
// Runs the given steps in order on the same fixture, which lets several reports stand as one entry
// in the table.
Step Steps(std::vector<Step> steps) {
  return [steps = std::move(steps)](LevelMap3Test& t) {
    for (const Step& s : steps) s(t);
  };
}

TEST_F(LevelMap3Test, EachRiddleKindWinsByItsOwnRule) {
  struct Case {
    const char* name;
    std::string children;
    Step before;   // reports that must not win
    Step winning;  // the report that wins
    bool delayed;  // the win follows the winning report by 0.4 s
  };
  const Step none = [](LevelMap3Test&) {};
  // The before steps come one short of the rule on purpose. The split pieces add 1 + 1 - 1 + 1 =
  // 2, and Split2 makes it 3. SlotB reports twice, so a map that counted reports instead of full
  // slots would win before SlotC is filled.
  const std::vector<Case> cases = {
      {"three linked objects win on the third", Pieces("Link", "BrainObjectLinked", 3),
       Steps({Tell<BrainObjectLinked>("Link0"), Tell<BrainObjectLinked>("Link1")}), Tell<BrainObjectLinked>("Link2"),
       false},
      {"four split pieces win 0.4 s after the sum reaches 3", Pieces("Split", "BrainSplitObject", 4),
       Steps({Split("Split0", 1), Split("Split1", 1), Split("Split1", -1), Split("Split1", 1)}), Split("Split2", 1), true},
      {"four differences win on the third report", Pieces("Diff", "BrainTapDifference", 4),
       Steps({Tell<BrainTapDifference>("Diff0"), Tell<BrainTapDifference>("Diff1")}), Tell<BrainTapDifference>("Diff2"),
       false},
      {"recipe slots win when every slot holds its product", Slot("SlotA") + ", " + Slot("SlotB") + ", " + Slot("SlotC"),
       Steps({Fill("SlotA"), Fill("SlotB"), Fill("SlotB")}), Fill("SlotC"), false},
      {"off-screen objects win when none is left", Pieces("Out", "BrainOutSideScreen", 3),
       Steps({Tell<BrainOutSideScreen>("Out0"), Tell<BrainOutSideScreen>("Out1")}), Tell<BrainOutSideScreen>("Out2"),
       false},
      {"a tap object wins at once", Piece("Riddle", "BrainTapObject"), none, Tell<BrainTapObject>("Riddle"), false},
      {"an answer button wins at once", Piece("Riddle", "BrainChooseButton"), none, Tell<BrainChooseButton>("Riddle"),
       false},
      {"a number panel wins at once", Piece("Riddle", "BrainInputAnswer"), none, Tell<BrainInputAnswer>("Riddle"), false},
      {"a find-by-area object wins at once", Piece("Riddle", "BrainFindByArea"), none, Tell<BrainFindByArea>("Riddle"),
       false},
      {"a group wins at once", Piece("Riddle", "BrainGroupObject"), none, Tell<BrainGroupObject>("Riddle"), false},
      {"a catcher wins at once", Piece("Riddle", "BrainCollectObject"), none, Tell<BrainCollectObject>("Riddle"), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Destroyed at once, so the previous level and its riddles are gone before the next one is
    // built.
    if (level) engine::DestroyImmediate(level);
    wins = 0;
    // The last win left the manager in GAME_ENDING. It also switched input off, but that does not
    // matter here because the steps call Report directly and use no taps.
    gm->state = EGameState::GAME_PLAYING;
    Play(Level(c.children));
    c.before(*this);
    // A full second is longer than the 0.4 s wait, so a win wrongly started by the before steps
    // would show here.
    Frames(kSecond);
    EXPECT_FALSE(Won());
    c.winning(*this);
    if (c.delayed) {
      Frames(kShortDelay - 6);
      EXPECT_FALSE(Won());
      Frames(12);
    }
    EXPECT_TRUE(Won());
    // Won is already true here; the loop waits for the separate report, which comes about a second
    // after the win.
    EXPECT_TRUE(StepUntil([&] { return wins > 0; }, kBound));
    EXPECT_EQ(wins, 1);
  }
}

TEST_F(LevelMap3Test, ASplitPiecePushedBackDuringTheWaitTakesTheWinAway) {
  // Three pieces need a sum of 2. The first two reports reach it and start the wait, and the -1
  // halfway through drops it to 1, so no win may come when the wait ends. Split2 then brings it
  // back to 2 and starts a new wait.
  Play(Level(Pieces("Split", "BrainSplitObject", 3)));
  At<BrainSplitObject>("Split0")->Report(1);
  At<BrainSplitObject>("Split1")->Report(1);
  Frames(kShortDelay / 2);
  At<BrainSplitObject>("Split1")->Report(-1);
  Frames(kSecond);
  EXPECT_FALSE(Won());
  At<BrainSplitObject>("Split2")->Report(1);
  Frames(kShortDelay + 1);
  EXPECT_TRUE(Won());
}

TEST_F(LevelMap3Test, AFullRecipeStopsTheDragOfEverySlot) {
  Play(Level(Slot("SlotA") + ", " + Slot("SlotB")));
  auto* a = At<BrainRecipeSlot>("SlotA");
  auto* b = At<BrainRecipeSlot>("SlotB");
  a->HasProduct(true);
  a->Report();
  EXPECT_TRUE(a->dragMover->enabled()) << "half a recipe leaves the slots movable";
  b->HasProduct(true);
  b->Report();
  EXPECT_TRUE(Won());
  // SlotA was full before the recipe was complete and is stopped along with the slot that
  // completed it.
  EXPECT_FALSE(a->dragMover->enabled());
  EXPECT_FALSE(b->dragMover->enabled());
}

// ---- Winning and losing once ----------------------------------------------------------------------------

TEST_F(LevelMap3Test, AWinSwitchesInputOffRecordsOnceAndReportsASecondLater) {
  testsupport::PassReports pass;
  // Installed before the level is played, so the one report made at the moment of the win is
  // counted.
  pass.Install();
  Play(Level(Piece("Tap", "BrainTapObject") + ", " + Piece("ButtonA", "BrainChooseButton") + ", " +
             Piece("ButtonB", "BrainChooseButton", false) + ", " + Piece("Chime", "BrainTapPlaySound") + ", " +
             Piece("ChimeHidden", "BrainTapPlaySound", false)));
  // Both must be on beforehand, or finding them off after the win would prove nothing.
  ASSERT_TRUE(gesture::GestureInput::touchEnabled());
  ASSERT_TRUE(gesture::GestureInput::mouseEnabled());

  At<BrainTapObject>("Tap")->Report();
  EXPECT_EQ(map->state, ELevelState::LEVEL_WIN);
  // Marks a recorded win that UpdateLevel can still take back.
  EXPECT_TRUE(map->_isCheckWin);
  EXPECT_FALSE(gesture::GestureInput::touchEnabled());
  EXPECT_FALSE(gesture::GestureInput::mouseEnabled());
  EXPECT_FALSE(At<BrainTapPlaySound>("Chime")->CanTapSound());
  EXPECT_FALSE(At<BrainTapPlaySound>("ChimeHidden")->CanTapSound());
  EXPECT_EQ(gm->state, EGameState::GAME_ENDING) << "the manager has recorded the solved level";
  EXPECT_EQ(pass.Count(ETaskType::COMPLETE_BRAIN_MODE_LEVEL), 1);

  // A second win and a loss after the win change nothing.
  map->Win();
  map->Lose();
  EXPECT_EQ(map->state, ELevelState::LEVEL_WIN);
  EXPECT_TRUE(map->_isCheckWin) << "the loss took nothing back";
  EXPECT_EQ(pass.Count(ETaskType::COMPLETE_BRAIN_MODE_LEVEL), 1);

  // Frame 54 of the 60 in the delay: the win is recorded but not yet reported, and the answer
  // buttons still show. The next 12 frames lead past the report.
  Frames(kSecond - 6);
  EXPECT_EQ(wins, 0);
  EXPECT_TRUE(level->Find("ButtonA")->activeSelf());
  Frames(12);
  EXPECT_EQ(wins, 1);
  EXPECT_FALSE(level->Find("ButtonA")->activeSelf()) << "the answer buttons go once the win is out";
  // Runs on long enough for a second report, from the extra Win or Lose above, to show up.
  Frames(kBound);
  EXPECT_EQ(wins, 1);
  EXPECT_EQ(losses, 0);
}

TEST_F(LevelMap3Test, ALossIsReportedOnceASecondLaterAndNoWinFollowsIt) {
  Play(Level(Piece("Tap", "BrainTapObject")));
  map->Lose();
  map->Lose();
  EXPECT_EQ(map->state, ELevelState::LEVEL_LOSE);
  // A right answer after the loss must not turn the result around.
  At<BrainTapObject>("Tap")->Report();
  EXPECT_EQ(map->state, ELevelState::LEVEL_LOSE);
  EXPECT_TRUE(gesture::GestureInput::touchEnabled()) << "a loss leaves input to the manager";
  Frames(kSecond - 6);
  EXPECT_EQ(losses, 0);
  Frames(kBound);
  EXPECT_EQ(losses, 1);
  EXPECT_EQ(wins, 0);
}

TEST_F(LevelMap3Test, HandlersThatCallBackInOrEndTheLevelAreSafe) {
  Play(Level(Piece("Tap", "BrainTapObject") + ", " + Piece("Button", "BrainChooseButton")));
  int calledBack = 0;
  // Added after the fixture's counter. The inner Win and Lose meet a level that is already won and
  // must do nothing, and the map is then destroyed while it is still raising this action. Neither
  // map nor level may be used after that.
  map->actionLevelWin += [&] {
    ++calledBack;
    map->Win();
    map->Lose();
    engine::DestroyImmediate(level);
  };
  At<BrainTapObject>("Tap")->Report();
  Frames(kBound);
  EXPECT_EQ(calledBack, 1);
  EXPECT_EQ(wins, 1);
  EXPECT_EQ(losses, 0);
}

TEST_F(LevelMap3Test, AWinOrALossClosesEveryPopup) {
  // The popups live on a root of their own, so destroying a level does not remove them and the map
  // itself has to close them.
  engine::SceneObject* root = SceneObject::CreateUI("GamePopup");
  root->AddComponent<engine::Canvas>();
  auto* popups = root->AddComponent<Pellar_Tavlin::UI::GamePopup>();
  popups->popupInternetPrefab = GameTemplate("popup_internet");
  for (bool win : {true, false}) {
    SCOPED_TRACE(win ? "win" : "loss");
    if (level) engine::DestroyImmediate(level);
    gm->state = EGameState::GAME_PLAYING;
    Play(Level(Piece("Tap", "BrainTapObject")));
    popups->ShowPopupInternet(nullptr);
    Frames(kSecond / 2);
    // A handler that is gone and one that is merely inactive both count as closed.
    auto shown = [&] {
      auto* p = popups->popupInternetHandler.get();
      return p && p->gameObject()->activeSelf();
    };
    ASSERT_TRUE(shown());
    if (win)
      At<BrainTapObject>("Tap")->Report();
    else
      map->Lose();
    EXPECT_TRUE(StepUntil([&] { return !shown(); }, kBound));
  }
}

TEST_F(LevelMap3Test, WinningTheFirstTwoLevelsStoresTheirTutorialKey) {
  for (int n : {1, 2, 3}) {
    SCOPED_TRACE(n);
    if (level) engine::DestroyImmediate(level);
    // Clears the key stored by the previous pass. It has to come before StoreLevel, or it would
    // wipe the saved index too.
    engine::PlayerPrefs::DeleteAll();
    StoreLevel(n);
    gm->state = EGameState::GAME_PLAYING;
    Play(Level(Piece("Tap", "BrainTapObject")));
    At<BrainTapObject>("Tap")->Report();
    for (int k : {1, 2, 3}) {
      const std::string key = "brain_tutorial_" + std::to_string(k);
      // Level 1 stores brain_tutorial_1, level 2 stores brain_tutorial_2, and level 3 stores none
      // of the three.
      EXPECT_EQ(engine::PlayerPrefs::HasKey(key), k == n && n <= 2) << key;
      if (k == n && n <= 2) {
        EXPECT_EQ(engine::PlayerPrefs::GetInt(key, 0), 1);
      }
    }
  }
}

// ---- Roll-back ------------------------------------------------------------------------------------------

TEST_F(LevelMap3Test, TheRollBackTakesBackOneRecordedWinAndNothingInTestMode) {
  struct Case {
    const char* name;
    bool won;
    bool testMode;
    int lowered;  // how far the index moves back over two roll-backs
  };
  for (const Case& c : {Case{"a recorded win", true, false, 1}, Case{"no win", false, false, 0},
                        Case{"a win in test mode", true, true, 0}}) {
    SCOPED_TRACE(c.name);
    if (level) engine::DestroyImmediate(level);
    LevelDebug::IsTest = c.testMode;
    StoreLevel(5);
    gm->state = EGameState::GAME_PLAYING;
    Play(Level(Piece("Tap", "BrainTapObject")));
    if (c.won) At<BrainTapObject>("Tap")->Report();
    // Read after the win, so the test measures what the roll-back does and not how far the win
    // itself moved the index.
    const int afterWin = GameData::LevelBrainCurrent();
    // Called twice on purpose: the first call clears the mark of the recorded win, so the second
    // finds nothing to take back and the index drops by 1, not 2.
    map->UpdateLevel();
    map->UpdateLevel();
    EXPECT_FALSE(map->_isCheckWin);
    EXPECT_EQ(GameData::LevelBrainCurrent(), afterWin - c.lowered);
    // The lower index has to be saved as well, or the next start would bring the old one back.
    EXPECT_EQ(Stored(), afterWin - c.lowered);
  }
}

// ---- Maps that go away ----------------------------------------------------------------------------------

TEST_F(LevelMap3Test, AMapRemovedDuringItsDelayReportsNothing) {
  struct Case {
    const char* name;
    bool win;
    bool destroy;  // else deactivated
  };
  for (const Case& c : {Case{"win, destroyed", true, true}, Case{"loss, destroyed", false, true},
                        Case{"win, deactivated", true, false}, Case{"loss, deactivated", false, false}}) {
    SCOPED_TRACE(c.name);
    if (level) engine::DestroyImmediate(level);
    wins = losses = 0;
    gm->state = EGameState::GAME_PLAYING;
    Play(Level(Piece("Tap", "BrainTapObject")));
    if (c.win)
      At<BrainTapObject>("Tap")->Report();
    else
      map->Lose();
    // Half of the one-second delay, so the report is still pending when the level goes away.
    Frames(kSecond / 2);
    if (c.destroy) {
      engine::Destroy(level);
      // Destroy has taken the level, so the next pass must not destroy it again through this
      // pointer.
      level = nullptr;
      Frames(kBound);
    } else {
      // Hiding the level drops the pending report for good, and showing it again must not revive
      // it. The number panel's wait differs: it outlasts a hidden first frame.
      level->SetActive(false);
      Frames(kBound);
      level->SetActive(true);
      Frames(kBound);
    }
    EXPECT_EQ(wins, 0);
    EXPECT_EQ(losses, 0);
  }
}

TEST_F(LevelMap3Test, AnInactiveMapShowsNoWin) {
  testsupport::PassReports pass;
  pass.Install();
  Play(Level(Piece("Tap", "BrainTapObject")));
  level->SetActive(false);
  map->ShowWin();
  // Shown again and run on, so a win that was merely put off until the level is active would be
  // caught too.
  level->SetActive(true);
  Frames(kBound);
  EXPECT_EQ(pass.Count(ETaskType::COMPLETE_BRAIN_MODE_LEVEL), 0);
  EXPECT_EQ(wins, 0);
}

}  // namespace
