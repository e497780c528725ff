/*
 * Lists the fields of template events for the field tables and runs an event. Invoke takes copies
 * of the calls and the listeners before running either, so a call that edits or destroys the event
 * leaves the current run intact.
 */
#include "platform/engine/assets/TemplateEvent.h"

#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/media/Animator.h"
#include "platform/engine/object/SceneObject.h"

namespace engine {

void TemplateEventCall::Fields(FieldTable<TemplateEventCall>& t) {
  t.Ref("target", &TemplateEventCall::target)
      .Field("call", &TemplateEventCall::call)
      .Field("value", &TemplateEventCall::value, true)
      .Field("state", &TemplateEventCall::state);
}

void TemplateEvent::Fields(FieldTable<TemplateEvent>& t) { t.Field("calls", &TemplateEvent::calls); }

void TemplateEvent::Invoke() const {
  // A copy: a call may destroy the object that holds this event.
  const std::vector<TemplateEventCall> now = calls;
  const Action<> listeners = listeners_;
  for (const TemplateEventCall& c : now) {
    // Looked up at this call's own turn, so a target already gone because of an earlier call is
    // skipped too.
    SceneObject* target = c.target.get();
    if (!target) continue;
    switch (c.call) {
      case TemplateEventCallKind::SetActive:
        target->SetActive(c.value);
        break;
      case TemplateEventCallKind::Play:
        // A target without an Animator is passed over silently and the remaining calls still run.
        if (Animator* a = target->GetComponent<Animator>()) a->Play(c.state);
        break;
    }
  }
  listeners();
}

void RegisterTemplateEvents(ComponentRegistry& registry) {
  registry.Enum<TemplateEventCallKind>({{"SetActive", TemplateEventCallKind::SetActive},
                                        {"Play", TemplateEventCallKind::Play}});
}

}  // namespace engine
