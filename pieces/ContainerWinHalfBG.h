// ContainerWinHalfBG: the finished look a level's backdrop shows over one half of the screen. It
// starts hidden and plays its reveal (a door pulse or an effect, then the picture and its decor) the
// first time it is shown.
#pragma once

#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"

class ContainerWinHalfBG : public engine::Behaviour {
 public:
  // The door's pulse, and the wait before the reveal of a half without a door.
  static constexpr float kPulseScale = 1.25f;
  static constexpr float kPulseUp = 0.25f;
  static constexpr float kPulseBack = 0.15f;
  static constexpr float kRevealDelay = 0.3f;
  static constexpr float kRevealScale = 0.1f;

  engine::Ref<engine::SceneObject> bg, door;
  std::vector<engine::Ref<engine::SceneObject>> decors;
  engine::Ref<engine::SceneObject> Fx;

  static void Fields(engine::FieldTable<ContainerWinHalfBG>& t);

  // Hides every child and shrinks bg.
  void Awake() override;
  // The first showing: the door pulse or the effect, then the reveal.
  void Start() override;
  // Where coins fly to: Fx's world position, or this object's without one.
  engine::Vector3 PositionFx() const;

 private:
  void Reveal();
  engine::Coroutine RevealLater();
};
