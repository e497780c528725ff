// The engine's object model in one include, with the free functions game code calls on objects:
// Destroy, DestroyImmediate, DontDestroyOnLoad and the type look-ups over the loaded scenes.
#pragma once

#include <vector>

#include "platform/engine/object/Action.h"
#include "platform/engine/object/Component.h"
#include "platform/engine/object/Coroutine.h"
#include "platform/engine/system/Log.h"
#include "platform/engine/object/RectTransform.h"
#include "platform/engine/object/Runtime.h"
#include "platform/engine/object/Scene.h"
#include "platform/engine/object/SceneManager.h"
#include "platform/engine/object/SceneObject.h"
#include "platform/engine/object/Time.h"
#include "platform/engine/object/Transform.h"
#include "platform/engine/object/TypeName.h"

namespace engine {

// Destroys at the end of this frame (or after delaySeconds of scaled time). Until then the object
// stays where it is and its Refs stay alive; then it gets OnDisable and OnDestroy, children first.
inline void Destroy(Object* target, float delaySeconds = 0.0f) { Runtime::Current().Destroy(target, delaySeconds); }
template <class T>
void Destroy(const Ref<T>& target, float delaySeconds = 0.0f) {
  Destroy(static_cast<Object*>(target.get()), delaySeconds);
}
// The same at once. Memory is released at the end of the frame, so a caller inside the object's own
// callback is safe.
inline void DestroyImmediate(Object* target) { Runtime::Current().DestroyImmediate(target); }
inline void DontDestroyOnLoad(SceneObject* obj) { Runtime::Current().DontDestroyOnLoad(obj); }
inline void DontDestroyOnLoad(Component* c) {
  if (c) DontDestroyOnLoad(c->gameObject());
}

// Every component of type T (a class, base class or interface) in the loaded scenes, in pre-order.
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  std::vector<T*> out;
  for (SceneData* s : Runtime::Current().LoadedScenes())
    for (auto& r : s->roots) {
      auto found = r->GetComponentsInChildren<T>(includeInactive);
      out.insert(out.end(), found.begin(), found.end());
    }
  return out;
}

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  for (SceneData* s : Runtime::Current().LoadedScenes())
    for (auto& r : s->roots)
      if (T* t = r->GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

}  // namespace engine
