// Collections by thresholds: full ones above the high-water mark, incremental ones every frame until
// the first drop and then 8 MiB past the latest drop.
#include "data/GCManualControl.h"

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"

using Pellar_Tavlin::Control::GCManualControl;

namespace {

constexpr int64_t MiB = 1024 * 1024;

TEST(GCManualControlTest, CollectsByThresholds) {
  engine::Runtime runtime;
  int64_t memory = 130 * MiB;
  GCManualControl::MemoryReading() = [&memory] { return memory; };
  auto* gc = engine::SceneObject::Create("gc")->AddComponent<GCManualControl>();
  runtime.Frame(1 / 60.f);
  EXPECT_TRUE(gc->manualMode);
  runtime.Frame(1 / 60.f);
  EXPECT_EQ(gc->fullCollections, 2);  // above 128 MiB: a full one every frame
  memory = 128 * MiB;                 // not above: a drop, threshold 136 MiB
  runtime.Frame(1 / 60.f);
  EXPECT_EQ(gc->fullCollections, 2);
  EXPECT_EQ(gc->nextCollectAt, 136 * MiB);
  EXPECT_EQ(gc->incrementalCollections, 0);

  memory = 20 * MiB;  // drop: next at 28 MiB
  runtime.Frame(1 / 60.f);
  const struct {
    int64_t usage;
    int64_t incrementals;
  } steps[] = {{27 * MiB, 0}, {28 * MiB, 1}, {29 * MiB, 2}, {10 * MiB, 2}, {18 * MiB, 3}};
  for (const auto& s : steps) {
    memory = s.usage;
    runtime.Frame(1 / 60.f);
    EXPECT_EQ(gc->incrementalCollections, s.incrementals) << s.usage / MiB;
  }
  GCManualControl::MemoryReading() = nullptr;
}

TEST(GCManualControlTest, BeforeTheFirstDropEveryFrameCollects) {
  engine::Runtime runtime;
  int64_t memory = 5 * MiB;
  GCManualControl::MemoryReading() = [&memory] { return memory; };
  auto* gc = engine::SceneObject::Create("gc")->AddComponent<GCManualControl>();
  for (int i = 0; i < 3; ++i) {
    memory += MiB;
    runtime.Frame(1 / 60.f);
  }
  EXPECT_EQ(gc->incrementalCollections, 3);
  GCManualControl::MemoryReading() = nullptr;
}

}  // namespace
