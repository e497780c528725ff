// Poison drops wander at a speed that does not depend on the frame time and turn on their schedule;
// delivered targets leave the level's contacts and fly to a hand, arriving once, even with a speed of
// zero; a gift display opens once and then idles.
#include <cmath>

#include "PiecesTestSupport.h"
#include "pieces/Liquider.h"
#include "pieces/BallDisplays.h"
#include "pieces/Target.h"
#include "platform/skeleton/AnimationState.h"

using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

namespace {

class TargetTest : public piecestest::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    ASSERT_NE(Place("fx_manager", Vector3()), nullptr);
  }
};

TEST_F(TargetTest, APoisonDropWandersAtOneSpeedWhateverTheFrameTime) {
  SceneObject* drop = Place("liquid_poison", Vector3(0.0f, 10.0f, 0.0f));
  auto* poison = drop->GetComponent<PoisonLiquid>();
  ASSERT_NE(poison, nullptr);
  const float expected = 50.0f / 60.0f;  // about 0.83 units a second
  for (float dt : {1.0f / 60.0f, 1.0f / 30.0f, 1.0f / 120.0f}) {
    SCOPED_TRACE(dt);
    for (int i = 0; i < 5; ++i) {
      runtime.Frame(dt);
      EXPECT_NEAR(poison->rb->velocity().magnitude(), expected, 1e-3f);
      EXPECT_NEAR(poison->direction.magnitude(), 1.0f, 1e-4f);
    }
  }
}

TEST_F(TargetTest, APoisonDropTurnsAfterOneSecondThenEveryThree) {
  SceneObject* drop = Place("liquid_poison", Vector3(0.0f, 10.0f, 0.0f));
  auto* poison = drop->GetComponent<PoisonLiquid>();
  Frames(1);
  EXPECT_NEAR(poison->timeNext, 1.0f - piecestest::kFrame, 1e-4f);
  ASSERT_TRUE(StepUntil([&] { return poison->timeNext > 2.0f; }, 70));
  EXPECT_GT(poison->timeNext, 3.0f - 2.0f * piecestest::kFrame);
  ASSERT_TRUE(StepUntil([&] { return poison->timeNext < 0.5f; }, 200));
  ASSERT_TRUE(StepUntil([&] { return poison->timeNext > 2.0f; }, 40));
}

TEST_F(TargetTest, ADeliveredTargetLeavesTheContactsAndFliesToTheHand) {
  // A bag built from the game's ball: the relay's object carries the contacts.
  SceneObject* obj = Place("ball_coin", Vector3(0.0f, 20.0f, 0.0f));
  auto* bag = obj->AddComponent<Bag>();
  ASSERT_NE(bag->Collision(), nullptr);
  bag->OutSide();
  EXPECT_EQ(bag->Collision()->gameObject()->layer(), engine::LayerMask::NameToLayer("OutSide"));

  struct Case {
    const char* name;
    float speedMove;
  };
  for (const Case c : {Case{"at its speed", 5.0f}, Case{"with no speed", 0.0f}}) {
    SCOPED_TRACE(c.name);
    bag->speedMove = c.speedMove;
    int arrived = 0;
    const Vector3 hand(2.0f, 18.0f, 0.0f);
    bag->Applly(hand, [&arrived] { ++arrived; });
    ASSERT_TRUE(StepUntil([&] { return arrived > 0; }, 300));
    // At the hand on arrival (what holds it there afterwards is the container's business).
    EXPECT_NEAR((obj->transform()->position() - hand).magnitude(), 0.0f, 1e-3f);
    Frames(10);
    EXPECT_EQ(arrived, 1);
    EXPECT_TRUE(bag->Rig()->freezeRotation());
  }
}

}  // namespace

namespace {

// The gift display over a real skeleton: opening plays the first animation once, then the second
// looping, and reports once; without a skeleton the report comes at once.
TEST_F(TargetTest, AGiftOpensThenIdlesAndReportsOnce) {
  SceneObject* obj = Fixture("gift_box")->Instantiate();
  auto* gift = obj->GetComponent<Gift>();
  ASSERT_NE(gift, nullptr);
  ASSERT_TRUE(StepUntil([&] { return gift->gift->IsValid(); }, 10));
  int opened = 0;
  gift->Open([&opened] { ++opened; });
  auto current = [&] {
    skeleton::TrackEntry* e = gift->gift->AnimationState()->GetCurrent(0);
    return e && e->Animation() ? std::string(e->Animation()->Name()) : std::string();
  };
  EXPECT_EQ(current(), "open");
  ASSERT_TRUE(StepUntil([&] { return opened > 0; }, 120));  // open lasts 0.8 s
  Frames(200);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(current(), "idle");

  auto* bare = SceneObject::Create("NoSkeleton")->AddComponent<Gift>();
  int now = 0;
  bare->Open([&now] { ++now; });
  EXPECT_EQ(now, 1);
}

}  // namespace
