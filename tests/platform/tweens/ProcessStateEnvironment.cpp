// Every runtime of this test program starts and ends with the tween library's defaults and no running tween.
#include <gtest/gtest.h>

#include "platform/tweens/TweenCore.h"
#include "platform/engine/object/ProcessState.h"

namespace {

class LibraryProcessState : public ::testing::Environment {
 public:
  void SetUp() override { engine::ProcessState::SetOuterReset(&tweens::ResetTweens); }
};

const ::testing::Environment* const kLibraryProcessState =
    ::testing::AddGlobalTestEnvironment(new LibraryProcessState);

}  // namespace
