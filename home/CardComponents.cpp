#include "home/CardComponents.h"

#include "home/CardItem.h"
#include "home/PopupChestOpen.h"
#include "home/PopupCollect.h"
#include "live/StateWinStreak.h"

void RegisterCardComponents(engine::ComponentRegistry& registry) {
  using namespace Pellar_Tavlin::UI;
  registry.Register<CardItem>("CardItem");
  registry.Register<PopupChestOpen>("PopupChestOpen");
  registry.Register<PopupCollect>("PopupCollect");
  registry.Register<CollectItemCoin>("CollectItemCoin");
  registry.Register<CollectItemSkin>("CollectItemSkin");
  registry.Register<CollectItemSkinPin>("CollectItemSkinPin");
  // The win-streak group and its places, which the reward screen collects.
  registry.Register<Pellar_Tavlin::Data::StateWinStreak>("StateWinStreak");
  registry.Register<Pellar_Tavlin::Data::WinStreakItem>("WinStreakItem");
}
