// The card catalogue: look-ups that fall back to the first entry, the cards of unlocked albums only,
// the chest draw on a seeded generator (no card twice, fallback to lower classes only, an empty
// 1-star pool gives nothing, chance below 100 leaves draws empty, at most one aimed missing card,
// the chance moving between classes and starting over), extra copies becoming tokens, tokens
// becoming home cards, and the checks that refuse a catalogue the game cannot use.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/Catalogue.h"
#include "data/GameData.h"
#include "home/CardResource.h"
#include "home/HomeCardDataResources.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/AssetDatabase.h"
#include "platform/engine/render/SpriteAssets.h"
#include "platform/engine/system/PlayerPrefs.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SkeletonPlayer.h"

using namespace Pellar_Tavlin::Data;
using engine::PlayerPrefs;

namespace {

// Leaves every field but the id and the star class at its default, so a card made here has no
// picture and its copy count comes from the stored state under its id.
CardData Card(const std::string& id, int32_t star) {
  CardData c;
  c._id = id;
  c._star = star;
  return c;
}

CardAlbum Album(const std::string& id, int32_t order, std::vector<CardData> cards) {
  CardAlbum a;
  a._id = id;
  a._name = id;
  a._order = order;
  a.listCardData = std::move(cards);
  return a;
}

CardChestData Chest(const std::string& id, std::vector<int32_t> ratio, std::vector<int32_t> factor, int32_t cards) {
  CardChestData c;
  c._id = id;
  // Each chest gets order 3, so a look-up by another order, such as GetChestByOrder(1), has to
  // take the fallback to the first chest.
  c._order = 3;
  c.listRatio = std::move(ratio);
  c.listFactor = std::move(factor);
  c._numCardOpen = cards;
  return c;
}

class CardResourceTest : public ::testing::Test {
 protected:
  engine::Runtime runtime;

  // The rates go into their catalogue before SupplyGameData runs, and no card catalogue exists
  // until a test calls Install.
  void SetUp() override {
    PlayerPrefs::UseInMemory();
    auto rates = std::make_unique<HomeCardDataResources>();
    rates->cardTokenExchangeCount = 250;
    // The rate is 5 tokens per star: class 1 pays 5 a copy, class 3 pays 15, class 5 pays 25. A
    // class outside 1 to 5 has no entry, which the card with star 9 relies on further down.
    for (int32_t s = 1; s <= 5; ++s) rates->listCardReward.push_back({s, 5 * s});
    Catalogue<HomeCardDataResources>::Set(std::move(rates));
    HomeCardDataResources::SupplyGameData();
  }
  // Installs albums and chests; no card aims at a missing one unless asked.
  CardResource& Install(std::vector<CardAlbum> albums, std::vector<CardChestData> chests,
                        std::vector<int32_t> aim = {-1, -1, -1, -1, -1}) {
    auto c = std::make_unique<CardResource>();
    c->listCardAlbum = std::move(albums);
    c->listCardChest = std::move(chests);
    c->listRatioCardNoHave = std::move(aim);
    // Ownership passes to the catalogue here. A later Install replaces the instance, so a
    // reference from an earlier call must not be used after it.
    Catalogue<CardResource>::Set(std::move(c));
    return CardResource::Instance();
  }
  // Keeps the order of the cards, so tests can compare the order of a pool as well as its content.
  // The pointers must not be null.
  static std::vector<std::string> Ids(const std::vector<const CardData*>& cards) {
    std::vector<std::string> ids;
    for (const CardData* c : cards) ids.push_back(c->_id);
    return ids;
  }
  // Every seed's draw, for a property that must hold whatever the generator gives.
  template <class F>
  void ForSeeds(const CardResource& cat, const std::string& chest, F check) {
    // Each seed starts a new generator, so no draw depends on the one before it, and a failing
    // seed named in the trace can be run again alone.
    for (int32_t seed = 1; seed <= 60; ++seed) {
      SCOPED_TRACE("seed " + std::to_string(seed));
      Orvek::Common::Random rand(seed);
      check(cat.ListCardUnlockChest(chest, rand));
    }
  }
};

// Albums and chests fall back to the first entry when nothing matches, but a single card does not:
// an unknown card id gives null. With empty lists there is no first entry, so the fallback itself
// gives null.
TEST_F(CardResourceTest, LookUpsFallBackToTheFirstEntryAndAnEmptyCatalogueGivesNone) {
  CardResource& cat = Install({Album("a1", 1, {Card("c1", 1)}), Album("a2", 2, {Card("c2", 2)})},
                              {Chest("small", {100, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, 2)});
  EXPECT_EQ(cat.GetCardAlbumById("a2")->_id, "a2");
  EXPECT_EQ(cat.GetCardAlbumById("nope")->_id, "a1");
  EXPECT_EQ(cat.GetCardAlbumByOrder(7)->_id, "a1");
  EXPECT_EQ(cat.GetChestById("nope")->_id, "small");
  EXPECT_EQ(cat.GetChestByOrder(1)->_id, "small");
  EXPECT_EQ(cat.GetCardById("c2")->_star, 2);
  EXPECT_EQ(cat.GetCardById("nope"), nullptr);
  CardResource& empty = Install({}, {});
  EXPECT_EQ(empty.GetCardAlbumById("a1"), nullptr);
  EXPECT_EQ(empty.GetChestByOrder(1), nullptr);
}

TEST_F(CardResourceTest, CardStateIsStoredUnderTheCardAndAlbumIds) {
  CardResource& cat = Install({Album("a1", 1, {Card("c1", 1), Card("c2", 1), Card("c3", 2)})}, {});
  // The album is const and its setters still work, because the card state lives in PlayerPrefs
  // under the ids and not in the catalogue object.
  const CardAlbum& album = cat.listCardAlbum[0];
  album.listCardData[0].NumCurrent(3);
  album.listCardData[2].IsFirstOpen(true);
  album.listCardData[2].IsCheckedNew(true);
  album.IsComplete(true);
  // The default of -1 tells a key that was never written from a stored 0.
  EXPECT_EQ(PlayerPrefs::GetInt("c1_numcurrent", -1), 3);
  EXPECT_EQ(PlayerPrefs::GetInt("c3_firstopen", -1), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("c3_ischeckednew", -1), 1);
  // The album flag is stored as the text "True", while the card flags above are stored as the
  // number 1. Changing either form would make progress already stored unreadable.
  EXPECT_EQ(PlayerPrefs::GetString("a1_iscomplete", ""), "True");
  EXPECT_EQ(album.NumCardOpen(), 1) << "three copies count once";
  // c3 has its first-open and checked-new flags set but no copy, and it still counts as not
  // collected: only the copy count decides.
  EXPECT_EQ(Ids(album.GetCardNotCollect()), (std::vector<std::string>{"c2", "c3"}));
}

// With one album unlocked, d stays out although its star matches. Owning a card takes it out of
// ListStarCardNoHave only; the last check still finds a in ListStarCard after it got a copy.
TEST_F(CardResourceTest, OnlyUnlockedAlbumsFeedTheStarPools) {
  CardResource& cat = Install({Album("a1", 1, {Card("a", 1), Card("b", 2), Card("c", 1)}),
                               Album("a2", 2, {Card("d", 1)})},
                              {});
  GameData::NumCardAlbumCurrent(1);
  EXPECT_EQ(Ids(cat.ListStarCard(1)), (std::vector<std::string>{"a", "c"}));
  cat.listCardAlbum[0].listCardData[0].NumCurrent(1);
  EXPECT_EQ(Ids(cat.ListStarCardNoHave(1)), (std::vector<std::string>{"c"}));
  GameData::NumCardAlbumCurrent(2);
  EXPECT_EQ(Ids(cat.ListStarCard(1)), (std::vector<std::string>{"a", "c", "d"}));
}

TEST_F(CardResourceTest, AChestOfEightNeverGivesACardTwiceAndStoresNothing) {
  std::vector<CardData> cards;
  // Twelve cards over five classes give classes 1 and 2 three cards each and classes 3 to 5 two
  // each. No class can fill eight draws alone, so a full chest has to mix classes.
  for (int i = 0; i < 12; ++i) cards.push_back(Card("c" + std::to_string(i), 1 + i % 5));
  CardResource& cat = Install({Album("a1", 1, cards), Album("locked", 2, {Card("x", 1)})},
                              {Chest("gold", {20, 20, 20, 20, 20}, {5, 5, 5, 5, 5}, 8)}, {50, 50, 50, 50, 50});
  GameData::NumCardAlbumCurrent(1);
  bool someFull = false;
  ForSeeds(cat, "gold", [&](const std::vector<const CardData*>& got) {
    // Fewer than eight is allowed, because a draw that finds no unused card in its class or below
    // gives nothing.
    EXPECT_LE(got.size(), 8u);
    const std::vector<std::string> ids = Ids(got);
    EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), ids.size());
    for (const std::string& id : ids) EXPECT_NE(id, "x") << "a locked album gives nothing";
    someFull = someFull || got.size() == 8;
  });
  // Without this the test would also pass if each draw came back empty.
  EXPECT_TRUE(someFull);
  // Drawing only chooses cards. Adding the copies is left to the caller, so the counts must still
  // be 0 after sixty draws.
  for (const CardData& c : cat.listCardAlbum[0].listCardData) EXPECT_EQ(c.NumCurrent(), 0);
}

TEST_F(CardResourceTest, AnEmptyClassFallsBackToLowerClassesOnlyAndAnEmptyOneStarPoolGivesNothing) {
  struct Case {
    const char* what;
    std::vector<CardData> cards;
    std::vector<int32_t> ratio;
    std::set<std::string> allowed;  // what a draw may give
    bool someCard;                  // some seed gives a card
  };
  // The first case also allows "one": a roll of 0 lands on the one-star class even when its chance
  // is 0, as the ratio test further down shows. In the other two cases that same roll meets an
  // empty one-star pool and gives nothing.
  const Case cases[] = {
      {"five stars asked, three stars is the nearest lower class", {Card("one", 1), Card("three", 3)},
       {0, 0, 0, 0, 100}, {"three", "one"}, true},
      {"three stars asked, only five-star cards: never a higher class", {Card("five", 5)}, {0, 0, 100, 0, 0}, {}, false},
      {"one star asked with no one-star card", {Card("two", 2), Card("three", 3)}, {100, 0, 0, 0, 0}, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // One card per chest keeps the result free of chance moved by an earlier draw, and the default
    // aim of -1 keeps missing cards from being preferred.
    CardResource& cat = Install({Album("a1", 1, c.cards)}, {Chest("k", c.ratio, {0, 0, 0, 0, 0}, 1)});
    GameData::NumCardAlbumCurrent(1);
    bool any = false;
    ForSeeds(cat, "k", [&](const std::vector<const CardData*>& got) {
      for (const std::string& id : Ids(got)) EXPECT_TRUE(c.allowed.count(id)) << id;
      any = any || !got.empty();
    });
    // Checked in both directions: the first case must give a card for some seed, the other two
    // must give none for any of the sixty.
    EXPECT_EQ(any, c.someCard);
  }
}

TEST_F(CardResourceTest, ChanceBelowAHundredLeavesSomeDrawsEmpty) {
  std::vector<CardData> cards;
  for (int i = 0; i < 10; ++i) cards.push_back(Card("c" + std::to_string(i), 1));
  CardResource& cat = Install({Album("a1", 1, cards)}, {Chest("k", {10, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, 8)});
  GameData::NumCardAlbumCurrent(1);
  size_t total = 0;
  ForSeeds(cat, "k", [&](const std::vector<const CardData*>& got) { total += got.size(); });
  EXPECT_GT(total, 0u);
  // Sixty chests of eight make 480 draws. Rolls 0 to 10 reach the class and higher ones miss,
  // which gives about 53 cards; the limit of 120 leaves wide room for the generator.
  EXPECT_LT(total, 60u * 8u / 4u) << "about one draw in nine reaches a class";
}

TEST_F(CardResourceTest, OneDrawPerChestAimsAtAMissingCard) {
  std::vector<CardData> cards;
  for (int i = 0; i < 8; ++i) cards.push_back(Card("own" + std::to_string(i), 1));
  cards.push_back(Card("missing1", 1));
  cards.push_back(Card("missing2", 1));
  CardResource& cat = Install({Album("a1", 1, cards)}, {Chest("k", {100, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, 1),
                                                        Chest("k2", {100, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, 2)},
                              {100, 100, 100, 100, 100});
  GameData::NumCardAlbumCurrent(1);
  // The eight "own" cards come first in the album and get a copy each, so only the two missing
  // ones at the end can satisfy an aimed draw.
  for (int i = 0; i < 8; ++i) cat.listCardAlbum[0].listCardData[static_cast<size_t>(i)].NumCurrent(1);
  ForSeeds(cat, "k", [&](const std::vector<const CardData*>& got) {
    // An assertion that stops the check, since the next line indexes the first card.
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0]->NumCurrent(), 0) << "an aimed draw takes a missing card";
  });
  // Two cards are missing, so a second aimed draw would find one as well and the second card would
  // never be an owned one. Seeing an owned card there for some seed proves that the aim is used up
  // by the first draw.
  bool secondOwned = false;
  ForSeeds(cat, "k2", [&](const std::vector<const CardData*>& got) {
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0]->NumCurrent(), 0);
    secondOwned = secondOwned || got[1]->NumCurrent() > 0;
  });
  EXPECT_TRUE(secondOwned) << "after the aimed draw the pool's first card comes, owned or not";
}

// Drives ChestDrawRatio with fixed rolls and no generator. Pick gives the first class whose
// running sum reaches the roll, and MoveFrom marks a class as drawn and hands its chance to
// classes not drawn yet.
TEST_F(CardResourceTest, ChanceMovesFromTheDrawnClassAndStartsOverOnceAllWereDrawn) {
  const CardChestData chest = Chest("k", {100, 0, 0, 0, 0}, {0, 30, 30, 30, 30}, 8);
  ChestDrawRatio r;
  r.Start(chest);
  EXPECT_EQ(r.Pick(0), 0);
  EXPECT_EQ(r.Pick(99), 0);
  r.MoveFrom(0, chest);
  // Class 0 has 100 to give: 30 each to classes 1, 2 and 3 leaves 10, which is less than the next
  // factor of 30, so class 4 gets just those 10.
  EXPECT_EQ(std::vector<int32_t>(r.ratio, r.ratio + 5), (std::vector<int32_t>{0, 30, 30, 30, 10}))
      << "each factor while enough is left, then the rest";
  EXPECT_EQ(r.Pick(0), 0) << "a roll of 0 lands on the first class even at 0";
  // The running sums are now 0, 30, 60, 90 and 100. A roll of 45 is past 30 and within 60, so it
  // lands on index 2; 100 is reached only by the last class.
  EXPECT_EQ(r.Pick(45), 2);
  EXPECT_EQ(r.Pick(100), 4);
  for (int32_t s : {1, 2, 3}) r.MoveFrom(s, chest);
  // Class 1 gives its 30 to class 2, making 60. Class 2 gives 30 each to classes 3 and 4, making
  // 60 and 40. Class 3 gives 30 to class 4, the only one not drawn, and keeps the other 30.
  EXPECT_EQ(std::vector<int32_t>(r.ratio, r.ratio + 5), (std::vector<int32_t>{0, 0, 0, 30, 70}))
      << "a factor moves only while more than it is left; then the rest moves";
  r.MoveFrom(4, chest);
  EXPECT_EQ(std::vector<int32_t>(r.ratio, r.ratio + 5), (std::vector<int32_t>{100, 0, 0, 0, 0}))
      << "every class drawn: the marks clear and the chest's table starts over";
  EXPECT_FALSE(r.drawn[0]);
  const CardChestData below = Chest("low", {10, 20, 0, 0, 0}, {0, 0, 0, 0, 0}, 1);
  // Start also serves for reuse: it loads the new chest's table over the old numbers. The chances
  // add up to 30, so a roll of 31 finds no class.
  r.Start(below);
  EXPECT_EQ(r.Pick(31), -1) << "a roll past the sum gives nothing";
}

TEST_F(CardResourceTest, ExtraCopiesBecomeTokensAtTheirClassRateAndTokensBecomeHomeCards) {
  CardResource& cat = Install({Album("a1", 1, {Card("one", 1), Card("three", 3), Card("odd", 9)})}, {});
  const std::vector<CardData>& cards = cat.listCardAlbum[0].listCardData;
  cards[0].NumCurrent(4);
  // One copy is kept, so three of the four are exchanged: 3 times 5 gives 15.
  EXPECT_EQ(CardResource::ExchangeExtraCopies(cards[0]), 15) << "4 copies at 5 a copy";
  EXPECT_EQ(cards[0].NumCurrent(), 1);
  EXPECT_EQ(GameData::CardTokenCount(), 15);
  EXPECT_EQ(CardResource::ExchangeExtraCopies(cards[0]), 0) << "one copy stays";
  cards[2].NumCurrent(3);
  EXPECT_EQ(CardResource::ExchangeExtraCopies(cards[2]), 0) << "a class without a rate gives no tokens";
  // The extra copies are gone even though the class pays nothing for them, so a missing rate costs
  // the player those copies.
  EXPECT_EQ(cards[2].NumCurrent(), 1);

  struct Step {
    int32_t before, add, homeCards, tokens;
  };
  // Each 250 tokens become one home card and the rest stays: 249 + 5 = 254 gives one card and 4
  // tokens, 1000 gives four cards and none left, 15 is too few for a card.
  for (const Step& s : {Step{249, 5, 1, 4}, Step{0, 1000, 4, 0}, Step{10, 5, 0, 15}}) {
    SCOPED_TRACE(std::to_string(s.before) + " + " + std::to_string(s.add));
    GameData::HomeCardCount(0);
    // Sets the balance outright, replacing what the exchanges above left behind; the conversion is
    // checked on the UpdateCardTokenCount call that follows.
    GameData::CardTokenCount(s.before);
    GameData::UpdateCardTokenCount(s.add);
    EXPECT_EQ(GameData::HomeCardCount(), s.homeCards);
    EXPECT_EQ(GameData::CardTokenCount(), s.tokens);
  }
}

TEST_F(CardResourceTest, UnopenedChestsAreStored) {
  GameData::NumChest1Open(3);
  GameData::NumChest3Open(1);
  EXPECT_EQ(PlayerPrefs::GetInt("PELLAR.COM.GAME_BASE_KEY_NUM_CHEST_1_OPEN", 0), 3);
  EXPECT_EQ(PlayerPrefs::GetInt("PELLAR.COM.GAME_BASE_KEY_NUM_CHEST_3_OPEN", 0), 1);
  // Chest 2 was never written and reads as 0, so the counters of the three chests do not share a
  // key.
  EXPECT_EQ(GameData::NumChest2Open(), 0);
}

// Catalogue files: the shipped ones pass their checks; each broken fixture is refused with a
// message naming the file and the entry.
class CardCatalogueCheckTest : public ::testing::Test {
 protected:
  engine::Runtime runtime;
  engine::ComponentRegistry registry;  // its own, so it never meets the screen tests' registrations

  void SetUp() override {
    // The component types have to be registered before a database loads anything, because each
    // AssetDatabase in these tests works with this registry.
    engine::RegisterEngineComponents(registry);
    skeleton::RegisterSkeletonComponents(registry);
    engine::Sprites::SetRoot(NESTWICK_ASSETS_DIR);
    skeleton::SkeletonDataAssets::SetRoot(NESTWICK_ASSETS_DIR);
  }
  // Gives an empty text for a sound catalogue and a message otherwise. A failed load becomes a
  // message too, so a missing file cannot pass as a sound one and the test output says why it
  // failed.
  template <class T>
  std::string CheckOf(const std::string& root, const std::string& path) {
    engine::AssetDatabase db(root, registry);
    auto loaded = db.Load<T>(path);
    if (!loaded) return "load failed: " + loaded.error;
    return T::Check(*loaded.value);
  }
};

TEST_F(CardCatalogueCheckTest, TheShippedCataloguesAreSound) {
  EXPECT_EQ(CheckOf<CardResource>(NESTWICK_ASSETS_DIR, CardResource::path), "");
  EXPECT_EQ(CheckOf<HomeCardDataResources>(NESTWICK_ASSETS_DIR, HomeCardDataResources::path), "");
  engine::AssetDatabase db(NESTWICK_ASSETS_DIR, registry);
  auto shipped = db.Load<CardResource>(CardResource::path);
  ASSERT_TRUE(shipped);
  // These limits are about content and come on top of Check: at least four albums with 9 to 12
  // cards each, and a picture on each card.
  EXPECT_GE(shipped.value->listCardAlbum.size(), 4u);
  for (const CardAlbum& a : shipped.value->listCardAlbum) {
    SCOPED_TRACE(a._id);
    EXPECT_GE(a.listCardData.size(), 9u);
    EXPECT_LE(a.listCardData.size(), 12u);
    for (const CardData& c : a.listCardData) EXPECT_TRUE(c._image) << c._id << " has a picture";
  }
}

TEST_F(CardCatalogueCheckTest, BrokenCataloguesAreRefusedWithALocatedMessage) {
  const std::string root = std::string(NESTWICK_TEST_DIR) + "/fixtures";
  struct Case {
    const char* file;
    const char* expected;
  };
  // The duplicate is reported at its second place, the first card of the second album, so ids must
  // be unique across albums. Copy counts are stored under the card id alone, and two cards with
  // one id would share them.
  for (const Case& c : {Case{"CardResourceFourAimRatios", "listRatioCardNoHave needs 5 entries"},
                        Case{"CardResourceTwiceTheSameCard", "listCardAlbum[1].listCardData[0]._id 'c1'"},
                        Case{"CardResourceSmallChestTooFull", "listCardChest[0]._numCardOpen 3"}}) {
    SCOPED_TRACE(c.file);
    // Looks for a part of the message only, so the wording around the entry and its value can
    // change without breaking the test.
    EXPECT_NE(CheckOf<CardResource>(root, c.file).find(c.expected), std::string::npos)
        << CheckOf<CardResource>(root, c.file);
  }
  const std::string rates = CheckOf<HomeCardDataResources>(root, "HomeCardDataResourcesNoFourStar");
  EXPECT_NE(rates.find("no entry for star class 4"), std::string::npos) << rates;
}

}  // namespace
