// The object pool: reuse before making new, the lifecycle calls a pooled object sees, where released
// objects go, prewarming, refusals, and objects destroyed while pooled or handed out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/object/ObjectPool.h"

using namespace engine;

namespace {

// Drives an ObjectPool whose factory builds a logging object, and checks it through the lifecycle
// log, the number of objects made and the pool's own counts. Tests call Get and Release, then
// Take, which empties the log so that the next expected list holds only newer calls. Destroy takes
// effect at the end of a frame, so checks on destroyed objects run a Frame first.
class Pooled : public Behaviour {
 public:
  std::vector<std::string>* log = nullptr;
  Vector3 positionAtEnable;
  void Awake() override { Note("Awake"); }
  void OnEnable() override {
    // Recorded here because a position read after Get returns would look right even if it had been
    // set too late for OnEnable.
    positionAtEnable = transform()->position();
    Note("OnEnable");
  }
  void OnDisable() override { Note("OnDisable"); }

 private:
  void Note(const char* what) {
    if (log) log->push_back(what);
  }
};

class ObjectPoolTest : public ::testing::Test {
 protected:
  std::vector<std::string> log;  // outlives the runtime, whose teardown still disables objects
  int made = 0;
  Runtime runtime;
  // Members are destroyed in reverse order, so the pool goes while the runtime still exists.
  ObjectPool pool{[this](SceneObject* parent) {
                    ++made;
                    SceneObject* o = SceneObject::Create("Coin", parent);
                    // The log is attached only after AddComponent returns, yet tests expect Awake
                    // in it. The parent passed in must therefore keep the object inactive until it
                    // is handed out.
                    o->AddComponent<Pooled>()->log = &log;
                    return o;
                  },
                  "Coins"};
  std::vector<std::string> Take() {
    auto out = log;
    log.clear();
    return out;
  }
};

using Calls = std::vector<std::string>;

TEST_F(ObjectPoolTest, ReusesReleasedObjectsWithTheirLifecycle) {
  SceneObject* holder = SceneObject::Create("Holder");
  SceneObject* a = pool.Get(holder);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->parent(), holder);
  EXPECT_TRUE(a->activeInHierarchy());
  EXPECT_EQ(Take(), (Calls{"Awake", "OnEnable"}));

  EXPECT_TRUE(pool.Release(a));
  EXPECT_FALSE(a->activeSelf());
  EXPECT_EQ(a->parent(), pool.root());
  EXPECT_FALSE(pool.root()->activeSelf());
  EXPECT_EQ(Take(), (Calls{"OnDisable"}));

  SceneObject* b = pool.Get();
  EXPECT_EQ(b, a);
  EXPECT_EQ(b->parent(), nullptr);  // the scene root
  EXPECT_EQ(made, 1);
  EXPECT_EQ(Take(), (Calls{"OnEnable"}));
  EXPECT_EQ(pool.CountActive(), 1);
  EXPECT_EQ(pool.CountInactive(), 0);
}

TEST_F(ObjectPoolTest, PlacementIsSetBeforeOnEnable) {
  for (int round = 0; round < 2; ++round) {  // new, then reused
    auto* p = pool.Get<Pooled>();
    pool.Release(p);
    p = nullptr;
    SceneObject* o = pool.Get(Vector3(3, 4, 0), Quaternion::identity());
    EXPECT_TRUE(o->GetComponent<Pooled>()->positionAtEnable == Vector3(3, 4, 0)) << "round " << round;
    pool.Release(o);
  }
}

TEST_F(ObjectPoolTest, PrewarmedObjectsSleepUntilFirstHandedOut) {
  pool.Prewarm(3);
  EXPECT_EQ(made, 3);
  EXPECT_EQ(pool.CountInactive(), 3);
  EXPECT_TRUE(Take().empty());
  // The argument is a target for parked objects, not a number to add: 3 are parked, so asking for
  // 2 makes none.
  pool.Prewarm(2);  // already enough
  EXPECT_EQ(made, 3);
  pool.Get();
  EXPECT_EQ(made, 3);
  EXPECT_EQ(Take(), (Calls{"Awake", "OnEnable"}));
}

TEST_F(ObjectPoolTest, RefusesForeignAndDoubleReleases) {
  SceneObject* a = pool.Get();
  SceneObject* stranger = SceneObject::Create("Stranger");
  EXPECT_FALSE(pool.Release(stranger));
  // A refused release must leave the object as it was, neither deactivated nor moved.
  EXPECT_TRUE(stranger->activeSelf());
  EXPECT_TRUE(pool.Release(a));
  EXPECT_FALSE(pool.Release(a));
  // Release also takes component pointers, so the cast says which form is meant.
  EXPECT_FALSE(pool.Release(static_cast<SceneObject*>(nullptr)));
  // If the double release had been counted this would be 2, and two later Gets could hand out the
  // same object.
  EXPECT_EQ(pool.CountInactive(), 1);
}

TEST_F(ObjectPoolTest, DestroyedObjectsAreDropped) {
  SceneObject* out = pool.Get();
  SceneObject* parked = pool.Get();
  pool.Release(parked);
  Destroy(out);
  EXPECT_FALSE(pool.Release(out));  // pending destruction: not taken back
  runtime.Frame(1.0f / 60.0f);
  EXPECT_EQ(pool.CountActive(), 0);

  // The root going away (as with its scene) takes the parked objects along; the pool starts over.
  Destroy(pool.root());
  runtime.Frame(1.0f / 60.0f);
  EXPECT_EQ(pool.CountAll(), 0);
  SceneObject* fresh = pool.Get();
  ASSERT_NE(fresh, nullptr);
  // The objects out and parked were the first two made; with both destroyed, nothing is left to
  // reuse and the factory runs a third time.
  EXPECT_EQ(made, 3);
  pool.Release(fresh);
  EXPECT_TRUE(IsAlive(pool.root()));
  EXPECT_EQ(fresh->parent(), pool.root());
}

TEST_F(ObjectPoolTest, ClearDestroysParkedObjectsAndForgetsHandedOutOnes) {
  SceneObject* out = pool.Get();
  pool.Prewarm(2);
  pool.Clear();
  runtime.Frame(1.0f / 60.0f);
  EXPECT_EQ(pool.CountAll(), 0);
  EXPECT_TRUE(IsAlive(out));
  // The object is still alive, but the pool no longer knows it and refuses it like a stranger.
  EXPECT_FALSE(pool.Release(out));
}

TEST(ObjectPoolFactoryTest, AFailingFactoryGivesNull) {
  Runtime runtime;
  ObjectPool pool([](SceneObject*) { return static_cast<SceneObject*>(nullptr); });
  EXPECT_EQ(pool.Get(), nullptr);
  pool.Prewarm(2);
  // Null results are not counted, so Prewarm has to give up instead of trying until two are
  // parked.
  EXPECT_EQ(pool.CountAll(), 0);
}

}  // namespace
