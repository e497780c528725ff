#include "core/reactive/StateMachine.h"

#include <string>

#include "core/Exceptions.h"
#include "platform/engine/system/Log.h"
#include "platform/engine/object/SceneObject.h"
#include "platform/engine/object/TypeName.h"

namespace ExtraReactive::StateMachines {

namespace {

bool Usable(const engine::Component* component) {
  return engine::IsAlive(component) && engine::IsAlive(component->gameObject());
}

}  // namespace

// ---- Triggers --------------------------------------------------------------------------------------

rx::Observable<rx::Unit> ObservableGizmoDrawTrigger::GizmoDrawAsObservable() {
  if (!_gizmoDraw) _gizmoDraw.emplace();
  return *_gizmoDraw;
}

void ObservableGizmoDrawTrigger::OnDrawGizmos() {
  if (_gizmoDraw) _gizmoDraw->OnNext(rx::Unit{});
}

void ObservableGizmoDrawTrigger::RaiseOnCompletedOnDestroy() {
  if (_gizmoDraw) _gizmoDraw->OnCompleted();
}

rx::Observable<rx::Unit> ObservableGuiTrigger::GuiAsObservable() {
  if (!_gui) _gui.emplace();
  return *_gui;
}

void ObservableGuiTrigger::OnGUI() {
  if (_gui) _gui->OnNext(rx::Unit{});
}

void ObservableGuiTrigger::RaiseOnCompletedOnDestroy() {
  if (_gui) _gui->OnCompleted();
}

rx::Observable<rx::Unit> ObservableTriggerExtensions::GizmoDrawAsObservable(const engine::Component* component) {
  if (!Usable(component)) return rx::Empty<rx::Unit>();
  return GetOrAddComponent<ObservableGizmoDrawTrigger>(component->gameObject())->GizmoDrawAsObservable();
}

rx::Observable<rx::Unit> ObservableTriggerExtensions::GuiAsObservable(const engine::Component* component) {
  if (!Usable(component)) return rx::Empty<rx::Unit>();
  return GetOrAddComponent<ObservableGuiTrigger>(component->gameObject())->GuiAsObservable();
}

// ---- State -----------------------------------------------------------------------------------------

StateMachines::StateMachine* State::StateMachine() const { return machine_.get(); }

void State::StateMachine(StateMachines::StateMachine* machine) { machine_ = machine; }

// ---- StateMachine ----------------------------------------------------------------------------------

void StateMachine::Awake() {
  for (State* state : gameObject()->GetComponents<State>()) Register(state);
  // The late-frame trigger joins the object now, so it already ticks in the frame the machine starts.
  rx::ObservableTriggerExtensions::LateUpdateAsObservable(this);
}

void StateMachine::Start() {
  if (autoStart) StartFsm();
}

void StateMachine::OnDestroy() {
  rx::DisposeIfSet(lateFrame_);
  lateFrame_.reset();
}

void StateMachine::Register(State* state) {
  if (!state) throw ArgumentNullException("Value cannot be null.", "state");
  std::type_index key(typeid(*state));
  if (_stateMap.count(key) > 0)
    throw ArgumentException("An item with the same key has already been added. Key: " +
                            engine::SimpleTypeName(typeid(*state)));
  _stateMap.emplace(key, engine::Ref<State>(state));
  state->StateMachine(this);
}

void StateMachine::StartFsm() {
  if (!currentState) {
    engine::Log::Error("Plese assign Current State via Hierachy or call SetFirstState");
    return;
  }
  currentState->StateBegin();
  rx::DisposeIfSet(lateFrame_);
  engine::Ref<StateMachine> self(this);
  lateFrame_ = rx::ObservableTriggerExtensions::LateUpdateAsObservable(this).Subscribe([self](const rx::Unit&) {
    if (StateMachine* machine = self.get()) machine->OnLateFrame();
  });
}

engine::Ref<State> StateMachine::Registered(const std::type_info& type) const {
  auto it = _stateMap.find(std::type_index(type));
  return it == _stateMap.end() ? engine::Ref<State>() : it->second;
}

void StateMachine::OnLateFrame() {
  if (!_nextState) return;
  const std::type_info* target = _nextState;
  engine::Ref<State> next = Registered(*target);
  if (!next) {
    // An unknown (or destroyed) state: report it once, drop the request and keep the current state
    // running rather than ending it with nothing to follow.
    ReportUnknown(*target);
    _nextState = nullptr;
    return;
  }
  if (State* current = currentState.get()) current->StateEnd();
  // A request made while the old state ended redirects this switch: the last request wins. One
  // naming an unknown state is reported and the switch goes where it was going.
  if (_nextState && *_nextState != *target) {
    if (engine::Ref<State> redirected = Registered(*_nextState)) {
      next = redirected;
    } else {
      ReportUnknown(*_nextState);
    }
  }
  // Cleared before the begin, so a request made by the new state's begin waits for the next tick.
  _nextState = nullptr;
  if (!next) return;  // destroyed outright by a handler of the end
  currentState = next;
  next->StateBegin();
}

void StateMachine::ReportUnknown(const std::type_info& type) {
  engine::Log::Error("The given key '" + engine::SimpleTypeName(type) + "' was not present in the dictionary.");
}

}  // namespace ExtraReactive::StateMachines
