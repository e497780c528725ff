// The season-end screen over the game's own templates, chest and pet catalogues, on a pinned device
// clock after a small season: the board (catalogue order, free before premium, missing tracks and
// claimed rewards skipped; coins summed in one cell, eggs per egg, chests per chest), the
// collection (egg pieces granted, coins stored once and shown when the flight lands, one chest
// screen after the other, the opener's callback at once, a second press ignored), a reward claimed
// after the board was built, and the clock set back into the season and forward again afterwards.
// With NESTWICK_SHOTS naming a folder the two panels are drawn there.
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "UiTestSupport.h"
#include "core/Catalogue.h"
#include "core/Random.h"
#include "data/Config.h"
#include "data/DataController.h"
#include "data/GameData.h"
#include "home/HomeCardDataResources.h"
#include "home/PetCollection.h"
#include "home/PopupChestOpen.h"
#include "live/PopupRoyalPassEnd.h"
#include "live/RoyalPassGame.h"
#include "live/RoyalPassRewardView.h"
#include "platform/engine/render/RenderSystem.h"
#include "platform/engine/system/WallClock.h"
#include "tests/support/LevelComponents.h"
#include "ui/CoinDisplay.h"
#include "ui/CoinGeneration.h"
#include "ui/GamePopup.h"
#include "ui/SkinPinResources.h"

using namespace Pellar_Tavlin::UI;
using namespace Pellar_Tavlin::Data;
using engine::DateTime;

namespace {

constexpr int kSecond = 60;  // frames

// One reward of the test season: its level, track and kind.
struct Reward {
  int level;
  bool premium;
  std::unique_ptr<RoyalPassRewardData> data;
};

class PopupRoyalPassEndTest : public uitest::ScreenTest {
 protected:
  GamePopup* popups = nullptr;
  Pellar_Tavlin::Other::CoinGeneration* flight = nullptr;
  std::unique_ptr<engine::AssetDatabase> assets;
  int closes = 0;
  int chestScreens = 0;  // openings of the chest screen

  void SetUp() override {
    ScreenTest::SetUp();
    testsupport::RegisterLevelComponents(registry);
    assets = std::make_unique<engine::AssetDatabase>(NESTWICK_ASSETS_DIR, registry);
    Catalogues::UseDatabase(assets.get());
    engine::WallClock::SetTimeZoneOffset(engine::TimeSpan(0, 0, 0));
    ClockAt(DateTime(2024, 3, 31, 12, 0, 0));
    Config::Instance().isHaveHomePass = true;
    Config::Instance().levelShowHomePass = 0;
    HomeCardDataResources::SupplyGameData();
    GameData::NumCardAlbumCurrent(1);
    Orvek::Common::Rand::ThreadSafe().Reinitialise(7);
    GameData::CoinCurrent(1000);
    Pellar_Tavlin::Control::DataController::SaveCoinCurrent();

    engine::SceneObject* root = engine::SceneObject::CreateUI("GamePopup");
    root->AddComponent<engine::Canvas>();
    popups = root->AddComponent<GamePopup>();
    popups->popupRoyalPassEndPrefab = GameTemplate("popup_royal_pass_end");
    popups->popupChestOpenPrefab = GameTemplate("popup_chest_open");
    flight = AddCoinFlight(root, popups, 5, 20);
    InstallSeason();
  }
  void TearDown() override {
    engine::WallClock::Reset();
    Catalogues::UseDatabase(nullptr);
    ScreenTest::TearDown();
  }

  static void ClockAt(const DateTime& local) {
    const int64_t ticks = local.Ticks();
    engine::WallClock::SetUtcNowSource([ticks] { return ticks; });
  }
  template <class T>
  static std::unique_ptr<RoyalPassRewardData> Make(const char* id, const char* icon, int32_t count,
                                                   void (*extra)(T&) = nullptr, bool effect = false) {
    auto r = std::make_unique<T>();
    r->id = id;
    r->icon = engine::Sprites::Find(icon);
    r->count = count;
    r->isEfftect = effect;
    if (extra) extra(*r);
    return r;
  }
  static void Egg1(RoyalPassEggRewardData& r) { r.idEgg = 1; }
  static void Egg2(RoyalPassEggRewardData& r) { r.idEgg = 2; }
  static void Wood(RoyalPassCardChestRewardData& r) { r.cardChestData = "chest_wood"; }
  static void Pin(RoyalPassPinSkinRewardData& r) { r.skinData = "pin_03"; }

  // Levels 0-5 completed, level 6 not; level 1 has no free reward, levels 3 and 6 no premium one;
  // the avatar of level 5 was claimed during the season.
  void InstallSeason() {
    auto pass = std::make_unique<RoyalPassDataResources>();
    pass->timeStart = "1-3-2024";
    pass->timeEnd = "30-3-2024";
    pass->listData.resize(7);
    for (std::size_t i = 0; i < pass->listData.size(); ++i) pass->listData[i].id = "L" + std::to_string(i);
    auto put = [&](int level, bool premium, std::unique_ptr<RoyalPassRewardData> r) {
      RoyalPassData& l = pass->listData[static_cast<std::size_t>(level)];
      (premium ? l.rewardPremium : l.rewardFree) = std::move(r);
    };
    put(0, false, Make<RoyalPassCoinRewardData>("c100", "popup_coin", 100));
    put(0, true, Make<RoyalPassEggRewardData>("e1", "announce_icon_egg", 3, &Egg1));
    put(1, true, Make<RoyalPassCardChestRewardData>("w1", "card_chest_1", 1, &Wood));
    put(2, false, Make<RoyalPassCoinRewardData>("c200", "popup_coin", 200));
    put(2, true, Make<RoyalPassPinSkinRewardData>("pin", "pin_skin_03", 1, &Pin, true));
    put(3, false, Make<RoyalPassEggRewardData>("e2a", "announce_icon_egg", 1, &Egg2));
    put(4, false, Make<RoyalPassCoinRewardData>("c300", "popup_coin", 300));
    put(4, true, Make<RoyalPassCardChestRewardData>("w2", "card_chest_1", 1, &Wood));
    put(5, false, Make<RoyalPassAvatarSkinRewardData>("av", "announce_avatar_default", 1));
    put(5, true, Make<RoyalPassEggRewardData>("e2b", "announce_icon_egg", 1, &Egg2));
    put(6, false, Make<RoyalPassCoinRewardData>("c1000", "popup_coin", 1000));
    Catalogue<RoyalPassDataResources>::Set(std::move(pass));
    auto& levels = RoyalPassGame::ListRoyalPassData();
    for (int i = 0; i < 6; ++i) levels[static_cast<std::size_t>(i)].Complete();
    levels[5].rewardFree->IsClaimed(true);
  }
  RoyalPassRewardData* Catalogued(const std::string& id) {
    for (RoyalPassData& l : RoyalPassGame::ListRoyalPassData())
      for (RoyalPassRewardData* r : {l.RewardFree(), l.RewardPremium()})
        if (r && r->Id() == id) return r;
    return nullptr;
  }
  PopupRoyalPassEnd* Show() {
    popups->ShowPopupRoyalPassEnd([this] { ++closes; });
    PopupRoyalPassEnd* p = popups->popupRoyalPassEndHandler.get();
    EXPECT_NE(p, nullptr);
    return p;
  }
  PopupChestOpen* ChestScreen() const {
    PopupChestOpen* p = popups->popupChestOpenHandler.get();
    return p && p->gameObject()->activeSelf() ? p : nullptr;
  }
  // Steps until the chest screen on show can be closed, then closes it.
  void CloseChestScreen() {
    PopupChestOpen* chest = ChestScreen();
    ASSERT_NE(chest, nullptr);
    ASSERT_TRUE(StepUntil([&] { return chest->btnClose->gameObject()->activeInHierarchy(); }, 10 * kSecond));
    chest->btnClose->Press();
  }
  // What each board cell shows: the picture's name and the amount ("" when hidden).
  static std::vector<std::pair<std::string, std::string>> Cells(PopupRoyalPassEnd* p) {
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& ref : p->Views()) {
      RoyalPassRewardView* v = ref.get();
      if (!v) continue;
      const bool counted = v->txtCount->gameObject()->activeSelf();
      out.emplace_back(v->icon->sprite ? v->icon->sprite->name : "(none)", counted ? v->txtCount->text() : "");
    }
    return out;
  }
  static std::string CounterText(PopupRoyalPassEnd* p) {
    auto* counter = p->gameObject()->GetComponentInChildren<Pellar_Tavlin::Other::CoinDisplay>();
    return counter && counter->txtCoin ? counter->txtCoin->text() : "(no counter)";
  }
};

TEST_F(PopupRoyalPassEndTest, TheBoardMergesCoinsEggsAndChestsInCatalogueOrder) {
  ASSERT_TRUE(RoyalPassGame::IsShowHomePassEnd());
  PopupRoyalPassEnd* p = Show();
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(p->group->activeSelf()) << "every opening starts on the season-over panel";
  EXPECT_FALSE(p->groupReward->activeSelf());
  SettledShot("royal_pass_end_over");

  p->btnShowReward->Press();
  EXPECT_FALSE(p->group->activeSelf());
  EXPECT_TRUE(p->groupReward->activeSelf());
  // The levels' rewards in order, free before premium; level 1 has only its premium chest, the
  // claimed avatar and the unfinished level 6 stay off.
  std::vector<std::string> toClaim;
  for (RoyalPassRewardData* r : p->listRoyalPassRewardDataCollect) toClaim.push_back(r->Id());
  EXPECT_EQ(toClaim, (std::vector<std::string>{"c100", "e1", "w1", "c200", "pin", "e2a", "c300", "w2", "e2b"}));
  ASSERT_EQ(p->listRoyalPassCardChestRewardData.size(), 2u) << "each chest reward stays in the chest list";
  EXPECT_EQ(p->listRoyalPassCardChestRewardData[0]->Id(), "w1");
  EXPECT_EQ(p->listRoyalPassCardChestRewardData[1]->Id(), "w2");
  // One coin cell of 100 + 200 + 300, one cell per egg id, the two wooden chests in one cell, the
  // pin as it is (a count of 1 shows no amount).
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"popup_coin", "600"}, {"announce_icon_egg", "x3"}, {"card_chest_1", "x2"}, {"pin_skin_03", ""}, {"announce_icon_egg", "x2"}};
  EXPECT_EQ(Cells(p), expected);
  ASSERT_EQ(p->listRoyalPassRewardDataCollectNew.size(), 5u);
  EXPECT_EQ(p->listRoyalPassRewardDataCollectNew[3].get(), Catalogued("pin")) << "other kinds are shown as they are";
  for (std::size_t i : {0u, 1u, 2u, 4u}) EXPECT_TRUE(p->listRoyalPassRewardDataCollectNew[i]->Id().empty()) << i;
  EXPECT_EQ(Catalogued("c100")->Count(), 100) << "merging sums on the copies, never on the catalogue";
  EXPECT_TRUE(p->Views()[3]->shine->activeSelf()) << "the pin asks for the shine";
  EXPECT_FALSE(p->Views()[0]->shine->activeSelf());
  SettledShot("royal_pass_end_board");

  // Building the board again (a second look) makes the same cells, not more.
  p->UpdateRewardUI();
  EXPECT_EQ(Cells(p), expected);
  Frames(1);
  EXPECT_EQ(p->contentBroad->childCount(), 5) << "the old cells are gone by the next frame";
  EXPECT_EQ(Errors(), 0) << ErrorLines();
}

TEST_F(PopupRoyalPassEndTest, CollectingGrantsEverythingOnceAndOpensTheChestsOneAfterTheOther) {
  const int32_t egg1 = PetCollection::CurrentNumberShard(1);
  const int32_t egg2 = PetCollection::CurrentNumberShard(2);
  PopupRoyalPassEnd* p = Show();
  ASSERT_NE(p, nullptr);
  p->btnShowReward->Press();
  Frames(30);

  p->btnCollect->Press();
  for (const char* id : {"c100", "e1", "w1", "c200", "pin", "e2a", "c300", "w2", "e2b"})
    EXPECT_TRUE(Catalogued(id)->IsClaimed()) << id;
  EXPECT_FALSE(Catalogued("c1000")->IsClaimed());
  EXPECT_EQ(PetCollection::CurrentNumberShard(1), egg1 + 3) << "an egg reward of 3 adds three pieces";
  EXPECT_EQ(PetCollection::CurrentNumberShard(2), egg2 + 2) << "the same egg from two levels";
  EXPECT_TRUE(SkinPinResources::Instance().GetSkinByID("pin_03")->IsHas());
  // The coins of the three coin rewards, stored at once; the counters wait for the flight.
  EXPECT_EQ(GameData::CoinCurrent(), 1600);
  EXPECT_EQ(uitest::StoredCoins(), 1600);
  EXPECT_EQ(Pellar_Tavlin::Other::CoinDisplay::ShownCoins(), 1000);
  EXPECT_EQ(closes, 1) << "the opener hears at once, without waiting for the chests";

  // The first chest is on show; this screen stays up behind it.
  PopupChestOpen* chest = ChestScreen();
  ASSERT_NE(chest, nullptr);
  EXPECT_EQ(chest->_orderChestOpen, 1);
  EXPECT_TRUE(chest->_stackChest.empty()) << "one chest per reward";
  EXPECT_TRUE(p->gameObject()->activeSelf());

  p->btnCollect->Press();
  EXPECT_EQ(GameData::CoinCurrent(), 1600) << "a second press does nothing";
  EXPECT_EQ(PetCollection::CurrentNumberShard(1), egg1 + 3);
  EXPECT_EQ(closes, 1);

  // The screen's own counter shows the old coins until the flight has landed.
  bool flew = false;
  ASSERT_TRUE(StepUntil(
      [&] {
        flew = flew || flight->FlightsInAir() > 0;
        if (Pellar_Tavlin::Other::CoinDisplay::ShownCoins() != 1600) {
          EXPECT_EQ(CounterText(p), "1000");
        }
        return Pellar_Tavlin::Other::CoinDisplay::ShownCoins() == 1600;
      },
      2 * kSecond));
  EXPECT_TRUE(flew) << "the coins fly before the counters show them";
  EXPECT_TRUE(StepUntil([&] { return CounterText(p) == "1600"; }, kSecond / 2));

  // Closing the first chest opens the second; closing that one closes this screen.
  CloseChestScreen();
  chest = ChestScreen();
  ASSERT_NE(chest, nullptr) << "the second chest follows the first";
  EXPECT_EQ(chest->_orderChestOpen, 1);
  EXPECT_TRUE(p->gameObject()->activeSelf());
  CloseChestScreen();
  EXPECT_EQ(ChestScreen(), nullptr);
  EXPECT_FALSE(p->gameObject()->activeSelf());
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(GameData::CoinCurrent(), 1600);
  EXPECT_EQ(Errors(), 0) << ErrorLines();
}

TEST_F(PopupRoyalPassEndTest, ARewardClaimedAfterTheBoardWasBuiltIsNeitherClaimedNorPaidAgain) {
  PopupRoyalPassEnd* p = Show();
  ASSERT_NE(p, nullptr);
  p->ShowReward();
  const int32_t egg1 = PetCollection::CurrentNumberShard(1);
  // The pass screen claims two cells meanwhile (it pays its own coins).
  Catalogued("c200")->Claim();
  Catalogued("e1")->Claim();
  EXPECT_EQ(PetCollection::CurrentNumberShard(1), egg1 + 3);
  p->Collect();
  EXPECT_EQ(GameData::CoinCurrent(), 1400) << "only the coins of the rewards this collection claimed";
  EXPECT_EQ(PetCollection::CurrentNumberShard(1), egg1 + 3) << "the egg is not granted twice";
  EXPECT_TRUE(Catalogued("c300")->IsClaimed());
}

TEST_F(PopupRoyalPassEndTest, WithoutChestsTheScreenClosesAtOnceAndTheClockMovedAfterwardsChangesNothing) {
  // The season without its two chests.
  for (RoyalPassData& l : RoyalPassGame::ListRoyalPassData())
    if (dynamic_cast<RoyalPassCardChestRewardData*>(l.RewardPremium())) l.rewardPremium.reset();
  PopupRoyalPassEnd* p = Show();
  ASSERT_NE(p, nullptr);
  p->ShowReward();
  p->Collect();
  EXPECT_EQ(ChestScreen(), nullptr);
  EXPECT_FALSE(p->gameObject()->activeSelf());
  EXPECT_EQ(closes, 1);
  Frames(2 * kSecond);
  const int32_t coins = GameData::CoinCurrent();
  EXPECT_EQ(coins, 1600);
  const int32_t egg1 = PetCollection::CurrentNumberShard(1);
  EXPECT_FALSE(RoyalPassGame::IsShowHomePassEnd());

  // The device clock set back into the season, then forward past its end again.
  for (const DateTime& at : {DateTime(2024, 3, 15, 12, 0, 0), DateTime(2024, 4, 2, 9, 0, 0)}) {
    SCOPED_TRACE(at.ToString("MM/dd/yyyy HH:mm:ss"));
    ClockAt(at);
    EXPECT_EQ(RoyalPassGame::IsHaveEvent(), at < DateTime(2024, 3, 30));
    EXPECT_FALSE(RoyalPassGame::IsHaveReward());
    EXPECT_FALSE(RoyalPassGame::IsShowHomePassEnd());
    EXPECT_TRUE(RoyalPassGame::ListRoyalPassRewardDataNotCollect().empty());
    for (const char* id : {"c100", "e1", "c200", "pin", "e2a", "c300", "e2b", "av"})
      EXPECT_TRUE(Catalogued(id)->IsClaimed()) << id;
    // Even opened again, the screen has nothing left to give.
    p = Show();
    p->ShowReward();
    EXPECT_TRUE(p->Views().empty());
    p->Collect();
    EXPECT_FALSE(p->gameObject()->activeSelf());
    Frames(2 * kSecond);
    EXPECT_EQ(GameData::CoinCurrent(), coins);
    EXPECT_EQ(uitest::StoredCoins(), coins);
    EXPECT_EQ(PetCollection::CurrentNumberShard(1), egg1);
  }
  EXPECT_EQ(Errors(), 0) << ErrorLines();
}

}  // namespace
