// LevelMap2: the controller at the root of every hero level. On creation it gathers the level's
// pieces (the hero, its targets, pins, balls, spawners, bonus stars, the boss and the two-part
// markers) and wires their events; it counts the targets and decides once whether the level is won
// or lost, reporting through ActionLevelWin / ActionLevelLose. A recorded win is rolled back when the
// level is lost within the second before its report, or replayed.
#pragma once

#include <cstdint>
#include <functional>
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

  // The hero celebrates this long before the win is reported.
  static constexpr float kReportDelay = 1.0f;
  // The background dims this long after a win, or after a loss.
  static constexpr float kFadeWin = 3.0f;
  static constexpr float kFadeLose = 1.0f;
  // The sorting order of the background's fade layer.
  static constexpr int32_t kFadeOrder = 5;
  // The moves to the second part of a two-part map: the camera rig's, then the hero's run.
  static constexpr float kCameraShift = 0.5f;
  static constexpr float kHeroRun = 1.0f;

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

 private:
  void SetUp();
  void OnPinMoveCompleted(PinNormal* pin);
  // Runs action after seconds of game time on this map; dropped when the map is inactive or gone.
  void After(float seconds, std::function<void()> action);
  bool IsHeroDead() const;
  bool setUp_ = false;
  // Set by the first GameLose: a hero that dies while the loss runs calls it again.
  bool isLost_ = false;
};

}  // namespace Pellar_Tavlin::Control
