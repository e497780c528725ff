// The settings asset: the values a silent asset leaves, the authored asset loading through its
// table, the derived level tests, and remote settings that apply safely key by key.
#include <filesystem>
#include "app/Components.h"
#include "app/Game.h"
#include "platform/engine/system/Application.h"
#include "data/Config.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Catalogue.h"
#include "data/GameData.h"
#include "platform/engine/assets/AssetDatabase.h"
#include "platform/engine/Engine.h"
#include "platform/engine/system/Log.h"

using namespace Pellar_Tavlin::Data;

namespace {

// Tests either install a Config directly through Use or load the authored one from a database,
// then read it back through the static accessors. The log sink keeps warnings alone, so a test can
// require that a load was quiet or count the values that were refused.
class ConfigTest : public ::testing::Test {
 protected:
  engine::Runtime runtime;
  std::vector<std::string> warnings;

  void SetUp() override {
    engine::Log::SetSink([this](engine::LogLevel l, const std::string& m) {
      if (l == engine::LogLevel::Warning) warnings.push_back(m);
    });
  }
  // The sink captures this fixture and must not outlive it.
  void TearDown() override { engine::Log::SetSink(nullptr); }
  // Installs the given settings as the shared instance, or untouched defaults when called with
  // none. The returned reference is to the installed object, not to the argument.
  static Config& Use(Config c = Config{}) {
    Catalogue<Config>::Set(std::make_unique<Config>(std::move(c)));
    return Config::Instance();
  }
};

TEST_F(ConfigTest, SilentAssetLeavesTheInitialValues) {
  // Built directly, with no asset or catalogue involved, so only the member initialisers are
  // tested.
  const Config c;
  // Pointers to members let one loop check every number here, so a new setting needs just one more
  // row.
  const std::pair<int32_t Config::*, int32_t> numbers[] = {
      {&Config::levelMax, 100},          {&Config::levelCollectionMax, 10},
      {&Config::levelOtherMax, 10},      {&Config::levelMissionMax, 6},
      {&Config::interstitialAdShowCount, 2}, {&Config::interstitialAdFirstShowCount, 3},
      {&Config::timeInterAdShow, 25},    {&Config::timeInterAdShowLose, 25},
      {&Config::watchVideoValue, 5},     {&Config::levelStartLoop, 4},
      {&Config::processCount, 7},        {&Config::levelShowRate, 10},
      {&Config::levelShowRateLate, 30},  {&Config::levelShowRateLateCount, 20},
      {&Config::levelTutorial, 3},       {&Config::levelCountCollectionShow, 5},
      {&Config::levelShowUpdate, 5},     {&Config::winPercent, 75},
      {&Config::levelShowCutScene, 5},   {&Config::levelShowCutScene2, 20},
      {&Config::levelPuzzle, 5},         {&Config::levelShowSkinCount, 50},
      {&Config::levelShowMissionCount, 50}, {&Config::levelMissionCount, 15},
      {&Config::numEggAds, 1},           {&Config::levelShowRaceEvent, 5},
      {&Config::levelShowAlbum, 50},     {&Config::levelBrainMax, 100},
      {&Config::levelBrainStartLoop, 4}, {&Config::levelNormalStepIncreaseBrain, 10},
      {&Config::levelBrainIncrease, 10}, {&Config::levelShowBrainMode, 50},
      {&Config::normalRandom, 80},       {&Config::eventRandom, 20},
      {&Config::otherRandom, 0},         {&Config::levelShowHomePass, 50},
      {&Config::_interstitialAdCountCurrent, 1},
  };
  for (const auto& [member, expected] : numbers) EXPECT_EQ(c.*member, expected);
  const bool Config::*flags[] = {&Config::isShowInterAdsLose, &Config::autoStartGame, &Config::isAutoShowDailyReward,
                                 &Config::isShowInterAdsBeforeWin, &Config::isShowLevelCollection,
                                 &Config::isShowLevelOther, &Config::isShowCrossAds, &Config::isOnVibration,
                                 &Config::isHaveEvent, &Config::isHaveBonus, &Config::isCheckInternet,
                                 &Config::isTest, &Config::isHaveHomePass, &Config::isAdmob};
  for (auto flag : flags) EXPECT_FALSE(c.*flag);
  EXPECT_FLOAT_EQ(c.stickSpeedBackwardCoefficient, 1.0f);
  EXPECT_EQ(c.levelTut, nullptr);
  EXPECT_FALSE(Config::IsRotationByCamera());
  const PlayerModel m;
  // One comparison covers all five values in order: speed is 10, jump force is 5 and the other
  // three are 1.
  EXPECT_EQ((std::vector<float>{m.HP(), m.Speed(), m.Dame(), m.AttackRange(), m.JumpForce()}),
            (std::vector<float>{1, 10, 1, 1, 5}));
}

TEST_F(ConfigTest, TheGamesAssetLoadsByPathThroughItsTable) {
  // The settings name the tutorial level, a template of the game's own components.
  app::SetAssetRoots(NESTWICK_ASSETS_DIR);
  // Its pieces name sounds, found under the assets path.
  engine::Application::SetPaths(std::filesystem::temp_directory_path().string(), NESTWICK_ASSETS_DIR);
  // The component registry is needed for the tutorial template, whose pieces are resolved by type
  // name.
  engine::AssetDatabase db(NESTWICK_ASSETS_DIR, app::Components());
  Catalogues::UseDatabase(&db);
  Config& c = Config::Instance();
  EXPECT_EQ(&Config::Instance(), &c);
  // This comes before the direct load below, so it covers the catalogue's own load. The message is
  // built only on failure, so front is never called on an empty list.
  EXPECT_TRUE(warnings.empty()) << warnings.front();
  // Loads the same asset without the catalogue. Comparing the two keeps the test right when the
  // authored maximum changes.
  const auto direct = db.Load<Config>("Config");
  ASSERT_TRUE(direct) << direct.error;
  EXPECT_EQ(Config::LevelMax(), direct.value->levelMax);
  ASSERT_NE(Config::LevelTut(), nullptr) << "a new game has a tutorial level to start on";
  // Must be fatal, since front on an empty list is undefined.
  ASSERT_FALSE(Config::LevelTut()->Root().components.empty());
  EXPECT_EQ(Config::LevelTut()->Root().components.front().type->Name(), "LevelMap");
  EXPECT_FALSE(Config::AdmobBannerId().empty());
  // The general banner id resolves to the Android one here.
  EXPECT_EQ(Config::AdmobBannerId(), Config::AdmobAndroidBannerId());
}

// Walks levels on both sides of each rule with the default period of 5. Collection and puzzle
// accept 5 and 10. Other accepts 8, 9, 13 and 14 but refuses 3 and 4, so sharing their remainder
// after division by 5 isn't enough for the early levels.
TEST_F(ConfigTest, DerivedLevelTestsRunInOrder) {
  Config c;
  c.isShowLevelCollection = true;
  c.isShowLevelOther = true;
  Use(std::move(c));
  int decorAsks = 0;
  // Counts how often the random decor question is asked, which shows the order of the tests as
  // well as their results.
  Config::SetRandomDecorSource([&] {
    ++decorAsks;
    return true;
  });
  struct Case {
    int32_t level;
    bool collection, other, puzzle;
  };
  const Case cases[] = {{3, false, false, false}, {4, false, false, false}, {5, true, false, true},
                        {8, false, true, false},  {9, false, true, false},  {10, true, false, true},
                        {13, false, true, false}, {14, false, true, false}};
  for (const Case& k : cases) {
    GameData::LevelCurrent(k.level);
    EXPECT_EQ(Config::IsLevelCollection(), k.collection) << k.level;
    EXPECT_EQ(Config::IsLevelOther(), k.other) << k.level;
    EXPECT_EQ(Config::IsLevelPuzzle(), k.puzzle) << k.level;
  }
  // Eight levels were tried but the question came up twice, so the cheap level test runs first and
  // a refused level never reaches the source. The other two checks don't ask it at all.
  EXPECT_EQ(decorAsks, 2);  // only where the level tests passed (5 and 10)

  // Level 10 passed above, so a refusal now can only come from this source.
  Config::SetRandomDecorSource([] { return false; });
  GameData::LevelCurrent(10);
  EXPECT_FALSE(Config::IsLevelCollection());
  // The limit of 50 is inclusive: 49 is refused and 50 accepted.
  GameData::LevelCurrent(49);
  EXPECT_FALSE(Config::isShowSkin());
  GameData::LevelCurrent(50);
  EXPECT_TRUE(Config::isShowSkin());
  EXPECT_TRUE(Config::IsShowHomePass());

  // A zero period qualifies no level instead of dividing by zero.
  Config::Instance().levelCountCollectionShow = 0;
  Config::Instance().levelPuzzle = 0;
  EXPECT_FALSE(Config::IsLevelCollection());
  EXPECT_FALSE(Config::IsLevelOther());
  EXPECT_FALSE(Config::IsLevelPuzzle());
}

// The setting is off by default and is tested before the ads are asked. The count proves it: no
// question while off, and exactly one after switching on.
TEST_F(ConfigTest, InterBeforeWinAsksTheAdsOnlyWhenSwitchedOn) {
  Use();
  int asks = 0;
  Config::SetInterReadySource([&] {
    ++asks;
    return true;
  });
  EXPECT_FALSE(Config::IsShowInterAdsBeforeWin());
  EXPECT_EQ(asks, 0);
  Config::IsShowInterAdsBeforeWin(true);
  EXPECT_TRUE(Config::IsShowInterAdsBeforeWin());
  EXPECT_EQ(asks, 1);
}

TEST_F(ConfigTest, RemoteSettingsApplyKeyByKey) {
  Use();
  // The values mix good and bad input. " 4 " is accepted despite its spaces, "True" and "false"
  // both parse and -2 is a valid count. "1.5" is no whole number, "maybe" is no flag, and
  // 99999999999 is above the 32-bit limit of 2147483647.
  const std::map<std::string, std::string> remote{
      {"IS_ADMOB", "True"},          {"INTER_AD_SHOW_COUNT", " 4 "},   {"TIME_INTER_AD_SHOW_DELAY", "1.5"},
      {"AUTO_START_GAME", "maybe"},  {"PROCESS_COUNT", "99999999999"}, {"NUM_EGG_ADS", "-2"},
      {"IS_HAVE_EVENT", "false"},    {"LINK_FACEBOOK", "https://example.org/x"},
      {"ADMOB_ANDROID_BANNER_ID", "b-1"}, {"VERSION_APP", "1.2.3"},
  };
  // Switched on first, because the default is already false and the remote "false" would otherwise
  // change nothing visible.
  Config::IsHaveEvent(true);
  // An empty optional means the key is missing, which is different from a present value that can't
  // be parsed.
  Config::ApplyRemoteSettings([&](const std::string& key) -> std::optional<std::string> {
    auto it = remote.find(key);
    if (it == remote.end()) return std::nullopt;
    return it->second;
  });
  EXPECT_TRUE(Config::IsAdmob());
  EXPECT_EQ(Config::InterstitialAdShowCount(), 4);
  EXPECT_EQ(Config::NumEggAds(), -2);
  EXPECT_FALSE(Config::IsHaveEvent());
  EXPECT_EQ(Config::LinkFB(), "https://example.org/x");
  EXPECT_EQ(Config::AdmobAndroidBannerId(), "b-1");
  // This key ends up in GameData and not in Config.
  EXPECT_EQ(GameData::VersionApp(), "1.2.3");
  // Bad values keep the field and say so; missing keys keep the field quietly.
  EXPECT_EQ(Config::TimeInterAdShow(), 25);
  EXPECT_FALSE(Config::AutoStartGame());
  EXPECT_EQ(Config::ProcessCount(), 7);
  // The map has no key for this setting, so its default of 5 stays.
  EXPECT_EQ(Config::LevelShowRaceEvent(), 5);
  // One warning each for "1.5", "maybe" and the number that is too large. It is fatal because the
  // first entry is read next.
  ASSERT_EQ(warnings.size(), 3u);
  // The map sorts AUTO_START_GAME before this key, yet this warning comes first, so the order is
  // the one in which Config asks for its keys and not the map's.
  EXPECT_NE(warnings[0].find("TIME_INTER_AD_SHOW_DELAY"), std::string::npos) << warnings[0];
}

// The cap comes from the installed settings: 40 is stored but 12 is read back. The limit is
// changed before Use, so it is already in force when the value is set.
TEST_F(ConfigTest, BrainLevelCapFollowsTheSettings) {
  Config c;
  c.levelBrainMax = 12;
  Use(std::move(c));
  GameData::LevelBrainSealedMax(40);
  EXPECT_EQ(GameData::LevelBrainSealedMax(), 12);
}

}  // namespace
