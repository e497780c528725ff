// The piggy bank's levels and stored values, and its clock against a loopback web server's Date: the
// catch-up from the claim time, the once-a-second accrual with its full announcement, the device-clock
// estimate, a claim time ahead of the fetched time, overlapping requests ending in one loop, and an
// error that does not stop a later success. The levels' check fails a bank without levels, with a
// capacity or a fill time of 0 or less, naming the file and the level, and the game's checker runs it.
#include <chrono>
#include <functional>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>
#include <unistd.h>

#include "app/Components.h"
#include "app/Game.h"
#include "data/GameData.h"
#include "data/TimeManager.h"
#include "live/PigBankCheck.h"
#include "live/PigBankData.h"
#include "live/PopupPigBank.h"
#include "live/TimeBank.h"
#include "platform/engine/assets/AssetChecker.h"
#include "platform/engine/render/MaterialAssets.h"
#include "platform/engine/render/SpriteAssets.h"
#include "platform/engine/system/Log.h"
#include "platform/engine/system/PlayerPrefs.h"
#include "platform/engine/system/WallClock.h"
#include "platform/net/Http.h"
#include "platform/skeleton/SkeletonData.h"
#include "tests/live/LiveTestSupport.h"
#include "tests/support/TimeServer.h"

using Pellar_Tavlin::Control::TimeBank;
using Pellar_Tavlin::Control::TimeManager;
using Pellar_Tavlin::Data::GameData;
using Pellar_Tavlin::Data::PigBankData;
using engine::DateTime;
using engine::PlayerPrefs;

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kSecond = 60;  // frames
// The server's date, read in a zone pinned at UTC.
const DateTime kServerTime(1994, 11, 15, 8, 12, 31);
constexpr const char* kLevels = R"({"pigBankUpgrades": [
  {"id": "pig_1", "value": 1000, "timeRefresh": 8.0, "price": 500},
  {"id": "pig_2", "value": 2000, "timeRefresh": 10.0, "price": 1500}]})";

class PigBankTest : public livetest::LiveTest {
 protected:
  std::vector<std::string> errors;

  static void SetUpTestSuite() { server_ = new testsupport::TimeServer(); }
  static void TearDownTestSuite() {
    net::Shutdown();
    delete server_;
  }
  void SetUp() override {
    engine::WallClock::SetTimeZoneOffset(0);
    // The device clock at noon of a later day, far from midnight.
    const int64_t wall = DateTime(2024, 3, 9, 12, 0, 0).Ticks();
    engine::WallClock::SetUtcNowSource([wall] { return wall; });
    engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) {
      if (level == engine::LogLevel::Error) errors.emplace_back(text);
    });
    WriteAsset(PigBankData::path, kLevels);
  }
  void TearDown() override {
    EXPECT_TRUE(errors.empty()) << errors.front();
    engine::Log::SetSink(nullptr);
    engine::WallClock::Reset();
    LiveTest::TearDown();
  }

  static PigBankData& Bank() { return PigBankData::Instance(); }
  // A bank at `level` claimed at `claim`, and a time service asking the test server, its own tick
  // held (time scale 0) so only the answer sets the time.
  TimeManager* Owned(int32_t level, DateTime claim, const std::string& path = "/time") {
    Bank().Level(level);
    Bank().TimeClaim(claim);
    TimeManager* tm = TimeManager::Instance();
    tm->url = server_->Url(path);
    tm->requestTimeoutSeconds = 5.0;
    runtime.Frame(kFrame);
    engine::Time::timeScale(0.0f);
    return tm;
  }
  // Steps frames until done, leaving the server thread a moment each frame; the bound ends a hang.
  template <class F>
  bool Await(F done) {
    for (int frames = 0; frames < 30000; ++frames) {
      if (done()) return true;
      runtime.Frame(kFrame);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }
  // The bank's clock, started (its start asks for the time) and online.
  TimeBank* Online() {
    TimeBank* bank = TimeBank::Instance();
    EXPECT_TRUE(Await([bank] { return bank->IsHasInternet(); })) << "the time never came";
    return bank;
  }
  void Seconds(int n) {
    for (int i = 0; i < n * kSecond; ++i) runtime.Frame(kFrame);
  }

  static inline testsupport::TimeServer* server_ = nullptr;
};

TEST_F(PigBankTest, LevelsOfTheBankByOwnedLevelAndCoins) {
  struct Case {
    int32_t level;
    int32_t coins;
    bool bought, max, canUpgrade;
    const char* next;  // UpgradeNext's id
    float coinMax;
  };
  const std::vector<Case> cases = {
      {0, 499, false, false, false, "pig_1", 0.0f},
      {0, 500, false, false, true, "pig_1", 0.0f},
      {1, 1499, true, false, false, "pig_2", 1000.0f},
      {1, 1500, true, false, true, "pig_2", 1000.0f},
      {2, 1000000, true, true, false, "pig_2", 2000.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level) + ", coins " + std::to_string(c.coins));
    Bank().Level(c.level);
    GameData::CoinCurrent(c.coins);
    Bank().CoinCurrent = 5000;  // more than any capacity
    EXPECT_EQ(Bank().IsBought(), c.bought);
    EXPECT_EQ(Bank().IsMax(), c.max);
    EXPECT_EQ(Bank().CanUpgradePig(), c.canUpgrade);
    ASSERT_NE(Bank().UpgradeNext(), nullptr);
    EXPECT_EQ(Bank().UpgradeNext()->id, c.next);
    EXPECT_EQ(Bank().CoinMax(), c.coinMax);
    EXPECT_EQ(Bank().IsFull(), c.bought) << "full only once owned";
  }
  Bank().Level(0);
  Bank().Updgrade();
  EXPECT_EQ(PlayerPrefs::GetInt(PigBankData::KEY_LEVEL), 1);
  EXPECT_FLOAT_EQ(Bank().IncomeOnSecond(), 1000.0f / 28800.0f);
}

TEST_F(PigBankTest, TheClaimTimeIsStoredAsMonthDayYearAndReadsTheEarliestDateWithoutOne) {
  EXPECT_EQ(Bank().TimeClaim(), DateTime::MinValue());
  Bank().TimeClaim(DateTime(2026, 2, 3, 17, 4, 5));
  EXPECT_EQ(PlayerPrefs::GetString(PigBankData::KEY_TIME_CLAIM), "02/03/2026 17:04:05");
  EXPECT_EQ(Bank().TimeClaim(), DateTime(2026, 2, 3, 17, 4, 5));
  PlayerPrefs::SetString(PigBankData::KEY_TIME_CLAIM, "not a date");
  EXPECT_EQ(Bank().TimeClaim(), DateTime::MinValue());
}

// 1000 coins in 8 hours earn 1000 / 28800 a second: 2 hours give 250, and the first tick, at once,
// adds one second's income and leaves 21599 seconds to go.
TEST_F(PigBankTest, TwoHoursAfterTheClaimTheCatchUpGives250AndTheFirstTickLeaves21599Seconds) {
  Owned(1, kServerTime.AddHours(-2));
  int updates = 0;
  TimeBank* bank = TimeBank::Instance();
  bank->ActionUpdate = [&] { ++updates; };
  Online();
  EXPECT_TRUE(bank->IsUpdateTime());
  EXPECT_DOUBLE_EQ(bank->timeCountOffline, 7200.0);
  EXPECT_NEAR(Bank().CoinCurrent, 250.0f + 1000.0f / 28800.0f, 1e-3);
  EXPECT_NEAR(bank->TimeCountRemaind(), 21599.0, 0.01);
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(bank->TimeCurrent(), kServerTime);
}

// Past the fill time, and with no stored claim time at all (the earliest date), the bank starts
// full: exactly its capacity, and the ticks add nothing.
TEST_F(PigBankTest, ALongAbsenceOrALostClaimTimeStartsTheBankAtExactlyItsCapacity) {
  Owned(1, kServerTime.AddHours(-30));
  int full = 0;
  TimeBank* bank = TimeBank::Instance();
  bank->ActionFullBank = [&] { ++full; };
  Online();
  EXPECT_EQ(Bank().CoinCurrent, 1000.0f) << "30 hours after the claim";
  EXPECT_TRUE(Bank().IsFull());
  engine::Time::timeScale(1.0f);
  Seconds(3);
  EXPECT_EQ(Bank().CoinCurrent, 1000.0f);
  EXPECT_EQ(full, 0) << "a bank full from the start is not announced";

  // With the time known, a request catches up at once.
  Bank().CoinCurrent = 0;
  PlayerPrefs::DeleteKey(PigBankData::KEY_TIME_CLAIM);
  bank->RequestTime();
  EXPECT_EQ(Bank().CoinCurrent, 1000.0f) << "no claim time stored";
}

TEST_F(PigBankTest, TheTickThatFillsTheBankAnnouncesItOnceAndStopsAtTheCapacity) {
  Owned(1, kServerTime.AddSeconds(-(28800 - 3)));
  int full = 0;
  float coinsWhenAnnounced = 0;
  TimeBank* bank = TimeBank::Instance();
  bank->ActionFullBank = [&] {
    ++full;
    coinsWhenAnnounced = Bank().CoinCurrent;
  };
  Online();
  EXPECT_FALSE(Bank().IsFull());
  engine::Time::timeScale(1.0f);
  ASSERT_TRUE(Await([] { return Bank().IsFull(); }));
  EXPECT_EQ(full, 1);
  EXPECT_GE(coinsWhenAnnounced, 1000.0f) << "announced on the tick that reached the capacity";
  EXPECT_EQ(Bank().CoinCurrent, 1000.0f);
  EXPECT_EQ(bank->TimeCountRemaind(), 0.0);
  Seconds(4);
  EXPECT_EQ(full, 1);
  EXPECT_EQ(Bank().CoinCurrent, 1000.0f);
}

// An upgrade keeps the coins and the claim time; the next tick uses the new capacity and income.
TEST_F(PigBankTest, AnUpgradeAppliesFromTheNextTick) {
  Owned(1, kServerTime);
  TimeBank* bank = Online();
  const float before = Bank().CoinCurrent;
  Bank().Updgrade();
  engine::Time::timeScale(1.0f);
  const float income = 2000.0f / 36000.0f;
  ASSERT_TRUE(Await([&] { return Bank().CoinCurrent > before; }));
  EXPECT_NEAR(Bank().CoinCurrent - before, income, 1e-5);
  EXPECT_NEAR(bank->TimeCountRemaind(), (2000.0 - Bank().CoinCurrent) / income, 0.01);
  EXPECT_EQ(Bank().TimeClaim(), kServerTime);
}

TEST_F(PigBankTest, WithoutTheInternetTimeTheEstimateCountsFromTheDeviceClock) {
  Bank().Level(1);
  Bank().TimeClaim(DateTime::Now().AddHours(-1));
  TimeBank* bank = TimeBank::Instance();
  EXPECT_NEAR(bank->TimeCountRemaindCache(), 25200.0, 0.01);
  Bank().TimeClaim(DateTime::Now().AddHours(-9));
  EXPECT_NEAR(bank->TimeCountRemaindCache(), -3600.0, 0.01) << "negative once it would be full";
}

// A device clock that ran ahead at the claim: the catch-up goes below 0 and the bank climbs from
// there, one second's income a tick; nothing is claimable or shown until it is above 0.
TEST_F(PigBankTest, AClaimTimeAheadOfTheFetchedTimeStartsBelowZeroAndShowsNoCoins) {
  Owned(1, kServerTime.AddHours(1));
  TimeBank* bank = Online();
  EXPECT_DOUBLE_EQ(bank->timeCountOffline, -3600.0);
  EXPECT_NEAR(Bank().CoinCurrent, -125.0f + 1000.0f / 28800.0f, 1e-3);
  EXPECT_EQ(Pellar_Tavlin::UI::PopupPigBank::CoinsInside(), 0);
  EXPECT_FALSE(Bank().IsFull());
  // 1125 coins to go at 1000 / 28800 a second, less the first tick.
  EXPECT_NEAR(bank->TimeCountRemaind(), 32400.0 - 1.0, 0.05);
}

// Requests that overlap share their waits: one catch-up and one loop, one second's income a tick.
TEST_F(PigBankTest, RequestsThatOverlapEndInOneCatchUpAndOneLoop) {
  TimeManager* tm = Owned(1, kServerTime.AddHours(-2));
  const int answered = server_->TimeRequests();
  int updates = 0;
  TimeBank* bank = TimeBank::Instance();
  bank->ActionUpdate = [&] { ++updates; };
  runtime.Frame(kFrame);  // the bank's start asks first
  bank->RequestTime();
  bank->RequestTime();
  Online();
  // Mark the coins: a second catch-up would put 250 back.
  Bank().CoinCurrent = 10.0f;
  ASSERT_TRUE(Await([&] { return server_->TimeRequests() >= answered + 3 && tm->IsLoadSuccess(); }));
  for (int i = 0; i < 30; ++i) {
    runtime.Frame(kFrame);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(Bank().CoinCurrent, 10.0f) << "one catch-up";
  EXPECT_EQ(updates, 1) << "one loop's first tick";

  engine::Time::timeScale(1.0f);
  Seconds(5);
  // One loop ticks about once a second: 5 seconds bring 4 to 6 ticks, two loops twice as many.
  EXPECT_GE(updates - 1, 4);
  EXPECT_LE(updates - 1, 6);
  EXPECT_NEAR(Bank().CoinCurrent - 10.0f, (updates - 1) * (1000.0f / 28800.0f), 1e-4) << "one income a tick";
  // A request once the time is known restarts no loop.
  const int before = updates;
  engine::Time::timeScale(0.0f);
  bank->RequestTime();
  EXPECT_EQ(updates, before);
}

// A failure raises IsError; the success wait keeps waiting, and a later request brings the bank
// online without a second loop.
TEST_F(PigBankTest, AnErrorDoesNotEndTheWaitForALaterSuccess) {
  // "/missing" answers 404 and the time service reports it as an error line.
  TimeManager* tm = Owned(1, kServerTime.AddHours(-2), "/missing");
  TimeBank* bank = TimeBank::Instance();
  ASSERT_TRUE(Await([bank] { return bank->IsError(); }));
  EXPECT_FALSE(bank->IsHasInternet());
  EXPECT_FALSE(bank->IsUpdateTime()) << "no loop without the internet time";
  EXPECT_EQ(Bank().CoinCurrent, 0.0f);
  errors.clear();  // the 404's own error line
  tm->url = server_->Url("/time");
  bank->RequestTime();
  Online();
  EXPECT_TRUE(bank->IsUpdateTime());
  EXPECT_NEAR(Bank().CoinCurrent, 250.0f + 1000.0f / 28800.0f, 1e-3);
}

// ---- the levels' check ------------------------------------------------------------------------

class PigBankCheckTest : public ::testing::Test {
 protected:
  fs::path tree;
  void SetUp() override {
    const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    tree = fs::temp_directory_path() / ("nestwick-pigbank-" + std::to_string(::getpid()) + "-" + test);
    fs::remove_all(tree);
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(tree, ec);
  }
  static Json Shipped() {
    std::ifstream in(fs::path(NESTWICK_ASSETS_DIR) / "resources" / "PigBankData.json");
    std::stringstream text;
    text << in.rdbuf();
    return Json::parse(text.str());
  }
};

TEST_F(PigBankCheckTest, LevelsWithoutCapacityOrFillTimeFailNamingTheFileAndTheLevel) {
  struct Case {
    const char* what;
    std::function<void(Json&)> damage;
    std::string expected;  // "" when sound
  };
  auto level = [](Json& b, int k) -> Json& { return b["pigBankUpgrades"][static_cast<size_t>(k)]; };
  const std::vector<Case> cases = {
      {"the shipped bank", [](Json&) {}, ""},
      {"no levels", [](Json& b) { b["pigBankUpgrades"] = Json::array(); }, "pigBankUpgrades has no levels"},
      {"a capacity of 0", [&](Json& b) { level(b, 2)["value"] = 0; }, "pigBankUpgrades[2] (pig_3) has value 0"},
      {"a negative capacity", [&](Json& b) { level(b, 0)["value"] = -5; }, "pigBankUpgrades[0] (pig_1) has value -5"},
      {"a fill time of 0", [&](Json& b) { level(b, 4)["timeRefresh"] = 0.0; },
       "pigBankUpgrades[4] (pig_5) has timeRefresh 0"},
      {"a negative fill time", [&](Json& b) { level(b, 1)["timeRefresh"] = -2.5; },
       "pigBankUpgrades[1] (pig_2) has timeRefresh -2.5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::create_directories(tree / "resources");
    Json bank = Shipped();
    c.damage(bank);
    std::ofstream(tree / "resources" / "PigBankData.json", std::ios::trunc) << bank.dump(1);
    engine::AssetDatabase db(tree.string(), app::Components());
    const std::string error = Pellar_Tavlin::Data::CheckPigBank(db);
    if (c.expected.empty()) {
      EXPECT_EQ(error, "");
      continue;
    }
    EXPECT_EQ(error.rfind((tree / "resources" / "PigBankData.json").string() + ": ", 0), 0u) << error;
    EXPECT_NE(error.find(c.expected), std::string::npos) << error;
  }
}

TEST_F(PigBankCheckTest, TheGamesCheckerFailsALevelWithoutCapacity) {
  fs::copy(NESTWICK_ASSETS_DIR, tree, fs::copy_options::recursive);
  Json bank = Shipped();
  bank["pigBankUpgrades"][1]["value"] = 0;
  std::ofstream(tree / "resources" / "PigBankData.json", std::ios::trunc) << bank.dump(1);
  engine::Sprites::Clear();
  engine::Materials::Clear();
  skeleton::SkeletonDataAssets::Clear();
  app::SetAssetRoots(tree.string());
  const auto r = engine::CheckAssets(tree.string(), app::Components(), app::AssetCheckSetup(tree.string()));
  app::SetAssetRoots(NESTWICK_ASSETS_DIR);
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.message.find("PigBankData.json: pigBankUpgrades[1] (pig_2) has value 0"), std::string::npos) << r.message;
}

}  // namespace
