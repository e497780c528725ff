// A finite state machine made of components: each state is a State component, and a StateMachine on
// the same object keeps one current state and switches at most once per frame, in the late phase.
// A state's streams deliver only while it is current, so its behaviour is written as subscriptions.
#pragma once

#include <map>
#include <optional>
#include <typeindex>
#include <typeinfo>

#include "core/reactive/ObservableTriggers.h"
#include "platform/engine/object/Component.h"
#include "platform/engine/object/Object.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"

namespace ExtraReactive::StateMachines {

class StateMachine;

// Turns the editor's gizmo pass into a stream. The engine has no editor, so nothing calls
// OnDrawGizmos but code that wants to.
class ObservableGizmoDrawTrigger final : public rx::ObservableTriggerBase {
 public:
  // The same stream on every request.
  rx::Observable<rx::Unit> GizmoDrawAsObservable();
  void OnDrawGizmos();

 protected:
  void RaiseOnCompletedOnDestroy() override;

 private:
  std::optional<rx::Subject<rx::Unit>> _gizmoDraw;
};

// Turns the immediate-mode GUI pass into a stream; like the gizmo pass, only called by code.
class ObservableGuiTrigger final : public rx::ObservableTriggerBase {
 public:
  rx::Observable<rx::Unit> GuiAsObservable();
  void OnGUI();

 protected:
  void RaiseOnCompletedOnDestroy() override;

 private:
  std::optional<rx::Subject<rx::Unit>> _gui;
};

class ObservableTriggerExtensions {
 public:
  // A stream that completes at once when the component or its object is missing or destroyed.
  static rx::Observable<rx::Unit> GizmoDrawAsObservable(const engine::Component* component);
  static rx::Observable<rx::Unit> GuiAsObservable(const engine::Component* component);

  template <class T>
  static T* GetOrAddComponent(engine::SceneObject* sceneObject) {
    return rx::ObservableTriggerExtensions::GetOrAddComponent<T>(sceneObject);
  }
};

class State : public engine::Behaviour {
 public:
  // The machine that registered this state.
  StateMachines::StateMachine* StateMachine() const;
  void StateMachine(StateMachines::StateMachine* machine);

  rx::Observable<rx::Unit> BeginStream() const { return _begin.AsObservable(); }
  rx::Observable<rx::Unit> EndStream() const { return _end.AsObservable(); }
  void StateBegin() { _begin.OnNext(rx::Unit{}); }
  void StateEnd() { _end.OnNext(rx::Unit{}); }

  // This object's per-frame streams, delivering only while the state is current. Each call builds
  // a new stream; subscribers of one stream share one subscription.
  rx::Observable<rx::Unit> UpdateStream() { return StateStream(rx::ObservableTriggerExtensions::UpdateAsObservable(this)); }
  rx::Observable<rx::Unit> FixedStepStream() {
    return StateStream(rx::ObservableTriggerExtensions::FixedUpdateAsObservable(this));
  }
  rx::Observable<rx::Unit> LateFrameStream() {
    return StateStream(rx::ObservableTriggerExtensions::LateUpdateAsObservable(this));
  }
  rx::Observable<rx::Unit> GizmoDrawStream() { return StateStream(ObservableTriggerExtensions::GizmoDrawAsObservable(this)); }
  rx::Observable<rx::Unit> GuiStream() { return StateStream(ObservableTriggerExtensions::GuiAsObservable(this)); }

 protected:
  State() = default;

  // source, skipped until the state begins and passed until it ends, cycle after cycle until this
  // object is destroyed (or the source itself ends). Shared by all its subscribers.
  template <class T>
  rx::Observable<T> StateStream(const rx::Observable<T>& source) {
    auto sourceEnded = std::make_shared<bool>(false);
    engine::Ref<engine::SceneObject> owner(gameObject());
    auto alive = [owner, sourceEnded]() { return owner && !owner->IsDestroyPending() && !*sourceEnded; };
    return source.DoOnCompleted([sourceEnded]() { *sourceEnded = true; })
        .SkipUntil(BeginStream())
        .TakeUntil(EndStream())
        .RepeatUntilDestroy(alive)
        .Publish()
        .RefCount();
  }

  template <class T>
  void Transition();

 private:
  engine::Ref<StateMachines::StateMachine> machine_;
  rx::Subject<rx::Unit> _begin;
  rx::Subject<rx::Unit> _end;
};

class StateMachine : public engine::Behaviour {
 public:
  // Start by itself when the component starts.
  bool autoStart = true;

 private:
  std::map<std::type_index, engine::Ref<State>> _stateMap;

 public:
  // Set in the scene or by SetFirstState.
  engine::Ref<State> currentState;

  State* CurrentState() const { return currentState.get(); }

  // Registers every State on this object, in component order.
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Keeps state under its concrete class. A second state of the same class throws ArgumentException.
  void Register(State* state);
  // Begins the current state and switches at each late-frame tick with a pending transition. Without
  // a current state it logs an error and does not start.
  void StartFsm();
  // Sets the current state without telling anyone.
  void SetFirstState(State* firstState) { currentState = firstState; }
  // Asks for a switch to the state of class T at the next late-frame tick; the last request wins.
  // A request made while the current state ends redirects the switch under way; one made while the
  // new state begins is kept for the following tick.
  template <class T>
  void Transition() {
    _nextState = &typeid(T);
  }
  bool HasPendingTransition() const { return _nextState != nullptr; }

 private:
  void OnLateFrame();
  // The state kept under type, or a null handle.
  engine::Ref<State> Registered(const std::type_info& type) const;
  static void ReportUnknown(const std::type_info& type);

  const std::type_info* _nextState = nullptr;
  rx::DisposablePtr lateFrame_;
};

template <class T>
void State::Transition() {
  StateMachines::StateMachine* machine = StateMachine();
  if (!machine) throw engine::NullReferenceError();
  machine->Transition<T>();
}

}  // namespace ExtraReactive::StateMachines
