#include "app/Resources.h"

#include "data/Config.h"
#include "data/Constant.h"
#include "home/HomeCardDataResources.h"
#include "live/RaceResource.h"
#include "live/WinStreakResource.h"
#include "platform/engine/assets/AssetDatabase.h"
#include "ui/SkinDaughterResources.h"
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
}

}  // namespace app
