// The decor catalogue: the first start, the stored progress keys, the item lookups (none out of
// range), the choice of the items that drop pieces (only items still missing pieces) and the
// tutorial and gift operations.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/Catalogue.h"
#include "data/GameData.h"
#include "home/DecorResource.h"
#include "platform/engine/Engine.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/system/PlayerPrefs.h"

using namespace Pellar_Tavlin::Data;
using engine::PlayerPrefs;

namespace {

// A list of n upgrade entries covers levels 0 to n - 1, and level l costs 100 times l: four
// entries make level 3 the maximum, at a price of 300. Piece ids count from 0, such as "window_p1"
// for the second piece.
DecorData Item(const std::string& id, int pieces, int levels, const std::string& name = "") {
  DecorData d;
  d.id = id;
  d.decorName = name.empty() ? id : name;
  for (int p = 0; p < pieces; ++p) d.puzzles.push_back(Puzzle{nullptr, id + "_p" + std::to_string(p)});
  for (int l = 0; l < levels; ++l) d.upgrades.push_back(UpgradeDecorData{nullptr, nullptr, 100 * l});
  return d;
}

class DecorResourceTest : public ::testing::Test {
 protected:
  engine::Runtime runtime;

  void SetUp() override {
    auto c = std::make_unique<DecorResource>();
    DecorSource living;
    living.id = "living";
    // The tests use these positions as numbers: 0 is the window, 1 the sofa, 2 the lamp and 3 the
    // rug. The lamp has no pieces, so it counts as full from the start.
    living.decorDatas = {Item("window", 2, 4, "Window"), Item("sofa", 3, 5), Item("lamp", 0, 3), Item("rug", 1, 6)};
    DecorSource garden;
    garden.id = "garden";
    garden.decorDatas = {Item("pond", 2, 3)};
    c->decorSources = {living, garden};
    Catalogue<DecorResource>::Set(std::move(c));
  }
  DecorResource& Decor() { return DecorResource::Instance(); }
  // Dereferences without a check, and GetDecorByIndex gives null outside the list, so the index
  // must be a valid one.
  const DecorData& At(int i) { return *Decor().GetDecorByIndex(i); }
};

TEST_F(DecorResourceTest, TheFirstStartSelectsAndUnlocksTheFirstRoomOnce) {
  EXPECT_FALSE(Decor().decorSources[0].IsUnlock());
  Decor().Init();
  EXPECT_EQ(GameData::IDDecorCurrent(), "living");
  EXPECT_EQ(GameData::IDDecorSellectCurrent(), "living");
  EXPECT_EQ(PlayerPrefs::GetInt("DECOR_SOURCE_IS_UNLOCKliving", 0), 1);
  // Stands for a choice made after the first start. The second Init must leave it alone, and it
  // must not unlock the garden just because that room is selected.
  GameData::IDDecorSellectCurrent("garden");
  Decor().Init();
  EXPECT_EQ(GameData::IDDecorSellectCurrent(), "garden");
  EXPECT_FALSE(Decor().decorSources[1].IsUnlock());
}

TEST_F(DecorResourceTest, ProgressLivesUnderTheItemAndPieceIds) {
  const DecorData& window = At(0);
  EXPECT_EQ(window.Level(), 0);
  // The two levels have different defaults when nothing is stored: Level reads 0, while
  // LevelCurrent reads the maximum, 3 for four entries.
  EXPECT_EQ(window.LevelCurrent(), 3);  // never stored: the maximum
  window.puzzles[1].IsHas(true);
  EXPECT_EQ(PlayerPrefs::GetString("window_p1-has"), "True");
  EXPECT_EQ(window.PuzzleCount(), 1);
  EXPECT_FALSE(window.IsFull());
  EXPECT_TRUE(At(2).IsFull());  // no pieces at all

  struct Case {
    int level;
    const char* key;
  } cases[] = {{0, "window-showed0"}, {1, "window-showed"}, {3, "window-showed3"}};
  // The shown flag belongs to a level, not to the item. Level 1 has the key without a number, so
  // making the keys uniform would lose flags already stored. The level has to be set first,
  // because it decides which key IsSHowed writes.
  for (const Case& c : cases) {
    window.Level(c.level);
    window.IsSHowed(true);
    EXPECT_EQ(PlayerPrefs::GetString(c.key), "True") << c.level;
  }
  window.Level(1);
  // One call raises both stored levels, from 1 to 2 here, so the level shown follows the level
  // reached.
  window.UpgradeLevel();
  EXPECT_EQ(PlayerPrefs::GetInt("window-level", 0), 2);
  EXPECT_EQ(PlayerPrefs::GetInt("window-level_current", 0), 2);
}

TEST_F(DecorResourceTest, UpgradeEntriesFollowTheLevelAndGiveNoneOutsideTheList) {
  const DecorData& window = At(0);  // four entries: levels 0 to 3
  window.Level(1);
  // Compares addresses: the result points into the item's own upgrade list and is not a copy of
  // the entry.
  EXPECT_EQ(window.UpgradeDecorDataCurrent(), &window.upgrades[1]);
  EXPECT_EQ(window.UpgradeDecorDataNext(), &window.upgrades[2]);
  window.Level(3);  // at the maximum the shown level decides; unstored, the maximum
  EXPECT_TRUE(window.IsMax());
  EXPECT_EQ(window.UpgradeDecorDataCurrent(), &window.upgrades[3]);
  EXPECT_EQ(window.UpgradeDecorDataNext(), nullptr);
  window.LevelCurrent(2);
  EXPECT_EQ(window.UpgradeDecorDataCurrent(), &window.upgrades[2]);
  // Four entries end at index 3, so 7 and 9 are both outside. The answer is null and not the last
  // entry, which callers have to be ready for.
  window.Level(7);  // stored progress beyond the catalogue (content shrank)
  window.LevelCurrent(9);
  EXPECT_EQ(window.UpgradeDecorDataCurrent(), nullptr);
  EXPECT_EQ(window.UpgradeDecorDataNext(), nullptr);
}

TEST_F(DecorResourceTest, LookupsFallBackAsTheCatalogueSays) {
  // 4 is the first index past the living room's four items. Negative indexes are refused in the
  // same way and do not count from the end.
  for (int index : {-1, 4, 99, -7}) EXPECT_EQ(Decor().GetDecorByIndex(index), nullptr) << index;
  EXPECT_EQ(Decor().GetDecorByIndex(3)->id, "rug");
  EXPECT_EQ(Decor().GetDecorByID("gone")->id, "window");  // first item
  EXPECT_EQ(Decor().DecorSourceCurrent()->id, "living");  // no room stored: the first
  GameData::IDDecorCurrent("garden");
  EXPECT_EQ(Decor().GetDecorByID("pond")->id, "pond");
  EXPECT_EQ(Decor().decorSources[0].GetDecorByName("Window")->id, "window");
  // The name look-up respects upper and lower case and gives null when nothing matches, unlike
  // GetDecorByID, which falls back to the first item.
  EXPECT_EQ(Decor().decorSources[0].GetDecorByName("window"), nullptr);
}

TEST_F(DecorResourceTest, TheRandomPickChoosesOnlyItemsStillMissingPieces) {
  At(1).UnlockAllPuzzle();  // sofa full; lamp full (no pieces); window and rug missing pieces
  std::set<int> seen;
  for (int seed = 0; seed < 40; ++seed) {
    engine::Random::InitState(seed);
    // -1 means that nothing is chosen. Both indexes are cleared for each seed, as the pick would
    // otherwise return the choice it already has.
    GameData::RandomDecorIndexCurrent(-1);
    GameData::RandomDecorIndexOther(-1);
    const std::vector<const DecorData*> picked = Decor().GetRandomDecor();
    ASSERT_EQ(picked.size(), 2u) << seed;
    const int current = GameData::RandomDecorIndexCurrent(), other = GameData::RandomDecorIndexOther();
    // Only the window and the rug qualify, so each pick has to contain both, in either order, and
    // never the same item twice.
    EXPECT_NE(current, other);
    for (int i : {current, other}) {
      EXPECT_TRUE(i == 0 || i == 3) << "seed " << seed << " picked " << i;
      seen.insert(i);
    }
    EXPECT_EQ(picked[0], &At(current));
    EXPECT_EQ(picked[1], &At(other));
  }
  EXPECT_EQ(seen, (std::set<int>{0, 3}));

  // The choice is kept while the current index is set.
  const int kept = GameData::RandomDecorIndexCurrent();
  // The kept item now has all its pieces and would not qualify for a new choice. It is still
  // returned, because the stored index is not checked against the pieces again.
  At(kept).UnlockAllPuzzle();
  EXPECT_EQ(Decor().GetRandomDecor()[0], &At(kept));
}

TEST_F(DecorResourceTest, TheRandomPickWithOneOrNoItemMissingPieces) {
  At(1).UnlockAllPuzzle();
  At(3).UnlockAllPuzzle();
  ASSERT_EQ(Decor().GetRandomDecor().size(), 1u);
  EXPECT_EQ(GameData::RandomDecorIndexCurrent(), 0);
  // With a single candidate the second place stays at -1 and the list has one entry, so callers
  // must not count on two.
  EXPECT_EQ(GameData::RandomDecorIndexOther(), -1);

  At(0).UnlockAllPuzzle();
  // Clearing the index forces a new choice; with it still at 0 the window would be returned
  // although it is full.
  GameData::RandomDecorIndexCurrent(-1);
  EXPECT_TRUE(Decor().GetRandomDecor().empty());
  EXPECT_EQ(GameData::RandomDecorIndexCurrent(), -1);
  EXPECT_FALSE(PlayerPrefs::HasKey("PELLAR.COM.GAME_BASE_KEY_RANDOM_DECOR_INDEX_OTHER"));
}

TEST_F(DecorResourceTest, ARandomPieceIsAMissingOneOrABlankPiece) {
  const DecorData& sofa = At(1);
  sofa.puzzles[0].IsHas(true);
  sofa.puzzles[2].IsHas(true);
  for (int seed = 0; seed < 10; ++seed) {
    engine::Random::InitState(seed);
    // Pieces 0 and 2 are owned, which leaves one possible answer for each seed. Once that is owned
    // too, the checks below get a blank piece and no failure.
    EXPECT_EQ(sofa.GetRandom().id, "sofa_p1");
  }
  sofa.puzzles[1].IsHas(true);
  EXPECT_EQ(sofa.GetRandom().id, "");
  EXPECT_EQ(sofa.GetRandom().icon, nullptr);
}

TEST_F(DecorResourceTest, UpgradesTutorialAndTheGiftOfEveryRoom) {
  At(2).Level(2);  // the lamp (no pieces) is at its maximum
  const DecorData& sofa = At(1);
  sofa.UnlockAllPuzzle();
  sofa.Level(1);
  GameData::CoinCurrent(199);
  // The window and the rug would cost only 100 for their first level, within the 199 coins. The
  // answer is still no, so items that miss pieces do not count, and the sofa's 200 decides.
  EXPECT_FALSE(Decor().CanUpgrade());  // level 2 costs 200
  GameData::CoinCurrent(200);
  EXPECT_TRUE(Decor().CanUpgrade());

  EXPECT_FALSE(Decor().IsShowTurtorialSwitch());
  // The garden's pond has three entries, so level 2 is its maximum. That turns the answer to yes,
  // until the stored flag says the tutorial has been shown.
  Decor().decorSources[1].decorDatas[0].Level(2);  // the garden's only item at its maximum
  EXPECT_TRUE(Decor().IsShowTurtorialSwitch());
  GameData::IsShowTutorialSwitchDecor(true);
  EXPECT_FALSE(Decor().IsShowTurtorialSwitch());

  GameData::RandomDecorIndexCurrent(2);
  // Set to 2 just before, the pending pick must be cleared here, since no item misses pieces
  // afterwards. The last room becomes both the current and the selected one.
  Decor().UnlockAllRoom();
  EXPECT_EQ(GameData::RandomDecorIndexCurrent(), -1);
  EXPECT_EQ(GameData::IDDecorCurrent(), "garden");
  EXPECT_EQ(GameData::IDDecorSellectCurrent(), "garden");
  for (const DecorSource& room : Decor().decorSources) {
    EXPECT_TRUE(room.IsUnlock() && room.IsShowed() && room.IsShowedCutScene()) << room.id;
    for (const DecorData& d : room.decorDatas) {
      EXPECT_TRUE(d.IsFull()) << d.id;
      // Items at level 0 are raised to at least 1. The sofa at 1, the lamp at 2 and the pond at 2
      // already meet this.
      EXPECT_GE(d.Level(), 1) << d.id;
      EXPECT_TRUE(d.IsSHowed()) << d.id;
    }
  }
  EXPECT_EQ(Decor().decorSources[1].decorDatas[0].Level(), 2);  // levels above 0 are kept
}

}  // namespace
