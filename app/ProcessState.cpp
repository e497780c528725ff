#include "app/ProcessState.h"

#include "live/EventManager.h"

#include "app/CatalogueSeams.h"
#include "core/Catalogue.h"
#include "data/Config.h"
#include "data/Constant.h"
#include "data/DataController.h"
#include "data/GameData.h"
#include "data/util/PreviewGenerator.h"
#include "flow/GameMenuController.h"
#include "flow/LevelDebug.h"
#include "home/HomeCardDataResources.h"
#include "live/RaceResource.h"
#include "live/RoyalPassGame.h"
#include "live/WinStreakResource.h"
#include "platform/engine/object/ProcessState.h"
#include "platform/gesture/GestureInput.h"
#include "platform/l10n/Localization.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/tweens/TweenCore.h"
#include "ui/OutfitEventGifts.h"
#include "ui/SkinPinResources.h"
#include "widgets/DragAndDrop.h"

namespace app {

void ResetProcessState() {
  // Platform libraries above the engine.
  skeleton::SkeletonDataAssets::Clear();
  tweens::ResetTweens();
  l10n::LocalizationManager::ResetShared();
  gesture::GestureInput::ResetShared();
  // The game's generic library.
  Pellar_Tavlin::Data::Catalogues::Reset();
  Skyloom::UniUI::DragAndDrop::ResetShared();
  // Data: the layer names the levels use (the engine's table was just cleared), settings wiring,
  // game state and the loads' wiring.
  Pellar_Tavlin::Common::Constant::UseLayerTable();
  Pellar_Tavlin::Data::Config::ResetShared();
  Pellar_Tavlin::Data::GameData::ResetState();
  Pellar_Tavlin::Control::DataController::ResetShared();
  PreviewGenerator::ResetShared();
  Pellar_Tavlin::Control::LevelDebug::ResetShared();
  // Live and home: their state, then what they hear from and supply to the game state.
  Pellar_Tavlin::Data::RoyalPassGame::ResetShared();
  Pellar_Tavlin::Data::RoyalPassGame::ListenToGameData();
  Pellar_Tavlin::Data::WinStreakResource::SupplyGameData();
  Pellar_Tavlin::Data::RaceResource::SupplyGameData();
  Pellar_Tavlin::Data::HomeCardDataResources::SupplyGameData();
  // The catalogues' own sources, then the data layer's hooks into the skin, decor and pet catalogues.
  Pellar_Tavlin::Data::SkinPinResources::ResetShared();
  Pellar_Tavlin::Data::OutfitEventGifts::ResetShared();
  // The timed events supply the outfit gifts and the menu music again for the new runtime.
  Pellar_Tavlin::Data::EventManager::InstallSources();
  InstallCatalogueSeams();
  // The menu's hooks into the home's rooms.
  Pellar_Tavlin::Control::GameMenuController::ResetShared();
}

void UseProcessState() {
  engine::ProcessState::SetOuterReset(&ResetProcessState);
  ResetProcessState();
}

}  // namespace app
