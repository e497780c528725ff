// Dog2: the guard dog of the hero levels. It bites the hero, the daughter and the thief; given the
// meat it eats and is content.
#pragma once

#include "pieces/EnemyController.h"

class Dog2 : public EnemyController {
 public:
  static void Fields(engine::FieldTable<Dog2>& t);

  void Attack(engine::Component* target) override;
  void OnStartAttackAction() override;
  void OnAttackCompleted() override;
};
