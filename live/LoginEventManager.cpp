/*
 * Works out what a login event allows at this moment from its two dates, the current time and a
 * few stored values, and loads the event the scene names. The manager's Awake loads the event and
 * gives the pin skins a callback that reads it on demand. The event object caches only its parsed
 * dates; counts, flags and the check-in time are read from the preference store at each query.
 * Checkin raises the count and nothing else: the day flag, the check-in time and the slot's own
 * flag are stored through separate setters.
 */
#include "live/LoginEventManager.h"

#include <algorithm>
#include <limits>

#include "core/Catalogue.h"
#include "data/Config.h"
#include "data/PlayerPrefsAdapter.h"
#include "live/RoyalPassDataResources.h"
#include "platform/engine/assets/AssetDatabase.h"
#include "platform/engine/system/Log.h"
#include "platform/engine/system/PlayerPrefs.h"
#include "platform/engine/system/TimeSpan.h"
#include "ui/SkinPinResources.h"

namespace Pellar_Tavlin::Data {

namespace {
// Check-in times are written and read back with this one format. Changing it makes stored times
// unreadable, and they then count as the minimum date.
constexpr const char* kTimeFormat = "MM/dd/yyyy HH:mm:ss";
constexpr const char* kTimeDefault = "01/01/0001 00:00:00";

using Pellar::Drumo::Adapter::PlayerPrefsAdapter;
bool GetFlag(const std::string& key) { return PlayerPrefsAdapter::GetBool(key, false); }
void SetFlag(const std::string& key, bool value) { PlayerPrefsAdapter::SetBool(key, value); }

// The result is cached even when the text is unreadable, so the error is logged once per event
// object and not on each query. A text changed after the first read is not noticed.
engine::DateTime ParseOnce(std::optional<engine::DateTime>& cache, const std::string& text, const std::string& id,
                           const char* what) {
  if (!cache) {
    cache = LoginEventData::ConvertStringToDateTime(text, '-');
    if (!cache && !text.empty())
      engine::Log::Error("Login event '" + id + "' " + what + " '" + text + "' is not a day-month-year date");
    if (!cache) cache = engine::DateTime::MinValue();
  }
  return *cache;
}

// Converting a double outside int32_t's range is undefined, so both ends are clamped first. An end
// date left at the minimum lies about 6.4e10 seconds back, far beyond the 2.1e9 that fit; it
// clamps, and TimeRemain then gives 0.
int32_t WholeSeconds(const engine::TimeSpan& span) {
  const double seconds = span.TotalSeconds();
  if (seconds >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
  if (seconds <= static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(seconds);
}
}  // namespace

// ---- Slots ------------------------------------------------------------------------------------------------------

LoginEventItemData::LoginEventItemData(const LoginEventItemData& other)
    : id(other.id), reward(other.reward ? other.reward->Clone() : nullptr) {}

LoginEventItemData& LoginEventItemData::operator=(const LoginEventItemData& other) {
  // The copy is finished before the move, so a Clone that throws leaves this slot unchanged.
  if (this != &other) *this = LoginEventItemData(other);
  return *this;
}

std::string LoginEventItemData::PinId() const {
  // The cast gives null both for another kind of reward and for no reward, so one test covers the
  // two.
  const auto* pin = dynamic_cast<const LoginEventPinReward*>(reward.get());
  return pin ? pin->pinData : std::string();
}

// The key is the slot's id and the word, with nothing of the event in it. Changing an id or one of
// these words leaves the stored flags behind, and the slot then reads as not checked in and its
// gift as unopened.
bool LoginEventItemData::IsReceivedGift() const { return GetFlag(id + "is_received_gift"); }
void LoginEventItemData::IsReceivedGift(bool value) const { SetFlag(id + "is_received_gift", value); }
bool LoginEventItemData::IsCheckin() const { return GetFlag(id + "is_checkin"); }
void LoginEventItemData::IsCheckin(bool value) const { SetFlag(id + "is_checkin", value); }

void LoginEventItemData::Fields(engine::FieldTable<LoginEventItemData>& t) {
  t.Field("id", &LoginEventItemData::id).Field("reward", &LoginEventItemData::reward);
}

// ---- The event --------------------------------------------------------------------------------------------------

void LoginEventData::Fields(engine::FieldTable<LoginEventData>& t) {
  t.Field("id", &LoginEventData::id)
      .Field("name", &LoginEventData::name)
      .Field("timeStart", &LoginEventData::timeStart)
      .Field("timeEnd", &LoginEventData::timeEnd)
      .Field("listLoginEventItemdata", &LoginEventData::listLoginEventItemdata);
}

engine::DateTime LoginEventData::TimeStart() const { return ParseOnce(dateTimeStart, timeStart, id, "timeStart"); }
engine::DateTime LoginEventData::TimeEnd() const { return ParseOnce(dateTimeEnd, timeEnd, id, "timeEnd"); }

engine::DateTime LoginEventData::TimeCurrent() const {
  const engine::DateTime now = engine::DateTime::Now();
  // Right after loading, the test clock is no later than the device clock, so the device clock
  // counts until AddTimeTest moves the other ahead. The test clock stands still between those
  // calls.
  return Config::IsTest() && timeTest > now ? timeTest : now;
}

void LoginEventData::AddTimeTest() {
  if (Config::IsTest()) timeTest = timeTest.AddDays(1);
}

int32_t LoginEventData::TimeRemain() const { return std::max(WholeSeconds(TimeEnd() - TimeCurrent()), 0); }

bool LoginEventData::IsStartedEvent() const { return (TimeCurrent() - TimeStart()).TotalSeconds() > 0; }
bool LoginEventData::IsNotEndEvent() const { return (TimeCurrent() - TimeEnd()).TotalSeconds() < 0; }

// Part days are dropped: with a start of 26-12-2026, 09:00 on 28-12 is 2 days and 9 hours in,
// which gives day 3. Whether the event runs at all is not tested here.
int32_t LoginEventData::CurrentDay() const { return (TimeCurrent() - TimeStart()).Days() + 1; }

// On day 3 with 1 check-in, 2 are left to make up; with 3 it turns false until day 4 begins. The
// time test also refuses while the clock stands at or before the last stored check-in.
bool LoginEventData::IsCanCheckin() const { return CheckinCount() < CurrentDay() && TimeCurrent() > CheckinTime(); }

bool LoginEventData::IsCheckinedAll() const {
  // An event without slots counts as fully checked in, since 0 >= 0.
  return CheckinCount() >= static_cast<int32_t>(listLoginEventItemdata.size());
}

bool LoginEventData::IsHaveCheckin() const {
  if (!IsStartedEvent() || !IsNotEndEvent()) return false;
  // Must come before IsCheckinInday is read below, or yesterday's flag would hide today's
  // check-in.
  CheckResetCheckinInday();
  if (!IsCanCheckin() || IsCheckinInday() || IsCheckinedAll()) return false;
  // IsCheckinedAll was false, so the count is below the number of slots and can index the next
  // one. The test for a negative stored count covers the other end.
  const int32_t next = CheckinCount();
  return next >= 0 && !listLoginEventItemdata[static_cast<std::size_t>(next)].IsCheckin();
}

void LoginEventData::CheckResetCheckinInday() const {
  if (!IsCheckinInday()) return;
  // Counted from midnight and not over 24 hours: a check-in at 21:40 on 26-12 clears from 00:00 on
  // 27-12. With no time stored, the minimum date is long past and the flag clears at once.
  if (TimeCurrent() >= CheckinTime().Date().AddDays(1)) IsCheckinInday(false);
}

void LoginEventData::Checkin() const { CheckinCount(CheckinCount() + 1); }

// The id "ny" with a start in 2026 gives "nycheckin_count2026". The year is the start's and not
// the current one, so an event running over New Year keeps its keys.
std::string LoginEventData::Key(const char* word) const { return id + word + std::to_string(TimeStart().Year()); }

int32_t LoginEventData::CheckinCount() const { return engine::PlayerPrefs::GetInt(Key("checkin_count"), 0); }
void LoginEventData::CheckinCount(int32_t value) const { engine::PlayerPrefs::SetInt(Key("checkin_count"), value); }
bool LoginEventData::IsCheckinInday() const { return GetFlag(Key("checkin_in_day")); }
void LoginEventData::IsCheckinInday(bool value) const { SetFlag(Key("checkin_in_day"), value); }

engine::DateTime LoginEventData::CheckinTime() const {
  const std::string text = engine::PlayerPrefs::GetString(Key("checkin_time"), kTimeDefault);
  engine::DateTime parsed;
  return engine::DateTime::TryParseExact(text, kTimeFormat, parsed) ? parsed : engine::DateTime::MinValue();
}

void LoginEventData::CheckinTime(engine::DateTime value) const {
  engine::PlayerPrefs::SetString(Key("checkin_time"), value.ToString(kTimeFormat));
}

std::vector<std::string> LoginEventData::PinSkinIds() const {
  std::vector<std::string> ids;
  for (const LoginEventItemData& slot : listLoginEventItemdata)
    if (std::string pin = slot.PinId(); !pin.empty()) ids.push_back(std::move(pin));
  return ids;
}

std::optional<engine::DateTime> LoginEventData::ConvertStringToDateTime(std::string_view text, char separator) {
  return RoyalPassDataResources::ConvertStringToDateTime(text, separator);
}

std::vector<std::string> LoginEventData::Cut(std::string_view text, char separator) {
  return RoyalPassDataResources::Cut(text, separator);
}

}  // namespace Pellar_Tavlin::Data

namespace Pellar_Tavlin::Control {

void LoginEventManager::Fields(engine::FieldTable<LoginEventManager>& t) {
  t.Field("dontDestroy", &LoginEventManager::dontDestroy).Field("eventDataCurrent", &LoginEventManager::eventDataPath);
}

void LoginEventManager::Awake() {
  Singleton::Awake();
  // A duplicate (a later scene's copy of a kept manager) has just been removed.
  if (static_cast<Singleton*>(Instance()) != static_cast<Singleton*>(this)) return;
  // An event already set before the manager wakes is kept.
  if (!eventDataPath.empty() && !eventDataCurrent) LoadEvent(eventDataPath);
  // The pin skins leave out the event's pins before it starts and keep them off the gift boxes until
  // it ends.
  engine::Ref<LoginEventManager> self(this);
  // The callback holds a reference it checks at each call, so it answers with no calendar once the
  // manager is gone. It also reads the event afresh, so a later LoadEvent needs no new
  // registration.
  Data::SkinPinResources::SetCalendarSource([self]() -> std::optional<Data::PinCalendar> {
    LoginEventManager* me = self.get();
    if (!me || !me->eventDataCurrent) return std::nullopt;
    const Data::LoginEventData& event = *me->eventDataCurrent;
    return Data::PinCalendar{event.IsStartedEvent(), !event.IsNotEndEvent(), event.PinSkinIds()};
  });
  _calendarInstalled = true;
}

void LoginEventManager::OnDestroy() {
  // A duplicate leaves Awake before the flag is set, so its removal does not take away the kept
  // manager's callback.
  if (_calendarInstalled) Data::SkinPinResources::SetCalendarSource(nullptr);
}

void LoginEventManager::LoadEvent(const std::string& path) {
  // Dropped before anything can fail, so the early returns below leave no event rather than the
  // previous one. A pointer from LoginEventDataCurrent must not be kept across this call.
  eventDataCurrent.reset();
  engine::AssetDatabase* db = Data::Catalogues::Database();
  if (!db) {
    engine::Log::Warning("No asset database for login event " + path + "; no login event");
    return;
  }
  auto loaded = db->Load<Data::LoginEventData>(path);
  if (!loaded) {
    if (!loaded.error.empty()) engine::Log::Error(loaded.error);
    else engine::Log::Warning("Login event " + path + " is missing; no login event");
    return;
  }
  eventDataCurrent = *loaded.value;
  // The copy brings the asset object's own test clock along, so it is restarted here.
  eventDataCurrent->timeTest = engine::DateTime::Now();
}

}  // namespace Pellar_Tavlin::Control
