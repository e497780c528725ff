// The catalogues the game ships load through their field tables without an error and keep the rules
// the game relies on: enough items per slot, ids unique across every catalogue (they are store
// keys), every skin name present in its skeleton, and the decor and pet tables' shapes.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "home/DecorResource.h"
#include "home/PetCollection.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/AssetDatabase.h"
#include "platform/engine/render/SpriteAssets.h"
#include "platform/skeleton/Skeleton.h"
#include "ui/PlayerSkin.h"
#include "ui/SkinDaughterResources.h"
#include "ui/SkinPinResources.h"
#include "ui/SkinResources.h"

using namespace Pellar_Tavlin::Data;
using Pellar_Tavlin::Common::EClotherType;

namespace {

// Each test gets a fresh database over the game's assets and reads its catalogues through Load,
// which turns load errors and missing files into test failures. Unique collects the ids seen so
// far in one set, so every catalogue a test passes through it is compared with the others of that
// same test. GoogleTest builds a new fixture for each test, so the set starts empty again. Skin
// names are checked against skeletons that Skeleton finds by name.
class ShippedCataloguesTest : public ::testing::Test {
 protected:
  engine::Runtime runtime;
  engine::ComponentRegistry registry;
  std::unique_ptr<engine::AssetDatabase> db;
  std::set<std::string> ids;

  void SetUp() override {
    engine::RegisterEngineComponents(registry);
    skeleton::RegisterSkeletonComponents(registry);
    RegisterOutfitComponents(registry);
    // Sprites and skeleton data have static roots of their own, set apart from the path handed to
    // the database; Skeleton looks names up through the second one.
    engine::Sprites::SetRoot(NESTWICK_ASSETS_DIR);
    skeleton::SkeletonDataAssets::SetRoot(NESTWICK_ASSETS_DIR);
    db = std::make_unique<engine::AssetDatabase>(NESTWICK_ASSETS_DIR, registry);
  }
  // The failures here are non-fatal because the fatal GoogleTest macros need a void function. A
  // catalogue that loads with an error is still returned, so the caller's checks go on and report
  // what else is wrong with it.
  template <class T>
  const T& Load(const char* path) {
    auto result = db->Load<T>(path);
    EXPECT_TRUE(result.error.empty()) << result.error;
    if (!result) {
      ADD_FAILURE() << path << " is missing";
      // One empty object per catalogue type, static so that the returned reference stays valid
      // after the call.
      static const T none{};
      return none;
    }
    return *result.value;
  }
  // The second half of insert's result is false when the id was already in the set, whichever
  // catalogue put it there.
  void Unique(const std::string& id, const char* where) {
    EXPECT_FALSE(id.empty()) << where;
    EXPECT_TRUE(ids.insert(id).second) << where << ": id '" << id << "' is used twice";
  }
  // Throws because there is no skeleton to return a reference to; GoogleTest reports the exception
  // as a failure of the running test and leaves its body.
  static const skeleton::SkeletonData& Skeleton(const char* name) {
    auto asset = skeleton::SkeletonDataAssets::Find(name);
    if (!asset || !asset->GetSkeletonData()) throw std::runtime_error(std::string("no skeleton ") + name);
    return *asset->GetSkeletonData();
  }
  template <class Outfits>
  void CheckOutfits(const Outfits& c, const char* path, const char* skeletonName) {
    SCOPED_TRACE(path);
    const skeleton::SkeletonData& body = Skeleton(skeletonName);
    struct Slot {
      const char* name;
      // The type is taken from the hat list and used for all three slots, so the lists must share
      // one element type; the reference avoids copying them.
      const decltype(c.listSkinHat)& list;
      EClotherType type;
    } slots[] = {{"hats", c.listSkinHat, EClotherType::COLTHER_HAT},
                 {"shirts", c.listSkinShirt, EClotherType::COLTHER_SHIRT},
                 {"shoes", c.listSkinShoes, EClotherType::COLTHER_SHOES}};
    EXPECT_NE(body.FindSkin(c.skinDefaut.skinName), nullptr) << "default outfit skin " << c.skinDefaut.skinName;
    // The default outfit goes into the same set as the listed items, so a list entry that repeats
    // its id fails.
    Unique(c.skinDefaut.id, path);
    for (const Slot& s : slots) {
      EXPECT_GE(s.list.size(), 8u) << s.name;
      for (const auto& r : s.list) {
        Unique(r.id, path);
        EXPECT_EQ(r.clotherType, s.type) << r.id;
        EXPECT_NE(body.FindSkin(r.skinName), nullptr) << r.id << ": no skin '" << r.skinName << "' in " << skeletonName;
        // Both checks are implications: a price matters only for an item sold for coins. With
        // isBuyCoin set, coin 0 fails and coin 1 passes; with it unset, coin 0 passes.
        EXPECT_TRUE(!r.isBuyCoin || r.coin > 0) << r.id;
        EXPECT_TRUE(!r.isGiftCode || !r.code.empty()) << r.id;
      }
    }
  }
};

TEST_F(ShippedCataloguesTest, SkinCataloguesHaveEnoughItemsUniqueIdsAndRealSkins) {
  CheckOutfits(Load<SkinResources>(SkinResources::path), "SkinResources", "mother");
  CheckOutfits(Load<SkinDaughterResources>(SkinDaughterResources::path), "SkinDaughterResources", "daughter");
  const SkinPinResources& pins = Load<SkinPinResources>(SkinPinResources::path);
  EXPECT_GE(pins.skins.size(), 10u);
  for (const SkinPinData& s : pins.skins) {
    Unique(s.id, "SkinPinResources");
    EXPECT_NE(s.icon, nullptr) << s.id << " has no picture";
  }
}

TEST_F(ShippedCataloguesTest, RoomsHaveTheirItemsPiecesAndUpgradeLevels) {
  const DecorResource& decor = Load<DecorResource>(DecorResource::path);
  // Fatal, because front() on an empty list is undefined.
  ASSERT_GE(decor.decorSources.size(), 3u);
  EXPECT_NE(decor.decorSources.front().GetDecorByName("Window"), nullptr);
  for (const DecorSource& room : decor.decorSources) {
    SCOPED_TRACE(room.id);
    Unique(room.id, "room");
    EXPECT_GE(room.decorDatas.size(), 5u);
    for (const DecorData& d : room.decorDatas) {
      Unique(d.id, "decor item");
      EXPECT_GE(d.upgrades.size(), 2u) << d.id;  // level 0 and the rebuilt level at least
      // Sizes 2 to 6 mean one to five levels above level 0.
      EXPECT_LE(d.upgrades.size(), 6u) << d.id;
      EXPECT_FALSE(d.puzzles.empty()) << d.id;
      for (const Puzzle& p : d.puzzles) Unique(p.id, "puzzle piece");
      for (const UpgradeDecorData& u : d.upgrades) EXPECT_NE(u.model, nullptr) << d.id;
    }
  }
  const RoomLevelResource& levels = Load<RoomLevelResource>(RoomLevelResource::path);
  EXPECT_GE(levels.ListExpUpgradeItemLevel().size(), 5u);
  EXPECT_GT(levels.ExpToUpgradeLevel(), 0);
}

TEST_F(ShippedCataloguesTest, PetsHaveWeightsCostsLooksAndEggs) {
  const PetCollection& pets = Load<PetCollection>("PetCollection");
  const size_t count = pets.petInfos.size();
  EXPECT_EQ(count, 6u);
  for (size_t i = 0; i < count; ++i) {
    // A pet's id is its position in the list, counted from 0, so moving or inserting an entry
    // means renumbering those after it.
    EXPECT_EQ(pets.petInfos[i].id, static_cast<int32_t>(i));
    Unique(pets.petInfos[i].guid, "pet");
    EXPECT_GT(pets.petInfos[i].numEggBreak, 0);
  }
  ASSERT_EQ(pets.petDataAssets.size(), count);
  for (const auto& look : pets.petDataAssets) {
    ASSERT_NE(look, nullptr);
    for (int level = 1; level <= 5; ++level)
      EXPECT_NE(Skeleton(look->name().c_str()).FindSkin("Level" + std::to_string(level)), nullptr) << look->name();
  }
  // Four tables serve five looks, because the first cost is for reaching level 2.
  for (const auto* table : {&pets.costUpgradeLevel2, &pets.costUpgradeLevel3, &pets.costUpgradeLevel4, &pets.costUpgradeLevel5})
    EXPECT_EQ(table->size(), 10u);
  ASSERT_GE(pets.rateCollection.size(), count);
  // Every row needs one weight per pet, so adding a pet means widening each row as well as adding
  // one.
  for (const rateInfo& row : pets.rateCollection) EXPECT_EQ(row.rateCollectPet.size(), count);
  // Egg skins count from 1 while pet ids count from 0: six pets need Egg1 to Egg6.
  for (size_t i = 1; i <= count; ++i)
    EXPECT_NE(Skeleton("egg").FindSkin("Egg" + std::to_string(i)), nullptr) << i;
}

}  // namespace
