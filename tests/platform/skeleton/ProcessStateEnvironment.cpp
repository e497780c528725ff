// Every runtime of this test program starts and ends with no skeleton data registered or loaded.
#include <gtest/gtest.h>

#include "platform/skeleton/SkeletonData.h"
#include "platform/engine/object/ProcessState.h"

namespace {

class LibraryProcessState : public ::testing::Environment {
 public:
  void SetUp() override { engine::ProcessState::SetOuterReset(&skeleton::SkeletonDataAssets::Clear); }
};

const ::testing::Environment* const kLibraryProcessState =
    ::testing::AddGlobalTestEnvironment(new LibraryProcessState);

}  // namespace
