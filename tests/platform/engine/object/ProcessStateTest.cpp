// The engine's process-wide resets: each runtime runs them when made and when gone, then the one
// reset of what lies above the engine, which may replace itself while it runs.
#include <gtest/gtest.h>

#include <functional>

#include "platform/engine/Engine.h"
#include "platform/engine/object/LayerMask.h"
#include "platform/engine/object/ProcessState.h"

using namespace engine;

namespace {

int outerRuns = 0;
int replacementRuns = 0;

void Replacement() { ++replacementRuns; }

void ReplacesItself() {
  ++outerRuns;
  ProcessState::SetOuterReset(&Replacement);
}

TEST(EngineProcessStateTest, TheOuterResetRunsAfterTheEnginesAndMayReplaceItselfWhileRunning) {
  outerRuns = replacementRuns = 0;
  ProcessState::SetOuterReset(&ReplacesItself);
  {
    Runtime runtime;  // made: the first outer reset runs and installs its replacement
    EXPECT_EQ(outerRuns, 1);
    EXPECT_EQ(replacementRuns, 0);
  }  // gone: the replacement runs
  EXPECT_EQ(outerRuns, 1);
  EXPECT_EQ(replacementRuns, 1);

  // The outer reset sees the engine's values already back at their start.
  Layers::SetName(25, "Changed");
  bool sawEngineReset = false;
  ProcessState::SetOuterReset([&sawEngineReset] { sawEngineReset = Layers::Name(25) != "Changed"; });
  { Runtime runtime; }
  EXPECT_TRUE(sawEngineReset);
  ProcessState::SetOuterReset(nullptr);
}

}  // namespace
