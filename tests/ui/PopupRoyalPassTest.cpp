// The season pass screen over the game's own templates (opened through the registry built from the
// game's popup template): claims by reward kind (the new-item popups, one chest of the chest's
// order whatever the count, coins credited a second after the flight starts without the coin
// multiplier and only once, the egg picture's rise), the stage report for free-track claims only,
// the cells' states and amount labels, the level bar at the first, a middle and the last level, the
// test control only in test mode, rows built once however often the screen opens, rows and cells
// that outlive nothing (callbacks after the screen is gone do nothing), the countdown to the end of
// the season, and the tutorial's lines on its animation's events. With NESTWICK_SHOTS naming a
// folder the screen and the tutorial are drawn there.
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <stack>
#include <string>
#include <utility>
#include <vector>

#include "UiTestSupport.h"
#include "core/Catalogue.h"
#include "data/Config.h"
#include "data/DataController.h"
#include "data/GameData.h"
#include "home/HomeCardDataResources.h"
#include "home/PetCollection.h"
#include "home/PopupChestOpen.h"
#include "live/AvatarResource.h"
#include "live/FrameResource.h"
#include "live/PopupRoyalPass.h"
#include "live/RoyalPassDataResources.h"
#include "live/RoyalPassGame.h"
#include "live/TextResource.h"
#include "live/ThemeResource.h"
#include "live/TimeRemaind.h"
#include "platform/clients/AnalyticsClient.h"
#include "platform/engine/render/RenderSystem.h"
#include "platform/engine/system/WallClock.h"
#include "tests/support/LevelComponents.h"
#include "ui/CoinGeneration.h"
#include "ui/DataParam.h"
#include "ui/GamePopup.h"
#include "ui/PopupNewAvatar.h"
#include "ui/PopupNewFrame.h"
#include "ui/PopupNewSkin.h"
#include "ui/PopupNewText.h"
#include "ui/PopupNewTheme.h"
#include "ui/PopupUnlockSkin.h"
#include "tests/support/TestClock.h"

using namespace Pellar_Tavlin::UI;
using namespace Pellar_Tavlin::Data;
using engine::DateTime;
using Pellar_Tavlin::Other::CoinGeneration;

namespace {

// Drives the season pass screen through its popup registry and checks what the player would see,
// using frames as time. Each test installs a season, sets experience, opens the screen, then
// presses buttons or calls the data directly and reads back cells, counters and logged events. The
// season list, experience, clock and config are shared static state, so a season must be installed
// before experience is set, and experience is normally set before the screen opens. At 60 frames
// to a second, waits are written as multiples of this constant.
constexpr int kSecond = 60;  // frames
// Both the wall clock and ClockAt get this same offset, so local times in the tests are the ones
// the season's dates are compared with: 23:58 on 30 June here is 21:58 UTC.
const engine::TimeSpan kZone(2, 0, 0);

// A reward of a kind, its id, amount, effect flag and the kind's own field (item id, chest id, egg).
std::unique_ptr<RoyalPassRewardData> Reward(const std::string& kind, const std::string& id, int32_t count = 1,
                                            const std::string& item = "", const char* icon = "popup_coin",
                                            bool effect = false) {
  // Stays null until one of the kind tests below matches, and the common fields are written
  // through it afterwards, so the kind must be one of those exact strings.
  std::unique_ptr<RoyalPassRewardData> r;
  // Takes any concrete reward that has a skinData field. The field is filled while the pointer
  // still has its concrete type, before ownership moves into the base pointer.
  auto skin = [&](auto made) {
    made->skinData = item;
    r = std::move(made);
  };
  if (kind == "coin") r = std::make_unique<RoyalPassCoinRewardData>();
  if (kind == "chest") {
    auto c = std::make_unique<RoyalPassCardChestRewardData>();
    c->cardChestData = item;
    r = std::move(c);
  }
  if (kind == "egg") {
    auto e = std::make_unique<RoyalPassEggRewardData>();
    // For an egg the item is a number in text, such as "1"; std::stoi throws on text that does not
    // start with one.
    e->idEgg = std::stoi(item);
    r = std::move(e);
  }
  if (kind == "mother") skin(std::make_unique<RoyalPassMotherSkinRewardData>());
  if (kind == "daughter") skin(std::make_unique<RoyalPassDaughterSkinRewardData>());
  if (kind == "pin") skin(std::make_unique<RoyalPassPinSkinRewardData>());
  if (kind == "avatar") skin(std::make_unique<RoyalPassAvatarSkinRewardData>());
  if (kind == "frame") skin(std::make_unique<RoyalPassFrameSkinRewardData>());
  if (kind == "theme") skin(std::make_unique<RoyalPassThemeSkinRewardData>());
  if (kind == "text") skin(std::make_unique<RoyalPassTextRewardData>());
  r->id = id;
  r->count = count;
  r->isEfftect = effect;
  r->icon = engine::Sprites::Find(icon);
  return r;
}

// Takes ownership of both rewards. The exp is the cost of this level alone, not a running total:
// with costs 50 and 100, 60 experience gives level 1 with 10 left over. A null premium reward is
// allowed and leaves that row without a premium cell.
RoyalPassData Level(const std::string& id, int32_t exp, std::unique_ptr<RoyalPassRewardData> free,
                    std::unique_ptr<RoyalPassRewardData> premium) {
  RoyalPassData level;
  level.id = id;
  level.exp = exp;
  level.rewardFree = std::move(free);
  level.rewardPremium = std::move(premium);
  return level;
}

class PopupRoyalPassTest : public uitest::ScreenTest {
 protected:
  // Catalogues holds only a raw pointer to this, so TearDown clears that pointer while the
  // database is still alive; the member itself goes later, with the fixture.
  std::unique_ptr<engine::AssetDatabase> assets;
  GamePopup* popups = nullptr;
  CoinGeneration* flight = nullptr;
  // Counts the close callbacks given by Open(). A showing made with a null callback is not
  // counted.
  int closes = 0;

  void SetUp() override {
    ScreenTest::SetUp();
    // Comes after the base set-up and before the database, so the registry already knows the level
    // components when the database is built on it.
    testsupport::RegisterLevelComponents(registry);
    assets = std::make_unique<engine::AssetDatabase>(NESTWICK_ASSETS_DIR, registry);
    Catalogues::UseDatabase(assets.get());
    engine::WallClock::SetTimeZoneOffset(kZone);
    // Noon in the middle of the season that Install sets, so the pass is running unless a test
    // moves the clock.
    ClockAt(DateTime(2026, 6, 15, 12, 0, 0));
    // The registry as the game builds it: every screen's template from the game's popup template.
    engine::SceneObject* root = engine::Instantiate(GameTemplate("game_popup"));
    ASSERT_NE(root, nullptr);
    root->AddComponent<engine::Canvas>();
    popups = root->GetComponent<GamePopup>();
    ASSERT_NE(popups, nullptr);
    flight = AddCoinFlight(root, popups, 3);
    // A coin multiplier that must not reach the pass's coins.
    DataParam::coinX2Value = 3;
    HomeCardDataResources::SupplyGameData();
    GameData::NumCardAlbumCurrent(1);
    // Live and stored coins both start at 1000, which makes the multiplier visible: a reward of
    // 300 must end at 1300, while a factor of 3 would give 1900.
    GameData::CoinCurrent(1000);
    Pellar_Tavlin::Control::DataController::SaveCoinCurrent();
  }
  // Undoes the static state set in SetUp, which would otherwise reach the next test in the same
  // process. Config's test mode is not among it, so the test that turns it on also turns it off.
  void TearDown() override {
    engine::WallClock::Reset();
    DataParam::coinX2Value = 1;
    Catalogues::UseDatabase(nullptr);
    ScreenTest::TearDown();
  }

  // The device clock at a local time.
  static void ClockAt(const DateTime& local) { testsupport::ClockAtLocal(local, kZone); }
  // A season from 1 June to 1 July 2026 with these levels.
  static void Install(std::vector<RoyalPassData> levels) {
    // The date strings are day-month-year: "1-7-2026" is 1 July, which the countdown test relies
    // on. The catalogue takes ownership, and a later Install replaces the season.
    auto pass = std::make_unique<RoyalPassDataResources>();
    pass->timeStart = "1-6-2026";
    pass->timeEnd = "1-7-2026";
    pass->listData = std::move(levels);
    Catalogue<RoyalPassDataResources>::Set(std::move(pass));
  }
  static RoyalPassData& LevelAt(int i) { return RoyalPassGame::ListRoyalPassData().at(static_cast<size_t>(i)); }
  // The handler's pointer is null if no screen was made, so callers assert on it before use.
  // Opening again while the screen exists gives back the same object.
  PopupRoyalPass* Open() {
    popups->ShowPopupRoyalPass([this] { ++closes; });
    return popups->popupRoyalPassHandler.get();
  }
  static RoyalPassItem* Row(PopupRoyalPass* p, int i) { return p->listItem.at(static_cast<size_t>(i)).get(); }
  static RoyalPassItemReward* Cell(PopupRoyalPass* p, int row, bool premium) {
    RoyalPassItem* r = Row(p, row);
    return premium ? r->itemRewardPremium.get() : r->itemRewardFree.get();
  }
  // Goes through the button, as a player would. Tests that call the cell's Claim() directly skip
  // the button and so check the guard in the claim itself.
  static void PressClaim(RoyalPassItemReward* cell) { cell->btnClaim->Press(); }
  // Needs the object and all its parents active, so a group inside a hidden cell or closed screen
  // counts as not shown. An empty reference is not shown either.
  static bool Shown(const engine::Ref<engine::SceneObject>& o) { return o && o->activeInHierarchy(); }
  // Overload for a registry handler: true once the popup has been made and its own object is
  // active. A popup that was never opened has an empty handler and reads as closed.
  template <class P>
  static bool Open(const engine::Ref<P>& handler) {
    return handler && handler->gameObject()->activeSelf();
  }
  // Counts over all events the shared client holds, so expecting exactly 1 also catches a claim
  // that was logged twice.
  static int Logged(const std::string& name) {
    int n = 0;
    for (const auto& e : clients::AnalyticsClient::Instance().Events()) n += e.name == name;
    return n;
  }
};

TEST_F(PopupRoyalPassTest, ClaimingASkinOrProfileItemOpensItsNewItemPopupOnce) {
  // The four profile kinds use ids invented for this test, so each list gets an item carrying the
  // id that the matching case below names.
  AvatarResource::Instance()._listAvatarNormal.push_back(AvatarData{});
  AvatarResource::Instance()._listAvatarNormal.back()._guid = "pass_avatar";
  FrameResource::Instance()._listFrameNormal.push_back(FrameData{});
  FrameResource::Instance()._listFrameNormal.back()._guid = "pass_frame";
  ThemeResource::Instance()._listThemeNormal.push_back(ThemeData{});
  ThemeResource::Instance()._listThemeNormal.back()._guid = "pass_theme";
  TextResource::Instance().listTextNormal.push_back(TextData{});
  TextResource::Instance().listTextNormal.back().id = "pass_text";
  struct Case {
    const char* kind;
    const char* item;
    std::function<bool(GamePopup&)> opened;
  };
  const std::vector<Case> cases = {
      {"mother", "mom_hat_3", [](GamePopup& g) { return Open(g.popupNewSkinHandler); }},
      {"daughter", "girl_hat_3", [](GamePopup& g) { return Open(g.popupDaughterNewSkinHandler); }},
      {"pin", "pin_03", [](GamePopup& g) { return Open(g.popupNewPinSkinHandler); }},
      {"avatar", "pass_avatar", [](GamePopup& g) { return Open(g.popupNewAvatarHandler); }},
      {"frame", "pass_frame", [](GamePopup& g) { return Open(g.popupNewFrameHandler); }},
      {"theme", "pass_theme", [](GamePopup& g) { return Open(g.popupNewThemeHandler); }},
      {"text", "pass_text", [](GamePopup& g) { return Open(g.popupNewTextHandler); }},
  };
  std::vector<RoyalPassData> levels;
  for (size_t i = 0; i < cases.size(); ++i)
    levels.push_back(Level("L" + std::to_string(i), 10, Reward(cases[i].kind, "R" + std::to_string(i), 1, cases[i].item),
                           nullptr));
  Install(std::move(levels));
  // Seven levels at 10 each need 70, which completes them all and leaves every free reward
  // claimable when the screen opens.
  RoyalPassGame::ExpCurrent(10.0f * static_cast<float>(cases.size()));
  PopupRoyalPass* pass = Open();
  ASSERT_NE(pass, nullptr);
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].kind);
    RoyalPassItemReward* cell = Cell(pass, static_cast<int>(i), false);
    ASSERT_TRUE(Shown(cell->groupClaim));
    PressClaim(cell);
    EXPECT_TRUE(cases[i].opened(*popups));
    EXPECT_TRUE(cell->data->IsClaimed());
    EXPECT_TRUE(Shown(cell->groupComplete));
    EXPECT_FALSE(Shown(cell->groupClaim));
    // Taken after the first claim has pushed its popup. The press and the direct call that follow
    // must leave the stack at this height.
    const int pushed = popups->Popup().Count();
    PressClaim(cell);  // the button is hidden now; a stray press claims nothing more
    cell->Claim();
    EXPECT_EQ(popups->Popup().Count(), pushed);
    // Stage numbers start at 1, so row 0 logs home_pass_stage_1_claim. One event is expected
    // although the claim was attempted three times.
    EXPECT_EQ(Logged("home_pass_stage_" + std::to_string(i + 1) + "_claim"), 1);
    // Back to the pass alone.
    popups->HideAll();
    // HideAll closed the pass as well. Showing it again reuses the same screen and rows, so the
    // pass pointer stays good for the next case.
    popups->ShowPopupRoyalPass(nullptr);
  }
  EXPECT_EQ(Errors(), 0) << ErrorLines();
}

TEST_F(PopupRoyalPassTest, CoinsArriveASecondAfterTheFlightStartsOnceAndWithoutTheMultiplier) {
  Install({Level("L0", 10, Reward("coin", "F0", 300), Reward("coin", "P0", 50))});
  RoyalPassGame::ExpCurrent(10.0f);
  PopupRoyalPass* pass = Open();
  ASSERT_NE(pass, nullptr);
  ASSERT_EQ(RoyalPassGame::IconCoin(), pass->iconCoin.get());

  PressClaim(Cell(pass, 0, false));
  Cell(pass, 0, false)->Claim();  // a second press before the coins land
  EXPECT_EQ(flight->FlightsInAir(), 1) << "one flight, into the pass's coin counter";
  // Runs 57 frames with no credit allowed, then at most 10 more in which it must come. This pins
  // the delay to about 60 frames without depending on the exact one.
  Frames(kSecond - 3);
  EXPECT_EQ(GameData::CoinCurrent(), 1000) << "nothing before the second is up";
  ASSERT_TRUE(StepUntil([] { return GameData::CoinCurrent() != 1000; }, 10));
  EXPECT_EQ(GameData::CoinCurrent(), 1300) << "the reward's count, no multiplier";
  EXPECT_EQ(uitest::StoredCoins(), 1300);
  // Waits well past the first credit, so that a second one from the repeated claim would have
  // landed by now.
  Frames(2 * kSecond);
  EXPECT_EQ(GameData::CoinCurrent(), 1300) << "credited once";

  // Closing the screen right after a claim still pays.
  PressClaim(Cell(pass, 0, true));
  // The screen closes while the coins are still in the air, so the credit must not depend on it
  // staying open: 1300 plus the premium 50 gives 1350.
  pass->btnClose->Press();
  EXPECT_EQ(closes, 1);
  ASSERT_TRUE(StepUntil([] { return GameData::CoinCurrent() == 1350; }, 2 * kSecond));
  EXPECT_EQ(uitest::StoredCoins(), 1350);
  EXPECT_EQ(Logged("home_pass_stage_1_claim"), 1) << "the premium claim reports no stage";
  EXPECT_EQ(Errors(), 0) << ErrorLines();
}

TEST_F(PopupRoyalPassTest, AChestRewardOpensOneChestOfItsOrderWhateverItsCount) {
  Install({Level("L0", 10, Reward("chest", "F0", 1, "chest_wood"), Reward("chest", "P0", 3, "chest_silver")),
           Level("L1", 10, Reward("chest", "F1", 3, "chest_gold"), nullptr)});
  RoyalPassGame::ExpCurrent(20.0f);
  PopupRoyalPass* pass = Open();
  ASSERT_NE(pass, nullptr);
  struct Case {
    int row;
    bool premium;
    int order;
  };
  // The wooden, silver and gold chests are orders 1, 2 and 3. Two of the rewards have a count of
  // 3, so a claim that opened one chest per count would show up as 3 in the tally below.
  for (const Case c : {Case{0, false, 1}, Case{0, true, 2}, Case{1, false, 3}}) {
    SCOPED_TRACE(c.order);
    PressClaim(Cell(pass, c.row, c.premium));
    PopupChestOpen* opening = popups->popupChestOpenHandler.get();
    ASSERT_TRUE(opening && opening->gameObject()->activeSelf());
    // Indexed by chest order, so slot 0 stays unused. The chest being opened is held apart from
    // those still waiting, and both are added up here.
    int seen[4] = {};
    seen[opening->_orderChestOpen] += 1;
    // Pops a copy of the waiting chests, so the popup's own stack is left as it was.
    for (std::stack<int32_t> left = opening->_stackChest; !left.empty(); left.pop()) seen[left.top()] += 1;
    EXPECT_EQ(seen[c.order], 1);
    // Together with the check above this rules out a chest of another order: the only chest of
    // orders 1 to 3 is the expected one.
    EXPECT_EQ(seen[1] + seen[2] + seen[3], 1);
    popups->HideAll();
    popups->ShowPopupRoyalPass(nullptr);
  }
  EXPECT_EQ(Errors(), 0) << ErrorLines();
}

TEST_F(PopupRoyalPassTest, AnEggRewardAddsItsPiecesAndItsPictureRisesOutOfTheCellThenGoes) {
  Install({Level("L0", 10, Reward("egg", "F0", 3, "1"), nullptr)});
  RoyalPassGame::ExpCurrent(10.0f);
  PopupRoyalPass* pass = Open();
  ASSERT_NE(pass, nullptr);
  // The rise is measured against the cell's position, so the opening animation must be over before
  // that position is read.
  Frames(30);  // the entrance settles
  RoyalPassItemReward* cell = Cell(pass, 0, false);
  const int32_t shards = PetCollection::CurrentNumberShard(1);
  // Counted before the press because the picture's copy is added as the last child, which puts it
  // at exactly this index afterwards.
  const int children = cell->gameObject()->transform()->childCount();
  PressClaim(cell);
  EXPECT_EQ(PetCollection::CurrentNumberShard(1), shards + 3);
  ASSERT_EQ(cell->gameObject()->transform()->childCount(), children + 1);
  engine::Transform* clone = cell->gameObject()->transform()->GetChild(children);
  // The raw pointer is good only until the copy is destroyed. The reference turns empty at that
  // moment, which ends the loop below and proves that the copy went away.
  engine::Ref<engine::Transform> rising(clone);
  engine::Canvas* root = cell->GetComponentInParent<engine::Canvas>()->rootCanvas();
  // Turns a rise of 0.75 canvas units into world height. With 100 reference pixels per unit and a
  // root scale of 1, the top would be 75 above the cell.
  const float target =
      cell->transform()->position().y + 0.75f * root->referencePixelsPerUnit * root->transform()->lossyScale().y;
  float highest = clone->position().y;
  // Tracks the highest point rather than the last, since the copy is gone by the end. The
  // reference is read again after each frame because that frame may have destroyed it.
  for (int i = 0; i < 2 * kSecond && rising; ++i) {
    runtime.Frame(uitest::kFrame);
    if (engine::Transform* t = rising.get()) highest = std::max(highest, t->position().y);
  }
  EXPECT_NEAR(highest, target, 0.5f);
  EXPECT_FALSE(rising) << "the risen picture is gone";
  EXPECT_EQ(cell->gameObject()->transform()->childCount(), children);
  EXPECT_EQ(Errors(), 0) << ErrorLines();
}

TEST_F(PopupRoyalPassTest, CellsShowLockedClaimableOrClaimedWithTheirAmounts) {
  Install({Level("L0", 10, Reward("coin", "F0", 1), Reward("chest", "P0", 3, "chest_silver", "card_chest_2", true)),
           Level("L1", 10, Reward("egg", "F1", 3, "1", "announce_icon_egg"), Reward("coin", "P1", 300)),
           Level("L2", 10, Reward("coin", "F2", 1), nullptr),
           Level("L3", 10, Reward("pin", "F3", 1, "pin_03", "pin_skin_03"), nullptr)});
  // At 10 a level this completes rows 0 to 2 and leaves row 3 locked.
  RoyalPassGame::ExpCurrent(30.0f);  // three levels done
  // Marks the reward as claimed before the screen opens, so the cell has to take this state from
  // the data and not from a press.
  LevelAt(2).RewardFree()->IsClaimed(true);
  PopupRoyalPass* pass = Open();
  ASSERT_NE(pass, nullptr);
  struct Case {
    const char* name;
    int row;
    bool premium;
    const char* state;  // lock, claim or claimed
    const char* count;  // "" when the amount is hidden
    bool shine;
  };
  const Case cases[] = {
      {"coin of 1", 0, false, "claim", "", false},
      {"chest of 3 with the shine", 0, true, "claim", "x3", true},
      {"egg of 3", 1, false, "claim", "x3", false},
      {"coins of 300", 1, true, "claim", "300", false},
      {"claimed", 2, false, "claimed", "", false},
      {"level not reached", 3, false, "lock", "", false},
  };
  // One of the three state groups must be shown and the other two hidden. Amounts of 1 have no
  // label, coins show the bare number and other kinds put an x before it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RoyalPassItemReward* cell = Cell(pass, c.row, c.premium);
    EXPECT_TRUE(cell->gameObject()->activeSelf());
    EXPECT_EQ(Shown(cell->groupLock), std::string(c.state) == "lock");
    EXPECT_EQ(Shown(cell->groupClaim), std::string(c.state) == "claim");
    EXPECT_EQ(Shown(cell->groupComplete), std::string(c.state) == "claimed");
    const bool counted = *c.count != '\0';
    EXPECT_EQ(cell->txtCount->gameObject()->activeSelf(), counted);
    if (counted) {
      EXPECT_EQ(cell->txtCount->text(), c.count);
    }
    EXPECT_EQ(Shown(cell->shine), c.shine);
    // The reward's own picture at its native size.
    ASSERT_EQ(cell->icon->sprite, cell->data->Icon());
    const engine::Vector2 size = static_cast<engine::RectTransform*>(cell->icon->transform())->sizeDelta();
    EXPECT_FLOAT_EQ(size.x, cell->data->Icon()->rect.width());
    EXPECT_FLOAT_EQ(size.y, cell->data->Icon()->rect.height());
  }
  EXPECT_FALSE(Cell(pass, 2, true)->gameObject()->activeSelf()) << "no premium reward, no premium cell";
  // A row's complete mark means the level was reached, not that its rewards were taken: row 0 has
  // it while both its cells are still claimable.
  EXPECT_TRUE(Shown(Row(pass, 0)->groupComplete));
  EXPECT_FALSE(Shown(Row(pass, 3)->groupComplete));
  EXPECT_TRUE(Shown(Row(pass, 3)->groupDefault));
  Frames(30);
  uitest::Shot("royal_pass");
  EXPECT_EQ(Errors(), 0) << ErrorLines();
}

TEST_F(PopupRoyalPassTest, TheBarRunsToTheNextLevelsCostAndIsFullAtTheLastLevel) {
  Install({Level("L0", 50, Reward("coin", "F0"), nullptr), Level("L1", 100, Reward("coin", "F1"), nullptr),
           Level("L2", 150, Reward("coin", "F2"), nullptr)});
  PopupRoyalPass* pass = Open();
  ASSERT_NE(pass, nullptr);
  struct Case {
    int32_t level;
    float exp;
    const char* label;
    float max, value;
    const char* bar;
  };
  // The label is the level plus one, held at the number of levels. Level 3 is past the last of
  // three, so it still reads "3" and the bar is full at 150/150, whatever the 20 experience says.
  for (const Case c : {Case{0, 0, "1", 50, 0, "0/50"}, Case{1, 40, "2", 100, 40, "40/100"},
                       Case{2, 149, "3", 150, 149, "149/150"}, Case{3, 20, "3", 150, 150, "150/150"}}) {
    SCOPED_TRACE(c.level);
    // Level goes first because setting experience can complete levels: 149 set while still at
    // level 1, which costs 100, would finish that level by itself.
    RoyalPassGame::Level(c.level);
    RoyalPassGame::ExpCurrent(c.exp);
    pass->CheckLevel();
    EXPECT_EQ(pass->txtLevel->text(), c.label);
    EXPECT_FLOAT_EQ(pass->processUI->valueMax, c.max);
    EXPECT_FLOAT_EQ(pass->processUI->ValueCurrent(), c.value);
    EXPECT_EQ(pass->processUI->text->text(), c.bar);
  }
  EXPECT_EQ(Errors(), 0) << ErrorLines();
}

TEST_F(PopupRoyalPassTest, ASeasonWithoutLevelsShowsLevelZeroWithoutFailing) {
  Install({});
  PopupRoyalPass* pass = Open();
  ASSERT_NE(pass, nullptr);
  EXPECT_TRUE(pass->listItem.empty());
  EXPECT_EQ(pass->txtLevel->text(), "0");
  // With no level there is no cost to fill towards, so the bar may count as full only while it
  // holds nothing.
  EXPECT_FALSE(pass->processUI->IsFull() && pass->processUI->valueCurrent > 0);
  EXPECT_EQ(Errors(), 0) << ErrorLines();
}

TEST_F(PopupRoyalPassTest, TheExperienceControlIsShownAndWorksOnlyInTestMode) {
  Install({Level("L0", 50, Reward("coin", "F0"), nullptr), Level("L1", 100, Reward("coin", "F1"), nullptr)});
  Config::Instance().isTest = false;
  PopupRoyalPass* pass = Open();
  ASSERT_NE(pass, nullptr);
  EXPECT_FALSE(Shown(pass->groupDebug));
  pass->ifCount->text("60");
  // Called directly since the button is hidden, which shows that the mode is checked in Add() and
  // not only by hiding the control.
  pass->Add();
  EXPECT_FLOAT_EQ(RoyalPassGame::ExpCurrent(), 0.0f) << "outside test mode the control adds nothing";

  pass->Back();
  // Set between closing and reopening, because the control's visibility is expected to follow the
  // mode at the next opening.
  Config::Instance().isTest = true;
  pass = Open();
  ASSERT_TRUE(Shown(pass->groupDebug));
  EXPECT_EQ(pass->ifCount->contentType(), engine::InputField::ContentType::IntegerNumber);
  struct Case {
    const char* input;
    int32_t level;
    float exp;
  };
  // The cases build on each other without a reset. Empty, zero and negative input add nothing; 60
  // pays the first level's 50 and leaves 10; "abc" then keeps level 1 and 10.
  for (const Case c : {Case{"", 0, 0}, Case{"0", 0, 0}, Case{"-5", 0, 0}, Case{"60", 1, 10}, Case{"abc", 1, 10}}) {
    SCOPED_TRACE(c.input);
    pass->ifCount->SetTextWithoutNotify(c.input);
    pass->btnAdd->Press();
    EXPECT_EQ(RoyalPassGame::Level(), c.level);
    EXPECT_FLOAT_EQ(RoyalPassGame::ExpCurrent(), c.exp);
    EXPECT_EQ(pass->txtLevel->text(), std::to_string(c.level + 1));
  }
  EXPECT_TRUE(Shown(Cell(pass, 0, false)->groupClaim)) << "the level the control completed is claimable";
  // Config is shared and TearDown leaves it alone, so test mode must be switched off here.
  Config::Instance().isTest = false;
  EXPECT_EQ(Errors(), 0) << ErrorLines();
}

TEST_F(PopupRoyalPassTest, RowsAreBuiltOnceAndTheCountdownRestartsOnEveryOpening) {
  Install({Level("L0", 50, Reward("coin", "F0"), nullptr), Level("L1", 100, Reward("coin", "F1"), nullptr)});
  // Two minutes before the end date's midnight, the instant the season is over.
  ClockAt(DateTime(2026, 6, 30, 23, 58, 0));
  PopupRoyalPass* pass = Open();
  ASSERT_NE(pass, nullptr);
  ASSERT_EQ(pass->listItem.size(), 2u);
  // A copy of the references, compared after the second opening to prove that the rows are the
  // same objects and not equal-looking new ones.
  const std::vector<engine::Ref<RoyalPassItem>> rows = pass->listItem;
  EXPECT_EQ(pass->contentBroad->childCount(), 2);
  EXPECT_EQ(RoyalPassGame::IconCoin(), pass->iconCoin.get());
  EXPECT_FALSE(Shown(pass->tutorial->group));
  engine::Label* time = pass->timeRemaind->txtTime.get();
  EXPECT_EQ(time->text(), "02m 00s");
  // Frames move game time but not the device clock. The countdown therefore drops to 01m 30s here,
  // while reopening reads the clock again and starts from 02m 00s.
  Frames(30 * kSecond);
  EXPECT_EQ(time->text(), "01m 30s");
  pass->btnClose->Press();
  EXPECT_EQ(closes, 1);

  EXPECT_EQ(Open(), pass);
  EXPECT_EQ(pass->listItem, rows) << "the second opening refreshes the rows it has";
  EXPECT_EQ(pass->contentBroad->childCount(), 2);
  EXPECT_EQ(time->text(), "02m 00s") << "counted again from the clock";
  // One second longer than the 120 on the countdown, so it has to stop at zero and not go below.
  Frames(121 * kSecond);
  EXPECT_EQ(time->text(), "00m 00s");
  EXPECT_FALSE(RoyalPassGame::IsEndEvent()) << "at the end date's midnight itself";
  // The clock is moved by hand to one second past the end, where the season must read as over.
  ClockAt(DateTime(2026, 7, 1, 0, 0, 1));
  EXPECT_TRUE(RoyalPassGame::IsEndEvent());
  Frames(3 * kSecond);
  EXPECT_EQ(time->text(), "00m 00s") << "it stays at zero";
  EXPECT_EQ(Errors(), 0) << ErrorLines();
}

TEST_F(PopupRoyalPassTest, ALevelOrClaimAfterTheScreenIsGoneDoesNothing) {
  Install({Level("L0", 50, Reward("coin", "F0"), Reward("egg", "P0", 2, "1")),
           Level("L1", 50, Reward("coin", "F1"), nullptr)});
  PopupRoyalPass* pass = Open();
  ASSERT_NE(pass, nullptr);
  // Destruction is completed by the following frame; after that the registry's handler must read
  // as empty.
  engine::Destroy(pass->gameObject());
  Frames(1);
  ASSERT_FALSE(popups->popupRoyalPassHandler);
  // Includes inactive objects, so a picture or popup created hidden would also change the count.
  const size_t objects = engine::FindObjectsOfType<engine::Transform>(true).size();

  RoyalPassGame::ExpCurrent(100.0f);  // completes both levels: their rows and cells are gone
  EXPECT_EQ(RoyalPassGame::Level(), 2);
  EXPECT_TRUE(LevelAt(0).RewardPremium()->IsUnlocked());
  // Claims on the reward data itself, as no cell is left to press. The data must still record the
  // claim without reaching for the destroyed cell.
  LevelAt(0).RewardFree()->Claim();
  LevelAt(0).RewardPremium()->Claim();
  Frames(2);
  EXPECT_TRUE(LevelAt(0).RewardFree()->IsClaimed());
  EXPECT_EQ(engine::FindObjectsOfType<engine::Transform>(true).size(), objects) << "nothing drawn";
  EXPECT_EQ(Errors(), 0) << ErrorLines();
}

TEST_F(PopupRoyalPassTest, TheCountdownReadsDaysHoursMinutesAndTicksOnGameTime) {
  struct Case {
    int32_t seconds;
    const char* text;
  };
  // Only the two largest units are shown and the rest is cut off, not rounded: 90061 seconds is 1
  // day, 1 hour, 1 minute and 1 second and reads "01d 01h". Negative values read as zero.
  for (const Case c : {Case{90061, "01d 01h"}, Case{86400, "01d 00h"}, Case{86399, "23h 59m"}, Case{3600, "01h 00m"},
                       Case{3599, "59m 59s"}, Case{61, "01m 01s"}, Case{0, "00m 00s"}, Case{-5, "00m 00s"}}) {
    EXPECT_EQ(TimeRemaind::ConvertTimeToString(c.seconds), c.text) << c.seconds;
  }

  engine::SceneObject* obj = engine::SceneObject::CreateUI("Countdown");
  engine::Label* label = obj->AddComponent<engine::Label>();
  label->text("--");
  // Switched off before the component is added, so the first count arrives at a countdown that has
  // never been enabled. It must keep the count and show it once enabled.
  obj->SetActive(false);
  TimeRemaind* countdown = obj->AddComponent<TimeRemaind>();
  countdown->txtTime = label;
  countdown->UpdateTime(3);
  EXPECT_EQ(label->text(), "--") << "a disabled countdown writes nothing";
  obj->SetActive(true);
  EXPECT_EQ(label->text(), "00m 03s");
  // One frame more than a second, so that a small rounding error in the summed frame times cannot
  // hold back the tick.
  Frames(kSecond + 1);
  EXPECT_EQ(label->text(), "00m 02s");
  ASSERT_TRUE(StepUntil([&] { return label->text() == "00m 00s"; }, 3 * kSecond));
  Frames(3 * kSecond);
  EXPECT_EQ(label->text(), "00m 00s");
  // 3690 seconds is 1 hour, 1 minute and 30 seconds. The label had stopped at zero, so this also
  // shows that a finished countdown can be started again.
  countdown->UpdateTime(3690);
  EXPECT_EQ(label->text(), "01h 01m") << "a new count shows at once";
  obj->SetActive(false);
  countdown->UpdateTime(59);
  Frames(2 * kSecond);
  EXPECT_EQ(label->text(), "01h 01m") << "stopped while disabled";
}

TEST_F(PopupRoyalPassTest, TheTutorialBringsInItsLinesOnTheAnimationsEvents) {
  Install({Level("L0", 50, Reward("coin", "F0"), nullptr)});
  PopupRoyalPass* pass = Open();
  ASSERT_NE(pass, nullptr);
  RoyalPassTutorial* help = pass->tutorial.get();
  ASSERT_FALSE(Shown(help->group));
  // The second round proves that closing and reopening hides the lines and the close button again
  // and replays the whole sequence.
  for (int showing = 0; showing < 2; ++showing) {
    SCOPED_TRACE(showing);
    pass->btnTutorial->Press();
    ASSERT_TRUE(Shown(help->group));
    // In the expected order of appearance: the three description lines, then the closing line, so
    // index 3 is the one the close button follows.
    const engine::Ref<engine::SceneObject> lines[] = {help->textDesc1, help->textDesc2, help->textDesc3, help->textDesc};
    for (const auto& line : lines) EXPECT_FALSE(Shown(line));
    EXPECT_FALSE(help->btnClose->gameObject()->activeSelf());
    // Holds the first frame at which each line was seen, with -1 for not yet. All must be set
    // before the order checks below mean anything.
    int at[4] = {-1, -1, -1, -1};
    int closeAt = -1;
    for (int f = 0; f < 6 * kSecond && closeAt < 0; ++f) {
      runtime.Frame(uitest::kFrame);
      for (int i = 0; i < 4; ++i)
        if (at[i] < 0 && Shown(lines[i])) at[i] = f;
      if (help->btnClose->gameObject()->activeInHierarchy()) closeAt = f;
    }
    for (int i = 0; i < 4; ++i) ASSERT_GE(at[i], 0) << "line " << i;
    EXPECT_LT(at[0], at[1]);
    EXPECT_LT(at[1], at[2]);
    EXPECT_LT(at[2], at[3]);
    // A quarter second is 15 frames, with 2 either way for the frame on which the event and the
    // delay fall.
    EXPECT_NEAR(closeAt - at[3], kSecond / 4, 2) << "the close button a quarter second after the closing line";
    // By the time the close button is there, the animation on track 0 must have moved on to the
    // loop.
    skeleton::TrackEntry* playing = help->tutorial->AnimationState()->GetCurrent(0);
    ASSERT_NE(playing, nullptr);
    EXPECT_EQ(playing->Animation()->Name(), help->animLoop);
    if (showing == 0) {
      Frames(30);
      uitest::Shot("royal_pass_tutorial");
    }
    help->btnClose->Press();
    EXPECT_FALSE(Shown(help->group));
  }
  EXPECT_EQ(Errors(), 0) << ErrorLines();
}

}  // namespace
