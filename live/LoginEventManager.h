// LoginEventManager: the login calendar. So far only what the menu asks: whether a calendar runs and
// whether today's check-in is still open. Until calendars are defined there is none.
#pragma once

#include <memory>
#include <optional>

#include "platform/engine/system/DateTime.h"

namespace Pellar_Tavlin::Data {

struct LoginEventData {
  engine::DateTime timeStart;
  engine::DateTime timeEnd;
  // Today's check-in is still open.
  bool isHaveCheckin = false;
  bool IsHaveCheckin() const { return isHaveCheckin; }
};

class LoginEventManager {
 public:
  // The running calendar, or none.
  std::shared_ptr<LoginEventData> eventDataCurrent;

  // The process-wide manager (a fresh one for every runtime).
  static LoginEventManager& Instance();
  // A calendar exists, has started and has not ended (local time).
  bool IsHaveEvent() const;
  // Today's check-in is open; false without a calendar.
  bool IsHaveCheckin() const { return eventDataCurrent && eventDataCurrent->IsHaveCheckin(); }
};

}  // namespace Pellar_Tavlin::Data
