// Refs, queries, hierarchy and Action: the object-model rules that game code leans on.
#include <gtest/gtest.h>

#include <unordered_set>

#include "platform/engine/Engine.h"

using namespace engine;

namespace {

// Exercises object lifetime, typed lookup, hierarchy, transforms, Action and Guid through their
// public calls. Each fixture test gets its own Runtime, and the objects it creates live inside
// that. Destruction and release are separate steps: DestroyImmediate makes refs read null at once,
// while the memory goes at the next Frame, so lifetime checks look both before and after a frame.
class IClickable {
 public:
  virtual ~IClickable() = default;
  virtual int Clicks() const = 0;
};
class Base : public Behaviour {};
// IClickable is a second base outside the Behaviour chain, so converting a Button pointer to it
// normally changes the address. Pointers must be cast to the same type before they are compared.
class Button : public Base, public IClickable {
 public:
  int Clicks() const override { return 3; }
};

class ObjectModelTest : public ::testing::Test {
 protected:
  Runtime runtime;
};

TEST_F(ObjectModelTest, StaleRefReadsNullAndNewObjectsNeverAlias) {
  SceneObject* a = SceneObject::Create("a");
  Ref<SceneObject> ra(a);
  uint64_t oldId = ra.id();
  DestroyImmediate(a);
  EXPECT_FALSE(ra);
  EXPECT_TRUE(ra == nullptr);
  EXPECT_TRUE(ra.IsStale());
  EXPECT_THROW(ra->name(), NullReferenceError);
  runtime.Frame(0.016f);  // memory released; a new object may take the same address
  // Fifty tries give the allocator chances to hand out the old address again. A ref that compared
  // addresses could then match the dead object; the id cannot.
  for (int i = 0; i < 50; ++i) {
    Ref<SceneObject> rb(SceneObject::Create("b"));
    EXPECT_NE(rb.id(), oldId);
    EXPECT_FALSE(ra);
    EXPECT_FALSE(ra == rb);
  }
}

TEST_F(ObjectModelTest, RefEqualityAndHashingFollowObjectIdentity) {
  auto* b = SceneObject::Create("b")->AddComponent<Button>();
  Ref<Button> r1(b);
  Ref<Behaviour> r2(b);
  Ref<IClickable> r3(static_cast<IClickable*>(b));
  EXPECT_TRUE(r1 == r2);
  EXPECT_EQ(r3.id(), r1.id());
  EXPECT_EQ(r3->Clicks(), 3);
  // Equal refs must also hash equally, or the set would keep two entries for one object.
  std::unordered_set<Ref<Behaviour>> set{r1, r2};
  EXPECT_EQ(set.size(), 1u);
}

TEST_F(ObjectModelTest, QueriesByBaseClassAndInterfaceInPreOrder) {
  SceneObject* root = SceneObject::Create("root");
  SceneObject* hidden = SceneObject::Create("hidden", root);
  SceneObject* shown = SceneObject::Create("shown", root);
  hidden->AddComponent<Button>();
  auto* visible = shown->AddComponent<Button>();
  hidden->SetActive(false);
  // The hidden branch comes first in pre-order, so this answer depends on inactive objects being
  // skipped by default.
  EXPECT_EQ(root->GetComponentInChildren<IClickable>(), static_cast<IClickable*>(visible));
  EXPECT_EQ(root->GetComponentsInChildren<Base>().size(), 1u);
  EXPECT_EQ(root->GetComponentsInChildren<Base>(true).size(), 2u);
  EXPECT_EQ(root->GetComponentsInChildren<Base>(true)[0]->gameObject(), hidden);
  // The upward search starts at the object itself, so it finds its own transform and not the
  // root's.
  EXPECT_EQ(shown->GetComponentInParent<Transform>(), shown->transform());
  EXPECT_EQ(FindObjectsOfType<Button>().size(), 1u);
  EXPECT_EQ(FindObjectsOfType<Button>(true).size(), 2u);
  EXPECT_EQ(FindObjectOfType<IClickable>(), static_cast<IClickable*>(visible));
  EXPECT_EQ(visible->GetTypeName(), "Button");
}

TEST_F(ObjectModelTest, HierarchyPathsSiblingsAndChecks) {
  SceneObject* root = SceneObject::Create("root");
  SceneObject* a = SceneObject::Create("a", root);
  SceneObject* b = SceneObject::Create("b", root);
  SceneObject* leaf = SceneObject::Create("leaf", b);
  // Find takes a path below the object and leaves out its own name, whereas a FindByName path
  // starts with the root's name.
  EXPECT_EQ(root->Find("b/leaf"), leaf);
  EXPECT_EQ(root->Find("b/none"), nullptr);
  EXPECT_EQ(SceneObject::FindByName("root/b/leaf"), leaf);
  EXPECT_EQ(SceneObject::FindByName("leaf"), leaf);
  b->SetAsFirstSibling();
  EXPECT_EQ(root->GetChild(0), b);
  // The children were a, b; moving b to the front pushes a from index 0 to 1.
  EXPECT_EQ(a->GetSiblingIndex(), 1);
  EXPECT_THROW(root->GetChild(2), std::out_of_range);
  EXPECT_THROW(root->layer(32), std::out_of_range);
  root->SetParent(leaf);  // refused: would make a cycle
  EXPECT_EQ(root->parent(), nullptr);
  leaf->tag("Player");
  EXPECT_EQ(SceneObject::FindWithTag("Player"), leaf);
}

TEST_F(ObjectModelTest, SetParentKeepsWorldOrLocalPlacement) {
  SceneObject* p = SceneObject::Create("p");
  p->transform()->position(Vector3(10, 0, 0));
  p->transform()->localScale(Vector3(2, 2, 2));
  p->transform()->rotation(Quaternion::Euler(0, 0, 90));
  SceneObject* c = SceneObject::Create("c");
  c->transform()->position(Vector3(10, 2, 0));
  c->SetParent(p, true);
  EXPECT_TRUE(c->transform()->position() == Vector3(10, 2, 0));
  // The world offset from p is (0, 2, 0). Undoing the 90 degree turn gives (2, 0, 0), and dividing
  // by the scale of 2 gives (1, 0, 0).
  EXPECT_TRUE(c->transform()->localPosition() == Vector3(1, 0, 0));
  // World scale stays 1 under a parent scaled by 2, so the local scale has to become 0.5.
  EXPECT_NEAR(c->transform()->lossyScale().x, 1.0f, 1e-5);
  SceneObject* d = SceneObject::Create("d");
  d->transform()->localPosition(Vector3(1, 0, 0));
  // With false the local position (1, 0, 0) is kept and the object jumps in the world, to the
  // place where c already is.
  d->SetParent(p, false);
  EXPECT_TRUE(d->transform()->position() == Vector3(10, 2, 0));
  EXPECT_TRUE(p->transform()->InverseTransformPoint(Vector3(10, 2, 0)) == Vector3(1, 0, 0));
  EXPECT_TRUE(p->transform()->right() == Vector3(0, 1, 0));
}

TEST_F(ObjectModelTest, RectTransformFollowsParentRect) {
  SceneObject* canvas = SceneObject::CreateUI("canvas");
  canvas->rectTransform()->sizeDelta(Vector2(1080, 1920));
  SceneObject* panel = SceneObject::CreateUI("panel", canvas);
  RectTransform* rt = panel->rectTransform();
  rt->anchorMin(Vector2(0, 0));
  rt->anchorMax(Vector2(1, 1));
  rt->sizeDelta(Vector2(-100, -200));
  // With anchors at opposite corners, sizeDelta is added to the parent's size: 1080 - 100 = 980
  // and 1920 - 200 = 1720.
  EXPECT_FLOAT_EQ(rt->rect().width(), 980);
  EXPECT_FLOAT_EQ(rt->rect().height(), 1720);
  canvas->rectTransform()->sizeDelta(Vector2(1000, 1000));  // the parent resizes: the child follows
  EXPECT_FLOAT_EQ(rt->rect().width(), 900);
  // A top-left anchored button: localPosition follows the anchors.
  SceneObject* btn = SceneObject::CreateUI("btn", canvas);
  RectTransform* b = btn->rectTransform();
  b->anchorMin(Vector2(0, 1));
  b->anchorMax(Vector2(0, 1));
  b->anchoredPosition(Vector2(50, -50));
  // The canvas is now 1000 by 1000 around its centre, so its top-left corner is (-500, 500).
  // Adding (50, -50) gives (-450, 450).
  EXPECT_TRUE(b->localPosition() == Vector3(-450, 450, 0));
  b->localPosition(Vector3(0, 0, 0));
  // Writing localPosition works the sum backwards: (0, 0) minus the corner (-500, 500) is (500,
  // -500).
  EXPECT_TRUE(b->anchoredPosition() == Vector2(500, -500));
  // Moving the lower-left offset 50 down grows the rect downwards and leaves the top edge alone.
  b->offsetMin(b->offsetMin() + Vector2(0, -50));
  auto corners = b->GetWorldCorners();
  // Corner 0 is at the bottom and corner 1 at the top. The rect ran from -50 to 50 and now runs
  // from -100 to 50, so its height goes from 100 to 150.
  EXPECT_NEAR(corners[0].y, -100, 1e-3);
  EXPECT_NEAR(corners[1].y, 50, 1e-3);
  EXPECT_NEAR(b->rect().height(), 150, 1e-3);
}

// --- Action ---------------------------------------------------------------------------------------

struct Listener {
  int hits = 0;
  void OnHit(int n) { hits += n; }
};

TEST(ActionTest, RemoveThenAddRegistersOnce) {
  Listener l;
  Action<int> ev;
  auto h = Action<int>::Bind(&l, &Listener::OnHit);
  for (int i = 0; i < 3; ++i) {
    // The first pass has nothing to remove, which must be harmless. Later passes rely on a fresh
    // Bind being equal to h by object and method; otherwise three handlers would pile up and ev(2)
    // would add 6.
    ev -= Action<int>::Bind(&l, &Listener::OnHit);
    ev += h;
  }
  ev(2);
  EXPECT_EQ(l.hits, 2);
  ev -= h;
  EXPECT_FALSE(ev);
}

TEST(ActionTest, LambdaIdentityAndFreeFunctions) {
  static int freeHits = 0;
  struct F {
    static void Hit() { ++freeHits; }
  };
  int lambdaHits = 0;
  Action<> lambda([&] { ++lambdaHits; });
  Action<> ev;
  ev += lambda;
  ev += Action<>(&F::Hit);
  ev += Action<>(&F::Hit);
  // One removal takes away one of the two equal registrations, so freeHits ends the first call at
  // 1.
  ev -= Action<>(&F::Hit);  // a free function compares by address
  ev -= Action<>([&] { ++lambdaHits; });  // a different lambda: nothing removed
  ev();
  EXPECT_EQ(lambdaHits, 1);
  EXPECT_EQ(freeHits, 1);
  // Removal works through the same Action value that was added, so code that wants to unsubscribe
  // a lambda has to keep that value.
  ev -= lambda;
  ev();
  EXPECT_EQ(lambdaHits, 1);
}

TEST(ActionTest, InvocationWalksSnapshot) {
  // A handler that removes itself and one that destroys the emitter: the call finishes safely.
  auto emitter = std::make_unique<Action<>>();
  int first = 0, second = 0, third = 0;
  // Declared before it is assigned, so that the lambda can capture it by reference and later
  // remove the value that was added.
  Action<> self;
  self = Action<>([&] {
    ++first;
    *emitter -= self;
  });
  *emitter += self;
  *emitter += Action<>([&] {
    ++second;
    emitter.reset();
  });
  *emitter += Action<>([&] { ++third; });
  Action<>* raw = emitter.get();
  (*raw)();
  // The third handler runs after the removal and after the emitter is destroyed, so the call must
  // walk a list that outlives the Action.
  EXPECT_EQ(first + second + third, 3);
  EXPECT_EQ(emitter, nullptr);
}

TEST(ActionTest, HandlersOfDestroyedObjectsAreSkipped) {
  Runtime runtime;
  struct Counter : Behaviour {
    int n = 0;
    void Tick() { ++n; }
  };
  auto* c = SceneObject::Create("c")->AddComponent<Counter>();
  Action<> ev = Action<>::Bind(c, &Counter::Tick);
  ev();
  EXPECT_EQ(c->n, 1);
  DestroyImmediate(c->gameObject());
  ev();  // the handler's object is gone: no call into freed memory
  // The second call met a destroyed object whose memory was still held; after this frame the third
  // meets one whose memory is released. The pointer c must not be read from here on.
  runtime.Frame(0.016f);
  ev();
}

TEST_F(ObjectModelTest, GuidsAndTicks) {
  Guid::Seed(7);
  std::string a = Guid::NewGuid().ToString();
  Guid::Seed(7);
  EXPECT_EQ(Guid::NewGuid().ToString(), a);
  // Thirty-two hex digits and four hyphens. This is an ASSERT because the next check indexes into
  // the string.
  ASSERT_EQ(a.size(), 36u);
  // Index 14 follows groups of 8 and 4 digits with their hyphens, and holds the version digit, 4
  // for a random Guid.
  EXPECT_EQ(a[14], '4');
  Guid parsed;
  EXPECT_TRUE(Guid::TryParse(a, parsed));
  EXPECT_EQ(parsed.ToString(), a);
  EXPECT_FALSE(Guid::TryParse("not-a-guid", parsed));
  Environment::SetTickSource([] { return INT32_MIN + 5; });
  EXPECT_EQ(Environment::TickCount(), INT32_MIN + 5);
  // Both overrides were set through static calls, not on the fixture, so the test puts them back
  // itself.
  Environment::SetTickSource(nullptr);
  Guid::ResetSource();
}

}  // namespace
