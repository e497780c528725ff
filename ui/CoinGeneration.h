// CoinGeneration: the shared coin flight. A reward screen bursts coin sprites out of a source point
// and flies them into the coin counter's icon; each flight reports every arrival and its last one, so
// the screen credits its coins only once they have landed.
//
// Every flight keeps its own count and callbacks: a flight started while another is still in the air
// never takes over the earlier one, so each flight's end callback runs exactly once (no credit is
// ever dropped). The overlay is hidden when the last flight in the air has landed.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/assets/Template.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/tweens/Ease.h"

namespace Pellar_Tavlin::Other {

class CoinGeneration : public engine::Behaviour {
 public:
  using TemplatePtr = std::shared_ptr<const engine::Template>;

  engine::Ref<engine::SceneObject> overlay;
  engine::Ref<engine::Transform> content;
  TemplatePtr coinPrefab;
  engine::Ref<engine::Transform> from;
  engine::Ref<engine::Transform> to;
  int32_t numberCoin = 10;
  int32_t delay = 60;  // exclusive upper bound of the pause before each coin, milliseconds
  float durationNear = 0.35f;
  float durationTarget = 0.6f;
  tweens::Ease easeNear = tweens::Ease::OutQuad;
  tweens::Ease easeTarget = tweens::Ease::InQuad;
  float circleSize = 1.0f;
  float scale = 1.0f;

  // The flight most recently started (its arrivals so far and callbacks).
  int32_t numberCoinMoveDone = 0;
  std::function<void()> moveOneCoinDone;
  std::function<void()> moveAllCoinDone;

  static void Fields(engine::FieldTable<CoinGeneration>& t);

  // Starts a flight and returns at once. A null source or destination means the default one; a
  // negative count the default count; a count of 0 flies nothing and never calls moveAllCoinDone.
  void GenerateCoin(std::function<void()> moveOneCoinDone, std::function<void()> moveAllCoinDone,
                    engine::Transform* source, engine::Transform* destination, int32_t numberCoin);
  void SetFrom(engine::Transform* value) { from = value; }
  void SetTo(engine::Transform* value) { to = value; }

  // Flights whose last coin has not landed yet.
  int32_t FlightsInAir() const { return static_cast<int32_t>(_flights.size()); }

 private:
  struct Flight {
    int32_t count = 0;
    int32_t done = 0;
    std::function<void()> oneDone;
    std::function<void()> allDone;
    engine::Ref<engine::Transform> source;
    engine::Ref<engine::Transform> destination;
  };

  void SendOff(const std::shared_ptr<Flight>& flight);
  void Arrive(const std::shared_ptr<Flight>& flight, engine::SceneObject* coin);

  std::vector<std::shared_ptr<Flight>> _flights;
  std::shared_ptr<Flight> _latest;
};

}  // namespace Pellar_Tavlin::Other
