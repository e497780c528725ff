/*
 * Switches toggles on and off and keeps those sharing a group consistent. A click or setter ends
 * in Toggle::Set, which may refuse to switch off the last active toggle, then stores the state,
 * has the group switch the others off, updates the mark and raises the event. Groups know only
 * registered toggles, which join when enabled and leave when disabled. The group writes the other
 * toggles' state directly instead of calling their Set, so its own rule can't block the change.
 */
#include "platform/engine/ui/Toggle.h"

#include <algorithm>

#include "platform/engine/assets/ComponentRegistry.h"

namespace engine {

void Toggle::group(ToggleGroup* g) {
  if (group_.get() == g) return;
  if (ToggleGroup* old = group_.get()) old->UnregisterToggle(this);
  group_ = g;
  // A disabled toggle only remembers the group; OnEnable registers it later.
  if (g && isActiveAndEnabled()) {
    g->RegisterToggle(this);
    // Joining while on makes this toggle the group's active one and switches the others off, with
    // their events.
    if (isOn_) g->NotifyToggleOn(this);
  }
}

void Toggle::Set(bool value, bool notify) {
  if (isOn_ == value) return;
  ToggleGroup* g = group_.get();
  // In a group that needs one toggle on, the last one on stays on.
  if (!value && g && isActiveAndEnabled() && !g->allowSwitchOff && g->AnyTogglesOn()) {
    bool otherOn = false;
    for (Toggle* t : g->ActiveToggles()) otherOn = otherOn || t != this;
    // Refused before anything is stored, so no event is raised and the mark stays.
    if (!otherOn) return;
  }
  // Stored before the group is told, so handlers of the toggles being switched off already see
  // this one on. Their false events come before this toggle's true event.
  isOn_ = value;
  if (value && g && isActiveAndEnabled()) g->NotifyToggleOn(this, notify);
  ShowMark(toggleTransition == ToggleTransition::None);
  if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowMark(bool instant) {
  (void)instant;
  if (Graphic* mark = graphic.get()) {
    Color t = mark->tintColor;
    // Only alpha changes, so the graphic keeps its tint and stays active while hidden.
    t.a = isOn_ ? 1.0f : 0.0f;
    mark->tintColor = t;
  }
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  isOn(!isOn_);
}

void Toggle::Awake() {
  Selectable::Awake();
  ShowMark(true);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  if (ToggleGroup* g = group_.get()) {
    g->RegisterToggle(this);
    // Enabling restores existing state and isn't a user's choice, so the others go off without
    // events.
    if (isOn_) g->NotifyToggleOn(this, false);
  }
  ShowMark(true);
}

void Toggle::OnDisable() {
  Selectable::OnDisable();
  // isOn_ is kept, so a toggle that was on claims the group again when re-enabled.
  if (ToggleGroup* g = group_.get()) g->UnregisterToggle(this);
}

void Toggle::Start() { ShowMark(true); }

void Toggle::Fields(FieldTable<Toggle>& t) {
  t.Inherit<Selectable>();
  t.Field("isOn", &Toggle::isOn_)
      .Field("toggleTransition", &Toggle::toggleTransition)
      .Field("graphic", &Toggle::graphic)
      .Field("group", &Toggle::group_);
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
  if (!toggle) return;
  for (auto& t : toggles_)
    if (t.get() == toggle) return;
  toggles_.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
  // Also drops references that have become empty, which keeps the list from collecting them.
  std::erase_if(toggles_, [toggle](const Ref<Toggle>& t) { return !t || t.get() == toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
  // Works on a copy because an event handler may register or unregister toggles, which would
  // invalidate iteration over toggles_.
  auto snapshot = toggles_;
  for (auto& r : snapshot) {
    Toggle* t = r.get();
    if (!t || t == toggle || !t->isOn_) continue;
    t->isOn_ = false;
    t->ShowMark(t->toggleTransition == Toggle::ToggleTransition::None);
    if (sendCallback) t->onValueChanged.Invoke(false);
  }
}

void ToggleGroup::EnsureValidState() {
  if (allowSwitchOff || AnyTogglesOn() || toggles_.empty()) return;
  // Picks the toggle registered earliest, and does so with its event.
  if (Toggle* first = toggles_.front().get()) first->isOn(true);
}

bool ToggleGroup::AnyTogglesOn() const { return GetFirstActiveToggle() != nullptr; }

// Lists toggles that are on, in registration order. Disabled ones have unregistered, so they don't
// count towards the group's rule.
std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (auto& r : toggles_)
    if (Toggle* t = r.get(); t && t->isOn_) out.push_back(t);
  return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
  auto on = ActiveToggles();
  return on.empty() ? nullptr : on.front();
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
  const bool saved = allowSwitchOff;
  // Lifted for the loop, because Toggle::Set would otherwise refuse to switch off the last one.
  // The caller's setting is put back afterwards.
  allowSwitchOff = true;
  auto snapshot = toggles_;
  for (auto& r : snapshot)
    if (Toggle* t = r.get()) {
      if (sendCallback) t->isOn(false);
      else t->SetIsOnWithoutNotify(false);
    }
  allowSwitchOff = saved;
}

void ToggleGroup::Fields(FieldTable<ToggleGroup>& t) { t.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff); }

}  // namespace engine
