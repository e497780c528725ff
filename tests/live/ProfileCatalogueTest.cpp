// The profile catalogues: read from their assets; the frame and theme normal lists' items found by
// Guid, each with its stored owned flag, which the unlock of the free list sets.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "live/AvatarResource.h"
#include "live/FrameResource.h"
#include "live/TextResource.h"
#include "live/ThemeResource.h"
#include "platform/engine/system/PlayerPrefs.h"
#include "tests/live/LiveTestSupport.h"

using namespace Pellar_Tavlin::Data;
using engine::PlayerPrefs;

namespace {

using ProfileCatalogueTest = livetest::LiveTest;

template <class Resource, class Item, class Unlock>
void ExpectFoundByGuidWithStoredOwnedFlag(Resource& catalogue, std::vector<Item>& normal, Unlock unlock) {
  normal.resize(2);
  normal[0]._guid = "gold";
  normal[1]._guid = "wood";
  EXPECT_EQ(catalogue.GetDataByGuid("wood"), &normal[1]);
  EXPECT_EQ(catalogue.GetDataByGuid("stone"), nullptr);

  Item& gold = *catalogue.GetDataByGuid("gold");
  EXPECT_FALSE(gold.IsHave());
  gold.IsHave(true);
  EXPECT_EQ(PlayerPrefs::GetString("gold_ishave"), "True");
  EXPECT_TRUE(gold.IsHave());
  EXPECT_FALSE(normal[1].IsHave());
  gold.IsHave(false);
  EXPECT_EQ(PlayerPrefs::GetString("gold_ishave"), "False");
  EXPECT_FALSE(gold.IsHave());
  PlayerPrefs::SetString("wood_ishave", "maybe");
  EXPECT_FALSE(normal[1].IsHave());

  catalogue.freeIds = {"wood"};
  unlock();
  EXPECT_TRUE(normal[1].IsHave());
  EXPECT_FALSE(gold.IsHave());
}

TEST_F(ProfileCatalogueTest, FramesAreFoundByGuidAndKeepTheirOwnedFlag) {
  FrameResource& frames = FrameResource::Instance();
  ExpectFoundByGuidWithStoredOwnedFlag(frames, frames._listFrameNormal, [&] { frames.UnlockFrame(); });
  EXPECT_EQ(&frames.ListFrameData(), &frames._listFrameNormal);
}

TEST_F(ProfileCatalogueTest, ThemesAreFoundByGuidAndKeepTheirOwnedFlag) {
  ThemeResource& themes = ThemeResource::Instance();
  ExpectFoundByGuidWithStoredOwnedFlag(themes, themes._listThemeNormal, [&] { themes.UnlockTheme(); });
  EXPECT_EQ(&themes.ListThemeData(), &themes._listThemeNormal);
}


// Each catalogue reads its asset: the default, the free list (by guid or id) and the lists, and the
// free list's unlock then reaches the items read. A reward avatar is found by its guid after the
// normal ones.
TEST_F(ProfileCatalogueTest, EachCatalogueLoadsFromItsAsset) {
  WriteAsset("AvatarResource", R"({"_avatarDefault": {"_guid": "a0"},
    "_listAvatarNormal": [{"_guid": "a0"}, {"_guid": "a1", "type": 1}],
    "_listAvatarLevel": [{"_guid": "lv", "_level": 12}],
    "_listAvatarPet": [{"_guid": "pet", "_idPet": 2, "_levelPet": 3}],
    "_listAvatarReward": [{"_guid": "pass", "_isEffect": true, "timeShowRandom": "5-6-2026"}]})");
  WriteAsset("FrameResource", R"({"_frameDefault": {"_guid": "f0"}, "_listFrameUnlock": ["f0"],
    "_listFrameNormal": [{"_guid": "f0"}, {"_guid": "f1", "_descreption": "Txt_Hint"}]})");
  WriteAsset("ThemeResource", R"({"_themeDefault": {"_guid": "t0"}, "_listThemeUnlock": ["t0", "t1"],
    "_listThemeNormal": [{"_guid": "t0"}, {"_guid": "t1"}, {"_guid": "t2"}]})");
  WriteAsset("TextResource", R"({"textDefault": {"id": "x0"}, "listTextUnlock": ["x1"],
    "listTextNormal": [{"id": "x0"}, {"id": "x1", "color": "#FFD23F", "isEffect": true, "type": 2}]})");

  AvatarResource& avatars = AvatarResource::Instance();
  EXPECT_EQ(avatars.avatarDefault._guid, "a0");
  ASSERT_EQ(avatars._listAvatarNormal.size(), 2u);
  EXPECT_EQ(avatars._listAvatarNormal[1].type, 1);
  EXPECT_EQ(avatars._listAvatarNormal[0].timeShowRandom, "1-1-2023");
  ASSERT_EQ(avatars._listAvatarLevel.size(), 1u);
  EXPECT_EQ(avatars._listAvatarLevel[0].Level(), 12);
  ASSERT_EQ(avatars._listAvatarPet.size(), 1u);
  EXPECT_EQ(avatars._listAvatarPet[0].IdPet(), 2);
  EXPECT_EQ(avatars._listAvatarPet[0].LevelPet(), 3);
  ASSERT_NE(avatars.GetDataByGuid("pass"), nullptr);
  EXPECT_EQ(avatars.GetDataByGuid("pass"), &avatars._listAvatarReward[0]);
  EXPECT_TRUE(avatars.GetDataByGuid("pass")->_isEffect);
  EXPECT_EQ(avatars.GetDataByGuid("pass")->timeShowRandom, "5-6-2026");
  EXPECT_EQ(avatars.GetDataByGuid("lv"), &avatars._listAvatarLevel[0]);
  EXPECT_EQ(avatars.GetDataByGuid("nobody"), nullptr);

  FrameResource& frames = FrameResource::Instance();
  EXPECT_EQ(frames.frameDefault._guid, "f0");
  ASSERT_NE(frames.GetDataByGuid("f1"), nullptr);
  EXPECT_EQ(frames.GetDataByGuid("f1")->_descreption, "Txt_Hint");
  frames.UnlockFrame();
  EXPECT_TRUE(frames.GetDataByGuid("f0")->IsHave());
  EXPECT_FALSE(frames.GetDataByGuid("f1")->IsHave());

  ThemeResource& themes = ThemeResource::Instance();
  EXPECT_EQ(themes.themeDefault._guid, "t0");
  themes.UnlockTheme();
  EXPECT_TRUE(themes.GetDataByGuid("t1")->IsHave());
  EXPECT_FALSE(themes.GetDataByGuid("t2")->IsHave());

  TextResource& texts = TextResource::Instance();
  EXPECT_EQ(texts.textDefault.id, "x0");
  ASSERT_NE(texts.GetDataById("x1"), nullptr);
  EXPECT_EQ(texts.GetDataById("x1")->type, 2);
  EXPECT_TRUE(texts.GetDataById("x1")->isEffect);
  EXPECT_NEAR(texts.GetDataById("x1")->color.r, 1.0f, 1e-3);
  EXPECT_NEAR(texts.GetDataById("x1")->color.b, 0x3F / 255.0f, 1e-3);
  EXPECT_FALSE(texts.GetDataById("x1")->IsHave());
  texts.UnlockText();
  EXPECT_EQ(texts.ownedIds, (std::vector<std::string>{"x0", "x1"}));
  // Stored, as frames and themes are: a restart still finds them owned.
  EXPECT_EQ(PlayerPrefs::GetString("x0_ishave"), "True");
  EXPECT_TRUE(texts.GetDataById("x1")->IsHave());
}

}  // namespace
