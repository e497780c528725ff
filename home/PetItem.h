// PetItem: one pet's card in the pet screen. Before the pet is owned it shows the egg, the pieces
// collected and the hatch button; once owned it shows the pet at its level, the next step's price
// and progress, and the switch button that opens the level choice. The card owns no pet state: it
// reads and writes the pet's stored record and the followed pet.
#pragma once

#include <cstdint>
#include <functional>

#include "home/PetData.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "ui/PopupBase.h"

namespace Pellar_Tavlin::Data {

class PetItem : public engine::Behaviour {
 public:
  int32_t id = 0;  // the pet shown
  engine::Ref<engine::SceneObject> GroupLockEgg;
  engine::Ref<engine::SceneObject> GroupUpgradePet;
  engine::Ref<UI::ButtonBase> btnUnlock;
  engine::SpriteRef imgBtnDisable;
  engine::SpriteRef imgBtnAvaiable;
  engine::Ref<engine::Label> txtNumEgg;
  engine::Ref<engine::Image> processSegement;
  engine::Ref<engine::Label> txtUpdate;
  engine::Ref<engine::SceneObject> txtMax;
  engine::Ref<UI::ButtonBase> btnUpgrade;
  engine::Ref<UI::ButtonBase> btnSwitch;
  engine::Ref<skeleton::SkeletonGraphic> skeGraphic;
  engine::Ref<skeleton::SkeletonGraphic> skeEgg;
  engine::Ref<engine::SceneObject> selectEffect;
  engine::Ref<engine::SceneObject> ProcessUpdate;
  engine::Ref<engine::SceneObject> coinImg;

  std::function<void(bool)> actionUpgrade;  // after each bought step; true when the level went up
  std::function<void()> actionClaim;
  std::function<void()> actionChose;

  static constexpr int32_t SEGMENT_COUNT = 10;

  static void Fields(engine::FieldTable<PetItem>& t);

  // The pet's record; none without pets.
  const PetData* _petInfo() const;

  // Looks the pet up, dresses the views in its skeleton and egg, and wires the buttons.
  void Awake() override;
  void UpdateDisplay();
  // Levels 1 to 5 only; any other value changes nothing.
  void SetSkin(int32_t level);
  void TurnOnEffect();
  void TurnOffEffect();
  void CheckCoinUpdate();
  void OnUnlockButtonPressed();
  void OnUpdateButtonPressed();
  void OnSwitchButtonPress();
  // The level chosen in the choose-pet screen (-1 hides the pet).
  void ChoseSkinLevel(int32_t level);

 private:
  void SetButton(UI::ButtonBase* button, bool pressable);
  void SetProgress(int32_t segment);
};

}  // namespace Pellar_Tavlin::Data
