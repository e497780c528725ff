/*
 * Shows the decorations of one event kind and hides the rest, choosing once per object.
 */
#include "live/EventDisplay.h"

#include "live/EventManager.h"

namespace Pellar_Tavlin::UI {

void EventDisplay::Fields(engine::FieldTable<EventDisplay>& t) {
  t.Field("listEventDisplayItem", &EventDisplay::listEventDisplayItem);
}

void EventDisplay::OnEnable() {
  if (isCheckEvent) return;
  // Set before the manager is looked up, so a scene without one also settles the choice.
  isCheckEvent = true;
  auto* events = engine::FindObjectOfType<Data::EventManager>();
  const Data::EventItem* current = events ? events->EventCurrent() : nullptr;
  const Data::EEventType kind = current ? current->Type() : Data::EEventType::EVENT_NONE;
  bool shown = false;
  for (const engine::Ref<EventDisplayItem>& ref : listEventDisplayItem)
    if (EventDisplayItem* item = ref.get()) {
      item->gameObject()->SetActive(item->eventType == kind);
      shown = shown || item->eventType == kind;
    }
  if (shown) return;
  // Reached only when no item matched; the first pass has hidden them all, so the fallback items
  // are switched on again.
  for (const engine::Ref<EventDisplayItem>& ref : listEventDisplayItem)
    if (EventDisplayItem* item = ref.get(); item && item->eventType == Data::EEventType::EVENT_NONE)
      item->gameObject()->SetActive(true);
}

}  // namespace Pellar_Tavlin::UI
