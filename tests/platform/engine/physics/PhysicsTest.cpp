// Bodies, shapes and queries: gravity and constraints, transforms that move bodies, run-time resizing,
// raycasts and overlaps with masks, pointer presses, concave decomposition and determinism.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/physics/Physics2D.h"

using namespace engine;

namespace {

// Builds small scenes in a fresh Runtime, advances them by fixed frames and compares positions,
// contacts and query results with values worked out by hand. Make places an object and returns its
// collider, and a test adds a Rigidbody2D where the object has to move. Many checks query straight
// after an edit with no frame between, so they also require queries to pick up pending changes.
// The last test steps a whole pile twice and compares the two end states exactly.
constexpr float kStep = 1.0f / 60.0f;

class PhysicsTest : public ::testing::Test {
 protected:
  Runtime runtime;
  void Steps(int n) {
    for (int i = 0; i < n; ++i) runtime.Frame(kStep);
  }
  template <class C>
  C* Make(const std::string& name, Vector2 at, int layer = 0) {
    SceneObject* o = SceneObject::Create(name);
    o->transform()->position(at);
    o->layer(layer);
    return o->AddComponent<C>();
  }
};

TEST_F(PhysicsTest, FallsUnderGravityAndHonoursScaleAndConstraints) {
  auto* free = Make<CircleCollider2D>("free", {0, 0})->gameObject()->AddComponent<Rigidbody2D>();
  auto* floaty = Make<CircleCollider2D>("floaty", {5, 0})->gameObject()->AddComponent<Rigidbody2D>();
  floaty->gravityScale = 0.0f;
  auto* pinnedY = Make<CircleCollider2D>("pinnedY", {10, 0})->gameObject()->AddComponent<Rigidbody2D>();
  pinnedY->constraints = RigidbodyConstraints2D::FreezePositionY;
  Steps(60);
  // One second of free fall at 9.81 (semi-implicit Euler lands slightly past 4.905).
  EXPECT_NEAR(free->transform()->position().y, -4.905f, 0.1f);
  // Sixty steps each add 9.81 / 60 to the speed, which gives 9.81 whatever the integration error
  // in the position.
  EXPECT_NEAR(free->velocity().y, -9.81f, 0.01f);
  EXPECT_FLOAT_EQ(floaty->transform()->position().y, 0.0f);
  EXPECT_FLOAT_EQ(pinnedY->transform()->position().y, 0.0f);
  // Lifting all constraints at once lets it fall.
  pinnedY->constraints = RigidbodyConstraints2D::None;
  // From rest, ten steps fall 9.81 * (1 + 2 + ... + 10) / 3600, about 0.15, which clears the 0.1
  // limit below.
  Steps(10);
  EXPECT_LT(pinnedY->transform()->position().y, -0.1f);
}

TEST_F(PhysicsTest, MassZeroIsTheSmallestPositiveMassAndImpulsesFollowMass) {
  auto* rb = Make<BoxCollider2D>("box", {0, 0})->gameObject()->AddComponent<Rigidbody2D>();
  rb->gravityScale = 0.0f;
  rb->mass = 2.0f;
  rb->AddForce(Vector2(4, 0), ForceMode2D::Impulse);
  // An impulse changes velocity by impulse / mass at once, here 4 / 2 = 2, without waiting for a
  // frame.
  EXPECT_NEAR(rb->velocity().x, 2.0f, 1e-4f);
  // Dividing by a real zero would give an infinite velocity. The finite check below holds only if
  // a small positive mass stands in for it.
  rb->mass = 0.0f;
  rb->AddForce(Vector2(1, 0), ForceMode2D::Impulse);  // a tiny mass takes a huge kick
  EXPECT_GT(rb->velocity().x, 1000.0f);
  EXPECT_TRUE(std::isfinite(rb->velocity().x));
}

TEST_F(PhysicsTest, TransformMovesStaticAndKinematicBodiesAndMovePositionSweeps) {
  auto* wall = Make<BoxCollider2D>("wall", {0, 0});
  wall->transform()->position(Vector3(3, 0, 0));
  // No frame has run since the move, so the query itself has to bring the collider to its new
  // place.
  EXPECT_EQ(Physics2D::OverlapPoint(Vector2(3, 0)), wall);
  EXPECT_EQ(Physics2D::OverlapPoint(Vector2(0, 0)), nullptr);

  auto* pin = Make<CircleCollider2D>("pin", {0, 5});
  auto* rb = pin->gameObject()->AddComponent<Rigidbody2D>();
  rb->bodyType = RigidbodyType2D::Kinematic;
  // Covering one unit in a single step needs a speed of 60 for that step only. The body must
  // arrive and then show zero velocity again.
  rb->MovePosition(Vector2(1, 5));
  Steps(1);
  EXPECT_NEAR(pin->transform()->position().x, 1.0f, 1e-4f);
  EXPECT_EQ(rb->velocity(), Vector2::zero());  // the move does not linger as velocity
}

TEST_F(PhysicsTest, ResizingAndTriggerFlagTakeEffectBeforeTheNextQuery) {
  auto* circle = Make<CircleCollider2D>("c", {0, 0});
  EXPECT_EQ(Physics2D::OverlapPoint(Vector2(0.9f, 0)), nullptr);
  circle->radius = 1.0f;
  EXPECT_EQ(Physics2D::OverlapPoint(Vector2(0.9f, 0)), circle);
  circle->transform()->localScale(Vector3(2, 2, 1));
  // Radius 1 times scale 2 gives a world radius of 2, so 1.9 is inside and the bounds are 4 wide.
  EXPECT_EQ(Physics2D::OverlapPoint(Vector2(1.9f, 0)), circle);
  EXPECT_NEAR(circle->bounds().size().x, 4.0f, 1e-3f);
  circle->isTrigger = true;
  Physics2D::queriesHitTriggers(false);
  // The point is the circle's centre, so only the trigger flag together with the query setting can
  // make this miss.
  EXPECT_EQ(Physics2D::OverlapPoint(Vector2(0, 0)), nullptr);
}

TEST_F(PhysicsTest, RaycastFirstAllMaskedAndFromInside) {
  Make<BoxCollider2D>("near", {2, 0});
  Make<BoxCollider2D>("far", {5, 0});
  Make<BoxCollider2D>("masked", {3.5f, 0}, 9);
  // The mask has each bit set except 9, which hides the box at 3.5. The ray meets the near box at
  // its left face, 2 - 0.5 = 1.5, with the normal pointing back along the ray.
  const auto hit = Physics2D::Raycast(Vector2(0, 0), Vector2(1, 0), 100.0f, ~(1 << 9));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider()->gameObject()->name(), "near");
  EXPECT_NEAR(hit.distance, 1.5f, 0.02f);
  EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f);
  EXPECT_NEAR(hit.point.x, 1.5f, 0.02f);

  // Without a mask all three boxes are hit, and the names must come in order of distance (1.5, 3
  // and 4.5), not in the order of creation.
  auto all = Physics2D::RaycastAll(Vector2(0, 0), Vector2(1, 0));
  std::vector<std::string> names;
  for (auto& h : all) names.push_back(h.collider()->gameObject()->name());
  EXPECT_EQ(names, (std::vector<std::string>{"near", "masked", "far"}));

  EXPECT_FALSE(Physics2D::Raycast(Vector2(0, 0), Vector2(1, 0), 1.0f));        // too short
  EXPECT_FALSE(Physics2D::Raycast(Vector2(0, 0), Vector2(-1, 0)));             // wrong way
  EXPECT_EQ(Physics2D::Raycast(Vector2(2, 0), Vector2(1, 0)).distance, 0.0f);  // starts inside
  // A zero direction with zero length has nowhere to go, so the ray acts as a point test at its
  // origin.
  EXPECT_EQ(Physics2D::Raycast(Vector2(5, 0), Vector2(0, 0), 0.0f).collider()->gameObject()->name(), "far");
}

TEST_F(PhysicsTest, OverlapsWithMasksAndShapes) {
  auto* a = Make<CircleCollider2D>("a", {0, 0});
  auto* b = Make<BoxCollider2D>("b", {3, 0}, 5);
  auto* cap = Make<CapsuleCollider2D>("cap", {0, 4});
  auto* edge = Make<EdgeCollider2D>("edge", {0, -3});
  // Points are relative to the object at y -3, so the edge runs from (-2, -3) to (2, -3) in the
  // world.
  edge->points = {{-2, 0}, {2, 0}};

  struct Case {
    const char* what;
    std::vector<Collider2D*> got, want;
  };
  // The queries run while this array is being built, so they see circle a before its radius
  // changes further down. The first circle spans x 0.3 to 2.7 and so meets a, which ends at 0.5,
  // and b, which starts at 2.5. The box turned by 45 degrees reaches 0.14 below its centre, to
  // about 4.46.
  const Case cases[] = {
      {"circle over a and b", Physics2D::OverlapCircleAll(Vector2(1.5f, 0), 1.2f), {a, b}},
      {"circle masked", Physics2D::OverlapCircleAll(Vector2(1.5f, 0), 1.2f, 1 << 5), {b}},
      {"box over the capsule end", Physics2D::OverlapBoxAll(Vector2(0, 4.6f), Vector2(0.2f, 0.2f), 45), {cap}},
      {"box misses the capsule side", Physics2D::OverlapBoxAll(Vector2(0.4f, 4.45f), Vector2(0.1f, 0.1f), 0), {}},
      {"box across the edge", Physics2D::OverlapBoxAll(Vector2(1, -3), Vector2(0.5f, 0.5f), 0), {edge}},
      {"collider a's own shape", Physics2D::OverlapCollider(a), {}},
  };
  // Each case is copied because sorting changes it and the array is const. Both lists are sorted
  // since the order of overlap results is not under test.
  for (auto c : cases) {
    std::sort(c.got.begin(), c.got.end());
    std::sort(c.want.begin(), c.want.end());
    EXPECT_EQ(c.got, c.want) << c.what;
  }
  // The circle now reaches 2.6, past b's left face at 2.5 but short of the edge at y -3. It must
  // not list itself.
  a->radius = 2.6f;
  EXPECT_EQ(Physics2D::OverlapCollider(a), (std::vector<Collider2D*>{b}));
  EXPECT_NEAR(b->ClosestPoint(Vector2(0, 0)).x, 2.5f, 0.02f);
  // A point already inside the collider comes back unchanged instead of being pushed to the
  // outline.
  EXPECT_EQ(b->ClosestPoint(Vector2(3, 0)), Vector2(3, 0));
}

TEST_F(PhysicsTest, DecomposesConcaveOutlinesIntoSmallConvexPieces) {
  // A base of 10 by 1 carries five teeth of 1 by 2, so the area is 10 + 5 * 2 = 20. The outline
  // runs counter-clockwise, unlike the L below.
  const std::vector<Vector2> comb = {{0, 0}, {10, 0}, {10, 3}, {9, 3}, {9, 1}, {8, 1}, {8, 3}, {7, 3}, {7, 1},
                                     {6, 1}, {6, 3}, {5, 3}, {5, 1}, {4, 1}, {4, 3}, {3, 3}, {3, 1}, {2, 1},
                                     {2, 3}, {1, 3}, {1, 1}, {0, 1}};
  std::vector<Vector2> clockwiseL = {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
  struct Case {
    const char* what;
    std::vector<Vector2> outline;
    float area;
  };
  const Case cases[] = {{"comb", comb, 10.0f + 5 * 2.0f}, {"clockwise L", clockwiseL, 3.0f},
                        {"octagon stays whole", {}, 0.0f}, {"degenerate", {{0, 0}, {1, 1}, {2, 2}}, 0.0f}};
  for (const auto& c : cases) {
    // The table entry is only a marker. Its outline comes from CreatePrimitive, and its area is
    // not compared.
    if (std::string(c.what) == "octagon stays whole") {
      PolygonCollider2D p;
      p.CreatePrimitive(8);
      EXPECT_EQ(PolygonCollider2D::Decompose(p.points()).size(), 1u);
      continue;
    }
    float area = 0.0f;
    for (auto& piece : PolygonCollider2D::Decompose(c.outline)) {
      ASSERT_GE(piece.size(), 3u) << c.what;
      ASSERT_LE(piece.size(), 8u) << c.what;
      for (std::size_t i = 0; i < piece.size(); ++i) {
        const Vector2 o = piece[i], u = piece[(i + 1) % piece.size()], v = piece[(i + 2) % piece.size()];
        // The cross product of the two edges is positive for a left turn. Collinear points give
        // zero, and the small negative limit allows for rounding.
        EXPECT_GE((u.x - o.x) * (v.y - o.y) - (u.y - o.y) * (v.x - o.x), -1e-5f) << c.what << " convex, ccw";
        // The shoelace sum is positive for counter-clockwise pieces. Summed over all pieces it
        // must equal the area of the outline, so lost or doubled parts show up as a difference.
        area += (o.x * u.y - u.x * o.y) * 0.5f;
      }
    }
    EXPECT_NEAR(area, c.area, 1e-3f) << c.what;
  }
  auto* poly = Make<PolygonCollider2D>("comb", {0, 0});
  poly->points(comb);
  EXPECT_EQ(Physics2D::OverlapPoint(Vector2(1.5f, 2)), poly);    // inside a tooth
  EXPECT_EQ(Physics2D::OverlapPoint(Vector2(2.5f, 2)), nullptr);  // in a gap
}

// Records pointer callbacks in the order they arrive, so a test can compare the whole sequence as
// well as which calls came.
class Clicks : public Behaviour {
 public:
  std::vector<std::string> calls;
  void OnMouseDown() override { calls.push_back("down"); }
  void OnMouseDrag() override { calls.push_back("drag"); }
  void OnMouseUp() override { calls.push_back("up"); }
  void OnMouseUpAsButton() override { calls.push_back("click"); }
};

TEST_F(PhysicsTest, PointerReachesTheTopmostColliderAndClicksOnlyWhenReleasedOverIt) {
  auto* back = Make<BoxCollider2D>("back", {0, 0})->gameObject()->AddComponent<Clicks>();
  auto* front = Make<BoxCollider2D>("front", {0, 0})->gameObject()->AddComponent<Clicks>();
  // Both boxes cover the same area, so depth alone decides, and the lower z is expected on top.
  front->transform()->position(Vector3(0, 0, -1));
  Physics2D::PointerDown(Vector2(0.1f, 0));
  Physics2D::PointerDrag(Vector2(0.2f, 0));
  Physics2D::PointerUp(Vector2(0.2f, 0));
  EXPECT_EQ(front->calls, (std::vector<std::string>{"down", "drag", "up", "click"}));
  EXPECT_TRUE(back->calls.empty());
  front->calls.clear();
  Physics2D::PointerDown(Vector2(0.1f, 0));
  // The release is far from the box, yet the pressed object still gets its "up". Only the click is
  // withheld.
  Physics2D::PointerUp(Vector2(5, 5));
  EXPECT_EQ(front->calls, (std::vector<std::string>{"down", "up"}));
}

// A small pile of mixed shapes, stepped and summarised to the bit.
std::vector<float> RunPile() {
  // The Runtime is local, so each call builds its scene from the start and ends it on return.
  Runtime rt;
  auto* floor = SceneObject::Create("floor");
  floor->AddComponent<EdgeCollider2D>()->points = {{-5, 0}, {0, -1}, {5, 0}};
  std::vector<Rigidbody2D*> bodies;
  for (int i = 0; i < 12; ++i) {
    SceneObject* o = SceneObject::Create("b");
    // Bodies start on a slant from (-2, 1) to about (2.07, 7.6), so they fall onto the V-shaped
    // floor one after another and hit each other.
    o->transform()->position(Vector3(-2.0f + 0.37f * static_cast<float>(i), 1.0f + 0.6f * static_cast<float>(i), 0));
    if (i % 3 == 0) o->AddComponent<CircleCollider2D>()->radius = 0.2f;
    else if (i % 3 == 1) o->AddComponent<BoxCollider2D>()->size = Vector2(0.4f, 0.3f);
    else o->AddComponent<CapsuleCollider2D>()->size = Vector2(0.2f, 0.5f);
    bodies.push_back(o->AddComponent<Rigidbody2D>());
  }
  for (int i = 0; i < 180; ++i) rt.Frame(kStep);
  std::vector<float> state;
  // Each body adds x, y and rotation, so index 1 is the height of the first body.
  for (auto* b : bodies) state.insert(state.end(), {b->position().x, b->position().y, b->rotation()});
  return state;
}

TEST(PhysicsDeterminism, SameSceneTwiceGivesTheSameState) {
  const auto first = RunPile();
  const auto second = RunPile();
  // Compared without tolerance, so a difference in the last bit of one float fails the test.
  EXPECT_EQ(first, second);
  EXPECT_LT(first[1], 1.0f);  // the pile did fall
}

}  // namespace
