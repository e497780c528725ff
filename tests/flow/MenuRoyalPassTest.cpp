// The pass screen in the game's own flow: during a season the menu's pass button opens the screen
// from the game's popup template, built with one row per level of the season; before the season the
// button is not there.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "StartUpRun.h"
#include "core/Catalogue.h"
#include "data/DataController.h"
#include "live/PopupRoyalPass.h"
#include "live/RoyalPassDataResources.h"
#include "ui/GamePopup.h"

using Pellar_Tavlin::Data::Catalogue;
using Pellar_Tavlin::Data::RoyalPassCoinRewardData;
using Pellar_Tavlin::Data::RoyalPassData;
using Pellar_Tavlin::Data::RoyalPassDataResources;
using Pellar_Tavlin::UI::GamePopup;
using Pellar_Tavlin::UI::PopupRoyalPass;

namespace {

class MenuRoyalPassTest : public startup_test::StartUpRun {
 protected:
  // Three levels in a season from `start` to `end` (the clock stands at noon on 1 June 2025).
  static void Season(const char* start, const char* end) {
    auto pass = std::make_unique<RoyalPassDataResources>();
    pass->timeStart = start;
    pass->timeEnd = end;
    for (int i = 0; i < 3; ++i) {
      RoyalPassData level;
      level.id = "menu_level_" + std::to_string(i);
      level.rewardFree = std::make_unique<RoyalPassCoinRewardData>();
      level.rewardFree->id = "menu_reward_" + std::to_string(i);
      pass->listData.push_back(std::move(level));
    }
    Catalogue<RoyalPassDataResources>::Set(std::move(pass));
  }
  void OpenMenu() {
    ReturningPlayer(60);  // past the settings' pass threshold
    Pellar_Tavlin::Control::DataController::LoadLevelCurrent();
    runtime->LoadScene(1);
    Frames(2);
  }
};

TEST_F(MenuRoyalPassTest, ThePassButtonOpensTheScreenWithTheSeasonsLevels) {
  Season("1-5-2025", "1-7-2025");
  OpenMenu();
  engine::SceneObject* button = Find("Menu/Right/BtnRoyalPass");
  ASSERT_NE(button, nullptr);
  ASSERT_TRUE(button->activeInHierarchy());
  button->GetComponent<engine::Button>()->Press();
  Frames(2);
  PopupRoyalPass* pass = GamePopup::Instance()->Get<PopupRoyalPass>();
  ASSERT_NE(pass, nullptr);
  EXPECT_EQ(pass->listItem.size(), 3u);
  EXPECT_EQ(pass->txtLevel->text(), "1");
  EXPECT_EQ(pass->timeRemaind->txtTime->text(), "29d 12h");
  pass->btnClose->Press();
  EXPECT_EQ(GamePopup::Instance()->Get<PopupRoyalPass>(), nullptr);
  EXPECT_EQ(Count(engine::LogLevel::Error), 0) << Errors();
}

TEST_F(MenuRoyalPassTest, BeforeTheSeasonThereIsNoPassButton) {
  Season("1-8-2025", "1-9-2025");
  OpenMenu();
  engine::SceneObject* button = Find("Menu/Right/BtnRoyalPass");
  ASSERT_NE(button, nullptr);
  EXPECT_FALSE(button->activeInHierarchy());
  EXPECT_EQ(Count(engine::LogLevel::Error), 0) << Errors();
}

}  // namespace
