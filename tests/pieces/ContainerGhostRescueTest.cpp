// The ghost's door and the rescue pool over the game's own templates: which padlock each key flies
// into while the level unlocks them, the door opening for the character's escape, the ghost's
// growth; the pool's board rising at the right balls, the balls past its goal, and a pool built
// without water rows.
#include <cmath>
#include <vector>

#include "ContainerTestSupport.h"
#include "pieces/ContainerGhost.h"
#include "pieces/ContainerRescue.h"
#include "pieces/PlayerController.h"
#include "pieces/Target.h"
#include "platform/engine/render/SpriteRenderer.h"

using engine::SceneObject;
using engine::Vector3;
using Pellar_Tavlin::Common::EContainerState;

namespace {

constexpr int kSecond = 60;

// ---- The rescue pool --------------------------------------------------------------------------------

class RescuePoolTest : public piecestest::LevelSceneTest {
 protected:
  ContainerRescue* pool = nullptr;
  int completes = 0;

  // The game's pool with `rows` rows a unit apart on each side, taking countMax balls.
  void MakePool(int32_t countMax, int rows) {
    SceneObject* obj = InLevel("container_rescue", Vector3(0.0f, 0.0f, 0.0f));
    ASSERT_NE(obj, nullptr);
    pool = obj->GetComponent<ContainerRescue>();
    ASSERT_NE(pool, nullptr);
    pool->ListRowWater.clear();
    pool->ListRowWaterLeft.clear();
    for (int i = 0; i < rows; ++i) {
      for (auto* side : {&pool->ListRowWater, &pool->ListRowWaterLeft}) {
        SceneObject* row = SceneObject::Create("Row");
        row->SetParent(obj, false);
        row->transform()->position(Vector3(0.0f, 1.0f + static_cast<float>(i), 0.0f));
        side->emplace_back(row);
      }
    }
    pool->Init(countMax, false);
    Frames(1);
  }
  float BoardY() const { return pool->woodenBoard->transform()->position().y; }
  int RowsShown() const {
    int n = 0;
    for (const auto& r : pool->ListRowWater) n += r->activeSelf() ? 1 : 0;
    return n;
  }
  // A water ball reaching the mouth; the rise it may start is given time to end.
  Ball* Pour() {
    SceneObject* obj = Place("liquid_water", Vector3(20.0f, 0.0f, 0.0f));
    Ball* drop = obj->GetComponent<Ball>();
    drop->ActionBallCompleted += engine::Action<Ball*>::Keyed(this, [this](Ball*) { ++completes; });
    pool->OnTriggerEnterCheckEvent(obj);
    Frames(12);
    return drop;
  }
};

struct RiseCase {
  int32_t countMax;
  int rows;
  int32_t countInRow;
  std::vector<int> risesAt;  // the balls after which the board stands one row higher
};

TEST_F(RescuePoolTest, TheBoardRisesOnceARowsShareOfBallsIsPassed) {
  const RiseCase cases[] = {
      {9, 3, 3, {4, 7}},
      {10, 3, 4, {5, 9}},
      {12, 4, 3, {4, 7, 10}},
  };
  for (const RiseCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "countMax " << c.countMax << " over " << c.rows << " rows");
    MakePool(c.countMax, c.rows);
    EXPECT_EQ(pool->countInRow, c.countInRow);
    EXPECT_EQ(RowsShown(), 0);
    std::vector<int> rises;
    for (int ball = 1; ball <= c.countMax; ++ball) {
      const float before = BoardY();
      Pour();
      if (BoardY() > before + 0.01f) rises.push_back(ball);
    }
    EXPECT_EQ(rises, c.risesAt);
    const std::size_t top = c.risesAt.size() - 1;
    EXPECT_NEAR(BoardY(), pool->ListRowWater[top]->transform()->position().y, 1e-4f);
    EXPECT_EQ(RowsShown(), static_cast<int>(c.risesAt.size()) + 1) << "the water stands a row above the board";
    EXPECT_EQ(pool->count, c.countMax);
    EXPECT_EQ(pool->textPercent->text(), "100%");
    engine::DestroyImmediate(pool->gameObject());
  }
}

TEST_F(RescuePoolTest, BallsPastTheGoalAreTakenButNeitherCountedNorRaiseTheWater) {
  MakePool(9, 3);
  for (int i = 0; i < 9; ++i) Pour();
  const float board = BoardY();
  const int rows = RowsShown();
  // The 10th ball would pass a third row's share (3 x 3 < 10) if it were counted.
  std::vector<Ball*> late;
  for (int i = 0; i < 3; ++i) late.push_back(Pour());
  EXPECT_EQ(completes, 12);
  EXPECT_EQ(pool->count, 9);
  EXPECT_FLOAT_EQ(BoardY(), board);
  EXPECT_EQ(RowsShown(), rows);
  for (Ball* b : late) {
    EXPECT_TRUE(b->isComplete);
    EXPECT_FALSE(b->gameObject()->activeSelf());
  }
}

TEST_F(RescuePoolTest, APoolWithoutWaterRowsCountsButNeverRises) {
  MakePool(9, 0);
  EXPECT_EQ(pool->countInRow, 0);
  const float board = BoardY();
  for (int i = 0; i < 10; ++i) Pour();
  EXPECT_EQ(pool->count, 9);
  EXPECT_EQ(completes, 10);
  EXPECT_FLOAT_EQ(BoardY(), board);
  EXPECT_EQ(pool->numRowActive, 0);
}

TEST_F(RescuePoolTest, TheStepsShowThreeSecondsAfterTheWinAndAtOnceOnALoss) {
  MakePool(9, 3);
  pool->Correct();
  EXPECT_EQ(pool->state, EContainerState::CONTAINER_CORRECT);
  EXPECT_FALSE(pool->wallShowWIn->activeSelf());
  ASSERT_TRUE(StepUntil([&] { return pool->wallShowWIn->activeSelf(); }, 4 * kSecond));
  EXPECT_FALSE(pool->WaterRowLeft->activeSelf());
  EXPECT_FALSE(pool->WaterDecor->activeSelf());
  EXPECT_TRUE(pool->WaterRowRight->activeSelf());

  MakePool(9, 3);
  pool->OnBallWrong();
  EXPECT_EQ(pool->state, EContainerState::CONTAINER_WRONG);
  EXPECT_TRUE(pool->wallShowWIn->activeSelf());
  EXPECT_TRUE(pool->wrong->activeSelf());
}

// ---- The ghost's door ---------------------------------------------------------------------------------

class GhostDoorTest : public piecestest::LevelSceneTest {
 protected:
  ContainerGhost* door = nullptr;
  PlayerController* mother = nullptr;

  void SetUp() override {
    LevelSceneTest::SetUp();
    SceneObject* obj = InLevel("container_ghost", Vector3(1.5f, -3.0f, 0.0f));
    ASSERT_NE(obj, nullptr);
    door = obj->GetComponent<ContainerGhost>();
    ASSERT_NE(door, nullptr);
    ASSERT_EQ(door->ListDoorLatch.size(), 3u);
    mother = InLevel("player_mother", Vector3(-2.0f, -3.0f, 0.0f))->GetComponent<PlayerController>();
    mother->Init(Map());
    Frames(1);
  }

  bool Shown(int latch) const { return door->ListDoorLatch[static_cast<std::size_t>(latch)]->gameObject()->activeSelf(); }
  // The key reaches the mouth; returns the padlock it ended in (-1: none, or not reported).
  int Key() {
    SceneObject* obj = Place("ga_ball_key", Vector3(20.0f, 0.0f, 0.0f));
    auto* key = obj->GetComponent<Target>();
    int into = -1;
    key->ActionBallCompleted += engine::Action<Ball*>::Keyed(&into, [this, &into](Ball* b) {
      for (std::size_t i = 0; i < door->ListDoorLatch.size(); ++i)
        if ((b->transform()->position() - door->ListDoorLatch[i]->PosLock()).magnitude() < 0.01f) into = static_cast<int>(i);
    });
    door->OnTriggerEnterCheckEvent(obj);
    Frames(30);  // the 0.4 s flight
    if (into >= 0) {
      EXPECT_FALSE(obj->activeSelf()) << "a key in its padlock is hidden";
    }
    return into;
  }
  float GhostScale() const { return door->ghost->ghost->transform()->localScale().x; }
  std::string Playing() const {
    skeleton::TrackEntry* e = mother->skePlayer->AnimationState()->GetCurrent(0);
    return e && e->Animation() ? std::string(e->Animation()->Name()) : std::string("(nothing)");
  }
};

TEST_F(GhostDoorTest, EachKeyGoesToTheFirstPadlockStillShown) {
  EXPECT_TRUE(door->closeDoor->activeSelf());
  EXPECT_FALSE(door->openDoor->activeSelf());
  EXPECT_FLOAT_EQ(GhostScale(), 0.5f);
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(Shown(i));
    EXPECT_TRUE(door->ListDoorLatch[static_cast<std::size_t>(i)]->LockClose->activeSelf());
  }
  EXPECT_EQ(Key(), 0);

  door->GotoProgress2();
  EXPECT_FLOAT_EQ(GhostScale(), 0.7f);
  DoorLatch* first = door->ListDoorLatch[0].get();
  EXPECT_FALSE(first->LockClose->activeSelf());
  EXPECT_TRUE(first->LockSpoon->activeSelf()) << "the key turns in it";
  // Still being unlocked, so still shown: a key that comes now goes there as well.
  EXPECT_EQ(Key(), 0);
  ASSERT_TRUE(StepUntil([&] { return first->LockOpen->activeSelf(); }, kSecond));
  ASSERT_TRUE(StepUntil([&] { return !Shown(0); }, kSecond));
  EXPECT_EQ(Key(), 1);

  door->GotoProgress3();
  EXPECT_FLOAT_EQ(GhostScale(), 0.9f);
  ASSERT_TRUE(StepUntil([&] { return !Shown(1); }, 2 * kSecond));
  EXPECT_EQ(Key(), 2);
  door->Correct();
  ASSERT_TRUE(StepUntil([&] { return !Shown(2); }, 2 * kSecond));
  EXPECT_EQ(Key(), -1) << "no padlock left to take a key";
  EXPECT_EQ(door->count, 0) << "the door counts nothing";
}

TEST_F(GhostDoorTest, CorrectOpensTheDoorAndTheCharacterEscapesThroughIt) {
  const Vector3 start = mother->transform()->position();
  door->Correct();
  EXPECT_EQ(door->state, EContainerState::CONTAINER_IDLE) << "the door keeps its state";
  EXPECT_TRUE(door->ListDoorLatch[2]->LockSpoon->activeSelf());
  ASSERT_TRUE(StepUntil([&] { return door->openDoor->activeSelf(); }, 2 * kSecond));
  EXPECT_FALSE(door->closeDoor->activeSelf());
  EXPECT_EQ(door->openDoor->GetComponent<engine::SpriteRenderer>()->sortingOrder, ContainerGhost::kDoorOrder);
  EXPECT_EQ(Playing(), "run_escape_ghost");
  // A step to the right first, then the run has barely begun.
  EXPECT_GE(mother->transform()->position().x, start.x + 1.0f - 1e-3f);
  EXPECT_LT(mother->transform()->position().x, start.x + 1.25f);

  ASSERT_TRUE(StepUntil([&] { return door->closeDoor->activeSelf(); }, 2 * kSecond));
  EXPECT_FALSE(door->openDoor->activeSelf());
  const Vector3 end = door->closeDoor->transform()->position() + ContainerGhost::kEscapeEnd;
  EXPECT_LT((mother->transform()->position() - end).magnitude(), 1e-3f);

  // Losing swells the ghost to its last point, and the state still stays.
  door->OnBallWrong();
  EXPECT_FLOAT_EQ(GhostScale(), 2.0f);
  EXPECT_EQ(door->ghost->ghost->transform()->localPosition().x, door->ghost->m_transform4->transform()->localPosition().x);
  EXPECT_EQ(door->state, EContainerState::CONTAINER_IDLE);
}

}  // namespace
