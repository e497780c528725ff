#include "live/EventManager.h"

#include "data/Config.h"
#include "live/RoyalPassDataResources.h"
#include "platform/engine/system/PlayerPrefs.h"

namespace Pellar_Tavlin::Data {

namespace {
std::string CountKey(const EventItem& e) { return "EVENT_" + e.typeName + std::to_string(e.yearStart); }
}  // namespace

int32_t EventItem::CountCurrent() const { return engine::PlayerPrefs::GetInt(CountKey(*this), 0); }

void EventItem::CountCurrent(int32_t value) const { engine::PlayerPrefs::SetInt(CountKey(*this), value); }

std::optional<engine::DateTime> EventItem::TimeEndExtend() const {
  std::optional<engine::DateTime> end = RoyalPassDataResources::ConvertStringToDateTime(timeEnd, '-');
  if (!end) return std::nullopt;
  return end->AddDays(timeBonusDay);
}

void EventManager::Fields(engine::FieldTable<EventManager>& t) {
  t.Field("dontDestroy", &EventManager::dontDestroy).Field("model", &EventManager::model);
}

bool EventManager::IsHaveEvent() const { return eventCurrent.has_value() && Config::IsHaveEvent(); }

}  // namespace Pellar_Tavlin::Data
