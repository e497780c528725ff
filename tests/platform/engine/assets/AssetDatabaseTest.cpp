// The asset database: settings records by path through field tables, cached; absent assets as none;
// levels by key completing on the main thread; scenes from files.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "platform/engine/assets/AssetDatabase.h"
#include "platform/engine/Engine.h"
#include "platform/rx/MainThread.h"

using namespace engine;

namespace {

struct Limits {
  float min = 0;
  float max = 1;
  static void Fields(FieldTable<Limits>& t) { t.Field("min", &Limits::min).Field("max", &Limits::max); }
};
struct Motion {
  virtual ~Motion() = default;
};
struct Linear : Motion {
  float rate = 0;
  static void Fields(FieldTable<Linear>& t) { t.Field("rate", &Linear::rate); }
};
struct Config {
  std::string title;
  int32_t lives = 3;
  int32_t coins = 10;
  Limits speeds;
  std::unique_ptr<Motion> mover;
  static void Fields(FieldTable<Config>& t) {
    t.Field("title", &Config::title).Field("lives", &Config::lives).Field("coins", &Config::coins);
    t.Field("speeds", &Config::speeds).Field("mover", &Config::mover);
  }
};
struct Strict {
  int32_t lives = 0;
  static void Fields(FieldTable<Strict>& t) { t.Field("lives", &Strict::lives); }
};

class Ball : public Behaviour {
 public:
  float radius = 1;
  Ref<Ball> self;
  Ref<Ball> owner;
  static void Fields(FieldTable<Ball>& t) {
    t.Field("radius", &Ball::radius).Ref("self", &Ball::self).Ref("owner", &Ball::owner);
  }
};

const std::string kFixtures = std::string(NESTWICK_TEST_DIR) + "/fixtures";

class AssetDatabaseTest : public ::testing::Test {
 protected:
  Runtime runtime;
  ComponentRegistry registry;
  std::unique_ptr<AssetDatabase> db;
  void SetUp() override {
    Layers::SetName(8, "Ball");
    registry.Register<Ball>("Ball");
    registry.Strategy<Motion, Linear>("Linear");
    db = std::make_unique<AssetDatabase>(kFixtures + "/good", registry);
  }
};

TEST_F(AssetDatabaseTest, SettingsRecordReadsThroughItsTableAndIsCached) {
  auto c = db->Load<Config>("Config");
  ASSERT_TRUE(c) << c.error;
  EXPECT_EQ(c.value->title, "Nestwick");
  EXPECT_EQ(c.value->lives, 5);
  EXPECT_EQ(c.value->coins, 10);  // absent: the class's own value
  EXPECT_FLOAT_EQ(c.value->speeds.min, 0.5f);
  EXPECT_FLOAT_EQ(c.value->speeds.max, 1.0f);
  ASSERT_NE(dynamic_cast<Linear*>(c.value->mover.get()), nullptr);
  EXPECT_EQ(db->Load<Config>("Config").value, c.value);
  // The same file through a table that lacks some of its fields is a load error naming the key.
  auto strict = db->Load<Strict>("Config");
  EXPECT_FALSE(strict);
  EXPECT_NE(strict.error.find("Config.json: (root): title: unknown field"), std::string::npos) << strict.error;
}

TEST_F(AssetDatabaseTest, AbsentAssetsAreNoneWithoutAnError) {
  const LoadResult<const Template> results[] = {db->LoadTemplate("Nope"), db->LoadLevel("Level_99"),
                                                db->LoadScene(7, "Nope"), db->LoadResourceTemplate("Country/X")};
  for (const auto& r : results) {
    EXPECT_FALSE(r);
    EXPECT_TRUE(r.error.empty()) << r.error;
  }
  auto c = db->Load<Config>("Missing/Config");
  EXPECT_FALSE(c);
  EXPECT_TRUE(c.error.empty());
  AssetDatabase nowhere("/nonexistent/assets", registry);
  EXPECT_FALSE(nowhere.LoadTemplate("Ball"));
}

TEST_F(AssetDatabaseTest, LevelByKeyCompletesOnTheMainThread) {
  auto task = db->LoadLevelAsync("Level_1");
  auto missing = db->LoadLevelAsync("Level_404");
  // Both loads run on worker threads: step frames until both are done, leaving the workers a moment
  // each frame. The bound is only there to end a hang, far past any loaded machine's need.
  constexpr int kFrameBound = 30000;
  int frames = 0;
  for (; frames < kFrameBound && !(task.IsCompleted() && missing.IsCompleted()); ++frames) {
    runtime.Frame(1 / 60.f);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_LT(frames, kFrameBound) << "the loads never completed";
  ASSERT_TRUE(task.IsCompletedSuccessfully());
  ASSERT_NE(task.Result(), nullptr);
  SceneObject* level = Instantiate(task.Result());
  ASSERT_NE(level, nullptr);
  EXPECT_NE(level->Find("Second"), nullptr);
  ASSERT_TRUE(missing.IsCompletedSuccessfully());
  EXPECT_EQ(missing.Result(), nullptr);
  // Cached now: a second request completes at once with the same template.
  auto again = db->LoadLevelAsync("Level_1");
  ASSERT_TRUE(again.IsCompleted());
  EXPECT_EQ(again.Result(), task.Result());
}

TEST_F(AssetDatabaseTest, ScenesLoadFromFilesAndAgain) {
  db->RegisterScenes(runtime);
  ASSERT_EQ(runtime.SceneName(0), "Loading");
  for (int pass = 0; pass < 2; ++pass) {
    runtime.LoadScene(0);
    auto roots = runtime.ActiveScene().roots.size();
    ASSERT_EQ(roots, 2u);
    SceneObject* loader = SceneObject::FindByName("Loader");
    ASSERT_NE(loader, nullptr);
    EXPECT_EQ(loader->GetComponent<Ball>()->self.get(), SceneObject::FindByName("Camera")->GetComponent<Ball>());
  }
}

}  // namespace
