// Object utilities over real objects: the bounds rules (a zero box is replaced, switched-off parts
// count only when asked, an object without parts pulls in the origin), 3D collider boxes, rows laid
// out by DistributeObjects, typed clearing, markers, copied 3D body settings and wrapped indexes.
#include "data/util/ObjectUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Components.h"
#include "platform/engine/render/SpriteAssets.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "tests/support/TemplateScene.h"

namespace {

using engine::Bounds;
using engine::Vector3;

// The folder serves both as the sprite root and as the place the unit_block template is loaded
// from.
const std::string kFixtures = std::string(NESTWICK_TEST_DIR) + "/util/fixtures";

// Negative values wrap from the end: -1 of 5 gives 4, and -10 of 5 gives 0, not 5. INT32_MIN has
// no positive counterpart in an int, so it must not be negated on the way; its remainder by 7 is
// -2, and adding 7 gives 5. A length of 0 or less yields 0 instead of dividing.
TEST(ObjectUtilsMathTest, RepeatAveragesAndPoints) {
  const std::pair<std::pair<int, int>, int> cases[] = {{{-1, 5}, 4},  {{7, 5}, 2},         {{3, 0}, 0}, {{3, -2}, 0},
                                                       {{-10, 5}, 0}, {{INT32_MIN, 7}, 5}, {{4, 3}, 1}};
  for (auto [in, out] : cases) EXPECT_EQ(ObjectUtils::Repeat(in.first, in.second), out) << in.first << "," << in.second;
  const std::vector<char> three{'a', 'b', 'c'};
  EXPECT_EQ(ObjectUtils::GetRepeat(three, 4), 'b');
  EXPECT_EQ(ObjectUtils::GetRepeat(three, -1), 'c');
  // Repeat answers 0 for a length of 0, but an empty list has no element 0, so the look-up still
  // throws.
  EXPECT_THROW(ObjectUtils::GetRepeat(std::vector<char>{}, 0), IndexOutOfRangeException);

  EXPECT_EQ(ObjectUtils::AverageVectors(nullptr), Vector3(0, 0, 0));
  const std::vector<Vector3> none;
  EXPECT_EQ(ObjectUtils::AverageVectors(&none), Vector3(0, 0, 0));
  const std::vector<Vector3> pts{Vector3(0, 0, 0), Vector3(2, 4, -6), Vector3(1, -1, 0)};
  // The sums are 3, 3 and -6, each divided by the three points.
  EXPECT_EQ(ObjectUtils::AverageVectors(&pts), Vector3(1, 1, -2));
  const Bounds box = ObjectUtils::GetBounds(pts);
  // Each axis is measured on its own: the lowest y comes from the third point and the lowest z
  // from the second.
  EXPECT_EQ(box.min(), Vector3(0, -1, -6));
  EXPECT_EQ(box.max(), Vector3(2, 4, 0));
  EXPECT_EQ(ObjectUtils::GetBounds(none), Bounds());
  // Nothing of the source rectangle survives: the corner is the centre minus half the new size, 1
  // - 4 / 2 = -1 and 1 - 2 / 2 = 0.
  EXPECT_EQ(ObjectUtils::FromCenter(engine::Rect(9, 9, 9, 9), engine::Vector2(1, 1), engine::Vector2(4, 2)),
            engine::Rect(-1, 0, 4, 2));
}

class ObjectUtilsTest : public ::testing::Test, protected gametest::TemplateScene {
 protected:
  void SetUp() override {
    app::Components();
    engine::Sprites::SetRoot(kFixtures);
  }
  // The sprite root is shared by the whole process, so it is put back for the tests that follow.
  void TearDown() override { engine::Sprites::SetRoot(NESTWICK_ASSETS_DIR); }

  // Returns null when the template cannot be loaded, so callers assert on the result before using
  // it. The position is set after parenting and in world space, so a parent's own offset does not
  // shift the block.
  engine::SceneObject* Unit(Vector3 at, engine::SceneObject* parent = nullptr) {
    auto t = Load(kFixtures, "unit_block");
    engine::SceneObject* o = t ? t->Instantiate(parent) : nullptr;
    if (o) o->transform()->position(at);
    return o;
  }
};

TEST_F(ObjectUtilsTest, RendererBoundsFollowTheCountingRules) {
  engine::SceneObject* root = engine::SceneObject::Create("root");
  root->transform()->position(Vector3(50, 50, 0));
  // The root's own renderer draws nothing: a zero box, replaced by the first real one.
  root->AddComponent<engine::SpriteRenderer>();
  engine::SceneObject* a = Unit(Vector3(3, 0, 0), root);
  engine::SceneObject* b = Unit(Vector3(6, 2, 0), root);
  ASSERT_TRUE(a && b);
  Bounds box = ObjectUtils::GetRendererBounds(root, false);
  // Blocks are one unit wide and centred on their position: 3 - 0.5 = 2.5 on the left and 6 + 0.5
  // = 6.5 on the right.
  EXPECT_EQ(box.min(), Vector3(2.5f, -0.5f, 0));  // no trace of (50, 50)
  EXPECT_EQ(box.max(), Vector3(6.5f, 2.5f, 0));

  b->GetComponent<engine::Renderer>()->enabled(false);
  box = ObjectUtils::GetRendererBounds(root, false);
  EXPECT_EQ(box.max(), Vector3(3.5f, 0.5f, 0));
  EXPECT_EQ(ObjectUtils::GetRendererBounds(root, true).max(), Vector3(6.5f, 2.5f, 0));
  // Switched back on so that the next checks see one cause at a time: an inactive object whose
  // renderer is enabled.
  b->GetComponent<engine::Renderer>()->enabled(true);
  b->SetActive(false);
  EXPECT_EQ(ObjectUtils::GetRendererBounds(root, false).max(), Vector3(3.5f, 0.5f, 0));
  EXPECT_EQ(ObjectUtils::GetRendererBounds(root, true).max(), Vector3(6.5f, 2.5f, 0));

  // A measure of the caller's own.
  const std::function<Bounds(engine::Renderer*)> point = [](engine::Renderer* r) {
    return Bounds(r->transform()->position(), Vector3(0, 0, 0));
  };
  // Every point box has zero size, so each one replaces the one before: only the last is left.
  const Bounds centres = ObjectUtils::GetBounds<engine::Renderer>(root, true, point);
  // The last box belongs to b, which is still inactive; it counts because the call passed true.
  EXPECT_EQ(centres.min(), Vector3(6, 2, 0));
  EXPECT_EQ(centres.max(), Vector3(6, 2, 0));

  // Over several objects: one without renderers adds the empty box, pulling the origin in.
  engine::SceneObject* bare = engine::SceneObject::Create("bare");
  const Bounds both = ObjectUtils::GetBounds<engine::Renderer>(false, {}, {a, nullptr, bare});
  // Block a alone would start at x = 2.5. The empty box of bare sits at the origin and stretches
  // the minimum to 0, while the null entry adds nothing.
  EXPECT_EQ(both.min(), Vector3(0, -0.5f, 0));
  EXPECT_EQ(both.max(), Vector3(3.5f, 0.5f, 0));
  EXPECT_EQ(ObjectUtils::GetRendererBounds(bare, false), Bounds());
}

TEST_F(ObjectUtilsTest, ColliderBoundsOfInert3DBoxesAnd2DColliders) {
  engine::SceneObject* crate = engine::SceneObject::Create("crate");
  crate->transform()->position(Vector3(1, 1, 1));
  crate->transform()->localScale(Vector3(2, 2, 2));
  auto* box = crate->AddComponent<engine::BoxCollider>();
  box->center = Vector3(0.5f, 0, 0);
  const Bounds b = ObjectUtils::GetColliderBounds(crate, false);
  // The collider's centre is local, so the scale applies before the position: 0.5 * 2 + 1 = 2 on
  // x. The unit-sized box doubles to 2 on each axis in the same way.
  EXPECT_EQ(b.center(), Vector3(2, 1, 1));
  EXPECT_EQ(b.size(), Vector3(2, 2, 2));
  box->enabled(false);
  EXPECT_EQ(ObjectUtils::GetColliderBounds(crate, false), Bounds());
  EXPECT_EQ(ObjectUtils::GetColliderBounds(crate, true).center(), Vector3(2, 1, 1));
  // The crate carries a 3D collider and no 2D one, so the 2D measure finds nothing even with
  // switched-off parts included.
  EXPECT_EQ(ObjectUtils::GetCollider2DBounds(crate, true), Bounds());

  auto* from = crate->AddComponent<engine::Rigidbody>();
  from->mass = 3;
  from->drag = 0.5f;
  from->angularDrag = 0.2f;
  from->constraints = engine::RigidbodyConstraints::FreezeRotation;
  from->freezeRotation = true;
  from->useGravity = false;
  from->isKinematic = true;
  from->collisionDetectionMode = engine::CollisionDetectionMode::ContinuousSpeculative;
  auto* to = engine::SceneObject::Create("copy")->AddComponent<engine::Rigidbody>();
  // The first body is the source and the second receives the settings. The checks go field by
  // field, so a setting left out of the copy shows up by name.
  ObjectUtils::CopyRigidbody(from, to);
  EXPECT_EQ(to->mass, 3);
  EXPECT_EQ(to->drag, 0.5f);
  EXPECT_EQ(to->angularDrag, 0.2f);
  EXPECT_EQ(to->constraints, engine::RigidbodyConstraints::FreezeRotation);
  EXPECT_TRUE(to->freezeRotation);
  EXPECT_FALSE(to->useGravity);
  EXPECT_TRUE(to->isKinematic);
  EXPECT_EQ(to->collisionDetectionMode, engine::CollisionDetectionMode::ContinuousSpeculative);
}

TEST_F(ObjectUtilsTest, DistributeObjectsLaysFourUnitsInTwoRowsCentredOnTheParent) {
  engine::SceneObject* parent = engine::SceneObject::Create("parent");
  parent->transform()->position(Vector3(10, 20, 0));
  std::vector<engine::SpriteRenderer*> items;
  for (int i = 0; i < 4; ++i) {
    // The starting places are scattered, x = 0, -7, -14 and -21, so that a block which is not
    // moved fails the comparison.
    engine::SceneObject* u = Unit(Vector3(static_cast<float>(-7 * i), 3, 0), parent);
    ASSERT_NE(u, nullptr);
    items.push_back(u->GetComponent<engine::SpriteRenderer>());
  }
  ObjectUtils::DistributeObjects(items, parent->transform(), engine::Vector2(0, 0), 0.0f);
  // Rows of width 2 (the root of 4), the second above the first, the group centred on (10, 20).
  const Vector3 expected[] = {Vector3(9.5f, 19.5f, 0), Vector3(10.5f, 19.5f, 0), Vector3(9.5f, 20.5f, 0),
                              Vector3(10.5f, 20.5f, 0)};
  // Items fill a row from left to right, beginning with the lower row. The columns lie at 10 - 0.5
  // and 10 + 0.5, the rows at 20 - 0.5 and 20 + 0.5.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(items[i]->transform()->position(), expected[i]) << i;
}

TEST_F(ObjectUtilsTest, ClearChildrenOfTypeTakesTheCarriersAndItself) {
  engine::SceneObject* root = Unit(Vector3(0, 0, 0));
  ASSERT_NE(root, nullptr);
  Unit(Vector3(1, 0, 0), root);
  engine::SceneObject* plain = engine::SceneObject::Create("plain", root);
  engine::Ref<engine::SceneObject> rootRef = root, plainRef = plain;
  ObjectUtils::ClearChildrenOfType<engine::SpriteRenderer>(root->transform(), true, false);
  EXPECT_FALSE(rootRef);  // the root carried one too
  // plain has no renderer of its own; it goes because its parent, the root, was destroyed.
  EXPECT_FALSE(plainRef);

  engine::SceneObject* keep = engine::SceneObject::Create("keep");
  Unit(Vector3(0, 0, 0), keep);
  engine::SceneObject::Create("plain", keep);
  // With false as the second argument the destruction waits for the end of the frame, so both
  // children are still counted until Frames(1) has run. keep has no renderer and therefore stays.
  ObjectUtils::ClearChildrenOfType<engine::SpriteRenderer>(keep->transform(), false, false);
  EXPECT_EQ(keep->childCount(), 2);
  Frames(1);
  EXPECT_EQ(keep->childCount(), 1);
  EXPECT_EQ(keep->GetChild(0)->name(), "plain");
}

TEST_F(ObjectUtilsTest, MarkersAreFoundByExactLabelAndKeepTheirOwn) {
  DummyBehaviour* first = DummyBehaviour::Create("one", "tag");
  // An object that already has a marker gets that one back, and the label passed here is ignored.
  DummyBehaviour* again = DummyBehaviour::Get(first->gameObject(), "other");
  EXPECT_EQ(again, first);
  EXPECT_EQ(again->label, "tag");
  DummyBehaviour* second = DummyBehaviour::Add(engine::SceneObject::Create("two"), "tag");
  second->gameObject()->SetActive(false);
  DummyBehaviour::Create("three", "Tag");
  EXPECT_EQ(DummyBehaviour::Search("tag"), first);
  // The search by label also returns the inactive marker, and "Tag" is left out because case
  // matters.
  EXPECT_EQ(DummyBehaviour::SearchAll("tag"), (std::vector<DummyBehaviour*>{first, second}));
  EXPECT_EQ(DummyBehaviour::Search("TAG"), nullptr);
  EXPECT_TRUE(second->IsLabel("tag"));
  EXPECT_EQ(ObjectUtils::GetSceneObjectOfType<DummyBehaviour>(), first);
  // Of the three markers, "two" is inactive, which leaves "one" and "three".
  EXPECT_EQ(ObjectUtils::GetObjectsOfType<DummyBehaviour>(true, true).size(), 2u);  // active ones
  EXPECT_TRUE(ObjectUtils::GetObjectsOfType<DummyBehaviour>(false, true).empty());
  EXPECT_EQ(AssetUtils::FindAllAssets<DummyBehaviour>().size(), 3u);
  EXPECT_EQ(AssetUtils::FindAllAssetComponents<DummyBehaviour>().size(), 3u);

  engine::Ref<DummyBehaviour> found;
  ObjectUtils::AutoGet(static_cast<engine::Component*>(first), found, GetDir::Self, false);
  EXPECT_EQ(found.get(), first);
  engine::SceneObject* child = engine::SceneObject::Create("child", first->gameObject());
  auto* childMarker = DummyBehaviour::Add(child, "kid");
  // found still points at first from the call above, so this also shows that AutoGet replaces a
  // reference that is already filled.
  ObjectUtils::AutoGet(static_cast<engine::Component*>(childMarker), found, GetDir::Parent, false);
  EXPECT_EQ(found.get(), childMarker);  // its own object comes first
  // The child has a marker as well, but a downward search starts at the object itself.
  ObjectUtils::AutoGet(static_cast<engine::Component*>(first), found, GetDir::Child, false);
  EXPECT_EQ(found.get(), first);
  engine::Ref<engine::Rigidbody> body;
  // No object here has a body, and a search without a match leaves the reference empty.
  ObjectUtils::AutoGet(static_cast<engine::Component*>(first), body, GetDir::Child, true);
  EXPECT_FALSE(body);
}

TEST_F(ObjectUtilsTest, InstantiatePrefabPlacesTheCopyUnderTheParent) {
  auto t = Load(kFixtures, "unit_block");
  ASSERT_TRUE(t);
  engine::SceneObject* parent = engine::SceneObject::Create("parent");
  engine::SceneObject* copy = ObjectUtils::InstantiatePrefab(t, parent->transform(), true);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->parent(), parent);
  // Without a parent the copy becomes a top-level object.
  EXPECT_EQ(ObjectUtils::InstantiatePrefab(t, nullptr, false)->parent(), nullptr);
}

}  // namespace
