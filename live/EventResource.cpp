#include "live/EventResource.h"

#include "core/Catalogue.h"
#include "data/Config.h"
#include "platform/engine/assets/ComponentRegistry.h"

namespace Pellar_Tavlin::Data {

namespace {
struct EventSlot {
  EventResource events;
  static void Fields(engine::FieldTable<EventSlot>&) {}
};
}  // namespace

EventResource& EventResource::Instance() {
  if (!Catalogue<EventSlot>::Loaded()) Catalogue<EventSlot>::Set(std::make_unique<EventSlot>());
  return Catalogue<EventSlot>::Get("EventResource").events;
}

bool EventResource::CanClaimGift() const {
  if (!isRunning || !Config::IsHaveEvent()) return false;
  for (const EventGiftData& gift : listEventGiftData)
    if (!gift.isClaimed && countCurrent >= gift.countNeed) return true;
  return false;
}

}  // namespace Pellar_Tavlin::Data
