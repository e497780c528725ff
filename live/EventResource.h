// EventResource: the timed events' stage catalogue, loaded once from "EventGiftResource": for each
// kind of event the ladder of stages (EventData), each stage unlocked at a count and giving a skin of
// the mother or the daughter (EventGiftData). A stage's claimed flag is stored per year of the
// current event, so the same kind's next year starts unclaimed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "live/EEventType.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "ui/EPeopleType.h"

namespace Pellar_Tavlin::Data {

struct EventGiftData {
  std::string id;  // unique among the stages; part of the stored key
  int32_t count = 0;
  std::string skinName;
  Common::EPeopleType peopleType = Common::EPeopleType::PEOPLE_MOTHER;

  static void Fields(engine::FieldTable<EventGiftData>& t);

  const std::string& ID() const { return id; }
  int32_t Count() const { return count; }
  const std::string& SkinName() const { return skinName; }
  Common::EPeopleType PeopleType() const { return peopleType; }
  // Stored under "EventGift_Claimed" + id + the year of the current event's start, as 0 or 1; false
  // when never stored or when no event is current.
  bool IsClaimed() const;
  void IsClaimed(bool value) const;
  // The same with the year given.
  bool IsClaimed(int32_t yearStart) const;
  void IsClaimed(int32_t yearStart, bool value) const;
};

struct EventData {
  EEventType eventType = EEventType::EVENT_NONE;
  std::vector<EventGiftData> listEventGiftData;  // first stage to last

  static void Fields(engine::FieldTable<EventData>& t);

  EEventType EventType() const { return eventType; }
  const std::vector<EventGiftData>& ListEventGiftData() const { return listEventGiftData; }
};

class EventResource {
 public:
  static constexpr const char* path = "EventGiftResource";
  static constexpr const char* KeyClaimed = "EventGift_Claimed";

  std::vector<EventData> listEventData;  // one per kind

  static void Fields(engine::FieldTable<EventResource>& t);

  // The process-wide catalogue (a fresh one for every runtime).
  static EventResource& Instance();
  const std::vector<EventData>& ListEventData() const { return listEventData; }
  // The first stage list of that kind; null when there is none.
  const EventData* GetEventDataByType(EEventType eventType) const;
  // The current event's stage list; null while no event is current or its kind has none.
  const EventData* GetEventDataCurrent() const;
  // GetEventDataCurrent on the first read, then kept.
  const EventData* EventDataCurrent();
  // An event is current, events are switched on, and a stage is unclaimed with its count reached.
  bool CanClaimGift();

 private:
  std::optional<std::size_t> eventDataCurrent;  // index into listEventData
  bool currentChosen = false;
};

}  // namespace Pellar_Tavlin::Data
