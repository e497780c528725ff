// MeatDog: a piece of meat that lures a dog enemy. It may be approached while it rests on a surface;
// fire burns it. The first normal level with meat shows a hint once per install.
#pragma once

#include "pieces/IBomber.h"
#include "pieces/IObjectChecker.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"

class MeatDog : public engine::Behaviour, public Pellar_Tavlin::Interface::IObjectChecker, public IBomber {
 public:
  engine::Ref<engine::SceneObject> text;
  bool canMove = false;
  bool isCompleted = false;
  engine::Action<> actionCompleted;

  static void Fields(engine::FieldTable<MeatDog>& t);

  void Start() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void OnTriggerStay2D(engine::Collider2D* other) override;
  void OnTriggerExit2D(engine::Collider2D* other) override;

  bool CanMove() override { return canMove; }
  engine::Vector3 Position() override;
  bool IsCompleted() override { return isCompleted; }
  void IsCompleted(bool value) override { isCompleted = value; }
  engine::Action<>& ActionCompleted() override { return actionCompleted; }
  engine::SceneObject* GameObj() override { return gameObject(); }
  void Explosion() override { DieBomb(); }
  void Vibration(engine::Vector3, float) override {}

  // Hides the meat.
  void DieBomb();
};
