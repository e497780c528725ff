// Game state: fresh-install values, round trips through the store under the exact keys, the setters
// that report to the season pass, the custom id, card tokens, the brain cap, outfit defaults and the
// sign-in tokens kept out of the plain store.
#include "data/GameData.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <regex>
#include <utility>
#include <vector>

#include "core/Catalogue.h"
#include "data/Config.h"
#include "data/DataKey.h"
#include "home/HomeCardDataResources.h"
#include "live/RaceResource.h"
#include "live/RoyalPassGame.h"
#include "live/WinStreakResource.h"
#include "tests/support/PassReports.h"
#include "platform/engine/system/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/system/PlayerPrefs.h"
#include "platform/engine/system/WallClock.h"
#include "ui/SkinDaughterResources.h"
#include "ui/SkinResources.h"

using namespace Pellar_Tavlin::Data;
using engine::PlayerPrefs;

namespace {

// Calls the static game-state accessors inside an engine runtime and compares what a getter
// returns with the raw PlayerPrefs entry, and what a setter reports with what the season pass
// received. Tests that depend on a goal, an exchange count, a cap or a first piece plant that
// table in the Catalogue before calling the accessor that reads it. The fixture owns the runtime
// and the report recorder, and tests call pass.Clear() between steps so that earlier reports do
// not count. Several reads also write: the custom id and the worn hat id are made and saved by
// their getters.
SkinData Piece(const char* id) {
  SkinData piece;
  piece.id = id;
  return piece;
}

class GameDataTest : public ::testing::Test {
 protected:
  // Held by pointer so that a test can destroy the runtime and build another halfway through. It
  // is declared before pass, so pass is destroyed first, while a runtime still exists.
  std::unique_ptr<engine::Runtime> runtime = std::make_unique<engine::Runtime>();
  testsupport::PassReports pass;

  void SetUp() override { pass.Install(); }
  // Each task type reported so far with its summed amount, in type order.
  std::vector<std::pair<ETaskType, int32_t>> Reports() const { return pass.Reported(); }
  // Plants a win-streak table whose number of rungs acts as the goal: after Ladder(5), the step
  // from 4 to 5 is the one that reports.
  void Ladder(int rungs) {
    auto ladder = std::make_unique<WinStreakResource>();
    for (int i = 0; i < rungs; ++i) ladder->datas.push_back({.id = "rung" + std::to_string(i)});
    Catalogue<WinStreakResource>::Set(std::move(ladder));
  }
};

TEST_F(GameDataTest, FreshInstallReadsTheAbsentValues) {
  EXPECT_EQ(GameData::LevelMax(), 1);
  EXPECT_EQ(GameData::LevelStartLoop(), 1);
  EXPECT_TRUE(GameData::IsNewGame());
  EXPECT_TRUE(GameData::IsNewStartWinStreak());
  EXPECT_EQ(GameData::LevelBrainClear(), -1);
  EXPECT_EQ(GameData::CurrentPet(), -1);
  EXPECT_EQ(GameData::RandomDecorIndexCurrent(), -1);
  EXPECT_EQ(GameData::RankRaceDay(), 1);
  EXPECT_EQ(GameData::MonthNow(), 1);
  EXPECT_TRUE(GameData::IsNewAlbumUnlock());
  using FlagGetter = bool (*)();
  // The getters share their names with setters; the FlagGetter pointer type is what selects the
  // overload without arguments.
  const FlagGetter flags[] = {&GameData::IsShowIntro,           &GameData::IsShowCutScene8,
                              &GameData::IsShowLevelTutorial,   &GameData::IsShowPopupBrain,
                              &GameData::IsShowTutorialUpgradeDecor, &GameData::IsStartMission,
                              &GameData::IsShowTutorialSpinPin, &GameData::IsResetDataMission};
  for (FlagGetter flag : flags) EXPECT_FALSE(flag());
  // Cached start values.
  EXPECT_EQ(GameData::LevelMissionCurrent(), 1);
  EXPECT_TRUE(GameData::AudioStatus());
  EXPECT_EQ(GameData::idEggPetEarn(), -1);
  EXPECT_EQ(GameData::VersionDontUpdate, 100.0f);
}

TEST_F(GameDataTest, StoredPropertiesRoundTripUnderTheirExactKeys) {
  using IntSetter = void (*)(int32_t);
  using IntGetter = int32_t (*)();
  // Setter and getter have the same name, so the typed tuple picks each overload. The keys are
  // written out in full rather than taken from DataKey, so an edited constant fails here; values
  // already saved under the old text would no longer be found. The odd spellings are part of the
  // keys.
  const std::tuple<IntSetter, IntGetter, const char*> ints[] = {
      {&GameData::WinStreak, &GameData::WinStreak, "PELLAR.COM.GAME_BASE_GAME_WIN_STREAK"},
      {&GameData::LevelStartLoop, &GameData::LevelStartLoop, "PELLAR.COM.GAME_BASE__LEVEL_START_LOOP"},
      {&GameData::NumCardAlbumCurrent, &GameData::NumCardAlbumCurrent, "PELLAR.COM.GAME_BASE_KEY_ID_CARD_ALBUM_CURRENT"},
      {&GameData::LevelCollectionMax, &GameData::LevelCollectionMax, "PELLAR.COM.GAME_BASE_LEVEL_COLLISION_MAX"},
      {&GameData::ShoesDaughterLevel, &GameData::ShoesDaughterLevel, "PELLAR.COM.GAME_BASE_KEY_DAUGHTER_SHOES_LEVEL"},
      {&GameData::ScarfChildLevel, &GameData::ScarfChildLevel, "PELLAR.COM.GAME_BASE_KEY_CHILD_SCRARF_LEVEL"},
      {&GameData::PetLevel, &GameData::PetLevel, "PELLAR.COM.GAME_BASE__PET_LEVEL"},
      {&GameData::CardTokenCount, &GameData::CardTokenCount, "card_token_count"},
  };
  for (const auto& [set, get, key] : ints) {
    SCOPED_TRACE(key);
    set(3);
    EXPECT_EQ(get(), 3);
    // Reads past the getter to prove where the value went. The fallback differs from 3, so a value
    // stored under another key fails the comparison.
    EXPECT_EQ(PlayerPrefs::GetInt(key, -99), 3);
  }

  using TextSetter = void (*)(const std::string&);
  using TextGetter = std::string (*)();
  const std::tuple<TextSetter, TextGetter, const char*> texts[] = {
      {&GameData::PantChildName, &GameData::PantChildName, "PELLAR.COM.GAME_BASE_KEY_CHILD_PAIN_NAME"},
      {&GameData::ShoesMotherName, &GameData::ShoesMotherName, "PELLAR.COM.GAME_BASE_KEY_MOTHER_SHOE_NAME"},
      {&GameData::ScrarfDaughterName, &GameData::ScrarfDaughterName, "PELLAR.COM.GAME_BASE_KEY_DAUGHTER_SCRARF_NAME"},
      {&GameData::IDPinDayRewardClaim, &GameData::IDPinDayRewardClaim, "PELLAR.COM.GAME_BASE__DAILY_REWARD_DAY_CLAIM"},
      {&GameData::IDDecorSellectCurrent, &GameData::IDDecorSellectCurrent, "DECOR_MANAGER_ID_SELLECT_DECORCURRENT"},
  };
  for (const auto& [set, get, key] : texts) {
    SCOPED_TRACE(key);
    set("piece");
    EXPECT_EQ(get(), "piece");
    EXPECT_EQ(PlayerPrefs::GetString(key), "piece");
  }

  // Flags are 1 or 0 in the integer slot; any non-zero integer reads true.
  GameData::IsShowPopupBrain(true);
  // The fallback -1 is neither flag value, so an entry that was never written cannot pass for a
  // stored 1 here or a stored 0 below.
  EXPECT_EQ(PlayerPrefs::GetInt("PELLAR.COM.GAME_BASE_KEY_WAS_SHOW_BRAIN", -1), 1);
  GameData::IsNewGame(false);
  EXPECT_EQ(PlayerPrefs::GetInt("PELLAR.COM.GAME_BASE_KEY_IS_NEW_GAME", -1), 0);
  PlayerPrefs::SetInt("IS_SHOW_TUTORIAL_SPIN_PIN", 5);
  EXPECT_TRUE(GameData::IsShowTutorialSpinPin());
}

TEST_F(GameDataTest, WinStreakReportsOnlyWhenCrossingTheGoalUpward) {
  // With five rungs, a report needs a stored streak below 5 and a new one of at least 5. So 4 -> 5
  // reports, and 0 -> 10 reports once with amount 1 although it jumps past the goal. 5 -> 6 and 5
  // -> 5 start at the goal, 2 -> 3 stays short of it and 6 -> 0 goes down, so these four report
  // nothing.
  Ladder(5);
  const struct {
    int32_t stored, next, reports;
  } rows[] = {{4, 5, 1}, {5, 6, 0}, {0, 10, 1}, {6, 0, 0}, {2, 3, 0}, {5, 5, 0}};
  for (const auto& r : rows) {
    SCOPED_TRACE(std::to_string(r.stored) + " -> " + std::to_string(r.next));
    // The starting streak goes straight into the store, because setting it through WinStreak could
    // itself cross the goal and report.
    PlayerPrefs::SetInt(DataKey::KEY_WIN_STREAK, r.stored);
    pass.Clear();
    GameData::WinStreak(r.next);
    EXPECT_EQ(GameData::WinStreak(), r.next);
    // A fatal check, so that Reports()[0] below is never read from an empty list.
    ASSERT_EQ(static_cast<int32_t>(Reports().size()), r.reports);
    if (r.reports) {
      EXPECT_EQ(Reports()[0], std::make_pair(ETaskType::COMPLETE_A_WIN_STREAK, 1));
    }
  }
  // Outside a season the streak is stored and nothing is reported.
  Config::Instance().levelShowHomePass = 1000;
  pass.Clear();
  // The last row left the streak at 5, and 5 -> 5 would be silent even during a season. Going back
  // to 0 makes the next call a real crossing, so the silence comes from the season being closed.
  GameData::WinStreak(0);
  GameData::WinStreak(5);
  EXPECT_TRUE(Reports().empty());
  EXPECT_EQ(GameData::WinStreak(), 5);
}

TEST_F(GameDataTest, AReportHandlerMayReportAgainAndUnsubscribeWhileItRuns) {
  Ladder(2);
  // A listener added after the season pass: during the streak report it changes a profile id (a
  // nested report) and drops every listener of the streak report, itself included.
  int calls = 0;
  // Added with +=, so the season pass keeps its own subscription and has already been told when
  // this handler runs. Assigning nullptr inside removes the handler that is still executing, so
  // the call in progress must outlive the list it was started from.
  GameData::reports().completeAWinStreak += engine::Action<int32_t>([&calls](int32_t) {
    ++calls;
    GameData::AvataID("nested");
    GameData::reports().completeAWinStreak = nullptr;
  });
  GameData::WinStreak(2);
  EXPECT_EQ(calls, 1);
  // Both amounts are 1: the streak reached the pass before its listeners were dropped, and the
  // nested profile change travelled through a separate report.
  EXPECT_EQ(Reports(), (std::vector<std::pair<ETaskType, int32_t>>{{ETaskType::COMPLETE_A_WIN_STREAK, 1},
                                                                {ETaskType::CHANGE_PROFILE, 1}}));
  EXPECT_EQ(GameData::WinStreak(), 2);
  // Nobody listens to the streak report now; the others still reach the season pass.
  pass.Clear();
  // Back to 0 so that the next call crosses the goal of 2 again; only the missing listeners keep
  // the streak out of the result.
  GameData::WinStreak(0);
  GameData::WinStreak(2);
  GameData::FrameID("f");
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(Reports(), (std::vector<std::pair<ETaskType, int32_t>>{{ETaskType::CHANGE_PROFILE, 1}}));
}

TEST_F(GameDataTest, RaceReportsAtTheGoalAndProfileIdsOnChange) {
  auto race = std::make_unique<RaceResource>();
  // The goal comes from the planted table: 29 is one short of it and 30 meets it.
  race->_goalLevel = 30;
  Catalogue<RaceResource>::Set(std::move(race));
  GameData::NumRaceCurrent(29);
  GameData::NumRaceCurrent(30);
  GameData::NumRaceCurrent(31);
  ASSERT_EQ(Reports().size(), 1u);
  EXPECT_EQ(Reports()[0].first, ETaskType::FINISH_A_RACE_EVENT);

  pass.Clear();
  using Setter = void (*)(const std::string&);
  // Each setter is given "a", "a" and "A". The first and third differ from the id stored before
  // them and the second does not, which makes two changes per setter and 4 x 2 = 8 in total.
  const Setter setters[] = {&GameData::AvataID, &GameData::FrameID, &GameData::ThemeID, &GameData::TextID};
  for (Setter set : setters) {
    set("a");
    set("a");  // the same id again: stored, not a change
    set("A");  // case matters
  }
  EXPECT_EQ(Reports(), (std::vector<std::pair<ETaskType, int32_t>>{{ETaskType::CHANGE_PROFILE, 8}}));
  // The summed amount above could also come from fewer, larger reports; the call count shows eight
  // separate reports of 1.
  EXPECT_EQ(pass.Calls(ETaskType::CHANGE_PROFILE), 8);
  EXPECT_EQ(GameData::TextID(), "A");
}

TEST_F(GameDataTest, CustomIdIsMadeOnceSavedAndSurvivesALoad) {
  // A seeded generator, a zero time zone offset and a fixed UTC time make the id independent of
  // the machine and the moment the test runs.
  engine::Guid::Seed(7);
  engine::WallClock::SetTimeZoneOffset(engine::TimeSpan(0, 0, 0));
  engine::WallClock::SetUtcNowSource([] { return engine::DateTime(2024, 2, 29, 13, 4, 5).Ticks(); });
  const std::string id = GameData::CustomID();
  // The id is a lower-case GUID followed by month/day/year and a 24-hour time with leading zeros,
  // so 4 minutes and 5 seconds appear as 04:05.
  EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}"
                                              " time: 02/29/2024 13:04:05")))
      << id;
  EXPECT_EQ(GameData::CustomID(), id);
  EXPECT_EQ(PlayerPrefs::GetString(DataKey::KEY_CUSTOM_ID), id);
  // A new process: the field starts empty, the load fills it from the store, no new id is made.
  GameData::ResetState();
  // customID is the cached field and reading it creates nothing, whereas CustomID() makes and
  // saves an id when there is none. The field therefore has to be refilled before CustomID() is
  // called again.
  EXPECT_EQ(GameData::customID(), "");
  GameData::customID(PlayerPrefs::GetString(DataKey::KEY_CUSTOM_ID));
  EXPECT_EQ(GameData::CustomID(), id);
}

TEST_F(GameDataTest, CardTokensTurnIntoHomeCards) {
  auto table = std::make_unique<HomeCardDataResources>();
  table->cardTokenExchangeCount = 3;
  Catalogue<HomeCardDataResources>::Set(std::move(table));
  int changes = 0;
  GameData::ActionHomeCardChange = [&changes] { ++changes; };
  // At three tokens per card, 7 tokens give 7 / 3 = 2 cards and leave 1 token.
  GameData::UpdateCardTokenCount(7);
  EXPECT_EQ(GameData::HomeCardCount(), 2);
  EXPECT_EQ(GameData::CardTokenCount(), 1);
  // The leftover token counts: 1 + 2 = 3 buys one more card, for 3 cards and 0 tokens.
  GameData::UpdateCardTokenCount(2);
  EXPECT_EQ(GameData::HomeCardCount(), 3);
  EXPECT_EQ(GameData::CardTokenCount(), 0);
  // One notification per converting call, not per card: three cards came from two calls.
  EXPECT_EQ(changes, 2);
  EXPECT_TRUE(GameData::IsHaveHomeCard());

  // A table without a positive exchange count converts nothing (and divides by nothing).
  Catalogue<HomeCardDataResources>::Get(HomeCardDataResources::path).cardTokenExchangeCount = 0;
  GameData::UpdateCardTokenCount(5);
  EXPECT_EQ(GameData::CardTokenCount(), 5);
  EXPECT_EQ(GameData::HomeCardCount(), 3);
}

TEST_F(GameDataTest, BrainSealedMaxStaysWithinZeroAndTheSettingsCapWhateverTheResetOrder) {
  struct Case {
    const char* order;
    std::function<void()> reset;
  };
  // The cap is read from the settings while the sealed maximum belongs to the game state, so both
  // reset orders are tried to show that neither leaves an old cap in use.
  const Case orders[] = {
      {"settings reset last", [] { GameData::ResetState(); Config::ResetShared(); }},
      {"game state reset last", [] { Config::ResetShared(); GameData::ResetState(); }},
  };
  for (const Case& order : orders) {
    SCOPED_TRACE(order.order);
    // Built anew for each order because Set takes ownership of the table.
    auto settings = std::make_unique<Config>();
    settings->levelBrainMax = 40;
    Catalogue<Config>::Set(std::move(settings));
    order.reset();
    // Each pair is the value given and the value read back. With a cap of 40, 500 and 41 come down
    // to 40, 40 and 12 stay as they are, and -3 and -5 rise to 0.
    for (auto [value, stored] : {std::pair{500, 40}, {41, 40}, {40, 40}, {12, 12}, {0, 0}, {-3, 0}, {-5, 0}}) {
      GameData::LevelBrainSealedMax(value);
      EXPECT_EQ(GameData::LevelBrainSealedMax(), stored) << value;
    }
  }
}

TEST_F(GameDataTest, WornIdFallsBackToTheSlotsFirstPieceOnlyWhenACollectedPieceIsWorn) {
  auto mother = std::make_unique<SkinResources>();
  mother->listSkinHat = {Piece("hat1"), Piece("hat2")};
  mother->listSkinShirt = {Piece("shirt1")};
  Catalogue<SkinResources>::Set(std::move(mother));
  Catalogue<SkinDaughterResources>::Set(std::make_unique<SkinDaughterResources>());  // no pieces at all

  EXPECT_EQ(GameData::HatSkinID(), "");  // nothing collected: nothing picked
  // The name only marks that some hat has been collected; it matches no id in the table. That is
  // enough for the next read to choose the first hat in the list.
  GameData::HatMotherName("straw");
  EXPECT_EQ(GameData::HatSkinID(), "hat1");
  // The getter has side effects: it saves the chosen id under the slot's key and writes an
  // ownership entry, "True" or "False" as text, under each hat's own id.
  EXPECT_EQ(PlayerPrefs::GetString(DataKey::KEY_MOTHER_HAT_ID), "hat1");
  EXPECT_EQ(PlayerPrefs::GetString("hat1"), "True");   // now owned
  EXPECT_EQ(PlayerPrefs::GetString("hat2"), "False");  // the whole catalogue is saved
  GameData::HatSkinID("hat2");
  EXPECT_EQ(GameData::HatSkinID(), "hat2");  // a stored id is returned as it is

  // A catalogue without the slot's pieces leaves the id empty instead of failing.
  GameData::HatDaughterName("bow");
  EXPECT_EQ(GameData::HatDaughterSkinID(), "");
}

TEST_F(GameDataTest, SignInTokensStayOutOfThePlainStoreAndTheLog) {
  // The process id in the name keeps test processes running at the same time out of each other's
  // directory; the removal below clears what an earlier run with the same id may have left.
  const auto dir = std::filesystem::temp_directory_path() / ("nw-gamedata-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  engine::Application::SetPaths(dir.string(), "");
  std::vector<std::string> lines;
  // The sink keeps a reference to lines, so it must be removed before that vector goes out of
  // scope.
  engine::Log::SetSink([&lines](engine::LogLevel, const std::string& line) { lines.push_back(line); });

  GameData::FBToken("fb-secret-1");
  GameData::GoogleToken("google-secret-2");
  EXPECT_EQ(GameData::FBToken(), "fb-secret-1");
  EXPECT_EQ(GameData::GoogleToken(), "google-secret-2");
  EXPECT_FALSE(PlayerPrefs::HasKey(DataKey::KEY_FB_TOKEN));
  EXPECT_FALSE(PlayerPrefs::HasKey(DataKey::KEY_GOOGLE_TOKEN));
  GameData::FBToken("");
  EXPECT_EQ(GameData::FBToken(), "");

  // Without a data directory the token lives for this run only, still outside the store.
  engine::Application::SetPaths("", "");
  GameData::GoogleToken("google-secret-3");
  EXPECT_EQ(GameData::GoogleToken(), "google-secret-3");
  EXPECT_FALSE(PlayerPrefs::HasKey(DataKey::KEY_GOOGLE_TOKEN));

  // Every non-empty token used here contains the same word, so one substring search per line
  // covers all three.
  for (const std::string& line : lines) EXPECT_EQ(line.find("secret"), std::string::npos) << line;
  engine::Log::SetSink(nullptr);
  std::filesystem::remove_all(dir);
}

TEST_F(GameDataTest, EveryRuntimeStartsFromCleanCachedState) {
  GameData::LevelCurrent(12);
  GameData::LevelList({3, 1, 2});
  GameData::IsPlayNormalGame = false;
  GameData::WinStreakCache = 4;
  GameData::ActionHomeCardChange = [] {};
  // Destroyed before the new one is built. Assigning the new runtime directly would construct it
  // while the old one was still alive.
  runtime.reset();
  runtime = std::make_unique<engine::Runtime>();
  EXPECT_EQ(GameData::LevelCurrent(), 0);
  EXPECT_TRUE(GameData::LevelList().empty());
  EXPECT_TRUE(GameData::IsPlayNormalGame);
  EXPECT_EQ(GameData::WinStreakCache, 0);
  EXPECT_FALSE(GameData::ActionHomeCardChange);
  // The pass was installed by SetUp for the first runtime only, so the second one starts without a
  // season.
  EXPECT_FALSE(RoyalPassGame::IsHaveEvent());
}

}  // namespace
