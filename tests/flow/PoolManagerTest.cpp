// The pools: copies are reused through the moving cursor, releases park copies under the root,
// release-all (also when a level map is shown) returns everything, and ball spawners pick their
// template without reading past their list.
#include "flow/PoolManager.h"

#include <set>

#include "core/Exceptions.h"
#include "data/GameData.h"
#include "flow/Gamemanager.h"
#include "flow/SpawnManager.h"
#include "FlowTestSupport.h"

using engine::Log;
using engine::SceneObject;
using Pellar_Tavlin::Common::EBallType;

namespace {

// Spawns and releases copies through PoolManager's static calls, then reads the result from the
// component made in SetUp, whose PoolOf gives the pool of one template. In a pool, Count is the
// copies it holds and CountUsedItems those handed out, so reuse shows as a steady Count while the
// used number rises and falls. The later tests put SpawnManager on top of the same pools: it picks
// a template from its list, and its copies are counted and released in the same way.
class PoolManagerTest : public flowtest::SceneTest {
 protected:
  PoolManager* pools = nullptr;
  std::shared_ptr<const engine::Template> marker;

  void SetUp() override {
    SceneTest::SetUp();
    pools = SceneObject::Create("Pools")->AddComponent<PoolManager>();
    marker = Fixture("marker");
  }
  SceneObject* Spawn() { return PoolManager::SpawnObject(marker); }
  // Looks at direct children of the root only, so a copy in use that was moved to another parent
  // is not counted.
  int ActiveUnderRoot() {
    int n = 0;
    for (const auto& c : PoolManager::Root()->children()) n += c->activeSelf() ? 1 : 0;
    return n;
  }
};

TEST_F(PoolManagerTest, FirstSpawnMakesAPoolOfOneCopyAndHandsItOut) {
  SceneObject* a = Spawn();
  ASSERT_NE(a, nullptr);
  EXPECT_TRUE(a->activeInHierarchy());
  EXPECT_EQ(a->parent(), PoolManager::Root());
  ASSERT_NE(pools->PoolOf(marker), nullptr);
  EXPECT_EQ(pools->PoolOf(marker)->Count(), 1);
  EXPECT_EQ(pools->PoolOf(marker)->CountUsedItems(), 1);
}

TEST_F(PoolManagerTest, RepeatedSpawnAndReleaseMakesNoNewCopies) {
  SceneObject* a = Spawn();
  SceneObject* b = Spawn();
  EXPECT_NE(a, b);
  PoolManager::ReleaseObject(a);
  EXPECT_EQ(Spawn(), a);  // the idle copy is reused
  PoolManager::ReleaseObject(a);
  PoolManager::ReleaseObject(b);
  std::set<SceneObject*> seen;
  // Both copies are idle at the start of a round, so 100 spawns must be served by the same two
  // objects; a pool that grew would show in the set, in Count and in the root's children.
  for (int round = 0; round < 50; ++round) {
    SceneObject* x = Spawn();
    SceneObject* y = Spawn();
    seen.insert(x);
    seen.insert(y);
    PoolManager::ReleaseObject(x);
    PoolManager::ReleaseObject(y);
  }
  EXPECT_EQ(pools->PoolOf(marker)->Count(), 2);
  EXPECT_EQ(seen, (std::set<SceneObject*>{a, b}));
  EXPECT_EQ(PoolManager::Root()->childCount(), 2);
}

TEST_F(PoolManagerTest, TheCursorHandsOutCopiesInCreationOrder) {
  SceneObject* c0 = Spawn();
  SceneObject* c1 = Spawn();
  SceneObject* c2 = Spawn();
  // All three are idle before the next spawn, so the order checked below comes from the cursor and
  // not from which copy happens to be free.
  for (SceneObject* c : {c0, c1, c2}) PoolManager::ReleaseObject(c);
  // The cursor rests on the first copy (the last one taken from the idle entries), so the walk
  // starts after it and wraps around.
  EXPECT_EQ(Spawn(), c1);
  EXPECT_EQ(Spawn(), c2);
  EXPECT_EQ(Spawn(), c0);
  EXPECT_EQ(pools->PoolOf(marker)->Count(), 3);
}

TEST_F(PoolManagerTest, ReleaseParksTheCopyInactiveUnderTheRoot) {
  SceneObject* a = Spawn();
  SceneObject* elsewhere = SceneObject::Create("Elsewhere");
  // Moved away first, since a copy still under the root would pass the parent check even if
  // release never moved it back.
  a->SetParent(elsewhere);
  PoolManager::ReleaseObject(a);
  EXPECT_FALSE(a->activeSelf());
  EXPECT_EQ(a->parent(), PoolManager::Root());
  EXPECT_EQ(pools->PoolOf(marker)->CountUsedItems(), 0);
}

TEST_F(PoolManagerTest, ReleasingTwiceOrNothingOnlyWarns) {
  SceneObject* a = Spawn();
  PoolManager::ReleaseObject(a);
  // Taken after the first, valid release, so the difference covers just the repeated release and
  // the null one: together they add one warning and no error.
  const auto warnings = Log::WarningCount();
  const auto errors = Log::ErrorCount();
  PoolManager::ReleaseObject(a);
  PoolManager::ReleaseObject(nullptr);
  EXPECT_EQ(Log::WarningCount(), warnings + 1);
  EXPECT_EQ(Log::ErrorCount(), errors);
  EXPECT_FALSE(a->activeSelf());
  EXPECT_EQ(Spawn(), a);
}

TEST_F(PoolManagerTest, ReleaseAllReturnsEveryCopyAndWarnsOncePerIdleOne) {
  SceneObject* a = Spawn();
  SceneObject* b = Spawn();
  SceneObject* c = Spawn();
  PoolManager::ReleaseObject(b);
  // b is the only idle copy at this point, so the spawn has to return it whatever the cursor's
  // position.
  SceneObject* moved = Spawn();  // b again, then taken out of the root by its user
  ASSERT_EQ(moved, b);
  moved->SetParent(SceneObject::Create("Holder"));
  PoolManager::ReleaseObject(c);
  const auto warnings = Log::WarningCount();
  PoolManager::ReleaseObjectAll();
  EXPECT_EQ(Log::WarningCount(), warnings + 1);  // c was idle already
  EXPECT_FALSE(a->activeSelf());
  EXPECT_FALSE(c->activeSelf());
  EXPECT_TRUE(moved->activeSelf());  // left alone: not under the root
  EXPECT_EQ(ActiveUnderRoot(), 0);
}

TEST_F(PoolManagerTest, ShowingALevelMapReturnsEveryPooledObject) {
  auto* gm = SceneObject::Create("Gamemanager")->AddComponent<Pellar_Tavlin::Control::Gamemanager>();
  for (int i = 0; i < 4; ++i) Spawn();
  ASSERT_EQ(ActiveUnderRoot(), 4);
  gm->ShowLevelMap();
  EXPECT_EQ(ActiveUnderRoot(), 0);
  EXPECT_EQ(pools->PoolOf(marker)->CountUsedItems(), 0);
  // The four copies stay in the pool for reuse; showing a map makes them idle and does not destroy
  // them.
  EXPECT_EQ(pools->PoolOf(marker)->Count(), 4);
}

TEST_F(PoolManagerTest, ASecondWarmPoolForOneTemplateFails) {
  PoolManager::WarmPool(marker, 3);
  EXPECT_EQ(pools->PoolOf(marker)->Count(), 3);
  EXPECT_EQ(PoolManager::Root()->childCount(), 3);
  // Caught by hand so that the message can be compared; FAIL covers the case where nothing is
  // thrown. The message names the template as Marker, not by the fixture key marker.
  try {
    PoolManager::WarmPool(marker, 1);
    FAIL() << "expected the second warm-up to fail";
  } catch (const InvalidOperationException& e) {
    EXPECT_STREQ(e.what(), "Pool for prefab Marker has already been created");
  }
}

TEST_F(PoolManagerTest, ACopyDestroyedElsewhereIsMadeAgainInItsPlace) {
  SceneObject* a = Spawn();
  PoolManager::ReleaseObject(a);
  // The pool is not told of this, so its idle entry now refers to a dead object. The next spawn
  // has to refill that entry: Count stays 1, where adding a new entry would give 2.
  engine::DestroyImmediate(a);
  SceneObject* again = Spawn();
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(engine::IsAlive(again));
  EXPECT_TRUE(again->activeSelf());
  EXPECT_EQ(pools->PoolOf(marker)->Count(), 1);
}

TEST_F(PoolManagerTest, StatusIsLoggedOncePerChange) {
  pools->logStatus = true;
  std::vector<std::string> lines;
  Log::SetSink([&lines](engine::LogLevel, const std::string& m) { lines.emplace_back(m); });
  Spawn();
  // The spawn is the one change, so three frames must produce one line, not three.
  Frames(3);
  // The sink holds a reference to the local lines vector, so it is taken off before that vector
  // goes out of scope.
  Log::SetSink(nullptr);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "Object Pool for Prefab: Marker In Use: 1 Total 1");
}

// ---- SpawnManager ----------------------------------------------------------------------------------

struct SpawnCase {
  // The balls are fixture keys while chosen is the name of the template's root object, so
  // dormant_ice in the list is expected as DormantBall_ICE.
  const char* what;
  std::vector<const char*> balls;
  EBallType type;
  bool isDisableBall;
  const char* chosen;  // template root name, or nullptr for none
};

TEST_F(PoolManagerTest, SpawnerChoosesItsTemplateWithoutReadingPastTheList) {
  const SpawnCase cases[] = {
      {"matching kind", {"ball_base", "ball_ice"}, EBallType::BALL_ICE, false, "Ball_ICE"},
      {"dormant kind", {"ball_ice", "dormant_ice"}, EBallType::BALL_ICE, true, "DormantBall_ICE"},
      {"live kind skips the dormant one", {"dormant_ice", "ball_rock", "ball_ice"}, EBallType::BALL_ICE, false,
       "Ball_ICE"},
      {"no match takes the second", {"ball_base", "ball_rock", "ball_ice"}, EBallType::BALL_BAG, false, "Ball_ROCK"},
      {"no match in a list of one takes that one", {"ball_rock"}, EBallType::BALL_ICE, false, "Ball_ROCK"},
      {"an empty list spawns nothing", {}, EBallType::BALL_ICE, false, nullptr},
  };
  // With no match the pick is index 1 when the list has one: BALL_BAG against base, rock, ice
  // gives Ball_ROCK. A list of one falls back to index 0, and an empty list leaves ballSpawn null.
  for (const SpawnCase& c : cases) {
    SCOPED_TRACE(c.what);
    auto* spawner = SceneObject::Create("Spawner")->AddComponent<SpawnManager>();
    spawner->transform()->position(engine::Vector3(2, 3, 0));
    for (const char* name : c.balls) spawner->balls.push_back(Fixture(name));
    spawner->type = c.type;
    spawner->isDisableBall = c.isDisableBall;
    spawner->count = 3;
    spawner->Init();
    if (!c.chosen) {
      EXPECT_EQ(spawner->ballSpawn, nullptr);
      // Without a chosen template there is no pool to look up, so the checks below are skipped.
      continue;
    }
    ASSERT_NE(spawner->ballSpawn, nullptr);
    EXPECT_EQ(spawner->ballSpawn->Root().name, c.chosen);
    EXPECT_EQ(pools->PoolOf(spawner->ballSpawn)->CountUsedItems(), 3);
    for (const auto& child : PoolManager::Root()->children()) {
      // Idle copies from earlier cases stay parked under the root, so only active ones belong to
      // this spawner.
      if (child->activeSelf()) {
        // Copies may be scattered up to one unit from the spawner's position; the extra 0.0001
        // allows for float rounding.
        EXPECT_LE((child->transform()->position() - engine::Vector3(2, 3, 0)).magnitude(), 1.0001f);
      }
    }
    // Ball_ICE and Ball_ROCK are each chosen in two cases, so copies left in use here could add to
    // a later case's expected 3.
    PoolManager::ReleaseObjectAll();
  }
}

TEST_F(PoolManagerTest, TheIceTipShowsOnlyOnce) {
  // The flag is static and outlives a test, so it is cleared here for the first ice spawner to
  // find the tip unseen.
  Pellar_Tavlin::Data::GameData::IsShowTextIce(false);
  Pellar_Tavlin::Data::GameData::IsPlayNormalGame = true;
  auto makeSpawner = [](EBallType type) {
    SceneObject* o = SceneObject::Create("Spawner");
    auto* s = o->AddComponent<SpawnManager>();
    s->type = type;
    s->text = SceneObject::Create("Tip", o);
    // Starts hidden, so a tip found active later was switched on by its spawner.
    s->text->SetActive(false);
    return s;
  };
  // Made before the ice spawner and run in the same frame: a rock spawner must neither show its
  // tip nor use up the flag.
  SpawnManager* rock = makeSpawner(EBallType::BALL_ROCK);
  SpawnManager* first = makeSpawner(EBallType::BALL_ICE);
  Frames(1);
  // Made only after a frame has run, when the first ice spawner has already set the flag, so its
  // own tip must stay hidden.
  SpawnManager* second = makeSpawner(EBallType::BALL_ICE);
  Frames(1);
  EXPECT_FALSE(rock->text->activeSelf());
  EXPECT_TRUE(first->text->activeSelf());
  EXPECT_FALSE(second->text->activeSelf());
  EXPECT_TRUE(Pellar_Tavlin::Data::GameData::IsShowTextIce());
}

}  // namespace
