// The win-streak and lost-streak screens over the game's own templates and the shipped 20-rung ladder,
// opened through the registry: the group of the streak with its bar and reached places, the collect
// screen at a group's last uncollected win once the bar arrives, and never after the screen was
// hidden; win numbers kept and callbacks replaced on reopening, also from the close callback; the
// continue button a second late. The lost streak given back only by a watched ad (one ad however
// often tapped), left broken by a skipped ad or the give-up button. With NESTWICK_SHOTS naming a
// folder the screens are drawn there.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "core/Catalogue.h"
#include "data/GameData.h"
#include "home/PopupCollect.h"
#include "live/PopupLostStreak.h"
#include "live/PopupWinStreak.h"
#include "live/StateWinStreak.h"
#include "live/WinStreakResource.h"
#include "platform/clients/AdMediationClient.h"
#include "platform/engine/system/Network.h"
#include "platform/engine/ui/Button.h"
#include "platform/l10n/Localization.h"
#include "services/MyAnalytic.h"
#include "tests/support/LevelComponents.h"
#include "tests/support/TestAds.h"
#include "ui/DataParam.h"
#include "ui/GamePopup.h"

using namespace Pellar_Tavlin::Data;
using Pellar_Tavlin::UI::GamePopup;
using Pellar_Tavlin::UI::PopupLostStreak;
using Pellar_Tavlin::UI::PopupWinStreak;

namespace {

constexpr int kSecond = 60;     // frames
constexpr int kBound = 20 * kSecond;

class PopupWinStreakTest : public uitest::ScreenTest {
 protected:
  std::unique_ptr<engine::AssetDatabase> assets;
  engine::SceneObject* root = nullptr;
  GamePopup* popups = nullptr;

  void SetUp() override {
    ScreenTest::SetUp();
    testsupport::RegisterLevelComponents(registry);
    assets = std::make_unique<engine::AssetDatabase>(NESTWICK_ASSETS_DIR, registry);
    Catalogues::UseDatabase(assets.get());
    l10n::LocalizationManager::SourceFolder(std::string(NESTWICK_ASSETS_DIR) + "/i18n");
    DataParam::coinX2Value = 1;
    NewRegistry();
  }
  void TearDown() override {
    EXPECT_EQ(Errors(), 0) << ErrorLines();
    Catalogues::UseDatabase(nullptr);
    ScreenTest::TearDown();
  }
  // A fresh popup registry from the game's template (its screens are made on first use).
  void NewRegistry() {
    if (root) {
      engine::Destroy(root);
      Frames(1);
    }
    root = engine::Instantiate(GameTemplate("game_popup"));
    ASSERT_NE(root, nullptr);
    root->AddComponent<engine::Canvas>();
    popups = root->GetComponent<GamePopup>();
    ASSERT_NE(popups, nullptr);
  }
  static WinStreakResource& Ladder() { return WinStreakResource::Instance(); }
  PopupWinStreak* Open(int32_t streak, std::function<void()> close) {
    GameData::WinStreak(streak);
    popups->ShowPopupWinStreak(std::move(close));
    return popups->popupWinStreakHandler.get();
  }
  static bool Shown(const engine::SceneObject* o) { return o && o->activeInHierarchy(); }
  static bool Shown(const engine::Ref<engine::SceneObject>& o) { return Shown(o.get()); }
  bool CollectShown() const {
    auto* c = popups->popupCollectHandler.get();
    return c && c->gameObject()->activeSelf();
  }
  static int Reached(const StateWinStreak& s) {
    int n = 0;
    for (const auto& item : s.items) n += Shown(item->active) && !Shown(item->deactive);
    return n;
  }
  static int CollectedMarks(const StateWinStreak& s) {
    int n = 0;
    for (const auto& item : s.items) n += Shown(item->collect) && !Shown(item->group);
    return n;
  }
  // Which groups are on screen, as a string of 0s and 1s.
  static std::string ShownGroups(const PopupWinStreak& p) {
    std::string out;
    for (const auto& s : p.states) out += Shown(s->gameObject()) ? '1' : '0';
    return out;
  }
};

TEST_F(PopupWinStreakTest, TheStreaksGroupShowsItsBarAndReachedPlacesAndTheLastWinOpensTheCollectScreen) {
  struct Case {
    int32_t streak;
    const char* groups;  // shown groups
    float barAtOpen, barAfter;
    int reachedAtOpen, reachedAfter;
    bool collect;
  };
  const Case cases[] = {
      {3, "1000", 0.25f, 0.5f, 2, 3, false},
      {5, "1000", 0.75f, 1.0f, 4, 5, true},   // the first group's last win, not collected yet
      {6, "0100", 0.0f, 0.0f, 1, 1, false},   // a group's first win: at once, nothing to move
      {8, "0100", 0.25f, 0.5f, 2, 3, false},  // 8 of 6 to 10 is half the bar
      {20, "0001", 0.75f, 1.0f, 4, 5, true},
  };
  ASSERT_EQ(Ladder().Count(), 20);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.streak);
    NewRegistry();
    Ladder().Reset();
    const int32_t coins = GameData::CoinCurrent();
    PopupWinStreak* p = Open(c.streak, nullptr);
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->states.size(), 4u);
    EXPECT_EQ(p->txtCount->text(), std::to_string(c.streak));
    EXPECT_EQ(ShownGroups(*p), c.groups);
    StateWinStreak* group = p->stateCurrent.get();
    ASSERT_NE(group, nullptr);
    EXPECT_FLOAT_EQ(group->process->fillAmount, c.barAtOpen);
    EXPECT_EQ(Reached(*group), c.reachedAtOpen);

    Frames(kSecond / 2);
    EXPECT_FALSE(CollectShown()) << "the collect screen waits for the bar";
    Frames(kSecond / 2 + 2);
    EXPECT_FLOAT_EQ(group->process->fillAmount, c.barAfter);
    EXPECT_EQ(Reached(*group), c.reachedAfter);
    EXPECT_EQ(group->countCurrent, c.streak);
    EXPECT_EQ(CollectShown(), c.collect);
    Frames(kSecond);
    EXPECT_EQ(CollectShown(), c.collect);
    if (c.collect) {
      EXPECT_EQ(popups->popupCollectHandler->state.get(), group);
      EXPECT_EQ(CollectedMarks(*group), 5);
      for (int32_t k = c.streak - 5; k < c.streak; ++k) EXPECT_TRUE(Ladder().datas[k].IsCollect()) << k;
      EXPECT_FALSE(Ladder().datas[c.streak % 20].IsCollect()) << "only the group's rungs";
      EXPECT_GT(GameData::CoinCurrent(), coins);
    } else {
      EXPECT_EQ(GameData::CoinCurrent(), coins);
      EXPECT_TRUE(Ladder().CanCollect());
      for (const WinStreakItemData& rung : Ladder().datas) EXPECT_FALSE(rung.IsCollect()) << rung.id;
    }
    if (c.streak == 3) SettledShot("win_streak_3");
    if (c.streak == 8) SettledShot("win_streak_8");
  }
}

TEST_F(PopupWinStreakTest, PlacesShowTheirRungsRewardAndTheirMarks) {
  DataParam::coinX2Value = 2;
  Ladder().Reset();
  Ladder().datas[1].Collect();
  PopupWinStreak* p = Open(3, nullptr);
  ASSERT_NE(p, nullptr);
  Frames(kSecond + 2);
  const StateWinStreak& first = *p->states[0];
  const WinStreakItem& empty = *first.items[0];  // an empty rung, reached
  EXPECT_FALSE(Shown(empty.model));
  EXPECT_TRUE(Shown(empty.unlock));
  EXPECT_FALSE(Shown(empty.goLock));
  const WinStreakItem& collected = *first.items[1];  // 20 coins, collected
  EXPECT_FALSE(Shown(collected.group));
  EXPECT_TRUE(Shown(collected.collect));
  const WinStreakItem& coins = *first.items[3];  // 40 coins, not reached
  EXPECT_TRUE(Shown(coins.model));
  EXPECT_TRUE(Shown(coins.groupCoin));
  EXPECT_FALSE(Shown(coins.groupGift));
  EXPECT_EQ(coins.txtCoin->text(), "80");
  EXPECT_TRUE(Shown(coins.goLock));
  EXPECT_TRUE(Shown(coins.deactive));
  EXPECT_FALSE(Shown(coins.collect));
  // The second group's last place holds the skin: the gift picture, no coins.
  WinStreakItem& skin = *p->states[1]->items[4];
  EXPECT_TRUE(skin.data.isSkin);
  skin.gameObject()->parent()->SetActive(true);
  p->states[1]->Init();
  EXPECT_TRUE(Shown(skin.groupGift));
  EXPECT_FALSE(Shown(skin.groupCoin));
  // Every place holds the ladder's rung of its win number.
  int32_t number = 0;
  for (const auto& s : p->states)
    for (const auto& item : s->items) {
      ++number;
      EXPECT_EQ(item->Index(), number);
      EXPECT_EQ(item->txtIndex->text(), std::to_string(number));
      EXPECT_EQ(item->Data().id, Ladder().datas[static_cast<std::size_t>(number - 1)].id);
    }
  EXPECT_EQ(number, 20);
  DataParam::coinX2Value = 1;
}

TEST_F(PopupWinStreakTest, ReopeningKeepsTheWinNumbersAndRunsOnlyTheLatestCallbackEvenFromACallback) {
  Ladder().Reset();
  std::vector<std::string> calls;
  PopupWinStreak* p = Open(3, [&] { calls.push_back("first"); });
  ASSERT_NE(p, nullptr);
  Pellar_Tavlin::UI::ButtonBase* next = p->btnContinue.get();
  ASSERT_NE(next, nullptr);
  Frames(kSecond - 10);
  EXPECT_FALSE(Shown(next->gameObject())) << "the continue button waits a second";
  ASSERT_TRUE(StepUntil([&] { return Shown(next->gameObject()); }, kSecond));
  next->Press();
  EXPECT_FALSE(p->gameObject()->activeSelf());
  EXPECT_EQ(calls, std::vector<std::string>{"first"});

  // The next win: the same screen, the same numbers; its callback reopens the screen at once.
  std::function<void()> last = [&] { calls.push_back("last"); };
  EXPECT_EQ(Open(4,
                 [&] {
                   calls.push_back("second");
                   popups->ShowPopupWinStreak(last);
                 }),
            p);
  EXPECT_EQ(p->txtCount->text(), "4");
  EXPECT_EQ(p->states[0]->items[0]->Index(), 1);
  EXPECT_EQ(p->states[3]->items[4]->Index(), 20);
  EXPECT_FLOAT_EQ(p->states[0]->process->fillAmount, 0.5f) << "the bar moves on from the last win";
  ASSERT_TRUE(StepUntil([&] { return Shown(next->gameObject()); }, 2 * kSecond));
  EXPECT_FLOAT_EQ(p->states[0]->process->fillAmount, 0.75f);
  next->Press();
  EXPECT_TRUE(p->gameObject()->activeSelf()) << "reopened by the close callback";
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
  ASSERT_TRUE(StepUntil([&] { return Shown(next->gameObject()); }, 2 * kSecond));
  next->Press();
  EXPECT_FALSE(p->gameObject()->activeSelf());
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "last"}));
  EXPECT_EQ(p->states[3]->items[4]->Index(), 20);
}

TEST_F(PopupWinStreakTest, AScreenHiddenWhileItsBarMovesOpensNoCollectScreen) {
  const std::vector<std::pair<const char*, std::function<void(PopupWinStreak&)>>> hides = {
      {"closed", [](PopupWinStreak& p) { p.Back(); }},
      {"every popup hidden", [this](PopupWinStreak&) { popups->HideAll(); }},
  };
  for (const auto& [what, hide] : hides) {
    SCOPED_TRACE(what);
    NewRegistry();
    Ladder().Reset();
    PopupWinStreak* p = Open(5, nullptr);
    ASSERT_NE(p, nullptr);
    Frames(kSecond / 2);
    hide(*p);
    Frames(3 * kSecond);
    EXPECT_FALSE(popups->popupCollectHandler) << "no collect screen was made";
    EXPECT_TRUE(Ladder().CanCollect());
    EXPECT_FALSE(Ladder().datas[4].IsCollect());

    // Shown again, the group's bar runs to its end and the collect screen opens then.
    popups->HideAll();
    Open(5, nullptr);
    ASSERT_TRUE(StepUntil([&] { return CollectShown(); }, 2 * kSecond));
    EXPECT_TRUE(Ladder().datas[4].IsCollect());
  }
}

// ---- The lost streak, on the local ad stand-in

class PopupLostStreakTest : public PopupWinStreakTest {
 protected:
  Pellar_Tavlin::Control::AdsManager* ads = nullptr;
  int closes = 0;

  void SetUp() override {
    PopupWinStreakTest::SetUp();
    engine::Network::reachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    ads = testsupport::StartQuickAds();
    ASSERT_TRUE(StepUntil([&] { return ads->IsLoaded(); }, kBound));
  }
  void TearDown() override {
    engine::Network::ResetReachability();
    PopupWinStreakTest::TearDown();
  }
  // A streak of 7 with the first group collected, then broken as a loss breaks it.
  static void LoseAtSeven() {
    WinStreakResource& ladder = Ladder();
    ladder.Reset();
    for (int k = 0; k < 5; ++k) ladder.datas[k].Collect();
    GameData::WinStreak(7);
    GameData::WinStreakCache = GameData::WinStreak();
    GameData::WinStreak(0);
    ladder.MakeupData();
    ladder.Reset();
  }
  PopupLostStreak* OpenLost() {
    popups->ShowPopupLostStreak([this] { ++closes; });
    return popups->popupLostStreakHandler.get();
  }
  static clients::AdOverlay* Ad() { return clients::AdMediationClient::Instance().Showing(); }
  static int Collected() {
    int n = 0;
    for (const WinStreakItemData& rung : Ladder().datas) n += rung.IsCollect();
    return n;
  }
};

TEST_F(PopupLostStreakTest, AWatchedAdGivesTheStreakAndTheCollectedMarksBackOnceHoweverOftenTapped) {
  LoseAtSeven();
  PopupLostStreak* p = OpenLost();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->txtCount->text(), "7");
  SettledShot("lost_streak");
  p->btnVideo->Press();
  p->btnVideo->Press();
  ASSERT_TRUE(StepUntil([] { return Ad() != nullptr; }, kBound));
  p->btnVideo->Press();
  ASSERT_TRUE(StepUntil([&] { return closes > 0; }, kBound));
  Frames(2 * kSecond);
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(p->gameObject()->activeSelf());
  EXPECT_EQ(GameData::WinStreak(), 7);
  EXPECT_EQ(Collected(), 5);
  for (int k = 0; k < 5; ++k) EXPECT_TRUE(Ladder().datas[k].IsCollect()) << k;
  EXPECT_EQ(uitest::LoggedEvents(Pellar_Tavlin::Control::MyAnalytic::KEEP_WIN_STREAK), 1);
  EXPECT_EQ(uitest::LoggedEvents(Pellar_Tavlin::Control::MyAnalytic::AD_REWARD_REQUEST), 1) << "one ad asked for";
}

TEST_F(PopupLostStreakTest, ASkippedAdOrGivingUpLeavesTheStreakBroken) {
  LoseAtSeven();
  PopupLostStreak* p = OpenLost();
  ASSERT_NE(p, nullptr);
  p->btnVideo->Press();
  ASSERT_TRUE(StepUntil([] { return Ad() != nullptr; }, kBound));
  Ad()->CloseButton()->GetComponent<engine::Button>()->Press();
  ASSERT_TRUE(StepUntil([&] { return Ad() == nullptr && ads->IsLoaded(); }, kBound));
  Frames(kSecond / 2);
  EXPECT_TRUE(p->gameObject()->activeSelf()) << "the offer stays";
  EXPECT_EQ(closes, 0);
  EXPECT_EQ(GameData::WinStreak(), 0);
  EXPECT_EQ(Collected(), 0);

  // Giving up while a second ad runs: the ad, watched to its end, gives nothing.
  p->btnVideo->Press();
  ASSERT_TRUE(StepUntil([] { return Ad() != nullptr; }, kBound));
  p->btnClose->Press();
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(p->gameObject()->activeSelf());
  ASSERT_TRUE(StepUntil([] { return Ad() == nullptr; }, kBound));
  Frames(kSecond / 2);
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(GameData::WinStreak(), 0);
  EXPECT_EQ(Collected(), 0);
  EXPECT_EQ(uitest::LoggedEvents(Pellar_Tavlin::Control::MyAnalytic::KEEP_WIN_STREAK), 0);

  // Offered again after the next loss, the screen decides afresh.
  p = OpenLost();
  ASSERT_NE(p, nullptr);
  p->btnVideo->Press();
  ASSERT_TRUE(StepUntil([&] { return closes == 2; }, kBound));
  EXPECT_EQ(GameData::WinStreak(), 7);
}

}  // namespace
