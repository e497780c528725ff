// Chest: the chest of a chest level. The hero opens it, which wins the level. It may be approached
// while it rests on a surface; fire breaks it (it can still be opened) and a falling chest crushes a
// living enemy.
#pragma once

#include <string>

#include "pieces/IBomber.h"
#include "pieces/IObjectChecker.h"
#include "pieces/ITarget.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/skeleton/SkeletonAnimation.h"

class Chest : public engine::Behaviour,
              public Pellar_Tavlin::Interface::IObjectChecker,
              public Pellar_Tavlin::Interface::ITarget,
              public IBomber {
 public:
  engine::Ref<skeleton::SkeletonAnimation> ske;
  std::string animBreak = "break";
  bool canMove = false;
  bool isCompleted = false;
  engine::Action<> actionCompleted;
  bool isMoveTeleport = false, isMoved = false;
  bool isBreak = false;
  engine::Action<> actionBreak;  // never raised

  static void Fields(engine::FieldTable<Chest>& t);

  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void OnTriggerStay2D(engine::Collider2D* other) override;
  void OnTriggerExit2D(engine::Collider2D* other) override;

  bool CanMove() override { return canMove; }
  engine::Vector3 Position() override;
  bool IsCompleted() override { return isCompleted; }
  void IsCompleted(bool value) override { isCompleted = value; }
  engine::Action<>& ActionCompleted() override { return actionCompleted; }
  engine::Action<>& ActionBreak() override { return actionBreak; }
  // IBomber: its own object; a blast does nothing to it.
  engine::SceneObject* GameObj() override { return gameObject(); }
  void Explosion() override {}
  void Vibration(engine::Vector3, float) override {}

  // Marks it done and raises ActionCompleted.
  void Open();
  // Once: the break animation.
  void OnBreak();
  void DieBomb() { OnBreak(); }
  engine::Collider2D* Collider();
};
