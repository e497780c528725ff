// Single-instance managers: creation on first read, one survivor across scene loads, no stale reads.
#include <gtest/gtest.h>

#include "data/Singleton.h"

using namespace engine;
using Pellar_Tavlin::Pattern::Singleton;

namespace {

// Checks which instance the manager lookup returns as copies appear, compete and are destroyed
// with their scenes. AudioManager uses the default behaviour and goes away with its scene, while
// Keeper asks to be kept across loads. Instance() returns a living copy if there is one and
// otherwise creates an object named after the type.
class AudioManager : public Singleton<AudioManager> {};
class Keeper : public Singleton<Keeper> {
 public:
  // Set in the constructor, so the choice is already made when the component is attached.
  explicit Keeper(bool keep = true) { dontDestroy = keep; }
};

class SingletonTest : public ::testing::Test {
 protected:
  Runtime runtime;
  void SetUp() override {
    runtime.RegisterScene(0, "A", [](SceneData&) { SceneObject::Create("holderA")->AddComponent<Keeper>(); });
    runtime.RegisterScene(1, "B", [](SceneData&) { SceneObject::Create("holderB")->AddComponent<Keeper>(); });
  }
};

TEST_F(SingletonTest, FirstReadCreatesOneObjectNamedAfterTheType) {
  AudioManager* a = AudioManager::Instance();
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->gameObject()->name(), "AudioManager");
  EXPECT_EQ(AudioManager::Instance(), a);
  EXPECT_EQ(FindObjectsOfType<AudioManager>().size(), 1u);
}

TEST_F(SingletonTest, FirstDontDestroyCopySurvivesAndLaterCopyRemovesItsComponent) {
  runtime.LoadScene(0);
  Keeper* first = Keeper::Instance();
  EXPECT_EQ(first->gameObject()->name(), "holderA");
  runtime.LoadScene(1);
  // Removal of the second copy is deferred, so it must be flushed before holderB is inspected.
  runtime.FlushDestroyed();
  EXPECT_EQ(Keeper::Instance(), first);
  SceneObject* holderB = SceneObject::FindByName("holderB");
  ASSERT_NE(holderB, nullptr);  // the object stays, without the manager
  EXPECT_EQ(holderB->GetComponent<Keeper>(), nullptr);
}

TEST_F(SingletonTest, NeverReturnsADestroyedManager) {
  runtime.RegisterScene(2, "C", [](SceneData&) { SceneObject::Create("plain")->AddComponent<AudioManager>(); });
  runtime.LoadScene(2);
  AudioManager* inScene = AudioManager::Instance();
  EXPECT_EQ(inScene->gameObject()->name(), "plain");
  // Loading another scene destroys "plain" and its manager, so the next read must not return the
  // old pointer.
  runtime.LoadScene(0);
  AudioManager* fresh = AudioManager::Instance();
  EXPECT_TRUE(IsAlive(fresh));
  // The name tells the two apart; an address could not, since freed memory may be reused.
  EXPECT_EQ(fresh->gameObject()->name(), "AudioManager");
}

TEST_F(SingletonTest, TwoPlainCopiesBothStay) {
  SceneObject::Create("one")->AddComponent<AudioManager>();
  SceneObject::Create("two")->AddComponent<AudioManager>();
  // Running a frame gives any pending removal the chance to happen before the copies are counted.
  runtime.Frame(1.0f / 60);
  EXPECT_EQ(FindObjectsOfType<AudioManager>().size(), 2u);
  EXPECT_EQ(AudioManager::Instance()->gameObject()->name(), "one");
}

}  // namespace
