// Rat: a small biting enemy. It kills a hero without a broom and the daughter, and fights the
// thief of the hero levels.
#pragma once

#include "pieces/EnemyController.h"

class Rat : public EnemyController {
 public:
  static void Fields(engine::FieldTable<Rat>& t);

  void OnCollisionTarget(engine::Component* target) override;
  void OnStartAttackAction() override;
  void OnAttackCompleted() override;
};
