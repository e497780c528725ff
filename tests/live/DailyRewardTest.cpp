// The daily reward calendar's rules on a runtime with the game's own screen: a reward's day against
// today and the day of play it counts as; 35 days of play claimed one by one (the 29th is day 1 of
// week 1 again with every mark cleared, the 1st, 3rd and 7th days of play logged only in the first
// cycle, the four daily pins given on days 7, 14, 21 and 28 and coins after that); and the asset check
// of the screen's weeks over damaged copies of its template, which also fails the game's checker.
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>
#include <stdlib.h>
#include <unistd.h>

#include "app/Components.h"
#include "app/Game.h"
#include "core/Catalogue.h"
#include "data/DataController.h"
#include "data/GameData.h"
#include "live/DailyReward.h"
#include "live/DailyRewardButton.h"
#include "live/DailyRewardCheck.h"
#include "live/PopupDailyReward.h"
#include "platform/clients/AnalyticsClient.h"
#include "platform/engine/assets/AssetChecker.h"
#include "platform/engine/system/Application.h"
#include "platform/engine/system/Log.h"
#include "platform/engine/system/PlayerPrefs.h"
#include "platform/engine/render/MaterialAssets.h"
#include "platform/engine/render/SpriteAssets.h"
#include "platform/engine/system/WallClock.h"
#include "platform/skeleton/SkeletonData.h"
#include "tests/support/TemplateScene.h"
#include "ui/CoinGeneration.h"
#include "ui/GamePopup.h"
#include "ui/SkinPinResources.h"
#include "tests/support/TestClock.h"

using namespace Pellar_Tavlin::Daily;
using namespace Pellar_Tavlin::Data;
using engine::DateTime;
using Pellar_Tavlin::UI::GamePopup;

namespace {

namespace fs = std::filesystem;

constexpr int kSecond = 60;  // frames
// Five hours behind UTC: 09:00 local is 14:00 UTC. A rule that used the UTC date by mistake could
// show up against local days.
const engine::TimeSpan kZone(-5, 0, 0);

// The game's own component types (as the game and its checker register them), an in-memory store, a
// fresh data directory for the analytics stand-in and a log that records every line.
class DailyRewardTest : public ::testing::Test, protected gametest::TemplateScene {
 protected:
  fs::path dataDir;
  std::unique_ptr<engine::AssetDatabase> assets;
  // Filled by the sink set in SetUp and read back by ErrorLines.
  std::vector<std::pair<engine::LogLevel, std::string>> logged;
  // Null until MakeRegistry runs, as is flight; tests that don't open the screen leave both alone.
  GamePopup* popups = nullptr;
  Pellar_Tavlin::Other::CoinGeneration* flight = nullptr;

  void SetUp() override {
    // mkdtemp overwrites the six X characters in place, so it needs a writable string, and
    // afterwards pattern holds the real directory name.
    std::string pattern = (fs::temp_directory_path() / "nestwick-daily-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dataDir = pattern;
    engine::Application::SetPaths(dataDir.string(), NESTWICK_ASSETS_DIR);
    engine::PlayerPrefs::UseInMemory();
    app::SetAssetRoots(NESTWICK_ASSETS_DIR);
    assets = std::make_unique<engine::AssetDatabase>(NESTWICK_ASSETS_DIR, app::Components());
    Catalogues::UseDatabase(assets.get());
    engine::WallClock::SetTimeZoneOffset(kZone);
    engine::Log::SetSink([this](engine::LogLevel level, const std::string& line) { logged.emplace_back(level, line); });
  }
  void TearDown() override {
    // First, because the sink captures this fixture and must not be called once it is gone.
    engine::Log::Reset();
    engine::WallClock::Reset();
    // assets is destroyed with the fixture, so the global pointer to it is cleared here.
    Catalogues::UseDatabase(nullptr);
    std::error_code ec;
    // The error_code form doesn't throw when the directory can't be removed, so cleaning up can't
    // fail a test that passed.
    fs::remove_all(dataDir, ec);
  }
  // The popup registry as the game builds it, with a quick coin flight of two coins.
  void MakeRegistry() {
    engine::SceneObject* root = engine::Instantiate(GameTemplate("game_popup"));
    ASSERT_NE(root, nullptr);
    root->AddComponent<engine::Canvas>();
    popups = root->GetComponent<GamePopup>();
    ASSERT_NE(popups, nullptr);
    engine::SceneObject* obj = engine::SceneObject::CreateUI("CoinFlight");
    obj->SetParent(root);
    flight = obj->AddComponent<Pellar_Tavlin::Other::CoinGeneration>();
    flight->coinPrefab = GameTemplate("coin_fly");
    flight->content = obj->transform();
    flight->numberCoin = 2;
    flight->delay = 0;
    // The registry is pointed at this flight, so the test can watch the coins of a claim through
    // its own pointer.
    popups->coinGeneration = flight;
  }
  static void ClockAt(const DateTime& local) { testsupport::ClockAtLocal(local, kZone); }
  static int LoggedEvents(const std::string& name) {
    int n = 0;
    // The comparison adds 0 or 1, so only events with exactly this name are counted.
    for (const auto& e : clients::AnalyticsClient::Instance().Events()) n += e.name == name;
    return n;
  }
  // Joins the error lines and leaves other levels out. Comparing the result with "" prints the
  // offending lines when a test fails.
  std::string ErrorLines() const {
    std::string out;
    for (const auto& [level, line] : logged)
      if (level == engine::LogLevel::Error) out += line + "\n";
    return out;
  }
};

TEST_F(DailyRewardTest, ARewardIsTodaysOnItsDayAndCountsTheCyclesBehindIt) {
  struct Case {
    int32_t day, today, month;
    bool active;
    int32_t dayNow;
  };
  // DayNow adds 28 for each finished cycle: day 7 in cycle 2 is 7 + 28 = 35, and day 28 in cycle 3
  // is 28 + 56 = 84. Active only compares the day with today, so day 7 on day 6 is inactive. The
  // last case would run far past 32 bits and is held at the largest int32_t.
  for (const Case c : {Case{1, 1, 1, true, 1}, Case{7, 6, 1, false, 7}, Case{7, 7, 2, true, 35}, Case{28, 28, 3, true, 84},
                       Case{3, 0, 1, false, 3}, Case{1, 1, 0x7fffffff, true, 0x7fffffff}}) {
    SCOPED_TRACE(std::to_string(c.day) + " on " + std::to_string(c.today) + " of cycle " + std::to_string(c.month));
    // Today and the cycle are saved state, not fields of Reward, so they are set before the reward
    // is asked.
    GameData::DayRewardIndex(c.today);
    GameData::MonthNow(c.month);
    Reward r;
    r.day = c.day;
    EXPECT_EQ(r.Active(), c.active);
    EXPECT_EQ(r.DayNow(), c.dayNow) << "within 32 bits";
  }
}

TEST_F(DailyRewardTest, ThirtyFiveDaysOfPlayGoRoundTheCalendarOnceAndLogTheFirstCycleOnly) {
  MakeRegistry();
  const char* pins[] = {"pin_08", "pin_11", "pin_12", "pin_13"};
  // Starts the balance at zero, so that it can be compared directly with the running sum in
  // expectedCoins.
  GameData::CoinCurrent(0);
  int32_t expectedCoins = 0;
  for (int n = 1; n <= 35; ++n) {
    SCOPED_TRACE("day of play " + std::to_string(n));
    // Moves one local day per round, always at nine in the morning. Day 32 of play falls on 1
    // April, so the run also crosses the end of a month.
    ClockAt(DateTime(2026, 3, 1, 9, 0, 0).AddDays(n - 1));
    // The loop sets only the clock. The day, the cycle and the unclaimed reward checked below have
    // to be up to date once the screen is shown.
    popups->ShowPopupDailyReward(nullptr);
    PopupDailyReward* p = popups->popupDailyRewardHandler.get();
    ASSERT_TRUE(p && p->gameObject()->activeSelf());
    // Day of the cycle, counted from 1: n = 28 gives 27 % 28 + 1 = 28, n = 29 gives 1 and n = 35
    // gives 7.
    const int32_t day = (n - 1) % kDaysPerCycle + 1;
    ASSERT_EQ(GameData::DayRewardIndex(), day);
    ASSERT_EQ(GameData::MonthNow(), n > kDaysPerCycle ? 2 : 1);
    ASSERT_TRUE(GameData::HasReward());
    // The first day of the second cycle. The claim marks are saved under the plain day number, so
    // marks left from the first cycle would make the new days look claimed already.
    if (n == kDaysPerCycle + 1) {
      EXPECT_EQ(GameData::WeekRewardIndex(), 1);
      for (int k = 0; k <= 29; ++k) EXPECT_FALSE(GameData::LoadValue(std::to_string(k))) << k;
      for (const auto& ref : p->rewardButtons) {
        EXPECT_FALSE(ref->check->activeSelf()) << "day " << ref->reward->day;
        EXPECT_FALSE(ref->block->activeSelf());
      }
      EXPECT_TRUE(p->rewardButtonCurrent.get() == p->rewardButtons[0].get());
    }
    // Read again in each round, because the current button changes with the day.
    DailyRewardButton* today = p->rewardButtonCurrent.get();
    ASSERT_NE(today, nullptr);
    ASSERT_EQ(today->reward->day, day);
    // True for n = 7, 14, 21 and 28. Day 35 is also a seventh day but lies in the second cycle,
    // where coins take the pin's place.
    const bool pinDay = day % 7 == 0 && n <= kDaysPerCycle;
    EXPECT_EQ(today->reward->isRewardSkin, pinDay);
    // Day 21 gives 21 / 7 - 1 = 2, so the third pin, pin_12. On other days the coins join the
    // expected balance.
    if (pinDay) EXPECT_EQ(today->reward->skinPin, pins[day / 7 - 1]);
    else expectedCoins += today->reward->coin;
    p->btnClaim->Press();
    // The claim sends coins flying, so the balance is compared only when none is in the air. The
    // wait is limited to 5 * 60 = 300 frames, so a stuck flight fails instead of hanging.
    ASSERT_TRUE(StepUntil([this] { return flight->FlightsInAir() == 0; }, 5 * kSecond));
    EXPECT_TRUE(GameData::LoadValue(std::to_string(day)));
    EXPECT_EQ(GameData::CoinCurrent(), expectedCoins);
    // Closes the screen so that the next round opens it again on the new day.
    popups->HideAll();
  }
  for (const char* pin : pins) EXPECT_TRUE(SkinPinResources::Instance().GetSkinByID(pin)->IsHas()) << pin;
  // Days 1, 3 and 7 are each claimed twice in the run, the second time as days 29, 31 and 35 of
  // play; a count of 1 shows that the second claim isn't logged.
  EXPECT_EQ(LoggedEvents("daily_claim_day_1"), 1);
  EXPECT_EQ(LoggedEvents("daily_claim_day_3"), 1);
  EXPECT_EQ(LoggedEvents("daily_claim_day_7"), 1) << "the 35th day of play is the 7th of the second cycle";
  EXPECT_EQ(ErrorLines(), "");
}

// ---- The asset check ------------------------------------------------------------------------------

std::string ReadAll(const fs::path& p) {
  // Copies the raw characters, white space included; a missing file gives an empty string, which
  // Json::parse then rejects by throwing.
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

using Json = nlohmann::ordered_json;

// The popup component's fields in the screen's template.
Json& Screen(Json& t) {
  // Returns a reference into the document, so a change made through it lands in the text written
  // out later. Without the component the test is marked as failed, and the root is returned only
  // because a reference is needed.
  for (Json& c : t["components"])
    if (c["type"] == "PopupDailyReward") return c;
  ADD_FAILURE() << "no PopupDailyReward";
  return t;
}

class DailyRewardCheckTest : public DailyRewardTest {
 protected:
  fs::path tree;

  void SetUp() override {
    DailyRewardTest::SetUp();
    const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // The process id and the test's name keep trees apart when tests run in parallel.
    tree = fs::temp_directory_path() / ("nestwick-daily-" + std::to_string(::getpid()) + "-" + test);
    // Removes a tree left by an earlier run. The recursive copy in the last test has no overwrite
    // option and would throw on files already there.
    fs::remove_all(tree);
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(tree, ec);
    DailyRewardTest::TearDown();
  }
  // The screen's template after damage, beside the day button's template and the pin catalogue.
  void WriteTree(const std::function<void(Json&)>& damage) {
    fs::create_directories(tree / "templates");
    fs::create_directories(tree / "resources");
    const fs::path game = NESTWICK_ASSETS_DIR;
    // Overwriting is needed because this runs once per case on the same tree.
    fs::copy_file(game / "templates/daily_reward_button.json", tree / "templates/daily_reward_button.json",
                  fs::copy_options::overwrite_existing);
    fs::copy_file(game / "resources/SkinPinResources.json", tree / "resources/SkinPinResources.json",
                  fs::copy_options::overwrite_existing);
    // Parsed afresh from the shipped file each time, so the damage of one case doesn't carry over
    // into the next.
    Json screen = Json::parse(ReadAll(game / "templates/popup_daily_reward.json"));
    damage(screen);
    // The temporary stream closes at the end of the statement, so the whole file is on disk before
    // the check opens it.
    std::ofstream(tree / "templates/popup_daily_reward.json", std::ios::trunc) << screen.dump(1);
  }
};

TEST_F(DailyRewardCheckTest, WeeksThatDoNotFitTheDayButtonsFailNamingTheFileAndTheWeek) {
  struct Case {
    const char* what;
    std::function<void(Json&)> damage;
    // A plain piece of the message, or a regular expression when it contains a backslash.
    std::string expected;  // "" when sound
  };
  // The explicit reference return type matters: with a deduced type the lambda would return a copy
  // and the damage would be lost. Weeks and rewards count from 0, so week(t, 1)[6] is day 14.
  auto week = [](Json& t, int i) -> Json& { return Screen(t)["weekRewardData"][static_cast<size_t>(i)]["rewards"]; };
  // The place of a reward is week * 7 + slot + 1, so weekRewardData[2].rewards[3] belongs to day 2
  // * 7 + 3 + 1 = 18. The lambdas hold week by reference, which is fine while both stay local to
  // this test.
  const std::vector<Case> cases = {
      {"the shipped screen", [](Json&) {}, ""},
      {"a week one day short", [&](Json& t) { week(t, 1).erase(6); }, "weekRewardData[1] has 6 rewards for 7 day buttons"},
      {"a week one day long", [&](Json& t) { week(t, 0).push_back(week(t, 0)[6]); },
       "weekRewardData[0] has 8 rewards for 7 day buttons"},
      {"a day button fewer", [](Json& t) { Screen(t)["rewardButtons"].erase(6); },
       "weekRewardData[0] has 7 rewards for 6 day buttons"},
      {"three weeks", [](Json& t) { Screen(t)["weekRewardData"].erase(3); },
       "weekRewardData has 3 weeks; the calendar shows 4"},
      {"a reward on the wrong day", [&](Json& t) { week(t, 2)[3]["day"] = 20; },
       "weekRewardData[2].rewards[3] is for day 20; its place is day 18"},
      {"a pin the catalogue lacks", [&](Json& t) { week(t, 3)[6]["skinPin"] = "pin_99"; },
       "weekRewardData[3].rewards[6] names pin skin 'pin_99', which SkinPinResources does not have"},
      {"a reward field of the wrong kind", [&](Json& t) { week(t, 0)[1]["coin"] = "many"; },
       "weekRewardData\\[0\\]\\.rewards\\[1\\]\\.coin"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteTree(c.damage);
    const std::string error = CheckDailyRewardAssets(tree.string(), app::Components());
    // The sound case needs an exact empty result and skips the message checks, which expect a file
    // name.
    if (c.expected.empty()) {
      EXPECT_EQ(error, "");
      continue;
    }
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    // rfind with position 0 can match only at the start, so the message has to begin with the
    // file's path.
    EXPECT_EQ(error.rfind((tree / "templates/popup_daily_reward.json").string(), 0), 0u) << error;
    // A backslash in the expected text selects the regular expression, which is why that case
    // escapes its brackets and dots.
    if (c.expected.find('\\') != std::string::npos) EXPECT_TRUE(std::regex_search(error, std::regex(c.expected))) << error;
    else EXPECT_NE(error.find(c.expected), std::string::npos) << error;
  }
}

// The game's checker runs the check: a whole copy of the assets with one week cut short fails.
TEST_F(DailyRewardCheckTest, TheGamesCheckerFailsAWeekShorterThanTheDayButtons) {
  // The checker goes over a complete asset tree, so the two or three files of WriteTree wouldn't
  // do here.
  fs::copy(NESTWICK_ASSETS_DIR, tree, fs::copy_options::recursive);
  Json screen = Json::parse(ReadAll(tree / "templates/popup_daily_reward.json"));
  // Drops the first reward of the third week, day 15. The six that remain are also one place
  // early, but the message expected below is the one about the count.
  Screen(screen)["weekRewardData"][2]["rewards"].erase(0);
  std::ofstream(tree / "templates/popup_daily_reward.json", std::ios::trunc) << screen.dump(1);
  // Empties the shared sprite, material and skeleton stores filled from the shipped tree, so that
  // the checker loads from the copy once the roots are switched.
  engine::Sprites::Clear();
  engine::Materials::Clear();
  skeleton::SkeletonDataAssets::Clear();
  app::SetAssetRoots(tree.string());
  const auto r = engine::CheckAssets(tree.string(), app::Components(), app::AssetCheckSetup(tree.string()));
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.message.find("popup_daily_reward.json: weekRewardData[2] has 6 rewards for 7 day buttons"), std::string::npos)
      << r.message;
  // The roots are global and TearDown deletes the copy, so they are pointed back at the shipped
  // assets. The checks above are non-fatal, so a failed one doesn't skip this line.
  app::SetAssetRoots(NESTWICK_ASSETS_DIR);
}

}  // namespace
