// LoginEventManager: the login calendar in force. So far what the gift codes and the backup read:
// whether a calendar runs, its days' rewards (a pin-skin reward names its pin skin), and the stored
// check-in state of the calendar and of each day.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/Singleton.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/system/DateTime.h"

namespace Pellar_Tavlin::Data {

// One day: pinData is the pin skin's id for a pin-skin reward, empty for other rewards; id (unique
// across all calendars) prefixes the day's stored flags, both false when never stored.
struct LoginEventItemData {
  std::string pinData;
  std::string id;

  bool IsReceivedGift() const;
  void IsReceivedGift(bool value) const;
  bool IsCheckin() const;
  void IsCheckin(bool value) const;
};

struct LoginEventData {
  std::string id;  // prefixes the calendar's stored values
  engine::DateTime timeStart;
  engine::DateTime timeEnd;
  std::vector<LoginEventItemData> listLoginEventItemdata;
  // Started: now is after the start; ended: now is after the end (device time).
  bool IsStartedEvent() const { return engine::DateTime::Now().Ticks() > timeStart.Ticks(); }
  bool IsEndEvent() const { return engine::DateTime::Now().Ticks() > timeEnd.Ticks(); }
  // Today's check-in is still open (set by the calendar once it keeps check-ins).
  bool isHaveCheckin = false;
  bool IsHaveCheckin() const { return isHaveCheckin; }

  // Stored under id + "checkin_count" / "checkin_in_day" / "checkin_time" + the start's year, so
  // the same calendar in another year starts afresh. Absent: 0, false, the minimum date (also for
  // unreadable time text).
  int32_t CheckinCount() const;
  void CheckinCount(int32_t value) const;
  bool IsCheckinInday() const;
  void IsCheckinInday(bool value) const;
  engine::DateTime CheckinTime() const;
  void CheckinTime(engine::DateTime value) const;

 private:
  std::string Key(const char* word) const;
};

}  // namespace Pellar_Tavlin::Data

namespace Pellar_Tavlin::Control {

class LoginEventManager : public Pattern::Singleton<LoginEventManager> {
 public:
  std::optional<Data::LoginEventData> eventDataCurrent;

  static void Fields(engine::FieldTable<LoginEventManager>& t) { t.Field("dontDestroy", &LoginEventManager::dontDestroy); }
  // A calendar exists, has started and has not ended.
  bool IsHaveEvent() const {
    return eventDataCurrent && eventDataCurrent->IsStartedEvent() && !eventDataCurrent->IsEndEvent();
  }
  // Today's check-in is open; false without a calendar.
  bool IsHaveCheckin() const { return eventDataCurrent && eventDataCurrent->IsHaveCheckin(); }
};

}  // namespace Pellar_Tavlin::Control
