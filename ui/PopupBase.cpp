/*
 * Creation and entrance share two stored values: Awake records the canvas group and the content's
 * rest scale once, and OnShown animates from them at each showing.
 */
#include "ui/PopupBase.h"

#include "platform/tweens/Tweens.h"

namespace Pellar_Tavlin::UI {

void ButtonBase::Fields(engine::FieldTable<ButtonBase>& t) { t.Inherit<Skyloom::UniUI::UniButton>(); }

void PopupBase::Fields(engine::FieldTable<PopupBase>& t) {
  t.Inherit<Skyloom::UniUI::UniPopupBase>();
  t.Ref("content", &PopupBase::content);
}

void PopupBase::Awake() {
  // Without the flag, a second activation could record a scale caught halfway through the entrance
  // as the rest scale.
  if (_created) return;
  _created = true;
  _canvasGroup = GetComponent<engine::CanvasGroup>();
  if (engine::Transform* c = content.get()) scaleContentDefaut = c->localScale();
  OnCreate();
}

void PopupBase::OnShown() {
  if (engine::CanvasGroup* group = _canvasGroup.get()) {
    group->alpha = 0.0f;
    tweens::DOFade(group, 1.0f, 0.15f);
  }
  if (engine::Transform* c = content.get()) {
    const engine::Vector3 rest = scaleContentDefaut;
    c->localScale(rest * 0.95f);
    engine::Ref<engine::Transform> held = content;
    // With a rest scale of 2 the panel goes from 1.9 to 2.1, then settles at 2.
    tweens::DOScale(c, rest * 1.05f, 0.25f).SetEase(tweens::Ease::InBack).OnComplete([held, rest] {
      if (engine::Transform* t = held.get()) tweens::DOScale(t, rest, 0.1f);
    });
  }
}

}  // namespace Pellar_Tavlin::UI
