// Contact events after the physics step: enter/stay/exit once per pair, triggers, the layer matrix,
// ignored pairs, run-time layer changes, disabling and destroying inside callbacks, kinematic pins.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/physics/Physics2D.h"

using namespace engine;

namespace {

// Tests step a Runtime frame by frame and then read what the logs on the scene's objects heard. A
// log turns a contact or trigger callback into a string, the kind of event and the other object's
// name, so a test can count entries or compare a whole sequence. The fixture builds the usual
// scene: a ground whose top lies at y = 0.5 and balls of radius 0.25, so a landed ball rests at y
// = 0.75. A log must be attached before the step in which a contact begins, or it cannot record
// the enter.
class ContactLog : public Behaviour {
 public:
  std::vector<std::string> events;
  std::function<void(const Collision2D&)> onEnter;
  // Keeps the latest enter beyond its callback, so that a test can check normals and velocity
  // after the frames have run.
  Collision2D lastEnter;

  void OnCollisionEnter2D(const Collision2D& c) override {
    // collider() is the other party of the contact: a log on the ball writes "enter:ground" while
    // the log on the ground writes "enter:ball".
    events.push_back("enter:" + Name(c.collider()));
    lastEnter = c;
    // The hook runs last because it may destroy the object that owns this log; the event is
    // recorded by then, and no member may be read after the call.
    if (onEnter) onEnter(c);
  }
  void OnCollisionStay2D(const Collision2D& c) override { events.push_back("stay:" + Name(c.collider())); }
  void OnCollisionExit2D(const Collision2D& c) override { events.push_back("exit:" + Name(c.collider())); }
  void OnTriggerEnter2D(Collider2D* c) override { events.push_back("tenter:" + Name(c)); }
  void OnTriggerStay2D(Collider2D* c) override { events.push_back("tstay:" + Name(c)); }
  void OnTriggerExit2D(Collider2D* c) override { events.push_back("texit:" + Name(c)); }

  // A collider destroyed during the contact arrives as null in the exit event, so the name has to
  // be chosen before gameObject() is called.
  static std::string Name(const Collider2D* c) { return c ? c->gameObject()->name() : "null"; }
  int Count(const std::string& e) const { return static_cast<int>(std::count(events.begin(), events.end(), e)); }
  // The events with consecutive repeats folded: enter, stay, stay, exit -> enter, stay, exit.
  std::vector<std::string> Folded() const {
    // Only neighbours are folded, so a contact that ends and begins again still shows as a second
    // enter. The number of stays depends on timing, which is why sequences are compared in this
    // form.
    std::vector<std::string> out;
    for (auto& e : events)
      if (out.empty() || out.back() != e) out.push_back(e);
    return out;
  }
};

class CollisionTest : public ::testing::Test {
 protected:
  Runtime runtime;
  static constexpr float kStep = 1.0f / 60.0f;

  void Steps(int n) {
    // Each frame lasts exactly kStep, so n frames are n/60 seconds: Steps(90) simulates 1.5 s.
    for (int i = 0; i < n; ++i) runtime.Frame(kStep);
  }
  SceneObject* Ground(Vector2 at = {0, 0}, Vector2 size = {10, 1}) {
    SceneObject* o = SceneObject::Create("ground");
    o->transform()->position(at);
    o->AddComponent<BoxCollider2D>()->size = size;
    return o;
  }
  SceneObject* Ball(const std::string& name, Vector2 at, RigidbodyType2D type = RigidbodyType2D::Dynamic) {
    SceneObject* o = SceneObject::Create(name);
    o->transform()->position(at);
    o->AddComponent<CircleCollider2D>()->radius = 0.25f;
    o->AddComponent<Rigidbody2D>()->bodyType = type;
    return o;
  }
};

TEST_F(CollisionTest, BallLandsOnceStaysAndExitsWhenMovedAway) {
  auto* ground = Ground()->AddComponent<ContactLog>();
  SceneObject* ball = Ball("ball", {0, 2});
  auto* log = ball->AddComponent<ContactLog>();
  // The ball falls 1.25 m, from y = 2 to 0.75, in about 0.5 s or 30 steps. The remaining 60 or so
  // are spent at rest, well above the 10 stays demanded below.
  Steps(90);
  EXPECT_EQ(log->Count("enter:ground"), 1);
  EXPECT_EQ(ground->Count("enter:ball"), 1);
  EXPECT_GT(log->Count("stay:ground"), 10);
  // Landing: the normal points up at the ball, and the impact speed is in the relative velocity.
  ASSERT_GE(log->lastEnter.contactCount(), 1);
  EXPECT_NEAR(log->lastEnter.GetContact(0).normal().y, 1.0f, 1e-3f);
  // A fall of 1.25 m ends at about sqrt(2 * 9.81 * 1.25) = 4.95 m/s. The positive sign belongs to
  // the ground's motion as seen from the falling ball.
  EXPECT_GT(log->lastEnter.relativeVelocity().y, 3.0f);
  // otherCollider() is the listener's own side of the contact, the counterpart of collider().
  EXPECT_EQ(log->lastEnter.otherCollider()->gameObject(), ball);
  EXPECT_NEAR(ball->transform()->position().y, 0.5f + 0.25f, 0.05f);

  ball->transform()->position(Vector3(0, 5, 0));  // teleport by transform
  // Two steps are enough to report the exit and too few to land again: the fall from y = 5 takes
  // over 50 steps, after which a second enter would spoil the sequences.
  Steps(2);
  EXPECT_EQ(log->Folded(), (std::vector<std::string>{"enter:ground", "stay:ground", "exit:ground"}));
  EXPECT_EQ(ground->Folded(), (std::vector<std::string>{"enter:ball", "stay:ball", "exit:ball"}));
}

TEST_F(CollisionTest, BodyOnAncestorHearsChildColliders) {
  Ground();
  SceneObject* root = SceneObject::Create("root");
  root->transform()->position(Vector3(0, 1.5f, 0));
  auto* rootLog = root->AddComponent<ContactLog>();
  // The root has a body but no collider; the only shape is on the foot. One touch must therefore
  // reach both logs, the one beside the body and the one beside the collider.
  root->AddComponent<Rigidbody2D>();
  SceneObject* foot = SceneObject::Create("foot", root);
  foot->transform()->localPosition(Vector3(0.5f, 0, 0));
  auto* footLog = foot->AddComponent<ContactLog>();
  foot->AddComponent<CircleCollider2D>()->radius = 0.2f;
  Steps(60);
  EXPECT_EQ(rootLog->Count("enter:ground"), 1);
  EXPECT_EQ(footLog->Count("enter:ground"), 1);
  EXPECT_NEAR(foot->transform()->position().x, 0.5f, 0.05f);
}

TEST_F(CollisionTest, TriggerEntersStaysAndExitsWithoutBlocking) {
  SceneObject* zone = SceneObject::Create("zone");
  auto* zoneCollider = zone->AddComponent<BoxCollider2D>();
  zoneCollider->size = Vector2(2, 2);
  zoneCollider->isTrigger = true;
  auto* zoneLog = zone->AddComponent<ContactLog>();
  SceneObject* ball = Ball("ball", {0, 1.5f});
  auto* log = ball->AddComponent<ContactLog>();
  // The zone spans y = -1 to 1, so the ball overlaps it from a centre of 1.25 down to -1.25. In 2
  // s of free fall it passes through completely, which yields the exit as well.
  Steps(120);
  EXPECT_EQ(zoneLog->Folded(), (std::vector<std::string>{"tenter:ball", "tstay:ball", "texit:ball"}));
  EXPECT_EQ(log->Count("tenter:zone"), 1);
  EXPECT_LT(ball->transform()->position().y, -1.5f);  // fell through
}

TEST_F(CollisionTest, SensorAgainstSensorAndKinematicAgainstStaticTrigger) {
  // A kinematic sensor moving through a static sensor: neither is dynamic, our own pass finds it.
  SceneObject* zone = SceneObject::Create("zone");
  zone->AddComponent<CircleCollider2D>()->isTrigger = true;
  auto* zoneLog = zone->AddComponent<ContactLog>();
  SceneObject* probe = Ball("probe", {3, 0}, RigidbodyType2D::Kinematic);
  probe->GetComponent<CircleCollider2D>()->isTrigger = true;
  // At -6 units per second the probe travels from x = 3 to x = -3 in the 60 steps, so it enters
  // the zone and leaves it on the far side.
  probe->GetComponent<Rigidbody2D>()->velocity(Vector2(-6, 0));
  Steps(60);
  EXPECT_EQ(zoneLog->Folded(), (std::vector<std::string>{"tenter:probe", "tstay:probe", "texit:probe"}));
}

TEST_F(CollisionTest, KinematicPinBlockedByAnotherPin) {
  // Pins are kinematic; a pin sliding into a resting one hears about it and stops itself.
  SceneObject* resting = Ball("resting", {0, 0}, RigidbodyType2D::Kinematic);
  auto* restingLog = resting->AddComponent<ContactLog>();
  SceneObject* moving = Ball("moving", {2, 0}, RigidbodyType2D::Kinematic);
  auto* rb = moving->GetComponent<Rigidbody2D>();
  auto* log = moving->AddComponent<ContactLog>();
  // Nothing but this callback stops the pin. Without it the pin would slide on through the resting
  // one and end at x = -1.
  log->onEnter = [rb](const Collision2D&) { rb->velocity(Vector2::zero()); };
  rb->velocity(Vector2(-3, 0));
  Steps(60);
  EXPECT_EQ(log->Count("enter:resting"), 1);
  EXPECT_EQ(restingLog->Count("enter:moving"), 1);
  // Two radii of 0.25 touch at a distance of 0.5. The pin moves 0.05 per step and is stopped only
  // after the overlap is found, so the tolerance allows one step of overshoot.
  EXPECT_NEAR(moving->transform()->position().x, 0.5f, 0.06f);
  ASSERT_GE(log->lastEnter.contactCount(), 1);
  EXPECT_GT(log->lastEnter.GetContact(0).normal().x, 0.9f);
}

class KinematicStaticTest : public CollisionTest, public ::testing::WithParamInterface<bool> {};

TEST_P(KinematicStaticTest, ContactOnlyWithFullKinematicContacts) {
  {
    const bool full = GetParam();
    SceneObject* wall = SceneObject::Create("wall");
    wall->AddComponent<BoxCollider2D>();
    SceneObject* pin = Ball("pin", {0.5f, 0}, RigidbodyType2D::Kinematic);
    pin->GetComponent<Rigidbody2D>()->useFullKinematicContacts = full;
    auto* log = pin->AddComponent<ContactLog>();
    // The pin starts out overlapping the wall and has no velocity, so a single step decides
    // whether the pair is reported.
    Steps(1);
    EXPECT_EQ(log->Count("enter:wall"), full ? 1 : 0);
  }
}
INSTANTIATE_TEST_SUITE_P(Both, KinematicStaticTest, ::testing::Bool());

TEST_F(CollisionTest, LayerMatrixIgnoredPairsAndRuntimeLayerChange) {
  SceneObject* ground = Ground();
  SceneObject* a = Ball("a", {-2, 1.5f});
  SceneObject* b = Ball("b", {0, 1.5f});
  SceneObject* c = Ball("c", {2, 1.5f});
  a->layer(8);
  Physics2D::IgnoreLayerCollision(8, 0);
  Physics2D::IgnoreCollision(b->GetComponent<Collider2D>(), ground->GetComponent<Collider2D>());
  EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(0, 8));
  EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(0, 9));
  // Bit n of the mask stands for layer n. Ignoring the pair (8, 0) clears bit 0 in the mask of
  // layer 8, and the query above shows that the order of the two layers does not matter.
  EXPECT_EQ(Physics2D::GetLayerCollisionMask(8) & 1, 0);
  // Layers run from 0 to 31, so 32 is the first index to be refused.
  EXPECT_THROW(Physics2D::IgnoreLayerCollision(32, 0), std::out_of_range);
  // 40 steps of free fall cover about 2.2 m, which takes a and b from y = 1.5 to below zero, while
  // c is held at 0.75.
  Steps(40);
  EXPECT_LT(a->transform()->position().y, 0.0f);  // matrix: falls through
  EXPECT_LT(b->transform()->position().y, 0.0f);  // ignored pair: falls through
  EXPECT_GT(c->transform()->position().y, 0.6f);  // rests
  // Moving the resting ball onto the ignored layer lets it drop.
  auto* log = c->AddComponent<ContactLog>();
  // The contact with the ground already exists here, so the layer change has to end it and not
  // merely prevent new ones.
  c->layer(8);
  Steps(30);
  EXPECT_LT(c->transform()->position().y, 0.0f);
  // Only the last event matters: the log was attached to a ball already at rest, so what comes
  // before is not a full sequence.
  EXPECT_EQ(log->Folded().back(), "exit:ground");
}

// 0: collider disabled, 1: object deactivated, 2: body no longer simulated.
class SwitchOffTest : public CollisionTest, public ::testing::WithParamInterface<int> {};

TEST_P(SwitchOffTest, EndsTheContactWithOneExit) {
  {
    const int mode = GetParam();
    auto* groundLog = Ground()->AddComponent<ContactLog>();
    // The ball's lowest point is at 0.74 - 0.25 = 0.49, just inside the ground's top at 0.5, so
    // contact begins without waiting for a fall.
    SceneObject* ball = Ball("ball", {0, 0.74f});
    Steps(2);
    ASSERT_EQ(groundLog->Count("enter:ball"), 1);
    if (mode == 0) ball->GetComponent<Collider2D>()->enabled(false);
    if (mode == 1) ball->SetActive(false);
    if (mode == 2) ball->GetComponent<Rigidbody2D>()->simulated = false;
    Steps(2);
    // The ball stays in place in all three modes, so the exit can only come from the switch. The
    // enter count, still one, shows that the pair was not reported anew.
    EXPECT_EQ(groundLog->Count("exit:ball"), 1);
    EXPECT_EQ(groundLog->Count("enter:ball"), 1);
  }
}
INSTANTIATE_TEST_SUITE_P(Modes, SwitchOffTest, ::testing::Values(0, 1, 2));

TEST_F(CollisionTest, DestroyAndCreateInsideCallbackAreSafe) {
  auto* groundLog = Ground()->AddComponent<ContactLog>();
  SceneObject* ball = Ball("ball", {0, 1.5f});
  auto* log = ball->AddComponent<ContactLog>();
  log->onEnter = [ball](const Collision2D&) {
    // Destroys the very ball whose callback is running, while the world is delivering contacts.
    // The captured pointer must not be used after this call.
    DestroyImmediate(ball);
    SceneObject* spawned = SceneObject::Create("spawned");
    spawned->transform()->position(Vector3(0, 3, 0));
    spawned->AddComponent<CircleCollider2D>();
    spawned->AddComponent<Rigidbody2D>();
  };
  // The first ball lands after about 24 steps. The spawned one falls less than 2.5 m from y = 3,
  // at most 43 steps more, so both landings fit into the 90.
  Steps(90);
  EXPECT_EQ(groundLog->Count("enter:ball"), 1);
  EXPECT_EQ(groundLog->Count("exit:null"), 1);  // the destroyed side reads null
  EXPECT_EQ(groundLog->Count("enter:spawned"), 1);
}

}  // namespace
