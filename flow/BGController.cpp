/*
 * Puts a randomly chosen sprite from a list set in scene data on the image Awake finds beside it;
 * until Awake has run, UpdateBG has no image to change.
 */
#include "flow/BGController.h"

#include "platform/engine/math/Random.h"

namespace Pellar_Tavlin::Control {

void BGController::Fields(engine::FieldTable<BGController>& t) { t.Field("imgBgs", &BGController::imgBgs); }

void BGController::Awake() { backGround = GetComponent<engine::Image>(); }

void BGController::UpdateBG() {
  if (imgBgs.empty()) return;
  const int32_t count = static_cast<int32_t>(imgBgs.size());
  const int32_t index = count > 1 ? engine::Random::Range(0, count - 1) : 0;
  if (engine::Image* image = backGround.get()) image->sprite = imgBgs[static_cast<size_t>(index)];
}

}  // namespace Pellar_Tavlin::Control
