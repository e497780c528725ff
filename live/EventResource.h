// EventResource: the timed events' catalogue. So far only what the menu asks: whether a gift of the
// running event can be claimed. No timed event is defined yet, so none runs and none can be claimed.
#pragma once

#include <cstdint>
#include <vector>

namespace Pellar_Tavlin::Data {

struct EventGiftData {
  int32_t countNeed = 0;
  bool isClaimed = false;
};

class EventResource {
 public:
  // The running event's gifts and collected count; empty while no event runs.
  bool isRunning = false;
  int32_t countCurrent = 0;
  std::vector<EventGiftData> listEventGiftData;

  // The process-wide catalogue (a fresh one for every runtime).
  static EventResource& Instance();
  // A timed event runs, events are switched on in the settings, and an unclaimed gift is reached.
  bool CanClaimGift() const;
};

}  // namespace Pellar_Tavlin::Data
