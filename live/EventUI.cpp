/*
 * Fills one event view from an EventItem and the stage catalogue. Active stores a copy of the
 * event, writes the time labels, makes the cells if there are none and hands them to the progress
 * bar. UpdateUI then reads the count from that copy, so it has to follow Active.
 */
#include "live/EventUI.h"

#include <cstdint>

#include "live/EventResource.h"
#include "platform/l10n/Localize.h"

namespace Pellar_Tavlin::UI {

namespace {
std::string TwoDigits(int64_t v) { return (v < 10 ? "0" : "") + std::to_string(v); }
}  // namespace

void EventUI::Fields(engine::FieldTable<EventUI>& t) {
  t.Field("eventType", &EventUI::eventType)
      .Ref("eventProcess", &EventUI::eventProcess)
      .Field("listEventGift", &EventUI::listEventGift)
      .Ref("giftPrefab", &EventUI::giftPrefab)
      .Ref("giftContent", &EventUI::giftContent)
      .Ref("txtTimeEvent", &EventUI::txtTimeEvent)
      .Ref("txtTime", &EventUI::txtTime)
      .Ref("txtCount", &EventUI::txtCount);
}

std::string EventUI::ConvertSecondToTime(double seconds) {
  // Fractions are cut off. For 93784 seconds (1 day, 2 hours, 3 minutes, 4 seconds) the hours are
  // 26 % 24 = 2, giving "02:03:04".
  const int64_t whole = seconds > 0 ? static_cast<int64_t>(seconds) : 0;
  return TwoDigits(whole / 3600 % 24) + ":" + TwoDigits(whole / 60 % 60) + ":" + TwoDigits(whole % 60);
}

void EventUI::Active(const Data::EventItem& item) {
  eventItem = item;
  const std::optional<engine::DateTime> end = item.TimeEndExtend();
  timeEndEventCount = 0;
  if (end) {
    // One day is added so that the end day itself still counts: an end of 29 December 00:00 runs
    // out on 30 December 00:00.
    const double left = (end->AddDays(1) - engine::DateTime::Now()).TotalSeconds();
    timeEndEventCount = left > 0 ? left : 0;
  }
  timeEndEvent = ConvertSecondToTime(timeEndEventCount);
  gameObject()->SetActive(true);
  if (engine::Label* l = txtTimeEvent.get()) l->text(timeEndEvent);
  if (engine::Label* l = txtTime.get(); l && end)
    if (auto* params = l->GetComponent<l10n::LocalizationParamsManager>())
      params->SetParameterValue("VALUE", std::to_string(end->Day()) + "/" + std::to_string(end->Month()));
  // Cells from an earlier activation are used again; making them anew would double the list.
  if (listEventGift.empty()) MakeCells();
  if (EventProcess* bar = eventProcess.get()) {
    // This is the count from which the next UpdateProcess starts its growth.
    bar->countCurrent = item.CountCurrent();
    bar->Init(listEventGift);
  }
}

void EventUI::MakeCells() {
  EventGift* prefab = giftPrefab.get();
  const Data::EventData* stages = Data::EventResource::Instance().GetEventDataByType(eventType);
  if (!prefab || !stages) return;
  // Without a giftContent the cells go beside the prefab, and if that has no parent, under this
  // view.
  engine::Transform* under = giftContent ? giftContent.get() : prefab->transform()->parent();
  engine::SceneObject* parent = under ? under->gameObject() : gameObject();
  for (const Data::EventGiftData& stage : stages->ListEventGiftData()) {
    engine::SceneObject* copy = engine::Instantiate(prefab->gameObject(), parent);
    EventGift* cell = copy ? copy->GetComponent<EventGift>() : nullptr;
    if (!cell) continue;
    // The stage is set before the copy is activated, so code that runs on activation of a hidden
    // copy already finds its data.
    cell->data = stage;
    copy->name("Gift_" + stage.ID());
    copy->SetActive(true);
    listEventGift.emplace_back(cell);
  }
}

void EventUI::DeActive() { gameObject()->SetActive(false); }

void EventUI::UpdateUI() {
  if (!eventItem) return;
  const int32_t count = eventItem->CountCurrent();
  if (engine::Label* l = txtCount.get()) l->text(std::to_string(count));
  if (EventProcess* bar = eventProcess.get()) bar->UpdateProcess(count);
}

void RegisterEventUI(engine::ComponentRegistry& registry) {
  Data::RegisterEventTypes(registry);
  registry.Register<EventUI>("EventUI");
}

}  // namespace Pellar_Tavlin::UI
