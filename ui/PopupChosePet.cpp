/*
 * Initialize sets up the entries for one pet and hands them a callback into ChosePet, which only
 * notes the choice; Back reports it after closing. _isClick separates a choice made in this
 * opening from the stale _level of an earlier one.
 */
#include "ui/PopupChosePet.h"

#include "data/GameData.h"

namespace Pellar_Tavlin::UI {

using Data::GameData;
using Data::PetSelectItem;

void PopupChosePet::Fields(engine::FieldTable<PopupChosePet>& t) {
  t.Inherit<PopupBase>();
  t.Field("petSelectItems", &PopupChosePet::petSelectItems).Ref("btnClose", &PopupChosePet::btnClose);
}

void PopupChosePet::OnCreate() {
  if (ButtonBase* b = btnClose.get()) b->onClick.AddListener(engine::Action<>::Bind(this, &PopupChosePet::Back));
}

void PopupChosePet::Initialize(std::function<void(int)> actionClose, int32_t idPet, int32_t level) {
  _actionClose = std::move(actionClose);
  const int32_t storedLevel = GameData::PetLevel();
  const int32_t shownPet = GameData::CurrentPet();
  _isClick = false;
  engine::Ref<PopupChosePet> self(this);
  for (size_t i = 0; i < petSelectItems.size(); ++i) {
    PetSelectItem* item = petSelectItems[i].get();
    if (!item) continue;
    // Levels count from 1: with level 3, indexes 0 to 2 become levels 1 to 3 and can be picked,
    // and the rest are switched off.
    const int32_t k = static_cast<int32_t>(i) + 1;
    item->Init(idPet, k);
    item->actionSelect = [self](int32_t chosen) {
      if (PopupChosePet* p = self.get()) p->ChosePet(chosen);
    };
    item->OffSelect();
    if (k <= level) {
      item->SetBtnSelectOn();
      if (idPet == shownPet && storedLevel == k) item->OnSelect();
    } else {
      // The hide-pet entry stays pressable here (it has no form to lock).
      item->SetBtnSelectOff();
      if (storedLevel == -1 && k == HIDE_PET_ENTRY) item->OnSelect();
    }
  }
}

void PopupChosePet::ChosePet(int32_t level) {
  _level = level;
  _isClick = true;
  // This clears the tapped entry too, so its own mark has to be set after this call.
  for (const engine::Ref<PetSelectItem>& ref : petSelectItems)
    if (PetSelectItem* item = ref.get()) item->OffSelect();
}

void PopupChosePet::UpdateNotifi() {
  if (auto update = OnUpdate) update(false);
}

void PopupChosePet::Back() {
  Close();
  if (!_isClick) return;
  if (auto action = _actionClose) action(_level);
}

}  // namespace Pellar_Tavlin::UI
