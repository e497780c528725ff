#include "live/EventUI.h"

#include <cstdint>

#include "platform/l10n/Localize.h"

namespace Pellar_Tavlin::UI {

namespace {
std::string TwoDigits(int64_t v) { return (v < 10 ? "0" : "") + std::to_string(v); }
}  // namespace

void EventUI::Fields(engine::FieldTable<EventUI>& t) {
  t.Field("eventType", &EventUI::eventType)
      .Ref("txtTimeEvent", &EventUI::txtTimeEvent)
      .Ref("txtTime", &EventUI::txtTime)
      .Ref("txtCount", &EventUI::txtCount);
}

std::string EventUI::ConvertSecondToTime(double seconds) {
  const int64_t whole = seconds > 0 ? static_cast<int64_t>(seconds) : 0;
  return TwoDigits(whole / 3600 % 24) + ":" + TwoDigits(whole / 60 % 60) + ":" + TwoDigits(whole % 60);
}

void EventUI::Active(const Data::EventItem& item) {
  eventItem = item;
  const std::optional<engine::DateTime> end = item.TimeEndExtend();
  timeEndEventCount = 0;
  if (end) {
    const double left = (end->AddDays(1) - engine::DateTime::Now()).TotalSeconds();
    timeEndEventCount = left > 0 ? left : 0;
  }
  timeEndEvent = ConvertSecondToTime(timeEndEventCount);
  gameObject()->SetActive(true);
  if (engine::Label* l = txtTimeEvent.get()) l->text(timeEndEvent);
  if (engine::Label* l = txtTime.get(); l && end)
    if (auto* params = l->GetComponent<l10n::LocalizationParamsManager>())
      params->SetParameterValue("VALUE", std::to_string(end->Day()) + "/" + std::to_string(end->Month()));
}

void EventUI::DeActive() { gameObject()->SetActive(false); }

void EventUI::UpdateUI() {
  if (!eventItem) return;
  if (engine::Label* l = txtCount.get()) l->text(std::to_string(eventItem->CountCurrent()));
}

void RegisterEventUI(engine::ComponentRegistry& registry) {
  Data::RegisterEventTypes(registry);
  registry.Register<EventUI>("EventUI");
}

}  // namespace Pellar_Tavlin::UI
