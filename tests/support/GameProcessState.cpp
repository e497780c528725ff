// Every runtime of a game test program starts and ends with the process-wide state above the engine
// at its start, through the same list the game uses.
#include <gtest/gtest.h>

#include "app/ProcessState.h"

namespace {

class GameProcessState : public ::testing::Environment {
 public:
  void SetUp() override { app::UseProcessState(); }
};

const ::testing::Environment* const kGameProcessState =
    ::testing::AddGlobalTestEnvironment(new GameProcessState);

}  // namespace
