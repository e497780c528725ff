/*
 * Feeds engine callbacks into subjects that are created only when a stream is first requested. The
 * extension functions find or add the trigger on the component's object, and its frame callback
 * then raises the subject. Destruction sets a flag that the stream getters check, then ends the
 * subjects that exist.
 */
#include "core/reactive/ObservableTriggers.h"

namespace rx {

namespace {

Observable<Unit> Take(std::optional<Subject<Unit>>& slot, bool destroyed) {
  // A subject made after destruction would never be completed, so late callers get a stream that
  // is already finished.
  if (destroyed) return Empty<Unit>();
  if (!slot) slot.emplace();
  return *slot;
}

void Raise(std::optional<Subject<Unit>>& slot) {
  // An empty slot means nobody has asked for the stream yet, and the callback costs only this
  // test.
  if (slot) slot->OnNext(Unit{});
}

void Complete(std::optional<Subject<Unit>>& slot) {
  if (slot) slot->OnCompleted();
}

bool Usable(const engine::Component* component) {
  // The component is tested first because its object is read through it.
  return engine::IsAlive(component) && engine::IsAlive(component->gameObject());
}

}  // namespace

Observable<Unit> ObservableTriggerBase::OnDestroyAsObservable() {
  if (calledDestroy_) return ReturnUnit();
  if (!onDestroy_) onDestroy_.emplace();
  return *onDestroy_;
}

void ObservableTriggerBase::OnDestroy() {
  if (calledDestroy_) return;
  // Set before anyone is notified, so a subscriber that requests a stream while reacting gets the
  // ended form, and a repeated call does nothing.
  calledDestroy_ = true;
  if (onDestroy_) {
    onDestroy_->OnNext(Unit{});
    onDestroy_->OnCompleted();
  }
  // Runs last: destroy subscribers hear their unit before the frame streams complete.
  RaiseOnCompletedOnDestroy();
}

Observable<Unit> ObservableUpdateTrigger::UpdateAsObservable() { return Take(update_, calledDestroy()); }
void ObservableUpdateTrigger::Update() { Raise(update_); }
void ObservableUpdateTrigger::RaiseOnCompletedOnDestroy() { Complete(update_); }

Observable<Unit> ObservableFixedUpdateTrigger::FixedUpdateAsObservable() { return Take(fixedUpdate_, calledDestroy()); }
void ObservableFixedUpdateTrigger::FixedUpdate() { Raise(fixedUpdate_); }
void ObservableFixedUpdateTrigger::RaiseOnCompletedOnDestroy() { Complete(fixedUpdate_); }

Observable<Unit> ObservableLateUpdateTrigger::LateUpdateAsObservable() { return Take(lateUpdate_, calledDestroy()); }
void ObservableLateUpdateTrigger::LateUpdate() { Raise(lateUpdate_); }
void ObservableLateUpdateTrigger::RaiseOnCompletedOnDestroy() { Complete(lateUpdate_); }

Observable<Unit> ObservableTriggerExtensions::UpdateAsObservable(const engine::Component* component) {
  if (!Usable(component)) return Empty<Unit>();
  // Later requests on the same object find this trigger again and share its subject.
  return GetOrAddComponent<ObservableUpdateTrigger>(component->gameObject())->UpdateAsObservable();
}

Observable<Unit> ObservableTriggerExtensions::FixedUpdateAsObservable(const engine::Component* component) {
  if (!Usable(component)) return Empty<Unit>();
  return GetOrAddComponent<ObservableFixedUpdateTrigger>(component->gameObject())->FixedUpdateAsObservable();
}

Observable<Unit> ObservableTriggerExtensions::LateUpdateAsObservable(const engine::Component* component) {
  if (!Usable(component)) return Empty<Unit>();
  return GetOrAddComponent<ObservableLateUpdateTrigger>(component->gameObject())->LateUpdateAsObservable();
}

}  // namespace rx
