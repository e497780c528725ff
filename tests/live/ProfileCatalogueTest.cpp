// The frame and theme catalogues' normal lists: items found by Guid, each with its stored owned flag,
// which the unlock of the free list sets.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "live/FrameResource.h"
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

}  // namespace
