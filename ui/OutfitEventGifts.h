// What the outfit catalogues need to know of timed events: the outfit gifts of events that have not
// begun (kept off the skin screen until then) and the gifts of the running event (kept off the coin
// sale). The live events install the sources at start-up; without them there are no gifts. The
// sources reset with the runtime.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/EPeopleType.h"

namespace Pellar_Tavlin::Data {

struct OutfitEventGift {
  Common::EPeopleType peopleType = Common::EPeopleType::PEOPLE_MOTHER;
  std::string skinName;
};

class OutfitEventGifts {
 public:
  OutfitEventGifts() = delete;
  using Source = std::function<std::vector<OutfitEventGift>()>;

  // Gifts of every event whose start still lies ahead, in event order.
  static void SetUpcomingSource(Source source);
  // Forgets both sources (a new runtime starts without event gifts).
  static void ResetShared();
  // Gifts of the running event; empty when no event runs.
  static void SetRunningSource(Source source);

  static std::vector<OutfitEventGift> Upcoming();
  static std::vector<OutfitEventGift> Running();
};

}  // namespace Pellar_Tavlin::Data
