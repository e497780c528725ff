// ObjectPool: reusable scene objects made by a factory (usually instantiating a template). Released
// objects are deactivated and parked under the pool's root; Get hands them out again before making new.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/object/Object.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/object/SceneObject.h"
#include "platform/engine/math/Vector3.h"

namespace engine {

class ObjectPool {
 public:
  // Makes one new instance under the given parent (the pool's root); null when it cannot.
  using Factory = std::function<SceneObject*(SceneObject* parent)>;

  // rootName names the object the idle instances are parked under; it is made, inactive, at the
  // root of the active scene when first needed (again after it was destroyed with its scene).
  explicit ObjectPool(Factory factory, std::string rootName = "Pool");
  ObjectPool(const ObjectPool&) = delete;
  ObjectPool& operator=(const ObjectPool&) = delete;

  // An idle instance, or a new one, moved under parent (the scene root when null) keeping its local
  // placement, then activated: Awake (first time) and OnEnable run with the placement already set.
  // Null when the factory fails.
  SceneObject* Get(SceneObject* parent = nullptr);
  // The same, placed at a world position and rotation before it is activated.
  SceneObject* Get(const Vector3& position, const Quaternion& rotation, SceneObject* parent = nullptr);
  // The instance's first component of type T (the instance stays handed out even without one).
  template <class T>
  T* Get(SceneObject* parent = nullptr) {
    SceneObject* o = Get(parent);
    return o ? o->GetComponent<T>() : nullptr;
  }

  // Deactivates the instance (OnDisable) and parks it under the root. False, with a warning, for an
  // object this pool did not hand out or that is already back; false for null or destroyed objects.
  bool Release(SceneObject* instance);
  bool Release(Component* component) { return Release(component ? component->gameObject() : nullptr); }

  // Makes instances until at least count are idle; they never see Awake until first handed out.
  void Prewarm(int count);
  // Destroys the idle instances and forgets the handed-out ones (which stay where they are).
  void Clear();

  // Instances destroyed elsewhere are dropped from every count.
  int CountInactive();
  int CountActive();
  int CountAll() { return CountInactive() + CountActive(); }

  SceneObject* root();

 private:
  void Prune();
  SceneObject* Take(SceneObject* parent, const Vector3* position, const Quaternion* rotation);

  Factory factory_;
  std::string rootName_;
  Ref<SceneObject> root_;
  std::vector<Ref<SceneObject>> idle_;
  std::vector<Ref<SceneObject>> out_;
};

}  // namespace engine
