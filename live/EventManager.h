// EventManager: the scene's timed-event manager, and EventItem, one scheduled event. The schedule is
// walked once, on the first read, on the device's local clock: the first event whose days (bonus
// days included) hold now is the current one for the rest of the process. While an event runs (and
// events are switched on in the settings) classic levels hold one copy of the manager's collectible
// template; a won level that held it adds to the event's stored count.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/Singleton.h"
#include "data/Sound.h"
#include "live/EEventType.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/Template.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/system/DateTime.h"

namespace Pellar_Tavlin::Data {

class EventItem {
 public:
  EEventType type = EEventType::EVENT_NONE;
  std::string name;
  std::string timeStart;  // first day, "day-month-year"
  std::string timeEnd;    // last regular day, same form; the bonus days follow it
  engine::SpriteRef iconModel;
  engine::SpriteRef iconModelExtend;  // the collectible as levels and the event button show it
  engine::SpriteRef iconModelUI;
  engine::SpriteRef iconButtonInGame;
  engine::SpriteRef iconButtonInHome;
  std::string modelName;
  Sound soundEvent;  // the menu music while the event runs
  int32_t timeBonusDay = 3;
  int32_t bonusValue = 2;  // every collected token counts this many times

  static void Fields(engine::FieldTable<EventItem>& t);

  // 00:00 local of the first and of the last regular day, parsed once; none for text that is not a
  // date (the asset check refuses such a schedule).
  std::optional<engine::DateTime> TimeStart() const;
  std::optional<engine::DateTime> TimeEnd() const;
  // TimeEnd plus the bonus days.
  std::optional<engine::DateTime> TimeEndExtend() const;
  // The event runs from 00:00 of its first day up to and including 00:00 of the day after its last
  // bonus day.
  bool Holds(const engine::DateTime& now) const;

  EEventType Type() const { return type; }
  const std::string& Name() const { return name; }
  const engine::SpriteRef& IconModel() const { return iconModelExtend; }
  const engine::SpriteRef& IconModelUI() const { return iconModelUI; }
  const engine::SpriteRef& IconButtonInGame() const { return iconButtonInGame; }
  const engine::SpriteRef& IconButtonInHome() const { return iconButtonInHome; }
  const std::string& ModelName() const { return modelName; }
  const Sound& SoundEvent() const { return soundEvent; }
  int32_t TimeBonusDay() const { return timeBonusDay; }
  int32_t BonusValue() const { return bonusValue; }
  // The year of TimeStart; 0 when it is not a date.
  int32_t YearStart() const;

  // Stored under "EVENT_" + the kind's member name + YearStart; 0 when never stored.
  int32_t CountCurrent() const;
  void CountCurrent(int32_t value) const;
  void AddCount(int32_t count) const { CountCurrent(CountCurrent() + count * bonusValue); }
  std::string CountKey() const;

  // s split at x, empty pieces kept.
  static std::vector<std::string> Cut(std::string_view s, char x);

 private:
  mutable std::optional<engine::DateTime> dateTimeStart;
  mutable std::optional<engine::DateTime> dateTimeEnd;
};

class EventManager : public Pattern::Singleton<EventManager> {
 public:
  using TemplatePtr = std::shared_ptr<const engine::Template>;

  TemplatePtr model;  // the in-level collectible
  std::vector<EventItem> listEvent;
  // The current event; chosen from listEvent on the first read unless set before it.
  std::optional<EventItem> eventCurrent;

  static void Fields(engine::FieldTable<EventManager>& t);

  void Start() override;

  // Null when no event runs.
  const EventItem* EventCurrent();
  // An event runs and events are switched on in the settings.
  bool IsHaveEvent();
  const TemplatePtr& EventModel() const { return model; }
  const std::vector<EventItem>& ListEvent() const { return listEvent; }
  // The picture every collectible made from the template shows (templates are shared and read-only,
  // so the copies take it when they are made).
  void UpdateModel(const engine::SpriteRef& icon) { modelIcon = icon; }
  const engine::SpriteRef& ModelIcon() const { return modelIcon; }

  // Hands the running event to the code that reads it without knowing this folder: the outfit
  // catalogues get the gifts of events not begun and of the running event, the menu music the
  // running event's sound. Each source asks the scene's manager when read; none in the scene reads
  // as no event.
  static void InstallSources();

  // The first event of the list that holds now; null when none does.
  static const EventItem* Choose(const std::vector<EventItem>& events, const engine::DateTime& now);

 private:
  bool chosen = false;
  engine::SpriteRef modelIcon;
};

}  // namespace Pellar_Tavlin::Data
