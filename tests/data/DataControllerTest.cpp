// Explicit loads and saves: the level lists' first build, stored text and read-back, rebuilds, the
// coin report, flags in bool text form, the start-up order and the skin defaults.
#include "data/DataController.h"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <limits>

#include <string>
#include <vector>

#include "core/Catalogue.h"
#include "data/Config.h"
#include "data/DataKey.h"
#include "data/GameData.h"
#include "live/RoyalPassGame.h"
#include "platform/engine/Engine.h"
#include "platform/engine/system/Log.h"
#include "platform/engine/system/PlayerPrefs.h"
#include "ui/SkinDaughterResources.h"
#include "ui/SkinResources.h"
#include "tests/support/PassReports.h"

using namespace Pellar_Tavlin::Data;
using Pellar_Tavlin::Control::DataController;
using Pellar_Tavlin::Helper::JsonHelper;
using engine::PlayerPrefs;

namespace {

// Checks DataController's loads and saves on both sides: the values held in GameData and the text
// kept in the store. A test seeds the store or the settings, calls a load or a save, then compares
// both, because a load that has to build a list also writes it back. The fixture installs fresh
// settings and collects logged warnings, which is how a rebuild of bad text is told from a plain
// read. Range gives the expected lists with both ends included, so Range(1, 3) is 1, 2, 3, and an
// end below the start gives an empty list.
std::vector<int32_t> Range(int32_t from, int32_t to) {
  std::vector<int32_t> v;
  for (int32_t i = from; i <= to; ++i) v.push_back(i);
  return v;
}

class DataControllerTest : public ::testing::Test {
 protected:
  engine::Runtime runtime;
  std::vector<std::string> warnings;

  void SetUp() override {
    // A new Config for each test keeps the limits and switches one test changes from reaching the
    // next.
    Catalogue<Config>::Set(std::make_unique<Config>());
    engine::Log::SetSink([this](engine::LogLevel l, const std::string& m) {
      if (l == engine::LogLevel::Warning) warnings.push_back(m);
    });
  }
  // The sink writes into this object's warnings, so it must be gone before the fixture is
  // destroyed.
  void TearDown() override { engine::Log::SetSink(nullptr); }
  // The fallback text tells a key that was never written from one that holds an empty text.
  static std::string Stored(const KeyInfo& k) { return PlayerPrefs::GetString(std::string(k.text), "<absent>"); }
  static void Store(const KeyInfo& k, const std::string& text) { PlayerPrefs::SetString(std::string(k.text), text); }
};

TEST_F(DataControllerTest, FreshInstallBuildsStoresAndReadsBackTheNormalList) {
  DataController::LoadLevelList(false);
  EXPECT_EQ(GameData::LevelMax(), 100);
  EXPECT_EQ(GameData::LevelList(), Range(1, 100));
  // The expected text is put together by hand and not with JsonHelper, so a change in the JSON
  // form cannot slip through on both sides at once.
  std::string expected = "{\"Items\":[1";
  for (int i = 2; i <= 100; ++i) expected += "," + std::to_string(i);
  expected += "]}";
  EXPECT_EQ(Stored(DataKey::KEY_LEVEL_LIST_DATA), expected);

  // A second load reads the stored list and neither rebuilds nor stores: new settings do not show.
  Config::LevelMax(7);
  // Memory is emptied first, so the full list seen after the load can only have come from the
  // store. The bound stays 100 although the settings now say 7.
  GameData::LevelList({});
  DataController::LoadLevelList(false);
  EXPECT_EQ(GameData::LevelList(), Range(1, 100));
  EXPECT_EQ(GameData::LevelMax(), 100);
  EXPECT_EQ(Stored(DataKey::KEY_LEVEL_LIST_DATA), expected);
}

// A reload begins at level 4 of the default settings, where a first build begins at 1. The bound
// is set to 55 beforehand because a first build would have turned it into 100.
TEST_F(DataControllerTest, ReloadStartsAtTheLoopLevelAndLeavesTheBound) {
  GameData::LevelMax(55);
  DataController::LoadLevelList(true);
  EXPECT_EQ(GameData::LevelList(), Range(4, 100));
  EXPECT_EQ(GameData::LevelMax(), 55);
  EXPECT_EQ(JsonHelper::FromJson<int32_t>(Stored(DataKey::KEY_LEVEL_LIST_DATA)), Range(4, 100));
}

// Stored text is kept when it is an object whose Items member is an array of whole numbers from 1
// to 2147483647. Other text leads to one warning and a new list that replaces it.
TEST_F(DataControllerTest, StoredTextDecidesBetweenReadRebuildAndMend) {
  struct Case {
    const char* stored;
    std::vector<int32_t> list;
    bool rebuilt;
  };
  // The large numbers probe the 32-bit limit: 2147483647 is kept and 2147483648 is refused.
  // 4294967297 is refused too, though cutting it to 32 bits would give a harmless-looking 1.
  const Case cases[] = {
      {"{\"Items\":[4,9,7]}", {4, 9, 7}, false},
      {"{\"Items\":[]}", {}, false},  // an empty stored list is a list, not nothing
      {"{\"Items\":[150,2147483647]}", {150, 2147483647}, false},  // above the settings' maximum stays
      {"{\"items\":[3]}", {3}, false},                            // the member name in any case
      {"{Items:[1,2", Range(1, 100), true},
      {"[1,2,3]", Range(1, 100), true},
      // JSON, but not a list of levels: rebuilt like text that does not parse.
      {"{}", Range(1, 100), true},
      {"null", Range(1, 100), true},
      {"{\"Items\":null}", Range(1, 100), true},
      {"{\"Items\":{\"a\":1}}", Range(1, 100), true},
      {"{\"Items\":[1,\"2\"]}", Range(1, 100), true},
      {"{\"Items\":[1,2.5]}", Range(1, 100), true},
      {"{\"Items\":[1,true]}", Range(1, 100), true},
      {"{\"Items\":[4294967297]}", Range(1, 100), true},
      {"{\"Items\":[2147483648]}", Range(1, 100), true},
      {"{\"Items\":[3,0]}", Range(1, 100), true},
      {"{\"Items\":[-3]}", Range(1, 100), true},
  };
  for (const Case& c : cases) {
    Store(DataKey::KEY_LEVEL_LIST_DATA, c.stored);
    // Emptied per case, so the count below belongs to this load alone.
    warnings.clear();
    DataController::LoadLevelList(false);
    EXPECT_EQ(GameData::LevelList(), c.list) << c.stored;
    EXPECT_EQ(warnings.size(), c.rebuilt ? 1u : 0u) << c.stored;
    // A list that was read is not written again: the lower-case "items" text stays exactly as it
    // was, while a rebuilt list replaces the bad text.
    const std::string now = Stored(DataKey::KEY_LEVEL_LIST_DATA);
    if (c.rebuilt)
      EXPECT_EQ(now, JsonHelper::ToJson(Range(1, 100))) << c.stored;
    else
      EXPECT_EQ(now, c.stored);
  }
}

TEST_F(DataControllerTest, EveryFamilyBuildsFromOneAndStoresItsBound) {
  // This is the installed instance, so the limits set here, and changed further down, apply from
  // the next load on.
  Config& c = Config::Instance();
  c.levelCollectionMax = 3;
  c.levelOtherMax = 2;
  c.levelMissionMax = 4;
  DataController::LoadLevelCollectionList(false);
  DataController::LoadLevelOtherList(false);
  DataController::LoadLevelMissionList(false);
  EXPECT_EQ(Stored(DataKey::KEY_LEVEL_COLLECTION_LIST_DATA), "{\"Items\":[1,2,3]}");
  EXPECT_EQ(Stored(DataKey::KEY_LEVEL_OTHER_LIST_DATA), "{\"Items\":[1,2]}");
  EXPECT_EQ(Stored(DataKey::KEY_LEVEL_MISSION_LIST_DATA), "{\"Items\":[1,2,3,4]}");
  EXPECT_EQ(GameData::LevelCollectionMax(), 3);
  EXPECT_EQ(GameData::LevelOtherMax(), 2);
  // Reloads use the whole range too, and never touch the bounds.
  c.levelCollectionMax = 1;
  // With the limit lowered to 1 the reload gives the single level 1, but the bound keeps the 3
  // from the first build.
  DataController::LoadLevelCollectionList(true);
  EXPECT_EQ(GameData::LevelCollectionList(), Range(1, 1));
  EXPECT_EQ(GameData::LevelCollectionMax(), 3);
  // A range whose end is below its start is empty.
  c.levelMissionMax = 0;
  // A limit of 0 asks for levels 1 to 0. The result is stored as an empty list, so the earlier 1
  // to 4 does not linger.
  DataController::LoadLevelMissionList(true);
  EXPECT_EQ(Stored(DataKey::KEY_LEVEL_MISSION_LIST_DATA), "{\"Items\":[]}");
}

// The amount spent is the stored balance minus the one in memory: 500 - 350 reports 150. A higher
// or equal balance reports nothing.
TEST_F(DataControllerTest, SavingCoinsReportsOnlyWhatWasSpentToTheSeasonPass) {
  // The report goes through the game state's event to the season pass's spend-coin tasks.
  testsupport::PassReports pass;
  pass.Install();
  struct Case {
    int32_t stored, memory;
    std::vector<int32_t> reported;
  };
  // From the largest balance down to -5 the difference is 2147483652, which does not fit in 32
  // bits; the report is capped at 2147483647.
  const int32_t most = std::numeric_limits<int32_t>::max();
  for (const Case& c : {Case{500, 350, {150}}, Case{350, 500, {}}, Case{200, 200, {}}, Case{most, -5, {most}}}) {
    pass.Clear();
    // The store holds the balance before spending and GameData the one after. The save has to read
    // the old amount before it overwrites it, or the difference would be lost.
    PlayerPrefs::SetInt(std::string(DataKey::KEY_COIN_CURRENT.text), c.stored);
    GameData::CoinCurrent(c.memory);
    DataController::SaveCoinCurrent();
    std::vector<std::pair<ETaskType, int32_t>> expected;
    for (int32_t n : c.reported) expected.emplace_back(ETaskType::SPEND_COIN, n);
    EXPECT_EQ(pass.Reported(), expected) << c.stored << "->" << c.memory;
    // Counts the calls as well as the amounts, so a gain or an unchanged balance must make no
    // report at all.
    EXPECT_EQ(pass.Calls(ETaskType::SPEND_COIN), static_cast<int32_t>(c.reported.size()));
    EXPECT_EQ(PlayerPrefs::GetInt(std::string(DataKey::KEY_COIN_CURRENT.text), -1), c.memory);
  }
}

// Loading never fails: a key without a value and a text that is not a bool both read as not owned.
TEST_F(DataControllerTest, OwnedFlagsUseTheBoolTextForm) {
  DataController::SaveDataByID("hat_7-has", true);
  EXPECT_EQ(PlayerPrefs::GetString("hat_7-has", ""), "True");
  EXPECT_TRUE(DataController::LoadDataByID("hat_7-has"));
  EXPECT_FALSE(DataController::LoadDataByID("never-written"));
  PlayerPrefs::SetString("garbled", "yes");
  EXPECT_FALSE(DataController::LoadDataByID("garbled"));
}

// Some keys are seeded and others left alone, so stored values and defaults are checked in one
// pass. Only the brain flag is stored as True, which shows that the two process flags use separate
// keys.
TEST_F(DataControllerTest, StartUpReadsBackEverythingItSaves) {
  Store(DataKey::KEY_IS_PROCESS_BRAIN_FULL, "True");
  Store(DataKey::KEY_MUSIC_STATUS, "False");
  Store(DataKey::KEY_USER_NAME, "Mira");
  PlayerPrefs::SetInt(std::string(DataKey::KEY_LEVEL_CURRENT.text), 12);
  DataController::LoadStartUpLevels();
  DataController::LoadStartUpPlayer();
  EXPECT_EQ(GameData::LevelCurrent(), 12);
  EXPECT_EQ(GameData::LevelMissionCurrent(), 1);
  EXPECT_EQ(GameData::LevelList(), Range(1, 100));
  EXPECT_EQ(GameData::LevelMissionList(), Range(1, 6));
  EXPECT_TRUE(GameData::IsProcessBrainFull());
  EXPECT_FALSE(GameData::IsProcessFull());
  EXPECT_FALSE(GameData::MusicStatus());
  EXPECT_TRUE(GameData::AudioStatus());
  EXPECT_EQ(GameData::UserName(), "Mira");
  EXPECT_EQ(GameData::PlayerID(), "");

  // Setting the value changes memory only; the store gets it from the separate save call.
  GameData::customID("device-1 time: 01/02/2024 10:00:00");
  DataController::SaveCustomID();
  EXPECT_EQ(Stored(DataKey::KEY_CUSTOM_ID), "device-1 time: 01/02/2024 10:00:00");
  GameData::IsProcessBrainFull(false);
  DataController::SaveIsProcessBrainFull();
  EXPECT_EQ(Stored(DataKey::KEY_IS_PROCESS_BRAIN_FULL), "False");
}

// A default fills in for a missing stored choice and goes to memory alone, so a later change of
// the default still reaches a player who never chose.
TEST_F(DataControllerTest, SkinDefaultsFillOnlyTheirOwnCharacter) {
  auto daughter = std::make_unique<SkinDaughterResources>();
  daughter->skinDefaut.id = "girl_base";
  Catalogue<SkinDaughterResources>::Set(std::move(daughter));
  GameData::IDSkinCurrent("mum_red");
  DataController::LoadIDSKinDaughterCurrent();
  EXPECT_EQ(GameData::IDSkinDaughterCurrent(), "girl_base");
  EXPECT_EQ(GameData::IDSkinCurrent(), "mum_red");
  EXPECT_EQ(Stored(DataKey::KEY_ID_SKIN_DAUGHTER_CURRENT), "<absent>");  // the default is not stored

  // The pin default comes from a function asked at load time. Once pin_ice is stored, it wins over
  // what the function returns.
  DataController::SetPinSkinDefaultSource([] { return std::string("pin_gold"); });
  DataController::LoadIDPinSKinCurrent();
  EXPECT_EQ(GameData::IDPinSkinCurrent(), "pin_gold");
  Store(DataKey::KEY_ID_PIN_SKIN_CURRENT, "pin_ice");
  DataController::LoadIDPinSKinCurrent();
  EXPECT_EQ(GameData::IDPinSkinCurrent(), "pin_ice");
}

TEST_F(DataControllerTest, UntilTheirSuppliersAreWiredTheLoadsAndTestsGiveTheirAbsentValues) {
  // Every level test passes at level 5, so only the missing supplier decides.
  Config& c = Config::Instance();
  c.isShowLevelCollection = true;
  c.levelCountCollectionShow = 5;
  c.levelShowCutScene = 0;
  c.isShowInterAdsBeforeWin = true;
  GameData::LevelCurrent(5);
  // The readings are kept as functions so that the same three can run twice, before and after the
  // suppliers are set.
  const struct {
    const char* what;
    std::function<std::string()> read;
    const char* absent;
  } rows[] = {
      {"pin skin with nothing stored",
       [] {
         DataController::LoadIDPinSKinCurrent();
         return GameData::IDPinSkinCurrent();
       },
       ""},
      {"collection level", [] { return std::string(Config::IsLevelCollection() ? "true" : "false"); }, "false"},
      {"interstitial before the win", [] { return std::string(Config::IsShowInterAdsBeforeWin() ? "true" : "false"); },
       "false"},
  };
  for (const auto& r : rows) EXPECT_EQ(r.read(), r.absent) << r.what;
  // The load without a supplier must not store its result; a stored value would hide the pin_base
  // expected from the second run.
  EXPECT_EQ(Stored(DataKey::KEY_ID_PIN_SKIN_CURRENT), "<absent>");

  // Once wired, each asks its supplier.
  DataController::SetPinSkinDefaultSource([] { return std::string("pin_base"); });
  Config::SetRandomDecorSource([] { return true; });
  Config::SetInterReadySource([] { return true; });
  // These match the rows by position, so a new row needs its wired value at the same place here.
  const char* wired[] = {"pin_base", "true", "true"};
  for (std::size_t i = 0; i < std::size(rows); ++i) EXPECT_EQ(rows[i].read(), wired[i]) << rows[i].what;
}

}  // namespace
