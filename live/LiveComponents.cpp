#include "live/LiveComponents.h"

#include "live/TimeBank.h"

void RegisterLiveComponents(engine::ComponentRegistry& registry) {
  registry.Register<Pellar_Tavlin::Control::TimeBank>("TimeBank");
}
