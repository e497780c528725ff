// Pointer presses on colliders: down, drag, up and up-as-button on the topmost collider under a point.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "platform/engine/object/Runtime.h"
#include "platform/engine/object/SceneObject.h"
#include "platform/engine/object/Transform.h"
#include "platform/engine/physics/Physics2D.h"
#include "platform/engine/physics/PhysicsInternal.h"
#include "platform/engine/physics/PhysicsWorld.h"
#include "platform/engine/system/Log.h"

namespace engine {

using detail::settings;

// ---------------------------------------------------------------------------------------------------
// Pointer

namespace {
// Triggers can be pressed too, so hitTriggers is forced on for this one query and the caller's
// value is put back afterwards. The lowest z wins, and at equal z the collider later in the
// world's list wins: z of 0, -1, -1 at list places 5, 2, 7 picks the third. With no world the
// query is empty, so the loop that uses w does not run.
Collider2D* TopmostAt(Vector2 point) {
  const bool hit = settings().hitTriggers;
  settings().hitTriggers = true;
  auto all = Physics2D::OverlapPointAll(point, Physics2D::DefaultRaycastLayers);
  settings().hitTriggers = hit;
  auto* w = detail::PhysicsWorld::Current();
  Collider2D* best = nullptr;
  float bestZ = 0.0f;
  std::size_t bestOrder = 0;
  for (Collider2D* c : all) {
    const float z = c->transform()->position().z;
    const auto& list = w->colliders();
    const std::size_t order = static_cast<std::size_t>(std::find(list.begin(), list.end(), c) - list.begin());
    if (!best || z < bestZ || (z == bestZ && order > bestOrder)) best = c, bestZ = z, bestOrder = order;
  }
  return best;
}

void SendPointer(Collider2D* c, void (Behaviour::*hook)()) {
  if (c) detail::ForBehaviours(c->gameObject(), true, [](Behaviour*) { return true; }, [hook](Behaviour* b) { (b->*hook)(); });
}
}  // namespace

void Physics2D::PointerDown(Vector2 worldPoint) {
  auto* w = detail::PhysicsWorld::Current();
  if (!w) return;
  Collider2D* c = TopmostAt(worldPoint);
  // Stored before the hooks run. Later drags and the release go to this collider, and a press on
  // empty space stores null.
  w->pressed = c;
  SendPointer(c, &Behaviour::OnMouseDown);
}

void Physics2D::PointerDrag(Vector2 worldPoint) {
  // A drag belongs to the collider that took the press, even when the pointer has since left it.
  static_cast<void>(worldPoint);
  auto* w = detail::PhysicsWorld::Current();
  if (w) SendPointer(w->pressed.get(), &Behaviour::OnMouseDrag);
}

void Physics2D::PointerUp(Vector2 worldPoint) {
  auto* w = detail::PhysicsWorld::Current();
  if (!w) return;
  Ref<Collider2D> pressed = w->pressed;
  // Cleared before the hooks, so a press made inside one of them is not wiped out afterwards.
  w->pressed = nullptr;
  if (!pressed) return;
  SendPointer(pressed.get(), &Behaviour::OnMouseUp);
  // Tested again because the OnMouseUp handlers have run in between. Sliding off the collider, or
  // another one covering it, leaves just the plain release.
  if (pressed && TopmostAt(worldPoint) == pressed.get()) SendPointer(pressed.get(), &Behaviour::OnMouseUpAsButton);
}


}  // namespace engine
