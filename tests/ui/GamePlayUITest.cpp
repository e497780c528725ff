// The in-level HUD on the game's own template: the transition runs its action only at the curtain's
// "Open" event and its completion once at the end, with the HUD hidden meanwhile; a daily-mission run
// shows its progress; the goal line ignores unknown kinds; the locks and the brain-teaser badge follow
// the level; the slide-off elements go and come back.
#include <string>

#include "UiTestSupport.h"
#include "data/Config.h"
#include "data/GameData.h"
#include "platform/l10n/Localize.h"
#include "ui/GamePlayUI.h"
#include "ui/ObjMoveUI.h"

using namespace Pellar_Tavlin::UI;
using Pellar_Tavlin::Data::Config;
using Pellar_Tavlin::Data::GameData;

namespace {

// Each test gets a HUD freshly made from the game's template, set up for normal play at level 12.
// The tests change GameData's shared values, so what a test relies on has to be set before the HUD
// reads it.
class GamePlayUITest : public uitest::ScreenTest {
 protected:
  GamePlayUI* hud = nullptr;
  void SetUp() override {
    ScreenTest::SetUp();
    GameData::IsPlayNormalGame = true;
    // Set before Initialize and Defaut, because the label test expects to read "12" with no
    // further call.
    GameData::LevelCurrent(12);
    engine::SceneObject* root = engine::Instantiate(GameTemplate("game_play_ui"));
    ASSERT_NE(root, nullptr);
    hud = root->GetComponent<GamePlayUI>();
    hud->Initialize();
    hud->Defaut();
  }
  void TearDown() override {
    // The flag is shared between tests and the label test turns it off, so it is put back here for
    // whichever test runs next.
    GameData::IsPlayNormalGame = true;
    ScreenTest::TearDown();
  }
};

TEST_F(GamePlayUITest, TheTransitionActsAtItsOpenEventAndEndsOnce) {
  int actions = 0, ends = 0;
  bool hiddenAtAction = false;
  hud->Transition(
      [&] {
        ++actions;
        hiddenAtAction = !hud->container->activeSelf();
      },
      [&] { ++ends; });
  // The container hides within the call itself, before a frame has run, while the action is still
  // waiting.
  EXPECT_FALSE(hud->container->activeSelf());
  EXPECT_EQ(actions, 0) << "nothing before the curtain has closed";
  runtime.Frame(uitest::kFrame);
  EXPECT_EQ(actions, 0);
  ASSERT_TRUE(StepUntil([&] { return ends == 1; }, 300));
  EXPECT_EQ(actions, 1);
  EXPECT_TRUE(hiddenAtAction);
  // Keep running well past the end, so that a repeated action or completion would show up in the
  // counters.
  for (int i = 0; i < 120; ++i) runtime.Frame(uitest::kFrame);
  EXPECT_EQ(actions, 1);
  EXPECT_EQ(ends, 1);
  hud->Defaut();
  EXPECT_TRUE(hud->container->activeSelf());
}

TEST_F(GamePlayUITest, TheLevelLabelOrTheRunProgress) {
  auto* params = hud->txtLevel->GetComponent<l10n::LocalizationParamsManager>();
  ASSERT_NE(params, nullptr);
  EXPECT_EQ(params->GetParameterValue("VALUE").value_or(""), "12");
  EXPECT_FALSE(hud->processMission->activeSelf());

  GameData::IsPlayNormalGame = false;
  GameData::LevelMissionCurrent(1);
  hud->UpdateLevelText();
  EXPECT_TRUE(hud->processMission->activeSelf());
  // The progress counts finished levels, so standing on mission level 1 gives "0/N" and an empty
  // bar.
  EXPECT_EQ(hud->txtProcess->text(), "0/" + std::to_string(Config::LevelMissionCount()));
  EXPECT_FLOAT_EQ(hud->imgProcess->fillAmount, 0.0f);
  EXPECT_FALSE(hud->txtLevel->gameObject()->activeSelf());
}

TEST_F(GamePlayUITest, TheGoalLineIgnoresUnknownKinds) {
  hud->UpdateLevelTargetText(ELevelTargetType::LEVEL_OPEN_THE_BOX);
  EXPECT_EQ(hud->txtLevelTarget->text(), "OPEN THE BOX");
  // 7 stands for a kind the HUD does not know. The text left by the call before must stay, and the
  // next call shows that a known kind still replaces it.
  hud->UpdateLevelTargetText(static_cast<ELevelTargetType>(7));
  EXPECT_EQ(hud->txtLevelTarget->text(), "OPEN THE BOX");
  hud->UpdateLevelTargetText(ELevelTargetType::LEVEL_KILL_THEM);
  EXPECT_EQ(hud->txtLevelTarget->text(), "KILL THEM ALL");
}

TEST_F(GamePlayUITest, LocksAndTheBrainBadgeFollowTheLevel) {
  struct Case {
    int32_t level, brainCurrent, brainClear;
    bool missionLocked, brainLit;
  };
  GameData::LevelBrainSealedMax(10);
  const int32_t mission = Config::LevelShowMissionCount();
  const int32_t brain = Config::LevelShowBrainMode();
  // With the sealed maximum at 10, the pair 3 and 8 lights the badge, while raising the clear
  // value to 9 or the current value to 10 turns it off. The expected flags are computed from the
  // two thresholds, so the rows hold whichever of them is lower.
  const Case cases[] = {{mission - 1, 0, 0, true, mission - 1 >= brain},
                        {mission, 0, 0, false, mission >= brain},
                        {brain, 3, 8, brain < mission, true},
                        {brain, 3, 9, brain < mission, false},
                        {brain, 10, 0, brain < mission, false}};
  for (const Case& c : cases) {
    GameData::LevelCurrent(c.level);
    GameData::LevelBrainCurrent(c.brainCurrent);
    GameData::LevelBrainClear(c.brainClear);
    hud->Defaut();
    EXPECT_EQ(hud->deactiveMission->activeSelf(), c.missionLocked) << "level " << c.level;
    EXPECT_EQ(hud->brainModeNoti->activeSelf(), c.brainLit) << "level " << c.level << " brain " << c.brainCurrent;
  }
}

TEST_F(GamePlayUITest, SlidOffElementsComeBackToRest) {
  auto* top = hud->objMoves.front().get();
  ASSERT_NE(top, nullptr);
  auto* rect = dynamic_cast<engine::RectTransform*>(top->transform());
  // Taken by value before the slide starts, as both later checks measure from it.
  const engine::Vector2 rest = rect->anchoredPosition();
  hud->UIMove();
  EXPECT_TRUE(GameData::IsUIMoving());
  ASSERT_TRUE(StepUntil([&] { return !GameData::IsUIMoving(); }, 120));
  // The offset is added with its own sign, so distane decides which way the element leaves.
  EXPECT_FLOAT_EQ(rect->anchoredPosition().y, rest.y + top->distane);
  hud->UIDefaut();
  EXPECT_FLOAT_EQ(rect->anchoredPosition().y, rest.y);
}

}  // namespace
