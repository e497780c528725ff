/*
 * Each frame turns the spinner by the elapsed time and shows the overlay exactly while the ads
 * manager reports nothing loaded. An unset reference skips its own half only.
 */
#include "services/FadeAds.h"

#include <cmath>

#include "platform/engine/ui/Image.h"
#include "services/AdsManager.h"

namespace Pellar_Tavlin::Control {

void FadeAds::Fields(engine::FieldTable<FadeAds>& t) {
  t.Ref("imgTarget", &FadeAds::imgTarget).Ref("model", &FadeAds::model).Ref("icon", &FadeAds::icon);
}

void FadeAds::Update() {
  if (engine::SceneObject* spinner = icon.get()) {
    // A frame of 0.02 s adds 7.2 degrees; fmod keeps the angle below 360.
    angle_ = std::fmod(angle_ + 360.0f * engine::Time::deltaTime() / SpinSeconds, 360.0f);
    spinner->transform()->localEulerAngles(engine::Vector3(0, 0, angle_));
  }
  if (engine::Image* overlay = model.get()) {
    const bool covered = !AdsManager::Instance()->IsLoaded();
    if (overlay->gameObject()->activeSelf() != covered) overlay->gameObject()->SetActive(covered);
  }
}

}  // namespace Pellar_Tavlin::Control
