#include "app/Resources.h"

#include <filesystem>
#include <set>
#include <string>

#include "brain/BrainLevelAsset.h"
#include "data/Config.h"
#include "data/Constant.h"
#include "home/CardInfoDataResources.h"
#include "home/CardResource.h"
#include "flow/LevelDebug.h"
#include "home/DecorResource.h"
#include "home/HomeCardDataResources.h"
#include "home/PetCollection.h"
#include "live/AvatarResource.h"
#include "live/CountryCatalogueCheck.h"
#include "live/CountryResources.h"
#include "live/FrameResource.h"
#include "live/LoginEventCheck.h"
#include "live/EventResource.h"
#include "live/LoginEventManager.h"
#include "live/PigBankData.h"
#include "live/ProfileCatalogueCheck.h"
#include "live/RaceResource.h"
#include "live/RoyalPassCatalogueCheck.h"
#include "live/RoyalPassDataResources.h"
#include "live/TaskCatalogueCheck.h"
#include "live/TaskDataResources.h"
#include "live/TextResource.h"
#include "live/ThemeResource.h"
#include "live/WinStreakResource.h"
#include "platform/engine/assets/AssetDatabase.h"
#include "platform/engine/physics/Physics2D.h"
#include "services/OnlineSettings.h"
#include "services/ServiceSettings.h"
#include "ui/SkinDaughterResources.h"
#include "ui/SkinPinResources.h"
#include "ui/SkinResources.h"

namespace app {

namespace {
// Loads a catalogue that the game cannot use half-filled and runs its own soundness check.
template <class T, class Check>
std::string CheckedLoad(engine::AssetDatabase& db, Check check) {
  // Errors name the file as the other checks do, from the assets folder's own path.
  const std::string rel = std::string("resources/") + T::path + ".json";
  const std::string file = (std::filesystem::path(db.Root()) / rel).string();
  auto loaded = db.Load<T>(T::path);
  if (!loaded) return loaded.error.empty() ? file + ": cannot read the file" : loaded.error;
  std::string problem = check(*loaded.value);
  if (problem.rfind(rel, 0) == 0) problem = file + problem.substr(rel.size());
  return problem;
}
template <class T>
std::string CheckedLoad(engine::AssetDatabase& db) {
  return CheckedLoad<T>(db, [](const T& catalogue) { return T::Check(catalogue); });
}
}  // namespace

void DeclareResources(engine::AssetDatabase& db) {
  using namespace Pellar_Tavlin::Data;
  // One line per resources path, read with the same type the game loads it as.
  db.DeclareResource<Config>(Pellar_Tavlin::Common::Constant::CONFIG_PATH);
  db.DeclareResource<SkinResources>(SkinResources::path);
  db.DeclareResource<SkinDaughterResources>(SkinDaughterResources::path);
  db.DeclareResourceCheck(HomeCardDataResources::path, [dbp = &db] { return CheckedLoad<HomeCardDataResources>(*dbp); });
  db.DeclareResourceCheck(CardResource::path, [dbp = &db] { return CheckedLoad<CardResource>(*dbp); });
  db.DeclareResource<CardInfoDataResources>(CardInfoDataResources::path);
  db.DeclareResource<WinStreakResource>(WinStreakResource::path);
  db.DeclareResource<RaceResource>(RaceResource::path);
  db.DeclareResource<SkinPinResources>(SkinPinResources::path);
  db.DeclareResource<DecorResource>(DecorResource::path);
  db.DeclareResource<RoomLevelResource>(RoomLevelResource::path);
  db.DeclareResource<PetCollection>(Pellar_Tavlin::Common::Constant::PET_COLLECTION_PATH);
  db.DeclareResource<DebugLevelResources>(DebugLevelResources::path);
  db.DeclareResource<Pellar_Tavlin::Control::BrainLevelAsset>(Pellar_Tavlin::Control::BrainLevelAsset::path);
  db.DeclareResource<Pellar_Tavlin::Control::ServiceSettings>(Pellar_Tavlin::Control::ServiceSettings::Path);
  // The online settings load through their table and must also hold a usable title id and rivals.
  db.DeclareResourceCheck(Pellar_Tavlin::Control::OnlineSettings::Path, [database = &db] {
    using Pellar_Tavlin::Control::OnlineSettings;
    auto r = database->Load<OnlineSettings>(OnlineSettings::Path);
    const std::string file =
        (std::filesystem::path(database->Root()) / "resources" / (std::string(OnlineSettings::Path) + ".json")).string();
    if (!r) return r.error.empty() ? file + ": cannot read the file" : r.error;
    const std::string problem = r.value->Problem();
    return problem.empty() ? std::string() : file + ": " + problem;
  });
  db.DeclareResource<PigBankData>(PigBankData::path);
  db.DeclareResource<Pellar_Tavlin::Data::EventResource>(Pellar_Tavlin::Data::EventResource::path);
  // The profile catalogues: ids, defaults and unlock lists, show dates, pets and lock hint terms.
  db.DeclareResourceCheck(AvatarResource::path, [dbp = &db] {
    // A broken pet catalogue is its own entry's error; the pet check then waits for it.
    auto pets = dbp->Load<PetCollection>(Pellar_Tavlin::Common::Constant::PET_COLLECTION_PATH);
    std::set<std::string> terms;
    const bool haveTerms = ReadEnglishTerms(*dbp, terms);
    return CheckedLoad<AvatarResource>(*dbp, [&](const AvatarResource& avatars) {
      return CheckAvatarCatalogue(avatars, pets ? pets.value.get() : nullptr, haveTerms ? &terms : nullptr);
    });
  });
  db.DeclareResourceCheck(FrameResource::path, [dbp = &db] {
    std::set<std::string> terms;
    const bool haveTerms = ReadEnglishTerms(*dbp, terms);
    return CheckedLoad<FrameResource>(*dbp, [&](const FrameResource& frames) {
      return CheckFrameCatalogue(frames, haveTerms ? &terms : nullptr);
    });
  });
  db.DeclareResourceCheck(ThemeResource::path, [dbp = &db] {
    std::set<std::string> terms;
    const bool haveTerms = ReadEnglishTerms(*dbp, terms);
    return CheckedLoad<ThemeResource>(*dbp, [&](const ThemeResource& themes) {
      return CheckThemeCatalogue(themes, haveTerms ? &terms : nullptr);
    });
  });
  db.DeclareResourceCheck(TextResource::path, [dbp = &db] {
    std::set<std::string> terms;
    const bool haveTerms = ReadEnglishTerms(*dbp, terms);
    return CheckedLoad<TextResource>(*dbp, [&](const TextResource& texts) {
      return CheckTextCatalogue(texts, haveTerms ? &terms : nullptr);
    });
  });
  // The season pass: its dates and ids, and every reward naming an item of another catalogue.
  db.DeclareResourceCheck(RoyalPassDataResources::path, [dbp = &db] {
    RoyalPassReferences refs;
    if (std::string error = RoyalPassReferences::Load(*dbp, refs); !error.empty()) return error;
    return CheckedLoad<RoyalPassDataResources>(*dbp, [&refs](const RoyalPassDataResources& pass) {
      return CheckRoyalPassCatalogue(pass, refs);
    });
  });
  // The season pass's tasks: ids, group lists, targets, rewards and each description's English term.
  db.DeclareResourceCheck(TaskDataResources::path, [dbp = &db] {
    std::set<std::string> terms;
    const bool haveTerms = ReadEnglishTerms(*dbp, terms);
    return CheckedLoad<TaskDataResources>(*dbp, [&](const TaskDataResources& tasks) {
      return CheckTaskCatalogue(tasks, haveTerms ? &terms : nullptr);
    });
  });
  // The countries of the sign-in form: every code once, the US among them, each named and flagged.
  db.DeclareResourceCheck(CountryResources::path, [dbp = &db] {
    return CheckedLoad<CountryResources>(*dbp, [](const CountryResources& c) { return CheckCountryCatalogue(c); });
  });
  // One login event per file; the checks across files hold them against the event screen.
  {
    std::error_code ec;
    const auto folder = std::filesystem::path(db.Root()) / "resources" / kLoginEventFolder;
    for (const auto& e : std::filesystem::directory_iterator(folder, ec))
      if (e.path().extension() == ".json")
        db.DeclareResource<LoginEventData>(std::string(kLoginEventFolder) + "/" + e.path().stem().string());
  }
  // The collision matrix names the game's layers, so their table comes first.
  db.DeclareResourceCheck("PhysicsSettings", [root = db.Root()] {
    Pellar_Tavlin::Common::Constant::UseLayerTable();
    std::string error;
    return engine::CheckPhysicsSettings(root, error) ? std::string() : error;
  });
}

}  // namespace app
