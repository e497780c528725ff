// Small helpers the skin screen's item views share: showing and hiding their parts, wiring their
// buttons once, and the "VALUE" parameter of a label's localised text.
#pragma once

#include <string>

#include "platform/l10n/Localize.h"
#include "ui/PopupBase.h"

namespace Pellar_Tavlin::Control::SkinItemShared {

inline void SetShown(engine::SceneObject* o, bool on) {
  if (o) o->SetActive(on);
}
template <class T>
void SetShown(const engine::Ref<T>& r, bool on) {
  if (T* c = r.get()) {
    if constexpr (std::is_same_v<T, engine::SceneObject>) c->SetActive(on);
    else c->gameObject()->SetActive(on);
  }
}
inline void Wire(const engine::Ref<UI::ButtonBase>& button, const engine::Action<>& action) {
  if (UI::ButtonBase* b = button.get()) {
    b->onClick.RemoveListener(action);
    b->onClick.AddListener(action);
  }
}
inline void SetText(const engine::Ref<engine::Label>& label, const std::string& text) {
  if (engine::Label* l = label.get()) l->text(text);
}
// Sets "VALUE" on the label's parameter manager (re-localising it); a label without one shows the
// value as its text.
inline void SetValueParam(const engine::Ref<engine::Label>& label, const std::string& value) {
  engine::Label* l = label.get();
  if (!l) return;
  if (auto* params = l->gameObject()->GetComponent<l10n::LocalizationParamsManager>())
    params->SetParameterValue("VALUE", value);
  else
    l->text(value);
}

}  // namespace Pellar_Tavlin::Control::SkinItemShared
