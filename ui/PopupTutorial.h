// PopupTutorial: a page-by-page tutorial; the registry makes a fresh copy for every showing. Its page
// and done buttons act through the template.
#pragma once

#include <functional>

#include "ui/PopupBase.h"

namespace Pellar_Tavlin::UI {

class PopupTutorial : public PopupBase {
 public:
  engine::Ref<engine::SceneObject> scrollSnap;
  engine::Ref<ButtonBase> btnNextStep;
  engine::Ref<ButtonBase> btnBackStep;
  engine::Ref<ButtonBase> btnDone;

  static void Fields(engine::FieldTable<PopupTutorial>& t) {
    t.Inherit<PopupBase>();
    t.Ref("scrollSnap", &PopupTutorial::scrollSnap)
        .Ref("btnNextStep", &PopupTutorial::btnNextStep)
        .Ref("btnBackStep", &PopupTutorial::btnBackStep)
        .Ref("btnDone", &PopupTutorial::btnDone);
  }
  void Initialize(std::function<void()>) {}
};

}  // namespace Pellar_Tavlin::UI
