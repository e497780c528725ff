// Key: a key the hero picks up. It always counts as approachable; once picked it flies to the hero,
// is hidden, and completes as a target.
#pragma once

#include "pieces/IObjectChecker.h"
#include "pieces/IPicker.h"
#include "pieces/ITarget.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"

class Key : public engine::Behaviour,
            public Pellar_Tavlin::Interface::ITarget,
            public Pellar_Tavlin::Interface::IObjectChecker,
            public Pellar_Tavlin::Interface::IPicker {
 public:
  engine::Ref<engine::SceneObject> effectIdle, effect;
  engine::Vector3 scaleDefaut{1.0f, 1.0f, 1.0f};
  bool canMove = true;
  bool isCompleted = false;
  engine::Action<> actionCompleted;
  engine::Action<> actionBreak;  // never raised

  static void Fields(engine::FieldTable<Key>& t);

  void Start() override;
  void OnDisable() override;

  bool CanMove() override { return canMove; }
  engine::Vector3 Position() override;
  bool IsCompleted() override { return isCompleted; }
  void IsCompleted(bool value) override { isCompleted = value; }
  engine::Action<>& ActionCompleted() override { return actionCompleted; }
  engine::Action<>& ActionBreak() override { return actionBreak; }

  // Flies to the world position pos and hides there; arrived runs after it is hidden (may be empty).
  void Move(engine::Vector3 pos, std::function<void()> arrived = {});
};
