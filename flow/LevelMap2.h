// LevelMap2: the controller at the root of every hero level. On creation it gathers the level's
// pieces (the hero, its targets, pins, balls, spawners, bonus stars, the boss and the two-part
// markers) and wires their events; it counts the targets and decides once whether the level is won
// or lost, reporting through ActionLevelWin / ActionLevelLose. A recorded win is rolled back when the
// level is lost within the second before its report, or replayed.
#pragma once

#include <cstdint>
#include <vector>

#include "flow/LevelEnums.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"

class BackGround;
class Ball;
class BonusStar;
class BoxGift;
class Chest;
class DaughterController;
class EnemyBoss;
class EventModel;
class LevelProgressUI;
class PinNormal;
class PlayerController2;
class PositionMap2;
class SpawnManager;
class Thief2;

namespace Pellar_Tavlin::Control {

class LevelMap2 : public engine::Behaviour {
 public:
  using ELevelTargetType = Common::ELevelTargetType;
  using EWinType = Common::EWinType;
  using ELevelProgress = Common::ELevelProgress;

  int32_t targetValue = 0;
  // Target components (each implements ITarget), in the order they were found.
  std::vector<engine::Ref<engine::Component>> targets;
  engine::Ref<PlayerController2> player2;
  engine::Ref<Chest> chest;
  engine::Ref<Thief2> thief;
  int32_t coinBonus = 0;
  std::vector<engine::Ref<BonusStar>> bonusStars;
  std::vector<engine::Ref<PinNormal>> pinNormals;
  ELevelTargetType type = ELevelTargetType::LEVEL_KILL_THEM;
  std::vector<engine::Ref<Ball>> balls;
  engine::Ref<BackGround> backGround;
  engine::Ref<::EventModel> eventModel;
  std::vector<engine::Ref<SpawnManager>> spawnManagers;
  engine::Action<EWinType> ActionLevelWin;
  engine::Action<> ActionLevelLose;
  bool isCheckWin = false;
  bool isCreateEventModel = false;
  engine::Ref<PositionMap2> positionMap2;
  engine::Ref<LevelProgressUI> levelProcessUI;
  engine::Ref<EnemyBoss> enemyBoss;
  bool isTwoProgress = false;
  ELevelProgress stateProgress = ELevelProgress::LEVEL_PROGRESS_1;
  engine::Ref<::BoxGift> boxGift;
  engine::Ref<DaughterController> daughter;

  static void Fields(engine::FieldTable<LevelMap2>& t);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void CheckTarget();
  void WinChest();
  void WinNormal();
  void TargetCompleted(EWinType type);
  void CheckDieBoss();
  void ChangeMap();
  void GameLose();
  void OutBall(Ball* ball);
  void UpdateLevel();
  void FadeTime(std::function<void()> actionFadeCompleted, float time);
  void OnStartCollion(BonusStar* star);
  void AllTargetCompleted();

  PlayerController2* Player2() const;
  Thief2* Thief() const;
  ::EventModel* EventModel() const;
  int32_t CoinBonus() const { return coinBonus; }
  const std::vector<engine::Ref<engine::Component>>& Targets() const { return targets; }
  ::BoxGift* BoxGift() const;
};

}  // namespace Pellar_Tavlin::Control
