/*
 * Turns the game's event calls into analytics client calls. The typed helpers fill a number into a
 * name template or attach one text parameter, and all of them leave through LogEvent.
 */
#include "services/MyAnalytic.h"

#include "platform/clients/AnalyticsClient.h"

namespace Pellar_Tavlin::Control {

void MyAnalytic::LogEvent(const std::string& name, const std::string& paramater, const std::string& value) {
  // Half a pair is dropped: a parameter name without a value, or the reverse, logs the bare event.
  if (paramater.empty() || value.empty()) {
    clients::AnalyticsClient::Instance().LogEvent(name);
    return;
  }
  clients::AnalyticsClient::Instance().LogEvent(name, {{paramater, value}});
}

std::string MyAnalytic::FormatName(const std::string& name, const std::string& value) {
  std::string out = name;
  const std::size_t at = out.find("{0}");
  // Only the first "{0}" is replaced, 3 being its length: with "7", "login_event_day_{0}" becomes
  // "login_event_day_7". A name without it comes back unchanged.
  if (at != std::string::npos) out.replace(at, 3, value);
  return out;
}

void MyAnalytic::LogEventLoginEventRewardDay(int32_t day) { LogEvent(FormatName(LOGIN_EVENT_REWARD_DAY, std::to_string(day))); }

void MyAnalytic::LogEventLoginEventReCheckin() { LogEvent(LOGIN_EVENT_RECHECK_IN); }

void MyAnalytic::LogEventHomePassStageClaim(int32_t index) {
  LogEvent(FormatName(HOME_PASS_STAGE_CLAIM, std::to_string(index)));
}

void MyAnalytic::LogEventTaskMissionSkip(const std::string& missinoName) {
  LogEvent(TASK_MISSION_SKIP, TASK_MISSION_SKIP, missinoName);
}

}  // namespace Pellar_Tavlin::Control
