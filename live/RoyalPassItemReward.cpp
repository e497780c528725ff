#include "live/RoyalPassItemReward.h"

#include "data/DataController.h"
#include "data/GameData.h"
#include "home/CardData.h"
#include "live/RoyalPassDataResources.h"
#include "live/RoyalPassGame.h"
#include "platform/engine/system/Log.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/tweens/Tweens.h"
#include "ui/CoinGeneration.h"
#include "ui/CoinPayout.h"
#include "ui/GamePopup.h"

namespace Pellar_Tavlin::UI {

using namespace Data;

namespace {

void SetShown(const engine::Ref<engine::SceneObject>& o, bool shown) {
  if (engine::SceneObject* obj = o.get()) obj->SetActive(shown);
}

// The reward's item for its new-item popup; warns when the catalogue lacks it (the item was granted
// by id all the same).
template <class T>
T* Item(T* item, const RoyalPassRewardData& reward) {
  if (!item) engine::Log::Warning("Season pass reward '" + reward.Id() + "' names no item of its catalogue");
  return item;
}

// Coins go to the player's total and the store together, kept within the 32-bit range.
void CreditCoins(int32_t coins) {
  GameData::CoinCurrent(CoinPayout::Clamped(int64_t{GameData::CoinCurrent()} + coins));
  Control::DataController::SaveCoinCurrent();
}

}  // namespace

void RoyalPassItemReward::Fields(engine::FieldTable<RoyalPassItemReward>& t) {
  t.Ref("icon", &RoyalPassItemReward::icon)
      .Ref("shine", &RoyalPassItemReward::shine)
      .Ref("txtCount", &RoyalPassItemReward::txtCount)
      .Ref("group", &RoyalPassItemReward::group)
      .Ref("groupLock", &RoyalPassItemReward::groupLock)
      .Ref("groupClaim", &RoyalPassItemReward::groupClaim)
      .Ref("groupComplete", &RoyalPassItemReward::groupComplete)
      .Ref("btnClaim", &RoyalPassItemReward::btnClaim)
      .Field("timeAddCoin", &RoyalPassItemReward::timeAddCoin, 1.0f)
      .Field("eggRise", &RoyalPassItemReward::eggRise, 0.75f)
      .Field("timeEggRise", &RoyalPassItemReward::timeEggRise, 0.75f);
}

void RoyalPassItemReward::Awake() {
  if (ButtonBase* b = btnClaim.get()) b->onClick.AddListener(engine::Action<>::Bind(this, &RoyalPassItemReward::Claim));
}

bool RoyalPassItemReward::IsUnlock() const { return data && data->IsUnlocked(); }

void RoyalPassItemReward::Init(RoyalPassRewardData* reward, bool premium) {
  data = reward;
  isPremium = premium;
  gameObject()->SetActive(reward != nullptr);
  if (!reward) return;
  engine::Ref<RoyalPassItemReward> self(this);
  auto refresh = [self](RoyalPassRewardData&) {
    if (RoyalPassItemReward* cell = self.get()) cell->UpdateUI();
  };
  reward->ActionUnlock = refresh;
  reward->ActionClaim = refresh;
}

void RoyalPassItemReward::UpdateUI() {
  if (!data) return;
  const bool unlocked = IsUnlock();
  const bool claimed = data->IsClaimed();
  SetShown(groupLock, !unlocked);
  SetShown(groupComplete, claimed);
  SetShown(groupClaim, unlocked && !claimed);
  // The picture is the reward's own in every state, so a reward claimed before the row was first
  // drawn shows what it was under its claimed mark (never the template's picture).
  if (engine::Image* image = icon.get()) {
    image->sprite = data->Icon();
    image->SetNativeSize();
  }
  engine::Label* count = txtCount.get();
  if (claimed) {
    if (count) count->gameObject()->SetActive(false);
    SetShown(shine, false);
    return;
  }
  if (count) {
    count->text(data->TextCount());
    count->gameObject()->SetActive(data->Count() > 1);
  }
  SetShown(shine, data->IsEffect());
}

void RoyalPassItemReward::Claim() {
  RoyalPassRewardData* reward = data;
  if (!reward || !reward->IsUnlocked() || reward->IsClaimed()) return;
  reward->Claim();
  GamePopup* popups = GamePopup::Instance();

  if (auto* avatar = dynamic_cast<RoyalPassAvatarSkinRewardData*>(reward)) {
    if (AvatarData* item = Item(avatar->SkinData(), *reward)) popups->ShowPopupNewAvatar(item);
  } else if (auto* chest = dynamic_cast<RoyalPassCardChestRewardData*>(reward)) {
    // One chest of its order, whatever the reward's count.
    const CardChestData* record = chest->CardChestData();
    const int32_t order = record ? record->Order() : 0;
    if (order == 1) GameData::NumChest1Open(1);
    if (order == 2) GameData::NumChest2Open(1);
    if (order == 3) GameData::NumChest3Open(1);
    // Without a chest of a known order nothing waits to be opened: no opening screen either.
    if (order >= 1 && order <= 3)
      popups->ShowPopupChestOpen(nullptr, nullptr, 1);
    else
      engine::Log::Warning("Season pass reward '" + reward->Id() + "' names no chest of the card catalogue");
  } else if (dynamic_cast<RoyalPassCoinRewardData*>(reward)) {
    if (Other::CoinGeneration* flight = popups->CoinGeneration()) {
      engine::Image* from = icon.get();
      flight->GenerateCoin(nullptr, nullptr, from ? from->transform() : nullptr, RoyalPassGame::IconCoin(), -1);
    }
    // On game time and tied to no object: the coins arrive even when the popup closes or goes away
    // before the second is up.
    const int32_t coins = reward->Count();
    tweens::DelayedCall(timeAddCoin, [coins] { CreditCoins(coins); }, false);
  } else if (auto* daughter = dynamic_cast<RoyalPassDaughterSkinRewardData*>(reward)) {
    if (SkinDaughterData* item = Item(daughter->SkinData(), *reward)) popups->ShowPopupNewDaughterSkin(item, nullptr);
  } else if (auto* mother = dynamic_cast<RoyalPassMotherSkinRewardData*>(reward)) {
    if (SkinData* item = Item(mother->SkinData(), *reward)) popups->ShowPopupNewSkin(item, nullptr);
  } else if (auto* pin = dynamic_cast<RoyalPassPinSkinRewardData*>(reward)) {
    if (SkinPinData* item = Item(pin->SkinData(), *reward)) popups->ShowPopupNewPinSkin(item);
  } else if (auto* frame = dynamic_cast<RoyalPassFrameSkinRewardData*>(reward)) {
    if (FrameData* item = Item(frame->SkinData(), *reward)) popups->ShowPopupNewFrame(item);
  } else if (auto* theme = dynamic_cast<RoyalPassThemeSkinRewardData*>(reward)) {
    if (ThemeData* item = Item(theme->SkinData(), *reward)) popups->ShowPopupNewTheme(item);
  } else if (auto* text = dynamic_cast<RoyalPassTextRewardData*>(reward)) {
    if (TextData* item = Item(text->SkinData(), *reward)) popups->ShowPopupNewText(item);
  } else if (dynamic_cast<RoyalPassEggRewardData*>(reward)) {
    RiseEgg();
  }
  if (auto action = ActionClaim) action();
}

void RoyalPassItemReward::RiseEgg() {
  engine::SceneObject* original = group.get();
  if (!original) return;
  engine::SceneObject* clone = engine::Instantiate(original, gameObject());
  if (!clone) return;
  clone->SetActive(true);
  // The rise is in canvas units, so it reads the same whatever the canvas's scale.
  float unit = 1.0f;
  if (engine::Canvas* canvas = GetComponentInParent<engine::Canvas>())
    if (engine::Canvas* root = canvas->rootCanvas())
      unit = root->referencePixelsPerUnit * root->transform()->lossyScale().y;
  engine::Ref<engine::SceneObject> rising(clone);
  tweens::DOMoveY(clone->transform(), transform()->position().y + eggRise * unit, timeEggRise)
      .SetEase(tweens::Ease::InOutExpo)
      .OnComplete([rising] {
        if (engine::SceneObject* o = rising.get()) {
          o->SetActive(false);
          engine::Destroy(o);
        }
      });
}

}  // namespace Pellar_Tavlin::UI
