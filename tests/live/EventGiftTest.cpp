// The running timed event's gifts: the claimed flag is stored per gift and per event year, and a gift
// can be claimed once the count reaches it while it is not claimed.
#include <gtest/gtest.h>

#include "data/Config.h"
#include "live/EventResource.h"
#include "platform/engine/system/PlayerPrefs.h"
#include "tests/live/LiveTestSupport.h"

using namespace Pellar_Tavlin::Data;
using engine::PlayerPrefs;

namespace {

using EventGiftTest = livetest::LiveTest;

TEST_F(EventGiftTest, ClaimedFlagRoundTripsPerGiftAndYear) {
  const EventGiftData hat{"hat", 10};
  const EventGiftData scarf{"scarf", 20};
  EXPECT_FALSE(hat.IsClaimed(2024));
  hat.IsClaimed(2024, true);
  EXPECT_EQ(PlayerPrefs::GetInt("EventGift_Claimedhat2024"), 1);
  EXPECT_TRUE(hat.IsClaimed(2024));
  EXPECT_FALSE(hat.IsClaimed(2025));
  EXPECT_FALSE(scarf.IsClaimed(2024));
  hat.IsClaimed(2024, false);
  EXPECT_FALSE(hat.IsClaimed(2024));
}

TEST_F(EventGiftTest, AReachedGiftCanBeClaimedUntilItIsClaimed) {
  EventResource& events = EventResource::Instance();
  events.isRunning = true;
  events.yearStart = 2024;
  events.countCurrent = 10;
  events.listEventGiftData = {{"hat", 10}, {"scarf", 20}};
  Config::IsHaveEvent(false);
  EXPECT_FALSE(events.CanClaimGift());  // events switched off in the settings
  Config::IsHaveEvent(true);
  EXPECT_TRUE(events.CanClaimGift());
  events.listEventGiftData[0].IsClaimed(2024, true);
  EXPECT_FALSE(events.CanClaimGift());
  // The flag of last year's event does not count for this one.
  events.yearStart = 2025;
  EXPECT_TRUE(events.CanClaimGift());
}

}  // namespace
