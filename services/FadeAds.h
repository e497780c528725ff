// FadeAds: a "still loading" cover with a turning spinner for buttons that need a rewarded ad; the
// cover is up exactly while AdsManager has none ready.
#pragma once

#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"

namespace engine {
class Image;
}

namespace Pellar_Tavlin::Control {

class FadeAds : public engine::Behaviour {
 public:
  // One turn of the spinner takes this many seconds.
  static constexpr float SpinSeconds = 1.0f;

  engine::Ref<engine::Image> imgTarget;  // not used
  engine::Ref<engine::Image> model;      // the overlay whose object is shown or hidden
  engine::Ref<engine::SceneObject> icon; // the spinner

  static void Fields(engine::FieldTable<FadeAds>& t);
  void Update() override;

 private:
  float angle_ = 0;
};

}  // namespace Pellar_Tavlin::Control
