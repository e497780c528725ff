// LoginEventManager: the login event in force, named by path in the scene ("eventDataCurrent", a
// resources asset such as "LoginEvent/LoginEventNewYear"). A login event is a dated calendar of
// check-in slots: one check-in a day fills the next slot, missed days can be caught up, and some
// slots carry a gift. The event's and each slot's state lives in the preference store under keys
// built from their ids (the event's also from its start year, so the same event another year starts
// afresh).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/Singleton.h"
#include "live/LoginEventReward.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/system/DateTime.h"

namespace Pellar_Tavlin::Data {

// One check-in slot. id (unique across all events) prefixes the slot's stored flags, both false
// when never stored. Copies copy the reward.
struct LoginEventItemData {
  std::string id;
  std::unique_ptr<LoginEventReward> reward;  // may be none

  LoginEventItemData() = default;
  LoginEventItemData(std::string id, std::unique_ptr<LoginEventReward> reward = nullptr)
      : id(std::move(id)), reward(std::move(reward)) {}
  LoginEventItemData(const LoginEventItemData& other);
  LoginEventItemData& operator=(const LoginEventItemData& other);
  LoginEventItemData(LoginEventItemData&&) = default;
  LoginEventItemData& operator=(LoginEventItemData&&) = default;

  const std::string& ID() const { return id; }
  LoginEventReward* Reward() const { return reward.get(); }
  bool IsHaveGift() const { return reward != nullptr; }
  // The pin skin's id for a pin reward; empty for any other slot.
  std::string PinId() const;

  bool IsReceivedGift() const;
  void IsReceivedGift(bool value) const;
  bool IsCheckin() const;
  void IsCheckin(bool value) const;
  // Checked in, a gift set and not opened yet.
  bool IsCanReceiveGift() const { return IsCheckin() && !IsReceivedGift() && IsHaveGift(); }

  static void Fields(engine::FieldTable<LoginEventItemData>& t);
};

struct LoginEventData {
  std::string id;    // prefixes the event's stored values
  std::string name;  // for the editor only
  std::string timeStart;  // day-month-year, e.g. 26-12-2026
  std::string timeEnd;
  std::vector<LoginEventItemData> listLoginEventItemdata;  // first slot first
  // The test clock: starts when the event is made or loaded; moved only in test mode.
  engine::DateTime timeTest = engine::DateTime::Now();

  const std::string& ID() const { return id; }
  const std::string& Name() const { return name; }
  const std::vector<LoginEventItemData>& ListLoginEventItemdata() const { return listLoginEventItemdata; }

  // The dates at midnight, parsed once. No text is no date (the minimum date); other unreadable
  // text is an authoring fault, logged as an error, and the minimum date stands in.
  engine::DateTime TimeStart() const;
  engine::DateTime TimeEnd() const;
  engine::DateTime TimeTest() const { return timeTest; }
  // In test mode the test clock when it is later than the device clock; otherwise the device's
  // local clock.
  engine::DateTime TimeCurrent() const;
  // Test mode only: the test clock one day on.
  void AddTimeTest();
  // Whole seconds from now to the event's close (midnight at the start of the end date), 0 from then
  // on: the countdown reaches 0 at the very instant IsNotEndEvent turns false, so the screen never
  // counts through a last day on which nothing can be checked in any more.
  int32_t TimeRemain() const;

  // Started: now is past the start's midnight. Not ended: now is before the end date's midnight.
  bool IsStartedEvent() const;
  bool IsNotEndEvent() const;
  bool IsHaveEvent() const { return IsStartedEvent() && IsNotEndEvent(); }
  // The event's day: 1 on the start date (whole days since the start, plus 1).
  int32_t CurrentDay() const;
  // Fewer check-ins than event days so far and now later than the last normal check-in.
  bool IsCanCheckin() const;
  bool IsCheckinedAll() const;
  // The menu badge: the event runs, a check-in is allowed, today's is not done, a slot is left and
  // the next one is not checked in. Clears a stale day flag first (as the screen does), so the badge
  // shows on the day after a check-in without the screen being opened.
  bool IsHaveCheckin() const;
  // Clears today's flag once now is at or past the midnight after the last normal check-in.
  void CheckResetCheckinInday() const;
  // One check-in more.
  void Checkin() const;

  // Stored under id + "checkin_count" / "checkin_in_day" / "checkin_time" + the start's year. Absent:
  // 0, false, the minimum date (also for unreadable time text).
  int32_t CheckinCount() const;
  void CheckinCount(int32_t value) const;
  bool IsCheckinInday() const;
  void IsCheckinInday(bool value) const;
  engine::DateTime CheckinTime() const;
  void CheckinTime(engine::DateTime value) const;

  // The pin skin ids the slots give, in slot order.
  std::vector<std::string> PinSkinIds() const;

  // Day, month and year in decimal split at the separator, day first; none for other text.
  static std::optional<engine::DateTime> ConvertStringToDateTime(std::string_view text, char separator);
  static std::vector<std::string> Cut(std::string_view text, char separator);

  static void Fields(engine::FieldTable<LoginEventData>& t);

 private:
  std::string Key(const char* word) const;
  mutable std::optional<engine::DateTime> dateTimeStart;
  mutable std::optional<engine::DateTime> dateTimeEnd;
};

}  // namespace Pellar_Tavlin::Data

namespace Pellar_Tavlin::Control {

class LoginEventManager : public Pattern::Singleton<LoginEventManager> {
 public:
  // The event in force; none without one.
  std::optional<Data::LoginEventData> eventDataCurrent;
  // The event asset's resources path as the scene names it; read when the manager wakes.
  std::string eventDataPath;

  static void Fields(engine::FieldTable<LoginEventManager>& t);

  // Loads the scene's event (a missing asset is a warning, a broken one an error: no event either
  // way) and makes the pin skins follow it.
  void Awake() override;
  void OnDestroy() override;

  // The event in force, or null.
  Data::LoginEventData* LoginEventDataCurrent() { return eventDataCurrent ? &*eventDataCurrent : nullptr; }
  // Replaces the event with the one at that resources path (none when it is missing or broken).
  void LoadEvent(const std::string& path);

  // An event is set, has started and has not ended.
  bool IsHaveEvent() const { return eventDataCurrent && eventDataCurrent->IsHaveEvent(); }
  // A check-in is due; false without an event.
  bool IsHaveCheckin() const { return eventDataCurrent && eventDataCurrent->IsHaveCheckin(); }

 private:
  bool _calendarInstalled = false;
};

}  // namespace Pellar_Tavlin::Control
