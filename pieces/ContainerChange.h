// ContainerChange: a container that turns into something else when its goal is reached. It plays as
// the plain container; its playing look is the container's own `normal`, and `change` is the object
// it becomes, which the level asset also makes its right look.
#pragma once

#include "pieces/Container.h"

class ContainerChange : public Container {
 public:
  engine::Ref<engine::SceneObject> change;

  static void Fields(engine::FieldTable<ContainerChange>& t);

  // Exactly the container's.
  void OnBallWrong() override { Container::OnBallWrong(); }
};
