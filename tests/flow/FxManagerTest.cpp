// The effects manager over the game's own effect templates: the throttle of repeated requests, the
// timed releases in game time, the hand's scale reset, missing templates, and the unpooled bag.
#include "flow/FxManager.h"

#include <functional>

#include "flow/PoolManager.h"
#include "FlowTestSupport.h"

using engine::SceneObject;
using engine::Vector3;

namespace {

// Builds an effects manager from the game's own template, asks it for effects, steps whole frames
// and checks whether the returned copies are still active. A released copy is switched off rather
// than destroyed, so activeSelf tells a running effect from a released one. The base set-up has to
// run first, because the template needs the asset roots and component types it registers. The
// spinner test at the end stands apart: it makes its own runtime and two bare objects.
class FxManagerTest : public flowtest::SceneTest {
 protected:
  FxManager* fx = nullptr;
  void SetUp() override {
    SceneTest::SetUp();
    SceneObject* made = GameTemplate("fx_manager")->Instantiate();
    ASSERT_NE(made, nullptr);
    fx = FxManager::Instance();
    // The singleton must be the manager just made; otherwise the tests would change and watch
    // another one.
    ASSERT_EQ(fx->gameObject(), made);
  }
  // Seconds of game time, in whole frames.
  void Seconds(float s) { Frames(static_cast<int>(s / flowtest::kFrame + 0.5f)); }
};

TEST_F(FxManagerTest, ABurstOfRequestsSpawnsTheFirstTenthAndNineteenth) {
  std::vector<int> spawned;
  // With isMore one request in nine spawns and the eight between give null. The index is stored
  // plus one, so the list counts requests from 1.
  for (int i = 0; i < 19; ++i)
    if (fx->CreateFireEvaporation(Vector3(0, 0, 0), true, false)) spawned.push_back(i + 1);
  EXPECT_EQ(spawned, (std::vector<int>{1, 10, 19}));
  // Another template starts over, and so does the first one after it.
  EXPECT_NE(fx->CreateObject(fx->fxBlink, Vector3(0, 0, 0), false), nullptr);
  // Without the blink before it this would be the twentieth request in a row and give null.
  EXPECT_NE(fx->CreateFireEvaporation(Vector3(0, 0, 0), true, false), nullptr);
  EXPECT_EQ(fx->CreateFireEvaporation(Vector3(0, 0, 0), true, false), nullptr);
  // Without isMore every request spawns.
  for (int i = 0; i < 3; ++i) EXPECT_NE(fx->CreateFireEvaporation(Vector3(0, 0, 0), false, false), nullptr);
}

TEST_F(FxManagerTest, EachEffectIsReleasedAfterItsDelayInGameTime) {
  struct Case {
    const char* what;
    std::function<SceneObject*()> create;
    float delay;
  };
  const Vector3 at(1, 2, 0);
  // Steam is listed twice because isMore also changes its delay: 1 s without, 2 s with. Each
  // lambda runs only when the loop reaches it.
  const Case cases[] = {
      {"pin spark", [&] { return fx->CreateFxTouch(at, true); }, 2.0f},
      {"small fire", [&] { return fx->CreateFxFire(at, true); }, 2.0f},
      {"big fire", [&] { return fx->CreateFxFireBig(at, true); }, 2.0f},
      {"wall break", [&] { return fx->CreateFxWallBreak(at, true); }, 2.0f},
      {"decor sparkle", [&] { return fx->CreateFxUnlockDecor(at, true); }, 2.0f},
      {"hand", [&] { return fx->CreateHand(at, true); }, 2.0f},
      {"puzzle icon", [&] { return fx->CreatePuzzle(at, true); }, 2.0f},
      {"blink", [&] { return fx->CreateBlick(at, true); }, 1.0f},
      {"trail", [&] { return fx->CreateTrail(at, false, true); }, 1.0f},
      {"steam", [&] { return fx->CreateFireEvaporation(at, false, true); }, 1.0f},
      {"throttled steam", [&] { return fx->CreateFireEvaporation(at, true, true); }, 2.0f},
      {"smoke", [&] { return fx->CreateSmokeRoom(at, true); }, 3.0f},
      {"target burst", [&] { return fx->CreateFxTargetSpecialBreak(at, true); }, 1.0f},
  };
  engine::Time::timeScale(0.5f);  // game time runs at half speed: the delays double in frames
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SceneObject* copy = c.create();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform()->position(), at);
    // A 2 s delay lasts 4 s of frames at half speed: the copy is still active after 3.8 s and gone
    // after 4.2 s. A 1 s delay is checked at 1.8 s and 2.2 s.
    Seconds(2.0f * c.delay - 0.2f);
    EXPECT_TRUE(copy->activeSelf());
    Seconds(0.4f);
    EXPECT_FALSE(copy->activeSelf());
  }
  engine::Time::timeScale(1.0f);
}

TEST_F(FxManagerTest, AnEffectKeptByItsCallerStaysUntilReleaseAll) {
  SceneObject* fire = fx->CreateFxFire(Vector3(0, 0, 0), false);
  ASSERT_NE(fire, nullptr);
  // Longer than the longest timed release above, the smoke's 3 s.
  Seconds(5.0f);
  EXPECT_TRUE(fire->activeSelf());
  PoolManager::ReleaseObjectAll();
  EXPECT_FALSE(fire->activeSelf());
}

TEST_F(FxManagerTest, AHandOrIconComesBackAtFullScale) {
  using Create = std::function<SceneObject*(Vector3)>;
  const Create creates[] = {[this](Vector3 p) { return fx->CreateHand(p, false); },
                            [this](Vector3 p) { return fx->CreatePuzzle(p, false); }};
  for (const Create& create : creates) {
    SceneObject* first = create(Vector3(0, 0, 0));
    ASSERT_NE(first, nullptr);
    first->transform()->localScale(Vector3(0.5f, 0.5f, 0.5f));
    fx->ReleaseObj(first);
    SceneObject* again = create(Vector3(3, 0, 0));
    // The same object must come back from the pool, or the scale check below would pass on a fresh
    // copy that was never shrunk.
    EXPECT_EQ(again, first);
    EXPECT_EQ(again->transform()->localScale(), Vector3::one());
  }
}

TEST_F(FxManagerTest, MissingTemplatesGiveNothing) {
  // Errors are compared with this count, so those logged earlier do not matter.
  const auto errors = engine::Log::ErrorCount();
  fx->fxBlink = nullptr;
  fx->trail = nullptr;
  fx->fxSmokeRoom = nullptr;
  EXPECT_EQ(fx->CreateBlick(Vector3(0, 0, 0), true), nullptr);
  EXPECT_EQ(fx->CreateTrail(Vector3(0, 0, 0), true, true), nullptr);
  EXPECT_EQ(fx->CreateSmokeRoom(Vector3(0, 0, 0), true), nullptr);
  EXPECT_EQ(fx->CreateFx(nullptr, Vector3(0, 0, 0), true, 1.0f), nullptr);
  EXPECT_EQ(fx->CreateObject(nullptr, Vector3(0, 0, 0), true), nullptr);
  EXPECT_EQ(engine::Log::ErrorCount(), errors);  // these may be left out of a scene
  fx->fxPinStuck = nullptr;
  EXPECT_EQ(fx->CreateFxTouch(Vector3(0, 0, 0), true), nullptr);
  EXPECT_EQ(engine::Log::ErrorCount(), errors + 1);  // this one must be set
}

TEST_F(FxManagerTest, EveryBagIsANewObjectOutsideThePools) {
  SceneObject* a = fx->CreateBag(Vector3(1, 1, 0));
  SceneObject* b = fx->CreateBag(Vector3(2, 1, 0));
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_NE(a, b);
  // Being outside the pool root is what lets a bag outlive the release-all below.
  EXPECT_FALSE(a->IsChildOf(PoolManager::Root()));
  PoolManager::ReleaseObjectAll();
  EXPECT_TRUE(a->activeSelf());
}

TEST_F(FxManagerTest, TheWaitsEndWithTheManager) {
  SceneObject* spark = fx->CreateFxTouch(Vector3(0, 0, 0), true);
  engine::Destroy(fx->gameObject());
  // Past the spark's 2 s delay, so a wait that outlived the manager would have released it by now.
  Seconds(3.0f);
  EXPECT_TRUE(spark->activeSelf());  // stays until the next release-all
}

TEST(FxRotationTest, SpinsHalfATurnASecondWithoutEnd) {
  engine::Runtime runtime;
  SceneObject* o = SceneObject::Create("Spinner");
  SceneObject* model = SceneObject::Create("Image", o);
  // The component sits on the parent but turns the child named by model, so the child's angle is
  // read.
  o->AddComponent<FxRotation>()->model = model;
  for (int i = 0; i < 150; ++i) runtime.Frame(flowtest::kFrame);  // 2.5 s
  const float z = model->transform()->eulerAngles().z;
  // Half a turn a second for 2.5 s is 450 degrees, which leaves 90. Adding 360 before the
  // remainder brings a negative angle into range, and 3 degrees is one frame's turn.
  EXPECT_NEAR(std::fmod(z + 360.0f, 360.0f), 90.0f, 3.0f);
}

}  // namespace
