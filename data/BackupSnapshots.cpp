// The eleven snapshot kinds of the backup: each one's record built from the game state, checked
// against the installed game, and written back.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/Catalogue.h"
#include "data/BackupAdapter.h"
#include "data/BackupModels.h"
#include "data/Constant.h"
#include "data/DataController.h"
#include "data/GameData.h"
#include "home/CardResource.h"
#include "home/DecorResource.h"
#include "home/PetCollection.h"
#include "live/CountryResources.h"
#include "live/EventManager.h"
#include "live/EventResource.h"
#include "live/FrameResource.h"
#include "live/LoginEventManager.h"
#include "live/PigBankData.h"
#include "live/RaceResource.h"
#include "live/RoyalPassGame.h"
#include "live/TaskDataResources.h"
#include "live/ThemeResource.h"
#include "platform/engine/system/Log.h"
#include "platform/engine/system/NumberText.h"
#include "ui/SkinDaughterResources.h"
#include "ui/SkinPinResources.h"
#include "ui/SkinResources.h"

namespace Pellar_Tavlin::Data {

using Control::DataController;

namespace {

// Returns a copy, so the text outlives the record it came from. An absent field and an empty one
// both come out as "", which means the appliers below write an empty string where the snapshot had
// no value.
std::string Str(const Text& text) { return text.value_or(std::string()); }
// Gives loops and size checks a list that can be walked without a null test: an absent list
// behaves as one with zero entries. The result is a reference into the argument, so the record
// holding the list must outlive its use.
template <class T>
const std::vector<T>& Items(const List<T>& list) {
  // Static because the function returns a reference; a local vector would be gone by the time the
  // caller reads it. There is one such vector for each element type.
  static const std::vector<T> none;
  return list ? *list : none;
}

// ---- Checks against the installed game -----------------------------------------------------------

// A level list may only name levels this installation ships.
bool LevelInstalled(const char* format, int32_t number) {
  // Without a database no level counts as installed, so a record with a non-empty level list is
  // refused, while one with empty lists still gets through this check.
  engine::AssetDatabase* db = Catalogues::Database();
  if (!db || number < 1) return false;
  // The format and number give the base name, and the file is looked for as
  // <root>/levels/<name>.json. The caller's format is what separates the four level families
  // within that one folder.
  const std::filesystem::path file =
      std::filesystem::path(db->Root()) / "levels" / (engine::Format(format, number) + ".json");
  // The error_code overload turns a file system error into "not installed" instead of an
  // exception, so an unreadable folder ends in a refusal with a reason.
  std::error_code ec;
  return std::filesystem::is_regular_file(file, ec);
}

// Returns the complaint about the first missing level, or an empty string when the whole list
// passes. Empty text means success in all the check helpers here, so a failure must never be
// reported with an empty message.
std::string CheckLevels(const List<int32_t>& list, const char* format, const char* name) {
  std::vector<int32_t> seen;
  for (int32_t n : Items(list)) {
    // Repeats are allowed and cost no second disk lookup: for {3, 3, 5} the files of 3 and 5 are
    // each looked up once. The search through seen is linear, so the work grows with the square of
    // the number of distinct levels.
    if (std::find(seen.begin(), seen.end(), n) != seen.end()) continue;
    if (!LevelInstalled(format, n)) return std::string(name) + " names level " + std::to_string(n) + ", which is not installed";
    seen.push_back(n);
  }
  return {};
}

// A position below `bound`, or -1 where the field allows none. A position in a level list may equal
// the list's length (the list played through), so those pass the length plus one.
std::string CheckIndex(int32_t index, std::size_t bound, const char* name, bool allowNone = false) {
  // The only negative value that can pass, and only for callers that ask for it. It is tested
  // before the range check, which would refuse it.
  if (allowNone && index == -1) return {};
  // The sign is tested before the cast, because a negative number turned into size_t becomes a
  // huge one. With a bound of 4 the values 0 to 3 pass, and 4 is refused.
  if (index < 0 || static_cast<std::size_t>(index) >= bound)
    return std::string(name) + " " + std::to_string(index) + " is out of range";
  return {};
}
// Turns a list length into the bound for a position that may stand just past the end. Ten levels
// give a bound of 11, so position 10 passes as "played through"; an empty list gives 1, so only
// position 0 passes.
std::size_t Through(std::size_t size) { return size + 1; }

// Picks the fault to report by written order. The braces are evaluated before the call, so every
// check in the list runs even when the first one has failed; a check that depends on an earlier
// one passing must not share a list with it.
std::string First(std::initializer_list<std::string> faults) {
  for (const std::string& f : faults)
    if (!f.empty()) return f;
  return {};
}

// The room a decor id selects, as the decor catalogue picks it: that id, else the first room.
const DecorSource* RoomOf(const std::string& id) {
  // Held by reference because the returned pointer points into this list; a copy would leave it
  // dangling. The result is null only when there are no rooms at all.
  const auto& rooms = DecorResource::Instance().decorSources;
  for (const DecorSource& room : rooms)
    if (room.id == id) return &room;
  return rooms.empty() ? nullptr : &rooms.front();
}

// Tests the record against its own lists and the installed catalogues, not against the current
// game values, since applying it replaces those values. Nothing is written here, so a refusal
// leaves the game as it was.
std::string CheckState(const GameDataModel& r) {
  std::string fault = First({
      CheckLevels(r.LevelList, Common::Constant::LEVEL, "LevelList"),
      CheckLevels(r.LevelCollectionList, Common::Constant::LEVEL_COLLECTION, "LevelCollectionList"),
      CheckLevels(r.LevelOtherList, Common::Constant::LEVEL_OTHER, "LevelOtherList"),
      CheckLevels(r.LevelMissionList, Common::Constant::LEVEL_MISSION, "LevelMissionList"),
      CheckIndex(r.LevelIndexCurrent, Through(Items(r.LevelList).size()), "LevelIndexCurrent"),
      CheckIndex(r.LevelCollectionIndexCurrent, Through(Items(r.LevelCollectionList).size()), "LevelCollectionIndexCurrent"),
      CheckIndex(r.LevelOtherIndexCurrent, Through(Items(r.LevelOtherList).size()), "LevelOtherIndexCurrent"),
      CheckIndex(r.LevelMisstionIndexCurrent, Through(Items(r.LevelMissionList).size()), "LevelMisstionIndexCurrent"),
  });
  // Has to return before the next block, which assigns to fault again and would lose a complaint
  // about the levels.
  if (!fault.empty()) return fault;
  // RoomIndexCurrent counts rooms reached (for reports), it indexes nothing.
  if (!DecorResource::Instance().decorSources.empty()) {
    // The room comes from the decor id in the record, because that id will be current once the
    // record is applied. RoomOf cannot return null here, as the list was just found to be
    // non-empty.
    const std::size_t items = RoomOf(Str(r.IDDecorCurrent))->decorDatas.size();
    // With six items in the room the values -1 to 5 pass, -1 standing for no item chosen.
    fault = First({CheckIndex(r.RandomDecorIndexCurrent, items, "RandomDecorIndexCurrent", true),
                   CheckIndex(r.RandomDecorIndexOther, items, "RandomDecorIndexOther", true)});
    if (!fault.empty()) return fault;
  }
  // With no countries loaded there is nothing to measure against, so the index passes unchecked.
  // The decor check above treats an empty catalogue the same way.
  const auto& countries = CountryResources::Instance().countries;
  return countries.empty() ? std::string() : CheckIndex(r.IndexCountryCurrent, countries.size(), "IndexCountryCurrent");
}

// With no pets loaded any index passes here. ApplyPetData then returns before writing, so such an
// unchecked index is not stored. Otherwise -1 is accepted as no pet chosen.
std::string CheckState(const PetDataModel& r) {
  const std::size_t pets = PetCollection::Instance().petInfos.size();
  return pets == 0 ? std::string() : CheckIndex(r.CurrentPet, pets, "CurrentPet", true);
}

// The level may equal the number of steps, which is the pass played to its end: 30 steps allow
// levels 0 to 30.
std::string CheckState(const RoyalPassDataModel& r) {
  return CheckIndex(r.level, Through(RoyalPassGame::ListRoyalPassData().size()), "level");
}

// Fallback for records that need no comparison with the game; the plain overloads above win over
// it for their own types. A new overload must be declared above Read, otherwise Read would go on
// choosing this one without any compile error.
template <class Root>
std::string CheckState(const Root&) {
  return {};
}

// Reads a snapshot for applying: strictly, then the record's own checks, then against the game.
template <BackupRoot Root>
std::string Read(const std::string& text, Root& out) {
  // Returns the reason for refusal, or an empty string when the record may be used. The contents
  // of out are meant to be used only after an empty result.
  std::string error;
  // The substitute text matters: handing on an empty parser message would make a failed parse look
  // like success.
  if (!FromJsonStrict(text, out, &error)) return error.empty() ? "not a readable record" : error;
  // The comparison with the game runs only when the record's own check has found nothing, so
  // CheckState can work on a record that is already consistent in itself.
  std::string fault = out.Check();
  if (fault.empty()) fault = CheckState(out);
  return fault;
}

// Root is deduced from the applier's parameter, so passing &ApplyGameData also selects the record
// type, its key and its checks. The full record is parsed and checked before the applier starts,
// so a refused text changes nothing.
template <BackupRoot Root>
bool ApplyText(const std::string& text, void (*apply)(const Root&)) {
  Root record;
  const std::string fault = Read(text, record);
  if (!fault.empty()) {
    // The reason goes only to the log; the caller learns no more than false.
    engine::Log::Warning("The backup snapshot " + std::string(Root::kKey) + " is refused: " + fault);
    return false;
  }
  // True means the record was accepted and the applier ran, not that every entry found a target.
  // Appliers skip ids they do not know, and the login and season ones can leave without writing
  // anything.
  apply(record);
  return true;
}

// ---- Game data --------------------------------------------------------------------------------------

GameDataModel TakeGameData() {
  using G = GameData;
  // The values are matched to the record's fields purely by position. Long runs share one type, so
  // two swapped flags or counters would compile and end up in each other's field; a new value must
  // go in at the same place here and in the constructor.
  return GameDataModel(
      G::LevelList(), G::LevelCollectionList(), G::LevelOtherList(), G::LevelMissionList(), G::LevelCurrent(),
      G::LevelMissionCurrent(), G::LevelIndexCurrent(), G::LevelCollectionIndexCurrent(), G::LevelOtherIndexCurrent(),
      G::LevelMisstionIndexCurrent(), G::IDSkinCurrent(), G::IDSkinDaughterCurrent(), G::IDPinSkinCurrent(),
      G::IsLoading(), G::CoinCurrent(), G::LevelMax(), G::LevelCollectionMax(), G::LevelOtherMax(),
      G::LevelStartLoop(), G::RandomDecorIndexCurrent(), G::RandomDecorIndexOther(), G::IDPinSkinCurrentCache(),
      G::IsNewGame(), G::IsNewStartWinStreak(), G::VersionApp(), G::DescritptionApp(), G::IsDontShowUpdate,
      G::VersionDontUpdate, G::IndexCountryCurrent(), G::CountryCode(), G::UserName(), G::PlayerID(),
      // The stored id itself: taking a snapshot never makes one.
      G::customID(), G::IDSkinMission(), G::IsReceiveGiftDailyMission(), G::IsShowIntro(), G::IsShowCutScene(),
      G::IsShowCutScene2(), G::IsShowCutScene3(), G::IsShowCutScene4(), G::IsShowCutScene7(),
      G::IsShowLevelTutorial(), G::IsClickSkin(), G::IsShowUnlockOutfit(), G::ProcessCount(), G::IsShowRated(),
      G::IsClickRated(), G::IsClickDecor(), G::IsShowDecorInGame(), G::RoomIndexCurrent(), G::IsUpdateMission(),
      G::IsStartMission(), G::IsLoginFB(), G::IsClickPinMove(), G::IsCutRope(), G::IsShowTextSpider(),
      G::IsShowTextBroom(), G::IsShowTextMeat(), G::IsShowTextIce(), G::IDDecorCurrent(),
      G::IDDecorSellectCurrent(), G::WinStreak(), G::AudioStatus(), G::MusicStatus(), G::VibrateStatus(),
      G::IDLanguageCurrent());
}

// Expects a record that has passed Read, since it checks no ranges itself. The values HoldGameData
// keeps must stay in step with what is set here, or undoing an import would leave some of them
// changed in memory.
void ApplyGameData(const GameDataModel& r) {
  using G = GameData;
  // An absent list is applied as an empty one, replacing the current list. The Save calls take no
  // argument, so each must follow the setter of its value; called earlier it would have only the
  // old value to work with.
  G::LevelList(Items(r.LevelList));
  DataController::SaveLevelList();
  G::LevelCollectionList(Items(r.LevelCollectionList));
  DataController::SaveLevelCollectionList();
  G::LevelOtherList(Items(r.LevelOtherList));
  DataController::SaveLevelOtherList();
  G::LevelMissionList(Items(r.LevelMissionList));
  DataController::SaveLevelMissionList();

  G::LevelCurrent(r.LevelCurrent);
  DataController::SaveLevelCurrent();
  G::LevelMissionCurrent(r.LevelMissionCurrent);
  DataController::SaveLevelMissionCurrent();
  // These positions were checked against the lists in the same record, which were set above. Lists
  // and positions belong together: applying only one of them could leave a position beyond the end
  // of its list.
  G::LevelIndexCurrent(r.LevelIndexCurrent);
  DataController::SaveLevelIndexCurrent();
  G::LevelCollectionIndexCurrent(r.LevelCollectionIndexCurrent);
  DataController::SaveLevelCollectionIndexCurrent();
  G::LevelOtherIndexCurrent(r.LevelOtherIndexCurrent);
  DataController::SaveLevelOtherIndexCurrent();
  G::LevelMisstionIndexCurrent(r.LevelMisstionIndexCurrent);
  DataController::SaveLevelMissionIndexCurrent();

  G::IDSkinCurrent(Str(r.IDSkinCurrent));
  DataController::SaveIDSkinCurrent();
  G::IDSkinDaughterCurrent(Str(r.IDSkinDaughterCurrent));
  DataController::SaveIDDaughterSkinCurrent();
  G::IDPinSkinCurrent(Str(r.IDPinSkinCurrent));
  DataController::SaveIDPinSkinCurrent();

  // The coins are stored last.
  G::IsLoading(r.IsLoading);
  // Only sets the value; the matching Save call is the last statement of the function.
  G::CoinCurrent(r.CoinCurrent);

  G::LevelMax(r.LevelMax);
  G::LevelCollectionMax(r.LevelCollectionMax);
  G::LevelOtherMax(r.LevelOtherMax);
  G::LevelStartLoop(r.LevelStartLoop);
  G::RandomDecorIndexCurrent(r.RandomDecorIndexCurrent);
  G::RandomDecorIndexOther(r.RandomDecorIndexOther);
  G::IDPinSkinCurrentCache(Str(r.IDPinSkinCurrentCache));
  G::IsNewGame(r.IsNewGame);
  G::IsNewStartWinStreak(r.IsNewStartWinStreak);

  G::VersionApp(Str(r.VersionApp));
  G::DescritptionApp(Str(r.DescritptionApp));
  // This and VersionDontUpdate are plain variables, not accessor pairs like their neighbours,
  // hence the assignment.
  G::IsDontShowUpdate = r.IsDontShowUpdate;
  G::VersionDontUpdate = r.VersionDontUpdate;
  G::IndexCountryCurrent(r.IndexCountryCurrent);

  G::CountryCode(Str(r.CountryCode));
  DataController::SaveCountryCode();
  G::UserName(Str(r.UserName));
  DataController::SaveUserName();
  G::PlayerID(Str(r.PlayerID));
  DataController::SavePlayerID();
  // Written even when the record has no id, in which case the current id is replaced by an empty
  // one.
  G::customID(Str(r.CustomID));
  DataController::SaveCustomID();

  G::IDSkinMission(Str(r.IDSkinMission));
  G::IsReceiveGiftDailyMission(r.IsReceiveGiftDailyMission);
  G::IsShowIntro(r.IsShowIntro);
  G::IsShowCutScene(r.IsShowCutScene);
  G::IsShowCutScene2(r.IsShowCutScene2);
  G::IsShowCutScene3(r.IsShowCutScene3);
  G::IsShowCutScene4(r.IsShowCutScene4);
  G::IsShowCutScene7(r.IsShowCutScene7);
  G::IsShowLevelTutorial(r.IsShowLevelTutorial);
  G::IsClickSkin(r.IsClickSkin);
  G::IsShowUnlockOutfit(r.IsShowUnlockOutfit);
  G::ProcessCount(r.ProcessCount);
  G::IsShowRated(r.IsShowRated);
  G::IsClickRated(r.IsClickRated);
  G::IsClickDecor(r.IsClickDecor);
  G::IsShowDecorInGame(r.IsShowDecorInGame);
  G::RoomIndexCurrent(r.RoomIndexCurrent);
  G::IsUpdateMission(r.IsUpdateMission);
  G::IsStartMission(r.IsStartMission);
  G::IsLoginFB(r.IsLoginFB);
  G::IsClickPinMove(r.IsClickPinMove);
  G::IsCutRope(r.IsCutRope);
  G::IsShowTextSpider(r.IsShowTextSpider);
  G::IsShowTextBroom(r.IsShowTextBroom);
  G::IsShowTextMeat(r.IsShowTextMeat);
  G::IsShowTextIce(r.IsShowTextIce);
  G::IDDecorCurrent(Str(r.IDDecorCurrent));
  G::IDDecorSellectCurrent(Str(r.IDDecorSellectCurrent));
  G::WinStreak(r.WinStreak);

  // The three sound and vibration settings have their own Save calls, unlike the flags above them,
  // so each setter and its call must be moved together.
  G::AudioStatus(r.AudioStatus);
  DataController::SaveAudioStatus();
  G::MusicStatus(r.MusicStatus);
  DataController::SaveMusicStatus();
  G::VibrateStatus(r.VibrateStatus);
  DataController::SaveVibrateStatus();

  G::IDLanguageCurrent(Str(r.IDLanguageCurrent));
  // Completes the CoinCurrent setter far above. An exception anywhere in between skips this call,
  // so the coins are not saved for a half-applied record.
  DataController::SaveCoinCurrent();
}

// The values the game-data applier sets in memory, put back as they were.
std::function<void()> HoldGameData() {
  using G = GameData;
  // Owns copies of the values, so later changes to the game state do not reach them. The arrays
  // are read by fixed index in the returned function: lists by level family, levels as two current
  // levels followed by four positions, skins as main, daughter and pin.
  struct Held {
    std::vector<int32_t> lists[4];
    int32_t levels[6];
    std::string skins[3], versionApp, description, country, user, player, custom;
    bool isLoading, dontShowUpdate, audio, music, vibrate;
    int32_t coins, countryIndex;
    float versionDontUpdate;
  };
  // Filled by position, so the order must follow the member declarations exactly. Neighbours of
  // one type, such as the six strings or the five flags, could be swapped without a compile error.
  Held h{{G::LevelList(), G::LevelCollectionList(), G::LevelOtherList(), G::LevelMissionList()},
         {G::LevelCurrent(), G::LevelMissionCurrent(), G::LevelIndexCurrent(), G::LevelCollectionIndexCurrent(),
          G::LevelOtherIndexCurrent(), G::LevelMisstionIndexCurrent()},
         {G::IDSkinCurrent(), G::IDSkinDaughterCurrent(), G::IDPinSkinCurrent()},
         G::VersionApp(), G::DescritptionApp(), G::CountryCode(), G::UserName(), G::PlayerID(), G::customID(),
         G::IsLoading(), G::IsDontShowUpdate, G::AudioStatus(), G::MusicStatus(), G::VibrateStatus(),
         G::CoinCurrent(), G::IndexCountryCurrent(), G::VersionDontUpdate};
  // Captures by value because h ends with this function while the result is called later. It uses
  // the setters alone, without the Save calls of ApplyGameData, because it puts back memory and
  // not the store.
  return [h] {
    G::LevelList(h.lists[0]);
    G::LevelCollectionList(h.lists[1]);
    G::LevelOtherList(h.lists[2]);
    G::LevelMissionList(h.lists[3]);
    // The indices repeat the order used when h was filled: 0 and 1 are the current levels, 2 to 5
    // the positions in the four lists.
    G::LevelCurrent(h.levels[0]);
    G::LevelMissionCurrent(h.levels[1]);
    G::LevelIndexCurrent(h.levels[2]);
    G::LevelCollectionIndexCurrent(h.levels[3]);
    G::LevelOtherIndexCurrent(h.levels[4]);
    G::LevelMisstionIndexCurrent(h.levels[5]);
    G::IDSkinCurrent(h.skins[0]);
    G::IDSkinDaughterCurrent(h.skins[1]);
    G::IDPinSkinCurrent(h.skins[2]);
    G::VersionApp(h.versionApp);
    G::DescritptionApp(h.description);
    G::CountryCode(h.country);
    G::UserName(h.user);
    G::PlayerID(h.player);
    G::customID(h.custom);
    G::IsLoading(h.isLoading);
    G::IsDontShowUpdate = h.dontShowUpdate;
    G::AudioStatus(h.audio);
    G::MusicStatus(h.music);
    G::VibrateStatus(h.vibrate);
    G::CoinCurrent(h.coins);
    G::IndexCountryCurrent(h.countryIndex);
    G::VersionDontUpdate = h.versionDontUpdate;
  };
}

// ---- Skins ----------------------------------------------------------------------------------------------

template <class Skins>
std::vector<SkinBackup> SkinList(const Skins& skins) {
  // Works for the three skin catalogues alike, as long as their elements are pointers with an id
  // and an isHas flag. Only these two values are kept; the rest of a skin comes from the installed
  // game.
  std::vector<SkinBackup> out;
  for (const auto* s : skins) out.emplace_back(s->id, s->isHas);
  return out;
}

// Driven by the snapshot's entries: an id this installation does not have is skipped, and a skin
// the snapshot does not mention keeps its present flag. If an id appears twice, the later entry
// decides.
template <class Catalogue>
void ApplySkins(Catalogue& catalogue, const List<SkinBackup>& entries) {
  for (const SkinBackup& e : Items(entries))
    if (auto* skin = catalogue.GetSkinByID(Str(e.id))) skin->isHas = e.isHas;
  // One save after the loop covers all the flags. It also runs when no entry matched.
  catalogue.SaveDataAsset();
}

// Collects the owned flags from the three catalogues and the worn pieces from the game state. The
// pieces come in groups for mother, child and daughter, each with seven names followed by seven
// levels.
SkinDataModel TakeSkinData() {
  using G = GameData;
  // Matched by position as in TakeGameData; a name swapped with another name, or a level with
  // another level, would not be caught by the compiler.
  return SkinDataModel(
      SkinList(SkinResources::Instance().GetAllSkin()), SkinList(SkinDaughterResources::Instance().GetAllSkin()),
      SkinList(SkinPinResources::Instance().GetAllSkin()), G::HatSkinID(), G::ShoesSkinID(), G::ShirtSkinID(),
      G::HatDaughterSkinID(), G::ShoesDaughterSkinID(), G::ShirtDaughterSkinID(), G::HatMotherName(),
      G::ShirtMotherName(), G::PantMotherName(), G::ShoesMotherName(), G::HeadTopMotherName(), G::ScrarfMotherName(),
      G::GlovesMotherName(), G::HatMotherLevel(), G::ShirtMotherLevel(), G::PantMotherLevel(), G::ShoesMotherLevel(),
      G::HeadTopMotherLevel(), G::ScarfMotherLevel(), G::GlovesMotherLevel(), G::HatChildName(), G::ShirtChildName(),
      G::PantChildName(), G::ShoesChildName(), G::HeadTopChildName(), G::ScrarfChildName(), G::GlovesChildName(),
      G::HatChildLevel(), G::ShirtChildLevel(), G::PantChildLevel(), G::ShoesChildLevel(), G::HeadTopChildLevel(),
      G::ScarfChildLevel(), G::GlovesChildLevel(), G::HatDaughterName(), G::ShirtDaughterName(),
      G::PantDaughterName(), G::ShoesDaughterName(), G::HeadTopDaughterName(), G::ScrarfDaughterName(),
      G::GlovesDaughterName(), G::HatDaughterLevel(), G::ShirtDaughterLevel(), G::PantDaughterLevel(),
      G::ShoesDaughterLevel(), G::HeadTopDaughterLevel(), G::ScarfDaughterLevel(), G::GlovesDaughterLevel());
}

void ApplySkinData(const SkinDataModel& r) {
  using G = GameData;
  // Each of these calls ends with its own catalogue save, so there are three separate saves; a
  // failure in the second leaves the first catalogue already written. HoldSkinData exists for this
  // case.
  ApplySkins(SkinResources::Instance(), r.ListSkinData);
  ApplySkins(SkinDaughterResources::Instance(), r.ListDaughterSkinData);
  ApplySkins(SkinPinResources::Instance(), r.ListPinSkinData);
  G::HatSkinID(Str(r.HatSkinID));
  G::ShoesSkinID(Str(r.ShoesSkinID));
  G::ShirtSkinID(Str(r.ShirtSkinID));
  G::HatDaughterSkinID(Str(r.HatDaughterSkinID));
  G::ShoesDaughterSkinID(Str(r.ShoesDaughterSkinID));
  G::ShirtDaughterSkinID(Str(r.ShirtDaughterSkinID));
  G::HatMotherName(Str(r.HatMotherName));
  G::ShirtMotherName(Str(r.ShirtMotherName));
  G::PantMotherName(Str(r.PantMotherName));
  // The record spells this field Shose while the game state spells it Shoes. The same holds for
  // the level and for the child and daughter groups, so a search for one spelling misses the other
  // side.
  G::ShoesMotherName(Str(r.ShoseMotherName));
  G::HeadTopMotherName(Str(r.HeadTopMotherName));
  G::ScrarfMotherName(Str(r.ScrarfMotherName));
  G::GlovesMotherName(Str(r.GlovesMotherName));
  G::HatMotherLevel(r.HatMotherLevel);
  G::ShirtMotherLevel(r.ShirtMotherLevel);
  G::PantMotherLevel(r.PantMotherLevel);
  G::ShoesMotherLevel(r.ShoseMotherLevel);
  G::HeadTopMotherLevel(r.HeadTopMotherLevel);
  // The spelling differs here too: the record has Scrarf for both name and level, the game state
  // has Scrarf for the name but Scarf for the level.
  G::ScarfMotherLevel(r.ScrarfMotherLevel);
  G::GlovesMotherLevel(r.GlovesMotherLevel);
  G::HatChildName(Str(r.HatChildName));
  G::ShirtChildName(Str(r.ShirtChildName));
  G::PantChildName(Str(r.PantChildName));
  G::ShoesChildName(Str(r.ShoseChildName));
  G::HeadTopChildName(Str(r.HeadTopChildName));
  G::ScrarfChildName(Str(r.ScrarfChildName));
  G::GlovesChildName(Str(r.GlovesChildName));
  G::HatChildLevel(r.HatChildLevel);
  G::ShirtChildLevel(r.ShirtChildLevel);
  G::PantChildLevel(r.PantChildLevel);
  G::ShoesChildLevel(r.ShoseChildLevel);
  G::HeadTopChildLevel(r.HeadTopChildLevel);
  G::ScarfChildLevel(r.ScrarfChildLevel);
  G::GlovesChildLevel(r.GlovesChildLevel);
  // These names are separate from the daughter skin ids set near the top of the function; both
  // sets are restored.
  G::HatDaughterName(Str(r.HatDaughterName));
  G::ShirtDaughterName(Str(r.ShirtDaughterName));
  G::PantDaughterName(Str(r.PantDaughterName));
  G::ShoesDaughterName(Str(r.ShoseDaughterName));
  G::HeadTopDaughterName(Str(r.HeadTopDaughterName));
  G::ScrarfDaughterName(Str(r.ScrarfDaughterName));
  G::GlovesDaughterName(Str(r.GlovesDaughterName));
  G::HatDaughterLevel(r.HatDaughterLevel);
  G::ShirtDaughterLevel(r.ShirtDaughterLevel);
  G::PantDaughterLevel(r.PantDaughterLevel);
  G::ShoesDaughterLevel(r.ShoseDaughterLevel);
  G::HeadTopDaughterLevel(r.HeadTopDaughterLevel);
  G::ScarfDaughterLevel(r.ScrarfDaughterLevel);
  G::GlovesDaughterLevel(r.GlovesDaughterLevel);
}

// The owned flags live in the catalogues' records: read them back from the restored store.
std::function<void()> HoldSkinData() {
  // Keeps no values, unlike HoldGameData, so it works only when called after the store itself has
  // been put back. Called earlier it would load the flags the import had just saved.
  return [] {
    SkinResources::Instance().LoadDataAsset();
    SkinDaughterResources::Instance().LoadDataAsset();
    SkinPinResources::Instance().LoadDataAsset();
  };
}

// ---- Decor ----------------------------------------------------------------------------------------------

DecorDataModel TakeDecorData() {
  // Builds the tree from the inside out: the pieces of an item, then the item, then the room. Each
  // finished list is moved into its parent, which avoids copying the nested vectors.
  std::vector<DecorSourceDataBackup> rooms;
  for (const DecorSource& room : DecorResource::Instance().decorSources) {
    std::vector<DecorDataBackup> items;
    for (const DecorData& item : room.decorDatas) {
      std::vector<PuzzleDataBackup> pieces;
      // The shown flag comes before the owned flag in the record's constructor. Both are bools, so
      // the order has to be kept by hand.
      for (const Puzzle& p : item.puzzles) pieces.emplace_back(p.id, p.IsSHowed(), p.IsHas());
      items.emplace_back(item.id, item.IsSHowed(), item.Level(), std::move(pieces), item.LevelCurrent());
    }
    rooms.emplace_back(room.id, room.IsUnlock(), room.IsShowed(), room.IsShowedCutScene(), std::move(items));
  }
  return DecorDataModel(std::move(rooms));
}

// Matches rooms, items and pieces by id, so a catalogue in a different order still takes the right
// values. Ids unknown to this installation are skipped, and whatever the snapshot leaves out keeps
// its state.
void ApplyDecorData(const DecorDataModel& r) {
  for (const DecorSourceDataBackup& roomEntry : Items(r.ListDecorResourceBackup)) {
    for (const DecorSource& room : DecorResource::Instance().decorSources) {
      // The loop does not stop at a match, so if two entries carry the same room id both are
      // applied and the later one stands.
      if (room.id != Str(roomEntry.id)) continue;
      room.IsShowed(roomEntry.isShowed);
      room.IsShowedCutScene(roomEntry.isShowedCutScene);
      room.IsUnlock(roomEntry.isUnlock);
      for (const DecorDataBackup& itemEntry : Items(roomEntry.listDecorDataBackup)) {
        for (const DecorData& item : room.decorDatas) {
          if (item.id != Str(itemEntry.id)) continue;
          // The shown flag is stored under the item's level, so the level goes first.
          item.Level(itemEntry.level);
          item.IsSHowed(itemEntry.isShowed);
          for (const PuzzleDataBackup& pieceEntry : Items(itemEntry.listPuzzleDataBackup))
            for (const Puzzle& piece : item.puzzles) {
              if (piece.id != Str(pieceEntry.id)) continue;
              // A piece is found only inside its own item, so the same piece id in two items
              // causes no mix-up.
              piece.IsHas(pieceEntry.isHas);
              piece.IsSHowed(pieceEntry.isShowed);
            }
          // A zero in the record leaves the present value alone instead of resetting it; a 2 would
          // be written as 2.
          if (itemEntry.levelCurent != 0) item.LevelCurrent(itemEntry.levelCurent);
        }
      }
    }
  }
}

// ---- Piggy bank, event gifts, daily counters ------------------------------------------------------------

OtherDataModel TakeOtherData() {
  using G = GameData;
  // The value kept when no event is running: a count of 0 and no gifts. The record thus has an
  // event part in either case.
  EventDataBackup event(0, std::vector<EventGiftDataBackup>{});
  if (const EventItem* current = EventManager::Instance()->EventCurrent()) {
    std::vector<EventGiftDataBackup> gifts;
    // The stages can be missing even while an event runs. The count is then still recorded, with
    // an empty gift list.
    if (const EventData* stages = EventResource::Instance().EventDataCurrent())
      for (const EventGiftData& gift : stages->listEventGiftData)
        gifts.emplace_back(gift.id, gift.IsClaimed(current->YearStart()));
    event = EventDataBackup(current->CountCurrent(), std::move(gifts));
  }
  std::vector<bool> daily;
  // Reads the flags under the bare keys "0", "1", "2" and so on up to the fixed limit, so the list
  // always has full length. ApplyOtherData uses the same keys, so the two must change together.
  for (int32_t j = 0; j < static_cast<int32_t>(kBackupMaxDailyFlags); ++j) daily.push_back(G::LoadValue(std::to_string(j)));
  return OtherDataModel(PigBankData::Instance().Level(), std::move(event), G::MonthNow(), G::DayNow(),
                        G::DayMissionIndex(), ToBackupDateText(G::DayMissionTime()), G::IsResetDataMission(),
                        G::DayRewardIndex(), G::HasReward(), std::move(daily));
}

void ApplyOtherData(const OtherDataModel& r) {
  using G = GameData;
  PigBankData::Instance().Level(r.PigBankLevel);
  // The event part is applied only when an event is running now and the record has that part; the
  // rest of the record is applied regardless.
  if (const EventItem* current = EventManager::Instance()->EventCurrent(); current && r.EvenDataBackup) {
    const auto& entries = Items(r.EvenDataBackup->listEventGiftDataBackup);
    // Tells whether the snapshot shares any gift with the current event. With gifts A and B,
    // entries B and C restore B and the count, while an entry for C alone changes neither.
    bool matched = false;
    if (const EventData* stages = EventResource::Instance().EventDataCurrent())
      for (const EventGiftData& gift : stages->listEventGiftData)
        for (const EventGiftDataBackup& e : entries)
          if (Str(e.id) == gift.id) {
            // Claims are stored by the year the running event started, the same value
            // TakeOtherData reads them with. It is taken from the current event, not from the
            // snapshot.
            gift.IsClaimed(current->YearStart(), e.isClaim);
            matched = true;
            // The first entry for a gift decides, unlike in the pet and card appliers, where a
            // later duplicate overwrites an earlier one.
            break;
          }
    // Without a matching gift the count belongs to some other event, and applying it would give
    // the current event progress that was not made in it.
    if (matched) current->CountCurrent(r.EvenDataBackup->countCurrent);
  }
  G::MonthNow(r.MonthNow);
  G::DayNow(r.DayNow);
  G::DayMissionIndex(r.DayMissionIndex);
  // The counterpart of the ToBackupDateText call in TakeOtherData; the two text forms have to stay
  // compatible.
  G::DayMissionTime(ReadBackupDateText(r.DailyMissionTime));
  G::IsResetDataMission(r.IsResetDataMission);
  G::DayRewardIndex(r.DayRewardIndex);
  // HasReward travels with the snapshot but is worked out again by the calendar.
  const auto& daily = Items(r.ListReceivedDaily);
  for (std::size_t j = 0; j < daily.size(); ++j) G::SaveValue(std::to_string(j), daily[j]);
  // Clears the keys beyond the snapshot's list. With three entries, keys 0 to 2 take their values
  // and those from 3 up to the limit become false; otherwise flags set before the import would
  // survive it.
  for (std::size_t j = daily.size(); j < kBackupMaxDailyFlags; ++j) G::SaveValue(std::to_string(j), false);
}

// ---- Pets and cards -------------------------------------------------------------------------------------

PetDataModel TakePetData() {
  // The guid goes with each pet because ApplyPetData looks pets up by it, so the order of the
  // collection does not matter. CurrentPet, by contrast, is an index into that collection.
  std::vector<PetItemBackup> pets;
  for (const PetData& p : PetCollection::Instance().petInfos)
    pets.emplace_back(p.guid, p.IsHave(), p.Level(), p.NumEggCurrent(), p.Segment());
  return PetDataModel(GameData::CurrentPet(), GameData::PetLevel(), std::move(pets));
}

void ApplyPetData(const PetDataModel& r) {
  const auto& pets = PetCollection::Instance().petInfos;
  // Leaves before CurrentPet is written as well. With an empty collection CheckState could not
  // test that index, so storing it would keep a value nobody has checked.
  if (pets.empty()) return;  // no catalogue to apply to
  for (const PetData& pet : pets)
    for (const PetItemBackup& e : Items(r.ListPetItemBackup)) {
      // No break follows a match, so if a guid appears twice in the snapshot the later entry
      // stands. Pets without an entry keep their values.
      if (Str(e.guid) != pet.guid) continue;
      pet.IsHave(e.isHave);
      pet.Level(e.Level);
      pet.NumEggCurrent(e.NumEggCurrent);
      pet.Segment(e.Segment);
    }
  // An index, checked by CheckState against the size of this collection. PetLevel is a separate
  // value from the Level of a single pet set in the loop.
  GameData::CurrentPet(r.CurrentPet);
  GameData::PetLevel(r.LevelPet);
}

CardDataModel TakeCardData() {
  // Cards are nested in their album, so a card is identified by album and card id together.
  std::vector<AlbumItemBackup> albums;
  for (const CardAlbum& album : CardResource::Instance().listCardAlbum) {
    std::vector<CardItemBackup> cards;
    for (const CardData& c : album.listCardData)
      cards.emplace_back(c._id, c.NumCurrent(), c.IsFirstOpen(), c.IsCheckedNew());
    albums.emplace_back(album._id, album.IsComplete(), std::move(cards));
  }
  return CardDataModel(GameData::NumCardAlbumCurrent(), GameData::RoomLevelCurrent(), GameData::ExpRoomLevelCurrent(),
                       GameData::IsCheckRoomLevel(), GameData::IsShowTutorialUpgradeDecor(), std::move(albums));
}

void ApplyCardData(const CardDataModel& r) {
  const auto& albums = CardResource::Instance().listCardAlbum;
  // The room level, experience and album number are skipped too, not only the cards: with no
  // catalogue this record has no effect at all.
  if (albums.empty()) return;  // no catalogue to apply to
  for (const CardAlbum& album : albums)
    for (const AlbumItemBackup& albumEntry : Items(r.ListAlbumItemBackup)) {
      if (Str(albumEntry.Id) != album._id) continue;
      album.IsComplete(albumEntry.IsComplete);
      // The search stays within the matched album, so a card entry listed under another album does
      // not reach this card.
      for (const CardData& card : album.listCardData)
        for (const CardItemBackup& e : Items(albumEntry.ListCardItemBackup)) {
          if (Str(e.Id) != card._id) continue;
          card.NumCurrent(e.NumCurrent);
          card.IsFirstOpen(e.IsFirstOpen);
          card.IsCheckedNew(e.IsCheckedNew);
        }
    }
  GameData::NumCardAlbumCurrent(r.NumCardAlbumCurrent);
  GameData::RoomLevelCurrent(r.RoomLevelCurrent);
  GameData::ExpRoomLevelCurrent(r.ExpRoomLevelCurrent);
  // The record calls this IsShowTutorialUpgradeItem; it is the value TakeCardData reads from
  // IsShowTutorialUpgradeDecor.
  GameData::IsShowTutorialUpgradeDecor(r.IsShowTutorialUpgradeItem);
}

// ---- Login calendar, profile, race ----------------------------------------------------------------------

// The calendar in force, when one runs.
const LoginEventData* RunningCalendar() {
  // The result points into the manager's current event, so use it at once and do not keep it. Both
  // functions below treat null as no calendar running.
  const Control::LoginEventManager* manager = Control::LoginEventManager::Instance();
  // IsHaveEvent is asked before eventDataCurrent is dereferenced, as there need not be an event to
  // point at.
  return manager && manager->IsHaveEvent() ? &*manager->eventDataCurrent : nullptr;
}

LoginEventDataModel TakeLoginEventData() {
  // When no calendar runs, a record is still built, with a count of 0, no days and the present
  // time, so this kind yields a well-formed snapshot in both cases.
  const LoginEventData* event = RunningCalendar();
  if (!event)
    return LoginEventDataModel(LoginEventBackup(std::string(), 0, false, engine::DateTime::Now(),
                                                std::vector<LoginEventItemDataBackup>{}));
  // The days carry no id; their place in the list is what identifies them. ApplyLoginEventData
  // pairs them up by the same order.
  std::vector<LoginEventItemDataBackup> days;
  for (const LoginEventItemData& day : event->listLoginEventItemdata)
    days.emplace_back(day.IsReceivedGift(), day.IsCheckin());
  return LoginEventDataModel(LoginEventBackup(event->id, event->CheckinCount(), event->IsCheckinInday(),
                                              event->CheckinTime(), std::move(days)));
}

void ApplyLoginEventData(const LoginEventDataModel& r) {
  const LoginEventData* event = RunningCalendar();
  // A snapshot of another calendar is left out completely, because its days would land on
  // unrelated gifts. This is not a refusal: the update still reports success.
  if (!event || !r.loginEventBackup || Str(r.loginEventBackup->id) != event->id) return;
  const LoginEventBackup& e = *r.loginEventBackup;
  event->CheckinCount(e.checkinCount);
  event->CheckinTime(e.checkinTime);
  const auto& entries = Items(e.listEventItemDataBackup);
  // Pairs days by position and stops at the shorter list. Five saved days and a calendar of seven
  // restore the first five and leave the last two as they are; surplus entries are dropped.
  for (std::size_t i = 0; i < entries.size() && i < event->listLoginEventItemdata.size(); ++i) {
    event->listLoginEventItemdata[i].IsReceivedGift(entries[i].isReceivedGift);
    event->listLoginEventItemdata[i].IsCheckin(entries[i].isCheckin);
  }
}

ProfileDataModel TakeProfileData() {
  // Frames and themes share one list with nothing to mark their kind, so only the guid can tell
  // them apart later.
  std::vector<ProfileDataBackup> owned;
  for (const FrameData& f : FrameResource::Instance()._listFrameNormal) owned.emplace_back(f.Guid(), f.IsHave());
  for (const ThemeData& t : ThemeResource::Instance()._listThemeNormal) owned.emplace_back(t.Guid(), t.IsHave());
  return ProfileDataModel(GameData::AvataID(), GameData::FrameID(), GameData::ThemeID(), std::move(owned));
}

void ApplyProfileData(const ProfileDataModel& r) {
  GameData::AvataID(Str(r.avatarID));
  GameData::FrameID(Str(r.frameID));
  GameData::ThemeID(Str(r.themeID));
  for (const ProfileDataBackup& e : Items(r.listProfileDataBackup)) {
    // Both resources are asked for every entry because the entry does not say which kind it is. A
    // guid neither of them knows changes nothing.
    if (FrameData* frame = FrameResource::Instance().GetDataByGuid(Str(e.id))) frame->IsHave(e.isHave);
    if (ThemeData* theme = ThemeResource::Instance().GetDataByGuid(Str(e.id))) theme->IsHave(e.isHave);
  }
}

RaceEventDataModel TakeRaceEventData() {
  using G = GameData;
  // Gathers two sources: the player's race values from GameData, and the bots and start day from
  // the race resource.
  RaceResource& race = RaceResource::Instance();
  std::vector<BotRaceDataBackup> bots;
  for (const RaceBotData& b : race.ListBotData)
    bots.emplace_back(b.Guid(), b.Name(), b.AvatarID(), b.CurrentLevel(), b.StartLevel(), b.LineStart());
  return RaceEventDataModel(G::AvataID(), G::NumRaceCurrent(), G::IsStartNewRace(), G::IsStartBotRace(),
                            G::IsGetRewardRace(), G::RankRaceDay(), G::LevelRaceLastLogin(),
                            ToBackupDateText(race.TimeStartDay()), std::move(bots), G::IsShowTutorialSwitchDecor());
}

void ApplyRaceEventData(const RaceEventDataModel& r) {
  using G = GameData;
  // ApplyProfileData writes the same value from its own record. If the two snapshots differ, the
  // one applied later decides, so the order of the kinds matters here.
  G::AvataID(Str(r.avatarID));
  G::NumRaceCurrent(r.numRaceCurrent);
  G::IsStartNewRace(r.isStartNewRace);
  G::IsStartBotRace(r.isStartBotRace);
  G::IsGetRewardRace(r.isGetRewardRace);
  G::RankRaceDay(r.rankRaceDay);
  G::LevelRaceLastLogin(r.levelRaceLastLogin);
  RaceResource& race = RaceResource::Instance();
  // Turned back from the text form in which TakeRaceEventData stored it.
  race.TimeStartDay(ReadBackupDateText(r.raceEventTimeStart));
  // Overwrites the bots the race already has and never adds one: an entry with an unknown id is
  // ignored, and a bot without an entry keeps its state.
  for (const RaceBotData& bot : race.ListBotData)
    for (const BotRaceDataBackup& e : Items(r.listBotRace)) {
      if (Str(e.id) != bot.Guid()) continue;
      bot.Name(Str(e._name));
      bot.AvatarID(Str(e.avatarId));
      bot.CurrentLevel(e.currentLevel);
      bot.StartLevel(e.startLevel);
      bot.LineStart(e.lineStart);
    }
  G::IsShowTutorialSwitchDecor(r.isShowTutorialSwitchDecor);
}

// ---- Season pass and home cards ---------------------------------------------------------------------------

std::optional<RoyalPassRewardDataModel> RewardOf(const RoyalPassRewardData* reward) {
  // Nothing is recorded for a step that has no reward on this track, which keeps that case apart
  // from a reward that exists but is neither claimed nor unlocked.
  if (!reward) return std::nullopt;
  return RoyalPassRewardDataModel(reward->IsClaimed(), reward->IsUnlocked());
}

void ApplyReward(const std::optional<RoyalPassRewardDataModel>& entry, const RoyalPassRewardData* reward) {
  // Both sides must be present. If the installed pass has lost or gained a reward since the
  // snapshot, that reward is left untouched.
  if (!entry || !reward) return;
  reward->IsClaimed(entry->isClaimed);
  reward->IsUnlocked(entry->isUnlocked);
}

RoyalPassDataModel TakeRoyalPassData() {
  // The steps are saved without an id, so their order in the pass is what ApplyRoyalPassData
  // relies on.
  std::vector<RoyalPassItemDataModel> steps;
  for (const RoyalPassData& step : RoyalPassGame::ListRoyalPassData())
    steps.emplace_back(step.IsCompleted(), RewardOf(step.RewardFree()), RewardOf(step.RewardPremium()));
  std::vector<TaskDataModel> tasks;
  // Empty slots are passed over, so the saved list can be shorter than the current one. The tasks
  // carry their ids for that reason; their position would not be reliable.
  for (const auto& task : TaskDataResources::Instance().listTaskDataCurrent)
    if (task) tasks.emplace_back(task->id, task->IsClaimed(), task->Value());
  // The season start and today's date are more than information: applying compares the first to
  // accept the record at all and the second to accept its tasks.
  return RoyalPassDataModel(RoyalPassGame::TimeStart(), std::move(steps), RoyalPassGame::ExpCurrent(),
                            RoyalPassGame::Level(), RoyalPassGame::IsReloadTask(), std::move(tasks),
                            RoyalPassGame::IsGiftClaimed(), engine::DateTime::Today());
}

void ApplyRoyalPassData(const RoyalPassDataModel& r) {
  // A snapshot of another season is ignored whole.
  if (r.timeStart != RoyalPassGame::TimeStart()) return;
  const auto& steps = RoyalPassGame::ListRoyalPassData();
  const auto& entries = Items(r.listRoyalPassData);
  // Goes by position and stops at the shorter list, so a pass with more or fewer steps than the
  // snapshot never leads to an index past the end.
  for (std::size_t i = 0; i < entries.size() && i < steps.size(); ++i) {
    steps[i].IsCompleted(entries[i].isCompleted);
    ApplyReward(entries[i].rewardFree, steps[i].RewardFree());
    ApplyReward(entries[i].rewardPremium, steps[i].RewardPremium());
  }
  RoyalPassGame::ExpCurrent(r.expCurrent);
  RoyalPassGame::Level(r.level);
  // The tasks of another day are not restored.
  if (r.timeCurrentDay != engine::DateTime::Today()) return;
  // Reached only for the same season and the same day. A snapshot from yesterday in this season
  // restores the steps, experience and level above, but leaves the reload flag, the gift flag and
  // the tasks as they are today.
  RoyalPassGame::IsReloadTask(r.isReloadTask);
  RoyalPassGame::IsGiftClaimed(r.isGiftClaimed);
  struct Entry {
    std::string id;
    bool isClaimed;
    int32_t value;
  };
  std::vector<Entry> models;
  // Flattens the record's tasks for BackUp: an absent id becomes an empty string, and the order is
  // kept.
  for (const TaskDataModel& t : Items(r.listTaskDataCurrent)) models.push_back({Str(t.id), t.isClaimed, t.value});
  // Hands over the whole list in one call instead of setting task by task, so the lookup by id is
  // left to the task resource.
  TaskDataResources::Instance().BackUp(models);
}

// The current task list lives in memory: read it back from the restored store.
std::function<void()> HoldRoyalPassData() {
  // Must run after the store has been put back, like the function from HoldSkinData; it holds no
  // copy of the tasks itself.
  return [] { TaskDataResources::Instance().LoadData(); };
}

// Two plain counters with no catalogue behind them, so there is no CheckState overload for this
// record and only its own Check applies.
HomeCardModel TakeHomeCardData() { return HomeCardModel(GameData::CardTokenCount(), GameData::HomeCardCount()); }

void ApplyHomeCardData(const HomeCardModel& r) {
  GameData::CardTokenCount(r.cardTokenCount);
  GameData::HomeCardCount(r.homeCardCount);
}

// ---- The table ----------------------------------------------------------------------------------------------

template <BackupRoot Root>
BackupSnapshot Kind(std::string missingLog, std::string (*take)(), bool (*update)(const std::string&),
                    std::function<std::function<void()>()> hold = nullptr) {
  // Root has to be named by the caller and must be the type that update's applier takes. The
  // functions passed in deal only in text, so a mismatch would compile, and the check would then
  // test one record type while the import applied another.
  return BackupSnapshot{
      std::string(Root::kKey),
      std::move(missingLog),
      take,
      [](const std::string& text) {
        // The check parses into a record that is thrown away, so it can run for all the kinds
        // before any of them is applied. The apply step parses the text again through update.
        Root record;
        return Read(text, record);
      },
      [update](const std::string& text) {
        // Checked before the import began; a refusal now means the game changed under it.
        if (!update(text)) throw std::runtime_error(std::string(Root::kKey) + " could not be applied");
      },
      std::move(hold)};
}

}  // namespace

// The Get functions pair a Take function with ToJson and change no game state themselves. Their
// counterparts are the Update functions below, which read the same record type back.
std::string BackupAdapter::GetGameData() { return ToJson(TakeGameData()); }
std::string BackupAdapter::GetSkinData() { return ToJson(TakeSkinData()); }
std::string BackupAdapter::GetDecorData() { return ToJson(TakeDecorData()); }
std::string BackupAdapter::GetOtherData() { return ToJson(TakeOtherData()); }
std::string BackupAdapter::GetPetData() { return ToJson(TakePetData()); }
std::string BackupAdapter::GetCardData() { return ToJson(TakeCardData()); }
std::string BackupAdapter::GetLoginEventData() { return ToJson(TakeLoginEventData()); }
std::string BackupAdapter::GetProfileData() { return ToJson(TakeProfileData()); }
std::string BackupAdapter::GetRaceEventData() { return ToJson(TakeRaceEventData()); }
std::string BackupAdapter::GetRoyalPassEventData() { return ToJson(TakeRoyalPassData()); }
std::string BackupAdapter::GetHomeCardData() { return ToJson(TakeHomeCardData()); }

// The applier passed here fixes the record type for parsing and checking. False means the text was
// refused and nothing was written; an exception thrown by an applier is not caught here.
bool BackupAdapter::UpdateGameData(const std::string& text) { return ApplyText(text, &ApplyGameData); }
bool BackupAdapter::UpdateSkinData(const std::string& text) { return ApplyText(text, &ApplySkinData); }
bool BackupAdapter::UpdateDecorData(const std::string& text) { return ApplyText(text, &ApplyDecorData); }
bool BackupAdapter::UpdateOtherData(const std::string& text) { return ApplyText(text, &ApplyOtherData); }
bool BackupAdapter::UpdatePetData(const std::string& text) { return ApplyText(text, &ApplyPetData); }
bool BackupAdapter::UpdateCardData(const std::string& text) { return ApplyText(text, &ApplyCardData); }
bool BackupAdapter::UpdateLoginEventData(const std::string& text) { return ApplyText(text, &ApplyLoginEventData); }
bool BackupAdapter::UpdateProfileData(const std::string& text) { return ApplyText(text, &ApplyProfileData); }
bool BackupAdapter::UpdateRaceEventData(const std::string& text) { return ApplyText(text, &ApplyRaceEventData); }
bool BackupAdapter::UpdateRoyalPassEventData(const std::string& text) { return ApplyText(text, &ApplyRoyalPassData); }
bool BackupAdapter::UpdateHomeCardData(const std::string& text) { return ApplyText(text, &ApplyHomeCardData); }

// Gives the importer one uniform entry for each kind. Only game data, skins and the season pass
// add a hold function, because their appliers change values kept in memory that restoring the
// store alone would not bring back. Profile stands before race, and both write the avatar id, so
// when applied in this order the race snapshot has the last word on it.
std::vector<BackupSnapshot> BackupAdapter::GameSnapshots() {
  return {
      Kind<GameDataModel>("No game data", &GetGameData, &UpdateGameData, &HoldGameData),
      Kind<SkinDataModel>("No skin data", &GetSkinData, &UpdateSkinData, &HoldSkinData),
      Kind<DecorDataModel>("No decor data", &GetDecorData, &UpdateDecorData),
      Kind<OtherDataModel>("No other data", &GetOtherData, &UpdateOtherData),
      Kind<PetDataModel>("No pet data", &GetPetData, &UpdatePetData),
      Kind<CardDataModel>("No card data", &GetCardData, &UpdateCardData),
      Kind<LoginEventDataModel>("No login event data", &GetLoginEventData, &UpdateLoginEventData),
      Kind<ProfileDataModel>("No profile data", &GetProfileData, &UpdateProfileData),
      Kind<RaceEventDataModel>("No race event data", &GetRaceEventData, &UpdateRaceEventData),
      Kind<RoyalPassDataModel>("No royal pass event data", &GetRoyalPassEventData, &UpdateRoyalPassEventData,
                               &HoldRoyalPassData),
      Kind<HomeCardModel>("No home card data", &GetHomeCardData, &UpdateHomeCardData),
  };
}

}  // namespace Pellar_Tavlin::Data
