// The contact riddles on fixture levels: objects pushed off the screen report once each (an ignoring one
// only raises its event), a cover rubbed by its eraser fades white and goes away without a report, and
// the catcher's lanes, respawns, marks, count and win, under more than one random seed.
#include <gtest/gtest.h>

#include <cmath>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "brain/BrainCollectObject.h"
#include "brain/BrainEraseObject.h"
#include "brain/BrainOutSideScreen.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/physics/Rigidbody2D.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/render/TextMesh.h"
#include "tests/brain/RiddleTestSupport.h"

using namespace Pellar_Tavlin::Control;
using engine::Vector3;
using riddletest::kSecond;

namespace {

constexpr int kBound = 30 * kSecond;  // far past any fall, fade or count in these levels

class BrainContactRiddlesTest : public riddletest::RiddleTest {};

// ---- Off the screen -----------------------------------------------------------------------------------

TEST_F(BrainContactRiddlesTest, TwoObjectsPushedOffTheScreenWinAndEachReportsOnce) {
  Play("BrainOutSideScreen");
  auto* left = At<BrainOutSideScreen>("CrateLeft");
  int visible = 0;
  left->onVisible.AddListener(engine::Action<>::Keyed(this, [&visible] { ++visible; }));
  Frames(kSecond);
  EXPECT_EQ(visible, 0) << "on the screen nothing fires";

  Drag("CrateLeft", Vector3(-6.3f, 3, 0));
  EXPECT_TRUE(left->_call);
  EXPECT_EQ(visible, 1);
  EXPECT_TRUE(Obj("GoneLeft")->activeSelf()) << "the template's call ran";
  EXPECT_EQ(map->_totalVisibleObject, 1);
  EXPECT_FALSE(Won());

  // Brought back and pushed out again, it has already fired.
  Obj("CrateLeft")->transform()->position(Vector3(-2, 3, 0));
  Frames(2);
  Drag("CrateLeft", Vector3(-2, 10.6f, 0));
  EXPECT_EQ(visible, 1);
  EXPECT_EQ(map->_totalVisibleObject, 1);
  EXPECT_FALSE(Won());

  Drag("CrateRight", Vector3(2, -10.6f, 0));
  EXPECT_TRUE(Won());
  EXPECT_TRUE(StepUntil([this] { return wins > 0; }, kBound));
}

TEST_F(BrainContactRiddlesTest, AnIgnoringObjectRaisesItsEventButStaysInTheControllersCount) {
  Play("BrainOutSideScreenIgnored");
  EXPECT_EQ(map->_totalVisibleObject, 2);
  Drag("Decor", Vector3(6.3f, 0, 0));
  EXPECT_TRUE(At<BrainOutSideScreen>("Decor")->_call);
  EXPECT_TRUE(Obj("Hint")->activeSelf());
  EXPECT_EQ(map->_totalVisibleObject, 2) << "no report";
  Drag("Crate", Vector3(-6.3f, 0, 0));
  EXPECT_EQ(map->_totalVisibleObject, 1);
  Frames(2 * kSecond);
  EXPECT_FALSE(Won());
  EXPECT_EQ(wins, 0);
}

TEST_F(BrainContactRiddlesTest, TheBoundsAreTheScreenMirroredAroundTheOriginAndWidenedByTheOffset) {
  // The screen is 5.4 by 9.6 either side of the origin; the crate's offset is 0.5.
  struct Case {
    Vector3 at;
    bool fires;
  };
  const Case cases[] = {
      {{5.95f, 0, 0}, true},   {{5.85f, 0, 0}, false},  {{-5.95f, 0, 0}, true}, {{-5.85f, 0, 0}, false},
      {{0, 10.15f, 0}, true},  {{0, 10.05f, 0}, false}, {{0, -10.15f, 0}, true}, {{0, -10.05f, 0}, false},
      {{5.85f, -10.05f, 0}, false}, {{-5.95f, 10.15f, 0}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.at.x << ", " << c.at.y);
    if (level) engine::DestroyImmediate(level);
    Play("BrainOutSideScreenIgnored");
    Obj("Crate")->transform()->position(c.at);
    Frames(1);
    EXPECT_EQ(At<BrainOutSideScreen>("Crate")->_call, c.fires);
    EXPECT_NEAR(At<BrainOutSideScreen>("Crate")->_stageDimensions.x, 5.4f, 1e-4f);
    EXPECT_NEAR(At<BrainOutSideScreen>("Crate")->_stageDimensions.y, 9.6f, 1e-4f);
  }
}

// ---- Erasing --------------------------------------------------------------------------------------------

TEST_F(BrainContactRiddlesTest, RubbingFadesTheCoverWhiteAndRemovesItRevealingWhatLiesBelow) {
  Play("BrainEraseObject");
  auto* erase = At<BrainEraseObject>("Cover");
  auto* cover = At<engine::SpriteRenderer>("Cover");
  EXPECT_NEAR(erase->_alpha, 0.9f, 1e-6f) << "taken from the cover's colour";

  // Only the eraser rubs. (Objects are grabbed below the cover's lower edge at y 0.4.)
  Drag("Stick", Vector3(0.8f, 0.5f, 0), 20, 30);
  EXPECT_NEAR(erase->_alpha, 0.9f, 1e-6f);
  EXPECT_NEAR(cover->color.r, 0.61f, 1e-6f);

  // On every step it stays on the cover, held or let go.
  Drag("Sponge", Vector3(-0.5f, 0.5f, 0));
  const float rubbed = erase->_alpha;
  EXPECT_LT(rubbed, 0.9f);
  EXPECT_EQ(cover->color, engine::Color(1, 1, 1, rubbed));
  Frames(30);
  EXPECT_NEAR(erase->_alpha, rubbed - 0.3f, 0.021f);
  EXPECT_EQ(cover->color, engine::Color(1, 1, 1, erase->_alpha));
  Shot("brain_erase_rubbing");

  // Taken off, the cover keeps its alpha.
  Drag(Vector3(-0.5f, 0.2f, 0), Vector3(-2, -5, 0));
  const float kept = erase->_alpha;
  Frames(30);
  EXPECT_EQ(erase->_alpha, kept);
  EXPECT_TRUE(Obj("Cover")->activeSelf());

  Drag(Vector3(-2, -5, 0), Vector3(-0.5f, 0.5f, 0));
  ASSERT_TRUE(StepUntil([erase] { return erase->_isErase; }, kBound));
  EXPECT_LE(erase->_alpha, 0.01f);
  EXPECT_FALSE(Obj("Cover")->activeSelf());
  EXPECT_TRUE(Obj("Star")->activeInHierarchy());
  Frames(2 * kSecond);
  EXPECT_FALSE(Won());
  EXPECT_EQ(wins, 0);
  EXPECT_TRUE(Played().empty());
  EXPECT_EQ(Marks("BrainMarkCorrect") + Marks("BrainMarkWrong"), 0);
  Shot("brain_erase_revealed");
}

// ---- Catching -------------------------------------------------------------------------------------------

class BrainContactCatcherTest : public riddletest::RiddleTest, public testing::WithParamInterface<int32_t> {
 protected:
  BrainCollectObject* catcher = nullptr;
  const std::array<std::string, 3> falling = {"Apple", "RockLeft", "RockRight"};

  void SetUp() override {
    RiddleTest::SetUp();
    Play("BrainCollectObject");
    engine::Random::InitState(GetParam());
    catcher = At<BrainCollectObject>("Catcher");
  }

  // The lane whose start x the object is at; -1 when none.
  int LaneOf(const std::string& name) const {
    const float x = Where(name).x;
    for (std::size_t i = 0; i < catcher->_listStartPosition.size(); ++i)
      if (std::abs(catcher->_listStartPosition[i].x - x) < 1e-4f) return static_cast<int>(i);
    return -1;
  }
  // Every falling object waits at the top of its own lane, at rest.
  void ExpectAllAtTheTop() const {
    std::set<int> lanes;
    for (const std::string& name : falling) {
      SCOPED_TRACE(name);
      const engine::SceneObject* o = Obj(name);
      const int lane = LaneOf(name);
      EXPECT_GE(lane, 0);
      lanes.insert(lane);
      if (lane >= 0) {
        EXPECT_EQ(o->transform()->position(), catcher->_listStartPosition[static_cast<std::size_t>(lane)]);
      }
      EXPECT_EQ(o->GetComponent<engine::Rigidbody2D>()->velocity(), engine::Vector2::zero());
    }
    EXPECT_EQ(lanes.size(), falling.size()) << "each object at its own start position";
  }
  // The true object's new lane follows its previous one: lane 1, or anything else when it was there.
  void ExpectTrueLaneAfter(int previous) const {
    const int lane = LaneOf("Apple");
    EXPECT_EQ(catcher->_startTrueTargetCurrent, lane);
    if (previous == 1) {
      EXPECT_NE(lane, 1);
    } else {
      EXPECT_EQ(lane, 1);
    }
  }
  // The next respawn: the apple back at the top after having fallen.
  bool NextRespawn() {
    if (!StepUntil([this] { return Where("Apple").y < 0.0f; }, kBound)) return false;
    return StepUntil([this] { return Where("Apple").y > 9.0f; }, kBound);
  }
  void MoveCatcher(float x) { Drag(Where("Catcher"), Vector3(x, -6, 0), 10); }
  engine::Rigidbody2D* CatcherBody() const { return Obj("Catcher")->GetComponent<engine::Rigidbody2D>(); }
};

TEST_P(BrainContactCatcherTest, ObjectsFallingPastTheBottomRespawnAtTheTopWithTheTrueOneInANewLane) {
  // Lanes in the order of the start positions: the apple's, then the rocks' in list order.
  EXPECT_EQ(catcher->_numLineObject, 3);
  EXPECT_EQ(catcher->_listStartPosition,
            (std::vector<Vector3>{Vector3(0, 9.6f, 0), Vector3(-3, 9.6f, 0), Vector3(3, 9.6f, 0)}));
  EXPECT_EQ(catcher->_startTrueTargetCurrent, 1) << "one rock lies left of the apple";
  for (int round = 0; round < 4; ++round) {
    SCOPED_TRACE(round);
    const int previous = catcher->_startTrueTargetCurrent;
    ASSERT_TRUE(NextRespawn());
    ExpectAllAtTheTop();
    ExpectTrueLaneAfter(previous);
  }
  EXPECT_EQ(catcher->numCollectCurrent, 0);
  EXPECT_TRUE(Played().empty());
}

TEST_P(BrainContactCatcherTest, AWrongCatchCrossesAndRespawnsAndFiveTrueCatchesWinWithTheCatcherStopped) {
  EXPECT_EQ(At<engine::TextMesh>("CountMax")->text(), "5");
  EXPECT_EQ(At<engine::TextMesh>("CountCurrent")->text(), "0");

  // Any finger-up stops the catcher.
  CatcherBody()->velocity(engine::Vector2(0.5f, 0));
  Tap(Vector3(4.5f, -9, 0));
  EXPECT_EQ(CatcherBody()->velocity(), engine::Vector2::zero());

  // A rock: a cross at the catcher, and every object back at the top.
  MoveCatcher(-3);
  const int previous = catcher->_startTrueTargetCurrent;
  Played();
  ASSERT_TRUE(StepUntil([this] { return Marks("BrainMarkWrong") == 1; }, kBound));
  EXPECT_EQ(Played(), std::vector<std::string>{"audioBrainWrong"});
  EXPECT_EQ(Vibrations(), 1);
  ExpectAllAtTheTop();
  ExpectTrueLaneAfter(previous);
  EXPECT_EQ(catcher->numCollectCurrent, 0);
  Frames(20);
  Shot("brain_catcher_wrong");
  Frames(45);
  EXPECT_EQ(Marks("BrainMarkWrong"), 0) << "back in the pool after a second";

  for (int caught = 1; caught <= 5; ++caught) {
    SCOPED_TRACE(caught);
    MoveCatcher(Where("Apple").x);
    if (caught == 5) CatcherBody()->velocity(engine::Vector2(0.2f, 0));
    const int lane = catcher->_startTrueTargetCurrent;
    ASSERT_TRUE(StepUntil([&] { return catcher->numCollectCurrent == caught; }, kBound));
    EXPECT_EQ(Marks("BrainMarkCorrect"), 1) << "the one before is back in the pool";
    EXPECT_EQ(Played(), std::vector<std::string>{"audioBrainCorrect"});
    EXPECT_EQ(At<engine::TextMesh>("CountCurrent")->text(), std::to_string(caught));
    EXPECT_LT(Where("Apple").y, -(9.6f + 1.0f)) << "sent below the screen";
    if (caught == 5) break;
    EXPECT_FALSE(Won());
    ASSERT_TRUE(StepUntil([this] { return Where("Apple").y > 9.0f; }, kBound));
    ExpectAllAtTheTop();
    ExpectTrueLaneAfter(lane);
  }
  EXPECT_TRUE(Won());
  EXPECT_TRUE(catcher->isCollectFull);
  EXPECT_EQ(CatcherBody()->velocity(), engine::Vector2::zero());
  EXPECT_TRUE(StepUntil([this] { return wins > 0; }, kBound));
  // Full, it respawns nothing more and counts nothing more.
  Frames(4 * kSecond);
  EXPECT_LT(Where("Apple").y, -30.0f);
  EXPECT_EQ(catcher->numCollectCurrent, 5);
  EXPECT_EQ(Marks("BrainMarkCorrect"), 0);
}

// With no wrong object there is one lane and no lane 1: the true object starts again in its own.
TEST_F(BrainContactRiddlesTest, ACatcherWithOnlyTheTrueObjectRespawnsItInItsOnlyLane) {
  Play("BrainCollectObjectSingleLane");
  auto* catcher = At<BrainCollectObject>("Catcher");
  EXPECT_EQ(catcher->_numLineObject, 1);
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    ASSERT_TRUE(StepUntil([this] { return Where("Apple").y < 0.0f; }, kBound));
    ASSERT_TRUE(StepUntil([this] { return Where("Apple").y > 9.0f; }, kBound));
    EXPECT_EQ(Where("Apple"), Vector3(0, 9.6f, 0));
    EXPECT_EQ(catcher->_startTrueTargetCurrent, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, BrainContactCatcherTest, testing::Values(7, 20270101));

}  // namespace
