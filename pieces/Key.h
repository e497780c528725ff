// Key: a key the hero picks up. It always counts as approachable; once picked it flies to the hero
// and is hidden there. The hero completes it as a target afterwards; the key never completes itself
// and never raises its break event.
#pragma once

#include <functional>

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
  engine::Ref<engine::SceneObject> effectIdle;  // the glow while it rests
  engine::Ref<engine::SceneObject> effect;      // the sparkle of its flight
  engine::Vector3 scaleDefaut{1.0f, 1.0f, 1.0f};  // its resting scale, read before its first frame
  bool canMove = true;
  bool isCompleted = false;
  engine::Action<> actionCompleted;
  engine::Action<> actionBreak;  // never raised

  static void Fields(engine::FieldTable<Key>& t);

  // Takes its resting scale and shows the glow, not the sparkle (once, also when Move came first).
  void Start() override;
  // Hiding the key stops its flight.
  void OnDisable() override;

  bool CanMove() override { return canMove; }
  engine::Vector3 Position() override;
  bool IsCompleted() override { return isCompleted; }
  void IsCompleted(bool value) override { isCompleted = value; }
  engine::Action<>& ActionCompleted() override { return actionCompleted; }
  engine::Action<>& ActionBreak() override { return actionBreak; }

  // Flies to the world position pos and hides there: the glow gives way to the sparkle, the key swells
  // to 1.75 times its resting scale in 0.5 s and shrinks back in 0.5 s, and from 0.75 s after the call
  // it flies to pos in 1 s, hidden on arrival (1.75 s after the call); then arrived runs (may be
  // empty). A Move during a flight drops the first one (its arrived never runs) and starts again.
  void Move(engine::Vector3 pos, std::function<void()> arrived = {});

 private:
  void Prepare();
  bool prepared_ = false;
};
