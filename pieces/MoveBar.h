// MoveBar: moves an object of a hero level from one point to another at a set speed, once or back and
// forth forever (a swinging blade, a patrolling platform).
#pragma once

#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/tweens/Ease.h"
#include "platform/tweens/TweenCore.h"

class MoveBar : public engine::Behaviour {
 public:
  engine::Ref<engine::SceneObject> go;  // the moved object
  engine::Ref<engine::SceneObject> startPoint, endPoint;
  float speed = 1.0f;  // world units per second
  bool isLoop = false;
  tweens::Ease ease = tweens::Ease::InBack;
  tweens::LoopType type = tweens::LoopType::Yoyo;

  static void Fields(engine::FieldTable<MoveBar>& t);

  // Puts the object at the start point.
  void Awake() override;
  // Sets it moving: distance / speed seconds per run (at once without a positive speed).
  void Start() override;
};
