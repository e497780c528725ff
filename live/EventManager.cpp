/*
 * Turns the scheduled day texts into running windows, settles on one event and offers it to the
 * outfit catalogues and the menu music. EventItem parses and keeps its own dates and builds the
 * key its count is stored under. EventManager picks an event through Choose and remembers the
 * answer; IsHaveEvent adds the settings switch to it. The sources look the manager up at each
 * call, so they hold no pointer to it between scenes.
 */
#include "live/EventManager.h"

#include <charconv>

#include "data/AudioManager.h"
#include "data/Config.h"
#include "live/EventResource.h"
#include "platform/engine/system/PlayerPrefs.h"
#include "ui/OutfitEventGifts.h"

namespace Pellar_Tavlin::Data {

namespace {

// "day-month-year": three decimal numbers, each whole, naming a real day; 00:00 local.
std::optional<engine::DateTime> ParseDay(const std::string& text) {
  const std::vector<std::string> parts = EventItem::Cut(text, '-');
  // Cut keeps empty pieces, so "6-2" gives two and "-6-2-2027" gives four; both are refused.
  if (parts.size() != 3) return std::nullopt;
  int32_t v[3] = {};
  for (int i = 0; i < 3; ++i) {
    const std::string& p = parts[static_cast<std::size_t>(i)];
    const char* end = p.data() + p.size();
    auto [at, ec] = std::from_chars(p.data(), end, v[i]);
    // The number must use up the whole piece: "6x" stops before the end and is refused, as is the
    // empty middle of "6--2027".
    if (p.empty() || ec != std::errc() || at != end) return std::nullopt;
  }
  const int32_t day = v[0], month = v[1], year = v[2];
  // The month is tested before DaysInMonth is asked about it. 30-2-2027 passes the ranges but
  // fails on the length of February.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > engine::DateTime::DaysInMonth(year, month))
    return std::nullopt;
  return engine::DateTime(year, month, day);
}

void AddGifts(const EventData* data, std::vector<OutfitEventGift>& out) {
  // Lets callers pass a catalogue lookup straight in; a kind without data adds no gifts.
  if (!data) return;
  for (const EventGiftData& gift : data->listEventGiftData) out.push_back({gift.peopleType, gift.skinName});
}

}  // namespace

void EventItem::Fields(engine::FieldTable<EventItem>& t) {
  t.Field("type", &EventItem::type)
      .Field("name", &EventItem::name)
      .Field("timeStart", &EventItem::timeStart)
      .Field("timeEnd", &EventItem::timeEnd)
      .Field("iconModel", &EventItem::iconModel)
      .Field("iconModelExtend", &EventItem::iconModelExtend)
      .Field("iconModelUI", &EventItem::iconModelUI)
      .Field("iconButtonInGame", &EventItem::iconButtonInGame)
      .Field("iconButtonInHome", &EventItem::iconButtonInHome)
      .Field("modelName", &EventItem::modelName)
      .Field("soundEvent", &EventItem::soundEvent)
      .Field("timeBonusDay", &EventItem::timeBonusDay, 3)
      .Field("bonusValue", &EventItem::bonusValue, 2);
}

// One more piece than there are separators. "6-2-2027" is cut at 1 and 3 into "6", "2" and "2027";
// an empty text gives one empty piece.
std::vector<std::string> EventItem::Cut(std::string_view s, char x) {
  std::vector<std::string> parts;
  std::size_t from = 0;
  while (true) {
    const std::size_t at = s.find(x, from);
    if (at == std::string_view::npos) {
      parts.emplace_back(s.substr(from));
      return parts;
    }
    parts.emplace_back(s.substr(from, at - from));
    from = at + 1;
  }
}

std::optional<engine::DateTime> EventItem::TimeStart() const {
  // Only a date that parsed is kept: bad text is parsed again at each call, and changing timeStart
  // after a good read has no effect.
  if (!dateTimeStart) dateTimeStart = ParseDay(timeStart);
  return dateTimeStart;
}

std::optional<engine::DateTime> EventItem::TimeEnd() const {
  if (!dateTimeEnd) dateTimeEnd = ParseDay(timeEnd);
  return dateTimeEnd;
}

std::optional<engine::DateTime> EventItem::TimeEndExtend() const {
  std::optional<engine::DateTime> end = TimeEnd();
  if (!end) return std::nullopt;
  return end->AddDays(timeBonusDay);
}

bool EventItem::Holds(const engine::DateTime& now) const {
  const std::optional<engine::DateTime> start = TimeStart();
  const std::optional<engine::DateTime> end = TimeEndExtend();
  // With timeStart 6-2-2027, timeEnd 12-2-2027 and 3 bonus days the extended end is 15-2, and the
  // event holds up to 00:00 on 16-2. An unreadable date makes it never hold.
  return start && end && *start <= now && now <= end->AddDays(1);
}

int32_t EventItem::YearStart() const {
  const std::optional<engine::DateTime> start = TimeStart();
  return start ? start->Year() : 0;
}

std::string EventItem::CountKey() const {
  // The year gives a kind a new count when it returns in another year; two events of one kind
  // starting in the same year share one. Changing the form of this key would lose the counts
  // already stored.
  return "EVENT_" + std::string(EventTypeName(type)) + std::to_string(YearStart());
}

int32_t EventItem::CountCurrent() const { return engine::PlayerPrefs::GetInt(CountKey(), 0); }

void EventItem::CountCurrent(int32_t value) const { engine::PlayerPrefs::SetInt(CountKey(), value); }

void EventManager::Fields(engine::FieldTable<EventManager>& t) {
  t.Field("dontDestroy", &EventManager::dontDestroy)
      .Field("model", &EventManager::model)
      .Field("listEvent", &EventManager::listEvent);
}

const EventItem* EventManager::Choose(const std::vector<EventItem>& events, const engine::DateTime& now) {
  // When windows overlap, the earlier entry in the list wins, not the earlier date. The result
  // points into events.
  for (const EventItem& e : events)
    if (e.Holds(now)) return &e;
  return nullptr;
}

const EventItem* EventManager::EventCurrent() {
  if (!chosen) {
    // Set before the search, so that finding nothing is remembered as well. The event is copied,
    // so later changes to listEvent do not reach it.
    chosen = true;
    if (!eventCurrent)
      if (const EventItem* e = Choose(listEvent, engine::DateTime::Now())) eventCurrent = *e;
  }
  return eventCurrent ? &*eventCurrent : nullptr;
}

bool EventManager::IsHaveEvent() { return EventCurrent() != nullptr && Config::IsHaveEvent(); }

void EventManager::InstallSources() {
  // Events that start now or later keep their gifts for themselves until they begin.
  OutfitEventGifts::SetUpcomingSource([] {
    std::vector<OutfitEventGift> gifts;
    auto* events = engine::FindObjectOfType<EventManager>();
    if (!events) return gifts;
    const engine::DateTime now = engine::DateTime::Now();
    // The settings switch is not asked here, unlike in the running source below: upcoming gifts
    // are listed even with events switched off.
    for (const EventItem& e : events->listEvent)
      if (const std::optional<engine::DateTime> start = e.TimeStart(); start && now <= *start)
        AddGifts(EventResource::Instance().GetEventDataByType(e.Type()), gifts);
    return gifts;
  });
  OutfitEventGifts::SetRunningSource([] {
    std::vector<OutfitEventGift> gifts;
    auto* events = engine::FindObjectOfType<EventManager>();
    // IsHaveEvent is true only with a current event, so EventCurrent can be followed without
    // another test.
    if (events && events->IsHaveEvent())
      AddGifts(EventResource::Instance().GetEventDataByType(events->EventCurrent()->Type()), gifts);
    return gifts;
  });
  // The sound returned lies inside the manager's own eventCurrent, so the pointer must not be kept
  // beyond the manager's life.
  Control::AudioManager::MenuMusic().runningEventSound = []() -> const Sound* {
    auto* events = engine::FindObjectOfType<EventManager>();
    return events && events->IsHaveEvent() ? &events->EventCurrent()->SoundEvent() : nullptr;
  };
}

void EventManager::Start() {
  if (const EventItem* e = EventCurrent(); e && Config::IsHaveEvent()) UpdateModel(e->IconModel());
}

}  // namespace Pellar_Tavlin::Data
