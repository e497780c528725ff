// The running timed event's gifts: the claimed flag is stored per gift and per event year, and a gift
// can be claimed once the count reaches it while it is not claimed.
#include <gtest/gtest.h>

#include <memory>

#include "data/Config.h"
#include "core/Catalogue.h"
#include "live/EventManager.h"
#include "live/EventResource.h"
#include "platform/engine/system/PlayerPrefs.h"
#include "tests/live/LiveTestSupport.h"

using namespace Pellar_Tavlin::Data;
using engine::PlayerPrefs;

namespace {

using EventGiftTest = livetest::LiveTest;

TEST_F(EventGiftTest, ClaimedFlagRoundTripsPerGiftAndYear) {
  const EventGiftData hat{"hat", 10, "", {}};
  const EventGiftData scarf{"scarf", 20, "", {}};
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
  auto catalogue = std::make_unique<EventResource>();
  catalogue->listEventData = {EventData{EEventType::EVENT_NOEL, {{"hat", 10}, {"scarf", 20}}}};
  Catalogue<EventResource>::Set(std::move(catalogue));
  EventResource& events = EventResource::Instance();
  auto* manager = engine::SceneObject::Create("EventManager")->AddComponent<EventManager>();
  EventItem noel;
  noel.type = EEventType::EVENT_NOEL;
  noel.timeStart = "20-12-2024";
  noel.timeEnd = "26-12-2024";
  manager->eventCurrent = noel;
  noel.CountCurrent(10);
  Config::IsHaveEvent(false);
  EXPECT_FALSE(events.CanClaimGift());  // events switched off in the settings
  Config::IsHaveEvent(true);
  EXPECT_TRUE(events.CanClaimGift());
  events.EventDataCurrent()->listEventGiftData[0].IsClaimed(true);
  EXPECT_EQ(PlayerPrefs::GetInt("EventGift_Claimedhat2024"), 1);
  EXPECT_FALSE(events.CanClaimGift());
}

}  // namespace
