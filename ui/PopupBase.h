// PopupBase: the base of every feature screen. Showing fades the whole popup in and gives its content
// panel a short springy scale; closing only hides it (the registry's stack is popped by whoever asked
// for the popup). ButtonBase is the button type the screens declare.
#pragma once

#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/assets/Template.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "widgets/UniButton.h"
#include "widgets/UniPopup.h"

namespace Pellar_Tavlin::UI {

class ButtonBase : public Skyloom::UniUI::UniButton {
 public:
  static void Fields(engine::FieldTable<ButtonBase>& t);
};

class PopupBase : public Skyloom::UniUI::UniPopupBase {
 public:
  engine::Ref<engine::Transform> content;
  engine::Vector3 scaleContentDefaut = engine::Vector3::one();
  engine::Ref<engine::CanvasGroup> _canvasGroup;

  static void Fields(engine::FieldTable<PopupBase>& t);

  // The creation step, once, on the first activation: takes the canvas group and the content's
  // authored scale, then runs OnCreate.
  void Awake() override;

  bool IsCreated() const { return _created; }

 protected:
  // One-time set-up of a screen, after the base creation step.
  virtual void OnCreate() {}
  // Each showing restarts the entrance from alpha 0 and 0.95 of the authored scale. (Closing only
  // hides: there is no exit animation.)
  void OnShown() override;

 private:
  bool _created = false;
};

}  // namespace Pellar_Tavlin::UI
