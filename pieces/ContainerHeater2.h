// ContainerHeater2: the stove that warms a classic level's room. On losing it shows its cold look
// and its skeleton plays the fire going out once, then the frost settling in, over and over.
#pragma once

#include <string>

#include "pieces/AnimatorComponent.h"
#include "pieces/Container.h"

class ContainerHeater2 : public Container {
 public:
  engine::Ref<Pellar_Tavlin::Component::AnimatorComponent> animator;
  std::string animLose1 = "lose1", animLose2 = "lose2";

  static void Fields(engine::FieldTable<ContainerHeater2>& t);

  // The container's wrong look, then animLose1 once and animLose2 looping.
  void SetWrong() override;
};
