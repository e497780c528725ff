// Which contact callbacks reach an object: only those its behaviours' classes override. Pairs nobody
// listens to keep no contact points and send no events; a query right after a transform write sees
// the new place.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/physics/Physics2D.h"
#include "platform/engine/physics/PhysicsWorld.h"
#include "platform/engine/render/SpriteRenderer.h"

using namespace engine;

namespace {

// The contact callbacks an object can hear are expressed as a bit mask worked out from the classes
// of its behaviours. Small listener classes, each overriding one callback or none, are put on a
// ball that touches the ground, and the mask the physics world holds for the touching collider is
// compared with the expected one. Where the overrides cannot be determined, the mask must contain
// every hook, so that a callback may be considered needlessly but is not lost. Two further tests
// count delivered callbacks and check queries made between steps.
constexpr float kStep = 1.0f / 60.0f;
using B = Behaviour;

class HearsCollisionEnter : public Behaviour {
 public:
  int enters = 0;
  void OnCollisionEnter2D(const Collision2D&) override { ++enters; }
};
class HearsOnlyTriggerStay : public Behaviour {
 public:
  int stays = 0;
  void OnTriggerStay2D(Collider2D*) override { ++stays; }
};
// Overrides nothing itself; its base does.
class DerivedListener : public HearsCollisionEnter {
 public:
  // Update is no contact hook, so this override must leave the mask with the inherited collision
  // enter alone.
  void Update() override {}
};
// The override is protected, so code outside the class cannot name it to see whether it exists.
// Such a class is expected to count as hearing everything.
class HiddenOverride : public Behaviour {
 protected:
  void OnCollisionExit2D(const Collision2D&) override {}
};

// Checked at compile time: these engine components override no contact hook. If one of them began
// to, objects carrying it would count as listeners and the build would stop here.
static_assert(detail::ContactHooksOf<SpriteRenderer>() == 0);
static_assert(detail::ContactHooksOf<Rigidbody2D>() == 0);
static_assert(detail::ContactHooksOf<CircleCollider2D>() == 0);
static_assert(detail::ContactHooksOf<HingeJoint2D>() == 0);
static_assert(detail::ContactHooksOf<Transform>() == 0);

struct ListenerCase {
  const char* name;
  // Puts components on the ball (its body and collider already there) and on its child "foot".
  std::function<void(SceneObject* ball, SceneObject* foot)> build;
  bool footCollider;  // the collider that touches the ground sits on the child, the body on the ball
  // The expected mask, made of Behaviour's contact hook flags; 0 means that nobody listens.
  uint8_t heard;
};

const std::vector<ListenerCase>& Cases() {
  // Built on the first call, so the table is ready whenever the test registration asks for it. The
  // last case passes the listener as a ready-made pointer through AttachComponent instead of the
  // typed AddComponent, and is expected to hear all hooks like the protected one.
  static const std::vector<ListenerCase> cases = {
      {"RendererAlone", [](SceneObject* ball, SceneObject*) { ball->AddComponent<SpriteRenderer>(); }, false, 0},
      {"CollisionEnter", [](SceneObject* ball, SceneObject*) { ball->AddComponent<HearsCollisionEnter>(); }, false,
       B::kCollisionEnter},
      {"OnlyTriggerStay", [](SceneObject* ball, SceneObject*) { ball->AddComponent<HearsOnlyTriggerStay>(); }, false,
       B::kTriggerStay},
      {"InheritedOverride", [](SceneObject* ball, SceneObject*) { ball->AddComponent<DerivedListener>(); }, false,
       B::kCollisionEnter},
      {"BodyOnAncestor",
       [](SceneObject* ball, SceneObject* foot) {
         // The listener sits with the body while the touching collider is on the child. The
         // child's renderer adds nothing, so the expected flag can only come from the ancestor.
         ball->AddComponent<HearsCollisionEnter>();
         foot->AddComponent<SpriteRenderer>();
       },
       true, B::kCollisionEnter},
      {"ProtectedOverrideCountsAsAll", [](SceneObject* ball, SceneObject*) { ball->AddComponent<HiddenOverride>(); },
       false, B::kAllContactHooks},
      {"UntypedAttachCountsAsAll",
       [](SceneObject* ball, SceneObject*) { ball->AttachComponent(std::make_unique<HearsCollisionEnter>()); }, false,
       B::kAllContactHooks},
  };
  return cases;
}

class ListenerRuleTest : public ::testing::TestWithParam<ListenerCase> {
 protected:
  Runtime runtime;
};

TEST_P(ListenerRuleTest, HearsWhatItsClassesOverride) {
  const ListenerCase& c = GetParam();
  SceneObject* ground = SceneObject::Create("ground");
  ground->AddComponent<BoxCollider2D>()->size = Vector2(10, 1);
  SceneObject* ball = SceneObject::Create("ball");
  // With a radius of 0.25 the collider reaches down to 0.49, below the ground's top at 0.5, so the
  // one frame below is enough to make contact.
  ball->transform()->position(Vector3(0, 0.74f, 0));
  ball->AddComponent<Rigidbody2D>();
  SceneObject* foot = SceneObject::Create("foot", ball);
  // The foot has no offset from the ball, so the collider is in the same place whichever object
  // carries it.
  Collider2D* touching = (c.footCollider ? foot : ball)->AddComponent<CircleCollider2D>();
  static_cast<CircleCollider2D*>(touching)->radius = 0.25f;
  c.build(ball, foot);
  runtime.Frame(kStep);
  auto* world = detail::PhysicsWorld::Current();
  ASSERT_NE(world, nullptr);
  // The question is put to the touching collider, not to the ball: in the ancestor case the two
  // are different objects.
  EXPECT_EQ(world->HooksHeardBy(touching), c.heard);
  EXPECT_TRUE(touching->IsTouching(ground->GetComponent<Collider2D>())) << "the contact is tracked either way";
}

// The case name becomes part of the test name, so it must be unique and consist of letters and
// digits only.
INSTANTIATE_TEST_SUITE_P(Classes, ListenerRuleTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<ListenerCase>& info) { return std::string(info.param.name); });

TEST(ListenerDeliveryTest, OnlyTheOverriddenCallbackRuns) {
  Runtime runtime;
  SceneObject* zone = SceneObject::Create("zone");
  auto* box = zone->AddComponent<BoxCollider2D>();
  box->size = Vector2(4, 4);
  box->isTrigger = true;
  auto* stays = zone->AddComponent<HearsOnlyTriggerStay>();
  // A second component without hooks, to show that it neither adds callbacks nor hides those of
  // the listener beside it.
  auto* sprite = zone->AddComponent<SpriteRenderer>();
  (void)sprite;
  SceneObject* ball = SceneObject::Create("ball");
  ball->AddComponent<CircleCollider2D>()->radius = 0.25f;
  auto* rb = ball->AddComponent<Rigidbody2D>();
  // Without gravity the ball stays at the zone's centre, so the pair touches from the first step
  // on. That step is the enter, which this listener does not override; steps 2 to 10 give the 9
  // stays.
  rb->gravityScale = 0.0f;
  auto* enters = ball->AddComponent<HearsCollisionEnter>();
  for (int i = 0; i < 10; ++i) runtime.Frame(kStep);
  EXPECT_EQ(stays->stays, 9) << "every step after the first one the pair touches";
  EXPECT_EQ(enters->enters, 0) << "a trigger contact is no collision";
}

TEST(QueryAfterWriteTest, SeesTheNewPlaceWithoutAStep) {
  Runtime runtime;
  SceneObject* post = SceneObject::Create("post");
  post->AddComponent<BoxCollider2D>();
  SceneObject* ball = SceneObject::Create("ball");
  ball->transform()->position(Vector3(0, -3, 0));
  ball->AddComponent<CircleCollider2D>()->radius = 0.5f;
  ball->AddComponent<Rigidbody2D>()->bodyType = RigidbodyType2D::Kinematic;
  SceneObject* parent = SceneObject::Create("parent");
  parent->transform()->position(Vector3(0, 3, 0));
  SceneObject* child = SceneObject::Create("child", parent);
  child->AddComponent<CircleCollider2D>()->radius = 0.5f;
  // The only frame in this test. Whatever is written afterwards has to be picked up by the queries
  // themselves.
  runtime.Frame(kStep);
  // Establishes that the post is found at the origin before it moves; otherwise the null answer
  // below would prove nothing.
  ASSERT_EQ(Physics2D::OverlapPoint(Vector2(0, 0)), post->GetComponent<Collider2D>());
  // A static collider, a body and a child moved through its parent: each query sees the new place.
  post->transform()->position(Vector3(5, 0, 0));
  EXPECT_EQ(Physics2D::OverlapPoint(Vector2(0, 0)), nullptr);
  EXPECT_EQ(Physics2D::OverlapPoint(Vector2(5, 0)), post->GetComponent<Collider2D>());
  ball->transform()->position(Vector3(-5, 0, 0));
  EXPECT_EQ(Physics2D::Raycast(Vector2(-5, 3), Vector2(0, -1)).collider(), ball->GetComponent<Collider2D>());
  // The parent has no physics component, so the child's collider must follow a write made to a
  // transform above it. The child has no offset and lands at (0, 7).
  parent->transform()->position(Vector3(0, 7, 0));
  EXPECT_EQ(Physics2D::OverlapCircle(Vector2(0, 7), 0.1f), child->GetComponent<Collider2D>());
  // A shape edit shows in the next query as well.
  post->GetComponent<BoxCollider2D>()->size = Vector2(4, 1);
  // The post is centred on x = 5 and now 4 wide, so it spans 3 to 7 and contains 6.8.
  EXPECT_EQ(Physics2D::OverlapPoint(Vector2(6.8f, 0)), post->GetComponent<Collider2D>());
}

}  // namespace
