/*
 * Connects the pet cards to one another through this screen. Initialize gives each card callbacks
 * that lead back here, and an event from one card then runs over all the cards, to check prices
 * again or to clear the effects. Empty card references are skipped throughout.
 */
#include "ui/PopupPet.h"

namespace Pellar_Tavlin::UI {

void PopupPet::Fields(engine::FieldTable<PopupPet>& t) {
  t.Inherit<PopupBase>();
  t.Field("petItems", &PopupPet::petItems).Ref("btnClose", &PopupPet::btnClose);
}

void PopupPet::OnCreate() {
  if (ButtonBase* b = btnClose.get()) b->onClick.AddListener(engine::Action<>::Bind(this, &PopupPet::Back));
}

void PopupPet::Initialize(std::function<void()> actionClose) {
  _actionClose = std::move(actionClose);
  engine::Ref<PopupPet> self(this);
  for (const engine::Ref<Data::PetItem>& ref : petItems) {
    Data::PetItem* item = ref.get();
    if (!item) continue;
    item->UpdateDisplay();
    // Through a handle: an event that comes after the screen is gone does nothing.
    item->actionUpgrade = [self](bool isChangePet) {
      if (PopupPet* p = self.get()) p->UpgradePet(isChangePet);
    };
    // Claiming and choosing both clear the effect on every card, the sender included.
    item->actionClaim = [self] {
      if (PopupPet* p = self.get()) p->SetEffectItem();
    };
    item->actionChose = [self] {
      if (PopupPet* p = self.get()) p->SetEffectItem();
    };
  }
}

void PopupPet::UpgradePet(bool isChangePet) {
  for (const engine::Ref<Data::PetItem>& ref : petItems)
    if (Data::PetItem* item = ref.get()) item->CheckCoinUpdate();
  // A bought step that keeps the same pet leaves the effects as they are.
  if (isChangePet) SetEffectItem();
}

void PopupPet::SetEffectItem() {
  for (const engine::Ref<Data::PetItem>& ref : petItems)
    if (Data::PetItem* item = ref.get()) item->TurnOffEffect();
}

void PopupPet::UpdateNotifi() {
  // Runs a local copy, so the callable stays alive even if OnUpdate is replaced during the call.
  if (auto update = OnUpdate) update(false);
}

void PopupPet::Back() {
  Close();
  if (auto action = _actionClose) action();
}

}  // namespace Pellar_Tavlin::UI
