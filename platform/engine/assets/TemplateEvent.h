// TemplateEvent: an event whose calls are set in a template, plus listeners added from code. A level
// author wires it to objects of the same template: {"calls": [{"target": {"ref": "Door"}, "call":
// "SetActive", "value": false}, {"target": {"ref": "Chest"}, "call": "Play", "state": "Open"}]}.
// Invoke runs the template's calls in order (a target that is gone is skipped), then the listeners.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/object/Action.h"
#include "platform/engine/object/Object.h"

namespace engine {

class ComponentRegistry;
class SceneObject;
template <class R>
class FieldTable;

enum class TemplateEventCallKind { SetActive, Play };

struct TemplateEventCall {
  Ref<SceneObject> target;
  TemplateEventCallKind call = TemplateEventCallKind::SetActive;
  bool value = true;  // SetActive: the new active state
  std::string state;  // Play: the animator state played on the target

  static void Fields(FieldTable<TemplateEventCall>& t);
};

class TemplateEvent {
 public:
  std::vector<TemplateEventCall> calls;

  void AddListener(const Action<>& listener) { listeners_ += listener; }
  void RemoveListener(const Action<>& listener) { listeners_ -= listener; }
  void RemoveAllListeners() { listeners_ = nullptr; }
  void Invoke() const;

  static void Fields(FieldTable<TemplateEvent>& t);

 private:
  Action<> listeners_;
};

// Registers the call kinds by name ("SetActive", "Play").
void RegisterTemplateEvents(ComponentRegistry& registry);

}  // namespace engine
