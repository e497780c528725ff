/*
 * Fills one pass row from a catalogue level and keeps it current. Init ties the row to its level
 * and hands each reward to its cell, and UpdateUI, called directly or by the level's completion
 * callback, redraws the cells and the row's look.
 */
#include "live/RoyalPassItem.h"

#include "live/RoyalPassDataResources.h"
#include "platform/engine/system/NumberText.h"
#include "services/MyAnalytic.h"

namespace Pellar_Tavlin::UI {

void RoyalPassItem::Fields(engine::FieldTable<RoyalPassItem>& t) {
  t.Ref("itemRewardFree", &RoyalPassItem::itemRewardFree)
      .Ref("itemRewardPremium", &RoyalPassItem::itemRewardPremium)
      .Ref("groupComplete", &RoyalPassItem::groupComplete)
      .Ref("groupDefault", &RoyalPassItem::groupDefault)
      .Ref("txtValue", &RoyalPassItem::txtValue);
}

// Only sets up: the row's look and the cells' states are not drawn until UpdateUI runs.
void RoyalPassItem::Init(Data::RoyalPassData& level, int32_t number) {
  data = &level;
  index = number;
  engine::Ref<RoyalPassItem> self(this);
  level.ActionComplete = [self](Data::RoyalPassData&) {
    if (RoyalPassItem* row = self.get()) row->UpdateUI();
  };
  if (engine::Label* l = txtValue.get()) l->text(engine::Format("{0}", number));
  if (RoyalPassItemReward* free = itemRewardFree.get()) {
    free->Init(level.RewardFree(), false);
    free->ActionClaim = [self] {
      // The number is read from the row at claim time, so the report carries its current index.
      if (RoyalPassItem* row = self.get()) Control::MyAnalytic::LogEventHomePassStageClaim(row->index);
    };
  }
  if (RoyalPassItemReward* premium = itemRewardPremium.get()) premium->Init(level.RewardPremium(), true);
}

void RoyalPassItem::UpdateUI() {
  if (RoyalPassItemReward* free = itemRewardFree.get()) free->UpdateUI();
  if (RoyalPassItemReward* premium = itemRewardPremium.get()) premium->UpdateUI();
  // A row without a level yet counts as not completed and gets the default look.
  const bool completed = data && data->IsCompleted();
  if (engine::SceneObject* o = groupComplete.get()) o->SetActive(completed);
  if (engine::SceneObject* o = groupDefault.get()) o->SetActive(!completed);
}

}  // namespace Pellar_Tavlin::UI
