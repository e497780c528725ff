// Acting on the world from inside contact callbacks: hiding, re-parenting and pooling an object whose
// colliders sit on its children; bodies made in a callback keep what was set on them; writes to a body
// that has no simulation body yet are kept; joints whose connected body goes away break.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/assets/Template.h"
#include "platform/engine/object/ObjectPool.h"
#include "platform/engine/physics/Joint2D.h"
#include "platform/engine/physics/Physics2D.h"

using namespace engine;

namespace {

constexpr float kStep = 1.0f / 60.0f;

// Runs a hook on the first collision or trigger contact its object hears.
class OnFirstContact : public Behaviour {
 public:
  std::function<void()> act;
  int collisions = 0, triggers = 0;
  void OnCollisionEnter2D(const Collision2D&) override {
    ++collisions;
    Fire();
  }
  void OnTriggerEnter2D(Collider2D*) override {
    ++triggers;
    Fire();
  }

 private:
  void Fire() {
    if (!act) return;
    auto fn = std::move(act);
    act = nullptr;
    fn();
  }
};

class CallbackSafetyTest : public ::testing::Test {
 protected:
  Runtime runtime;
  void Steps(int n) {
    for (int i = 0; i < n; ++i) runtime.Frame(kStep);
  }
  SceneObject* Ground() {
    SceneObject* o = SceneObject::Create("ground");
    o->AddComponent<BoxCollider2D>()->size = Vector2(10, 1);
    return o;
  }
  // A dynamic ball with a trigger on a child: the shape of drops, balls and bombs.
  SceneObject* BallWithChildTrigger(const std::string& name, Vector2 at) {
    SceneObject* o = SceneObject::Create(name);
    o->transform()->position(at);
    o->AddComponent<CircleCollider2D>()->radius = 0.25f;
    o->AddComponent<Rigidbody2D>();
    SceneObject* sensor = SceneObject::Create(name + "-sensor", o);
    auto* trigger = sensor->AddComponent<CircleCollider2D>();
    trigger->radius = 0.4f;
    trigger->isTrigger = true;
    return o;
  }
};

// What the callback does to the ball: 0 hides it, 1 moves it under an inactive parent, 2 releases it
// to a pool; with a collision (the ground) or a trigger (a zone) starting the callback.
struct SwitchOffCase {
  int action;
  bool byTrigger;
};

std::string SwitchOffCaseName(const ::testing::TestParamInfo<SwitchOffCase>& info) {
  static const char* kActions[] = {"Hide", "ReparentUnderInactive", "ReleaseToPool"};
  return std::string(kActions[info.param.action]) + (info.param.byTrigger ? "OnTrigger" : "OnCollision");
}

class SwitchOffInCallbackTest : public CallbackSafetyTest, public ::testing::WithParamInterface<SwitchOffCase> {};

TEST_P(SwitchOffInCallbackTest, LeavesTheWorldConsistentAndTheObjectReusable) {
  const SwitchOffCase param = GetParam();
  SceneObject* ground = Ground();
  if (param.byTrigger) {
    ground->GetComponent<BoxCollider2D>()->enabled(false);
    auto* zone = SceneObject::Create("zone")->AddComponent<BoxCollider2D>();
    zone->size = Vector2(10, 1);
    zone->isTrigger = true;
  }
  SceneObject* parked = SceneObject::Create("parked");
  parked->SetActive(false);
  ObjectPool pool([this](SceneObject* parent) {
    SceneObject* o = BallWithChildTrigger("pooled", {0, 2});
    o->SetParent(parent);
    return o;
  });
  SceneObject* ball = param.action == 2 ? pool.Get() : BallWithChildTrigger("ball", {0, 2});
  ball->transform()->position(Vector3(0, 2, 0));
  auto* hook = ball->AddComponent<OnFirstContact>();
  Ref<SceneObject> ballRef = ball;
  hook->act = [&, ballRef] {
    SceneObject* b = ballRef.get();
    if (param.action == 0) b->SetActive(false);
    if (param.action == 1) b->SetParent(parked);
    if (param.action == 2) {
      EXPECT_TRUE(pool.Release(b));
    }
  };
  Steps(60);
  ASSERT_TRUE(ballRef);
  EXPECT_FALSE(ball->activeInHierarchy());
  EXPECT_EQ(ball->GetComponent<Rigidbody2D>()->body(), nullptr);
  for (auto* c : ball->GetComponentsInChildren<Collider2D>(true)) EXPECT_EQ(c->shapeCount(), 0) << c->name();

  // Back into play it falls, lands again and is heard again.
  if (param.action == 2) {
    ball = pool.Get();
    ASSERT_EQ(ball, ballRef.get());
  } else if (param.action == 1) {
    ball->SetParent(nullptr);
  }
  ball->transform()->position(Vector3(0, 2, 0));
  ball->SetActive(true);
  hook->act = [] {};
  const int collisionsBefore = hook->collisions, triggersBefore = hook->triggers;
  Steps(60);
  // The ball and its child trigger report the landing again.
  if (param.byTrigger) {
    EXPECT_GT(hook->triggers, triggersBefore);
  } else {
    EXPECT_EQ(hook->collisions, collisionsBefore + 1);
  }
  for (auto* c : ball->GetComponentsInChildren<Collider2D>(true)) EXPECT_GT(c->shapeCount(), 0) << c->name();
  if (!param.byTrigger) {
    EXPECT_NEAR(ball->transform()->position().y, 0.75f, 0.05f);
  }
}

INSTANTIATE_TEST_SUITE_P(Actions, SwitchOffInCallbackTest,
                         ::testing::Values(SwitchOffCase{0, false}, SwitchOffCase{1, false}, SwitchOffCase{2, false},
                                           SwitchOffCase{0, true}, SwitchOffCase{1, true}, SwitchOffCase{2, true}),
                         SwitchOffCaseName);

// How the copy is made in the callback: 0 created, 1 instantiated from the ball, 2 taken from a pool.
class SpawnInCallbackTest : public CallbackSafetyTest, public ::testing::WithParamInterface<int> {};

TEST_P(SpawnInCallbackTest, CopyKeepsTheVelocityAndPushSetOnIt) {
  const int how = GetParam();
  ComponentRegistry registry;
  RegisterEngineComponents(registry);
  Ground();
  ObjectPool pool([this](SceneObject* parent) {
    SceneObject* o = BallWithChildTrigger("pooled", {0, 0});
    o->SetParent(parent);
    return o;
  });
  pool.Prewarm(1);
  SceneObject* ball = BallWithChildTrigger("ball", {0, 2});
  auto* hook = ball->AddComponent<OnFirstContact>();
  Ref<Rigidbody2D> copy;
  hook->act = [&, how] {
    SceneObject* o = nullptr;
    if (how == 0) o = BallWithChildTrigger("copy", {-3, 3});
    if (how == 1) o = Clone(ball, nullptr, registry);
    if (how == 2) o = pool.Get();
    o->transform()->position(Vector3(-3, 3, 0));
    auto* rb = o->GetComponent<Rigidbody2D>();
    rb->gravityScale = 0.0f;
    rb->velocity(Vector2(2, 0));
    rb->AddForce(Vector2(0, 1), ForceMode2D::Impulse);  // mass 1: one more unit of speed upwards
    copy = rb;
  };
  Steps(40);
  ASSERT_TRUE(copy);
  const Vector3 start = copy->transform()->position();
  const Vector2 v = copy->velocity();
  EXPECT_NEAR(v.x, 2.0f, 1e-3f);
  EXPECT_NEAR(v.y, 1.0f, 1e-3f);
  Steps(60);
  const Vector3 end = copy->transform()->position();
  EXPECT_NEAR(end.x - start.x, 2.0f, 0.05f);
  EXPECT_NEAR(end.y - start.y, 1.0f, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Ways, SpawnInCallbackTest, ::testing::Values(0, 1, 2),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return std::string(info.param == 0 ? "Created" : info.param == 1 ? "Instantiated" : "Pooled");
                         });

TEST_F(CallbackSafetyTest, WritesWhileInactiveAreKeptUntilTheBodyIsMade) {
  SceneObject* o = BallWithChildTrigger("sleeper", {0, 0});
  o->SetActive(false);
  auto* rb = o->GetComponent<Rigidbody2D>();
  rb->gravityScale = 0.0f;
  rb->velocity(Vector2(1, 0));
  rb->AddForce(Vector2(0, 2), ForceMode2D::Impulse);
  rb->angularVelocity(90.0f);
  EXPECT_EQ(rb->body(), nullptr);
  EXPECT_EQ(rb->velocity(), Vector2(1, 0)) << "reads the last velocity written";
  EXPECT_FLOAT_EQ(rb->angularVelocity(), 90.0f);
  o->SetActive(true);
  ASSERT_NE(rb->body(), nullptr);
  EXPECT_NEAR(rb->velocity().x, 1.0f, 1e-4f);
  EXPECT_NEAR(rb->velocity().y, 2.0f, 1e-4f);
  EXPECT_NEAR(rb->angularVelocity(), 90.0f, 1e-3f);
  Steps(30);
  EXPECT_NEAR(o->transform()->position().x, 0.5f, 0.02f);
  EXPECT_NEAR(o->transform()->position().y, 1.0f, 0.02f);
  // What was kept goes with the body: a second stay off and on starts at rest.
  o->SetActive(false);
  o->SetActive(true);
  EXPECT_EQ(rb->velocity(), Vector2::zero());
}

// A rope of two links hanging from a hook; the hook goes away in one of the ways below.
class LinkLosesItsHookTest : public CallbackSafetyTest, public ::testing::WithParamInterface<int> {};

TEST_P(LinkLosesItsHookTest, TheJointBreaksAndTheLinkFalls) {
  const int how = GetParam();  // 0 destroyed, 1 deactivated, 2 body component destroyed
  SceneObject* hookObject = SceneObject::Create("hook");
  auto* hook = hookObject->AddComponent<Rigidbody2D>();
  hook->bodyType = RigidbodyType2D::Kinematic;
  hookObject->AddComponent<CircleCollider2D>()->radius = 0.1f;
  SceneObject* link = SceneObject::Create("link");
  link->transform()->position(Vector3(0, -0.5f, 0));
  link->AddComponent<BoxCollider2D>()->size = Vector2(0.1f, 0.5f);
  link->AddComponent<Rigidbody2D>();
  auto* joint = link->AddComponent<HingeJoint2D>();
  joint->connectedBody = hook;
  joint->anchor = Vector2(0, 0.5f);
  Ref<HingeJoint2D> jointRef = joint;
  Steps(30);
  ASSERT_NE(joint->joint(), nullptr);
  EXPECT_NEAR(link->transform()->position().y, -0.5f, 0.05f) << "hangs from the hook";
  if (how == 0) Destroy(hookObject);
  if (how == 1) hookObject->SetActive(false);
  if (how == 2) Destroy(hook);
  Steps(30);
  EXPECT_FALSE(jointRef) << "a broken joint goes at the end of the frame";
  EXPECT_LT(link->transform()->position().y, -1.5f) << "falls, not pinned in mid-air";
  if (how == 1) {
    hookObject->SetActive(true);
    Steps(2);
    EXPECT_LT(link->transform()->position().y, -1.5f) << "not joined again";
  }
}

INSTANTIATE_TEST_SUITE_P(Ways, LinkLosesItsHookTest, ::testing::Values(0, 1, 2),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return std::string(info.param == 0   ? "HookDestroyed"
                                              : info.param == 1 ? "HookDeactivated"
                                                                : "HookBodyDestroyed");
                         });

}  // namespace
