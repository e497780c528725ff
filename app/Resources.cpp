#include "app/Resources.h"

#include "data/Config.h"
#include "data/Constant.h"
#include "flow/LevelDebug.h"
#include "home/DecorResource.h"
#include "home/HomeCardDataResources.h"
#include "home/PetCollection.h"
#include "live/RaceResource.h"
#include "live/WinStreakResource.h"
#include "platform/engine/assets/AssetDatabase.h"
#include "platform/engine/physics/Physics2D.h"
#include "services/ServiceSettings.h"
#include "ui/SkinDaughterResources.h"
#include "ui/SkinPinResources.h"
#include "ui/SkinResources.h"

namespace app {

void DeclareResources(engine::AssetDatabase& db) {
  using namespace Pellar_Tavlin::Data;
  // One line per resources path, read with the same type the game loads it as.
  db.DeclareResource<Config>(Pellar_Tavlin::Common::Constant::CONFIG_PATH);
  db.DeclareResource<SkinResources>(SkinResources::path);
  db.DeclareResource<SkinDaughterResources>(SkinDaughterResources::path);
  db.DeclareResource<HomeCardDataResources>(HomeCardDataResources::path);
  db.DeclareResource<WinStreakResource>(WinStreakResource::path);
  db.DeclareResource<RaceResource>(RaceResource::path);
  db.DeclareResource<SkinPinResources>(SkinPinResources::path);
  db.DeclareResource<DecorResource>(DecorResource::path);
  db.DeclareResource<RoomLevelResource>(RoomLevelResource::path);
  db.DeclareResource<PetCollection>(Pellar_Tavlin::Common::Constant::PET_COLLECTION_PATH);
  db.DeclareResource<DebugLevelResources>(DebugLevelResources::path);
  db.DeclareResource<Pellar_Tavlin::Control::ServiceSettings>(Pellar_Tavlin::Control::ServiceSettings::Path);
  // The collision matrix names the game's layers, so their table comes first.
  db.DeclareResourceCheck("PhysicsSettings", [root = db.Root()] {
    Pellar_Tavlin::Common::Constant::UseLayerTable();
    std::string error;
    return engine::CheckPhysicsSettings(root, error) ? std::string() : error;
  });
}

}  // namespace app
