// ContainerBuild: the build site of a classic level. It shows its bare plot when it is created; the
// first accepted ball to land starts the building, which plays through once.
#pragma once

#include <string>

#include "pieces/AnimatorComponent.h"
#include "pieces/Container.h"

class ContainerBuild : public Container {
 public:
  // The field keeps the name levels know it by.
  std::string idle = "idle", animaton = "build";
  engine::Ref<Pellar_Tavlin::Component::AnimatorComponent> animator;
  bool isBuilding = false;

  static void Fields(engine::FieldTable<ContainerBuild>& t);

  // The container's, then the building for the first accepted ball.
  void OnCollisionEnterBoxEvent(engine::SceneObject* go) override;

 protected:
  // The container's, then the animator and the bare plot (idle, once).
  void Create() override;
};
