// PopupUpdate: the new-version notice: the update text, the new version, a button to the store page
// and a toggle by which the player asks not to see the notice again for this version.
#pragma once

#include <functional>

#include "platform/engine/ui/Toggle.h"
#include "ui/PopupBase.h"

namespace Pellar_Tavlin::UI {

class PopupUpdate : public PopupBase {
 public:
  engine::Ref<ButtonBase> btnBack;
  engine::Ref<ButtonBase> btnUpdate;
  engine::Ref<engine::Label> txtDescription;
  engine::Ref<engine::Label> txtVersion;  // its term has the parameter "VALUE"
  engine::Ref<engine::Toggle> tgCheck;
  std::function<void()> _actionClose;
  bool isStatus = false;

  static void Fields(engine::FieldTable<PopupUpdate>& t);
  // Binds the buttons once however often it is shown, shows the remote description (each "\n"
  // written out becomes a line break) and version, clears the toggle and keeps the callback.
  void Initialize(std::function<void()> actionClose);
  void Update() override;
  // With the toggle on, remembers not to show this version again; then closes and runs the callback.
  void Back();
  // Opens the store page; the notice stays.
  void UpdateVersion();
};

}  // namespace Pellar_Tavlin::UI
