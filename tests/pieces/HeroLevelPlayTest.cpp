// A hero level put together from the game's own templates and played by itself: the hero walks, picks
// up a broom on its way, strikes the enemy, walks on to the daughter and rescues her, and the hero
// level map reports the win. The pieces meet only through their contacts, sight and events.
#include <cstdlib>
#include <string>
#include <vector>

#include "HeroSceneSupport.h"
#include "data/GameData.h"
#include "flow/Gamemanager.h"
#include "flow/LevelMap2.h"
#include "pieces/Broom.h"
#include "pieces/DaughterController.h"
#include "pieces/EnemyController.h"
#include "pieces/PlayerController2.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/RenderSystem.h"
#include "platform/engine/render/SpriteAssets.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/system/Screen.h"
#include "platform/l10n/Localize.h"

using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;
using Pellar_Tavlin::Common::EEnemyState;
using Pellar_Tavlin::Common::EEnemyType;
using Pellar_Tavlin::Common::EPlayerState;
using Pellar_Tavlin::Common::EWinType;
using Pellar_Tavlin::Control::EGameState;
using Pellar_Tavlin::Control::Gamemanager;
using Pellar_Tavlin::Control::LevelMap2;
using Pellar_Tavlin::Data::GameData;

namespace {

constexpr int kSecond = 60;  // frames
constexpr int kBound = 20 * kSecond;

class HeroLevelPlayTest : public piecestest::HeroSceneTest {};

// The hero passes a broom, takes it, strikes the enemy that stands in its way with its one blow,
// walks on to the daughter and rescues her; the level is won once, a second after the victory.
TEST_F(HeroLevelPlayTest, TheHeroTakesTheBroomStrikesTheEnemyAndRescuesTheDaughter) {
  Camera(Vector3(0.0f, 1.0f, -10.0f), 11.0f);
  auto* hero = Add("hero_mother", -4.5f)->GetComponent<PlayerController2>();
  SceneObject* broomObj = Add("broom", -3.0f);
  auto* enemy = Add("enemy", 0.5f)->GetComponent<EnemyController>();
  auto* daughter = Add("daughter_target", 3.5f)->GetComponent<DaughterController>();
  ASSERT_TRUE(hero && broomObj && enemy && daughter);
  // It waits to be struck: what is played out is the hero's round.
  enemy->type = EEnemyType::NORMAL;
  LevelMap2* map = Open();
  ASSERT_EQ(map->Player2(), hero);
  EXPECT_EQ(map->targetValue, 1) << "the daughter is the one target; the enemy is not counted";

  engine::Ref<EnemyController> foe(enemy);
  ASSERT_TRUE(StepUntil([&] { return hero->Broom() != nullptr; }, kBound)) << "the broom on its way is taken";
  EXPECT_FALSE(broomObj->activeSelf());
  Shot("hero_level_broom");
  ASSERT_TRUE(StepUntil([&] { return !foe || foe->state == EEnemyState::ENEMY_DIE; }, kBound)) << "one blow";
  EXPECT_TRUE(StepUntil([&] { return hero->Broom() == nullptr; }, kBound)) << "the broom is spent";
  ASSERT_TRUE(StepUntil([&] { return daughter->IsCompleted(); }, kBound)) << "then the daughter is reached";
  EXPECT_NE(daughter->State(), EPlayerState::PLAYER_DIE);
  EXPECT_EQ(game->State(), EGameState::GAME_ENDING);
  EXPECT_EQ(hero->State(), EPlayerState::PLAYER_VICTORY);
  EXPECT_TRUE(wins.empty()) << "the win is reported a second after the victory";
  ASSERT_TRUE(StepUntil([&] { return !wins.empty(); }, 2 * kSecond));
  Shot("hero_level_rescue");
  StepUntil([] { return false; }, kSecond);
  EXPECT_EQ(wins, std::vector<EWinType>{EWinType::WIN_NORMAL});
  EXPECT_EQ(losses, 0);
}

// Without the broom the hero only stands before a striking enemy, which kills it: the level is lost
// once and the daughter cries; no win follows.
TEST_F(HeroLevelPlayTest, WithoutABroomAStrikingEnemyKillsTheHeroAndTheLevelIsLost) {
  auto* hero = Add("hero_mother", -3.0f)->GetComponent<PlayerController2>();
  auto* enemy = Add("enemy", 0.5f)->GetComponent<EnemyController>();
  // Farther from the enemy than the hero is: the enemy goes for the hero.
  auto* daughter = Add("daughter_target", 5.5f)->GetComponent<DaughterController>();
  ASSERT_TRUE(hero && enemy && daughter);
  enemy->type = EEnemyType::HIT;
  Open();
  ASSERT_TRUE(StepUntil([&] { return hero->State() == EPlayerState::PLAYER_DIE; }, kBound));
  EXPECT_TRUE(hero->IsDieEnemy());
  EXPECT_TRUE(StepUntil([&] { return enemy->state == EEnemyState::ENEMY_WIN; }, kBound));
  StepUntil([] { return false; }, 2 * kSecond);
  EXPECT_EQ(losses, 1);
  EXPECT_TRUE(wins.empty());
  EXPECT_FALSE(daughter->IsCompleted());
}

}  // namespace
