// PopupPet: the pet screen, one card per pet. Each opening refreshes every card and takes over the
// cards' events, so that a bought step re-checks every card's price and exactly one card (the pet
// that follows the player) keeps its selection mark.
#pragma once

#include <functional>
#include <vector>

#include "home/PetItem.h"
#include "ui/PopupBase.h"

namespace Pellar_Tavlin::UI {

class PopupPet : public PopupBase {
 public:
  std::function<void(bool)> OnUpdate;
  std::function<void()> _actionClose;
  std::vector<engine::Ref<Data::PetItem>> petItems;
  engine::Ref<ButtonBase> btnClose;

  static void Fields(engine::FieldTable<PopupPet>& t);

  // Keeps the callback, refreshes every card and subscribes to its events (replacing whatever the
  // previous opening had subscribed).
  void Initialize(std::function<void()> actionClose);
  // A step was bought on some card: every card re-checks its price; when the shown pet changed,
  // every mark goes off (the card that changed it marks itself afterwards).
  void UpgradePet(bool isChangePet);
  void SetEffectItem();
  void UpdateNotifi();
  // Closes, then runs the close callback.
  void Back();

 protected:
  void OnCreate() override;
};

}  // namespace Pellar_Tavlin::UI
