/*
 * Shows how far the found egg is and grants extra shards once per opening. Initialize opens the
 * offer by setting _offerOpen; WatchVideo and ClaimAnotherPet both test that flag, and a grant or
 * Back clears it. The egg id is shared through GameData: it must be set before Initialize, is read
 * again at the grant, and is reset to -1 by Back.
 */
#include "ui/PopupEggFound.h"

#include <string>

#include "data/AudioManager.h"
#include "data/Config.h"
#include "data/GameData.h"
#include "data/util/Waits.h"
#include "home/PetCollection.h"
#include "live/RoyalPassGame.h"
#include "services/AdsManager.h"
#include "services/MyAnalytic.h"
#include "ui/EggSkin.h"

namespace Pellar_Tavlin::UI {

using Data::Config;
using Data::GameData;
using Data::PetCollection;

void PopupEggFound::Fields(engine::FieldTable<PopupEggFound>& t) {
  t.Inherit<PopupBase>();
  t.Ref("skeEgg", &PopupEggFound::skeEgg)
      .Ref("numEgg", &PopupEggFound::numEgg)
      .Ref("btnVideo", &PopupEggFound::btnVideo)
      .Ref("btnContinue", &PopupEggFound::btnContinue);
}

void PopupEggFound::OnCreate() {
  if (engine::SceneObject* offer = btnVideo.get())
    if (ButtonBase* b = offer->GetComponent<ButtonBase>())
      b->onClick.AddListener(engine::Action<>::Bind(this, &PopupEggFound::WatchVideo));
  if (ButtonBase* b = btnContinue.get()) b->onClick.AddListener(engine::Action<>::Bind(this, &PopupEggFound::Back));
}

// The label reads held/needed, so 3 shards of 10 show as 3/10. The counts are read only here,
// which is why a grant has to call this again.
void PopupEggFound::UpdateDisplay(int32_t egg) {
  SetEggSkin(skeEgg.get(), egg);
  if (engine::Label* l = numEgg.get())
    l->text(std::to_string(PetCollection::CurrentNumberShard(egg)) + "/" +
            std::to_string(PetCollection::GetNumberEggNeedToBreak(egg)));
}

void PopupEggFound::Initialize(std::function<void()> actionClose) {
  _actionClose = std::move(actionClose);
  UpdateDisplay(GameData::idEggPetEarn());
  Control::AudioManager::Instance()->PlayAudioGetEggpPiece();
  _offerOpen = true;
  if (engine::SceneObject* offer = btnVideo.get()) offer->SetActive(true);
  if (ButtonBase* b = btnContinue.get()) Util::ShowDelay(b->gameObject(), CONTINUE_DELAY, true);
  Data::RoyalPassGame::UpdateGetEgg(1);
}

void PopupEggFound::WatchVideo() {
  if (!_offerOpen) return;
  if (Config::IsTest()) {
    ClaimAnotherPet();
    return;
  }
  // The ad reports later, when the popup may be gone, so the callback holds a Ref and tests it
  // before use.
  engine::Ref<PopupEggFound> self(this);
  Control::AdsManager::Instance()->ShowAdsRewared([self](bool watched) {
    PopupEggFound* p = self.get();
    if (p && watched) p->ClaimAnotherPet();
  });
}

void PopupEggFound::ClaimAnotherPet() {
  // The offer is one ad per opening: an ad that reports twice, or a reward arriving after the
  // popup closed, grants nothing more.
  if (!_offerOpen) return;
  // Cleared before the shards are added, so a call that comes back in during the grant is refused.
  _offerOpen = false;
  const int32_t egg = GameData::idEggPetEarn();
  PetCollection::AddEggShard(egg, Config::NumEggAds());
  UpdateDisplay(egg);
  if (engine::SceneObject* offer = btnVideo.get()) offer->SetActive(false);
  Control::MyAnalytic::LogEvent(Control::MyAnalytic::PET_BONUS_ADS);
  Data::RoyalPassGame::UpdateGetEgg(1);
}

void PopupEggFound::UpdateNotifi() {
  if (auto update = OnUpdate) update(false);
}

void PopupEggFound::Back() {
  // Cleared first, so a reward arriving later returns before it can read the egg id, which is -1
  // from the next line on.
  _offerOpen = false;
  GameData::idEggPetEarn(-1);
  Close();
  if (auto action = _actionClose) action();
}

}  // namespace Pellar_Tavlin::UI
