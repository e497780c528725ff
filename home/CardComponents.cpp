#include "home/CardComponents.h"

#include "home/CardItem.h"
#include "home/PopupChestOpen.h"

void RegisterCardComponents(engine::ComponentRegistry& registry) {
  using namespace Pellar_Tavlin::UI;
  registry.Register<CardItem>("CardItem");
  registry.Register<PopupChestOpen>("PopupChestOpen");
}
