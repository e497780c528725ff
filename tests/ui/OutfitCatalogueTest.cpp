// The outfit catalogues: ownership under each item's id, the lists on offer around timed events, the
// coin sale, the worn shirt, and the slot defaults that the worn-id readers store.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Catalogue.h"
#include "data/Config.h"
#include "data/DataController.h"
#include "data/GameData.h"
#include "platform/engine/Engine.h"
#include "platform/engine/system/PlayerPrefs.h"
#include "ui/OutfitEventGifts.h"
#include "ui/SkinDaughterResources.h"
#include "ui/SkinResources.h"

using namespace Pellar_Tavlin::Data;
using Pellar_Tavlin::Common::EClotherType;
using Pellar_Tavlin::Common::EPeopleType;
using engine::PlayerPrefs;

namespace {

template <class R>
R Item(const std::string& id, EClotherType type, const std::string& skinName = "", int coin = 0, bool buy = false) {
  R r;
  r.id = id;
  r.clotherType = type;
  r.skinName = skinName.empty() ? id + "-skin" : skinName;
  r.coin = coin;
  r.isBuyCoin = buy;
  return r;
}

std::vector<std::string> Ids(const std::vector<SkinData*>& list) {
  std::vector<std::string> ids;
  for (const SkinData* r : list) ids.push_back(r->id);
  return ids;
}

class OutfitCatalogueTest : public ::testing::Test {
 protected:
  engine::Runtime runtime;

  SkinResources& Mother() {
    auto c = std::make_unique<SkinResources>();
    c->skinDefaut = Item<SkinData>("mom_default", EClotherType::COLTHER_SHIRT, "mother-base");
    c->listSkinHat = {Item<SkinData>("h1", EClotherType::COLTHER_HAT), Item<SkinData>("h2", EClotherType::COLTHER_HAT, "", 100, true),
                      Item<SkinData>("h3", EClotherType::COLTHER_HAT, "", 300, true)};
    c->listSkinShirt = {Item<SkinData>("s1", EClotherType::COLTHER_SHIRT), Item<SkinData>("s2", EClotherType::COLTHER_SHIRT, "", 200, true)};
    c->listSkinShoes = {Item<SkinData>("f1", EClotherType::COLTHER_SHOES), Item<SkinData>("f2", EClotherType::COLTHER_SHOES, "", 50, true)};
    Catalogue<SkinResources>::Set(std::move(c));
    return SkinResources::Instance();
  }
};

TEST_F(OutfitCatalogueTest, AFreshInstallOwnsNothingUntilTheDefaultsAreTaken) {
  SkinResources& mom = Mother();
  mom.LoadDataAsset();
  for (const SkinData* r : mom.GetAllSkin()) EXPECT_FALSE(r->isHas) << r->id;
  EXPECT_EQ(&mom.GetSkinCurrent(), &mom.skinDefaut);  // no shirt worn

  // The start-up's current skin is the default outfit, which becomes owned.
  Pellar_Tavlin::Control::DataController::LoadIDSKinCurrent();
  EXPECT_EQ(GameData::IDSkinCurrent(), "mom_default");
  EXPECT_TRUE(mom.skinDefaut.isHas);
  EXPECT_FALSE(PlayerPrefs::HasKey("mom_default"));  // not in a slot list: owned in memory only
  EXPECT_EQ(PlayerPrefs::GetString("h1"), "False");
}

TEST_F(OutfitCatalogueTest, OwnershipRoundTripsThroughTheStoreUnderEachId) {
  SkinResources& mom = Mother();
  mom.SetIsHasSkin("h2");
  mom.SetIsHasSkin("nobody");  // still saves every flag
  EXPECT_EQ(PlayerPrefs::GetString("h2"), "True");
  EXPECT_EQ(PlayerPrefs::GetString("s2"), "False");

  mom.ResetID();  // memory only
  EXPECT_FALSE(mom.GetSkinByID("h2")->isHas);
  EXPECT_EQ(PlayerPrefs::GetString("h2"), "True");
  PlayerPrefs::SetString("f2", "maybe");  // unreadable text reads as not owned
  PlayerPrefs::SetString("s2", " TRUE ");
  mom.LoadDataAsset();
  EXPECT_TRUE(mom.GetSkinByID("h2")->isHas);
  EXPECT_TRUE(mom.GetSkinByID("s2")->isHas);
  EXPECT_FALSE(mom.GetSkinByID("f2")->isHas);
}

TEST_F(OutfitCatalogueTest, LookupsGiveNoneWhenNothingMatches) {
  SkinResources& mom = Mother();
  EXPECT_EQ(mom.GetSkinByID(""), nullptr);
  EXPECT_EQ(mom.GetSkinByID("H1"), nullptr);  // exact
  EXPECT_EQ(mom.GetSkinByName("no-such-skin"), nullptr);
  EXPECT_EQ(mom.GetSkinGiftCode(), nullptr);
  EXPECT_EQ(mom.GetSkinByName("s2-skin"), mom.GetSkinByID("s2"));
}

TEST_F(OutfitCatalogueTest, TheWornShirtFallsBackToTheDefaultOutfitForAnyOtherId) {
  SkinResources& mom = Mother();
  struct Case {
    const char* worn;
    const char* expected;
  } cases[] = {{"", "mom_default"}, {"s2", "s2"}, {"h1", "mom_default"}, {"gone", "mom_default"}};
  for (const Case& c : cases) {
    GameData::ShirtSkinID(c.worn);
    EXPECT_EQ(mom.GetSkinCurrent().id, c.expected) << c.worn;
  }
}

TEST_F(OutfitCatalogueTest, UpcomingEventGiftsAreKeptOffTheListsOnOfferForTheirOwnCharacterOnly) {
  SkinResources& mom = Mother();
  auto girl = std::make_unique<SkinDaughterResources>();
  girl->listSkinHat = {Item<SkinDaughterData>("g1", EClotherType::COLTHER_HAT, "h2-skin"),
                       Item<SkinDaughterData>("g2", EClotherType::COLTHER_HAT)};
  Catalogue<SkinDaughterResources>::Set(std::move(girl));
  OutfitEventGifts::SetUpcomingSource([] {
    return std::vector<OutfitEventGift>{{EPeopleType::PEOPLE_MOTHER, "h2-skin"},
                                        {EPeopleType::PEOPLE_MOTHER, "s2-skin"},
                                        {EPeopleType::PEOPLE_DAUGHTER, "g2-skin"},
                                        {EPeopleType::PEOPLE_MOTHER, "unknown-skin"}};
  });
  EXPECT_EQ(Ids(mom.ListSkinHatCurrent()), (std::vector<std::string>{"h1", "h3"}));
  EXPECT_EQ(Ids(mom.ListSkinShirtCurrent()), (std::vector<std::string>{"s1"}));
  EXPECT_EQ(Ids(mom.ListSkinShoesCurrent()), (std::vector<std::string>{"f1", "f2"}));
  SkinDaughterResources& g = SkinDaughterResources::Instance();
  ASSERT_EQ(g.ListSkinHatCurrent().size(), 1u);  // the same skin name on the mother's side stays
  EXPECT_EQ(g.ListSkinHatCurrent()[0]->id, "g1");

  // The lists are kept until the next Init, even once the event has begun.
  OutfitEventGifts::SetUpcomingSource(nullptr);
  EXPECT_EQ(mom.ListSkinHatCurrent().size(), 2u);
  mom.Init();
  EXPECT_EQ(mom.ListSkinHatCurrent().size(), 3u);

  // A gift the player owns already (won at last year's event of the kind) is not held back.
  OutfitEventGifts::SetUpcomingSource([] { return std::vector<OutfitEventGift>{{EPeopleType::PEOPLE_MOTHER, "h2-skin"}}; });
  mom.GetSkinByName("h2-skin")->isHas = true;
  mom.Init();
  EXPECT_EQ(Ids(mom.ListSkinHatCurrent()), (std::vector<std::string>{"h1", "h2", "h3"}));
}

TEST_F(OutfitCatalogueTest, TheCoinSaleListsHatsShoesThenShirtsAndLeavesOutTheRunningEventsGifts) {
  SkinResources& mom = Mother();
  EXPECT_EQ(Ids(mom.GetSkinCoin()), (std::vector<std::string>{"h2", "h3", "f2", "s2"}));
  mom.SetIsHasSkin("h3");
  OutfitEventGifts::SetRunningSource([] { return std::vector<OutfitEventGift>{{EPeopleType::PEOPLE_MOTHER, "f2-skin"}}; });
  EXPECT_EQ(Ids(mom.GetSkinCoin()), (std::vector<std::string>{"h2", "f2", "s2"}));  // events switched off
  Config::IsHaveEvent(true);
  EXPECT_EQ(Ids(mom.GetSkinCoin()), (std::vector<std::string>{"h2", "s2"}));
  EXPECT_EQ(Ids(mom.ListSkinShoesCurrent()), (std::vector<std::string>{"f1", "f2"}));
}

TEST_F(OutfitCatalogueTest, CanBuySkinNeedsEnoughCoinsForSomeUnownedCoinItem) {
  SkinResources& mom = Mother();
  mom.SetIsHasSkin("f2");  // the 50-coin shoes
  struct Case {
    int coins;
    bool can;
  } cases[] = {{0, false}, {99, false}, {100, true}, {1000, true}};
  for (const Case& c : cases) {
    GameData::CoinCurrent(c.coins);
    EXPECT_EQ(mom.CanBuySkin(), c.can) << c.coins;
  }
}

TEST_F(OutfitCatalogueTest, TheDailyListIsTheCatalogueOwnListRefilledOnEveryCall) {
  SkinResources& mom = Mother();
  mom.GetSkinByID("s1")->isDailyReward = true;
  mom.GetSkinByID("h3")->isDailyReward = true;
  const auto* first = &mom.GetSkinDaily();
  const auto& again = mom.GetSkinDaily();
  EXPECT_EQ(first, &again);
  EXPECT_EQ(Ids(again), (std::vector<std::string>{"h3", "s1"}));
}

// Reading a worn id with a collected piece but no id picks the slot's first item: the catalogue
// marks it owned, the reader stores it as worn, and neither calls the other back.
TEST_F(OutfitCatalogueTest, TheSlotDefaultIsStoredByTheWornIdReader) {
  SkinResources& mom = Mother();
  GameData::ShirtMotherName("collected-shirt");
  EXPECT_EQ(GameData::ShirtSkinID(), "s1");
  EXPECT_EQ(PlayerPrefs::GetString("PELLAR.COM.GAME_BASE_KEY_MOTHER_SHIRT_ID"), "s1");
  EXPECT_TRUE(mom.GetSkinByID("s1")->isHas);
  EXPECT_EQ(PlayerPrefs::GetString("s1"), "True");
  EXPECT_EQ(mom.GetSkinCurrent().id, "s1");

  SkinData* hat = mom.SetHatDefaut();  // the catalogue alone stores no worn id
  ASSERT_NE(hat, nullptr);
  EXPECT_EQ(hat->id, "h1");
  EXPECT_EQ(PlayerPrefs::GetString("PELLAR.COM.GAME_BASE_KEY_MOTHER_HAT_ID"), "");
}

}  // namespace
