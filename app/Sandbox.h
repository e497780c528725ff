// The physics sandbox: a cup of static edges, balls resting on a kinematic bar and a sensor zone in the
// cup. SandboxPins slides the bar away after a delay and reports how many balls ended in the cup.
#pragma once

#include <set>

#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/object/Component.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/physics/Rigidbody2D.h"

namespace app {

class SandboxPins : public engine::Behaviour {
 public:
  engine::Ref<engine::Rigidbody2D> bar;
  float slideAfter = 0.5f;    // seconds of game time before the bar moves
  float slideSpeed = 12.0f;   // units per second, to the right
  float slideDistance = 6.0f;
  int balls = 3;

  static void Fields(engine::FieldTable<SandboxPins>& t);

  int BallsInCup() const { return static_cast<int>(inside_.size()); }

  void FixedUpdate() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void OnTriggerExit2D(engine::Collider2D* other) override;
  void OnApplicationQuit() override;

 private:
  float elapsed_ = 0.0f;
  float moved_ = 0.0f;
  std::set<uint64_t> inside_;  // bodies of the balls in the zone
};

void RegisterSandboxComponents(engine::ComponentRegistry& registry);

}  // namespace app
