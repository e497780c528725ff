// Timed events for tests: a Christmas event of a given year (20 to 26 December, the default three
// bonus days and double counting).
#pragma once

#include <string>

#include "live/EventManager.h"

namespace testsupport {

inline Pellar_Tavlin::Data::EventItem NoelEvent(int year) {
  Pellar_Tavlin::Data::EventItem e;
  e.type = Pellar_Tavlin::Data::EEventType::EVENT_NOEL;
  e.name = "Christmas";
  e.timeStart = "20-12-" + std::to_string(year);
  e.timeEnd = "26-12-" + std::to_string(year);
  return e;
}

}  // namespace testsupport
