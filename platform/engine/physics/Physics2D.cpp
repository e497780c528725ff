// The settings of 2D physics: gravity, iterations, the layer collision matrix and ignored pairs.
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

namespace {
using detail::settings;
void CheckLayer(int32_t layer) {
  if (layer < 0 || layer >= 32) throw std::out_of_range("layer must be in the range [0...31]");
}
}  // namespace

// ---------------------------------------------------------------------------------------------------
// Settings

Vector2 Physics2D::gravity() { return settings().gravity; }
void Physics2D::gravity(Vector2 value) { settings().gravity = value; }
bool Physics2D::queriesHitTriggers() { return settings().hitTriggers; }
void Physics2D::queriesHitTriggers(bool value) { settings().hitTriggers = value; }
bool Physics2D::queriesStartInColliders() { return settings().startInColliders; }
void Physics2D::queriesStartInColliders(bool value) { settings().startInColliders = value; }
int32_t Physics2D::velocityIterations() { return settings().velocityIterations; }
void Physics2D::velocityIterations(int32_t value) { settings().velocityIterations = std::max(1, value); }
int32_t Physics2D::positionIterations() { return settings().positionIterations; }
void Physics2D::positionIterations(int32_t value) { settings().positionIterations = std::max(1, value); }

namespace {
void RefilterAll() {
  if (auto* w = detail::PhysicsWorld::Current())
    for (Collider2D* c : w->colliders()) w->Refilter(c);
}
}  // namespace

void Physics2D::IgnoreLayerCollision(int32_t layer1, int32_t layer2, bool ignore) {
  CheckLayer(layer1);
  CheckLayer(layer2);
  auto& m = settings().matrix;
  if (ignore) {
    m[static_cast<std::size_t>(layer1)] &= ~(1 << layer2);
    m[static_cast<std::size_t>(layer2)] &= ~(1 << layer1);
  } else {
    m[static_cast<std::size_t>(layer1)] |= (1 << layer2);
    m[static_cast<std::size_t>(layer2)] |= (1 << layer1);
  }
  RefilterAll();
}

bool Physics2D::GetIgnoreLayerCollision(int32_t layer1, int32_t layer2) {
  CheckLayer(layer1);
  CheckLayer(layer2);
  return !(settings().matrix[static_cast<std::size_t>(layer1)] & (1 << layer2));
}

int32_t Physics2D::GetLayerCollisionMask(int32_t layer) {
  CheckLayer(layer);
  return settings().matrix[static_cast<std::size_t>(layer)];
}

void Physics2D::SetLayerCollisionMask(int32_t layer, int32_t mask) {
  CheckLayer(layer);
  for (int32_t other = 0; other < 32; ++other) {
    const bool on = mask & (1 << other);
    auto& m = settings().matrix;
    if (on) {
      m[static_cast<std::size_t>(layer)] |= 1 << other;
      m[static_cast<std::size_t>(other)] |= 1 << layer;
    } else {
      m[static_cast<std::size_t>(layer)] &= ~(1 << other);
      m[static_cast<std::size_t>(other)] &= ~(1 << layer);
    }
  }
  RefilterAll();
}

void Physics2D::IgnoreCollision(Collider2D* collider1, Collider2D* collider2, bool ignore) {
  if (!collider1 || !collider2) throw std::invalid_argument("IgnoreCollision needs two colliders");
  auto& w = detail::PhysicsWorld::Get();
  const auto key = detail::PhysicsWorld::KeyOf(collider1, collider2);
  if (ignore) w.ignored.insert(key);
  else w.ignored.erase(key);
  w.Refilter(collider1);
  w.Refilter(collider2);
}

bool Physics2D::GetIgnoreCollision(const Collider2D* collider1, const Collider2D* collider2) {
  auto* w = detail::PhysicsWorld::Current();
  if (!w || !collider1 || !collider2) return false;
  return w->ignored.count(detail::PhysicsWorld::KeyOf(collider1, collider2)) > 0;
}

void Physics2D::SyncTransforms() {
  if (auto* w = detail::PhysicsWorld::Current()) w->Sync();
}

void Physics2D::Simulate(float step) { detail::PhysicsWorld::Get().Step(step); }


}  // namespace engine
