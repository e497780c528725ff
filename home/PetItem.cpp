/*
 * Drives one pet's card through two states, locked egg and owned pet, chosen in UpdateDisplay from
 * the saved record. Awake prepares the skeletons and buttons; presses then change the record and
 * GameData's current pet and redraw the affected parts. An owned pet shows the level held in
 * GameData while it is the current pet, and its own reached level otherwise. The action callbacks
 * may destroy the card, so handlers that go on after one hold a Ref to themselves and check it
 * first.
 */
#include "home/PetItem.h"

#include <string>

#include "data/AudioManager.h"
#include "data/DataController.h"
#include "data/GameData.h"
#include "home/PetCollection.h"
#include "live/RoyalPassGame.h"
#include "platform/skeleton/Skeleton.h"
#include "ui/GamePopup.h"

namespace Pellar_Tavlin::Data {

void PetItem::Fields(engine::FieldTable<PetItem>& t) {
  t.Field("id", &PetItem::id)
      .Ref("GroupLockEgg", &PetItem::GroupLockEgg)
      .Ref("GroupUpgradePet", &PetItem::GroupUpgradePet)
      .Ref("btnUnlock", &PetItem::btnUnlock)
      .Field("imgBtnDisable", &PetItem::imgBtnDisable)
      .Field("imgBtnAvaiable", &PetItem::imgBtnAvaiable)
      .Ref("txtNumEgg", &PetItem::txtNumEgg)
      .Ref("processSegement", &PetItem::processSegement)
      .Ref("txtUpdate", &PetItem::txtUpdate)
      .Ref("txtMax", &PetItem::txtMax)
      .Ref("btnUpgrade", &PetItem::btnUpgrade)
      .Ref("btnSwitch", &PetItem::btnSwitch)
      .Ref("skeGraphic", &PetItem::skeGraphic)
      .Ref("skeEgg", &PetItem::skeEgg)
      .Ref("selectEffect", &PetItem::selectEffect)
      .Ref("ProcessUpdate", &PetItem::ProcessUpdate)
      .Ref("coinImg", &PetItem::coinImg);
}

namespace {
void Show(const engine::Ref<engine::SceneObject>& obj, bool active) {
  if (engine::SceneObject* o = obj.get()) o->SetActive(active);
}
}  // namespace

const PetData* PetItem::_petInfo() const { return PetCollection::GetPetData(id); }

void PetItem::Awake() {
  const PetData* pet = _petInfo();
  // An unknown id falls back to the first pet, so the views follow the id of the record found, not
  // the one set on the card.
  const int32_t petId = pet ? pet->Id() : id;
  if (skeleton::SkeletonGraphic* ske = skeGraphic.get()) {
    ske->skeletonDataAsset = PetCollection::GetSkeletonPet(petId);
    ske->Initialize(true);
  }
  if (skeleton::SkeletonGraphic* egg = skeEgg.get()) {
    // Egg skins count from 1: pet 0 wears "Egg1". The name has to be set before Initialize builds
    // the skeleton.
    egg->initialSkinName = "Egg" + std::to_string(petId + 1);
    egg->Initialize(true);
  }
  if (engine::Image* bar = processSegement.get()) bar->type = engine::Image::Type::Filled;
  if (UI::ButtonBase* b = btnUnlock.get())
    b->onClick.AddListener(engine::Action<>::Bind(this, &PetItem::OnUnlockButtonPressed));
  if (UI::ButtonBase* b = btnUpgrade.get())
    b->onClick.AddListener(engine::Action<>::Bind(this, &PetItem::OnUpdateButtonPressed));
  if (UI::ButtonBase* b = btnSwitch.get())
    b->onClick.AddListener(engine::Action<>::Bind(this, &PetItem::OnSwitchButtonPress));
}

void PetItem::SetButton(UI::ButtonBase* button, bool pressable) {
  if (!button) return;
  if (engine::Image* img = button->image()) {
    img->sprite = pressable ? imgBtnAvaiable : imgBtnDisable;
    img->SetVerticesDirty();
  }
  button->interactable(pressable);
}

void PetItem::SetProgress(int32_t segment) {
  if (engine::Image* bar = processSegement.get()) {
    // Segment 3 of 10 fills 0.3; without the casts, integer division would give 0 until the last
    // step.
    bar->fillAmount = static_cast<float>(segment) / static_cast<float>(SEGMENT_COUNT);
    bar->SetVerticesDirty();
  }
}

void PetItem::UpdateDisplay() {
  const PetData* pet = _petInfo();
  if (!pet) return;
  if (pet->IsHave()) {
    Show(GroupLockEgg, false);
    Show(GroupUpgradePet, true);
    // PetLevel -1 means the pet is hidden, so even the current pet then shows its reached level
    // without the effect. Otherwise the chosen level is drawn, which may be lower than the reached
    // one.
    if (GameData::CurrentPet() != pet->Id() || GameData::PetLevel() == -1) {
      SetSkin(pet->Level());
      TurnOffEffect();
    } else {
      SetSkin(GameData::PetLevel());
      TurnOnEffect();
    }
    CheckCoinUpdate();
    return;
  }
  Show(GroupLockEgg, true);
  Show(GroupUpgradePet, false);
  if (engine::Label* l = txtNumEgg.get())
    l->text(std::to_string(pet->NumEggCurrent()) + "/" + std::to_string(pet->NumEggBreak()));
  // OnUnlockButtonPressed hides this button, so it is switched on again here.
  if (UI::ButtonBase* b = btnUnlock.get()) b->gameObject()->SetActive(true);
  if (skeleton::SkeletonGraphic* egg = skeEgg.get())
    if (egg->IsValid()) egg->AnimationState()->SetAnimation(0, "Idle", true);
  SetButton(btnUnlock.get(), pet->NumEggCurrent() >= pet->NumEggBreak());
}

void PetItem::SetSkin(int32_t level) {
  if (level < 1 || level > PetCollection::LEVEL_MAX) return;
  skeleton::SkeletonGraphic* ske = skeGraphic.get();
  if (!ske || !ske->IsValid()) return;
  ske->Skeleton()->SetSkin("Level" + std::to_string(level));
  // Without this reset the slots could keep attachments of the previous skin; the zero-length
  // Advance then applies the pose without moving the animation on.
  ske->Skeleton()->SetSlotsToSetupPose();
  ske->Advance(0.0f);
}

void PetItem::TurnOnEffect() { Show(selectEffect, true); }
void PetItem::TurnOffEffect() { Show(selectEffect, false); }

void PetItem::CheckCoinUpdate() {
  const PetData* pet = _petInfo();
  if (!pet) return;
  const int32_t level = pet->Level();
  if (level >= PetCollection::LEVEL_MAX) {
    Show(txtMax, true);
    if (engine::Label* l = txtUpdate.get()) l->gameObject()->SetActive(false);
    Show(ProcessUpdate, false);
    Show(coinImg, false);
    // SetButton would pair a blocked button with the disabled sprite; at the highest level the
    // button keeps the available sprite but takes no press.
    if (UI::ButtonBase* b = btnUpgrade.get()) {
      if (engine::Image* img = b->image()) {
        img->sprite = imgBtnAvaiable;
        img->SetVerticesDirty();
      }
      b->interactable(false);
    }
    return;
  }
  if (engine::Label* l = txtUpdate.get()) l->gameObject()->SetActive(true);
  Show(ProcessUpdate, true);
  Show(txtMax, false);
  SetProgress(pet->Segment());
  const int32_t price = PetCollection::GetCostUpgrade(level, pet->Segment());
  if (engine::Label* l = txtUpdate.get()) l->text(std::to_string(price));
  SetButton(btnUpgrade.get(), GameData::CoinCurrent() >= price);
}

void PetItem::OnUnlockButtonPressed() {
  const PetData* pet = _petInfo();
  if (!pet) return;
  // Ownership is stored before the egg animation starts, so closing the card during the break does
  // not undo the hatch.
  pet->IsHave(true);
  if (UI::ButtonBase* b = btnUnlock.get()) b->gameObject()->SetActive(false);
  engine::Ref<PetItem> self(this);
  skeleton::SkeletonGraphic* egg = skeEgg.get();
  const auto opened = [self] {
    PetItem* item = self.get();
    if (!item) return;
    Show(item->GroupLockEgg, false);
    Show(item->GroupUpgradePet, true);
    item->CheckCoinUpdate();
  };
  skeleton::TrackEntry* entry =
      egg && egg->IsValid() ? egg->AnimationState()->SetAnimation(0, "Break", false) : nullptr;
  // With an animation to wait for, the upgrade side appears when the break ends; without one the
  // card opens at once.
  if (entry && !entry->StandIn()) {
    // This playback's own completion: a later animation on the egg never opens the card again.
    entry->Complete += [opened](skeleton::TrackEntry*) { opened(); };
  } else {
    opened();
  }
  // The callback is copied first, since it may replace actionClaim or destroy the card while it
  // runs. The pet pointer does not depend on the card, as it points into the collection.
  if (auto claim = actionClaim) claim();
  if (!self.get()) return;
  TurnOnEffect();
  SetSkin(pet->Level());
  GameData::CurrentPet(pet->Id());
  GameData::PetLevel(pet->Level());
}

void PetItem::OnUpdateButtonPressed() {
  const PetData* pet = _petInfo();
  if (!pet || pet->Level() >= PetCollection::LEVEL_MAX) return;
  // The season pass counts the press itself, bought or not.
  RoyalPassGame::UpdateUpgrageYourPet(1);
  const int32_t price = PetCollection::GetCostUpgrade(pet->Level(), pet->Segment());
  if (GameData::CoinCurrent() < price) return;
  Control::AudioManager::Instance()->PlayAudioButtonUpgradePet();
  GameData::CoinCurrent(GameData::CoinCurrent() - price);
  Control::DataController::SaveCoinCurrent();
  // Ten segments make a level: segment 4 becomes 5 and fills the bar to 0.5, while segment 9
  // becomes 10, which wraps to 0 and raises the level.
  const int32_t segment = pet->Segment() + 1;
  pet->Segment(segment);
  SetProgress(segment);
  engine::Ref<PetItem> self(this);
  if (segment < SEGMENT_COUNT) {
    CheckCoinUpdate();
    if (auto upgraded = actionUpgrade) upgraded(false);
    return;
  }
  pet->Segment(0);
  pet->Level(pet->Level() + 1);
  // Set before UpdateDisplay, which compares against both values to choose the skin and the
  // effect; the pet just raised becomes the current one at its new level.
  GameData::CurrentPet(pet->Id());
  GameData::PetLevel(pet->Level());
  if (auto upgraded = actionUpgrade) upgraded(true);
  if (!self.get()) return;
  TurnOnEffect();
  UpdateDisplay();
}

void PetItem::OnSwitchButtonPress() {
  const PetData* pet = _petInfo();
  if (!pet) return;
  engine::Ref<PetItem> self(this);
  UI::GamePopup::Instance()->ShowPopupChosePet(
      [self](int level) {
        if (PetItem* item = self.get()) item->ChoseSkinLevel(level);
      },
      pet->Id(), pet->Level());
}

void PetItem::ChoseSkinLevel(int32_t level) {
  const PetData* pet = _petInfo();
  if (!pet) return;
  engine::Ref<PetItem> self(this);
  if (auto chose = actionChose) chose();
  if (!self.get()) return;
  // SetSkin ignores level -1, yet it is stored below, so the pet counts as hidden and the effect
  // is not turned on.
  SetSkin(level);
  GameData::CurrentPet(pet->Id());
  GameData::PetLevel(level);
  if (level != -1) TurnOnEffect();
}

}  // namespace Pellar_Tavlin::Data
