// EventManager: the scene's timed-event manager, and EventItem, one scheduled event. While an event
// runs (and events are switched on in the settings) classic levels hold one copy of the manager's
// token template; a won level that held it adds to the event's stored count. The schedule that
// picks the current event is not read yet: until it is, EventCurrent is whatever was set.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "data/Singleton.h"
#include "live/EEventType.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/Template.h"
#include "platform/engine/system/DateTime.h"

namespace Pellar_Tavlin::Data {

class EventItem {
 public:
  std::string typeName = "EVENT_NONE";  // the event kind's member name, part of the stored key
  int32_t yearStart = 0;                // the year of the event's first day
  int32_t bonusValue = 2;               // every collected token counts this many times
  std::string timeEnd;                  // last regular day, "day-month-year"; empty when not scheduled
  int32_t timeBonusDay = 3;             // days the event runs on after timeEnd

  // The kind named by typeName; EVENT_NONE for a name that is no kind's.
  EEventType Type() const { return EventTypeFromName(typeName); }
  // 00:00 of the event's last day, bonus days included; none when timeEnd is not a date.
  std::optional<engine::DateTime> TimeEndExtend() const;
  // Stored under "EVENT_" + typeName + yearStart; 0 when never stored.
  int32_t CountCurrent() const;
  void CountCurrent(int32_t value) const;
  void AddCount(int32_t count) const { CountCurrent(CountCurrent() + count * bonusValue); }
};

class EventManager : public Pattern::Singleton<EventManager> {
 public:
  using TemplatePtr = std::shared_ptr<const engine::Template>;

  TemplatePtr model;  // the in-level token
  std::optional<EventItem> eventCurrent;

  static void Fields(engine::FieldTable<EventManager>& t);

  // Null when no event runs.
  const EventItem* EventCurrent() const { return eventCurrent ? &*eventCurrent : nullptr; }
  // An event runs and events are switched on in the settings.
  bool IsHaveEvent() const;
  const TemplatePtr& EventModel() const { return model; }
};

}  // namespace Pellar_Tavlin::Data
