// Small helpers shared by the physics world's source files.
#pragma once

#include <box2d/box2d.h>

#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "platform/engine/math/Vector2.h"
#include "platform/engine/object/Component.h"
#include "platform/engine/object/SceneObject.h"
#include "platform/engine/object/Transform.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/system/Log.h"

namespace engine::detail {

inline constexpr float kDegToRad = 0.017453292519943295f;
inline constexpr float kRadToDeg = 57.29577951308232f;

inline b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
inline Vector2 FromB2(b2Vec2 v) { return {v.x, v.y}; }

inline uint64_t Mix(uint64_t h, uint64_t v) { return (h ^ v) * 1099511628211ull; }

// Transform::parent() and Component::transform() without the calls, for the per-step loops (physics
// components always sit on an object).
inline const Transform* ParentOf(const Transform* t) {
  const SceneObject* up = t->gameObject()->parent();
  return up ? up->transform() : nullptr;
}
inline Transform* TransformOf(const Component* c) { return c->gameObject()->transform(); }

// Calls fn on the behaviours of the object that pass `wanted`, on a snapshot so callbacks may add or
// remove components; a callback that throws is logged and the others still run.
template <class Wanted, class F>
void ForBehaviours(SceneObject* obj, bool onlyEnabled, Wanted&& wanted, F&& fn) {
  if (!IsAlive(obj) || !obj->activeInHierarchy()) return;
  std::vector<Ref<Behaviour>> list;
  for (auto& c : obj->components())
    if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && !b->IsDestroyed() && wanted(b)) list.emplace_back(b);
  for (auto& r : list) {
    Behaviour* b = r.get();
    if (!b || (onlyEnabled && !b->isActiveAndEnabled())) continue;
    try {
      fn(b);
    } catch (const std::exception& e) {
      Log::Error(std::string("physics callback of ") + b->GetTypeName() + " threw: " + e.what());
    }
  }
}

// A list whose members know their place in it (the member `slot`, -1 when out): added at the end,
// removed by moving the last member into the gap. Both return false when there was nothing to do.
template <class T>
bool Enlist(std::vector<T*>& list, T* item, int T::*slot) {
  if (item->*slot >= 0) return false;
  item->*slot = static_cast<int>(list.size());
  list.push_back(item);
  return true;
}
template <class T>
bool Delist(std::vector<T*>& list, T* item, int T::*slot) {
  const int at = item->*slot;
  if (at < 0) return false;
  T* last = list.back();
  list[static_cast<std::size_t>(at)] = last;
  last->*slot = at;
  list.pop_back();
  item->*slot = -1;
  return true;
}

// Fixtures overlapping an AABB, in the order found.
class AabbCollector : public b2QueryCallback {
 public:
  std::vector<b2Fixture*> fixtures;
  bool ReportFixture(b2Fixture* f) override {
    fixtures.push_back(f);
    return true;
  }
};

}  // namespace engine::detail
