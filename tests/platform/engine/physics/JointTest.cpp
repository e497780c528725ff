// Joints: hinge limits and motor, rope maximum length, weld, joints to the world, and breaking.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/physics/Joint2D.h"
#include "platform/engine/physics/Physics2D.h"

using namespace engine;

namespace {

constexpr float kStep = 1.0f / 60.0f;

class JointTest : public ::testing::Test {
 protected:
  Runtime runtime;
  void Steps(int n) {
    for (int i = 0; i < n; ++i) runtime.Frame(kStep);
  }
  Rigidbody2D* Box(const char* name, Vector2 at, RigidbodyType2D type = RigidbodyType2D::Dynamic) {
    SceneObject* o = SceneObject::Create(name);
    o->transform()->position(at);
    o->AddComponent<BoxCollider2D>()->size = Vector2(1.0f, 0.2f);
    auto* rb = o->AddComponent<Rigidbody2D>();
    rb->bodyType = type;
    return rb;
  }
};

TEST_F(JointTest, HingeToTheWorldSwingsWithinItsLimits) {
  // A bar hinged at its left end swings down under gravity but stops at -30 degrees.
  auto* bar = Box("bar", {0.5f, 0});
  auto* hinge = bar->gameObject()->AddComponent<HingeJoint2D>();
  hinge->anchor = Vector2(-0.5f, 0);
  hinge->useLimits = true;
  hinge->limits = {-30.0f, 30.0f};
  Steps(120);
  EXPECT_NEAR(bar->rotation(), -30.0f, 1.5f);
  EXPECT_NEAR(hinge->jointAngle(), -30.0f, 1.5f);
  EXPECT_EQ(hinge->limitState(), JointLimitState2D::LowerLimit);
  // The pivot stays put.
  const Vector3 pivot = bar->transform()->TransformPoint(Vector3(-0.5f, 0, 0));
  EXPECT_NEAR(pivot.x, 0.0f, 0.01f);
  EXPECT_NEAR(pivot.y, 0.0f, 0.01f);
}

TEST_F(JointTest, HingeMotorTurnsAtItsSpeed) {
  auto* wheel = Box("wheel", {0, 0});
  wheel->gravityScale = 0.0f;
  auto* hinge = wheel->gameObject()->AddComponent<HingeJoint2D>();
  hinge->useMotor = true;
  hinge->motor = {90.0f, 1000.0f};
  Steps(60);
  EXPECT_NEAR(hinge->jointSpeed(), 90.0f, 1.0f);
  EXPECT_NEAR(wheel->rotation(), 90.0f, 3.0f);
}

TEST_F(JointTest, RopeLimitsOnlyTheMaximumLength) {
  auto* anchor = Box("anchor", {0, 0}, RigidbodyType2D::Static);
  auto* weight = Box("weight", {0, -1});
  auto* rope = weight->gameObject()->AddComponent<DistanceJoint2D>();
  rope->connectedBody = anchor;
  rope->autoConfigureConnectedAnchor = false;  // the anchor body's centre
  rope->autoConfigureDistance = false;
  rope->distance = 2.0f;
  rope->maxDistanceOnly = true;
  // Starts slack at 1 m: falls freely to 2 m and hangs there.
  Steps(120);
  EXPECT_NEAR(weight->position().y, -2.0f, 0.03f);
  // Pushed upwards it is free to come closer.
  weight->velocity(Vector2(0, 4));
  Steps(10);
  EXPECT_GT(weight->position().y, -1.8f);

  // A rigid distance instead keeps the length from both sides.
  rope->maxDistanceOnly = false;
  Steps(200);
  EXPECT_NEAR(Vector2::Distance(weight->position(), anchor->position()), 2.0f, 0.03f);
}

TEST_F(JointTest, WeldKeepsTheBodiesTogether) {
  auto* a = Box("a", {0, 2});
  auto* b = Box("b", {1, 2});
  auto* weld = b->gameObject()->AddComponent<FixedJoint2D>();
  weld->connectedBody = a;
  Steps(30);
  EXPECT_NEAR(b->position().x - a->position().x, 1.0f, 0.02f);
  EXPECT_NEAR(b->position().y - a->position().y, 0.0f, 0.02f);
  EXPECT_LT(a->position().y, 1.0f);  // they fell together
}

TEST_F(JointTest, BreaksWhenTheForceExceedsBreakForceAndIsDestroyed) {
  auto* light = Box("light", {0, -1});
  auto* heavy = Box("heavy", {3, -1});
  heavy->mass = 10.0f;
  DistanceJoint2D* joints[2];
  Rigidbody2D* bodies[2] = {light, heavy};
  for (int i = 0; i < 2; ++i) {
    joints[i] = bodies[i]->gameObject()->AddComponent<DistanceJoint2D>();
    joints[i]->connectedAnchor = bodies[i]->position() + Vector2(0, 1);
    joints[i]->autoConfigureConnectedAnchor = false;
    joints[i]->breakForce = 50.0f;  // holds 1 kg (9.81 N), not 10 kg (98.1 N)
  }
  Ref<DistanceJoint2D> lightJoint = joints[0], heavyJoint = joints[1];
  Steps(30);
  EXPECT_TRUE(lightJoint);
  EXPECT_NEAR(lightJoint->reactionForce().magnitude(), 9.81f, 0.3f);
  EXPECT_FALSE(heavyJoint);  // destroyed at the end of the frame it broke in
  EXPECT_NEAR(light->position().y, -1.0f, 0.02f);
  EXPECT_LT(heavy->position().y, -2.0f);
}

TEST_F(JointTest, JointSurvivesItsBodyBeingSwitchedOffAndOn) {
  auto* bar = Box("bar", {0.5f, 0});
  auto* hinge = bar->gameObject()->AddComponent<HingeJoint2D>();
  hinge->anchor = Vector2(-0.5f, 0);
  Steps(2);
  bar->gameObject()->SetActive(false);
  bar->gameObject()->SetActive(true);
  Steps(60);
  const Vector3 pivot = bar->transform()->TransformPoint(Vector3(-0.5f, 0, 0));
  EXPECT_NEAR(pivot.y, 0.0f, 0.05f);
}

}  // namespace
