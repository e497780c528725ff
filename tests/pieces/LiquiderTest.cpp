// Liquid drops meeting other drops: each drop applies only its own entries, answers the other drop's
// layer through any layer of an entry's mask, reacts at most once in its life, survives or is removed
// as the entry says (removed without counting as lost when it melts), and never reacts with itself.
// The game's own pour scene turns water meeting fire into stone without a fault.
#include <string>
#include <vector>

#include "PiecesTestSupport.h"
#include "flow/FxManager.h"
#include "pieces/Ball.h"
#include "pieces/Liquider.h"
#include "platform/engine/physics/Physics2D.h"

using engine::SceneObject;
using engine::Vector3;

namespace {

int32_t Layer(const char* name) { return engine::LayerMask::NameToLayer(name); }
int32_t Mask(std::initializer_list<std::string_view> names) { return engine::LayerMask::GetMask(names); }

void SetLayerAll(SceneObject* obj, int32_t layer) {
  obj->layer(layer);
  for (int i = 0; i < obj->transform()->childCount(); ++i) SetLayerAll(obj->transform()->GetChild(i)->gameObject(), layer);
}

int Count(const char* tag) { return static_cast<int>(SceneObject::FindGameObjectsWithTag(tag).size()); }

class LiquiderTest : public piecestest::SceneTest {
 protected:
  std::shared_ptr<const engine::Template> mark, fxMark;
  void SetUp() override {
    SceneTest::SetUp();
    mark = Fixture("liquid_mark");
    fxMark = Fixture("liquid_fx_mark");
  }
  // A plain drop at a place, on a layer.
  SceneObject* Drop(Vector3 at, const char* layer) {
    SceneObject* obj = Fixture("drop_plain")->Instantiate(at, engine::Quaternion::identity());
    SetLayerAll(obj, Layer(layer));
    return obj;
  }
  LiquidCollision Entry(int32_t mask, bool isNotDestroy, bool isMelt) {
    LiquidCollision e;
    e.layer = mask;
    e.obj = mark;
    e.fx = fxMark;
    e.isNotDestroy = isNotDestroy;
    e.isMelt = isMelt;
    return e;
  }
  static Liquider* LiquiderOf(SceneObject* drop) { return drop->GetComponentInChildren<Liquider>(true); }
};

struct ReactionCase {
  const char* name;
  std::vector<std::vector<std::string_view>> masks;  // one entry per mask
  bool isNotDestroy;
  bool isMelt;
  const char* otherLayer;
  bool reacts;
  bool staysActive;
  int outEvents;
};

TEST_F(LiquiderTest, ADropReactsByItsOwnEntriesOnce) {
  const ReactionCase cases[] = {
      {"answers its only layer, survives", {{"Ice"}}, true, false, "Ice", true, true, 0},
      {"a mask of several layers answers each", {{"Poison", "Ice"}}, true, false, "Ice", true, true, 0},
      {"the other layer of that mask", {{"Poison", "Ice"}}, true, false, "Poison", true, true, 0},
      {"another layer is ignored", {{"Poison"}}, true, false, "Ice", false, true, 0},
      {"removed and lost", {{"Ice"}}, false, false, "Ice", true, false, 1},
      {"removed by melting is not lost", {{"Ice"}}, false, true, "Ice", true, false, 0},
      {"two matching entries react once", {{"Ice"}, {"Ice", "Poison"}}, true, false, "Ice", true, true, 0},
  };
  for (const ReactionCase& c : cases) {
    SCOPED_TRACE(c.name);
    SceneObject* a = Drop(Vector3(0.0f, 0.0f, 0.0f), "Ball");
    SceneObject* b = Drop(Vector3(0.05f, 0.0f, 0.0f), c.otherLayer);
    Liquider* la = LiquiderOf(a);
    ASSERT_NE(la, nullptr);
    ASSERT_EQ(la->Ball(), a->GetComponent<Ball>());
    for (const auto& m : c.masks) {
      int32_t mask = 0;
      for (std::string_view n : m) mask |= Mask({n});
      la->liquidCollisons.push_back(Entry(mask, c.isNotDestroy, c.isMelt));
    }
    int outs = 0;
    a->GetComponent<Ball>()->ActionBallOut += [&outs](Ball*) { ++outs; };
    // Each case starts a fresh burst for the effect throttle.
    FxManager::Instance()->fxCurrent.reset();
    const int marksBefore = Count("Stone");
    const int fxBefore = Count("Box");

    Frames(10);

    EXPECT_EQ(la->IsChange(), c.reacts);
    EXPECT_EQ(a->activeSelf(), c.staysActive);
    EXPECT_EQ(outs, c.outEvents);
    EXPECT_EQ(a->GetComponent<Ball>()->IsOutBound(), c.outEvents == 1);
    EXPECT_EQ(Count("Stone") - marksBefore, c.reacts ? 1 : 0);
    EXPECT_EQ(Count("Box") - fxBefore, c.reacts ? 1 : 0);
    // The other drop has no entries: it never reacts.
    EXPECT_FALSE(LiquiderOf(b)->IsChange());
    engine::Destroy(a);
    engine::Destroy(b);
    Frames(1);
  }
}

TEST_F(LiquiderTest, AReactedDropIgnoresEveryLaterLiquid) {
  SceneObject* a = Drop(Vector3(0.0f, 0.0f, 0.0f), "Ball");
  Liquider* la = LiquiderOf(a);
  la->liquidCollisons.push_back(Entry(Mask({"Ice"}), true, false));
  la->liquidCollisons.push_back(Entry(Mask({"Poison"}), true, false));
  Drop(Vector3(0.05f, 0.0f, 0.0f), "Ice");
  Frames(5);
  ASSERT_TRUE(la->IsChange());
  ASSERT_EQ(Count("Stone"), 1);

  // A drop answered by the other entry, and a direct second contact: nothing more.
  SceneObject* later = Drop(Vector3(-0.05f, 0.0f, 0.0f), "Poison");
  Frames(5);
  la->OnLiquidEnter(later->transform()->Find("Liquid")->gameObject());
  EXPECT_EQ(Count("Stone"), 1);
  EXPECT_TRUE(a->activeSelf());
}

TEST_F(LiquiderTest, TwoLiquidsOfOneBallNeverReact) {
  SceneObject* a = Drop(Vector3(0.0f, 0.0f, 0.0f), "Ball");
  Liquider* la = LiquiderOf(a);
  la->liquidCollisons.push_back(Entry(Mask({"Ball"}), false, false));
  // A second liquid child under the same ball, as a drop built of two parts.
  SceneObject* twin = Fixture("drop_plain")->Instantiate(Vector3(), engine::Quaternion::identity());
  SceneObject* twinLiquid = twin->transform()->Find("Liquid")->gameObject();
  twinLiquid->transform()->SetParent(a->transform());
  engine::Destroy(twin);
  Frames(5);
  la->OnLiquidEnter(twinLiquid);
  // Its own object too.
  la->OnLiquidEnter(la->gameObject());
  EXPECT_FALSE(la->IsChange());
  EXPECT_TRUE(a->activeSelf());
  EXPECT_EQ(Count("Stone"), 0);
}

TEST_F(LiquiderTest, AnObjectWithoutLiquidIsNoReaction) {
  SceneObject* a = Drop(Vector3(0.0f, 0.0f, 0.0f), "Ball");
  Liquider* la = LiquiderOf(a);
  la->liquidCollisons.push_back(Entry(Mask({"Ball", "Ground"}), false, false));
  SceneObject* wall = SceneObject::Create("Wall");
  wall->layer(Layer("Ground"));
  la->OnLiquidEnter(wall);
  la->OnLiquidEnter(nullptr);
  EXPECT_FALSE(la->IsChange());
}

// The game's water and fire drops: water falling on a pile of fire leaves stone where they meet and
// puts the fire out. Fire drops pass through one another.
TEST_F(LiquiderTest, WaterFallingOnFireLeavesStone) {
  ASSERT_NE(Place("fx_manager", Vector3()), nullptr);
  SceneObject* floor = SceneObject::Create("Floor");
  floor->layer(Layer("Ground"));
  floor->transform()->position(Vector3(0.0f, -1.0f, 0.0f));
  floor->AddComponent<engine::BoxCollider2D>()->size = engine::Vector2(4.0f, 0.2f);
  std::vector<engine::Ref<Ball>> fires, waters;
  for (int i = 0; i < 8; ++i) {
    fires.emplace_back(Place("liquid_fire", Vector3(-0.4f + 0.1f * static_cast<float>(i), -0.8f, 0.0f))->GetComponent<Ball>());
    waters.emplace_back(Place("liquid_water", Vector3(-0.4f + 0.1f * static_cast<float>(i), 0.0f, 0.0f))->GetComponent<Ball>());
  }
  const int fire = Layer("Fire");
  EXPECT_TRUE(engine::Physics2D::GetIgnoreLayerCollision(fire, fire));
  auto burning = [&fires] {
    int n = 0;
    for (const auto& f : fires)
      if (f && f->gameObject()->activeInHierarchy()) ++n;
    return n;
  };
  ASSERT_TRUE(StepUntil([&] { return burning() == 0; }, 180)) << burning() << " fire drops left";
  int stones = 0;
  for (engine::Transform* t : engine::FindObjectsOfType<engine::Transform>())
    if (t->gameObject()->name().rfind("LiquidStoneBlock", 0) == 0) ++stones;
  EXPECT_GT(stones, 0);
  // Put out by melting, fire is never counted as lost; water burnt by fire is.
  for (const auto& f : fires) EXPECT_FALSE(f->IsOutBound());
}

}  // namespace
