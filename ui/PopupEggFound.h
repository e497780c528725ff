// PopupEggFound: the egg piece a won level found. It shows the egg of the level's pet with its pieces
// held and needed, offers more pieces for one rewarded ad per opening, and reveals its continue
// button a second after opening. Each egg counted (the found one, the ad's) is reported to the
// season pass. Closing clears the level's egg.
#pragma once

#include <functional>

#include "platform/engine/ui/Label.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "ui/PopupBase.h"

namespace Pellar_Tavlin::UI {

class PopupEggFound : public PopupBase {
 public:
  // Seconds before the continue button shows.
  static constexpr float CONTINUE_DELAY = 1.0f;

  std::function<void(bool)> OnUpdate;
  std::function<void()> _actionClose;
  engine::Ref<skeleton::SkeletonGraphic> skeEgg;
  engine::Ref<engine::Label> numEgg;
  engine::Ref<engine::SceneObject> btnVideo;  // the ad offer; its button runs WatchVideo
  engine::Ref<ButtonBase> btnContinue;

  static void Fields(engine::FieldTable<PopupEggFound>& t);

  // Shows the egg of GameData.idEggPetEarn, plays the piece sound, offers the ad, holds the continue
  // button back and counts one egg for the season pass.
  void Initialize(std::function<void()> actionClose);
  // Grants at once in the test configuration, else after a watched rewarded ad. Does nothing once
  // this opening's ad was granted.
  void WatchVideo();
  // The ad's reward: Config.NumEggAds more pieces of the found egg, shown at once; the offer goes
  // away for the rest of this opening. A second grant in one opening is ignored.
  void ClaimAnotherPet();
  void UpdateNotifi();
  // Clears the level's egg, closes, then runs the close callback.
  void Back();

 protected:
  void OnCreate() override;

 private:
  void UpdateDisplay(int32_t egg);
  // Whether this opening's ad offer is still open.
  bool _offerOpen = false;
};

}  // namespace Pellar_Tavlin::UI
