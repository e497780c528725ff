// The shipped gameplay scene is wired as the level flow needs it: a controller that the game manager
// reaches (so the HUD is set up, the result popups open and a new game is marked started), and a HUD
// whose level pill shows the level being played rather than the template's placeholder.
#include <gtest/gtest.h>

#include <string>

#include "LevelRun.h"
#include "flow/GamePlayController.h"
#include "flow/Gamemanager.h"
#include "platform/engine/ui/Label.h"
#include "ui/GamePlayUI.h"

namespace {

using Pellar_Tavlin::Control::Gamemanager;

class GamePlaySceneTest : public level_run::LevelRun {};

TEST_F(GamePlaySceneTest, TheHudsLevelPillShowsTheLevelBeingPlayed) {
  for (int level : {1, 2, 4, 9}) {
    SCOPED_TRACE(level);
    ASSERT_NE(OpenLevel(level), nullptr);
    auto* gm = engine::FindObjectOfType<Gamemanager>();
    ASSERT_NE(gm, nullptr);
    auto* controller = gm->GamePlayController();
    ASSERT_NE(controller, nullptr) << "the game manager reaches the scene's controller";
    Pellar_Tavlin::UI::GamePlayUI* hud = controller->GamePlayUI();
    ASSERT_NE(hud, nullptr);
    ASSERT_NE(hud->txtLevel.get(), nullptr);
    EXPECT_EQ(hud->txtLevel->text(), "Level " + std::to_string(level));
  }
  EXPECT_EQ(Errors(), "");
}

}  // namespace
