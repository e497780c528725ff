// Element: a thing a hero walks to and completes by reaching it (a door, a toilet, food, a gift box).
// It is a target of the hero level: completing it counts toward the win, breaking it loses the level.
// It may be approached while it rests on a surface, which its collision relay tells.
#pragma once

#include "pieces/CollisionComponent.h"
#include "pieces/IBomber.h"
#include "pieces/IObjectChecker.h"
#include "pieces/ITarget.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"

class Element : public engine::Behaviour,
                public Pellar_Tavlin::Interface::IObjectChecker,
                public Pellar_Tavlin::Interface::ITarget,
                public IBomber {
 public:
  bool canMove = false;
  bool isCompleted = false;
  engine::Action<> actionCompleted;
  bool isMoveTeleport = false, isMoved = false;
  engine::Action<> actionBreak;
  engine::Ref<Pellar_Tavlin::Component::CollisionComponent> collision;

  static void Fields(engine::FieldTable<Element>& t);

  void Awake() override;
  void OnDestroy() override;

  // IObjectChecker and ITarget.
  bool CanMove() override { return canMove; }
  engine::Vector3 Position() override;
  bool IsCompleted() override { return isCompleted; }
  void IsCompleted(bool value) override { isCompleted = value; }
  engine::Action<>& ActionCompleted() override { return actionCompleted; }
  engine::Action<>& ActionBreak() override { return actionBreak; }
  // IBomber: fire reaches an element only through its contacts.
  engine::SceneObject* GameObj() override { return gameObject(); }
  void Explosion() override {}
  void Vibration(engine::Vector3, float) override {}

  // Once: marks it done and raises ActionCompleted.
  virtual void Completed();
  // The set-up when it is created: wires the collision relay.
  virtual void SetUp();
  // Raises ActionBreak.
  virtual void Die();
  virtual void OnTriggerEnterEvent(engine::SceneObject* go);
  void OnTriggerStayEvent(engine::SceneObject* go);
  void OnTriggerExitEvent(engine::SceneObject* go);
  void DieBomb() { Die(); }

  bool IsMoveTeleport() const { return isMoveTeleport; }
  void IsMoveTeleport(bool value) { isMoveTeleport = value; }
  bool IsMoved() const { return isMoved; }
  void IsMoved(bool value) { isMoved = value; }

 private:
  // Adds (or removes) the three trigger handlers to the relay's events.
  void Subscribe(bool on);
  // The layers an element rests on: ground, stone, ice block and pins.
  static bool IsSurface(const engine::SceneObject* go);
};
