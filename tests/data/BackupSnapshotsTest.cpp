// The game's eleven backup snapshots over the shipped catalogues (levels, skins, rooms, pets, cards)
// and small live catalogues (season pass, tasks, calendar, event, frames, themes, bots): an export
// taken from a dressed game, a wiped store and an import give the same export again; the import's
// gates (another season, another day, another calendar, short daily lists, an item's current level
// of 0); and untrusted snapshots refused whole, leaving the store as it was.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/Components.h"
#include "core/Catalogue.h"
#include "data/BackupAdapter.h"
#include "data/BackupModels.h"
#include "data/DataController.h"
#include "data/GameData.h"
#include "home/CardResource.h"
#include "home/DecorResource.h"
#include "home/PetCollection.h"
#include "live/EventManager.h"
#include "tests/support/TestEvents.h"
#include "live/EventResource.h"
#include "live/FrameResource.h"
#include "live/LoginEventManager.h"
#include "live/PigBankData.h"
#include "live/RaceResource.h"
#include "live/RoyalPassDataResources.h"
#include "live/RoyalPassGame.h"
#include "live/TaskDataResources.h"
#include "live/ThemeResource.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/AssetDatabase.h"
#include "platform/engine/render/SpriteAssets.h"
#include "platform/engine/system/Log.h"
#include "platform/engine/system/PlayerPrefs.h"
#include "platform/engine/system/WallClock.h"
#include "platform/skeleton/Skeleton.h"
#include "ui/SkinDaughterResources.h"
#include "ui/SkinPinResources.h"
#include "ui/SkinResources.h"

namespace {

using namespace Pellar_Tavlin::Data;
using Pellar_Tavlin::Control::DataController;
using Pellar_Tavlin::Control::LoginEventManager;
using Data = std::map<std::string, std::string>;

// Every test follows the same cycle: Dress fills the game, TakeAll exports it, Wipe makes a blank
// device, and ApplyUserData imports. The fixture sets up the clock, the log and the catalogues
// that this cycle needs.
class BackupSnapshotsTest : public ::testing::Test {
 protected:
  // Members are destroyed in reverse order, so the asset database goes before the runtime.
  engine::Runtime runtime;
  std::unique_ptr<engine::AssetDatabase> db;
  std::vector<std::string> infos;

  void SetUp() override {
    // 10 March 2026, noon, on a device at UTC.
    const int64_t now = engine::DateTime(2026, 3, 10, 12, 0, 0).Ticks();
    // The clock stands still for the whole test. Two exports can then be compared as text, and a
    // time taken during an export equals Now() when checked later.
    engine::WallClock::SetUtcNowSource([now] { return now; });
    engine::WallClock::SetTimeZoneOffset(int64_t{0});
    // Only information lines are kept, because Logged looks for the notes about absent kinds. The
    // sink refers to this fixture, so TearDown has to remove it before the fixture is gone.
    engine::Log::SetSink([this](engine::LogLevel level, const std::string& line) {
      if (level == engine::LogLevel::Info) infos.emplace_back(line);
    });
    // The asset roots and the database come before InstallCatalogues, which hands the database to
    // the catalogues.
    engine::Sprites::SetRoot(NESTWICK_ASSETS_DIR);
    skeleton::SkeletonDataAssets::SetRoot(NESTWICK_ASSETS_DIR);
    db = std::make_unique<engine::AssetDatabase>(NESTWICK_ASSETS_DIR, app::Components());
    InstallCatalogues();
  }
  void TearDown() override {
    engine::Log::Reset();
    engine::WallClock::Reset();
  }

  // The shipped catalogues from the asset folder and small live ones of our own.
  void InstallCatalogues() {
    // Starts from a reset because Wipe calls this again within a test: the lists below are filled
    // by appending and need fresh catalogues. The catalogues get a plain pointer to the database,
    // which the fixture keeps.
    Catalogues::Reset();
    Catalogues::UseDatabase(db.get());
    auto pass = std::make_unique<RoyalPassDataResources>();
    // Day-month-year, so the season runs from 1 March to 1 April and contains the fixed date of 10
    // March. The import compares a backup's season start with this one.
    pass->timeStart = "1-3-2026";
    pass->timeEnd = "1-4-2026";
    for (const char* id : {"rp1", "rp2", "rp3"}) {
      RoyalPassData step;
      step.id = id;
      step.rewardFree = std::make_unique<RoyalPassCoinRewardData>();
      // Free and premium rewards get separate ids, such as rp1f and rp1p, so the claims on one
      // step are not confused with each other.
      step.rewardFree->id = std::string(id) + "f";
      if (std::string(id) != "rp3") {  // the last step has no premium reward
        step.rewardPremium = std::make_unique<RoyalPassCoinRewardData>();
        step.rewardPremium->id = std::string(id) + "p";
      }
      pass->listData.push_back(step);
    }
    Catalogue<RoyalPassDataResources>::Set(std::move(pass));
    TaskDataResources& tasks = TaskDataResources::Instance();
    for (const char* id : {"t1", "t2", "t3"}) {
      auto task = std::make_shared<TaskData>();
      task->id = id;
      task->count = 3;
      tasks.listAllData.push_back(task);
    }
    // Called once the tasks are listed, so that stored current tasks can be matched with them. The
    // export test relies on this when it reinstalls the catalogues and expects two current tasks.
    tasks.LoadData();
    auto race = std::make_unique<RaceResource>();
    for (const char* id : {"b1", "b2"}) {
      RaceBotData bot;
      bot._guid = id;
      race->ListBotData.push_back(bot);
    }
    Catalogue<RaceResource>::Set(std::move(race));
    for (const char* id : {"f1", "f2"}) {
      FrameData f;
      f._guid = id;
      FrameResource::Instance()._listFrameNormal.push_back(f);
    }
    for (const char* id : {"th1", "th2"}) {
      ThemeData t;
      t._guid = id;
      ThemeResource::Instance()._listThemeNormal.push_back(t);
    }
    EventResource& events = EventResource::Instance();
    events.listEventData = {EventData{Pellar_Tavlin::Data::EEventType::EVENT_NOEL, {{"g1", 10}, {"g2", 20}}}};
    // The event's year matches the 2026 that Dress passes when it claims a gift.
    EventManager::Instance()->eventCurrent = testsupport::NoelEvent(2026);
    LoginEventData calendar;
    calendar.id = "spring";
    // Counted from the fixed date, the calendar runs from 8-3-2026 to 15-3-2026, so it is live on
    // 10 March.
    calendar.timeStart = engine::DateTime::Now().AddDays(-2).ToString("d-M-yyyy");
    calendar.timeEnd = engine::DateTime::Now().AddDays(5).ToString("d-M-yyyy");
    for (const char* slot : {"sp1", "sp2", "sp3"}) calendar.listLoginEventItemdata.emplace_back(slot);
    LoginEventManager::Instance()->eventDataCurrent = calendar;
  }

  // The item is looked up at each use instead of being kept, because Wipe installs the catalogues
  // anew. An index the catalogue does not have throws and fails the test.
  static const DecorData& Item(int room, int item) {
    return DecorResource::Instance().decorSources.at(room).decorDatas.at(item);
  }
  static const PetData& Pet(int i) { return PetCollection::Instance().petInfos.at(i); }
  static const CardData& Card(int album, int card) {
    return CardResource::Instance().listCardAlbum.at(album).listCardData.at(card);
  }
  // Needs a current calendar, which InstallCatalogues provides; it must not be used after
  // eventDataCurrent is reset.
  static const LoginEventData& Calendar() { return *LoginEventManager::Instance()->eventDataCurrent; }

  // A game far from a new one in every snapshot kind.
  static void Dress() {
    using G = GameData;
    // Where a save function is called, the setter changes the value in memory and the save writes
    // it to the store. The list is out of order on purpose, so that an import which sorted it
    // would be noticed.
    G::LevelList({3, 1, 2});
    DataController::SaveLevelList();
    G::LevelCollectionList({2, 1});
    DataController::SaveLevelCollectionList();
    G::LevelOtherList({5});
    DataController::SaveLevelOtherList();
    G::LevelMissionList({1, 2});
    DataController::SaveLevelMissionList();
    G::LevelCurrent(7);
    DataController::SaveLevelCurrent();
    // The level list has three entries, so 2 is its last position. The import refuses an index
    // past the list.
    G::LevelIndexCurrent(2);
    DataController::SaveLevelIndexCurrent();
    G::IDSkinCurrent(SkinResources::Instance().GetAllSkin().at(1)->id);
    DataController::SaveIDSkinCurrent();
    G::CoinCurrent(1234);
    DataController::SaveCoinCurrent();
    G::LevelMax(55);
    G::VersionApp("2.1.0");
    G::IsDontShowUpdate = true;
    G::VersionDontUpdate = 3.5f;
    G::IndexCountryCurrent(2);
    G::UserName("Anna");
    DataController::SaveUserName();
    G::customID("cid-1");
    DataController::SaveCustomID();
    G::IsShowIntro(true);
    G::IsShowCutScene3(true);
    G::ProcessCount(4);
    G::IDDecorCurrent(DecorResource::Instance().decorSources.at(0).id);
    G::RandomDecorIndexCurrent(1);
    G::RandomDecorIndexOther(-1);
    G::AudioStatus(false);
    DataController::SaveAudioStatus();
    G::IDLanguageCurrent("fr");

    // Ownership is a plain member of the skin, so each collection has to be saved afterwards. A
    // different position in each of the three lists would reveal an import that mixed them up.
    SkinResources::Instance().GetAllSkin().at(1)->isHas = true;
    SkinResources::Instance().SaveDataAsset();
    SkinDaughterResources::Instance().GetAllSkin().at(2)->isHas = true;
    SkinDaughterResources::Instance().SaveDataAsset();
    SkinPinResources::Instance().GetAllSkin().at(3)->isHas = true;
    SkinPinResources::Instance().SaveDataAsset();
    G::HatMotherName("hat_2");
    G::ScarfMotherLevel(3);
    G::ShoesDaughterLevel(2);
    G::ShirtSkinID(SkinResources::Instance().listSkinShirt.at(0).id);

    const DecorSource& room = DecorResource::Instance().decorSources.at(0);
    room.IsUnlock(true);
    room.IsShowed(true);
    // The level is set before the shown flag because that flag is kept for the item's current
    // level; in the other order it would belong to the old one.
    Item(0, 0).Level(2);
    Item(0, 0).IsSHowed(true);
    Item(0, 0).LevelCurrent(1);
    room.decorDatas.at(1).puzzles.at(0).IsHas(true);

    PigBankData::Instance().Level(2);
    EventManager::Instance()->EventCurrent()->CountCurrent(7);
    // The claim is recorded for a given year, here the year of the installed event.
    EventResource::Instance().EventDataCurrent()->listEventGiftData.at(1).IsClaimed(2026, true);
    G::MonthNow(3);
    G::DayNow(10);
    G::DayMissionTime(engine::DateTime(2026, 3, 9, 8, 30, 0));
    G::DayRewardIndex(4);
    // Daily flags are stored under the bare day index from 0 to 30. The first, the last and one in
    // between are set, so the exported list has both set and clear entries and its ends are
    // covered.
    for (const char* j : {"0", "2", "30"}) G::SaveValue(j, true);

    Pet(1).IsHave(true);
    Pet(1).Level(3);
    Pet(1).Segment(2);
    Pet(1).NumEggCurrent(4);
    G::CurrentPet(1);
    G::PetLevel(3);

    CardResource::Instance().listCardAlbum.at(0).IsComplete(true);
    Card(0, 0).NumCurrent(3);
    Card(0, 0).IsFirstOpen(true);
    G::NumCardAlbumCurrent(2);
    G::RoomLevelCurrent(4);
    G::ExpRoomLevelCurrent(50);
    G::IsShowTutorialUpgradeDecor(true);

    // The last check-in was yesterday. One slot has its gift received and another is only checked
    // in, so the two flags can be told apart.
    Calendar().CheckinCount(2);
    Calendar().CheckinTime(engine::DateTime(2026, 3, 9, 7, 0, 0));
    Calendar().listLoginEventItemdata.at(0).IsReceivedGift(true);
    Calendar().listLoginEventItemdata.at(1).IsCheckin(true);

    G::AvataID("a3");
    G::FrameID("f2");
    G::ThemeID("th1");
    FrameResource::Instance().GetDataByGuid("f2")->IsHave(true);
    ThemeResource::Instance().GetDataByGuid("th2")->IsHave(true);

    G::NumRaceCurrent(3);
    G::IsStartNewRace(true);
    G::RankRaceDay(2);
    // The race day began at 06:00 on the fixed date, six hours before the test's noon.
    RaceResource::Instance().TimeStartDay(engine::DateTime(2026, 3, 10, 6, 0, 0));
    const RaceBotData& bot = RaceResource::Instance().ListBotData.at(0);
    bot.Name("Zed");
    bot.CurrentLevel(5);
    bot.LineStart(2);
    G::IsShowTutorialSwitchDecor(true);

    const auto& steps = RoyalPassGame::ListRoyalPassData();
    steps.at(0).IsCompleted(true);
    steps.at(0).rewardFree->IsClaimed(true);
    steps.at(0).rewardFree->IsUnlocked(true);
    RoyalPassGame::ExpCurrent(20);
    RoyalPassGame::Level(1);
    RoyalPassGame::IsReloadTask(true);
    RoyalPassGame::IsGiftClaimed(true);
    TaskDataResources& tasks = TaskDataResources::Instance();
    // The tasks are in the reverse of their catalogue order, so an import that rebuilt the list in
    // catalogue order would give a different export. SaveData stores the list; the progress and
    // the claim are then set on the tasks themselves.
    tasks.listTaskDataCurrent = {tasks.GetDataByID("t2"), tasks.GetDataByID("t1")};
    tasks.SaveData();
    tasks.GetDataByID("t2")->Value(2);
    tasks.GetDataByID("t1")->IsClaimed(true);

    G::CardTokenCount(5);
    G::HomeCardCount(2);
  }

  // What an export would send now.
  static Data TakeAll() {
    // The texts are filed by key, so two snapshots sharing one would overwrite each other, and the
    // count of 11 in the export test would fail.
    Data data;
    for (const BackupSnapshot& s : BackupAdapter::Snapshots()) data[s.key] = s.take();
    return data;
  }
  // A device that never played: nothing stored, nothing in memory.
  void Wipe() {
    // All three steps are needed, because values live in the store, in GameData and in the
    // catalogue objects. The store is emptied first, since installing the catalogues loads the
    // current tasks and must find none.
    engine::PlayerPrefs::DeleteAll();
    GameData::ResetState();
    InstallCatalogues();
  }
  // Reads one snapshot back into its record so that a test can change a member and write it again
  // with Put. It uses the same strict reading as the import, and a key that is not in the data
  // throws.
  template <BackupRoot Root>
  static Root Record(const Data& data) {
    Root r;
    EXPECT_TRUE(FromJsonStrict(data.at(std::string(Root::kKey)), r));
    return r;
  }
  template <BackupRoot Root>
  static void Put(Data& data, const Root& r) {
    data[std::string(Root::kKey)] = ToJson(r);
  }
  // Looks for an exact whole line among all information lines collected since the test began.
  bool Logged(const std::string& line) const {
    return std::find(infos.begin(), infos.end(), line) != infos.end();
  }
};

TEST_F(BackupSnapshotsTest, AnExportBroughtBackIntoAWipedGameGivesTheSameExport) {
  Dress();
  const Data first = TakeAll();
  ASSERT_EQ(first.size(), 11u);
  Wipe();
  const Data blank = TakeAll();
  // Guards against an empty proof: if dressing left some kind as it was, that kind would match
  // after the import even if nothing had been restored.
  for (const auto& [key, text] : first) {
    if (key != std::string(LoginEventDataModel::kKey)) {  // its empty form carries the time of taking
      EXPECT_NE(blank.at(key), text) << key << ": the dressing changed nothing there";
    }
  }

  ASSERT_TRUE(BackupAdapter::ApplyUserData(first));
  const Data again = TakeAll();
  // Comparing whole texts covers every member that an export carries, without naming each one
  // here.
  for (const auto& [key, text] : first) EXPECT_EQ(again.at(key), text) << key;

  // In the store, not only in memory: a fresh start reads the same values back.
  GameData::ResetState();
  DataController::LoadCoinCurrent();
  DataController::LoadLevelList(false);
  DataController::LoadCustomID();
  EXPECT_EQ(GameData::CoinCurrent(), 1234);
  EXPECT_EQ(GameData::LevelList(), (std::vector<int32_t>{3, 1, 2}));
  EXPECT_EQ(GameData::customID(), "cid-1");
  // Fresh catalogue objects have lost what the import set in memory, so the skin and the two tasks
  // checked below must come from the store.
  InstallCatalogues();
  SkinResources::Instance().LoadDataAsset();
  EXPECT_TRUE(SkinResources::Instance().GetAllSkin().at(1)->isHas);
  EXPECT_EQ(TaskDataResources::Instance().listTaskDataCurrent.size(), 2u);
  EXPECT_FALSE(GameData::IsCheckRoomLevel());
}

TEST_F(BackupSnapshotsTest, AnEmptyBackupLogsEveryMissingKindAndSucceeds) {
  Dress();
  // Turned on so that the import can be seen to turn it off even when the backup has no card data.
  // This is the one value an empty import changes here.
  GameData::IsCheckRoomLevel(true);
  const Data before = TakeAll();
  ASSERT_TRUE(BackupAdapter::ApplyUserData({}));
  for (const char* line : {"No game data", "No skin data", "No decor data", "No other data", "No pet data",
                           "No card data", "No login event data", "No profile data", "No race event data",
                           "No royal pass event data", "No home card data"})
    EXPECT_TRUE(Logged(line)) << line;
  EXPECT_FALSE(GameData::IsCheckRoomLevel());
  Data after = TakeAll();
  after.erase(std::string(CardDataModel::kKey));  // carries IsCheckRoomLevel
  for (const auto& [key, text] : after) EXPECT_EQ(text, before.at(key)) << key;
}

// Each case dresses the game, changes the dressed export, wipes the part it checks and imports.
TEST_F(BackupSnapshotsTest, TheImportGatesKeepWhatTheyMust) {
  // The change runs after the wipe and before the import. It can therefore edit the backup and
  // also put values into the blank game that the import must keep or overwrite.
  struct Case {
    const char* name;
    std::function<void(Data&)> change;
    std::function<void()> check;
  };
  const auto step = [](std::size_t i) -> const RoyalPassData& { return RoyalPassGame::ListRoyalPassData().at(i); };
  const std::vector<Case> cases = {
      {"a season pass of an earlier season changes nothing of the pass",
       [](Data& d) {
         auto r = Record<RoyalPassDataModel>(d);
         // The installed season starts on 1 March, so a start of 1 February belongs to another
         // season and the whole pass stays blank.
         r.timeStart = engine::DateTime(2026, 2, 1);
         Put(d, r);
       },
       [&] {
         EXPECT_FALSE(step(0).IsCompleted());
         EXPECT_EQ(RoyalPassGame::ExpCurrent(), 0.0f);
         EXPECT_EQ(RoyalPassGame::Level(), 0);
         EXPECT_TRUE(TaskDataResources::Instance().listTaskDataCurrent.empty());
       }},
      {"a season pass of an earlier day restores steps, experience and level, not the tasks",
       [](Data& d) {
         auto r = Record<RoyalPassDataModel>(d);
         // One day before the fixed date, within the same season: lasting progress is restored,
         // while the task list and its reload flag, which belong to a day, are not.
         r.timeCurrentDay = engine::DateTime(2026, 3, 9);
         Put(d, r);
       },
       [&] {
         EXPECT_TRUE(step(0).IsCompleted());
         EXPECT_TRUE(step(0).rewardFree->IsClaimed());
         EXPECT_EQ(RoyalPassGame::ExpCurrent(), 20.0f);
         EXPECT_EQ(RoyalPassGame::Level(), 1);
         EXPECT_FALSE(RoyalPassGame::IsReloadTask());
         EXPECT_TRUE(TaskDataResources::Instance().listTaskDataCurrent.empty());
       }},
      {"twenty daily flags set 0 to 19 and clear 20 to 30",
       [](Data& d) {
         auto r = Record<OtherDataModel>(d);
         r.ListReceivedDaily = std::vector<bool>(20, true);
         Put(d, r);
         // All 31 flags are set beforehand. Days 20 to 30 are not in the backup, so finding them
         // clear shows that the import cleared them and did not just skip them.
         for (int j = 0; j <= 30; ++j) GameData::SaveValue(std::to_string(j), true);
       },
       [] {
         for (int j = 0; j <= 30; ++j) EXPECT_EQ(GameData::LoadValue(std::to_string(j)), j < 20) << j;
       }},
      {"an item's current level of 0 keeps the item's current level",
       [](Data& d) {
         auto r = Record<DecorDataModel>(d);
         // The dressed item had a current level of 1. The backup now says 0 and the device says 2,
         // so reading 2 afterwards means the 0 was not applied, while Level still comes from the
         // backup.
         r.ListDecorResourceBackup->at(0).listDecorDataBackup->at(0).levelCurent = 0;
         Put(d, r);
         Item(0, 0).LevelCurrent(2);
       },
       [] {
         EXPECT_EQ(Item(0, 0).LevelCurrent(), 2);
         EXPECT_EQ(Item(0, 0).Level(), 2);
       }},
      {"an item's shown flag lands under its imported level",
       [](Data& d) {
         auto r = Record<DecorDataModel>(d);
         // The backup has level 3 and the device level 1 with the flag off. If the import wrote
         // the flag before the level, it would be stored for level 1, and the item would not count
         // as shown at level 3.
         r.ListDecorResourceBackup->at(0).listDecorDataBackup->at(0).level = 3;
         Put(d, r);
         Item(0, 0).Level(1);
         Item(0, 0).IsSHowed(false);
       },
       [] {
         EXPECT_EQ(Item(0, 0).Level(), 3);
         EXPECT_TRUE(Item(0, 0).IsSHowed());
       }},
      {"a calendar of another id changes nothing",
       [](Data& d) {
         auto r = Record<LoginEventDataModel>(d);
         // The installed calendar is "spring". Its check-in count and received gift must stay as
         // the wipe left them.
         r.loginEventBackup->id = "winter";
         Put(d, r);
       },
       [] {
         EXPECT_EQ(Calendar().CheckinCount(), 0);
         EXPECT_FALSE(Calendar().listLoginEventItemdata.at(0).IsReceivedGift());
       }},
      {"names the installed catalogues lack are skipped",
       [](Data& d) {
         auto r = Record<ProfileDataModel>(d);
         // The unknown frame and the unknown pet are added at the end of valid lists. The import
         // still succeeds and restores the known entries beside them.
         r.listProfileDataBackup->push_back({std::string("f9"), true});
         Put(d, r);
         auto p = Record<PetDataModel>(d);
         p.ListPetItemBackup->push_back({std::string("no-such-pet"), true, 5, 1, 1});
         Put(d, p);
       },
       [] {
         EXPECT_TRUE(FrameResource::Instance().GetDataByGuid("f2")->IsHave());
         EXPECT_TRUE(Pet(1).IsHave());
       }},
  };
  // Each case starts from and ends with a wiped game, so values primed by one do not reach the
  // next. A refused import ends the whole test, because the checks would mean nothing after it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Dress();
    Data data = TakeAll();
    Wipe();
    c.change(data);
    ASSERT_TRUE(BackupAdapter::ApplyUserData(data));
    c.check();
    Wipe();
  }
}

TEST_F(BackupSnapshotsTest, AnyUntrustedSnapshotRefusesTheWholeImport) {
  struct Case {
    const char* name;
    std::function<void(Data&)> spoil;
  };
  // Built once outside the table, as it is about two million characters long.
  const std::string bigList = [] {
    std::string s = "{\"LevelList\":[";
    for (int i = 0; i < 1000000; ++i) s += i ? ",1" : "1";
    return s + "]}";
  }();
  // Each case spoils one snapshot and leaves the other ten good, so a refusal shows that one bad
  // kind stops them all. Some fail while being read, such as 4294967296, which would become 0 if
  // cut to 32 bits. Others are well formed but do not suit the game, such as season level 4 with
  // three steps.
  const std::vector<Case> cases = {
      {"malformed text", [](Data& d) { d[std::string(PetDataModel::kKey)] = "{\"CurrentPet\":1,"; }},
      {"a member of the wrong type", [](Data& d) { d[std::string(HomeCardModel::kKey)] = "{\"cardTokenCount\":\"5\"}"; }},
      {"an integer past 32 bits", [](Data& d) { d[std::string(HomeCardModel::kKey)] = "{\"homeCardCount\":4294967296}"; }},
      {"negative coins",
       [](Data& d) {
         auto r = Record<GameDataModel>(d);
         // This reads without error; it is the record's own check that finds a negative count.
         r.CoinCurrent = -5;
         Put(d, r);
       }},
      {"a level that is not installed",
       [](Data& d) {
         auto r = Record<GameDataModel>(d);
         // The strict reading and the record's check know nothing of the catalogues; this value
         // can be judged only against the installed levels.
         r.LevelList->push_back(9999);
         Put(d, r);
       }},
      {"an index past its list",
       [](Data& d) {
         auto r = Record<GameDataModel>(d);
         r.LevelIndexCurrent = 4;  // the list has 3
         Put(d, r);
       }},
      {"a country that does not exist",
       [](Data& d) {
         auto r = Record<GameDataModel>(d);
         r.IndexCountryCurrent = 9999;
         Put(d, r);
       }},
      {"a decor item index past the room's items",
       [](Data& d) {
         auto r = Record<GameDataModel>(d);
         r.RandomDecorIndexOther = 99;
         Put(d, r);
       }},
      {"a season pass level past its steps",
       [](Data& d) {
         auto r = Record<RoyalPassDataModel>(d);
         r.level = 4;
         Put(d, r);
       }},
      {"a pet past the collection",
       [](Data& d) {
         auto r = Record<PetDataModel>(d);
         r.CurrentPet = 99;
         Put(d, r);
       }},
      {"a negative decor level",
       [](Data& d) {
         auto r = Record<DecorDataModel>(d);
         r.ListDecorResourceBackup->at(0).listDecorDataBackup->at(0).level = -1;
         Put(d, r);
       }},
      {"more than 31 daily flags",
       [](Data& d) {
         auto r = Record<OtherDataModel>(d);
         r.ListReceivedDaily = std::vector<bool>(32, true);
         Put(d, r);
       }},
      {"a million list entries", [&](Data& d) { d[std::string(GameDataModel::kKey)] = bigList; }},
  };
  Dress();
  // One good export serves every case, each spoiling its own copy.
  const Data good = TakeAll();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Data data = good;
    c.spoil(data);
    Wipe();
    // 77 differs from both the blank game and the backup's 1234, so it shows whether the import
    // touched the value in memory. It is set before the store is copied, so that the copy includes
    // any write it makes.
    GameData::CoinCurrent(77);
    const engine::PrefsMap before = engine::PlayerPrefs::Snapshot();
    EXPECT_FALSE(BackupAdapter::ApplyUserData(data));
    EXPECT_EQ(engine::PlayerPrefs::Snapshot(), before) << "nothing may be written";
    EXPECT_EQ(GameData::CoinCurrent(), 77);
  }
  Wipe();
  // The control for the loop above: the unspoiled export is accepted, so an import that refused
  // everything would not pass this test.
  EXPECT_TRUE(BackupAdapter::ApplyUserData(good)) << "each case was refused for what it spoiled";
}

// The added kind throws after the game's own kinds have been applied, so there is something to
// undo. The checks then cover the places an import writes to: the store, the values in memory and
// the catalogue objects.
TEST_F(BackupSnapshotsTest, AFailureWhileApplyingPutsTheGameBack) {
  Dress();
  const Data data = TakeAll();
  Wipe();
  GameData::CoinCurrent(77);
  GameData::VersionApp("1.0");
  const engine::PrefsMap before = engine::PlayerPrefs::Snapshot();
  // The game's kinds, then one that fails once the others have written.
  BackupAdapter::Snapshots().push_back(
      {"KEY_LAST", "No last data", [] { return std::string(); }, nullptr,
       [](const std::string&) { throw std::runtime_error("the disk is full"); }, nullptr});
  Data withLast = data;
  // The backup must hold the new key, since a kind that is absent from it is only logged and would
  // not reach the function that throws.
  withLast["KEY_LAST"] = "x";
  EXPECT_FALSE(BackupAdapter::ApplyUserData(withLast));
  // The list is shared by all tests, so the added kind is removed before the checks; nothing
  // between the addition and this line can end the test early through an ASSERT.
  BackupAdapter::Snapshots() = BackupAdapter::GameSnapshots();
  EXPECT_EQ(engine::PlayerPrefs::Snapshot(), before);
  EXPECT_EQ(GameData::CoinCurrent(), 77);
  EXPECT_EQ(GameData::VersionApp(), "1.0");
  EXPECT_TRUE(GameData::LevelList().empty());
  // The dressed backup owned this skin and had two current tasks, so these checks fail if the
  // import had changed the catalogues without putting them back.
  EXPECT_FALSE(SkinResources::Instance().GetAllSkin().at(1)->isHas);
  EXPECT_TRUE(TaskDataResources::Instance().listTaskDataCurrent.empty());
}

TEST_F(BackupSnapshotsTest, SnapshotsWithoutSourcesCarryTheirEmptyForms) {
  // The calendar and the event are the two sources that may be absent. The game is not dressed
  // here, so the other snapshots show the values of a new game.
  LoginEventManager::Instance()->eventDataCurrent.reset();
  EventManager::Instance()->eventCurrent.reset();
  const Data data = TakeAll();
  const auto login = Record<LoginEventDataModel>(data);
  ASSERT_TRUE(login.loginEventBackup);
  EXPECT_EQ(login.loginEventBackup->id, std::string());
  // Without a calendar the time of taking is written. The comparison is exact because the clock
  // stands still.
  EXPECT_EQ(login.loginEventBackup->checkinTime, engine::DateTime::Now());
  const auto other = Record<OtherDataModel>(data);
  ASSERT_TRUE(other.EvenDataBackup);
  EXPECT_EQ(other.EvenDataBackup->countCurrent, 0);
  // Both the event and its gift list are present and empty, not null, which is why the list can be
  // dereferenced here.
  EXPECT_TRUE(other.EvenDataBackup->listEventGiftDataBackup->empty());
  // A flag is written for each of the 31 days even when none has been set.
  EXPECT_EQ(other.ListReceivedDaily->size(), 31u);
  const auto pass = Record<RoyalPassDataModel>(data);
  EXPECT_FALSE(pass.listRoyalPassData->at(2).rewardPremium) << "the last step has no premium reward";
  EXPECT_NE(data.at(std::string(RoyalPassDataModel::kKey)).find("\"rewardPremium\":null"), std::string::npos);
  // A value of a game that was never played: the float is written with a fraction although it is
  // whole.
  EXPECT_NE(data.at(std::string(GameDataModel::kKey)).find("\"VersionDontUpdate\":100.0"), std::string::npos);
  // No custom id is made by taking a snapshot.
  EXPECT_EQ(Record<GameDataModel>(data).CustomID, std::string());
  EXPECT_EQ(GameData::customID(), "");
}

}  // namespace
