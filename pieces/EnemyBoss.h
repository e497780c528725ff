// EnemyBoss: the boss of a two-part hero level. It has two lives: at its first death it walks off to
// the second part of the map and stands up again there; the second death ends the level.
#pragma once

#include <cstdint>

#include "flow/LevelEnums.h"
#include "pieces/EnemyController.h"
#include "pieces/HealthBar.h"

class EnemyBoss : public EnemyController {
 public:
  Pellar_Tavlin::Common::ELevelProgress progressState = Pellar_Tavlin::Common::ELevelProgress::LEVEL_PROGRESS_1;
  bool m_isCheckView = false;
  // Set by the hero level map; raised shortly after the boss arrives on the second part.
  engine::Action<> actionChangeMap;
  engine::Vector3 m_positionMap2{0.0f, 0.0f, 0.0f};
  engine::Vector3 m_positionTele{0.0f, 0.0f, 0.0f};
  int32_t m_layerDefault = 0;
  int32_t m_hpBoss = 2;
  int32_t m_hpBossCurrent = 2;
  engine::Ref<HealthBar> m_healthBar;  // found among the children; none is fine

  static void Fields(engine::FieldTable<EnemyBoss>& t);

  void Update() override;
  void SetUp() override;
  void OnDieCompleted() override;

  void SetPositionMap2(engine::Vector3 point) { m_positionMap2 = point; }
  void SetPositionTele(engine::Vector3 point) { m_positionTele = point; }

 private:
  // At each death: one life fewer, shown on the bar.
  void SetDieState();
  // The walk off to the second part of the map, after the first death.
  engine::Coroutine ChangeMap();

  float hpLife_ = 1.0f;
};
