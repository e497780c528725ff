#include "live/EventResource.h"

#include "core/Catalogue.h"
#include "data/Config.h"
#include "data/PlayerPrefsAdapter.h"
#include "platform/engine/assets/ComponentRegistry.h"

namespace Pellar_Tavlin::Data {

namespace {
struct EventSlot {
  EventResource events;
  static void Fields(engine::FieldTable<EventSlot>&) {}
};
}  // namespace

namespace {
std::string ClaimedKey(const EventGiftData& gift, int32_t yearStart) {
  return EventResource::KeyClaimed + gift.id + std::to_string(yearStart);
}
}  // namespace

bool EventGiftData::IsClaimed(int32_t yearStart) const {
  return Pellar::Drumo::Adapter::PlayerPrefsAdapter::GetBool(ClaimedKey(*this, yearStart), false);
}

void EventGiftData::IsClaimed(int32_t yearStart, bool value) const {
  Pellar::Drumo::Adapter::PlayerPrefsAdapter::SetBool(ClaimedKey(*this, yearStart), value);
}

EventResource& EventResource::Instance() {
  if (!Catalogue<EventSlot>::Loaded()) Catalogue<EventSlot>::Set(std::make_unique<EventSlot>());
  return Catalogue<EventSlot>::Get("EventResource").events;
}

bool EventResource::CanClaimGift() const {
  if (!isRunning || !Config::IsHaveEvent()) return false;
  for (const EventGiftData& gift : listEventGiftData)
    if (!gift.IsClaimed(yearStart) && countCurrent >= gift.countNeed) return true;
  return false;
}

}  // namespace Pellar_Tavlin::Data
