/*
 * Registers the component types of the card screens, plus the two win-streak types the reward
 * screen works with, in one call. Each type is listed under its own name, including several that
 * share a header.
 */
#include "home/CardComponents.h"

#include "home/AlbumItem.h"
#include "home/CardDetail.h"
#include "home/CardItem.h"
#include "home/PopupCardAlbum.h"
#include "home/PopupCardCollection.h"
#include "home/PopupCardToken.h"
#include "home/PopupChestOpen.h"
#include "home/PopupCollect.h"
#include "home/PopupWinCard.h"
#include "home/ProcessHomeCard.h"
#include "live/StateWinStreak.h"

// The using directive covers the UI types; the win-streak types live in the Data namespace and are
// therefore written with their full qualification.
void RegisterCardComponents(engine::ComponentRegistry& registry) {
  using namespace Pellar_Tavlin::UI;
  registry.Register<CardItem>("CardItem");
  registry.Register<PopupChestOpen>("PopupChestOpen");
  registry.Register<CardDetail>("CardDetail");
  registry.Register<AlbumItem>("AlbumItem");
  registry.Register<PopupCardCollection>("PopupCardCollection");
  registry.Register<PopupCardAlbum>("PopupCardAlbum");
  registry.Register<ProcessHomeCard>("ProcessHomeCard");
  registry.Register<CardTokenItemUI>("CardTokenItemUI");
  registry.Register<PopupCardToken>("PopupCardToken");
  registry.Register<WinCardItem>("WinCardItem");
  // WinCardDetail derives from CardDetail but needs its own entry, since each registration names
  // one concrete class.
  registry.Register<WinCardDetail>("WinCardDetail");
  registry.Register<PopupWinCard>("PopupWinCard");
  registry.Register<PopupNewCard>("PopupNewCard");
  registry.Register<PopupWinCardTutorial>("PopupWinCardTutorial");
  registry.Register<PopupCollect>("PopupCollect");
  registry.Register<CollectItemCoin>("CollectItemCoin");
  registry.Register<CollectItemSkin>("CollectItemSkin");
  registry.Register<CollectItemSkinPin>("CollectItemSkinPin");
  // The win-streak group and its places, which the reward screen collects.
  registry.Register<Pellar_Tavlin::Data::StateWinStreak>("StateWinStreak");
  registry.Register<Pellar_Tavlin::Data::WinStreakItem>("WinStreakItem");
}
