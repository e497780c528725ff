// The shipped season and the profile items it grants: the ladder's shape, every kind of reward, each
// reward naming a real item and showing that item's own picture; and the season pass check refusing
// each broken fixture with a message naming the file, the entry and the fault.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <typeinfo>

#include "home/CardResource.h"
#include "home/PetCollection.h"
#include "live/AvatarResource.h"
#include "live/FrameResource.h"
#include "live/RoyalPassCatalogueCheck.h"
#include "live/RoyalPassDataResources.h"
#include "live/TextResource.h"
#include "live/ThemeResource.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/AssetDatabase.h"
#include "platform/engine/render/SpriteAssets.h"
#include "platform/skeleton/Skeleton.h"
#include "ui/PlayerSkin.h"
#include "ui/SkinDaughterResources.h"
#include "ui/SkinPinResources.h"
#include "ui/SkinResources.h"

using namespace Pellar_Tavlin::Data;

namespace {

// Shared by tests that read the shipped catalogues and tests that read broken fixtures. Members
// are destroyed in reverse order, so the database goes before the registry it was built with.
class SeasonContentTest : public ::testing::Test {
 protected:
  engine::Runtime runtime;
  engine::ComponentRegistry registry;  // its own, so it never meets the screen tests' registrations
  std::unique_ptr<engine::AssetDatabase> shipped;

  // The registry is filled before the database is made from it, so that class names and enum
  // values in the JSON can be resolved on load. The sprite and skeleton roots are set through
  // static calls, not on the database, and must point at the shipped assets before a catalogue
  // with pictures is read.
  void SetUp() override {
    engine::RegisterEngineComponents(registry);
    skeleton::RegisterSkeletonComponents(registry);
    RegisterOutfitComponents(registry);
    RoyalPassDataResources::RegisterRewardKinds(registry);
    RegisterProfileEnums(registry);
    engine::Sprites::SetRoot(NESTWICK_ASSETS_DIR);
    skeleton::SkeletonDataAssets::SetRoot(NESTWICK_ASSETS_DIR);
    shipped = std::make_unique<engine::AssetDatabase>(NESTWICK_ASSETS_DIR, registry);
  }
  template <class T>
  const T& Load(engine::AssetDatabase& db, const char* path) {
    auto result = db.Load<T>(path);
    // A failed load throws instead of using ASSERT, which works only in functions returning void.
    // GoogleTest reports the exception as a failure of the running test, with the path and the
    // loader's error in its text.
    if (!result) throw std::runtime_error(std::string(path) + ": " + result.error);
    return *result.value;
  }
  // The check's verdict on a catalogue file of root/resources, against the shipped catalogues.
  std::string CheckOf(const std::string& root, const std::string& path) {
    // The references come from the shipped catalogues whatever root is, so a fixture folder needs
    // to hold only the season file under test.
    RoyalPassReferences refs;
    if (std::string error = RoyalPassReferences::Load(*shipped, refs); !error.empty()) return "references: " + error;
    engine::AssetDatabase db(root, registry);
    auto loaded = db.Load<RoyalPassDataResources>(path);
    // A loader error comes back as text like a verdict from the check, so a caller can expect
    // either kind by searching one string. The prefix tells which stage refused the file.
    if (!loaded) return "load failed: " + loaded.error;
    return CheckRoyalPassCatalogue(*loaded.value, refs, "resources/" + path + ".json");
  }
};

TEST_F(SeasonContentTest, TheShippedSeasonIsAThirtyLevelLadderOfEveryKindAroundTheRelease) {
  // The check runs first because an empty verdict already covers ids, dates and references; the
  // rest of the test asks for what the check's verdict alone does not settle, such as the season's
  // length and mix.
  EXPECT_EQ(CheckOf(NESTWICK_ASSETS_DIR, RoyalPassDataResources::path), "");
  const RoyalPassDataResources& pass = Load<RoyalPassDataResources>(*shipped, RoyalPassDataResources::path);
  EXPECT_FALSE(pass.name.empty());
  EXPECT_EQ(pass.royalPassBonusExp, 10);
  // The dates are text in day-month-year order with '-' between the parts. The result is empty
  // when the text is no such date, which is why both are asserted before they are dereferenced.
  const auto start = RoyalPassDataResources::ConvertStringToDateTime(pass.timeStart, '-');
  const auto end = RoyalPassDataResources::ConvertStringToDateTime(pass.timeEnd, '-');
  ASSERT_TRUE(start && end) << pass.timeStart << " " << pass.timeEnd;
  // The release day is inside the season from its first to its last second.
  EXPECT_LE(*start, engine::DateTime(2026, 12, 31));
  EXPECT_GT(*end, engine::DateTime(2026, 12, 31, 23, 59, 59));

  ASSERT_EQ(pass.listData.size(), 30u);
  std::set<std::string> kinds;
  int64_t freeCoins = 0, premiumCoins = 0;
  int freeCoinRewards = 0, premiumCoinRewards = 0;
  int previousCost = 0, previousStep = 0;
  for (std::size_t i = 0; i < pass.listData.size(); ++i) {
    const RoyalPassData& level = pass.listData[i];
    SCOPED_TRACE(level.id);
    // Ids are 1-based and padded to two digits: i = 8 gives rp_level_09 and i = 9 gives
    // rp_level_10.
    EXPECT_EQ(level.id, (i < 9 ? "rp_level_0" : "rp_level_") + std::to_string(i + 1));
    // exp is a running total, not the price of one level, so it must rise strictly. Starting from
    // 0, this also makes the first level cost something.
    EXPECT_GT(level.exp, previousCost);
    EXPECT_GE(level.exp - previousCost, previousStep) << "the steps between costs never shrink";
    // The first level's own cost is left out as a step. With totals 50, 70 and 100 the steps
    // compared are 20 and 30, so the opening 50 does not force every later step to be at least 50.
    if (i > 0) previousStep = level.exp - previousCost;
    previousCost = level.exp;
    EXPECT_TRUE(level.rewardFree || level.rewardPremium);
    // Either side of a level may be empty, in which case its accessor gives null and the loop
    // skips it.
    for (const RoyalPassRewardData* r : {level.RewardFree(), level.RewardPremium()}) {
      if (!r) continue;
      // The pointer is dereferenced so that typeid gives the reward's actual class; typeid of the
      // pointer would be the same for every reward, and the set would hold one entry.
      kinds.insert(typeid(*r).name());
      if (auto* chest = dynamic_cast<const RoyalPassCardChestRewardData*>(r)) {
        EXPECT_EQ(chest->count, 1) << r->id;
      }
      if (auto* egg = dynamic_cast<const RoyalPassEggRewardData*>(r)) {
        EXPECT_GE(egg->count, 1) << r->id;
        EXPECT_LE(egg->count, 3) << r->id;
      }
      if (dynamic_cast<const RoyalPassCoinRewardData*>(r)) {
        // Free and premium are told apart by address, which relies on RewardFree() giving the same
        // object each time it is called for a level.
        const bool free = r == level.RewardFree();
        (free ? freeCoins : premiumCoins) += r->count;
        ++(free ? freeCoinRewards : premiumCoinRewards);
      }
    }
  }
  // The ten are the classes that the picture test below tells apart one by one. A new kind of
  // reward needs this number, that chain and a place in the season.
  EXPECT_EQ(kinds.size(), 10u) << "every kind of reward is in the season";
  // These two guard the averages below against a division by zero, so they must stop the test and
  // not merely record a failure.
  ASSERT_GT(freeCoinRewards, 0);
  ASSERT_GT(premiumCoinRewards, 0);
  // Both averages are whole-number divisions. Free rewards of 500 coins in 3 parts average 166, so
  // the premium average would have to be at least 333.
  EXPECT_GT(premiumCoins / premiumCoinRewards, 2 * (freeCoins / freeCoinRewards)) << "premium coin rewards are richer";
}

// Each reward shows its own item's picture, and no reward grants what every player has anyway.
TEST_F(SeasonContentTest, EachRewardShowsItsItemsOwnPicture) {
  const RoyalPassDataResources& pass = Load<RoyalPassDataResources>(*shipped, RoyalPassDataResources::path);
  const auto& mother = Load<SkinResources>(*shipped, SkinResources::path);
  const auto& daughter = Load<SkinDaughterResources>(*shipped, SkinDaughterResources::path);
  const auto& pins = Load<SkinPinResources>(*shipped, SkinPinResources::path);
  const auto& cards = Load<CardResource>(*shipped, CardResource::path);
  const auto& avatars = Load<AvatarResource>(*shipped, AvatarResource::path);
  const auto& frames = Load<FrameResource>(*shipped, FrameResource::path);
  const auto& themes = Load<ThemeResource>(*shipped, ThemeResource::path);
  // Looks through hats, shirts and shoes for an id. An id found in none of them gives null, which
  // leaves the expected picture unset and is caught by the assertion at the end of the loop.
  auto outfit = [](const auto& c, const std::string& id) -> const SkinData* {
    for (const auto* list : {&c.listSkinHat, &c.listSkinShirt, &c.listSkinShoes})
      for (const auto& s : *list)
        if (s.id == id) return &s;
    return nullptr;
  };
  // Works on lists of avatars, frames or themes alike by returning the ProfleData part of the
  // item. The pointer refers into the catalogue's own list, so it is good only as long as that
  // catalogue is.
  auto byGuid = [](const auto& list, const std::string& guid) -> const ProfleData* {
    for (const auto& item : list)
      if (item._guid == guid) return &item;
    return nullptr;
  };
  for (const RoyalPassData& level : pass.listData)
    for (const RoyalPassRewardData* r : {level.RewardFree(), level.RewardPremium()}) {
      if (!r) continue;
      SCOPED_TRACE(r->id);
      // This has to stop the test, since the comparison at the end would otherwise read through a
      // missing icon.
      ASSERT_NE(r->icon, nullptr);
      engine::SpriteRef expected;
      if (dynamic_cast<const RoyalPassCoinRewardData*>(r)) {
        // Coins have no catalogue entry, so the picture is looked up by a fixed name.
        expected = engine::Sprites::Find("popup_coin");
      } else if (auto* c = dynamic_cast<const RoyalPassCardChestRewardData*>(r)) {
        for (const CardChestData& chest : cards.listCardChest)
          if (chest._id == c->cardChestData) expected = chest._image;
      } else if (auto* e = dynamic_cast<const RoyalPassEggRewardData*>(r)) {
        // idEgg counts from 0 and the picture names from 1: idEgg 0 shows egg_icon_1.
        expected = engine::Sprites::Find("egg_icon_" + std::to_string(e->idEgg + 1));
      } else if (auto* m = dynamic_cast<const RoyalPassMotherSkinRewardData*>(r)) {
        // The default outfit belongs to everyone, so granting it would be an empty reward. The
        // daughter, avatar, frame and theme branches hold the same rule against their own
        // defaults.
        EXPECT_NE(m->skinData, mother.skinDefaut.id);
        if (const SkinData* s = outfit(mother, m->skinData)) expected = s->IconUI();
      } else if (auto* d = dynamic_cast<const RoyalPassDaughterSkinRewardData*>(r)) {
        EXPECT_NE(d->skinData, daughter.skinDefaut.id);
        if (const SkinData* s = outfit(daughter, d->skinData)) expected = s->IconUI();
      } else if (auto* p = dynamic_cast<const RoyalPassPinSkinRewardData*>(r)) {
        for (const SkinPinData& s : pins.skins)
          if (s.id == p->skinData) expected = s.icon;
      } else if (auto* a = dynamic_cast<const RoyalPassAvatarSkinRewardData*>(r)) {
        EXPECT_NE(a->skinData, avatars._avatarDefault._guid);
        // Avatars are searched among the reward avatars, while frames and themes are searched in
        // their normal lists. An avatar from the normal list is therefore a failure here, even
        // though it exists.
        const ProfleData* item = byGuid(avatars._listAvatarReward, a->skinData);
        EXPECT_NE(item, nullptr) << "a granted avatar is a reward avatar: " << a->skinData;
        if (item) expected = item->_icon;
      } else if (auto* f = dynamic_cast<const RoyalPassFrameSkinRewardData*>(r)) {
        EXPECT_NE(f->skinData, frames._frameDefault._guid);
        if (const ProfleData* item = byGuid(frames._listFrameNormal, f->skinData)) expected = item->_icon;
      } else if (auto* t = dynamic_cast<const RoyalPassThemeSkinRewardData*>(r)) {
        EXPECT_NE(t->skinData, themes._themeDefault._guid);
        if (const ProfleData* item = byGuid(themes._listThemeNormal, t->skinData)) expected = item->_icon;
      } else if (auto* x = dynamic_cast<const RoyalPassTextRewardData*>(r)) {
        // A name style has no picture of its own: its cell shows a badge in the style's name.
        expected = engine::Sprites::Find(std::string("text_icon_") + x->skinData.substr(x->skinData.rfind('_') + 1));
      }
      // An unset picture means that the id was not found, that the item has no picture, or that no
      // branch handled the reward's class.
      ASSERT_NE(expected, nullptr) << "the reward's item has a picture";
      // This compares sprite objects and not their names, so it depends on the sprite lookup and
      // the catalogue load handing out the same object for one picture.
      EXPECT_EQ(r->icon.get(), expected.get());
    }
}

// The profile catalogues the season grants from: unique ids, a picture each, a normal default that
// is in the catalogue, dated in the past (the random dressing falls back on it) and free from the
// first start.
TEST_F(SeasonContentTest, ProfileCataloguesHoldTheirDefaultAndPictures) {
  const engine::DateTime today = engine::DateTime::Today();
  // A date that cannot be read counts as not yet shown, so a malformed default date fails the test
  // just as a future one does. The comparison is with the current day, so a date set ahead begins
  // to pass once it arrives.
  auto shownBy = [&](const std::string& date) {
    auto d = RoyalPassDataResources::ConvertStringToDateTime(date, '-');
    return d && *d <= today;
  };
  // The rules shared by the three catalogues keyed by _guid. The default is a separate object in
  // each, so it is matched to the list by id. A null free list means that there is no unlock list
  // to compare, and both checks on it are skipped.
  auto items = [&](const char* what, const auto& list, const ProfleData& def, const auto* free) {
    SCOPED_TRACE(what);
    std::set<std::string> ids;
    bool defaultListed = false;
    for (const auto& item : list) {
      EXPECT_TRUE(ids.insert(item._guid).second) << item._guid;
      EXPECT_NE(item._icon, nullptr) << item._guid;
      defaultListed = defaultListed || item._guid == def._guid;
    }
    EXPECT_TRUE(defaultListed) << def._guid;
    EXPECT_NE(def._icon, nullptr);
    if (free) {
      EXPECT_TRUE(std::any_of(free->begin(), free->end(), [&](const ProfleData& f) { return f._guid == def._guid; }))
          << "the default is free";
      // Every unlocked item must also be in the full list; an id found only in the unlock list
      // would name an item the catalogue does not offer.
      for (const ProfleData& f : *free) EXPECT_TRUE(ids.count(f._guid)) << f._guid;
    }
  };
  const auto& avatars = Load<AvatarResource>(*shipped, AvatarResource::path);
  // The cast is needed because the parameter is const auto*, and no pointee type can be deduced
  // from a bare nullptr.
  items("avatars", avatars._listAvatarNormal, avatars._avatarDefault, static_cast<const std::vector<AvatarData>*>(nullptr));
  EXPECT_EQ(avatars._avatarDefault.type, EAvatarType::NORMAL);
  EXPECT_TRUE(shownBy(avatars._avatarDefault.timeShowRandom));
  // Reward avatars live in a list of their own, which the call above does not see, so their
  // pictures are checked here.
  for (const AvatarRewardData& a : avatars._listAvatarReward) EXPECT_NE(a._icon, nullptr) << a._guid;
  const auto& frames = Load<FrameResource>(*shipped, FrameResource::path);
  items("frames", frames._listFrameNormal, frames._frameDefault, &frames._listFrameUnlock);
  EXPECT_EQ(frames._frameDefault.type, EFrameType::NORMAL);
  EXPECT_TRUE(shownBy(frames._frameDefault.timeShowRandom));
  const auto& themes = Load<ThemeResource>(*shipped, ThemeResource::path);
  items("themes", themes._listThemeNormal, themes._themeDefault, &themes._listThemeUnlock);
  // A theme carries a second picture besides its icon, and both must be present.
  for (const ThemeData& t : themes._listThemeNormal) EXPECT_NE(t._iconBGUI, nullptr) << t._guid;

  // Name styles are checked by hand because they are keyed by id instead of _guid and are not
  // asked for a picture.
  const auto& texts = Load<TextResource>(*shipped, TextResource::path);
  std::set<std::string> textIds;
  for (const TextData& t : texts.listTextNormal) EXPECT_TRUE(textIds.insert(t.id).second) << t.id;
  EXPECT_TRUE(textIds.count(texts.textDefault.id)) << texts.textDefault.id;
  EXPECT_EQ(texts.textDefault.type, ETextType::NORMAL);
  EXPECT_TRUE(shownBy(texts.textDefault.timeShowRandom));
  for (const TextData& t : texts.listTextUnlock) EXPECT_TRUE(textIds.count(t.id)) << t.id;
}

TEST_F(SeasonContentTest, BrokenSeasonsAreRefusedNamingTheEntryAndTheFault) {
  // Each fixture is read from the resources folder below this root, and the table's file name
  // serves as both the asset path and the name expected in the message.
  const std::string root = std::string(NESTWICK_TEST_DIR) + "/fixtures";
  struct Case {
    const char* file;
    const char* expected;
  };
  // Several ids look plausible and are wrong only for their place: a theme_ id given as a frame, a
  // frame_ id given as a theme, and mom_hat_8 looked up in SkinDaughterResources. The date
  // '31-2-2027' has the right form and fails only because February has no such day.
  for (const Case& c : {
           Case{"RoyalPassDateYearFirst", "timeStart '2026-12-1' is not a day-month-year date"},
           Case{"RoyalPassDateNoSuchDay", "timeEnd '31-2-2027' is not a day-month-year date"},
           Case{"RoyalPassEndBeforeStart", "timeEnd '1-11-2026' is not after timeStart '1-12-2026'"},
           Case{"RoyalPassTwiceTheSameLevel", "listData[1].id 'rp_level_01' is empty or used twice"},
           Case{"RoyalPassTwiceTheSameReward", "listData[1].rewardPremium.id 'rp_reward_01_free' is empty or used twice"},
           Case{"RoyalPassUnknownKind", "unknown class 'RoyalPassGemRewardData'"},
           Case{"RoyalPassNoCount", "listData[0].rewardFree.count 0 must be at least 1"},
           Case{"RoyalPassTwoChestsInOne", "listData[0].rewardPremium 'rp_reward_01_premium' opens one chest per reward"},
           Case{"RoyalPassUnknownChest", "names card chest 'chest_oak', which CardResource does not have"},
           Case{"RoyalPassUnknownEgg", "listData[1].rewardFree 'rp_reward_02_free' names egg '42'"},
           Case{"RoyalPassUnknownPin", "names pin skin 'pin_99', which SkinPinResources does not have"},
           Case{"RoyalPassUnknownSkins", "listData[2].rewardPremium 'rp_reward_03_premium' names skin 'mom_hat_8', which SkinDaughterResources"},
           Case{"RoyalPassUnknownAvatar", "names avatar 'avatar_pass_bat', which AvatarResource does not have"},
           Case{"RoyalPassUnknownFrame", "names frame 'theme_pass_ocean', which FrameResource does not have"},
           Case{"RoyalPassUnknownTheme", "names theme 'frame_pass_gold', which ThemeResource does not have"},
           Case{"RoyalPassUnknownText", "names name style 'text_pass_silver', which TextResource does not have"},
       }) {
    SCOPED_TRACE(c.file);
    const std::string message = CheckOf(root, c.file);
    // A search anywhere in the text is used because the message puts the file, and sometimes the
    // entry, before the quoted part.
    EXPECT_NE(message.find(c.expected), std::string::npos) << message;
    EXPECT_NE(message.find(c.file), std::string::npos) << "names the file: " << message;
    // A line break would mean more than one line of report; each fixture is expected to give a
    // single-line message.
    EXPECT_EQ(message.find('\n'), std::string::npos) << message;
  }
}

}  // namespace
