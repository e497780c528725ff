/*
 * Keeps a day clock in PlayerPrefs and a countdown to the end of that day. Start takes the
 * countdown from the stored end of day, or from the device's next midnight when that has passed,
 * and launches Tick, which moves both on once a second. When the countdown runs out, Tick calls
 * RequestTime, whose coroutine reads the server's Date header, overwrites the stored time and
 * calls UpdateTime if the day has ended. The two date fields are copies of the stored text,
 * refreshed by each getter call. Both coroutines hold a Ref to the manager, because handlers or a
 * scene change may destroy it while they are suspended.
 */
#include "data/TimeManager.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "data/GameData.h"
#include "platform/engine/system/Log.h"
#include "platform/engine/system/NumberText.h"
#include "platform/engine/system/PlayerPrefs.h"
#include "platform/net/Http.h"

namespace Pellar_Tavlin::Control {

using engine::DateTime;
using engine::TimeSpan;

namespace {

// The default is the minimum date's own text, so an absent key goes through the same parse as a
// stored one.
DateTime ReadStored(const char* key) {
  const std::string text = engine::PlayerPrefs::GetString(key, DateTime::MinValue().ToString());
  DateTime value;
  if (DateTime::TryParse(text, value)) return value;
  engine::Log::Warning(std::string("TimeManager: unreadable ") + key + " '" + text + "'; using the minimum date");
  return DateTime::MinValue();
}

void WriteStored(const char* key, DateTime value) { engine::PlayerPrefs::SetString(key, value.ToString()); }

// Adds seconds, staying inside the calendar.
DateTime AddSecondsClamped(DateTime value, double seconds) {
  // Both limits are worked out in seconds before adding, so AddSeconds is not asked for a date
  // outside the calendar.
  const double limit = static_cast<double>(DateTime::MaxTicks - value.Ticks()) / TimeSpan::TicksPerSecond;
  const double floor = -static_cast<double>(value.Ticks()) / TimeSpan::TicksPerSecond;
  if (seconds >= limit) return DateTime::MaxValue();
  if (seconds <= floor) return DateTime::MinValue();
  return value.AddSeconds(seconds);
}

// A value that is exactly midnight gives the following midnight, 24 hours on, so the result lies
// after the input except at the calendar's end.
DateTime NextMidnight(DateTime value) {
  const DateTime date = value.Date();
  if (date.Ticks() > DateTime::MaxTicks - TimeSpan::TicksPerDay) return DateTime::MaxValue();
  return date.AddDays(1);
}

}  // namespace

void TimeManager::Fields(engine::FieldTable<TimeManager>& t) {
  t.Field("dontDestroy", &TimeManager::dontDestroy);
  t.Field("url", &TimeManager::url);
  t.Field("requestTimeoutSeconds", &TimeManager::requestTimeoutSeconds, 10.0);
}

// A variable that is set but empty counts as unset.
std::string TimeManager::DefaultUrl() {
  const char* env = std::getenv("NESTWICK_TIME_SERVER");
  return env && *env ? std::string(env) : std::string(DefaultServer);
}

DateTime TimeManager::TimeEndDay() {
  timeEndDay = ReadStored(KeyTimeEndDay);
  return timeEndDay;
}

void TimeManager::TimeEndDay(DateTime value) {
  timeEndDay = value;
  WriteStored(KeyTimeEndDay, value);
}

DateTime TimeManager::TimeCurrentDay() {
  timeCurrentDay = ReadStored(KeyTimeCurrentDay);
  return timeCurrentDay;
}

void TimeManager::TimeCurrentDay(DateTime value) {
  timeCurrentDay = value;
  WriteStored(KeyTimeCurrentDay, value);
}

// The left side is read from storage, while the right side is the field as the last getter or
// setter call left it.
bool TimeManager::ChangeToNewDay() { return (TimeEndDay() - timeCurrentDay).TotalSeconds() > 0.0; }

double TimeManager::SecondsToNextMidnight() {
  const DateTime now = DateTime::Now();
  return (NextMidnight(now) - now).TotalSeconds();
}

void TimeManager::Start() {
  const DateTime now = DateTime::Now();
  const DateTime stored = TimeEndDay();
  // A stored end of day still ahead is kept, so a restart resumes the same day. The fallback
  // midnight is used for the countdown only and is not stored.
  const DateTime target = stored >= now ? stored : NextMidnight(now);
  timeCurrentCache = (target - now).TotalSeconds();
  timeRemaind = ConvertSecondToTime(timeCurrentCache);
  StartCoroutine(Tick());
}

engine::Coroutine TimeManager::Tick() {
  engine::Ref<TimeManager> self(this);
  for (;;) {
    TimeManager* me = self.get();
    if (!me) co_return;
    me->TimeCurrentDay(AddSecondsClamped(me->TimeCurrentDay(), 1.0));
    me->ActionUpdate();
    me = self.get();  // a handler may have destroyed the manager
    if (!me) co_return;
    me->timeCurrentCache -= 1.0;
    if (me->timeCurrentCache <= 1.0) {
      // The reply arrives later, so the countdown restarts from the device clock meanwhile; a
      // successful reply then replaces it.
      me->RequestTime();
      me->timeCurrentCache = SecondsToNextMidnight();
    }
    me->timeRemaind = ConvertSecondToTime(me->timeCurrentCache);
    co_await engine::WaitForSeconds(1.0f);
  }
}

void TimeManager::RequestTime() {
  isLoadSuccess = false;
  StartCoroutine(GetRequest(url));
}

// The address is taken by value because the coroutine outlives its caller's argument and still
// logs it after the wait.
engine::Coroutine TimeManager::GetRequest(std::string address) {
  engine::Ref<TimeManager> self(this);
  net::HttpRequest request;
  request.url = address;
  request.timeoutSeconds = requestTimeoutSeconds;
  rx::Task<net::HttpResponse> task = net::HttpGet(request);
  net::HttpResponse response = co_await task;
  TimeManager* me = self.get();
  if (!me) co_return;
  if (!response.ok) {
    me->isError = true;
    // An error status is a real fault of the server; no answer at all means the device is offline
    // or the server is out of reach, which is normal on a phone.
    if (response.status >= 400) engine::Log::Error("HTTP Error: " + response.error);
    else engine::Log::Warning("Connection Error: " + response.error);
    co_return;
  }
  const std::optional<std::string> header = response.Header("date");
  DateTime trusted;
  if (!header || !TryConvertTime(*header, trusted)) {
    // The answer carries no time we can read: nothing changes.
    engine::Log::Error("Error: unreadable Date header '" + header.value_or("") + "' from " + address);
    co_return;
  }
  me->TimeCurrentDay(trusted);
  // On a first run the stored end is the minimum date, so this starts a day at once. With the end
  // at midnight and a server time of 00:00:05 the difference is 5, and UpdateTime moves the end on
  // by a day.
  if ((me->TimeCurrentDay() - me->TimeEndDay()).TotalSeconds() >= 0.0) me->UpdateTime();
  me = self.get();
  if (!me) co_return;
  // UpdateTime may have moved the end, so both dates are read again; in the 00:00:05 case this
  // gives 86395 seconds.
  me->timeCurrentCache = (me->TimeEndDay() - me->TimeCurrentDay()).TotalSeconds();
  me->isLoadSuccess = true;
}

// The new end is derived from the stored current time, which must be set first. The event fires
// last, so its handlers find the mission flag and the new end in place, but IsLoadSuccess still
// false during a request.
void TimeManager::UpdateTime() {
  Data::GameData::IsUpdateMission(true);
  TimeEndDay(NextMidnight(TimeCurrentDay()));
  ActionUpdateTime();
}

bool TimeManager::TryConvertTime(const std::string& text, DateTime& local) {
  DateTime parsed;
  if (!DateTime::TryParseExact(text, "ddd, dd MMM yyyy HH:mm:ss 'GMT'", parsed)) return false;
  // The parsed text carries no zone of its own, so it is marked as UTC before conversion: 12:00:00
  // becomes 14:00:00 on a device two hours ahead. Local time is needed because midnights here are
  // local.
  local = DateTime::SpecifyKind(parsed, engine::DateTimeKind::Utc).ToLocalTime();
  return true;
}

DateTime TimeManager::ConvertTime(const std::string& text) {
  DateTime local;
  if (!TryConvertTime(text, local)) throw std::invalid_argument("String '" + text + "' was not recognized as a valid DateTime.");
  return local;
}

std::string TimeManager::ConvertSecondToTime(double seconds) {
  if (!std::isfinite(seconds)) seconds = 0.0;
  // Keeps the tick count within 64 bits; the spare second absorbs rounding in the conversion to
  // double. An input of 3725 gives "01:02:05", and 86400 gives "00:00:00".
  const double maxSeconds = static_cast<double>(std::numeric_limits<int64_t>::max() / TimeSpan::TicksPerSecond) - 1.0;
  if (seconds > maxSeconds) seconds = maxSeconds;
  if (seconds < -maxSeconds) seconds = -maxSeconds;
  const TimeSpan span = TimeSpan::FromSeconds(seconds);
  return engine::Format("{0:00}:{1:00}:{2:00}", span.Hours(), span.Minutes(), span.Seconds());
}

}  // namespace Pellar_Tavlin::Control
