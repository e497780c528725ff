// The trash can, the bouquet, the packing box and the change jar over their own templates: how many
// dirty balls reaching the character the can tolerates for each win percentage (and that it loses
// once), the pieces a packing box shows for each share of its target, an empty or pieceless box, the
// bouquet's half stage that never turns back, and the jar that becomes its change object.
#include "ContainerTestSupport.h"
#include "pieces/ContainerChange.h"
#include "pieces/ContainerFlower.h"
#include "pieces/ContainerPacking.h"
#include "pieces/ContainerTrashCan.h"
#include "pieces/PlayerController.h"

using engine::SceneObject;
using engine::Vector3;
using Pellar_Tavlin::Common::EBallType;
using Pellar_Tavlin::Common::EContainerState;
using Pellar_Tavlin::Common::EPlayerState;
using Pellar_Tavlin::Data::Config;

namespace {

// Drives four containers, placed from their templates, by calling their handlers directly or
// letting balls fall on them, then reads back their fields and which child objects are active. A
// container takes its count from Init or from the level map before the first frame, so the tests
// set these first and step frames afterwards. The fixture's break counter, the level map and the
// shared Config carry values from one container to the next. The tests therefore set them again
// wherever a result depends on them.
class ContainerVariantTest : public piecestest::ContainerSceneTest {};

// One row of the table. The losing ball is one past the tolerated number: with 4 tolerated the
// fifth ball loses, with 0 the first one does.
struct TrashCase {
  const char* name;
  int32_t winPercent;
  int32_t countMax;
  int32_t numBallDirty;
  int losingBall;  // the dirty ball at the character that loses
};

// Sends two more balls after the losing one to show that the loss happens once. In the first row
// balls 1 to 4 leave the character idle, ball 5 kills her, and balls 6 and 7 must leave the break
// count at 1.
TEST_F(ContainerVariantTest, TheTrashCanToleratesItsShareOfDirtyBallsAndLosesOnce) {
  const TrashCase cases[] = {
      {"75 % of 10", 75, 10, 4, 5},
      {"no count: ten tolerated", 75, 0, 10, 11},
      {"100 %: the ratio cannot be computed", 100, 10, 0, 1},
      {"40 %: the ratio is 0", 40, 10, 0, 1},
  };
  for (const TrashCase& c : cases) {
    SCOPED_TRACE(c.name);
    Config::Instance().winPercent = c.winPercent;
    // The counter runs on across rows. Without this reset the break of the first row would fail
    // the second row's check for 0.
    breaks = 0;
    auto* can = PlaceContainer<ContainerTrashCan>("container_trashcan");
    ASSERT_NE(can, nullptr);
    SceneObject* motherObj = InLevel("player_mother", Vector3(-2.2f, -1.0f, 0.0f));
    auto* mother = motherObj->GetComponent<PlayerController>();
    mother->Init(Map());
    can->Init(c.countMax, false);  // the level map's count comes before the first frame
    Frames(1);
    EXPECT_EQ(can->numBallDirty, c.numBallDirty);

    const Vector3 pos = can->PlayerPos->transform()->position();
    for (int n = 1; n <= c.losingBall + 2; ++n) {
      SCOPED_TRACE(n);
      // Beside her, clear of the area, so that only the test reports it.
      Ball* dirt = Loose(EBallType::BALL_DIRY, "gb_ball_dirty", pos + Vector3(1.0f, 0.0f, 0.0f));
      can->ActionTriggerEnter(dirt->gameObject());
      // The count goes on rising after the loss, so it equals n for the two extra balls as well.
      EXPECT_EQ(can->m_countBallStart, n);
      // The wait must end with the ball inactive, because the next line takes its resting place as
      // the point where it vanished.
      ASSERT_TRUE(StepUntil([&] { return !dirt->gameObject()->activeSelf(); }, 60)) << "pulled onto her, then gone";
      EXPECT_LT((dirt->transform()->position() - pos).magnitude(), 0.2f);
      if (n < c.losingBall) {
        EXPECT_EQ(mother->state, EPlayerState::PLAYER_IDLE);
        EXPECT_TRUE(can->m_isCount);
      } else if (n == c.losingBall) {
        EXPECT_EQ(mother->state, EPlayerState::PLAYER_DIE);
        EXPECT_EQ(mother->lose, mother->lose_dirty);
        EXPECT_FALSE(can->m_isCount);
      }
      // At 60 frames a second 0.25 s is 15 frames, so 16 lets the break happen before it is
      // counted.
      Frames(16);  // past the 0.25 s before the break
      EXPECT_EQ(breaks, n < c.losingBall ? 0 : 1);
    }
    EXPECT_EQ(can->state, EContainerState::CONTAINER_BREAK);
    // Can and character go at once, so that the next row starts with a fresh pair and an idle
    // mother.
    engine::DestroyImmediate(can->gameObject());
    engine::DestroyImmediate(motherObj);
  }
  // Config outlives this test, and the packing box test counts on 75 % for its target of 10.
  Config::Instance().winPercent = 75;
}

// Here the area itself must notice the balls, as no handler is called. A coin and a dirty ball
// fall from the same height on either side of its centre, and just the dirty one may be taken.
TEST_F(ContainerVariantTest, OnlyDirtyBallsFallingInFrontOfTheCharacterAreCaught) {
  auto* can = PlaceContainer<ContainerTrashCan>("container_trashcan");
  can->Init(10, false);
  Frames(1);
  const Vector3 area = can->m_CollisionCheckPlayer->transform()->position();
  Ball* coin = Loose(EBallType::BALL_COIN, "ball_coin", area + Vector3(-0.45f, 1.2f, 0.0f));
  Ball* dirt = Loose(EBallType::BALL_DIRY, "gb_ball_dirty", area + Vector3(0.45f, 1.2f, 0.0f));
  ASSERT_TRUE(StepUntil([&] { return !dirt->gameObject()->activeSelf(); }, 120));
  EXPECT_EQ(can->m_countBallStart, 1);
  EXPECT_TRUE(coin->gameObject()->activeSelf()) << "a clean ball falls on";
  // Gives the coin time to fall past the area; a count still at 1 shows that it was not taken. One
  // dirty ball is also too few to break the can.
  Frames(30);
  EXPECT_EQ(can->m_countBallStart, 1);
  EXPECT_EQ(breaks, 0);
}

TEST_F(ContainerVariantTest, ThePackingBoxShowsAPieceForEachShareOfItsTarget) {
  struct Case {
    int32_t count;
    int shown;
  };
  // 10 target balls over 4 pieces: 2.5 balls a piece, rounded to the nearest, halves to even.
  for (const Case c : {Case{1, 0}, Case{2, 1}, Case{4, 2}, Case{5, 2}, Case{7, 3}, Case{10, 4}}) {
    SCOPED_TRACE(c.count);
    // Set before the first frame, in which the box works out its target from the map.
    Map()->ballMaxCount = 14;  // 75 % of 14: a target of 10
    auto* box = PlaceContainer<ContainerPacking>("container_packing");
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->puzzles.size(), 4u);
    for (const auto& p : box->puzzles) EXPECT_TRUE(p->activeSelf()) << "all drawn until the first frame";
    Frames(1);
    EXPECT_EQ(box->countBallMax, 10);
    for (const auto& p : box->puzzles) EXPECT_FALSE(p->activeSelf());
    // The pieces follow the count as it stands when the coin hits. The row with 1 shows this: 1 x
    // 4 / 10 = 0.4 gives no piece, while a coin added first would make it 0.8 and show one.
    box->count = c.count;
    Ball* coin = Loose(EBallType::BALL_COIN, "ball_coin");
    box->OnCollisionEnterBoxEvent(coin->gameObject());
    Ball* rock = Loose(EBallType::BALL_ROCK, "ball_rock");
    // A full count would show all four pieces, so a rock that was wrongly accepted would be seen
    // in every row that expects fewer.
    box->count = 10;
    box->OnCollisionEnterBoxEvent(rock->gameObject());  // not the box's kind: no piece for it
    int shown = 0;
    for (std::size_t i = 0; i < box->puzzles.size(); ++i) {
      const bool on = box->puzzles[i]->activeSelf();
      // Pieces appear in list order without gaps: for 7 balls, 2.8 rounds to 3, and indices 0 to 2
      // are on.
      EXPECT_EQ(on, static_cast<int>(i) < c.shown) << "piece " << i;
      shown += on ? 1 : 0;
    }
    EXPECT_EQ(shown, c.shown);
    engine::DestroyImmediate(box->gameObject());
  }
}

// Checks the arithmetic with no target, no pieces and a negative target, where 0 must come back,
// and then the same edge cases on placed boxes.
TEST_F(ContainerVariantTest, AnEmptyTargetOrAPiecelessBoxShowsNothing) {
  EXPECT_EQ(ContainerPacking::PiecesWorth(5, 0, 4), 0);
  EXPECT_EQ(ContainerPacking::PiecesWorth(5, 10, 0), 0);
  EXPECT_EQ(ContainerPacking::PiecesWorth(5, -3, 4), 0);

  Map()->ballMaxCount = 0;
  auto* box = PlaceContainer<ContainerPacking>("container_packing");
  Frames(1);
  EXPECT_EQ(box->countBallMax, 0);
  box->count = 3;
  box->OnCollisionEnterBoxEvent(Loose(EBallType::BALL_COIN, "ball_coin")->gameObject());
  for (const auto& p : box->puzzles) EXPECT_FALSE(p->activeSelf());

  auto* bare = PlaceContainer<ContainerPacking>("container_packing", Vector3(6.0f, 0.0f, 0.0f));
  bare->puzzles.clear();
  Frames(1);
  // Set after the first frame, which would replace it with the map's target of 0. With 10 of 10
  // reached, the missing pieces alone keep the index at 0.
  bare->countBallMax = 10;
  bare->count = 10;
  bare->OnCollisionEnterBoxEvent(Loose(EBallType::BALL_COIN, "ball_coin")->gameObject());
  EXPECT_EQ(bare->indexCache, 0);
}

TEST_F(ContainerVariantTest, TheBouquetTurnsHalfFromTheSecondOfFourRosesAndNeverBack) {
  auto* bouquet = PlaceContainer<ContainerFlower>("container_flower");
  ASSERT_NE(bouquet, nullptr);
  bouquet->Init(4, false);
  Frames(1);
  // Reads the stage and checks that the four pictures agree: the two half ones are on together,
  // and the two bare ones are on exactly when those are off.
  auto half = [&] {
    const bool on = bouquet->bouqueHalf->activeSelf();
    EXPECT_EQ(bouquet->bouqueHalfLose->activeSelf(), on);
    EXPECT_EQ(bouquet->bouqueEmpty->activeSelf(), !on);
    EXPECT_EQ(bouquet->bouqueLose->activeSelf(), !on);
    return on;
  };
  EXPECT_FALSE(half());
  // Two of four roses reach half; the fifth goes past the target and must change nothing.
  for (int n = 1; n <= 5; ++n) {
    SCOPED_TRACE(n);
    bouquet->Scoring(Loose(EBallType::BALL_ROSE, "ball_rose"));
    EXPECT_EQ(half(), n >= 2);
  }
  // A count of 0 alone would call for the bare bouquet, so this shows that the half stage is
  // remembered.
  bouquet->count = 0;
  bouquet->UpdateText(true);
  EXPECT_TRUE(half()) << "never back";
  bouquet->OnBallWrong();
  EXPECT_TRUE(bouquet->wrong->activeSelf());
  EXPECT_TRUE(bouquet->bouqueHalfLose->activeInHierarchy()) << "the lost look wilts the half bouquet";

  // Without a count to reach the bouquet stays bare.
  auto* bare = PlaceContainer<ContainerFlower>("container_flower", Vector3(6.0f, 0.0f, 0.0f));
  bare->Init(0, false);
  bare->count = 3;
  bare->UpdateText(true);
  EXPECT_TRUE(bare->bouqueEmpty->activeSelf());
}

// No frame is stepped, so the first checks see the jar as its template sets it. A wrong ball after
// the win must still take over, hiding the change object that Correct had shown.
TEST_F(ContainerVariantTest, TheChangeJarBecomesItsChangeObjectOnWinning) {
  auto* jar = PlaceContainer<ContainerChange>("container_change");
  ASSERT_NE(jar, nullptr);
  ASSERT_NE(jar->change.get(), nullptr);
  EXPECT_FALSE(jar->change->activeSelf());
  EXPECT_TRUE(jar->normal->activeSelf());
  jar->Correct();
  EXPECT_TRUE(jar->change->activeSelf());
  EXPECT_FALSE(jar->normal->activeSelf());
  jar->OnBallWrong();
  EXPECT_EQ(jar->state, EContainerState::CONTAINER_WRONG);
  EXPECT_TRUE(jar->wrong->activeSelf());
  EXPECT_FALSE(jar->change->activeSelf());
}

}  // namespace
