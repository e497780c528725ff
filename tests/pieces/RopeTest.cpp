// Ropes from the rope tool's fixture level: which links each piece of a cut keeps (1, 2 and 6 links,
// both halves of the end links, the fewest links per piece), what the pieces inherit, which pieces
// fade and when (held ends, welded ends, sprite-drawn ropes), the line each rope draws, the bridge
// colliders and the first-cut hand.
#include <cmath>
#include <string>
#include <vector>

#include "PiecesTestSupport.h"
#include "flow/Hand.h"
#include "pieces/Rope.h"
#include "pieces/RopeNode.h"
#include "pieces/StretchBridge.h"
#include "platform/engine/physics/Joint2D.h"
#include "platform/engine/physics/Physics2D.h"

using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;
using Pellar_Tavlin::Data::GameData;

namespace {

// The half of a link that the finger lands on. It picks the gap to cut: the left half means the
// gap to the previous link, the right half the gap to the next.
enum class Side { Left, Right };

// Loads a fresh copy of the rope level for each test, cuts ropes by calling CutAt on a link
// directly and finds the resulting pieces by name under the level. The rope that was cut keeps the
// links on the right of the gap, and a copy added to the level takes those on the left.
class RopeTest : public piecestest::SceneTest {
 protected:
  SceneObject* level = nullptr;

  void SetUp() override {
    SceneTest::SetUp();
    GameData::IsCutRope(true);  // no first-cut hand unless a test asks for it
    auto t = Load(piecestest::kFixtures, "rope_cases");
    ASSERT_TRUE(t);
    level = t->Instantiate();
    ASSERT_NE(level, nullptr);
    // One frame runs so that the ropes have started before a test touches them.
    Frames(1);
  }
  // Levels are loaded by key from the fixture folder's levels.
  std::shared_ptr<const engine::Template> Load(const std::string& root, const std::string& key) {
    // The database is kept between calls and rebuilt only when another root is asked for, so
    // reloading the level inside a test reuses it.
    if (!db || dbRoot != root) {
      db = std::make_unique<engine::AssetDatabase>(root, registry);
      dbRoot = root;
    }
    auto t = db->LoadLevel(key);
    EXPECT_TRUE(t) << key << ": " << t.error;
    return t.value;
  }

  Rope* RopeNamed(const std::string& name) const {
    SceneObject* o = level->Find(name);
    return o ? o->GetComponent<Rope>() : nullptr;
  }
  // The ropes under the level with this name or a copy of it, the original first.
  std::vector<Rope*> Pieces(const std::string& name) const {
    std::vector<Rope*> out;
    for (const auto& child : level->children())
      if (child->name().rfind(name, 0) == 0 && !child->IsDestroyPending())
        if (Rope* r = child->GetComponent<Rope>()) out.push_back(r);
    return out;
  }
  // The finger on a link's left or right half.
  static void Cut(Rope* rope, int link, Side side, bool isLastElement = false) {
    RopeNode* n = rope->GetNodes().at(static_cast<std::size_t>(link)).get();
    // The offset is given in the link's own space and then transformed, so left and right follow
    // the link when it is turned.
    const Vector3 at = n->transform()->TransformPoint(Vector3(side == Side::Left ? -0.05f : 0.05f, 0.0f, 0.0f));
    n->CutAt(at, isLastElement);
  }
  static std::vector<std::string> LinkNames(Rope* rope) {
    std::vector<std::string> out;
    for (const auto& n : rope->GetNodes()) out.push_back(n->gameObject()->name());
    return out;
  }
  // Both ends are included. Copied links keep their names, so these lists show which links ended
  // up in which piece.
  static std::vector<std::string> Names(int from, int to) {
    std::vector<std::string> out;
    for (int i = from; i <= to; ++i) out.push_back("Link" + std::to_string(i));
    return out;
  }
};

struct CutCase {
  const char* rope;
  int shortest;
  int link;
  Side side;
  bool isLastElement;
  // The original rope ends up with the right-hand links, counted by their places before the cut.
  int rightFrom, rightTo;  // links the cut rope keeps; -1: no cut
  int leftTo;              // the copy keeps links 0..leftTo
};

TEST_F(RopeTest, EachPieceOfACutKeepsItsLinks) {
  // A gap outside the rope makes no cut, such as left of link 0 or right of the last link, unless
  // isLastElement moves the latter back by one: link 5 right then cuts before link 5. The gap also
  // shifts so that both pieces have at least shortestNodeCount links: with 2, cutting Rope6 right
  // of link 0 moves from 1|5 to 2|4. Rope2 cannot give 2 to each side, so it stays whole.
  const CutCase cases[] = {
      {"Rope1", 1, 0, Side::Left, false, -1, -1, -1},
      {"Rope1", 1, 0, Side::Right, true, -1, -1, -1},
      {"Rope2", 1, 0, Side::Left, false, -1, -1, -1},
      {"Rope2", 1, 0, Side::Right, false, 1, 1, 0},
      {"Rope2", 1, 1, Side::Left, false, 1, 1, 0},
      {"Rope2", 1, 1, Side::Right, false, -1, -1, -1},
      {"Rope2", 1, 1, Side::Right, true, 1, 1, 0},
      {"Rope2", 2, 0, Side::Right, false, -1, -1, -1},
      {"Rope6", 1, 0, Side::Left, false, -1, -1, -1},
      {"Rope6", 1, 0, Side::Right, false, 1, 5, 0},
      {"Rope6", 1, 2, Side::Left, false, 2, 5, 1},
      {"Rope6", 1, 2, Side::Right, false, 3, 5, 2},
      {"Rope6", 1, 5, Side::Left, false, 5, 5, 4},
      {"Rope6", 1, 5, Side::Right, false, -1, -1, -1},
      {"Rope6", 1, 5, Side::Right, true, 5, 5, 4},
      {"Rope6", 2, 0, Side::Right, false, 2, 5, 1},
      {"Rope6", 2, 5, Side::Left, false, 4, 5, 3},
      {"Rope6", 2, 5, Side::Right, true, 4, 5, 3},
      {"Rope6", 3, 1, Side::Right, false, 3, 5, 2},
  };
  for (const CutCase& c : cases) {
    SCOPED_TRACE(std::string(c.rope) + " shortest " + std::to_string(c.shortest) + " link " + std::to_string(c.link) +
                 (c.side == Side::Left ? " left" : " right") + (c.isLastElement ? " last" : ""));
    // A cut changes the rope for good, so each case starts from a newly built level.
    engine::DestroyImmediate(level);
    level = Load(piecestest::kFixtures, "rope_cases")->Instantiate();
    Frames(1);
    Rope* rope = RopeNamed(c.rope);
    ASSERT_NE(rope, nullptr);
    rope->shortestNodeCount = c.shortest;
    const std::vector<std::string> before = LinkNames(rope);
    Cut(rope, c.link, c.side, c.isLastElement);
    Frames(1);
    const std::vector<Rope*> pieces = Pieces(c.rope);
    if (c.rightFrom < 0) {
      ASSERT_EQ(pieces.size(), 1u);
      EXPECT_EQ(LinkNames(rope), before);
      EXPECT_FALSE(rope->isSubCut);
      EXPECT_FALSE(rope->IsComplete);
      continue;
    }
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0], rope);
    EXPECT_EQ(LinkNames(rope), Names(c.rightFrom, c.rightTo));
    EXPECT_EQ(LinkNames(pieces[1]), Names(0, c.leftTo));
    EXPECT_TRUE(rope->isSubCut && pieces[1]->isSubCut);
    // The original alone is marked complete, which tells it apart from the copy although both are
    // marked as sub cuts.
    EXPECT_TRUE(rope->IsComplete);
    EXPECT_FALSE(pieces[1]->IsComplete);
    // No joint is left pointing at a link of the other piece.
    for (Rope* piece : pieces)
      for (const auto& n : piece->GetNodes())
        for (engine::Joint2D* j : n->GetComponents<engine::Joint2D>())
          if (engine::Rigidbody2D* other = j->connectedBody.get()) {
            EXPECT_EQ(other->GetComponentInParent<Rope>(), piece) << n->gameObject()->name();
          }
  }
}

TEST_F(RopeTest, TheCopyMovesOnAsTheCutLinksDid) {
  Rope* rope = RopeNamed("Rope6");
  const auto links = rope->GetNodes();
  for (std::size_t i = 0; i < links.size(); ++i) {
    // Each link gets its own speed and spin, so a copy that took them from the wrong link would
    // show.
    links[i]->rb->velocity(Vector2(1.0f + static_cast<float>(i), -2.0f));
    links[i]->rb->angularVelocity(30.0f * static_cast<float>(i));
    links[i]->rb->constraints = engine::RigidbodyConstraints2D::FreezeRotation;
  }
  // The gap after link 3 gives the copy links 0 to 3. No frame runs before the checks, so physics
  // cannot alter the speeds in between.
  Cut(rope, 3, Side::Right);
  const std::vector<Rope*> pieces = Pieces("Rope6");
  ASSERT_EQ(pieces.size(), 2u);
  const auto copyLinks = pieces[1]->GetNodes();
  ASSERT_EQ(copyLinks.size(), 4u);
  for (std::size_t i = 0; i < copyLinks.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_FLOAT_EQ(copyLinks[i]->rb->velocity().x, 1.0f + static_cast<float>(i));
    EXPECT_FLOAT_EQ(copyLinks[i]->rb->angularVelocity(), 30.0f * static_cast<float>(i));
  }
  // links was copied before the cut, so this covers all six original links, including the four
  // that the rope gave up.
  for (const auto& n : links) EXPECT_EQ(n->rb->constraints, engine::RigidbodyConstraints2D::None);
}

TEST_F(RopeTest, HeldEndsDecideWhichPiecesFadeAndWhen) {
  struct Case {
    const char* rope;
    float rightGone, leftGone;  // seconds after the cut; 0: stays
  };
  // A piece fades when the end it lost was held. HeldFirst keeps its left piece, still hanging
  // from the first link, and drops the right one; HeldLast does the reverse. With both ends held
  // both pieces go, and with neither held both stay. A weld counts like a pivot.
  const Case cases[] = {
      {"HeldBoth", 0.25f, 4.0f},
      {"HeldFirst", 0.25f, 0.0f},
      {"WeldedFirst", 0.25f, 0.0f},
      {"HeldLast", 0.0f, 4.0f},
      {"HeldNeither", 0.0f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rope);
    Rope* rope = RopeNamed(c.rope);
    ASSERT_NE(rope, nullptr);
    Cut(rope, 2, Side::Right);
    std::vector<Rope*> pieces = Pieces(c.rope);
    ASSERT_EQ(pieces.size(), 2u);
    // The pieces are destroyed during the loop, so they are watched through references that turn
    // null then; the raw pointers would dangle.
    engine::Ref<Rope> right(pieces[0]), left(pieces[1]);
    // The flags are read before a frame has run, so the cut itself has to set them.
    EXPECT_EQ(right->isFadingOut, c.rightGone > 0.0f);
    EXPECT_EQ(left->isFadingOut, c.leftGone > 0.0f);
    // A fading piece weighs almost nothing and takes no further cut.
    if (c.rightGone > 0.0f) {
      EXPECT_FLOAT_EQ(right->GetNodes().front()->rb->mass, Rope::kFadeMass);
      // Without the fading check this would split the right piece again and give a third one.
      Cut(right.get(), 1, Side::Right);
      EXPECT_EQ(Pieces(c.rope).size(), 2u);
    }
    float t = 0.0f;
    bool rightSeen = false, leftSeen = false;
    // The slowest fade ends at 4 s, so 5 s also shows that the pieces meant to stay are still
    // there well after it.
    for (int frame = 0; frame < 300; ++frame) {  // 5 s
      Frames(1);
      t += gametest::kFrame;
      // Within 0.05 s of the expected time, three frames either way, the piece may be there or
      // gone. The seen flag records that it did go, which the checks after the loop need.
      const auto check = [&](const engine::Ref<Rope>& piece, float gone, bool& seen, const char* which) {
        if (gone <= 0.0f) {
          EXPECT_TRUE(piece) << which << " went at " << t;
          return;
        }
        if (t < gone - 0.05f) {
          EXPECT_TRUE(piece) << which << " went early, at " << t;
        }
        if (t > gone + 0.05f) {
          EXPECT_FALSE(piece) << which << " still there at " << t;
        }
        if (!piece) seen = true;
      };
      check(right, c.rightGone, rightSeen, "right");
      check(left, c.leftGone, leftSeen, "left");
      // Stops at the first failure, as the same message would otherwise repeat on every remaining
      // frame.
      if (::testing::Test::HasFailure()) break;
    }
    EXPECT_EQ(rightSeen, c.rightGone > 0.0f);
    EXPECT_EQ(leftSeen, c.leftGone > 0.0f);
  }
}

TEST_F(RopeTest, ASpriteDrawnRopeFadesItsLinksWithoutTheDelay) {
  Rope* rope = RopeNamed("HeldBoth");
  rope->useLineRenderer = false;
  // Changing useLineRenderer does not switch the renderers by itself here; this call turns the
  // link sprites on and the line off.
  rope->RefreshVisuals();
  for (const auto& n : rope->GetNodes()) EXPECT_TRUE(n->rend->enabled());
  EXPECT_FALSE(rope->lr->enabled());
  Cut(rope, 2, Side::Right);
  std::vector<Rope*> pieces = Pieces("HeldBoth");
  ASSERT_EQ(pieces.size(), 2u);
  engine::Ref<Rope> right(pieces[0]), left(pieces[1]);
  // The sprites are held by reference too, since they go away with their piece.
  engine::Ref<engine::SpriteRenderer> sprite(right->GetNodes().front()->rend.get());
  engine::Ref<engine::SpriteRenderer> leftSprite(left->GetNodes().front()->rend.get());
  int rightFrames = 0, leftFrames = 0;
  for (int frame = 1; frame <= 120 && (right || left); ++frame) {
    Frames(1);
    // Three frames are 0.05 s, a third of the right piece's fade but only a thirtieth of the
    // left's, hence the looser alpha limit for the left.
    if (frame == 3) {
      ASSERT_TRUE(sprite && leftSprite);  // both fading at once, without the delays
      EXPECT_LT(sprite->color.a, 0.95f);
      EXPECT_LT(leftSprite->color.a, 0.99f);
    }
    // Keeps the last frame on which the piece still existed, which is its lifetime in frames.
    if (right) rightFrames = frame;
    if (left) leftFrames = frame;
  }
  // The line-drawn rope takes 0.25 s and 4 s for the same two pieces; here just the fade itself
  // remains.
  EXPECT_NEAR(rightFrames, 9, 2);  // 0.15 s
  EXPECT_NEAR(leftFrames, 90, 2);  // 1.5 s
}

TEST_F(RopeTest, EachRopeDrawsItsOwnLine) {
  struct Case {
    const char* rope;
    std::size_t points;
    float ropeLength;
  };
  // From two links up there is one point per link. A single link still needs two points to make a
  // line, and its length value is 1 rather than 0; six links give 5, one per gap.
  for (const Case& c : {Case{"Rope1", 2, 1.0f}, Case{"Rope2", 2, 1.0f}, Case{"Rope6", 6, 5.0f}}) {
    SCOPED_TRACE(c.rope);
    Rope* rope = RopeNamed(c.rope);
    ASSERT_TRUE(rope->isLineRendering());
    EXPECT_EQ(rope->lr->positions.size(), c.points);
    EXPECT_FLOAT_EQ(rope->lr->GetMaterialFloat("_RopeLength"), c.ropeLength);
    // The line stands in for the link sprites, so both must not be drawn together.
    for (const auto& n : rope->GetNodes()) EXPECT_FALSE(n->rend->enabled());
  }
  // A lone link draws its own length stretched by nodeLineLengthFactor, in the rope's space.
  Rope* lone = RopeNamed("Rope1");
  lone->nodeLineLengthFactor = 2.0f;
  lone->UpdateLineRenderer();
  const Vector3 a = lone->lr->positions[0], b = lone->lr->positions[1];
  // The link is 0.3 long, doubled by the factor to 0.6, and the stretch is even on both sides, so
  // the middle stays on the link.
  EXPECT_NEAR(std::hypot(b.x - a.x, b.y - a.y), 0.6f, 1e-4f);
  const Vector3 centre = lone->GetNodes().front()->transform()->localPosition();
  EXPECT_NEAR((a.x + b.x) / 2.0f, centre.x, 1e-4f);
  // Without its line drawn a rope keeps no points; the width follows the factor.
  lone->useLineRenderer = false;
  lone->UpdateLineRenderer();
  EXPECT_TRUE(lone->lr->positions.empty());
  lone->lineWidthMultiplier = 0.5f;
  lone->SetLineWidth(3.0f);
  // A width of 3 times the multiplier of 0.5 gives 1.5.
  EXPECT_FLOAT_EQ(lone->lr->widthMultiplier, 1.5f);
}

TEST_F(RopeTest, BridgesFillTheGapsAndGoWithTheirJoint) {
  Rope* rope = RopeNamed("Bridged");
  const auto links = rope->GetNodes();
  ASSERT_EQ(links.size(), 6u);
  // A bridge belongs to the later link of a pair, so the first link has none.
  EXPECT_FALSE(links[0]->stretchBridge);
  for (std::size_t i = 1; i < links.size(); ++i) {
    StretchBridge* b = links[i]->stretchBridge.get();
    ASSERT_NE(b, nullptr) << i;
    EXPECT_EQ(b->thisNode.get(), links[i].get());
    EXPECT_EQ(b->thatNode.get(), links[i - 1].get());
    EXPECT_FALSE(b->capCol->isTrigger);
    EXPECT_EQ(b->capCol->direction, engine::CapsuleDirection2D::Horizontal);
    // The capsule reaches the ends of both links it joins; if it collided with them it would push
    // them apart.
    EXPECT_TRUE(engine::Physics2D::GetIgnoreCollision(b->capCol.get(), links[i]->col.get()));
    EXPECT_TRUE(engine::Physics2D::GetIgnoreCollision(b->capCol.get(), links[i - 1]->col.get()));
  }
  // Pulled apart, the capsule spans from this link's left end to the other's right end.
  links[3]->transform()->localPosition(links[3]->transform()->localPosition() + Vector3(0.2f, 0.0f, 0.0f));
  // LateUpdate is called directly, since a whole frame would also run physics and let the hinges
  // pull the link back.
  links[3]->stretchBridge->LateUpdate();
  const auto* cap = links[3]->stretchBridge->capCol.get();
  // In link 3's space its left end is at -0.15 and the right end of link 2, now 0.2 further off,
  // at -0.35. The capsule is therefore 0.2 long with its centre at -0.25.
  EXPECT_NEAR(cap->size.x, 0.2f, 1e-3f);
  EXPECT_NEAR(cap->offset.x, -0.25f, 1e-3f);
  // A cut removes the joint between links 2 and 3, and the bridge of link 3 with it.
  Cut(rope, 2, Side::Right);
  // The bridge goes once frames have run after its joint is removed, not necessarily within the
  // cut.
  Frames(2);
  EXPECT_FALSE(links[3]->stretchBridge);
  EXPECT_TRUE(links[4]->stretchBridge);
  // The copy's bridges were copied with its links and join the copies.
  std::vector<Rope*> pieces = Pieces("Bridged");
  ASSERT_EQ(pieces.size(), 2u);
  const auto copyLinks = pieces[1]->GetNodes();
  ASSERT_EQ(copyLinks.size(), 3u);
  StretchBridge* copied = copyLinks[2]->stretchBridge.get();
  ASSERT_NE(copied, nullptr);
  // The copied bridge has to point at the copy's own link 1, not at the original it was copied
  // from.
  EXPECT_EQ(copied->thatNode.get(), copyLinks[1].get());
  // A count of one shows that no second bridge was added beside the copied one.
  EXPECT_EQ(copied->gameObject()->GetComponents<StretchBridge>().size(), 1u);
}

// Covers the hand shown before the first cut. Whether a rope gets one is settled while the level
// starts up, so a test has to set the GameData flags before calling MakeLevel.
class RopeHandTest : public RopeTest {
 protected:
  void SetUp() override {
    // Calls the base fixture and not RopeTest's own SetUp, which would mark the first cut as done
    // and load the level before a test can set its flags.
    piecestest::SceneTest::SetUp();
    ASSERT_NE(Place("fx_manager", Vector3()), nullptr);
  }
  void MakeLevel() {
    level = Load(piecestest::kFixtures, "rope_cases")->Instantiate();
    ASSERT_NE(level, nullptr);
    Frames(1);
  }
  static int HandsShowing() {
    int n = 0;
    for (Hand* h : engine::FindObjectsOfType<Hand>(false)) n += h->gameObject()->activeInHierarchy() ? 1 : 0;
    return n;
  }
};

TEST_F(RopeHandTest, TheFirstCutHandShowsInTheNormalGameUntilARopeIsCut) {
  GameData::IsCutRope(false);
  // With no cut stored yet, this flag alone keeps the hand away.
  GameData::IsPlayNormalGame = false;
  MakeLevel();
  EXPECT_EQ(HandsShowing(), 0);
  EXPECT_FALSE(RopeNamed("Rope6")->hand);
  engine::DestroyImmediate(level);

  GameData::IsPlayNormalGame = true;
  MakeLevel();
  Rope* rope = RopeNamed("Rope6");
  ASSERT_TRUE(rope->hand);
  EXPECT_GT(HandsShowing(), 0);
  EXPECT_FALSE(GameData::IsCutRope());
  Cut(rope, 2, Side::Right);
  // The cut stores the flag and hides the hand at once, with no frame in between.
  EXPECT_TRUE(GameData::IsCutRope());
  EXPECT_FALSE(rope->hand->activeSelf());
  engine::DestroyImmediate(level);

  // Once stored, no rope shows it again.
  MakeLevel();
  EXPECT_FALSE(RopeNamed("Rope6")->hand);
}

TEST_F(RopeHandTest, ARopeGoneWhileItsHandShowsCountsAsCut) {
  GameData::IsCutRope(false);
  GameData::IsPlayNormalGame = true;
  MakeLevel();
  Rope* rope = RopeNamed("Rope2");
  ASSERT_TRUE(rope->hand);
  engine::Ref<SceneObject> hand = rope->hand;
  // Switching the rope off takes the same path as a cut for the hand: the flag is stored and the
  // hand hidden straight away, so it is not left pointing at a rope that is gone.
  rope->gameObject()->SetActive(false);
  EXPECT_TRUE(GameData::IsCutRope());
  EXPECT_FALSE(hand->activeSelf());
}

TEST_F(RopeTest, ACutWithoutARopeIsReported) {
  SceneObject* stray = SceneObject::Create("Stray");
  auto* node = stray->AddComponent<RopeNode>();
  // The node has no Rope above it, so there is nothing to cut; the call must log a single error
  // and return.
  node->CutAt(Vector3(), false);
  EXPECT_EQ(engine::Log::ErrorCount(), 1);
  // Clears the expected error so that it does not stay in the count.
  engine::Log::Reset();
}

}  // namespace
