// Trigger components that turn a scene object's per-frame callbacks (Update, FixedUpdate, LateUpdate)
// into streams of unit values, added to the object on first request. A trigger's streams complete
// when it is destroyed. They tick only while the trigger's object is active, like any behaviour.
#pragma once

#include <optional>

#include "platform/engine/object/Component.h"
#include "platform/engine/object/SceneObject.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"

namespace rx {

class ObservableTriggerBase : public engine::Behaviour {
 public:
  // One unit when the trigger is destroyed, then completion; at once when it already was.
  Observable<Unit> OnDestroyAsObservable();

  void OnDestroy() final;

 protected:
  // Completes the trigger's own streams.
  virtual void RaiseOnCompletedOnDestroy() = 0;
  bool calledDestroy() const { return calledDestroy_; }

 private:
  bool calledDestroy_ = false;
  std::optional<Subject<Unit>> onDestroy_;
};

class ObservableUpdateTrigger final : public ObservableTriggerBase {
 public:
  Observable<Unit> UpdateAsObservable();
  void Update() override;

 protected:
  void RaiseOnCompletedOnDestroy() override;

 private:
  std::optional<Subject<Unit>> update_;
};

class ObservableFixedUpdateTrigger final : public ObservableTriggerBase {
 public:
  Observable<Unit> FixedUpdateAsObservable();
  void FixedUpdate() override;

 protected:
  void RaiseOnCompletedOnDestroy() override;

 private:
  std::optional<Subject<Unit>> fixedUpdate_;
};

class ObservableLateUpdateTrigger final : public ObservableTriggerBase {
 public:
  Observable<Unit> LateUpdateAsObservable();
  void LateUpdate() override;

 protected:
  void RaiseOnCompletedOnDestroy() override;

 private:
  std::optional<Subject<Unit>> lateUpdate_;
};

// The streams of a component's object. A missing or destroyed component (or object) gives a stream
// that completes at once.
class ObservableTriggerExtensions {
 public:
  static Observable<Unit> UpdateAsObservable(const engine::Component* component);
  static Observable<Unit> FixedUpdateAsObservable(const engine::Component* component);
  static Observable<Unit> LateUpdateAsObservable(const engine::Component* component);

  // The object's component of type T, or a new one added to it.
  template <class T>
  static T* GetOrAddComponent(engine::SceneObject* sceneObject) {
    if (T* found = sceneObject->GetComponent<T>()) return found;
    return sceneObject->AddComponent<T>();
  }
};

}  // namespace rx
