#include "app/Game.h"

#include <memory>

#include "app/Components.h"
#include "core/Catalogue.h"
#include "platform/engine/assets/AssetChecker.h"
#include "platform/engine/assets/AssetDatabase.h"
#include "platform/engine/system/Log.h"
#include "platform/engine/render/MaterialAssets.h"
#include "platform/engine/render/SpriteAssets.h"
#include "platform/engine/object/Runtime.h"
#include "platform/engine/object/SceneObject.h"
#include "platform/l10n/Localization.h"
#include "platform/skeleton/SkeletonData.h"
#include "services/ServiceComponents.h"

namespace app {
namespace {
std::unique_ptr<engine::AssetDatabase> database;
}

void RegisterGame(engine::Runtime& runtime, const std::string& assetsDir) {
  // The four scenes by build index; a scene file in assets/scenes takes the place of the bare root
  // object registered here.
  const char* names[] = {"Loading", "Menu", "GamePlay", "Brain"};
  for (int i = 0; i < 4; ++i) {
    std::string name = names[i];
    runtime.RegisterScene(i, name, [name](engine::SceneData&) { engine::SceneObject::Create(name); });
  }
  SetAssetRoots(assetsDir);
  database = std::make_unique<engine::AssetDatabase>(assetsDir, Components());
  database->InstallSceneSource(runtime);
  Pellar_Tavlin::Data::Catalogues::UseDatabase(database.get());
  // The service managers live across scenes; the analytics start leads to remote settings and ads.
  Pellar_Tavlin::Control::StartServices();
}

void SetAssetRoots(const std::string& assetsDir) {
  engine::Sprites::SetRoot(assetsDir);
  skeleton::SkeletonDataAssets::SetRoot(assetsDir);
  l10n::LocalizationManager::SourceFolder(assetsDir + "/i18n");
}

int CheckAllAssets(const std::string& assetsDir) {
  SetAssetRoots(assetsDir);
  int rc = engine::RunAssetChecker(assetsDir, Components());
  if (rc != 0) return rc;
  std::string error;
  if (!engine::Sprites::LoadAll(error) || !engine::Materials::LoadAll(error) ||
      !skeleton::SkeletonDataAssets::LoadAll(error)) {
    engine::Log::Error(error);
    return 1;
  }
  auto termErrors = l10n::LocalizationManager::LoadFolder(assetsDir + "/i18n");
  if (!termErrors.empty()) {
    engine::Log::Error(termErrors.front());
    return 1;
  }
  return 0;
}

engine::AssetDatabase& Assets() { return *database; }

}  // namespace app
