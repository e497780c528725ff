#include "brain/BrainComponents.h"

#include "brain/BrainGameUIHandle.h"
#include "brain/BrainGamemanager.h"
#include "brain/ButtonLevel.h"

void RegisterBrainComponents(engine::ComponentRegistry& registry) {
  using namespace Pellar_Tavlin::Control;
  // The manager and its HUD.
  registry.Register<BrainGamemanager>("BrainGamemanager");
  registry.Register<BrainGameUIHandle>("BrainGameUIHandle");
  // The riddles' reports.

  // The level choice.
  {
    using Pellar_Tavlin::UI::EButtonBrainLevelState;
    registry.Enum<EButtonBrainLevelState>({{"Lock", EButtonBrainLevelState::Lock},
                                           {"Normal", EButtonBrainLevelState::Normal},
                                           {"Selected", EButtonBrainLevelState::Selected},
                                           {"UnlockNotPlay", EButtonBrainLevelState::UnlockNotPlay}});
    registry.Register<Pellar_Tavlin::UI::ButtonLevel>("ButtonLevel");
  }
}
