#include "brain/BrainComponents.h"

#include "brain/BrainGameUIHandle.h"
#include "brain/BrainGamemanager.h"
#include "brain/BrainTutorialHand.h"

void RegisterBrainComponents(engine::ComponentRegistry& registry) {
  using namespace Pellar_Tavlin::Control;
  // The manager and its HUD.
  registry.Register<BrainGamemanager>("BrainGamemanager");
  registry.Register<BrainGameUIHandle>("BrainGameUIHandle");
  // The tutorial hand.
  registry.Register<BrainTutorialHand>("BrainTutorialHand");
  // The riddles' reports.
}
