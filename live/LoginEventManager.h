// LoginEventManager: the login calendar in force. Only what the gift codes read so far: whether a
// calendar runs, and its days' rewards, of which a pin-skin reward names its pin skin.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/Singleton.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/system/DateTime.h"

namespace Pellar_Tavlin::Data {

// One day's reward; pinData is the pin skin's id for a pin-skin reward, empty for other rewards.
struct LoginEventItemData {
  std::string pinData;
};

struct LoginEventData {
  engine::DateTime timeStart;
  engine::DateTime timeEnd;
  std::vector<LoginEventItemData> listLoginEventItemdata;
  // Started: now is after the start; ended: now is after the end (device time).
  bool IsStartedEvent() const { return engine::DateTime::Now().Ticks() > timeStart.Ticks(); }
  bool IsEndEvent() const { return engine::DateTime::Now().Ticks() > timeEnd.Ticks(); }
  // Today's check-in is still open (set by the calendar once it keeps check-ins).
  bool isHaveCheckin = false;
  bool IsHaveCheckin() const { return isHaveCheckin; }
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
