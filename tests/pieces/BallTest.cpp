// Balls on the game's own templates: one outcome whatever happens after (also from a listener), the
// knock above speed 8 only on ground and balls, burning by fire drops (a ball tagged "Fire" is spared
// by a fire trigger but not by a touch), the push before the first frame, blasts, the pull-in speeds,
// breakable targets that release their balls once, and dormant balls woken only by their own kind.
#include <cmath>
#include <string>
#include <vector>

#include "PiecesTestSupport.h"
#include "data/AudioManager.h"
#include "pieces/Ball.h"
#include "pieces/Liquider.h"
#include "pieces/Target.h"
#include "pieces/TargetSpecial.h"
#include "platform/engine/media/Audio.h"

using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;
using Pellar_Tavlin::Common::EBallType;
using Pellar_Tavlin::Control::AudioManager;

namespace {

struct Outcomes {
  int out = 0;
  int completed = 0;
  void Listen(Ball* b) {
    b->ActionBallOut += [this](Ball*) { ++out; };
    b->ActionBallCompleted += [this](Ball*) { ++completed; };
  }
};

class BallTest : public piecestest::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    ASSERT_NE(Place("fx_manager", Vector3()), nullptr);
  }
  Ball* MakeBall(const std::string& name, Vector3 at = Vector3()) {
    SceneObject* obj = Place(name, at);
    return obj ? obj->GetComponent<Ball>() : nullptr;
  }
  static SceneObject* OnLayer(const char* name, const char* layer) {
    SceneObject* o = SceneObject::Create(name);
    o->layer(engine::LayerMask::NameToLayer(layer));
    return o;
  }
};

TEST_F(BallTest, ABallReportsOneOutcomeWhateverFollows) {
  enum Step { OUT, COMPLETE };
  struct Case {
    const char* name;
    std::vector<Step> steps;
    int out, completed;
  };
  const Case cases[] = {
      {"out once", {OUT}, 1, 0},
      {"out twice", {OUT, OUT}, 1, 0},
      {"out then completed", {OUT, COMPLETE}, 1, 0},
      {"completed then out", {COMPLETE, OUT, OUT}, 0, 1},
      {"completed twice", {COMPLETE, COMPLETE}, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ball* ball = MakeBall("ball_coin");
    ASSERT_NE(ball, nullptr);
    Outcomes rec;
    rec.Listen(ball);
    for (Step s : c.steps) s == OUT ? ball->BallOutSide() : ball->BallComplete();
    EXPECT_EQ(rec.out, c.out);
    EXPECT_EQ(rec.completed, c.completed);
    EXPECT_EQ(ball->IsOutBound(), c.out == 1);
    EXPECT_EQ(ball->IsComplete(), c.completed == 1);
  }
}

TEST_F(BallTest, AListenerThatReportsAgainIsIgnored) {
  Ball* ball = MakeBall("ball_coin");
  Outcomes rec;
  ball->ActionBallOut += [&rec](Ball* b) {
    ++rec.out;
    b->BallComplete();
    b->BallOutSide();
  };
  ball->ActionBallCompleted += [&rec](Ball*) { ++rec.completed; };
  ball->BallOutSide();
  EXPECT_EQ(rec.out, 1);
  EXPECT_EQ(rec.completed, 0);
  // A flag set directly silences the ball without an event.
  Ball* silenced = MakeBall("ball_coin");
  Outcomes quiet;
  quiet.Listen(silenced);
  silenced->IsComplete(true);
  silenced->BallOutSide();
  silenced->BallComplete();
  EXPECT_EQ(quiet.out + quiet.completed, 0);
}

TEST_F(BallTest, TheKnockSoundsOnlyAboveSpeedEightOnGroundAndBalls) {
  Pellar_Tavlin::Data::GameData::AudioStatus(true);
  auto clip = engine::AudioClip::Create("knock", 64, 1, 44100);
  struct Case {
    const char* layer;
    float speed;
    bool knock;
  };
  const Case cases[] = {{"Ground", 8.0f, false}, {"Ground", 8.01f, true}, {"Ball", 12.0f, true},
                        {"Ball", 7.5f, false},   {"Pin", 20.0f, false},   {"Ground", 0.0f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.layer) + " at " + std::to_string(c.speed));
    Ball* ball = MakeBall("ball_rock");
    ball->soundImpact.audioClip = clip;
    Frames(1);
    AudioManager::Instance()->soundCurrent.reset();
    ball->Rig()->velocity(Vector2(0.0f, -c.speed));
    ball->OnCollisionEnterEvent(OnLayer("Other", c.layer));
    EXPECT_EQ(AudioManager::Instance()->soundCurrent.has_value(), c.knock);
    engine::Destroy(ball->gameObject());
  }
}

TEST_F(BallTest, FireDropsBurnBallsByTriggerAndByTouch) {
  SceneObject* fire = Place("liquid_fire", Vector3(5.0f, 5.0f, 0.0f));
  SceneObject* water = Place("liquid_water", Vector3(-5.0f, 5.0f, 0.0f));
  SceneObject* fireLiquid = fire->transform()->Find("Liquid")->gameObject();
  SceneObject* waterLiquid = water->transform()->Find("Liquid")->gameObject();
  SceneObject* bareFire = OnLayer("BareFire", "Fire");  // on the fire layer but no drop
  struct Case {
    const char* name;
    const char* tag;
    bool trigger;
    SceneObject* other;
    bool burnt;
  };
  const Case cases[] = {
      {"a trigger of fire", "Coin", true, fireLiquid, true},
      {"a touch of fire", "Coin", false, fireLiquid, true},
      {"a fire ball in a fire trigger", "Fire", true, fireLiquid, false},
      {"a fire ball touching fire", "Fire", false, fireLiquid, true},
      {"a water trigger", "Coin", true, waterLiquid, false},
      {"fire that is no drop", "Coin", false, bareFire, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ball* ball = MakeBall("ball_coin");
    ball->gameObject()->tag(c.tag);
    Outcomes rec;
    rec.Listen(ball);
    auto* relay = ball->Collision();
    ASSERT_NE(relay, nullptr);
    if (c.trigger) relay->actionTriggerEnter(c.other);
    else relay->actionCollisionEnter(c.other);
    EXPECT_EQ(ball->gameObject()->activeSelf(), !c.burnt);
    EXPECT_EQ(rec.out, c.burnt ? 1 : 0);
    // Burning again reports nothing more.
    if (c.trigger) relay->actionTriggerEnter(c.other);
    else relay->actionCollisionEnter(c.other);
    EXPECT_EQ(rec.out, c.burnt ? 1 : 0);
  }
}

TEST_F(BallTest, ACoinFallingOnFireBurnsOnce) {
  for (int i = 0; i < 6; ++i) Place("liquid_fire", Vector3(-0.25f + 0.1f * static_cast<float>(i), -1.0f, 0.0f));
  SceneObject* floor = OnLayer("Floor", "Ground");
  floor->transform()->position(Vector3(0.0f, -1.3f, 0.0f));
  floor->AddComponent<engine::BoxCollider2D>()->size = Vector2(4.0f, 0.2f);
  Ball* coin = MakeBall("ball_coin", Vector3(0.0f, 0.5f, 0.0f));
  Outcomes rec;
  rec.Listen(coin);
  ASSERT_TRUE(StepUntil([&] { return rec.out > 0; }, 120));
  Frames(30);
  EXPECT_EQ(rec.out, 1);
  EXPECT_EQ(rec.completed, 0);
  EXPECT_FALSE(coin->gameObject()->activeSelf());
}

TEST_F(BallTest, EveryBallGetsOnePushBeforeItsFirstFrame) {
  // Weightless balls: after the first frame each moves only by its push, at most 5 over one step.
  std::vector<Ball*> balls;
  for (int i = 0; i < 8; ++i) {
    Ball* b = MakeBall("ball_coin", Vector3(3.0f * static_cast<float>(i), 40.0f, 0.0f));
    b->Rig()->gravityScale = 0.0f;
    balls.push_back(b);
  }
  Frames(1);
  int moving = 0;
  for (Ball* b : balls) {
    const float dv = b->Rig()->velocity().magnitude();
    const float bound = 5.0f / b->Rig()->mass * piecestest::kFrame * 1.001f;
    EXPECT_LE(dv, bound);
    if (dv > 0.0f) ++moving;
  }
  EXPECT_GT(moving, 0);
  // No push after that.
  std::vector<Vector2> before;
  for (Ball* b : balls) before.push_back(b->Rig()->velocity());
  Frames(5);
  for (std::size_t i = 0; i < balls.size(); ++i) EXPECT_NEAR((balls[i]->Rig()->velocity() - before[i]).magnitude(), 0.0f, 1e-4f);
}

TEST_F(BallTest, BlastsHideOrShakeABall) {
  Ball* ball = MakeBall("ball_rock", Vector3(1.0f, 0.0f, 0.0f));
  ball->Rig()->gravityScale = 0.0f;
  Frames(2);
  ball->Rig()->velocity(Vector2(0.0f, 0.0f));
  // Centred on the ball itself: no force at all.
  ball->Vibration(ball->transform()->position(), 100.0f);
  Frames(1);
  EXPECT_NEAR(ball->Rig()->velocity().magnitude(), 0.0f, 1e-5f);
  // From the left: pushed right.
  ball->Vibration(Vector3(-2.0f, 0.0f, 0.0f), 100.0f);
  Frames(1);
  // (The start push moved it a little, so the blast's direction is nearly but not exactly along x.)
  EXPECT_GT(ball->Rig()->velocity().x, 0.0f);
  EXPECT_GT(ball->Rig()->velocity().x, 50.0f * std::fabs(ball->Rig()->velocity().y));
  IBomber* bomber = ball;
  EXPECT_EQ(bomber->GameObj(), ball->gameObject());
  Outcomes rec;
  rec.Listen(ball);
  bomber->Explosion();
  EXPECT_FALSE(ball->gameObject()->activeSelf());
  EXPECT_EQ(rec.out, 0);  // the bomb reports the loss itself
}

TEST_F(BallTest, PullingInUsesAtLeastSpeedFifteen) {
  struct Case {
    const char* name;
    float speed;  // the ball's own speed when pulled
    int minFrames, maxFrames;
  };
  // 3 units away: at 15 that is 0.2 s (12 frames), at 20 it is 0.15 s (9 frames).
  const Case cases[] = {{"slow ball", 2.0f, 11, 14}, {"fast ball", 20.0f, 8, 11}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ball* ball = MakeBall("ball_rock", Vector3(0.0f, 20.0f, 0.0f));
    ball->Rig()->gravityScale = 0.0f;
    Frames(1);
    ball->Rig()->velocity(Vector2(c.speed, 0.0f));
    bool arrived = false;
    const Vector3 goal = ball->transform()->position() + Vector3(0.0f, -3.0f, 0.0f);
    ball->MoveToTarget(goal, [&arrived] { arrived = true; });
    int frames = 0;
    while (!arrived && frames < 60) {
      Frames(1);
      ++frames;
    }
    EXPECT_TRUE(arrived);
    EXPECT_GE(frames, c.minFrames);
    EXPECT_LE(frames, c.maxFrames);
    engine::Destroy(ball->gameObject());
  }
  // A speed that is not positive arrives at once instead of never.
  Ball* ball = MakeBall("ball_rock", Vector3(0.0f, 20.0f, 0.0f));
  bool arrived = false;
  ball->MoveToTarget(Vector3(0.0f, 10.0f, 0.0f), 0.0f, [&arrived] { arrived = true; });
  Frames(2);
  EXPECT_TRUE(arrived);
}

TEST_F(BallTest, ABreakableTargetReleasesItsBallsOnce) {
  SceneObject* level = SceneObject::Create("Level");
  SceneObject* obj = GameTemplate("target_piggy_bank")->Instantiate(Vector3(0.0f, 30.0f, 0.0f), engine::Quaternion::identity(), level);
  auto* piggy = obj->GetComponent<PiggyBank>();
  ASSERT_NE(piggy, nullptr);
  EXPECT_EQ(piggy->Type(), EBallType::BALL_PIGGY);
  int breaks = 0;
  piggy->ActionBreak += [&breaks](TargetSpecial* t) {
    ++breaks;
    t->Break();  // a listener that breaks again changes nothing
  };
  // A touch on a layer outside layerBreak does nothing; one inside breaks it.
  piggy->OnCollisionEnterEvent(OnLayer("Pin", "Pin"));
  EXPECT_FALSE(piggy->isBreak);
  piggy->OnCollisionEnterEvent(OnLayer("Floor", "Ground"));
  piggy->Break();
  EXPECT_EQ(breaks, 1);
  ASSERT_EQ(static_cast<int>(piggy->ListBall().size()), piggy->Count());
  for (const auto& b : piggy->ListBall()) {
    ASSERT_TRUE(b);
    EXPECT_EQ(b->Type(), EBallType::BALL_COIN);
    EXPECT_EQ(b->transform()->parent(), level->transform());
  }
  EXPECT_FALSE(piggy->model->gameObject()->activeSelf());
  // What is left of it stops and reports nothing: leaving the level unseen loses nothing.
  EXPECT_FALSE(piggy->Rig()->simulated);
  int outs = 0;
  piggy->ActionBallOut += [&outs](Ball*) { ++outs; };
  piggy->BallOutSide();
  EXPECT_EQ(outs, 0);
  // The released balls fly apart.
  Frames(10);
  float spread = 0.0f;
  for (const auto& b : piggy->ListBall()) spread += (b->transform()->position() - obj->transform()->position()).magnitude();
  EXPECT_GT(spread, 0.0f);
}

TEST_F(BallTest, ADormantBallWakesOnlyForItsOwnTaggedKind) {
  struct Case {
    const char* name;
    EBallType dormant;
    const char* live;  // template of the ball that touches it
    const char* tag;   // "" keeps the template's tag
    bool wakes;
  };
  const Case cases[] = {
      {"a tagged coin", EBallType::BALL_COIN, "ball_coin", "", true},
      {"a coin without its tag", EBallType::BALL_COIN, "ball_coin", "Untagged", false},
      {"another kind", EBallType::BALL_COIN, "ball_rock", "Coin", false},
      {"a kind that never wakes", EBallType::BALL_ROCK, "ball_rock", "Coin", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SceneObject* level = SceneObject::Create("Level");
    SceneObject* obj = GameTemplate("disable_ball_coin")->Instantiate(Vector3(0.0f, 50.0f, 0.0f), engine::Quaternion::identity(), level);
    auto* dormant = obj->GetComponent<DisableBall>();
    ASSERT_NE(dormant, nullptr);
    dormant->type = c.dormant;
    Outcomes rec;
    rec.Listen(dormant);
    Ball* live = MakeBall(c.live, Vector3(10.0f, 50.0f, 0.0f));
    if (*c.tag) live->gameObject()->tag(c.tag);
    if (c.dormant == EBallType::BALL_ROCK) live->type = EBallType::BALL_ROCK;
    dormant->OnCollisionEnterEvent(live->gameObject());
    dormant->OnCollisionEnterEvent(live->gameObject());
    EXPECT_EQ(dormant->m_isChange, c.wakes);
    EXPECT_EQ(obj->activeSelf(), !c.wakes);
    if (!c.wakes) {
      EXPECT_FALSE(dormant->m_objChange);
      continue;
    }
    ASSERT_TRUE(dormant->m_objChange);
    // The hidden dormant ball is out of play: nothing reports it lost (the check-out zone sees its
    // contact end as it hides).
    dormant->BallOutSide();
    EXPECT_EQ(rec.out, 0);
    Ball* woken = dormant->m_objChange.get();
    EXPECT_EQ(woken->Type(), EBallType::BALL_COIN);
    EXPECT_EQ(woken->transform()->parent(), level->transform());
    // The woken ball reports to the dormant ball's listeners, once.
    woken->BallComplete();
    woken->BallOutSide();
    EXPECT_EQ(rec.completed, 1);
    EXPECT_EQ(rec.out, 0);
    EXPECT_FALSE(dormant->IsComplete());
  }
}

}  // namespace
