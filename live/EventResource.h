// EventResource: the timed events' catalogue. So far only what the menu and the backup ask: the
// running event's gifts (each with its stored claimed flag) and whether one can be claimed. No timed
// event is defined yet, so none runs and none can be claimed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Pellar_Tavlin::Data {

struct EventGiftData {
  std::string id;  // unique among the stages; part of the stored key
  int32_t countNeed = 0;

  // Stored under "EventGift_Claimed" + id + the year of the running event's start; false when never
  // stored. The same stage of another year's event starts unclaimed.
  bool IsClaimed(int32_t yearStart) const;
  void IsClaimed(int32_t yearStart, bool value) const;
};

class EventResource {
 public:
  static constexpr const char* KeyClaimed = "EventGift_Claimed";

  // The running event's gifts, the year of its start and its collected count; empty while no event
  // runs.
  bool isRunning = false;
  int32_t yearStart = 0;
  int32_t countCurrent = 0;
  std::vector<EventGiftData> listEventGiftData;

  // The process-wide catalogue (a fresh one for every runtime).
  static EventResource& Instance();
  // A timed event runs, events are switched on in the settings, and an unclaimed gift is reached.
  bool CanClaimGift() const;
};

}  // namespace Pellar_Tavlin::Data
