/*
 * Gathers the component types of the engine and game folders into the shared registry the first
 * time they are asked for, and hands that same registry to later callers. The same first call
 * gives UI buttons their press sound.
 */
#include "app/Components.h"

#include "app/CatalogueSeams.h"
#include "app/Sandbox.h"
#include "brain/BrainComponents.h"
#include "core/pattern/LevelBase.h"
#include "data/AudioManager.h"
#include "data/DataComponents.h"
#include "flow/LevelMap.h"
#include "flow/StartUpComponents.h"
#include "live/LiveComponents.h"
#include "pieces/PiecesComponents.h"
#include "platform/gesture/GestureInput.h"
#include "platform/l10n/Localize.h"
#include "platform/skeleton/SkeletonPlayer.h"
#include "services/ServiceComponents.h"
#include "ui/GameUIComponents.h"
#include "widgets/UniButton.h"
#include "widgets/Widgets.h"

namespace app {

engine::ComponentRegistry& Components() {
  engine::ComponentRegistry& registry = engine::ComponentRegistry::Shared();
  // A function-local static runs its initialiser once, even when threads race to the first call,
  // so repeated calls register nothing twice. A registration function must not call Components()
  // itself: re-entering this initialiser is undefined.
  static const bool registered = [&registry] {
    engine::RegisterEngineComponents(registry);
    skeleton::RegisterSkeletonComponents(registry);
    l10n::RegisterL10nComponents(registry);
    gesture::RegisterGestureComponents(registry);
    Orvek::Pattern::LevelBase::RegisterLevelBaseComponents(registry);
    RegisterSandboxComponents(registry);
    RegisterPiecesComponents(registry);
    RegisterFlowComponents(registry);
    RegisterDataComponents(registry);
    RegisterServiceComponents(registry);
    RegisterWidgetComponents(registry);
    Skyloom::UniUI::UniButton::SetPressSound([](bool isStartGame) {
      // The manager is looked up at each press, so the stored callback keeps no pointer to an
      // earlier instance.
      auto* audio = Pellar_Tavlin::Control::AudioManager::Instance();
      if (isStartGame) audio->PlayAudioButtonClickStartGame();
      else audio->PlayAudioButtonClick();
    });
    RegisterCatalogueSeams(registry);
    RegisterGameUIComponents(registry);
    RegisterStartUpComponents(registry);
    RegisterLiveComponents(registry);
    RegisterBrainComponents(registry);
    // Game folders add their Register...Components(registry) calls here.
    return true;
  }();
  (void)registered;
  return registry;
}

}  // namespace app
