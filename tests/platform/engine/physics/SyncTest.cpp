// Syncing transforms and edited fields into the physics world only when something changed: once a
// scene has settled and been queried, every kind of change must still reach the next query and step.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/physics/Physics2D.h"

using namespace engine;

namespace {

constexpr float kStep = 1.0f / 60.0f;

class SyncTest : public ::testing::Test {
 protected:
  Runtime runtime;
  void Steps(int n) {
    for (int i = 0; i < n; ++i) runtime.Frame(kStep);
  }
  template <class C>
  C* Make(const std::string& name, Vector2 at, SceneObject* parent = nullptr) {
    SceneObject* o = SceneObject::Create(name);
    if (parent) o->SetParent(parent, false);
    o->transform()->localPosition(Vector3(at.x, at.y, 0));
    return o->AddComponent<C>();
  }
};

// A static circle at (0, 0) of radius 0.5 under a plain parent object, a sleeping dynamic box resting
// nowhere (no gravity) at (10, 0), and one change made after the scene was stepped and queried.
struct Change {
  const char* name;
  std::function<void(CircleCollider2D* circle, BoxCollider2D* box)> apply;
  Vector2 hitAt;   // a point the changed collider covers now
  Vector2 missAt;  // a point it covered before and no longer does
  bool box;        // the change is to the box (else to the circle)
};

TEST(SyncChanges, EveryChangeAfterASettledQueryReachesTheNextQuery) {
  const std::vector<Change> changes = {
      {"own transform moved", [](CircleCollider2D* c, BoxCollider2D*) { c->transform()->position(Vector3(3, 0, 0)); },
       {3, 0}, {0, 0}, false},
      {"parent moved", [](CircleCollider2D* c, BoxCollider2D*) { c->transform()->parent()->position(Vector3(0, 4, 0)); },
       {0, 4}, {0, 0}, false},
      {"parent scaled", [](CircleCollider2D* c, BoxCollider2D*) { c->transform()->parent()->localScale(Vector3(4, 4, 1)); },
       {1.5f, 0}, {10, 10}, false},
      {"radius edited", [](CircleCollider2D* c, BoxCollider2D*) { c->radius = 2.0f; }, {1.5f, 0}, {10, 10}, false},
      {"offset edited", [](CircleCollider2D* c, BoxCollider2D*) { c->offset = Vector2(0, -3); }, {0, -3}, {0, 0}, false},
      {"reparented in place", [](CircleCollider2D* c, BoxCollider2D*) {
         SceneObject* other = SceneObject::Create("other");
         other->transform()->position(Vector3(-6, 0, 0));
         c->gameObject()->SetParent(other, false);
       }, {-6, 0}, {0, 0}, false},
      {"new parent moved after a query", [](CircleCollider2D* c, BoxCollider2D*) {
         SceneObject* other = SceneObject::Create("other");
         c->gameObject()->SetParent(other, true);
         Physics2D::OverlapPoint(Vector2(0, 0));
         other->transform()->position(Vector3(0, 6, 0));
       }, {0, 6}, {0, 0}, false},
      {"sleeping body moved", [](CircleCollider2D*, BoxCollider2D* b) { b->transform()->position(Vector3(10, 5, 0)); },
       {10, 5}, {10, 0}, true},
      {"sleeping body's size edited", [](CircleCollider2D*, BoxCollider2D* b) { b->size = Vector2(6, 1); },
       {12.5f, 0}, {10, 10}, true},
      {"re-enabled somewhere else", [](CircleCollider2D* c, BoxCollider2D*) {
         c->gameObject()->SetActive(false);
         c->transform()->position(Vector3(0, -7, 0));
         c->gameObject()->SetActive(true);
       }, {0, -7}, {0, 0}, false},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.name);
    Runtime rt;
    SceneObject* holder = SceneObject::Create("holder");
    auto* circle = SceneObject::Create("circle")->AddComponent<CircleCollider2D>();
    circle->gameObject()->SetParent(holder, false);
    auto* box = SceneObject::Create("box")->AddComponent<BoxCollider2D>();
    box->transform()->position(Vector3(10, 0, 0));
    auto* rb = box->gameObject()->AddComponent<Rigidbody2D>();
    rb->gravityScale = 0.0f;
    for (int i = 0; i < 120; ++i) rt.Frame(kStep);
    ASSERT_FALSE(rb->IsAwake());
    ASSERT_EQ(Physics2D::OverlapPoint(Vector2(0, 0)), circle);
    ASSERT_EQ(Physics2D::OverlapPoint(Vector2(10, 0)), box);
    change.apply(circle, box);
    Collider2D* changed = change.box ? static_cast<Collider2D*>(box) : circle;
    EXPECT_EQ(Physics2D::OverlapPoint(change.hitAt), changed);
    EXPECT_NE(Physics2D::OverlapPoint(change.missAt), changed);
    // And the step after it keeps it there.
    rt.Frame(kStep);
    EXPECT_EQ(Physics2D::OverlapPoint(change.hitAt), changed);
  }
}

TEST_F(SyncTest, AStaticBodyMovedAfterSettlingCollidesAtItsNewPlace) {
  auto* floor = Make<BoxCollider2D>("floor", {0, -2});
  floor->size = Vector2(4, 1);
  auto* ball = Make<CircleCollider2D>("ball", {0, 0});
  auto* rb = ball->gameObject()->AddComponent<Rigidbody2D>();
  Steps(180);
  ASSERT_FALSE(rb->IsAwake());
  ASSERT_NEAR(ball->transform()->position().y, -1.0f, 0.05f);  // resting on the floor
  EXPECT_EQ(Physics2D::OverlapPoint(Vector2(0, -2)), floor);
  // Moved away and lower, the floor catches a ball dropped there, and no longer the old spot.
  floor->transform()->position(Vector3(8, -5, 0));
  auto* other = Make<CircleCollider2D>("other", {8, 0});
  other->gameObject()->AddComponent<Rigidbody2D>();
  Steps(180);
  EXPECT_NEAR(other->transform()->position().y, -4.0f, 0.05f);
  EXPECT_EQ(Physics2D::OverlapPoint(Vector2(0, -2)), nullptr);
}

TEST_F(SyncTest, ABodyUnderAMovingBodyIsWhereItsTransformSaysAfterEachStep) {
  for (RigidbodyType2D type : {RigidbodyType2D::Kinematic, RigidbodyType2D::Dynamic}) {
    SCOPED_TRACE(type == RigidbodyType2D::Kinematic ? "kinematic" : "dynamic");
    auto* top = Make<CircleCollider2D>("top", {0, 0});
    top->gameObject()->AddComponent<Rigidbody2D>();
    auto* below = Make<CircleCollider2D>("below", {2, 0}, top->gameObject());
    auto* held = below->gameObject()->AddComponent<Rigidbody2D>();
    held->bodyType = type;
    held->gravityScale = 0.0f;
    for (int i = 0; i < 30; ++i) {
      Steps(1);
      const Vector3 at = below->transform()->position();
      ASSERT_EQ(Physics2D::OverlapPoint(Vector2(at.x, at.y)), below) << "step " << i;
    }
    ASSERT_LT(top->transform()->position().y, -0.5f);
    DestroyImmediate(top->gameObject());
  }
}

// Moves the other collider away and queries inside the callback: the query sees the move.
class MoveAndQuery : public Behaviour {
 public:
  std::vector<std::string> seen;
  void OnTriggerEnter2D(Collider2D* other) override {
    other->transform()->position(Vector3(20, 20, 0));
    Collider2D* hit = Physics2D::OverlapPoint(Vector2(20, 20));
    seen.push_back(hit ? hit->gameObject()->name() : "none");
  }
};

TEST_F(SyncTest, AMoveInsideAContactCallbackReachesAQueryInTheSameCallback) {
  auto* zone = Make<CircleCollider2D>("zone", {0, 0});
  zone->isTrigger = true;
  auto* listener = zone->gameObject()->AddComponent<MoveAndQuery>();
  auto* ball = Make<CircleCollider2D>("ball", {0, 3});
  ball->gameObject()->AddComponent<Rigidbody2D>();
  for (int i = 0; i < 120 && listener->seen.empty(); ++i) Steps(1);
  ASSERT_EQ(listener->seen, std::vector<std::string>{"ball"});
  Steps(1);
  EXPECT_NEAR(ball->transform()->position().x, 20.0f, 0.01f);
}

}  // namespace
