/*
 * Keeps two replaceable callbacks in shared state and runs them anew on each query, so no result
 * is cached here; an unset source gives an empty list.
 */
#include "ui/OutfitEventGifts.h"

#include "platform/engine/object/Runtime.h"

namespace Pellar_Tavlin::Data {

namespace {
struct Sources {
  OutfitEventGifts::Source upcoming;
  OutfitEventGifts::Source running;
};

// Built on first use, so a source can be installed during static initialisation too.
Sources& S() {
  static Sources sources;
  return sources;
}
}  // namespace

void OutfitEventGifts::ResetShared() { S() = Sources{}; }

void OutfitEventGifts::SetUpcomingSource(Source source) { S().upcoming = std::move(source); }
void OutfitEventGifts::SetRunningSource(Source source) { S().running = std::move(source); }
std::vector<OutfitEventGift> OutfitEventGifts::Upcoming() { return S().upcoming ? S().upcoming() : std::vector<OutfitEventGift>{}; }
std::vector<OutfitEventGift> OutfitEventGifts::Running() { return S().running ? S().running() : std::vector<OutfitEventGift>{}; }

}  // namespace Pellar_Tavlin::Data
