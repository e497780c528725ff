// Scene loading: replacement keeps survivors and destroys the rest, asynchronous loads hold
// activation, and scene 0 loads again in the same process.
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"

using namespace engine;

namespace {

// Loads two small registered scenes and watches which objects are destroyed, kept or active. Each
// builder makes one root with a Counted on it, whose OnDestroy raises this shared counter. Loads
// through the runtime show their result at once, while those asked of SceneManager need a Frame to
// take effect.
int destroyed = 0;
struct Counted : Behaviour {
  void OnDestroy() override { ++destroyed; }
};

class SceneTest : public ::testing::Test {
 protected:
  Runtime runtime;
  int builds0 = 0;
  void SetUp() override {
    // The counter outlives each fixture, so objects destroyed in an earlier test could still show
    // in it.
    destroyed = 0;
    runtime.RegisterScene(0, "Loading", [this](SceneData&) {
      ++builds0;
      SceneObject::Create("loading-root")->AddComponent<Counted>();
    });
    runtime.RegisterScene(1, "Menu", [](SceneData&) { SceneObject::Create("menu-root")->AddComponent<Counted>(); });
  }
};

TEST_F(SceneTest, ReplacementKeepsSurvivorsAndDestroysTheRest) {
  runtime.LoadScene(0);
  SceneObject* keeper = SceneObject::Create("keeper");
  keeper->AddComponent<Counted>();
  DontDestroyOnLoad(keeper);
  Ref<SceneObject> loadingRoot(SceneObject::FindByName("loading-root"));
  ASSERT_TRUE(loadingRoot);
  std::vector<std::string> loaded;
  // Added after scene 0 has loaded, so only the Menu load is recorded.
  runtime.sceneLoaded.push_back([&](const Scene& s) { loaded.push_back(s.name()); });

  runtime.LoadScene(1);
  EXPECT_FALSE(loadingRoot);
  // Only loading-root counts here: keeper was moved out of the scene and menu-root is new.
  EXPECT_EQ(destroyed, 1);
  EXPECT_NE(SceneObject::FindByName("keeper"), nullptr);
  EXPECT_NE(SceneObject::FindByName("menu-root"), nullptr);
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 1);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Menu");
  EXPECT_EQ(keeper->scene().name(), "DontDestroyOnLoad");
  EXPECT_EQ(loaded, (std::vector<std::string>{"Menu"}));
}

TEST_F(SceneTest, LoadFromInsideAFrameHappensAtItsEnd) {
  runtime.LoadScene(0);
  struct Loader : Behaviour {
    bool* sawMenu = nullptr;
    void Update() override {
      SceneManager::LoadScene("Menu");
      *sawMenu = SceneObject::FindByName("menu-root") != nullptr;
    }
  };
  // Starts as true so that the false expected below proves Update ran and looked for the menu.
  bool sawMenu = true;
  auto* l = SceneObject::Create("loader")->AddComponent<Loader>();
  l->sawMenu = &sawMenu;
  // The load destroys the loader, so the raw pointer may not be used after the frame; the ref can
  // still be tested.
  Ref<Loader> ref(l);
  runtime.Frame(1.0f / 60);
  EXPECT_FALSE(sawMenu);  // not loaded yet inside the frame
  EXPECT_FALSE(ref);      // the loader's scene is gone after it
  EXPECT_NE(SceneObject::FindByName("menu-root"), nullptr);
  EXPECT_THROW(SceneManager::LoadScene(7), std::out_of_range);
}

TEST_F(SceneTest, ReloadingSceneZeroBuildsItAfresh) {
  runtime.LoadScene(0);
  Scene first = SceneManager::GetActiveScene();
  runtime.LoadScene(1);
  runtime.LoadScene(0);
  EXPECT_EQ(builds0, 2);
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 0);
  // Both have build index 0, yet each load makes a distinct scene, so an old handle does not match
  // the reloaded one.
  EXPECT_FALSE(SceneManager::GetActiveScene() == first);
  EXPECT_FALSE(first.isLoaded());
  EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), 1);
}

TEST_F(SceneTest, AsyncLoadHoldsActivationUntilReleased) {
  runtime.LoadScene(0);
  AsyncOperation op = SceneManager::LoadSceneAsync(1);
  // Set before any frame runs, since a single frame is enough to finish a load that is not held.
  op.allowSceneActivation(false);
  bool completed = false;
  op.OnCompleted([&] { completed = true; });
  for (int i = 0; i < 5; ++i) runtime.Frame(1.0f / 60);
  // A held load stops at 0.9 however many frames pass, so waiting for 1.0 before allowing
  // activation would never end.
  EXPECT_FLOAT_EQ(op.progress(), 0.9f);
  EXPECT_FALSE(op.isDone());
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 0);
  op.allowSceneActivation(true);
  runtime.Frame(1.0f / 60);
  EXPECT_TRUE(op.isDone());
  EXPECT_TRUE(completed);
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 1);
}

TEST_F(SceneTest, CoroutineAwaitsSceneLoad) {
  struct Waiter : Behaviour {
    bool done = false;
    Coroutine Load() {
      auto op = SceneManager::LoadSceneAsync(1);
      co_await op;
      done = true;
    }
  };
  auto* w = SceneObject::Create("w")->AddComponent<Waiter>();
  // Without this the waiter would go with its scene when the menu replaces it, before the
  // coroutine could set done, and w would dangle at the last check.
  DontDestroyOnLoad(w);
  w->StartCoroutine(w->Load());
  // One frame both finishes the load and resumes the coroutine that awaits it.
  runtime.Frame(1.0f / 60);
  EXPECT_TRUE(w->done);
}

}  // namespace
