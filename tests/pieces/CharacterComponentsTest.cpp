// The components pieces are built from: the contact relay passes every contact on to all its
// listeners with the other object and the full record, in order, and survives a listener that
// destroys it; the vision rays find an unfinished checker low first, then high, and a tagged object
// only when nothing stands in front of it; the animation player runs the handlers of the skeleton's
// events by exact name and waits in game time.
#include <string>
#include <vector>

#include "PiecesTestSupport.h"
#include "pieces/AnimatorComponent.h"
#include "pieces/CheckVisionComponent.h"
#include "pieces/CollisionComponent.h"
#include "pieces/Thief.h"
#include "flow/FxManager.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/physics/Rigidbody2D.h"

using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;
using Pellar_Tavlin::Component::AnimatorComponent;
using Pellar_Tavlin::Component::CheckVisionComponent;
using Pellar_Tavlin::Component::CollisionComponent;
using Pellar_Tavlin::Interface::IObjectChecker;

namespace {

// Something a character may walk to.
class Checker : public engine::Behaviour, public IObjectChecker {
 public:
  bool completed = false;
  engine::Action<> completedAction;
  bool CanMove() override { return true; }
  Vector3 Position() override { return transform()->position(); }
  bool IsCompleted() override { return completed; }
  void IsCompleted(bool value) override { completed = value; }
  engine::Action<>& ActionCompleted() override { return completedAction; }
};

class CharacterComponentsTest : public piecestest::SceneTest {
 protected:
  SceneObject* Box(const char* name, Vector3 at, Vector2 size, const char* layer = "Ground") {
    SceneObject* o = SceneObject::Create(name);
    o->layer(engine::LayerMask::NameToLayer(layer));
    o->transform()->position(at);
    o->AddComponent<engine::BoxCollider2D>()->size = size;
    return o;
  }
  SceneObject* FallingBall(Vector3 at) {
    SceneObject* o = SceneObject::Create("Ball");
    o->layer(engine::LayerMask::NameToLayer("Ball"));
    o->transform()->position(at);
    o->AddComponent<engine::Rigidbody2D>();
    o->AddComponent<engine::CircleCollider2D>()->radius = 0.25f;
    return o;
  }
};

TEST_F(CharacterComponentsTest, TheRelayPassesATouchToEveryListenerWithTheOtherObjectAndTheRecord) {
  SceneObject* ground = Box("Ground", Vector3(0.0f, -1.0f, 0.0f), Vector2(6.0f, 0.5f));
  auto* relay = ground->AddComponent<CollisionComponent>();
  SceneObject* ball = FallingBall(Vector3(0.0f, 0.5f, 0.0f));
  std::vector<std::string> calls;
  relay->actionCollisionEnter += [&](SceneObject* other) { calls.push_back("enter:" + other->name()); };
  relay->actionCollisionEnter += [&](SceneObject* other) { calls.push_back("enter2:" + other->name()); };
  relay->actionCollisionEnter2D += [&](const engine::Collision2D& c) {
    calls.push_back("record:" + c.gameObject()->name());
    EXPECT_GE(c.contactCount(), 1);
  };
  ASSERT_TRUE(StepUntil([&] { return !calls.empty(); }, 120));
  EXPECT_EQ(calls, (std::vector<std::string>{"enter:Ball", "enter2:Ball", "record:Ball"}));
  // The first contact lies where the ball meets the ground's top.
  const Vector2 p = relay->ContactPointCollision();
  EXPECT_NEAR(p.y, -0.75f, 0.05f);
  EXPECT_NEAR(p.x, 0.0f, 0.05f);
  EXPECT_EQ(relay->collision2D.gameObject(), ball);
}

TEST_F(CharacterComponentsTest, ATriggerRelayStoresTheColliderAndAListenerMayDestroyTheRelay) {
  SceneObject* zone = Box("Zone", Vector3(0.0f, -1.0f, 0.0f), Vector2(2.0f, 1.0f));
  zone->GetComponent<engine::BoxCollider2D>()->isTrigger = true;
  auto* relay = zone->AddComponent<CollisionComponent>();
  SceneObject* ball = FallingBall(Vector3(0.0f, 0.5f, 0.0f));
  // No listeners: it only stores the collider.
  ASSERT_TRUE(StepUntil([&] { return relay->collider2D.get() != nullptr; }, 120));
  EXPECT_EQ(relay->collider2D->gameObject(), ball);
  EXPECT_NEAR(relay->ContactPointCollider().y, ball->transform()->position().y - 0.25f, 0.3f);

  // A listener that destroys the relay's object in a callback: later notifications go nowhere.
  int stays = 0;
  relay->actionTriggerStay += [&](SceneObject*) {
    ++stays;
    engine::DestroyImmediate(zone);
  };
  Frames(10);
  EXPECT_EQ(stays, 1);
}

struct VisionCase {
  const char* name;
  bool lowCompleted;
  bool highCompleted;
  const char* expected;  // name of the object seen, or "" for none
};

class VisionTest : public CharacterComponentsTest, public ::testing::WithParamInterface<VisionCase> {};

TEST_P(VisionTest, VisionTakesTheLowRayFirstAndSkipsCompletedCheckers) {
  const VisionCase& c = GetParam();
  SceneObject* eye = SceneObject::Create("Eye");
  auto* vision = eye->AddComponent<CheckVisionComponent>();
  vision->layerMark = engine::LayerMask(engine::LayerMask::GetMask("Ground"));
  // Low box: in the low ray's way only; high box: in the high ray's way only.
  SceneObject* low = Box("Low", Vector3(3.0f, 0.15f, 0.0f), Vector2(0.5f, 0.2f));
  SceneObject* high = Box("High", Vector3(5.0f, 1.0f, 0.0f), Vector2(0.5f, 0.2f));
  low->AddComponent<Checker>()->completed = c.lowCompleted;
  high->AddComponent<Checker>()->completed = c.highCompleted;
  Frames(1);
  IObjectChecker* seen = vision->CheckVisionRight();
  const std::string name = seen ? dynamic_cast<Checker*>(seen)->gameObject()->name() : "";
  EXPECT_EQ(name, c.expected);
  EXPECT_EQ(vision->CheckVisionLeft(), nullptr) << "nothing on the left";
}

INSTANTIATE_TEST_SUITE_P(Rays, VisionTest,
                         ::testing::Values(VisionCase{"LowUnfinished", false, false, "Low"},
                                           VisionCase{"LowCompletedHighDecides", true, false, "High"},
                                           VisionCase{"BothCompleted", true, true, ""}),
                         [](const ::testing::TestParamInfo<VisionCase>& info) { return std::string(info.param.name); });

TEST_F(CharacterComponentsTest, TheTaggedSightSeesOnlyTheFirstThingInTheWay) {
  SceneObject* eye = SceneObject::Create("Eye");
  auto* vision = eye->AddComponent<CheckVisionComponent>();
  vision->layerMark = engine::LayerMask(engine::LayerMask::GetMask("Ground"));
  SceneObject* target = Box("Target", Vector3(4.0f, 0.15f, 0.0f), Vector2(0.5f, 0.5f));
  target->tag("Player");
  Frames(1);
  EXPECT_EQ(vision->CheckVision(6.0f, "Player"), target);
  EXPECT_EQ(vision->CheckVision(3.0f, "Player"), nullptr) << "out of reach";
  Box("Wall", Vector3(2.0f, 0.15f, 0.0f), Vector2(0.5f, 0.5f));
  Frames(1);
  EXPECT_EQ(vision->CheckVision(6.0f, "Player"), nullptr) << "a wall stands in front";
}

TEST_F(CharacterComponentsTest, AnimationEventsRunTheirHandlersByExactName) {
  SceneObject* actor = Fixture("chest_actor")->Instantiate();
  auto* animator = actor->GetComponent<AnimatorComponent>();
  ASSERT_TRUE(animator->skeletonAnimation);
  std::vector<std::string> calls;
  animator->RegisterEvent("open", [&] { calls.push_back("first"); });
  animator->RegisterEvent("open", [&] { calls.push_back("open"); });  // replaces the first
  animator->RegisterEvent("Open", [&] { calls.push_back("Open"); });
  // A handler that registers another while events are being delivered.
  animator->RegisterEvent("open", [&] {
    calls.push_back("open");
    animator->RegisterEvent("late", [&] { calls.push_back("late"); });
  });
  Frames(1);
  auto task = animator->PlayAnimation("open", 0, false, 1.0f);
  EXPECT_TRUE(task.IsCompleted()) << "a ready skeleton plays at once";
  ASSERT_TRUE(StepUntil([&] { return !calls.empty(); }, 60));
  Frames(60);
  EXPECT_EQ(calls, (std::vector<std::string>{"open"}));
  EXPECT_EQ(animator->AnimName(), "open");
}

TEST_F(CharacterComponentsTest, AWaitedEventRunsAfterItsTimeAndNotOnceTheComponentIsGone) {
  SceneObject* actor = Fixture("chest_actor")->Instantiate();
  auto* animator = actor->GetComponent<AnimatorComponent>();
  int runs = 0;
  animator->WaitTimeEvent(0.5f, [&] { ++runs; });
  Frames(25);
  EXPECT_EQ(runs, 0);
  Frames(10);
  EXPECT_EQ(runs, 1);
  animator->WaitTimeEvent(0.2f, [&] { ++runs; });
  engine::DestroyImmediate(actor);
  Frames(30);
  EXPECT_EQ(runs, 1);
}

}  // namespace

namespace {

// The couple's change of clothes on a lost level: the effect shows 2.5 units above it and goes after
// 3 s; a couple that has lost changes nothing.
TEST_F(CharacterComponentsTest, TheCoupleShowsItsChangeEffectAboveItselfUnlessItHasLost) {
  SceneObject::Create("Fx")->AddComponent<FxManager>();
  for (bool lost : {false, true}) {
    SCOPED_TRACE(lost ? "lost" : "playing");
    SceneObject* o = SceneObject::Create("Couple");
    o->transform()->position(Vector3(1.0f, 2.0f, 0.0f));
    auto* couple = o->AddComponent<Couple>();
    couple->fxChangeSkin = GameTemplate("fx_change_skin");
    ASSERT_TRUE(couple->fxChangeSkin);
    couple->isLose = lost;
    Frames(1);
    couple->ChangeSkin();
    SceneObject* fx = SceneObject::FindByName("FxChangeSkin");
    if (lost) {
      EXPECT_TRUE(fx == nullptr || !fx->activeInHierarchy());
      continue;
    }
    ASSERT_NE(fx, nullptr);
    EXPECT_EQ(fx->transform()->position(), Vector3(1.0f, 4.5f, 0.0f));
    Frames(2 * 60);
    EXPECT_TRUE(fx->activeInHierarchy());
    ASSERT_TRUE(StepUntil([&] { return !fx->activeInHierarchy(); }, 90));
    engine::DestroyImmediate(o);
  }
}

}  // namespace
