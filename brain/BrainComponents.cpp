/*
 * Ties the brain components, the level asset kind and the level button's state names to an engine
 * registry supplied by the caller. It is one straight run of registrations and keeps no state of
 * its own. Each component is listed with its class and a string; the compiler does not check one
 * against the other, so renaming a class leaves its registered name as it was. A new component
 * needs both its header above and an entry in the function.
 */
#include "brain/BrainComponents.h"

#include "brain/BrainChangeSprite.h"
#include "brain/BrainChooseButton.h"
#include "brain/BrainCollectObject.h"
#include "brain/BrainDragTripleObject.h"
#include "brain/BrainEraseObject.h"
#include "brain/BrainFindByArea.h"
#include "brain/BrainFindObject.h"
#include "brain/BrainGameUIHandle.h"
#include "brain/BrainGamemanager.h"
#include "brain/BrainGroupObject.h"
#include "brain/BrainInputAnswer.h"
#include "brain/BrainLeaveObject.h"
#include "brain/BrainLevelAsset.h"
#include "brain/BrainMergeObject.h"
#include "brain/BrainObjectLinked.h"
#include "brain/BrainOutSideScreen.h"
#include "brain/BrainRecipeSlot.h"
#include "brain/BrainSelectChange.h"
#include "brain/BrainSplitObject.h"
#include "brain/BrainStaticSlot.h"
#include "brain/BrainTapDifference.h"
#include "brain/BrainTapObject.h"
#include "brain/BrainTapPairObject.h"
#include "brain/BrainTapPlaySound.h"
#include "brain/BrainTutorialHand.h"
#include "brain/ButtonLevel.h"

void RegisterBrainComponents(engine::ComponentRegistry& registry) {
  using namespace Pellar_Tavlin::Control;
  // The manager and its HUD.
  registry.Register<BrainGamemanager>("BrainGamemanager");
  registry.Register<BrainGameUIHandle>("BrainGameUIHandle");
  // The tutorial hand.
  registry.Register<BrainTutorialHand>("BrainTutorialHand");
  // The riddles' marks and sounds.
  RegisterBrainLevelAssetKind(registry);
  // Tap riddles: tap object, find by area and their companions.
  registry.Register<BrainTapObject>("BrainTapObject");
  registry.Register<BrainFindByArea>("BrainFindByArea");
  registry.Register<BrainTapPlaySound>("BrainTapPlaySound");
  registry.Register<BrainMergeObject>("BrainMergeObject");
  registry.Register<BrainSelectChange>("BrainSelectChange");
  registry.Register<BrainFindObject>("BrainFindObject");
  // Tap riddles: answer buttons, differences, number input.
  registry.Register<BrainChooseButton>("BrainChooseButton");
  registry.Register<BrainTapDifference>("BrainTapDifference");
  registry.Register<BrainInputAnswer>("BrainInputAnswer");
  // Drag riddles: recipe slots, linked and split objects.
  registry.Register<BrainRecipeSlot>("BrainRecipeSlot");
  registry.Register<BrainObjectLinked>("BrainObjectLinked");
  registry.Register<BrainSplitObject>("BrainSplitObject");
  registry.Register<BrainChangeSprite>("BrainChangeSprite");
  // Contact riddles: off screen, erase, catcher.
  registry.Register<BrainOutSideScreen>("BrainOutSideScreen");
  // Works through contact alone and raises no callback, so a level using it needs another
  // component to report the win.
  registry.Register<BrainEraseObject>("BrainEraseObject");
  registry.Register<BrainCollectObject>("BrainCollectObject");
  // Grouped riddles.
  registry.Register<BrainGroupObject>("BrainGroupObject");
  registry.Register<BrainTapPairObject>("BrainTapPairObject");
  // Looks for a BrainGroupObject among its parents when it starts; without one its slots are not
  // judged.
  registry.Register<BrainDragTripleObject>("BrainDragTripleObject");
  // The dragged objects look for this component on the colliders they touch, so a slot object
  // lacking it is passed over.
  registry.Register<BrainStaticSlot>("BrainStaticSlot");
  registry.Register<BrainLeaveObject>("BrainLeaveObject");
  // The level choice.
  {
    using Pellar_Tavlin::UI::EButtonBrainLevelState;
    // Each state name is paired by hand with its enumerator, so a state added to the enum has no
    // name here until a pair is added.
    registry.Enum<EButtonBrainLevelState>({{"Lock", EButtonBrainLevelState::Lock},
                                           {"Normal", EButtonBrainLevelState::Normal},
                                           {"Selected", EButtonBrainLevelState::Selected},
                                           {"UnlockNotPlay", EButtonBrainLevelState::UnlockNotPlay}});
    // Written with its full namespace because it lives in UI, which the using directive at the top
    // of the function does not cover.
    registry.Register<Pellar_Tavlin::UI::ButtonLevel>("ButtonLevel");
  }
}
