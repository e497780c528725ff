// Toggle (an on/off switch with a check mark graphic, raising onValueChanged) and ToggleGroup, which
// keeps at most one of its toggles on (exactly one unless switching all off is allowed).
#pragma once

#include <vector>

#include "platform/engine/ui/Button.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  enum class ToggleTransition { None = 0, Fade = 1 };
  class ToggleEvent : public UIEvent<bool> {};

  ToggleTransition toggleTransition = ToggleTransition::Fade;
  // The check mark shown while on.
  Ref<Graphic> graphic;
  ToggleEvent onValueChanged;

  bool isOn() const { return isOn_; }
  void isOn(bool value) { Set(value, true); }
  void SetIsOnWithoutNotify(bool value) { Set(value, false); }
  ToggleGroup* group() const { return group_.get(); }
  void group(ToggleGroup* g);

  void OnPointerClick(PointerEventData& eventData) override;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  static void Fields(FieldTable<Toggle>& t);

 private:
  friend class ToggleGroup;
  void Set(bool value, bool notify);
  void ShowMark(bool instant);

  bool isOn_ = true;
  Ref<ToggleGroup> group_;
};

class ToggleGroup : public Behaviour {
 public:
  bool allowSwitchOff = false;

  void RegisterToggle(Toggle* toggle);
  void UnregisterToggle(Toggle* toggle);
  // Turns the other toggles off when one turns on.
  void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
  // Keeps one toggle on when switching off is not allowed.
  void EnsureValidState();
  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;
  Toggle* GetFirstActiveToggle() const;
  void SetAllTogglesOff(bool sendCallback = true);

  void Start() override { EnsureValidState(); }
  static void Fields(FieldTable<ToggleGroup>& t);

 private:
  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
