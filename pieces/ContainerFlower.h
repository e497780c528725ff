// ContainerFlower: a bouquet that takes roses. It starts as a few bare stems and turns into a half
// bouquet (in its playing look and in its lost look alike) once its percentage reaches perActiveHalf;
// it never turns back.
#pragma once

#include "pieces/Container.h"

class ContainerFlower : public Container {
 public:
  // The playing look's two stages and the lost look's two stages.
  engine::Ref<engine::SceneObject> bouqueEmpty, bouqueHalf, bouqueLose, bouqueHalfLose;
  bool _isChange = false;
  int32_t perActiveHalf = 50;

  static void Fields(engine::FieldTable<ContainerFlower>& t);

  // The percentage, then, once, the half bouquet when count / countMax reaches perActiveHalf percent
  // (cut to a whole number). Nothing changes while countMax is 0.
  void UpdateText(bool active) override;
};
