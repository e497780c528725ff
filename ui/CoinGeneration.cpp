/*
 * Runs bursts of coin sprites, several at a time if need be. GenerateCoin packs one burst's count,
 * callbacks and end points into a shared Flight and times a SendOff for each coin; SendOff makes
 * the sprite and chains two moves, a short scatter and then the trip to the destination, and
 * Arrive removes the sprite and does the counting. The pending callbacks keep the Flight alive
 * through its shared_ptr, but hold this component and the sprite through Refs that they look up
 * again, as either may be gone by then.
 */
#include "ui/CoinGeneration.h"

#include <algorithm>
#include <cmath>

#include "data/AudioManager.h"
#include "platform/engine/math/Random.h"
#include "platform/tweens/Tweens.h"

namespace Pellar_Tavlin::Other {

void CoinGeneration::Fields(engine::FieldTable<CoinGeneration>& t) {
  t.Ref("overlay", &CoinGeneration::overlay)
      .Ref("content", &CoinGeneration::content)
      .Field("coinPrefab", &CoinGeneration::coinPrefab)
      .Ref("from", &CoinGeneration::from)
      .Ref("to", &CoinGeneration::to)
      .Field("numberCoin", &CoinGeneration::numberCoin, 10)
      .Field("delay", &CoinGeneration::delay, 60)
      .Field("durationNear", &CoinGeneration::durationNear, 0.35f)
      .Field("durationTarget", &CoinGeneration::durationTarget, 0.6f)
      .Field("easeNear", &CoinGeneration::easeNear, tweens::Ease::OutQuad)
      .Field("easeTarget", &CoinGeneration::easeTarget, tweens::Ease::InQuad)
      .Field("circleSize", &CoinGeneration::circleSize, 1.0f)
      .Field("scale", &CoinGeneration::scale, 1.0f);
}

// With the default numberCoin of 10, a count of -1 flies 10 coins and a count of 3 flies 3. The
// end points are settled here, so a later SetFrom or SetTo does not redirect this flight.
void CoinGeneration::GenerateCoin(std::function<void()> oneDone, std::function<void()> allDone,
                                  engine::Transform* source, engine::Transform* destination, int32_t count) {
  auto flight = std::make_shared<Flight>();
  flight->count = count < 0 ? numberCoin : count;
  flight->oneDone = std::move(oneDone);
  flight->allDone = std::move(allDone);
  flight->source = source ? source : from.get();
  flight->destination = destination ? destination : to.get();
  _latest = flight;
  // These public members mirror the newest flight only. Arrive calls the callbacks stored in the
  // flight itself, so overwriting the mirrors leaves older flights intact.
  moveOneCoinDone = flight->oneDone;
  moveAllCoinDone = flight->allDone;
  numberCoinMoveDone = 0;
  // An empty flight must not enter the list: no coin would ever arrive to take it out again, and
  // FlightsInAir would stay above 0.
  if (flight->count <= 0) return;
  _flights.push_back(flight);

  // Each coin waits a random whole number of milliseconds after the one before it; the waits are
  // summed up front so the coins run on the tween clock, even while this object is hidden.
  engine::Ref<CoinGeneration> self = this;
  // With delay 60 each pause is 0 to 59 ms. Draws of 20, 0 and 35 send three coins off at 0.020,
  // 0.020 and 0.055 s.
  float at = 0.0f;
  for (int32_t i = 0; i < flight->count; ++i) {
    if (delay > 0) at += static_cast<float>(engine::Random::Range(0, delay)) / 1000.0f;
    // Coins without a wait leave inside this call. If no sprite can be made they also arrive
    // inside it, so callbacks may run before GenerateCoin returns.
    if (at <= 0.0f) {
      SendOff(flight);
    } else {
      tweens::DelayedCall(at, [self, flight] {
        if (CoinGeneration* g = self.get()) g->SendOff(flight);
      }, false);
    }
  }
}

void CoinGeneration::SendOff(const std::shared_ptr<Flight>& flight) {
  engine::Transform* parent = content.get();
  engine::SceneObject* coin = coinPrefab ? engine::Instantiate(coinPrefab, parent ? parent->gameObject() : gameObject())
                                         : nullptr;
  if (!coin) {
    // Without a coin picture the flight still lands, so the reward is never held back.
    Arrive(flight, nullptr);
    return;
  }
  coin->SetActive(true);
  engine::Transform* ct = coin->transform();
  ct->localScale(engine::Vector3(scale, scale, scale));
  const engine::Vector3 start = flight->source ? flight->source->position() : ct->position();
  ct->position(start);
  Control::AudioManager::Instance()->PlayAudioCoinMove();

  // The angle covers a full turn (2 pi) and the radius goes up to circleSize. From (2, 3), angle 0
  // and radius 0.5 give (2.5, 3).
  const float angle = engine::Random::Range(0.0f, 6.2831853f);
  const float radius = engine::Random::Range(0.0f, circleSize);
  const engine::Vector3 near(start.x + std::cos(angle) * radius, start.y + std::sin(angle) * radius, start.z);
  engine::Ref<CoinGeneration> self = this;
  engine::Ref<engine::SceneObject> held = coin;
  // Copied now, so the second move does not have to read them from a component that may be gone by
  // then.
  const float targetTime = durationTarget;
  const tweens::Ease targetEase = easeTarget;
  tweens::DOMove(ct, near, durationNear).SetEase(easeNear).OnComplete([self, held, flight, targetTime, targetEase] {
    engine::SceneObject* c = held.get();
    if (!c) return;
    // The destination is read when the scatter ends, so a target that moved meanwhile is still
    // met. If it is gone, the coin stays where it is and still counts as landed.
    engine::Transform* dest = flight->destination.get();
    const engine::Vector3 end = dest ? dest->position() : c->transform()->position();
    tweens::DOMove(c->transform(), end, targetTime).SetEase(targetEase).OnComplete([self, held, flight] {
      if (CoinGeneration* g = self.get()) g->Arrive(flight, held.get());
    });
  });
}

void CoinGeneration::Arrive(const std::shared_ptr<Flight>& flight, engine::SceneObject* coin) {
  if (coin) engine::Destroy(coin);
  ++flight->done;
  // An older flight's landings must not overwrite the count of the newest one.
  if (flight == _latest) numberCoinMoveDone = flight->done;
  if (flight->oneDone) flight->oneDone();
  // Equality lets the end steps run at the one arrival that completes the count: for 10 coins, at
  // the tenth.
  if (flight->done != flight->count) return;
  // Leave the list before the callback: it may start the next flight.
  _flights.erase(std::remove(_flights.begin(), _flights.end(), flight), _flights.end());
  if (_flights.empty())
    if (engine::SceneObject* o = overlay.get()) o->SetActive(false);
  if (flight->allDone) flight->allDone();
}

}  // namespace Pellar_Tavlin::Other
