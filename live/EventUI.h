// EventUI: the event popup's view of one kind of timed event: the time left, the day the event ends
// and the count collected so far. The popup activates the view of the running event's kind and hides
// the others. The time left is written when the view is activated; it does not tick.
#pragma once

#include <optional>
#include <string>

#include "live/EEventType.h"
#include "live/EventManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/ui/Label.h"

namespace Pellar_Tavlin::UI {

class EventUI : public engine::Behaviour {
 public:
  Data::EEventType eventType = Data::EEventType::EVENT_NONE;  // the kind this view shows
  engine::Ref<engine::Label> txtTimeEvent;  // time left
  engine::Ref<engine::Label> txtTime;       // the end day, through its "VALUE" parameter
  engine::Ref<engine::Label> txtCount;
  std::optional<Data::EventItem> eventItem;  // a copy of the event it was activated with
  std::string timeEndEvent;
  double timeEndEventCount = 0;  // seconds left at activation, never below 0

  static void Fields(engine::FieldTable<EventUI>& t);

  Data::EEventType EventType() const { return eventType; }
  // Keeps the event, shows the view and writes its time left (until the end of its last bonus day)
  // and its end day ("29/12"). An event without an end date shows no time left.
  void Active(const Data::EventItem& item);
  void DeActive();
  // Shows the kept event's count; nothing before the view was activated.
  void UpdateUI();

  // "hh:mm:ss" of a duration: the hours within the day (whole days are not shown), the minutes and
  // the seconds, each two digits; a negative duration reads as 0.
  static std::string ConvertSecondToTime(double seconds);
};

void RegisterEventUI(engine::ComponentRegistry& registry);

}  // namespace Pellar_Tavlin::UI
