// The pet collection: neutral answers for unknown ids, stored pet state under each guid, step
// costs, the badge, and which pet's egg a level offers.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/Catalogue.h"
#include "data/GameData.h"
#include "home/PetCollection.h"
#include "platform/engine/Engine.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/system/PlayerPrefs.h"

using namespace Pellar_Tavlin::Data;
using engine::PlayerPrefs;

namespace {

// Checks the static pet queries and setters against a small catalogue built by hand and the
// preferences behind them. A test installs its pets, weight rows and cost tables through Pets,
// drives PetCollection, then reads back its answers or the raw PlayerPrefs keys. Egg picks are
// random, so Picks gathers the outcomes of many seeds into a set to compare with the eggs that may
// come up. Catalogue and preferences are shared state: Pets renews only the first, so a test with
// several cases clears the second itself.
class PetCollectionTest : public ::testing::Test {
 protected:
  engine::Runtime runtime;

  void Pets(std::vector<std::vector<int32_t>> rows, int count = 3) {
    auto c = std::make_unique<PetCollection>();
    for (int i = 0; i < count; ++i) c->petInfos.push_back(PetData{i, "pet" + std::to_string(i), 3});
    for (auto& r : rows) c->rateCollection.push_back(rateInfo{r});
    // The cost encodes its place: a step taken at level L with segment s costs 10 * L + s, so
    // level 2, segment 3 reads 23 from costUpgradeLevel3. A wrong table or index shows in the
    // number.
    for (int s = 0; s < 10; ++s) {
      c->costUpgradeLevel2.push_back(10 + s);
      c->costUpgradeLevel3.push_back(20 + s);
      c->costUpgradeLevel4.push_back(30 + s);
      c->costUpgradeLevel5.push_back(40 + s);
    }
    Catalogue<PetCollection>::Set(std::move(c));
  }
  // Fixed seeds make the set repeatable. All draws share one catalogue, so a weight that the first
  // pick moves is already moved for the rest.
  std::set<int32_t> Picks() {
    std::set<int32_t> seen;
    for (int seed = 0; seed < 200; ++seed) {
      engine::Random::InitState(seed);
      seen.insert(PetCollection::PickRandomEggCollect());
    }
    return seen;
  }
};

TEST_F(PetCollectionTest, PetStateIsStoredUnderTheGuidAndUnknownIdsGiveNeutralValues) {
  Pets({{100, 0, 0}});
  EXPECT_EQ(PetCollection::GetLevelAndSegement(1), std::make_pair(1, 0));  // a fresh pet is level 1
  PetCollection::SetLevelAndSegement(1, 3, 7);
  PetCollection::UnlockPet(1);
  PetCollection::AddEggShard(1, 2);
  // The second call shows that pieces add up, 2 + 2 = 4, and do not replace the count.
  PetCollection::AddEggShard(1, 2);
  EXPECT_EQ(PlayerPrefs::GetInt("pet1_level", 0), 3);
  EXPECT_EQ(PlayerPrefs::GetInt("pet1_numsegment", 0), 7);
  EXPECT_EQ(PlayerPrefs::GetString("pet1_ishave"), "True");
  EXPECT_EQ(PlayerPrefs::GetInt("pet1_numEggCurrent", 0), 4);
  EXPECT_TRUE(PetCollection::IsAvaiableClaim(1));

  // Three pets have the ids 0 to 2, so these are one below, one past the end and far outside.
  for (int32_t unknown : {-1, 3, 42}) {
    SCOPED_TRACE(unknown);
    PetCollection::AddEggShard(unknown, 5);
    EXPECT_EQ(PetCollection::GetLevel(unknown), 0);
    EXPECT_EQ(PetCollection::GetSegment(unknown), 0);
    EXPECT_EQ(PetCollection::GetLevelAndSegement(unknown), std::make_pair(0, 0));
    EXPECT_EQ(PetCollection::CurrentNumberShard(unknown), 0);
    EXPECT_EQ(PetCollection::GetNumberEggNeedToBreak(unknown), 0);
    EXPECT_FALSE(PetCollection::IsUnlocked(unknown));
    EXPECT_FALSE(PetCollection::IsAvaiableClaim(unknown));
    // GetPetData answers an unknown id with the first pet, not null, so a result does not prove
    // that the id exists.
    EXPECT_EQ(PetCollection::GetPetData(unknown)->guid, "pet0");
  }
}

TEST_F(PetCollectionTest, StepCostsComeFromTheLevelsTableAndAnythingElseCosts5000) {
  Pets({{100, 0, 0}});
  struct Case {
    int level, segment, cost;
  } cases[] = {{1, 0, 10}, {1, 9, 19}, {2, 3, 23}, {4, 9, 49}, {5, 0, 5000}, {0, 0, 5000}, {1, 10, 5000}, {3, -1, 5000}};
  for (const Case& c : cases)
    EXPECT_EQ(PetCollection::GetCostUpgrade(c.level, c.segment), c.cost) << c.level << "/" << c.segment;
}

TEST_F(PetCollectionTest, ThePetLookFallsBackToTheFirstOutsideTheList) {
  Pets({{100, 0, 0}});
  EXPECT_EQ(PetCollection::GetSkeletonPet(0), nullptr);  // no looks at all
  // Copying the catalogue first keeps its pets and costs while the looks are added.
  auto c = std::make_unique<PetCollection>(PetCollection::Instance());
  for (const char* n : {"a", "b", "c"}) c->petDataAssets.push_back(std::make_shared<skeleton::SkeletonDataAsset>(n, nullptr));
  Catalogue<PetCollection>::Set(std::move(c));
  EXPECT_EQ(PetCollection::GetSkeletonPet(2)->name(), "c");
  EXPECT_EQ(PetCollection::GetSkeletonPet(-1)->name(), "a");
  EXPECT_EQ(PetCollection::GetSkeletonPet(3)->name(), "a");
}

TEST_F(PetCollectionTest, TheBadgeShowsForAPetReadyToHatchOrAnAffordableStep) {
  Pets({{100, 0, 0}});
  EXPECT_FALSE(PetCollection::HasNotification());
  PetCollection::AddEggShard(2, 3);  // 3 of 3 pieces, no coins
  EXPECT_TRUE(PetCollection::HasNotification());
  PetCollection::UnlockPet(2);
  PetCollection::SetLevelAndSegement(2, 2, 4);  // next step costs 24
  GameData::CoinCurrent(23);
  EXPECT_FALSE(PetCollection::HasNotification());
  GameData::CoinCurrent(24);
  EXPECT_TRUE(PetCollection::HasNotification());
  // Level 5 has no further step. Pets 0 and 1 could afford theirs, 10 of 24 coins, but they are
  // not owned and so do not raise the badge.
  PetCollection::SetLevelAndSegement(2, 5, 0);
  EXPECT_FALSE(PetCollection::HasNotification());
  EXPECT_TRUE(PetCollection::IsCanUpgrage());  // pets 0 and 1 are still level 1
}

TEST_F(PetCollectionTest, TheEggOfferedFollowsTheWeightsOfTheUnfinishedPets) {
  struct Case {
    const char* what;
    std::vector<std::vector<int32_t>> rows;
    std::vector<int> owned, ready;
    std::set<int32_t> possible;
  } cases[] = {
      {"nothing owned", {{60, 30, 10}, {0, 70, 30}, {0, 0, 100}}, {}, {}, {0, 1, 2}},
      {"pet 0 owned: row 1", {{60, 30, 10}, {0, 70, 30}, {0, 0, 100}}, {0}, {}, {1, 2}},
      {"pet 1 ready: its weight moves to pet 0", {{50, 30, 20}, {0, 70, 30}, {0, 0, 100}}, {}, {1}, {0, 2}},
      {"every pet finished", {{60, 30, 10}, {0, 70, 30}, {0, 0, 100}}, {0, 2}, {1}, {-1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Ownership and pieces live in the preferences, so without this a pet owned in one case would
    // change the row used in the next.
    PlayerPrefs::DeleteAll();
    Pets(c.rows);
    for (int p : c.owned) PetCollection::UnlockPet(p);
    for (int p : c.ready) PetCollection::AddEggShard(p, 3);
    EXPECT_EQ(Picks(), c.possible);
  }
}

TEST_F(PetCollectionTest, AMovedWeightStaysInTheRowInMemory) {
  Pets({{50, 30, 20}, {0, 70, 30}, {0, 0, 100}});
  PetCollection::AddEggShard(1, 3);
  // Called for its effect on row 0, not for the result: pet 1's 30 goes to pet 0, 50 + 30 = 80,
  // and its own cell becomes 0, so the sum stays 100.
  PetCollection::PickRandomEggCollect();
  EXPECT_EQ(PetCollection::Instance().rateCollection[0].rateCollectPet, (std::vector<int32_t>{80, 0, 20}));
}

TEST_F(PetCollectionTest, MissingWeightRowsOfferNoEggAndSayWhere) {
  Pets({{100, 0, 0}});
  // With pet 0 owned the pick needs row 1, but only row 0 is installed.
  PetCollection::UnlockPet(0);
  std::vector<std::string> errors;
  engine::Log::SetSink([&](engine::LogLevel l, const std::string& m) {
    if (l == engine::LogLevel::Error) errors.push_back(m);
  });
  EXPECT_EQ(PetCollection::PickRandomEggCollect(), -1);
  // The sink refers to the local list of errors, so it must be removed before the test returns.
  engine::Log::SetSink(nullptr);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("row 1"), std::string::npos) << errors[0];
}

}  // namespace
