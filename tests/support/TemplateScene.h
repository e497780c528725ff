// What scene tests over templates share: a runtime, the process's component registry (cloning a live
// object reads it), one asset database at a time over the game's assets or the fixtures beside the
// test (each database registers the template kind that nested templates load through), and frame
// stepping with a bound.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/assets/AssetDatabase.h"

namespace gametest {

constexpr float kFrame = 1.0f / 60.0f;

class TemplateScene {
 protected:
  engine::Runtime runtime;
  engine::ComponentRegistry& registry = engine::ComponentRegistry::Shared();
  std::unique_ptr<engine::AssetDatabase> db;
  std::string dbRoot;

  // The template `name` under root; a load error fails the test and gives null.
  std::shared_ptr<const engine::Template> Load(const std::string& root, const std::string& name) {
    if (!db || dbRoot != root) {
      db = std::make_unique<engine::AssetDatabase>(root, registry);
      dbRoot = root;
    }
    auto t = db->LoadTemplate(name);
    EXPECT_TRUE(t) << name << ": " << t.error;
    return t.value;
  }
  // A template of the game's own assets, or of the test's fixture folder.
  std::shared_ptr<const engine::Template> GameTemplate(const std::string& name) { return Load(NESTWICK_ASSETS_DIR, name); }
  std::shared_ptr<const engine::Template> Fixture(const std::string& name) {
    return Load(std::string(NESTWICK_TEST_DIR) + "/fixtures", name);
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) runtime.Frame(kFrame);
  }
  // Steps frames until done() holds, at most maxFrames; true when it held.
  template <class F>
  bool StepUntil(F done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      runtime.Frame(kFrame);
    }
    return done();
  }
};

}  // namespace gametest
