/*
 * Slides a bar sideways after a delay, tracks which bodies are inside the trigger zone and prints
 * their count when the run ends.
 */
#include "app/Sandbox.h"

#include <cstdio>

#include "platform/engine/object/Time.h"
#include "platform/engine/object/Transform.h"

namespace app {

void SandboxPins::Fields(engine::FieldTable<SandboxPins>& t) {
  t.Ref("bar", &SandboxPins::bar).Field("slideAfter", &SandboxPins::slideAfter);
  t.Field("slideSpeed", &SandboxPins::slideSpeed).Field("slideDistance", &SandboxPins::slideDistance);
  t.Field("balls", &SandboxPins::balls);
}

// moved_ is tested before the step is added, so the last step may carry the bar slightly past
// slideDistance. At 12 units per second a 0.02 s step is 0.24 units.
void SandboxPins::FixedUpdate() {
  elapsed_ += engine::Time::deltaTime();
  engine::Rigidbody2D* b = bar.get();
  if (!b || elapsed_ < slideAfter || moved_ >= slideDistance) return;
  float step = slideSpeed * engine::Time::deltaTime();
  moved_ += step;
  b->MovePosition(b->position() + engine::Vector2(step, 0.0f));
}

// The set holds body ids, so a ball touching with several colliders counts once; the bar is left
// out.
void SandboxPins::OnTriggerEnter2D(engine::Collider2D* other) {
  if (other && other->attachedRigidbody() && other->attachedRigidbody() != bar.get())
    inside_.insert(other->attachedRigidbody()->GetInstanceID());
}

void SandboxPins::OnTriggerExit2D(engine::Collider2D* other) {
  if (other && other->attachedRigidbody()) inside_.erase(other->attachedRigidbody()->GetInstanceID());
}

void SandboxPins::OnApplicationQuit() {
  std::printf("sandbox: %d of %d balls in the cup\n", BallsInCup(), balls);
  std::fflush(stdout);
}

void RegisterSandboxComponents(engine::ComponentRegistry& registry) { registry.Register<SandboxPins>("SandboxPins"); }

}  // namespace app
