// Laying ropes out: how many rounding passes a smoothness gives and which corners they round, where
// links go along the line (straight, around corners, with negative spacing, alternating templates,
// a line shorter than a link), the hinges between links and the joints that hold the ends.
#include <cmath>
#include <string>
#include <vector>

#include "PiecesTestSupport.h"
#include "pieces/Rope.h"
#include "pieces/RopeMaker.h"
#include "pieces/RopeNode.h"
#include "platform/engine/physics/Joint2D.h"

using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;
using Fix = RopeMaker::FixEndType;

namespace {

// Builds makers in code from points and link templates, runs CreateRope and reads the resulting
// links back from the maker's children. No frame is stepped in these tests, so positions and
// joints are checked exactly as CreateRope leaves them, before physics can move a link. The
// expected numbers rest on the short template being 0.3 long and the long one 0.6.
class RopeMakerTest : public piecestest::SceneTest {
 protected:
  // Splits the points into end1, end2 and the midPoints between them, so it needs at least two.
  // With a single point the range given to assign would run backwards. No Rope is added here; a
  // test that needs one adds it before building.
  RopeMaker* Maker(std::vector<Vector3> points, std::vector<std::string> templates = {"rope_link_short"}) {
    SceneObject* obj = SceneObject::Create("Maker");
    auto* m = obj->AddComponent<RopeMaker>();
    m->end1 = points.front();
    m->end2 = points.back();
    m->midPoints.assign(points.begin() + 1, points.end() - 1);
    for (const std::string& t : templates) m->ropeNodePrefabs.push_back(Fixture(t));
    return m;
  }
  // The true argument takes in inactive links as well. The tests index the result as the order
  // along the line, starting at end1.
  static std::vector<RopeNode*> Links(RopeMaker* m) { return m->GetComponentsInChildren<RopeNode>(true); }
  static float Distance(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.y - b.y); }
};

TEST_F(RopeMakerTest, SmoothnessGivesPassesRoundedHalfToEven) {
  // The passes match four times the smoothness, rounded and kept within 0 to 4. Eighths are exact
  // in a float, so they are real ties: 0.375 gives 1.5 and goes up to 2, while 0.625 gives 2.5 and
  // goes down to 2. Rounding halves upward would turn 0.125 into 1 and 0.625 into 3.
  const std::pair<float, int> cases[] = {{-1.0f, 0}, {0.0f, 0}, {0.1f, 0}, {0.125f, 0}, {0.25f, 1}, {0.375f, 2},
                                         {0.5f, 2},  {0.625f, 2}, {0.75f, 3}, {0.875f, 4}, {1.0f, 4}, {3.0f, 4}};
  for (auto [smoothness, passes] : cases) EXPECT_EQ(RopeMaker::SmoothingPasses(smoothness), passes) << smoothness;
  EXPECT_FLOAT_EQ(RopeMaker::CornerThreshold(0.0f), 120.0f);
  EXPECT_FLOAT_EQ(RopeMaker::CornerThreshold(1.0f), 10.0f);
  EXPECT_FLOAT_EQ(RopeMaker::CornerThreshold(4.0f), 10.0f);
}

TEST_F(RopeMakerTest, ARightAngleIsRoundedAboveAnEighthOfSmoothness) {
  const std::vector<Vector3> corner{{-1, 0, 0}, {0, 0, 0}, {0, 1, 0}};
  RopeMaker* m = Maker(corner);
  for (float s : {0.0f, 0.1f, 0.125f}) {
    m->smoothness = s;
    EXPECT_EQ(m->CalculateSmoothedLocalPoints(), corner) << s;
  }
  m->smoothness = 0.25f;  // one pass: a midpoint each side, the corner pulled in
  const std::vector<Vector3> once = m->CalculateSmoothedLocalPoints();
  ASSERT_EQ(once.size(), 5u);
  EXPECT_EQ(once.front(), corner.front());
  EXPECT_EQ(once.back(), corner.back());
  EXPECT_EQ(once[1], Vector3(-0.5f, 0, 0));
  // The new corner is the mean of the old one and its two midpoints: x is (-0.5 + 0 + 0) / 3 and y
  // is (0 + 0 + 0.5) / 3.
  EXPECT_NEAR(once[2].x, -1.0f / 6.0f, 1e-6f);
  EXPECT_NEAR(once[2].y, 1.0f / 6.0f, 1e-6f);
  EXPECT_EQ(once[3], Vector3(0, 0.5f, 0));
  // 0.375: two passes allowed, but after the first no corner turns by more than the threshold.
  m->smoothness = 0.375f;
  // The three corners left after one pass turn by about 26.6, 36.9 and 26.6 degrees, so this holds
  // as long as the threshold at 0.375 is not below 36.9.
  EXPECT_EQ(m->CalculateSmoothedLocalPoints(), once);
  // 1: every corner above 10 degrees keeps being rounded, up to four passes.
  m->smoothness = 1.0f;
  const std::vector<Vector3> full = m->CalculateSmoothedLocalPoints();
  // A pass that adds a midpoint to every segment takes 3 points to 5 and 5 to 9, so more than 9
  // means a third pass still found corners to round.
  EXPECT_GT(full.size(), 9u);
  EXPECT_EQ(full.front(), corner.front());
  EXPECT_EQ(full.back(), corner.back());
}

TEST_F(RopeMakerTest, TwoPointsMakeAStraightChain) {
  RopeMaker* m = Maker({{0, 0, 0}, {1.6f, 0, 0}});
  m->smoothness = 1.0f;
  // A line without a middle point has no corner, so even full smoothness leaves it alone.
  EXPECT_EQ(m->CalculateSmoothedLocalPoints().size(), 2u);
  m->CreateRope();
  const std::vector<RopeNode*> links = Links(m);
  // Link centres fall at 0, 0.3 and so on up to 1.5; a seventh would sit at 1.8, beyond the end at
  // 1.6.
  ASSERT_EQ(links.size(), 6u);
  for (std::size_t i = 0; i < links.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(links[i]->transform()->localPosition().x, 0.3f * static_cast<float>(i), 1e-5f);
    EXPECT_NEAR(links[i]->transform()->localPosition().y, 0.0f, 1e-6f);
    EXPECT_NEAR(links[i]->transform()->localEulerAngles().z, 0.0f, 1e-3f);
    auto joints = links[i]->GetComponents<engine::HingeJoint2D>();
    engine::HingeJoint2D* toPrev = nullptr;
    for (auto* j : joints)
      if (j->connectedBody) toPrev = j;
    if (i == 0) {
      EXPECT_EQ(toPrev, nullptr);
      continue;
    }
    ASSERT_NE(toPrev, nullptr);
    EXPECT_EQ(toPrev->connectedBody.get(), links[i - 1]->rb.get());
    // With automatic anchors on, the engine would work out connectedAnchor itself and override the
    // value checked below.
    EXPECT_FALSE(toPrev->autoConfigureConnectedAnchor);
    EXPECT_TRUE(toPrev->useLimits);
    EXPECT_FLOAT_EQ(toPrev->limits.min, -10.0f);
    EXPECT_FLOAT_EQ(toPrev->limits.max, 10.0f);
    // Both anchors name the same spot: link 1 at 0.3 less 0.15 and link 0 at 0 plus 0.15 both give
    // 0.15, so the hinge starts without pulling.
    EXPECT_FLOAT_EQ(toPrev->anchor.x, -0.15f);
    EXPECT_FLOAT_EQ(toPrev->connectedAnchor.x, 0.15f);
  }
  // Building again replaces the chain at once, links nested under links included.
  SceneObject* nested = SceneObject::Create("Nested", links[2]->gameObject());
  nested->AddComponent<RopeNode>();
  // From here on the pointers in links belong to the replaced chain and must not be used.
  m->CreateRope();
  EXPECT_EQ(Links(m).size(), 6u);
}

TEST_F(RopeMakerTest, LinksTurnAlongTheLineAroundACorner) {
  // Smoothness is left at the maker's default, and the positions below hold only while that keeps
  // this corner sharp.
  RopeMaker* m = Maker({{0, 0, 0}, {1.0f, 0, 0}, {1.0f, 1.0f, 0}});
  m->CreateRope();
  const std::vector<RopeNode*> links = Links(m);
  // The line is 2 long, so links sit at distances 0 to 1.8; the fifth, at 1.2, is 0.2 past the
  // corner.
  ASSERT_EQ(links.size(), 7u);
  // 0, 0.3, 0.6, 0.9 along the floor; the spacing carries on round the corner: 0.2, 0.5, 0.8 up.
  EXPECT_NEAR(links[3]->transform()->localPosition().x, 0.9f, 1e-5f);
  EXPECT_NEAR(links[3]->transform()->localEulerAngles().z, 0.0f, 1e-3f);
  EXPECT_NEAR(links[4]->transform()->localPosition().x, 1.0f, 1e-5f);
  EXPECT_NEAR(links[4]->transform()->localPosition().y, 0.2f, 1e-5f);
  EXPECT_NEAR(links[4]->transform()->localEulerAngles().z, 90.0f, 1e-3f);
  EXPECT_NEAR(links[6]->transform()->localPosition().y, 0.8f, 1e-5f);
}

TEST_F(RopeMakerTest, SpacingBelowMinusNinetyPercentPacksLinksAtATenth) {
  RopeMaker* m = Maker({{0, 0, 0}, {0.32f, 0, 0}});
  m->spacing = -0.95f;
  m->scale = 2.0f;
  // One plus the spacing would be 0.05, which is raised to the floor of 0.1.
  EXPECT_FLOAT_EQ(m->GapFactor(), 0.1f);
  auto* rope = m->gameObject()->AddComponent<Rope>();
  m->CreateRope();
  const std::vector<RopeNode*> links = Links(m);
  // Each link takes 0.1 x 2 x 0.3 = 0.06 of the line: 0, 0.06, ... 0.3.
  ASSERT_EQ(links.size(), 6u);
  EXPECT_NEAR(links[5]->transform()->localPosition().x, 0.3f, 1e-5f);
  EXPECT_EQ(links[1]->transform()->localScale(), Vector3(2, 2, 2));
  auto* hinge = links[1]->GetComponent<engine::HingeJoint2D>();
  ASSERT_NE(hinge, nullptr);
  // Anchors are in the link's own space, so the scale stays out: 0.3 x 0.1 / 2 = 0.015, which the
  // scale of 2 turns into 0.03, half of the 0.06 step.
  EXPECT_FLOAT_EQ(hinge->anchor.x, -0.015f);
  EXPECT_FLOAT_EQ(hinge->connectedAnchor.x, 0.015f);
  EXPECT_FLOAT_EQ(rope->nodeLineLengthFactor, 0.2f);
}

TEST_F(RopeMakerTest, TwoTemplatesAlternate) {
  RopeMaker* m = Maker({{0, 0, 0}, {2.0f, 0, 0}}, {"rope_link_short", "rope_link_long"});
  m->CreateRope();
  const std::vector<RopeNode*> links = Links(m);
  // Neighbouring centres are half of one link plus half of the other apart: 0.15 + 0.3 = 0.45. A
  // sixth link would be at 2.25, past the end at 2.
  const float expected[] = {0.0f, 0.45f, 0.9f, 1.35f, 1.8f};
  ASSERT_EQ(links.size(), 5u);
  for (std::size_t i = 0; i < links.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_FLOAT_EQ(links[i]->nodeLength, i % 2 == 0 ? 0.3f : 0.6f);
    EXPECT_NEAR(links[i]->transform()->localPosition().x, expected[i], 1e-5f);
  }
  // The hinge sits at the long link's own half length on one side and the short link's on the
  // other.
  EXPECT_FLOAT_EQ(links[1]->GetComponent<engine::HingeJoint2D>()->anchor.x, -0.3f);
  EXPECT_FLOAT_EQ(links[1]->GetComponent<engine::HingeJoint2D>()->connectedAnchor.x, 0.15f);
}

TEST_F(RopeMakerTest, EndsAreHeldAsAsked) {
  struct Case {
    Fix end1, end2;
    float length;  // of the line
    int firstType, lastType;
  };
  const Case cases[] = {
      {Fix::Pivotable, Fix::Pivotable, 1.6f, 2, 2},
      {Fix::Fixed, Fix::Free, 1.6f, 1, 0},
      {Fix::Free, Fix::Fixed, 1.6f, 0, 1},
      {Fix::Free, Fix::Free, 1.6f, 0, 0},
      {Fix::Pivotable, Fix::Fixed, 0.1f, 2, 2},  // a single link: only the first end is held
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.end1)) + "/" + std::to_string(static_cast<int>(c.end2)) + " over " +
                 std::to_string(c.length));
    RopeMaker* m = Maker({{0, 0, 0}, {c.length, 0, 0}});
    m->fixEnd1 = c.end1;
    m->fixEnd2 = c.end2;
    m->CreateRope();
    const std::vector<RopeNode*> links = Links(m);
    ASSERT_FALSE(links.empty());
    // GetFixedType gives 0 for a free end, 1 for a fixed one and 2 for a pivot.
    EXPECT_EQ(links.front()->GetFixedType(), c.firstType);
    EXPECT_EQ(links.back()->GetFixedType(), c.lastType);
    for (engine::Joint2D* j : links.front()->GetComponents<engine::Joint2D>())
      if (!j->connectedBody) {
        EXPECT_TRUE(j->autoConfigureConnectedAnchor);
        EXPECT_FLOAT_EQ(j->anchor.x, -0.15f);
      }
    // With a single link, front and back are the same object and its world joint sits at the left
    // end, so the right-end check must not run on it.
    if (links.size() > 1)
      for (engine::Joint2D* j : links.back()->GetComponents<engine::Joint2D>())
        if (!j->connectedBody) {
          EXPECT_FLOAT_EQ(j->anchor.x, 0.15f);
        }
  }
}

TEST_F(RopeMakerTest, ALineShorterThanHalfALinkStillGetsItsFirstLink) {
  RopeMaker* m = Maker({{0.5f, 0.5f, 0}, {0.6f, 0.5f, 0}});
  m->CreateRope();
  const std::vector<RopeNode*> links = Links(m);
  ASSERT_EQ(links.size(), 1u);
  EXPECT_EQ(links[0]->transform()->localPosition(), Vector3(0.5f, 0.5f, 0));
  // Without templates nothing is built, and what was there is gone.
  m->ropeNodePrefabs.clear();
  // The old chain is removed even when there is no template to build a new one from.
  m->CreateRope();
  EXPECT_TRUE(Links(m).empty());
}

TEST_F(RopeMakerTest, PointsFollowTheMakersPlacement) {
  RopeMaker* m = Maker({{-1, 0, 0}, {0, 1, 0}, {1, 0, 0}});
  // The points were stored before the move, so only the world points shift by 10; the local ones
  // stay as given.
  m->transform()->position(Vector3(10, 0, 0));
  const std::vector<Vector3> world = m->AllWorldPoints();
  ASSERT_EQ(world.size(), 3u);
  EXPECT_EQ(world[1], Vector3(10, 1, 0));
  EXPECT_EQ(m->AllLocalPoints()[1], Vector3(0, 1, 0));
  // A maker without a Rope beside it is valid, and most tests above build links with one like
  // that.
  EXPECT_EQ(m->Rope(), nullptr);
}

}  // namespace
