// PopupDecorShow: the room being decorated, shown with its newly built item. A room that has every
// piece counts one more room and lets the home move on to the next room; closing reports that to the
// opener. The first showing in game greets with the mother and offers continue at once; later ones
// offer it after a few seconds.
#pragma once

#include <functional>
#include <vector>

#include "home/DecorManager.h"
#include "platform/tweens/Tweens.h"
#include "ui/PopupBase.h"

namespace Pellar_Tavlin::UI {

class PopupDecorShow : public PopupBase {
 public:
  engine::Ref<Data::DecorManager> decorManager;
  engine::Ref<ButtonBase> btnContinue;
  engine::Ref<engine::SceneObject> mother;
  std::function<void(bool)> actionClose;
  engine::Ref<Data::DecorController> decorCurrent;
  bool isNextDecor = false;
  // Seconds before continue is offered on a later showing.
  float timeDelayContinue = 3.0f;

  static void Fields(engine::FieldTable<PopupDecorShow>& t);

  void Initialize(std::function<void(bool)> actionClose);
  // The item's own view action (its pieces while some are missing).
  void OnClickItem(Data::DecorItem* item);
  // Closes, then runs actionClose(isNextDecor) when set (after closing, so the action may open the
  // popup again).
  void Hide();

  void OnDestroy() override;

 protected:
  void OnCreate() override;

 private:
  void KillPending();
  std::vector<tweens::Tween> _pending;
};

}  // namespace Pellar_Tavlin::UI
