// The win popup on the game's own template: the level label, the plain reward and the watched reward
// (needle value times the level's coins, times the coin multiplier), one credit per showing (the two
// rewards are alternatives), coins credited only when the flight has landed, then the next level; the
// needle reports every multiplier slot of the template; the gift-box bar opens the skin unlock on every
// processCount-th win; the rating request follows the stored flags. Also the lose popup's guards.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "data/Config.h"
#include "data/GameData.h"
#include "ui/CoinGeneration.h"
#include "ui/DataParam.h"
#include "ui/GamePopup.h"
#include "ui/LuckySpin.h"
#include "ui/PopupLose.h"
#include "ui/PopupUnlockSkin.h"
#include "ui/PopupWin.h"
#include "ui/ProcessUI.h"

using namespace Pellar_Tavlin::UI;
using Pellar_Tavlin::Data::Config;
using Pellar_Tavlin::Data::DataParam;
using Pellar_Tavlin::Data::GameData;
using Pellar_Tavlin::Other::CoinGeneration;

namespace {

class PopupWinTest : public uitest::ScreenTest {
 protected:
  GamePopup* popups = nullptr;
  int nextLevel = 0;

  void SetUp() override {
    ScreenTest::SetUp();
    DataParam::coinX2Value = 1;
    Config::ProcessCount(100);  // no full bar unless a test asks for one
    GameData::LevelCurrent(13);
    GameData::CoinCurrent(0);
    GameData::IsShowRated(true);
    GameData::IsClickRated(true);
    engine::SceneObject* root = engine::SceneObject::CreateUI("GamePopup");
    root->AddComponent<engine::Canvas>();
    popups = root->AddComponent<GamePopup>();
    popups->popupWinPrefab = GameTemplate("popup_win");
    popups->popupLosePrefab = GameTemplate("popup_lose");
    popups->popupUnlockSkinPrefab = GameTemplate("popup_unlock_skin");
    popups->popupRatePrefab = GameTemplate("popup_rate");
    AddCoinFlight(root, popups, 5, 20);
  }
  void TearDown() override {
    DataParam::coinX2Value = 1;
    ScreenTest::TearDown();
  }
  PopupWin* ShowWin() {
    popups->ShowPopupWin(nullptr, [this] { ++nextLevel; }, nullptr, nullptr, EWinType::WIN_NORMAL);
    return popups->popupWinHandler.get();
  }
};

TEST_F(PopupWinTest, ThePlainOrTheWatchedRewardIsCreditedOnceAfterTheFlight) {
  struct Case {
    const char* what;
    int32_t multiplier;
    int32_t needle;  // 0: the plain reward
    int32_t credited;
  };
  const Case cases[] = {
      {"plain", 1, 0, 100},          {"plain, doubled coins", 2, 0, 200},   {"watched x2", 1, 2, 200},
      {"watched x3", 1, 3, 300},     {"watched x5", 1, 5, 500},             {"watched x3, doubled coins", 2, 3, 600},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DataParam::coinX2Value = c.multiplier;
    GameData::CoinCurrent(1000);
    nextLevel = 0;
    PopupWin* win = ShowWin();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->txtLevel->text(), "LEVEL 12");
    EXPECT_EQ(win->txtCoin->text(), "+" + std::to_string(100 * c.multiplier));
    if (c.needle == 0) {
      win->NextLevel();
    } else {
      win->OnUpdateMoney(c.needle);
      EXPECT_EQ(win->txtCoinWatch->text(), "+ " + std::to_string(c.needle * 100)) << "no multiplier on this label";
      win->OnWatchVideoClosed(true);
      win->NextLevel();  // a late press of the plain reward adds nothing
    }
    EXPECT_EQ(GameData::CoinCurrent(), 1000) << "nothing before the coins land";
    ASSERT_TRUE(StepUntil([&] { return nextLevel > 0; }, 600));
    EXPECT_EQ(GameData::CoinCurrent(), 1000 + c.credited);
    EXPECT_EQ(nextLevel, 1);
    EXPECT_FALSE(win->gameObject()->activeSelf()) << "the popup closes itself before the next level";
    popups->HideAll();
  }
}

TEST_F(PopupWinTest, AnUnwatchedAdLetsTheNeedleRunAgainAndPaysNothing) {
  PopupWin* win = ShowWin();
  ASSERT_NE(win, nullptr);
  win->luckySpin->isRun = false;
  win->OnWatchVideoClosed(false);
  EXPECT_TRUE(win->luckySpin->isRun);
  for (int i = 0; i < 120; ++i) runtime.Frame(uitest::kFrame);
  EXPECT_EQ(GameData::CoinCurrent(), 0);
  EXPECT_EQ(nextLevel, 0);
}

TEST_F(PopupWinTest, TheNeedleReportsEveryMultiplierSlotOfTheTemplate) {
  PopupWin* win = ShowWin();
  ASSERT_NE(win, nullptr);
  std::vector<int32_t> seen;
  win->luckySpin->ActionSelectItem = [&](int32_t v) { seen.push_back(v); };
  auto has = [&](int32_t v) { return std::find(seen.begin(), seen.end(), v) != seen.end(); };
  ASSERT_TRUE(StepUntil([&] { return has(2) && has(3) && has(5); }, 1200)) << seen.size() << " slots seen";
  // Stopping: the pointer moves on for the delay, then stops and calls back once.
  int stopped = 0;
  win->luckySpin->OnPauseRun([&] { ++stopped; });
  ASSERT_TRUE(StepUntil([&] { return stopped == 1; }, 60));
  const float x = win->luckySpin->anchor->localPosition().x;
  for (int i = 0; i < 10; ++i) runtime.Frame(uitest::kFrame);
  EXPECT_FLOAT_EQ(win->luckySpin->anchor->localPosition().x, x);
  win->luckySpin->OnPauseRun([&] { ++stopped; });
  for (int i = 0; i < 30; ++i) runtime.Frame(uitest::kFrame);
  EXPECT_EQ(stopped, 1) << "a stop request while stopped does nothing";
}

TEST_F(PopupWinTest, EveryProcessCountthWinOpensTheSkinUnlock) {
  Config::ProcessCount(3);
  GameData::ProcessCount(0);
  std::vector<bool> opened;
  for (int win = 1; win <= 6; ++win) {
    PopupWin* p = ShowWin();
    ASSERT_NE(p, nullptr);
    // Past the bar's fill (a third of the bar at 15 percent a second).
    for (int i = 0; i < 150; ++i) runtime.Frame(uitest::kFrame);
    PopupUnlockSkin* unlock = popups->Get<PopupUnlockSkin>();
    opened.push_back(unlock != nullptr);
    EXPECT_EQ(GameData::IsProcessFull(), win % 3 == 0) << "win " << win;
    if (unlock) unlock->Back();
    popups->HideAll();
  }
  EXPECT_EQ(opened, (std::vector<bool>{false, false, true, false, false, true}));
}

TEST_F(PopupWinTest, TheRatingRequestFollowsTheStoredFlags) {
  Config::LevelShowRate(5);
  struct Case {
    bool shown, clicked;
    int32_t level;
    bool due;
  };
  // With the shipped late settings (after level 30, every 20 levels).
  const Case cases[] = {{false, false, 5, false}, {false, false, 6, true},  {true, false, 25, false},
                        {true, false, 45, true},  {true, false, 46, false}, {true, true, 45, false}};
  for (const Case& c : cases) {
    GameData::IsShowRated(c.shown);
    GameData::IsClickRated(c.clicked);
    GameData::LevelCurrent(c.level);
    EXPECT_EQ(PopupWin::IsRateDue(), c.due) << c.shown << c.clicked << " level " << c.level;
  }
}

TEST_F(PopupWinTest, TheLosePopupRunsEachChoiceOnce) {
  int replays = 0, closes = 0;
  std::function<void(bool)> answer;
  popups->ShowPopupLose([&] { ++closes; }, [&] { ++replays; },
                        [&](std::function<void(bool)> onResult, std::function<void()>) { answer = onResult; }, nullptr,
                        nullptr);
  PopupLose* lose = popups->popupLoseHandler.get();
  ASSERT_NE(lose, nullptr);
  EXPECT_EQ(lose->txtLevel->text(), "LEVEL 13");
  // No ad is ready: the skip request goes out but the buttons stay free.
  lose->SkipLevel();
  ASSERT_TRUE(answer);
  EXPECT_FALSE(lose->isSellected);
  answer(false);
  lose->ReplayLevel();
  lose->ReplayLevel();
  EXPECT_EQ(replays, 1);
  EXPECT_EQ(closes, 1);
}

TEST_F(PopupWinTest, ProgressLabelsCountAndPercent) {
  ProcessUI& bar = *engine::SceneObject::CreateUI("Bar")->AddComponent<ProcessUI>();
  struct Case {
    EProcessType type;
    float value, max;
    const char* text;
  };
  for (const Case c : {Case{EProcessType::PROCESS_PERCENT, 2, 3, "66"}, Case{EProcessType::PROCESS_COUNT, 3.9f, 10, "3/10"},
                       Case{EProcessType::PROCESS_PERCENT, 12, 10, "120"}}) {
    bar.type = c.type;
    bar.valueMax = c.max;
    EXPECT_EQ(bar.TextFor(c.value), c.text);
  }
}

TEST_F(PopupWinTest, TheNeedleBoostPeaksAtTheCentreAndIsOneBeyondTheEnds) {
  auto& spin = *engine::SceneObject::CreateUI("Spin")->AddComponent<Pellar_Tavlin::Control::LuckySpin>();
  spin.size = 100;
  spin.offset = 20;
  struct Case {
    float x, boost;
  };
  for (const Case c : {Case{0, 1.5f}, Case{15, 0.75f}, Case{-15, 0.75f}, Case{30, 1.0f}, Case{-40, 1.0f}})
    EXPECT_FLOAT_EQ(spin.SpeedBoost(c.x), c.boost) << c.x;
}

}  // namespace
