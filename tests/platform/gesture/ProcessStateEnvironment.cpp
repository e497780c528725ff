// Every runtime of this test program starts and ends with no gesture handler and the default settings.
#include <gtest/gtest.h>

#include "platform/gesture/GestureInput.h"
#include "platform/engine/object/ProcessState.h"

namespace {

class LibraryProcessState : public ::testing::Environment {
 public:
  void SetUp() override { engine::ProcessState::SetOuterReset(&gesture::GestureInput::ResetShared); }
};

const ::testing::Environment* const kLibraryProcessState =
    ::testing::AddGlobalTestEnvironment(new LibraryProcessState);

}  // namespace
