// ContainerToilet1: the toilet of a classic level. Its water ripples while it waits; the first
// accepted ball to land bursts the water up once. A bomb or a fire ball sets it alight and breaks it
// (once, however many arrive together); a ship ball is flushed away; anything else in its body is
// left alone.
#pragma once

#include <string>

#include "pieces/AnimatorComponent.h"
#include "pieces/Container.h"

class ContainerToilet1 : public Container {
 public:
  std::string idle = "idle", fire = "fire", water = "water", water1 = "water1";
  Sound soundBursting;
  engine::Ref<Pellar_Tavlin::Component::AnimatorComponent> animator;
  // Set by the burst or the fire, whichever comes first; afterwards neither happens again.
  bool isAction = false;

  static void Fields(engine::FieldTable<ContainerToilet1>& t);

  // The body's trigger, in place of the container's: bombs and fire, ship balls.
  void OnTriggerEnterBoxEvent(engine::SceneObject* go) override;
  // The container's, then the burst for the first accepted ball.
  void OnCollisionEnterBoxEvent(engine::SceneObject* go) override;

 protected:
  // The container's, then the animator and the rippling water.
  void Create() override;

 private:
  void Play(const std::string& name, bool loop);
};
