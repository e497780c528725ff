// Every runtime of this test program starts and ends with no language source and no listener.
#include <gtest/gtest.h>

#include "platform/l10n/Localization.h"
#include "platform/engine/object/ProcessState.h"

namespace {

class LibraryProcessState : public ::testing::Environment {
 public:
  void SetUp() override { engine::ProcessState::SetOuterReset(&l10n::LocalizationManager::ResetShared); }
};

const ::testing::Environment* const kLibraryProcessState =
    ::testing::AddGlobalTestEnvironment(new LibraryProcessState);

}  // namespace
