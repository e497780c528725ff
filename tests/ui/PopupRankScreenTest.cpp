// The leaderboard as drawn: the world board with the player's row in the list and pinned below, the
// weekly board with the top badges, the chests of the three tiers and the clock, and last week's
// reward overlay; rows reused across boards give the player's theme and marker back. With
// NESTWICK_SHOTS naming a folder the three faces are drawn there.
#include <gtest/gtest.h>

#include <string>

#include "tests/live/RankFixture.h"

namespace {

using namespace ranktest;
using Pellar_Tavlin::UI::PlayerInfoItem;

class PopupRankScreenTest : public RankFixture {
 protected:
  PlayerInfoItem* Row(PopupRank* p, std::size_t i) { return p->listPlayerItems.at(i).get(); }
  static engine::SpriteRef Backdrop(PlayerInfoItem* row) { return row->themeBgUI->model->sprite; }
};

TEST_F(PopupRankScreenTest, TheWorldAndWeeklyBoardsShowBadgesChestsAndThePlayersRow) {
  GameData::LevelCurrent(WorldLevelFor(3));
  GameData::LevelWeekly(WeeklyFor(10));
  PopupRank* p = OpenAndLoad();
  ASSERT_NE(p, nullptr);
  const engine::SpriteRef plain = Backdrop(Row(p, 0));

  // World: the player third, in the list and pinned.
  PlayerInfoItem* mine = Row(p, 2);
  EXPECT_TRUE(Shown(mine->you));
  EXPECT_TRUE(Shown(mine->top)) << "a top-3 badge";
  EXPECT_EQ(mine->top->sprite, mine->imgTop3);
  EXPECT_EQ(mine->textUI->txtModel->text(), "Ann");
  EXPECT_FALSE(Shown(Row(p, 0)->you));
  EXPECT_FALSE(Shown(Row(p, 3)->top));
  for (std::size_t i : {0u, 5u, 40u}) EXPECT_FALSE(Shown(Row(p, i)->chestReward)) << "no chests on the world board";
  ASSERT_TRUE(Shown(p->playerInfo));
  EXPECT_EQ(p->playerInfo->txtPlayerRank->text(), "3");
  EXPECT_FALSE(Shown(p->playerInfo->top)) << "the pinned row wears no badge";
  EXPECT_EQ(p->txtPlayerRankParam->GetParameterValue("VALUE"), "3");
  EXPECT_EQ(p->txtPlayerName->text(), "Ann");
  EXPECT_FALSE(Shown(p->fetch));
  EXPECT_FALSE(Shown(p->objClock));
  EXPECT_TRUE(p->btnWeek->interactable());
  SettledShot("rank_world");

  // Weekly: the player tenth; the row that was the player's now shows someone else in the plain look.
  p->btnWeek->Press();
  Frames(5);
  EXPECT_TRUE(Shown(p->objClock));
  EXPECT_EQ(p->txtRemaind->text(), "4d 12h");
  EXPECT_FALSE(Shown(Row(p, 2)->you));
  EXPECT_EQ(Backdrop(Row(p, 2)), plain) << "a reused row gives the player's theme back";
  EXPECT_TRUE(Shown(Row(p, 9)->you));
  EXPECT_EQ(p->playerInfo->txtPlayerLevel->text(), std::to_string(WeeklyFor(10)));
  struct Chest {
    std::size_t row;
    engine::SpriteRef sprite;  // none: hidden
  };
  PlayerInfoItem* any = Row(p, 0);
  for (const Chest& c : {Chest{0, any->imgChestTop1}, Chest{4, any->imgChestTop1}, Chest{5, any->imgChestTop2},
                         Chest{14, any->imgChestTop2}, Chest{15, any->imgChestTop3}, Chest{29, any->imgChestTop3},
                         Chest{30, nullptr}, Chest{40, nullptr}}) {
    SCOPED_TRACE(c.row + 1);
    PlayerInfoItem* row = Row(p, c.row);
    EXPECT_EQ(Shown(row->chestReward), c.sprite != nullptr);
    if (c.sprite) { EXPECT_EQ(row->chestReward->sprite, c.sprite); }
  }
  EXPECT_FALSE(Shown(p->playerInfo->chestReward)) << "the pinned row wears no chest";
  SettledShot("rank_weekly");
}

TEST_F(PopupRankScreenTest, LastWeeksRewardOverlayDraws) {
  GameData::LevelWeekly(WeeklyFor(4));
  PopupRank* p = OpenAndLoad();
  ASSERT_NE(p, nullptr);
  serverNow = serverNow.AddDays(7);
  Pellar_Tavlin::Control::TimeManager::Instance()->TimeCurrentDay(serverNow);
  p->Back();
  p = OpenAndLoad();
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(Shown(p->fadeRewardWeek));
  EXPECT_TRUE(Shown(p->txtRankTh));
  EXPECT_EQ(p->imgChest->sprite, p->spriteChest3);
  Frames(30);
  EXPECT_FLOAT_EQ(p->containFade->localScale().x, 1.0f) << "the pulse settles at full size";
  SettledShot("rank_reward_week");
}

}  // namespace
