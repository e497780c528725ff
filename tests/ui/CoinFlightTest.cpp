// The coin flight: every flight calls its end exactly once, after its last coin has landed, even when
// a second flight starts while the first is in the air (the first flight's credit is never dropped);
// a count of 0 flies nothing and never ends; -1 takes the default count; an end callback may start
// the next flight; the overlay hides when the last flight lands. Also the coin counter's count.
#include <vector>

#include "UiTestSupport.h"
#include "data/GameData.h"
#include "ui/CoinDisplay.h"
#include "ui/CoinGeneration.h"

using Pellar_Tavlin::Data::GameData;
using Pellar_Tavlin::Other::CoinDisplay;
using Pellar_Tavlin::Other::CoinGeneration;

namespace {

// Drives one CoinGeneration frame by frame over a small hand-built scene and reads its landing and
// end callbacks as plain counters. SetUp puts the start, the destination and the overlay under one
// canvas and fills in the flight's fields before a test runs. The flight tests call GenerateCoin
// and then step frames, watching FlightsInAir or a captured counter. Those callbacks capture the
// test's locals by reference, so frames are stepped while the locals are still alive. The last
// test leaves the flight alone and sets up a CoinDisplay of its own.
class CoinFlightTest : public uitest::ScreenTest {
 protected:
  CoinGeneration* flight = nullptr;
  engine::SceneObject* overlay = nullptr;
  engine::Transform* from = nullptr;
  engine::Transform* to = nullptr;

  void SetUp() override {
    ScreenTest::SetUp();
    engine::SceneObject* root = engine::SceneObject::CreateUI("Flight");
    root->AddComponent<engine::Canvas>();
    overlay = engine::SceneObject::CreateUI("Overlay");
    overlay->SetParent(root);
    engine::SceneObject* a = engine::SceneObject::CreateUI("From");
    a->SetParent(root);
    engine::SceneObject* b = engine::SceneObject::CreateUI("To");
    b->SetParent(root);
    // The destination is moved away from the start so that a coin which never left cannot pass for
    // a landed one; CoinsLandAtTheDestination expects these same numbers.
    b->transform()->position(engine::Vector3(300, 500, 0));
    from = a->transform();
    to = b->transform();
    flight = root->AddComponent<CoinGeneration>();
    flight->coinPrefab = GameTemplate("coin_fly");
    flight->content = root->transform();
    flight->overlay = overlay;
    flight->from = from;
    flight->to = to;
    // The default count. A flight asked for -1 coins takes it, so Case{-1, 1} lands 4 + 1 = 5
    // coins.
    flight->numberCoin = 4;
    flight->delay = 30;
    flight->durationNear = 0.1f;
    flight->durationTarget = 0.2f;
  }
};

TEST_F(CoinFlightTest, OverlappingFlightsEachEndOnceAfterTheirOwnCoins) {
  struct Case {
    int first, second;
  };
  for (const Case c : {Case{5, 3}, Case{2, 6}, Case{-1, 1}}) {
    SCOPED_TRACE(testing::Message() << c.first << " then " << c.second);
    // The case before ended with the overlay hidden, so it is shown again here; otherwise the
    // check that it hides could pass on old state.
    overlay->SetActive(true);
    int landed = 0, endsA = 0, endsB = 0;
    flight->GenerateCoin([&] { ++landed; }, [&] { ++endsA; }, nullptr, nullptr, c.first);
    // One frame between the two calls puts the first flight in the air before the second one
    // starts.
    runtime.Frame(uitest::kFrame);
    // The first flight passes null for both ends and the second names them, so one case covers
    // both ways of calling.
    flight->GenerateCoin([&] { ++landed; }, [&] { ++endsB; }, from, to, c.second);
    const int total = (c.first < 0 ? flight->numberCoin : c.first) + c.second;
    ASSERT_TRUE(StepUntil([&] { return flight->FlightsInAir() == 0; }, 600));
    EXPECT_EQ(landed, total);
    EXPECT_EQ(endsA, 1);
    EXPECT_EQ(endsB, 1);
    EXPECT_FALSE(overlay->activeSelf());
    // Nothing more arrives later.
    for (int i = 0; i < 30; ++i) runtime.Frame(uitest::kFrame);
    EXPECT_EQ(endsA + endsB, 2);
  }
}

TEST_F(CoinFlightTest, ACountOfZeroFliesNothingAndNeverEnds) {
  int ends = 0;
  flight->GenerateCoin(nullptr, [&] { ++ends; }, nullptr, nullptr, 0);
  // There is no event to wait for here, so a fixed 60 frames gives a wrong end the time to show
  // up.
  for (int i = 0; i < 60; ++i) runtime.Frame(uitest::kFrame);
  EXPECT_EQ(ends, 0);
  EXPECT_EQ(flight->FlightsInAir(), 0);
}

TEST_F(CoinFlightTest, AnEndCallbackMayStartTheNextFlight) {
  int ends = 0;
  // A named std::function, because the callback hands itself to the next flight. Ends 1 and 2
  // start another flight and end 3 does not, so the chain is three flights long.
  std::function<void()> chain = [&] {
    if (++ends < 3) flight->GenerateCoin(nullptr, chain, nullptr, nullptr, 2);
  };
  flight->GenerateCoin(nullptr, chain, nullptr, nullptr, 2);
  ASSERT_TRUE(StepUntil([&] { return ends == 3; }, 900));
  EXPECT_EQ(flight->FlightsInAir(), 0);
}

TEST_F(CoinFlightTest, CoinsLandAtTheDestination) {
  std::vector<engine::Vector3> seen;
  flight->delay = 0;
  flight->GenerateCoin(
      [&] {
        // The position is read inside the landing callback, while the coin is still a child of the
        // content.
        for (const auto& c : flight->content->gameObject()->children())
          if (c->name() == "CoinFly") seen.push_back(c->transform()->position());
      },
      nullptr, nullptr, nullptr, 1);
  ASSERT_TRUE(StepUntil([&] { return !seen.empty(); }, 300));
  EXPECT_NEAR(seen.front().x, 300.0f, 0.5f);
  EXPECT_NEAR(seen.front().y, 500.0f, 0.5f);
}

TEST_F(CoinFlightTest, TheCounterCountsToTheCoinsAndPicksUpChangesAfterwards) {
  GameData::CoinCurrent(100);
  engine::SceneObject* o = engine::SceneObject::CreateUI("Counter");
  engine::SceneObject* label = engine::SceneObject::CreateUI("Text");
  label->SetParent(o);
  auto* text = label->AddComponent<engine::Label>();
  auto* counter = o->AddComponent<CoinDisplay>();
  counter->txtCoin = text;
  // txtCoin is set after AddComponent, so Awake is run by hand once there is a label to write to.
  counter->Awake();
  EXPECT_EQ(text->text(), "100");
  int updates = 0;
  counter->ActionUpdate([&] { ++updates; });

  GameData::CoinCurrent(180);
  runtime.Frame(uitest::kFrame);
  GameData::CoinCurrent(250);  // changes while counting
  ASSERT_TRUE(StepUntil([&] { return updates == 1; }, 120));
  EXPECT_EQ(text->text(), "250") << "the end of the count shows the coins of that moment";
  for (int i = 0; i < 30; ++i) runtime.Frame(uitest::kFrame);
  EXPECT_EQ(updates, 1) << "no second count";

  // A fall instead of a rise, and made after the first count has ended, so it must start a count
  // of its own and bring updates to 2.
  GameData::CoinCurrent(40);
  ASSERT_TRUE(StepUntil([&] { return updates == 2; }, 120));
  EXPECT_EQ(text->text(), "40");
}

}  // namespace
