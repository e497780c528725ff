/*
 * Looks up the stages of an event kind and keeps their claimed flags in the player prefs. Calls
 * that need the running event find the EventManager in the scene each time through CurrentEvent,
 * and treat a missing manager like a missing event. CanClaimGift joins the two sides: the event
 * supplies year and count, the catalogue supplies the stages.
 */
#include "live/EventResource.h"

#include "core/Catalogue.h"
#include "data/Config.h"
#include "data/PlayerPrefsAdapter.h"
#include "live/EventManager.h"

namespace Pellar_Tavlin::Data {

namespace {

// The parts are joined without a separator: id "A1" in 2024 gives "EventGift_ClaimedA12024".
// Changing the format would orphan the flags already stored.
std::string ClaimedKey(const EventGiftData& gift, int32_t yearStart) {
  return EventResource::KeyClaimed + gift.id + std::to_string(yearStart);
}

const EventItem* CurrentEvent() {
  auto* events = engine::FindObjectOfType<EventManager>();
  return events ? events->EventCurrent() : nullptr;
}

}  // namespace

void EventGiftData::Fields(engine::FieldTable<EventGiftData>& t) {
  t.Field("id", &EventGiftData::id)
      .Field("count", &EventGiftData::count)
      .Field("skinName", &EventGiftData::skinName)
      .Field("peopleType", &EventGiftData::peopleType);
}

bool EventGiftData::IsClaimed(int32_t yearStart) const {
  return Pellar::Drumo::Adapter::PlayerPrefsAdapter::GetBool(ClaimedKey(*this, yearStart), false);
}

void EventGiftData::IsClaimed(int32_t yearStart, bool value) const {
  Pellar::Drumo::Adapter::PlayerPrefsAdapter::SetBool(ClaimedKey(*this, yearStart), value);
}

bool EventGiftData::IsClaimed() const {
  const EventItem* current = CurrentEvent();
  return current && IsClaimed(current->YearStart());
}

void EventGiftData::IsClaimed(bool value) const {
  // Without a current event there is no year to build the key from, so the write is dropped.
  if (const EventItem* current = CurrentEvent()) IsClaimed(current->YearStart(), value);
}

void EventData::Fields(engine::FieldTable<EventData>& t) {
  t.Field("eventType", &EventData::eventType).Field("listEventGiftData", &EventData::listEventGiftData);
}

void EventResource::Fields(engine::FieldTable<EventResource>& t) {
  t.Field("listEventData", &EventResource::listEventData);
}

EventResource& EventResource::Instance() { return Catalogue<EventResource>::Get(path); }

const EventData* EventResource::GetEventDataByType(EEventType eventType) const {
  for (const EventData& d : listEventData)
    if (d.eventType == eventType) return &d;
  return nullptr;
}

const EventData* EventResource::GetEventDataCurrent() const {
  const EventItem* current = CurrentEvent();
  return current ? GetEventDataByType(current->Type()) : nullptr;
}

const EventData* EventResource::EventDataCurrent() {
  if (!currentChosen) {
    // Set before the lookup, so a lookup that finds nothing is also kept and not repeated.
    currentChosen = true;
    // An index is kept instead of a pointer, so it can be checked against the list's size on each
    // read.
    if (const EventData* d = GetEventDataCurrent()) eventDataCurrent = static_cast<std::size_t>(d - listEventData.data());
  }
  return eventDataCurrent && *eventDataCurrent < listEventData.size() ? &listEventData[*eventDataCurrent] : nullptr;
}

bool EventResource::CanClaimGift() {
  const EventItem* current = CurrentEvent();
  if (!current || !Config::IsHaveEvent()) return false;
  const EventData* data = EventDataCurrent();
  if (!data) return false;
  const int32_t count = current->CountCurrent();
  // Reaching the count exactly is enough: a stage at 50 is claimable with 50 collected.
  for (const EventGiftData& gift : data->listEventGiftData)
    if (!gift.IsClaimed(current->YearStart()) && gift.count <= count) return true;
  return false;
}

}  // namespace Pellar_Tavlin::Data
