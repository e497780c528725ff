// ContainerLostHalfBG: the lost look over one half of the screen. It starts hidden and faint, and
// fades in with its effect the first time it is shown.
#pragma once

#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"

class ContainerLostHalfBG : public engine::Behaviour {
 public:
  static constexpr float kFadeIn = 0.5f;
  static constexpr float kFxShown = 2.0f;
  static constexpr float kStartAlpha = 0.2f;

  engine::Ref<engine::SceneObject> bg, Fx;

  static void Fields(engine::FieldTable<ContainerLostHalfBG>& t);

  // Hides every child and makes bg's sprite faint.
  void Awake() override;
  // The first showing: bg fades in, the effect shows for a while.
  void Start() override;

 private:
  engine::Coroutine HideFxLater();
};
