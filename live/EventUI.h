// EventUI: the event popup's view of one kind of timed event: the time left, the day the event ends,
// the count collected so far, the progress bar and one cell per stage. The popup activates the view of
// the running event's kind and hides the others. The time left is written when the view is activated;
// it does not tick. The cells are made from a hidden cell at the first activation, one per stage of
// the kind's stage list, so the view fits whatever number of stages the catalogue gives.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "live/EEventType.h"
#include "live/EventGift.h"
#include "live/EventManager.h"
#include "live/EventProcess.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/ui/Label.h"

namespace Pellar_Tavlin::UI {

class EventUI : public engine::Behaviour {
 public:
  Data::EEventType eventType = Data::EEventType::EVENT_NONE;  // the kind this view shows
  engine::Ref<EventProcess> eventProcess;
  std::vector<engine::Ref<EventGift>> listEventGift;  // one per stage, in stage order
  engine::Ref<EventGift> giftPrefab;                  // the hidden cell the stage cells copy
  engine::Ref<engine::RectTransform> giftContent;     // where the cells go
  engine::Ref<engine::Label> txtTimeEvent;  // time left
  engine::Ref<engine::Label> txtTime;       // the end day, through its "VALUE" parameter
  engine::Ref<engine::Label> txtCount;
  std::optional<Data::EventItem> eventItem;  // a copy of the event it was activated with
  std::string timeEndEvent;
  double timeEndEventCount = 0;  // seconds left at activation, never below 0

  static void Fields(engine::FieldTable<EventUI>& t);

  Data::EEventType EventType() const { return eventType; }
  // Keeps the event, shows the view and writes its time left (until the end of its last bonus day)
  // and its end day ("29/12"). An event without an end date shows no time left. Makes the stage
  // cells when none are there yet, then sets up the bar with the event's count and the cells.
  void Active(const Data::EventItem& item);
  void DeActive();
  // Shows the kept event's count and grows the bar to it; nothing before the view was activated.
  void UpdateUI();

  // "hh:mm:ss" of a duration: the hours within the day (whole days are not shown), the minutes and
  // the seconds, each two digits; a negative duration reads as 0.
  static std::string ConvertSecondToTime(double seconds);

 private:
  void MakeCells();
};

void RegisterEventUI(engine::ComponentRegistry& registry);

}  // namespace Pellar_Tavlin::UI
