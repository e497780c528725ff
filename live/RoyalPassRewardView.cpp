/*
 * Draws a single reward's amount, picture and shine from the reward it holds, without changing
 * that reward.
 */
#include "live/RoyalPassRewardView.h"

namespace Pellar_Tavlin::UI {

void RoyalPassRewardView::Fields(engine::FieldTable<RoyalPassRewardView>& t) {
  t.Ref("icon", &RoyalPassRewardView::icon)
      .Ref("shine", &RoyalPassRewardView::shine)
      .Ref("txtCount", &RoyalPassRewardView::txtCount);
}

void RoyalPassRewardView::UpdateUI() {
  const Data::RoyalPassRewardData* reward = data.get();
  // Without a reward the view keeps whatever it showed before.
  if (!reward) return;
  if (engine::Label* label = txtCount.get()) {
    const bool several = reward->Count() > 1;
    label->gameObject()->SetActive(several);
    if (several) label->text(reward->TextCount());
  }
  // A reward with no picture leaves the present sprite in place. The size is set after the sprite
  // because it is taken from it.
  if (engine::Image* image = icon.get(); image && reward->Icon()) {
    image->sprite = reward->Icon();
    image->SetNativeSize();
  }
  if (engine::SceneObject* s = shine.get()) s->SetActive(reward->IsEffect());
}

}  // namespace Pellar_Tavlin::UI
