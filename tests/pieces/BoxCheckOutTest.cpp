// The exit zone on the game's template: a watched ball leaving the zone reports out once, whatever
// else happens to it; balls of other kinds, balls with an outcome and objects off the ball layer pass.
#include <vector>

#include "PiecesTestSupport.h"
#include "pieces/Ball.h"
#include "pieces/BoxCheckOut.h"

using engine::SceneObject;
using engine::Vector3;
using Pellar_Tavlin::Common::EBallType;

namespace {

class BoxCheckOutTest : public piecestest::SceneTest {
 protected:
  BoxCheckOut* zone = nullptr;
  void SetUp() override {
    SceneTest::SetUp();
    ASSERT_NE(Place("fx_manager", Vector3()), nullptr);
    SceneObject* obj = Place("box_check_out", Vector3());
    ASSERT_NE(obj, nullptr);
    zone = obj->GetComponent<BoxCheckOut>();
    ASSERT_NE(zone, nullptr);
  }
};

TEST_F(BoxCheckOutTest, InitAddsEachKindOnce) {
  zone->Init(EBallType::BALL_COIN);
  zone->Init(EBallType::BALL_COIN);
  zone->Init(EBallType::BALL_ROCK);
  EXPECT_EQ(zone->listBallType, (std::vector<EBallType>{EBallType::BALL_COIN, EBallType::BALL_ROCK}));
}

TEST_F(BoxCheckOutTest, EachWatchedBallLeavingCountsOnce) {
  zone->Init(EBallType::BALL_COIN);
  struct Case {
    const char* name;
    const char* ball;
    bool completeFirst;
    bool counted;
  };
  const Case cases[] = {
      {"a watched kind", "ball_coin", false, true},
      {"another kind", "ball_rock", false, false},
      {"a ball already delivered", "ball_coin", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Dropped inside the zone (20 high), it falls out of the bottom.
    Ball* ball = Place(c.ball, Vector3(0.0f, 8.0f, 0.0f))->GetComponent<Ball>();
    int out = 0;
    ball->ActionBallOut += [&out](Ball*) { ++out; };
    if (c.completeFirst) ball->BallComplete();
    ASSERT_TRUE(StepUntil([&] { return ball->transform()->position().y < -12.0f; }, 600));
    Frames(5);
    EXPECT_EQ(out, c.counted ? 1 : 0);
    // Leaving again (thrown back in and out) reports nothing more.
    ball->Rig()->position(engine::Vector2(0.0f, 0.0f));
    ball->Rig()->velocity(engine::Vector2(0.0f, -5.0f));
    ASSERT_TRUE(StepUntil([&] { return ball->transform()->position().y < -12.0f; }, 600));
    Frames(5);
    EXPECT_EQ(out, c.counted ? 1 : 0);
    engine::Destroy(ball->gameObject());
  }
}

TEST_F(BoxCheckOutTest, OnlyBallLayerObjectsCount) {
  zone->Init(EBallType::BALL_COIN);
  Ball* ball = Place("ball_coin", Vector3(0.0f, 0.0f, 0.0f))->GetComponent<Ball>();
  int out = 0;
  ball->ActionBallOut += [&out](Ball*) { ++out; };
  ball->gameObject()->layer(engine::LayerMask::NameToLayer("OutSide"));
  zone->OnExit(ball->gameObject());
  zone->OnExit(nullptr);
  EXPECT_EQ(out, 0);
  ball->gameObject()->layer(engine::LayerMask::NameToLayer("Ball"));
  zone->OnExit(ball->gameObject());
  zone->OnExit(ball->gameObject());
  EXPECT_EQ(out, 1);
}

}  // namespace
