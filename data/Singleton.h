// Singleton<T>: the base of every scene-wide manager that exists once per process. Callers reach the
// manager through Instance(), which finds the scene's copy or makes one.
#pragma once

#include "platform/engine/Engine.h"

namespace Pellar_Tavlin::Pattern {

template <class T>
class Singleton : public engine::Behaviour {
 public:
  // Per instance, from the scene data: keep the manager's object across scene loads and allow only
  // one instance.
  bool dontDestroy = false;

  // The registered instance; else the first live T in the loaded scenes; else a new object named
  // after T holding a fresh T. A destroyed registration counts as none.
  static T* Instance() {
    engine::Ref<T>& registered = Registered();
    if (T* live = registered.get()) return live;
    registered = engine::FindObjectOfType<T>();
    if (T* found = registered.get()) return found;
    engine::SceneObject* obj = engine::SceneObject::Create(engine::TypeNameOf<T>());
    T* made = obj->AddComponent<T>();
    registered = made;
    return made;
  }

  // The registered or first live instance, without making one: null when there is none.
  static T* Existing() {
    engine::Ref<T>& registered = Registered();
    if (T* live = registered.get()) return live;
    registered = engine::FindObjectOfType<T>();
    return registered.get();
  }

  // The creation step: derived managers that override Awake call this first.
  void Awake() override {
    if (dontDestroy && CheckInstance()) engine::DontDestroyOnLoad(gameObject());
  }

  // True when this component is the registered instance; otherwise destroys this component (not its
  // object) and returns false.
  bool CheckInstance() {
    T* current = Instance();
    if (static_cast<engine::Behaviour*>(current) != static_cast<engine::Behaviour*>(this)) {
      engine::Destroy(this);
      return false;
    }
    return true;
  }

 private:
  static engine::Ref<T>& Registered() {
    static engine::Ref<T> instance;
    return instance;
  }
};

}  // namespace Pellar_Tavlin::Pattern
