// The win-streak reward screen over its real templates and the shipped skin catalogues: opening marks
// every place of the group collected and gives coins (stored at once), skins and lent pin skins, each
// falling back to coins when nothing is left to give; Back keeps the rewards but announces nothing,
// Collect announces the lent pin skin.
#include <memory>
#include <string>
#include <vector>

#include "tests/support/LevelComponents.h"
#include "core/Catalogue.h"
#include "data/DataKey.h"
#include "data/GameData.h"
#include "home/PopupCollect.h"
#include "live/StateWinStreak.h"
#include "platform/engine/system/PlayerPrefs.h"
#include "tests/ui/UiTestSupport.h"
#include "ui/DataParam.h"
#include "ui/GamePopup.h"
#include "ui/PlayerSkin.h"
#include "ui/PopupNewSkin.h"
#include "ui/PopupUnlockSkin.h"
#include "ui/SkinDaughterResources.h"
#include "ui/SkinPinResources.h"
#include "ui/SkinResources.h"

using namespace Pellar_Tavlin::UI;
using namespace Pellar_Tavlin::Data;

namespace {

// Opens the win-streak reward popup on groups built in the test and checks what it gives and what
// it announces afterwards. Group turns Rung records into places, Open hands the group to GamePopup
// and returns the popup, and Entries counts the rewards on it by component type. The skins come
// from shared catalogues that read the asset database SetUp installs and TearDown withdraws.
// Rewards are given while the popup opens, so balances are compared right after Open, and the
// button pressed later decides only whether an announcement follows.
class PopupCollectTest : public uitest::ScreenTest {
 protected:
  GamePopup* registryPopup = nullptr;
  // Owned here, while the catalogues get only a plain pointer to it.
  std::unique_ptr<engine::AssetDatabase> assets;
  std::vector<std::string> closed;

  void SetUp() override {
    ScreenTest::SetUp();
    // The skin catalogues read their enums by name; the settings name the tutorial level.
    if (!registry.Find("PlayerSkinUI")) RegisterOutfitComponents(registry);
    testsupport::RegisterLevelComponents(registry);
    // Built after both registrations above, so that the registry it receives already knows the
    // outfit and level components.
    assets = std::make_unique<engine::AssetDatabase>(NESTWICK_ASSETS_DIR, registry);
    Catalogues::UseDatabase(assets.get());
    engine::SceneObject* root = engine::SceneObject::CreateUI("GamePopup");
    root->AddComponent<engine::Canvas>();
    registryPopup = root->AddComponent<GamePopup>();
    registryPopup->popupCollectPrefab = GameTemplate("popup_collect");
    registryPopup->popupRentPinSkinPrefab = GameTemplate("popup_rent_pin_skin");
    registryPopup->popupNewSkinPrefab = GameTemplate("popup_new_skin");
    registryPopup->popupDaughterNewSkinPrefab = GameTemplate("popup_daughter_new_skin");
    DataParam::coinX2Value = 1;
  }
  void TearDown() override {
    // Withdrawn before the fixture frees the database, or the catalogues would keep a dangling
    // pointer.
    Catalogues::UseDatabase(nullptr);
    ScreenTest::TearDown();
  }
  // A group whose places hold these rungs.
  StateWinStreak* Group(const std::vector<WinStreakItemData>& rungs) {
    engine::SceneObject* obj = engine::SceneObject::Create("Group");
    StateWinStreak* group = obj->AddComponent<StateWinStreak>();
    for (const WinStreakItemData& d : rungs) {
      engine::SceneObject* place = engine::SceneObject::Create(d.id, obj);
      WinStreakItem* item = place->AddComponent<WinStreakItem>();
      item->data = d;
      // Being a child of the group is not enough for the tests: they walk this list, so each place
      // is entered here too.
      group->items.push_back(item);
    }
    return group;
  }
  // The kind must be "empty", "coin", "skin" or "pin"; another word sets no flag at all. For a
  // skin or pin rung the coins are what is paid when no skin is left to give, and the minutes are
  // the length of a pin skin's loan.
  static WinStreakItemData Rung(const std::string& id, const char* kind, int32_t coins, int32_t minutes = 0) {
    WinStreakItemData d;
    d.id = id;
    d.coinValue = coins;
    d.timeTrial = minutes;
    const std::string k = kind;
    d.isEmpty = k == "empty";
    d.isCoin = k == "coin";
    d.isSkin = k == "skin";
    d.isSkinPinTrial = k == "pin";
    return d;
  }
  PopupCollect* Open(StateWinStreak* group) {
    // The callback adds one line for each call, so comparing the list with a single entry also
    // proves that it ran just once.
    registryPopup->ShowPopupCollect([this] { closed.push_back("closed"); }, group);
    return registryPopup->popupCollectHandler.get();
  }
  template <class C>
  int Entries(PopupCollect* p) {
    // Logged errors are reported first, as they may explain a wrong count. The count itself takes
    // only direct children of the content that carry a C.
    for (const auto& [level, line] : logged)
      if (level == engine::LogLevel::Error) ADD_FAILURE() << line;
    int n = 0;
    for (int i = 0; i < p->contentItem->childCount(); ++i)
      n += p->contentItem->GetChild(i)->gameObject()->GetComponent<C>() != nullptr;
    return n;
  }
  // A null handler counts as not on screen, so a popup that was not created passes the same check
  // as a hidden one.
  static bool OnScreen(const PopupBase* p) { return p && p->gameObject()->activeSelf(); }
};

TEST_F(PopupCollectTest, OpeningCollectsEveryPlaceAndStoresTheCoinsAtOnce) {
  const int32_t before = GameData::CoinCurrent();
  // One rung of each kind. Only the coin rung pays: the 50 and 70 are fallbacks and stay unpaid
  // while there are skins to give, so the balance grows by 100 and not 220.
  StateWinStreak* group =
      Group({Rung("r1", "coin", 100), Rung("r2", "empty", 0), Rung("r3", "pin", 50, 30), Rung("r4", "skin", 70)});
  PopupCollect* p = Open(group);
  ASSERT_NE(p, nullptr);
  for (const auto& item : group->items) EXPECT_TRUE(item->IsCollect()) << item->data.id;
  // The key is the rung's id followed by a fixed suffix. Even the empty place is stored as
  // collected.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("r2WIN_STREAK_ITEM_IS_COLLECT", 0), 1);
  EXPECT_EQ(GameData::CoinCurrent(), before + 100);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(std::string(DataKey::KEY_COIN_CURRENT), 0), before + 100)
      << "stored in the same frame, before any flight";
  EXPECT_EQ(Entries<CollectItemCoin>(p), 1);
  EXPECT_EQ(Entries<CollectItemSkinPin>(p), 1);
  EXPECT_EQ(Entries<CollectItemSkin>(p), 1);
  // The id is used for a lookup whose result is dereferenced, so an empty one must stop the test
  // here.
  ASSERT_FALSE(p->skinPin.empty());
  EXPECT_TRUE(SkinPinResources::Instance().GetSkinByID(p->skinPin)->IsRent());
  // The skin rung may give a skin from either catalogue, so one of the two ids is enough.
  EXPECT_TRUE(!p->skinData.empty() || !p->skinDaughterData.empty());
  // Gives the coin flight time to run. It is only a show, and the balance must not be raised again
  // when it lands.
  Frames(60);
  EXPECT_EQ(GameData::CoinCurrent(), before + 100) << "the flight adds nothing more";

  p->btnCollect->Press();
  EXPECT_EQ(closed, std::vector<std::string>{"closed"});
  EXPECT_TRUE(OnScreen(registryPopup->popupRentPinSkinHandler.get())) << "the lent pin skin is announced first";
  EXPECT_EQ(Errors(), 0);
}

TEST_F(PopupCollectTest, RewardsWithNothingLeftToGiveBecomeCoins) {
  // Every coin skin owned but the mission's, and every gift-box pin skin lent already.
  std::vector<SkinData*> mothers = SkinResources::Instance().GetSkinCoin();
  std::vector<SkinDaughterData*> daughters = SkinDaughterResources::Instance().GetSkinCoin();
  ASSERT_FALSE(mothers.empty());
  // The last coin skin becomes the mission's, and the loop below stops one short of it. It stays
  // unowned, yet it must not be given, so the skin rung still turns into coins.
  GameData::IDSkinMission(mothers.back()->id);
  for (size_t i = 0; i + 1 < mothers.size(); ++i) SkinResources::Instance().SetIsHasSkin(mothers[i]->id);
  for (SkinDaughterData* d : daughters) SkinDaughterResources::Instance().SetIsHasSkin(d->id);
  for (SkinPinData* pin : SkinPinResources::Instance().GetSkinGitBox()) pin->Rent(60);

  const int32_t before = GameData::CoinCurrent();
  // Both rungs fall back to their coin values: 40 + 60 = 100, shown as two coin entries.
  PopupCollect* p = Open(Group({Rung("s1", "skin", 40), Rung("s2", "pin", 60, 15)}));
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(Entries<CollectItemCoin>(p), 2);
  EXPECT_EQ(Entries<CollectItemSkin>(p) + Entries<CollectItemSkinPin>(p), 0);
  EXPECT_EQ(GameData::CoinCurrent(), before + 100);
  // With the ids empty there is no skin to announce.
  EXPECT_TRUE(p->skinPin.empty() && p->skinData.empty() && p->skinDaughterData.empty());
  EXPECT_EQ(Errors(), 0);
}

TEST_F(PopupCollectTest, BackKeepsTheRewardsButAnnouncesNothing) {
  PopupCollect* p = Open(Group({Rung("b1", "pin", 10, 30), Rung("b2", "skin", 10)}));
  ASSERT_NE(p, nullptr);
  // Copied before the press, because the loan is looked up by this id after the popup has closed.
  const std::string lent = p->skinPin;
  ASSERT_FALSE(lent.empty());
  // Back runs the close callback just as Collect does, but opens none of the three announcement
  // popups checked below.
  p->btnClose->Press();
  EXPECT_EQ(closed, std::vector<std::string>{"closed"});
  EXPECT_FALSE(p->gameObject()->activeSelf());
  EXPECT_FALSE(OnScreen(registryPopup->popupRentPinSkinHandler.get()));
  EXPECT_FALSE(OnScreen(registryPopup->popupNewSkinHandler.get()));
  EXPECT_FALSE(OnScreen(registryPopup->popupDaughterNewSkinHandler.get()));
  EXPECT_TRUE(SkinPinResources::Instance().GetSkinByID(lent)->IsRent()) << "the lent skin stays lent";
  EXPECT_EQ(Errors(), 0);
}

}  // namespace
