/*
 * Turns one Reward and the stored daily state into what a day button shows, and writes that state
 * when the gift is taken. Initialize copies the reward, and OnUpdate reads the claim state afresh
 * from GameData, so no claim flag is cached here that could go stale. A click only raises
 * actionClick; OnClaim waits for a call from outside.
 */
#include "live/DailyRewardButton.h"

#include <string>

#include "data/GameData.h"
#include "platform/l10n/Localize.h"
#include "services/AdjustLog.h"
#include "services/MyAnalytic.h"
#include "ui/DataParam.h"
#include "ui/SkinPinData.h"

namespace Pellar_Tavlin::Daily {

using Control::MyAnalytic;
using Data::GameData;

namespace {

// Skips a reference that yields no object, so a button may lack some of these parts.
void SetShown(const engine::Ref<engine::SceneObject>& o, bool shown) {
  if (engine::SceneObject* obj = o.get()) obj->SetActive(shown);
}

}  // namespace

void DailyRewardButton::Fields(engine::FieldTable<DailyRewardButton>& t) {
  t.Ref("txtDay", &DailyRewardButton::txtDay)
      .Ref("txtCoin", &DailyRewardButton::txtCoin)
      .Ref("imgIcon", &DailyRewardButton::imgIcon)
      .Ref("active", &DailyRewardButton::active)
      .Ref("coinGroup", &DailyRewardButton::coinGroup)
      .Ref("skinGroup", &DailyRewardButton::skinGroup)
      .Ref("block", &DailyRewardButton::block)
      .Ref("check", &DailyRewardButton::check)
      .Ref("hero", &DailyRewardButton::hero)
      .Ref("skePlayer", &DailyRewardButton::skePlayer)
      .Ref("skin", &DailyRewardButton::skin)
      .Ref("btnClick", &DailyRewardButton::btnClick);
}

void DailyRewardButton::Awake() {
  if (ButtonBase* b = btnClick.get()) b->onClick.AddListener(engine::Action<>::Bind(this, &DailyRewardButton::OnClick));
}

bool DailyRewardButton::HasReceiveGift() const { return reward && GameData::HasReward() && reward->Active(); }

// The key is the calendar day alone, such as "5", so day 5 of each cycle shares one flag.
bool DailyRewardButton::Received() const { return reward && GameData::LoadValue(std::to_string(reward->day)); }

void DailyRewardButton::Received(bool value) const {
  if (reward) GameData::SaveValue(std::to_string(reward->day), value);
}

void DailyRewardButton::Initialize(const Reward& value) {
  reward = value;
  OnUpdate();
}

void DailyRewardButton::OnUpdate() {
  const bool claimable = HasReceiveGift();
  SetShown(active, claimable);
  if (ButtonBase* b = btnClick.get()) b->interactable(claimable);
  // The highlight and the click are settled above this check, so a button without a reward does
  // not stay clickable.
  if (!reward) return;
  const bool received = Received();
  SetShown(check, received);
  SetShown(block, received);
  if (engine::Label* label = txtDay.get()) {
    auto* params = label->GetComponent<l10n::LocalizationParamsManager>();
    // Added on first use; later refreshes find the component and only change its value.
    if (!params) params = label->gameObject()->AddComponent<l10n::LocalizationParamsManager>();
    params->SetParameterValue("VALUE", std::to_string(reward->day));
  }
  if (reward->isRewardSkin) {
    SetShown(coinGroup, false);
    SetShown(skinGroup, true);
    if (engine::Image* image = skin.get()) {
      // A pin the catalogue lacks keeps the reward's own picture.
      const Data::SkinPinData* pin = reward->SkinPin();
      image->sprite = pin ? pin->IconUI() : reward->icon;
      image->SetNativeSize();
    }
    // A skin reward ends here, leaving the coin text and coin picture as they were.
    return;
  }
  SetShown(coinGroup, !received);
  SetShown(skinGroup, false);
  // The coins are widened to 64 bits before the multiplication: 200 coins at a multiplier of 2
  // read "+400".
  if (engine::Label* label = txtCoin.get())
    label->text("+" + std::to_string(int64_t{reward->coin} * Data::DataParam::coinX2Value));
  if (engine::Image* image = imgIcon.get(); image && reward->icon) image->sprite = reward->icon;
}

void DailyRewardButton::OnClaim() {
  if (!reward) return;
  // Kept apart: a handler of actionUpdateStatus may set another reward on this button.
  const Reward claimed = *reward;
  // The stored state is written before actionUpdateStatus, so a listener that redraws the week
  // already sees this gift as taken.
  GameData::HasReward(false);
  if (claimed.isRewardSkin) GameData::IDPinDayRewardClaim(claimed.skinPin);
  Received(true);
  // A listener may destroy this button. From here on the code uses only the local copy and this
  // reference, and refreshes only if the button still exists.
  engine::Ref<DailyRewardButton> self(this);
  actionUpdateStatus();
  if (DailyRewardButton* me = self.get()) me->OnUpdate();
  Control::AdjustLog::AdjustLogEventDailyClaim();
  // DayNow counts across cycles, so calendar day 3 logs its event in the first month only; in the
  // second it is day 31 and falls to default.
  switch (claimed.DayNow()) {
    case 1: MyAnalytic::LogEvent(MyAnalytic::DAILY_CLAIM_DAY_1); break;
    case 3: MyAnalytic::LogEvent(MyAnalytic::DAILY_CLAIM_DAY_3); break;
    case 7: MyAnalytic::LogEvent(MyAnalytic::DAILY_CLAIM_DAY_7); break;
    default: break;
  }
}

void DailyRewardButton::OnClick() { actionClick(); }

}  // namespace Pellar_Tavlin::Daily
