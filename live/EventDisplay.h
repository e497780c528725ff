// EventDisplay: decorations that follow the timed event. At its first enabling it shows the
// decorations of the current event's kind (whether or not events are switched on in the settings)
// and hides the others; when the kind has none, or no event is current, the EVENT_NONE decorations
// show. The choice holds for the life of the object. EventDisplayItem: one decoration's kind.
#pragma once

#include <vector>

#include "live/EEventType.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"

namespace Pellar_Tavlin::UI {

class EventDisplayItem : public engine::Behaviour {
 public:
  Data::EEventType eventType = Data::EEventType::EVENT_NONE;

  static void Fields(engine::FieldTable<EventDisplayItem>& t) { t.Field("eventType", &EventDisplayItem::eventType); }
};

class EventDisplay : public engine::Behaviour {
 public:
  std::vector<engine::Ref<EventDisplayItem>> listEventDisplayItem;
  bool isCheckEvent = false;  // the choice is made

  static void Fields(engine::FieldTable<EventDisplay>& t);

  void OnEnable() override;
};

}  // namespace Pellar_Tavlin::UI
