#include "app/Game.h"

#include <filesystem>
#include <fstream>
#include <memory>

#include <nlohmann/json.hpp>

#include "app/Components.h"
#include "app/ProcessState.h"
#include "app/Resources.h"
#include "brain/BrainLevelCheck.h"
#include "core/Catalogue.h"
#include "data/Config.h"
#include "data/ConfigCheck.h"
#include "data/Constant.h"
#include "data/DataController.h"
#include "flow/Launcher.h"
#include "live/DailyRewardCheck.h"
#include "live/PigBankCheck.h"
#include "live/RaceCheck.h"
#include "live/WinStreakCheck.h"
#include "live/EventCheck.h"
#include "live/GiftCodeCheck.h"
#include "live/LoginEventCheck.h"
#include "data/DataKey.h"
#include "data/GameData.h"
#include "platform/engine/system/PlayerPrefs.h"
#include "platform/engine/assets/AssetChecker.h"
#include "platform/engine/assets/AssetDatabase.h"
#include "platform/engine/system/Application.h"
#include "platform/engine/system/Log.h"
#include "platform/engine/render/MaterialAssets.h"
#include "platform/engine/render/SpriteAssets.h"
#include "platform/engine/object/Runtime.h"
#include "platform/engine/object/SceneObject.h"
#include "platform/engine/physics/Physics2D.h"
#include "platform/l10n/Localization.h"
#include "platform/skeleton/SkeletonData.h"
#include "services/ServiceComponents.h"

namespace app {
namespace {
std::unique_ptr<engine::AssetDatabase> database;

// Riddle fields name the brain level asset, which loads through the catalogue database: while the
// checker reads the files, its own database is that database. The one before is back once the
// checks have run, or when the setup goes (a check that stops early runs no further checks).
class CheckerCatalogue {
 public:
  CheckerCatalogue() = default;
  CheckerCatalogue(const CheckerCatalogue&) = delete;
  CheckerCatalogue& operator=(const CheckerCatalogue&) = delete;
  ~CheckerCatalogue() { Restore(); }

  void Use(engine::AssetDatabase& db) {
    if (!installed_) previous_ = Pellar_Tavlin::Data::Catalogues::Database();
    installed_ = &db;
    Pellar_Tavlin::Data::Catalogues::UseDatabase(&db);
  }
  void Restore() {
    if (installed_ && Pellar_Tavlin::Data::Catalogues::Database() == installed_)
      Pellar_Tavlin::Data::Catalogues::UseDatabase(previous_);
    installed_ = nullptr;
  }

 private:
  engine::AssetDatabase* installed_ = nullptr;
  engine::AssetDatabase* previous_ = nullptr;
};
}  // namespace

void RegisterGame(engine::Runtime& runtime, const std::string& assetsDir) {
  // From here on every runtime starts and ends with the game's process-wide state at its start.
  UseProcessState();
  // The four scenes by build index; a scene file in assets/scenes takes the place of the bare root
  // object registered here.
  const char* names[] = {"Loading", "Menu", "GamePlay", "Brain"};
  for (int i = 0; i < 4; ++i) {
    std::string name = names[i];
    runtime.RegisterScene(i, name, [name](engine::SceneData&) { engine::SceneObject::Create(name); });
  }
  SetAssetRoots(assetsDir);
  // The collision matrix names the game's layers.
  Pellar_Tavlin::Common::Constant::UseLayerTable();
  if (std::string error; !engine::LoadPhysicsSettings(assetsDir, error)) engine::Log::Error(error);
  database = std::make_unique<engine::AssetDatabase>(assetsDir, Components());
  DeclareResources(*database);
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

std::string CheckLevelFamilies(const std::string& assetsDir) {
  namespace fs = std::filesystem;
  const fs::path config = fs::path(assetsDir) / "resources" / "Config.json";
  const fs::path levels = fs::path(assetsDir) / "levels";
  nlohmann::json j;
  {
    std::ifstream in(config);
    if (!in) return config.string() + ": cannot read the file";
    j = nlohmann::json::parse(in, nullptr, false);
  }
  if (!j.is_object()) return config.string() + ": malformed JSON";
  // A key the asset leaves out keeps the settings' own default, which names levels too.
  const Pellar_Tavlin::Data::Config defaults;
  const struct {
    const char* key;
    const char* prefix;
    int32_t fallback;
  } families[] = {
      {"levelMax", "Level_", defaults.levelMax},
      {"levelCollectionMax", "LevelPuzzle_", defaults.levelCollectionMax},
      {"levelOtherMax", "LevelOther_", defaults.levelOtherMax},
      {"levelMissionMax", "LevelMission_", defaults.levelMissionMax},
      {"levelBrainMax", "LevelBrain_", defaults.levelBrainMax},
  };
  for (const auto& f : families) {
    const auto it = j.find(f.key);
    const int64_t max = it != j.end() && it->is_number_integer() ? it->get<int64_t>() : f.fallback;
    for (int64_t n = 1; n <= max; ++n) {
      const std::string name = f.prefix + std::to_string(n);
      if (!fs::is_regular_file(levels / (name + ".json")))
        return config.string() + ": " + f.key + ": " + std::to_string(max) + " names level '" + name +
               "', but " + (levels / (name + ".json")).string() + " is missing";
    }
  }
  return {};
}

engine::AssetCheckSetup AssetCheckSetup(const std::string& assetsDir) {
  engine::AssetCheckSetup setup;
  auto catalogue = std::make_shared<CheckerCatalogue>();
  setup.declareResources = [catalogue](engine::AssetDatabase& db) {
    DeclareResources(db);
    catalogue->Use(db);
  };
  // Folders read by their own libraries, each through the loader the game uses.
  setup.folders.emplace_back("sprites", [] {
    std::string error;
    if (!engine::Sprites::LoadAll(error) || !engine::Materials::LoadAll(error)) return error;
    return std::string();
  });
  setup.folders.emplace_back("skeletons", [] {
    std::string error;
    return skeleton::SkeletonDataAssets::LoadAll(error) ? std::string() : error;
  });
  setup.folders.emplace_back("i18n", [assetsDir] {
    auto termErrors = l10n::LocalizationManager::LoadFolder(assetsDir + "/i18n");
    return termErrors.empty() ? std::string() : termErrors.front();
  });
  setup.checks.emplace_back([assetsDir] { return CheckLevelFamilies(assetsDir); });
  // The brain levels: a spot-the-difference level must be winnable.
  setup.checks.emplace_back(
      [assetsDir] { return Pellar_Tavlin::Control::CheckBrainLevels(assetsDir, Components()); });
  // The brain win bar's step count.
  setup.checks.emplace_back([assetsDir] { return Pellar_Tavlin::Data::CheckProcessCount(assetsDir); });
  // The daily reward screen: its weeks against its day buttons.
  setup.checks.emplace_back(
      [assetsDir] { return Pellar_Tavlin::Daily::CheckDailyRewardAssets(assetsDir, Components()); });
  // The piggy bank's levels.
  setup.checks.emplace_back([assetsDir] {
    engine::AssetDatabase db(assetsDir, Components());
    return Pellar_Tavlin::Data::CheckPigBank(db);
  });
  // The race's goal, bots and rewards.
  setup.checks.emplace_back([assetsDir] {
    engine::AssetDatabase db(assetsDir, Components());
    return Pellar_Tavlin::Data::CheckRace(db);
  });
  // The login event: its slots against its screen's slot views.
  setup.checks.emplace_back([assetsDir] {
    engine::AssetDatabase db(assetsDir, Components());
    return Pellar_Tavlin::Data::CheckLoginEvents(db);
  });
  // Gift codes: the code rule, and one group per code.
  setup.checks.emplace_back([assetsDir] {
    engine::AssetDatabase db(assetsDir, Components());
    return Pellar_Tavlin::Data::CheckGiftCodes(db);
  });
  // The win-streak ladder and its groups.
  setup.checks.emplace_back([assetsDir] {
    engine::AssetDatabase db(assetsDir, Components());
    return Pellar_Tavlin::Data::CheckWinStreak(db);
  });
  // The timed events' schedule and stages.
  setup.checks.emplace_back([assetsDir] {
    engine::AssetDatabase db(assetsDir, Components());
    return Pellar_Tavlin::Data::CheckEventAssets(db);
  });
  setup.checks.emplace_back([catalogue] {
    catalogue->Restore();
    return std::string();
  });
  return setup;
}

int CheckAllAssets(const std::string& assetsDir) {
  SetAssetRoots(assetsDir);
  engine::ComponentRegistry& registry = Components();
  // A runtime clears the layer names; levels and templates name their layers, so the game's table
  // is filled again for the checker's own runtime.
  std::unique_ptr<engine::Runtime> own;
  if (!engine::Runtime::CurrentOrNull()) own = std::make_unique<engine::Runtime>();
  Pellar_Tavlin::Common::Constant::UseLayerTable();
  return engine::RunAssetChecker(assetsDir, registry, AssetCheckSetup(assetsDir));
}

engine::AssetDatabase& Assets() { return *database; }

void StartAtLevel(int32_t n) {
  using Pellar_Tavlin::Data::DataKey;
  using Pellar_Tavlin::Data::GameData;
  GameData::USER_AGREE_PRIVACY_KEY(true);
  GameData::IsNewGame(false);
  GameData::IsShowLevelTutorial(true);
  GameData::IsShowIntro(true);
  engine::PlayerPrefs::SetInt(std::string(DataKey::KEY_LEVEL_CURRENT.text), n);
  engine::PlayerPrefs::SetInt(std::string(DataKey::KEY_LEVEL_INDEX_CURRENT.text), n - 1);
  Pellar_Tavlin::Control::Launcher::LoadStoredData();
}

std::string StartAtOtherLevel(int32_t n) {
  using Pellar_Tavlin::Data::Config;
  using Pellar_Tavlin::Control::DataController;
  using Pellar_Tavlin::Data::GameData;
  if (n < 1 || n > Config::LevelOtherMax())
    return "hero level " + std::to_string(n) + " is past levelOtherMax (" + std::to_string(Config::LevelOtherMax()) + ")";
  // The road's own rule decides which counters give a hero level.
  int32_t counter = 0;
  for (int32_t c = 2; c <= 1000 && !counter; ++c) {
    GameData::LevelCurrent(c);
    if (!Config::IsLevelCollection() && Config::IsLevelOther()) counter = c;
  }
  if (!counter) return "the settings show no hero levels (isShowLevelOther)";
  StartAtLevel(counter);
  std::vector<int32_t> list{n};
  for (int32_t i = 1; i <= Config::LevelOtherMax(); ++i)
    if (i != n) list.push_back(i);
  GameData::LevelOtherMax(Config::LevelOtherMax());
  GameData::LevelOtherList(std::move(list));
  GameData::LevelOtherIndexCurrent(0);
  DataController::SaveLevelOtherList();
  DataController::SaveLevelOtherIndexCurrent();
  return "";
}

}  // namespace app
