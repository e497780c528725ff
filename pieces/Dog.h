// Dog: the hungry dog of a classic level. It idles until the container hands it its food, then eats,
// turns about and walks off; a stone or a rock ball kills it once (ActionDie).
#pragma once

#include <functional>
#include <string>

#include "pieces/AnimatorComponent.h"
#include "pieces/CollisionComponent.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"

class Dog : public engine::Behaviour {
 public:
  // How far the dog walks off after eating, in world units.
  static constexpr float kWalkDistance = 10.0f;

  std::string idle = "idle", win1 = "win1", walk = "walk", lose = "lose";
  float speed = 5.0f;
  engine::Ref<Pellar_Tavlin::Component::AnimatorComponent> animator;
  // Raised once, when the dog dies.
  engine::Action<> ActionDie;
  engine::Ref<Pellar_Tavlin::Component::CollisionComponent> collision;
  bool isDie = false;

  static void Fields(engine::FieldTable<Dog>& t);

  void Awake() override;
  void OnDestroy() override;

  // Eats (win1 once), then pickCompleted (may be empty), turns about and walks off.
  void Win(std::function<void()> pickCompleted);
  // Once: lose once and ActionDie.
  void Lose();
  void OnTriggerEnterEvent(engine::SceneObject* go);
};
