// FadeAds: covers a rewarded-ad button with an overlay and a spinning icon while no rewarded ad is
// ready, and uncovers it once one is.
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
