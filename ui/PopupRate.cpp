#include "ui/PopupRate.h"

#include "services/MyAnalytic.h"

namespace Pellar_Tavlin::UI {

void PopupRate::Fields(engine::FieldTable<PopupRate>& t) {
  t.Inherit<PopupBase>();
  t.Ref("btnRate", &PopupRate::btnRate).Ref("btnLater", &PopupRate::btnLater);
}

void PopupRate::OnCreate() {
  if (ButtonBase* b = btnRate.get()) b->onClick.AddListener(engine::Action<>::Bind(this, &PopupRate::Rate));
  if (ButtonBase* b = btnLater.get()) b->onClick.AddListener(engine::Action<>::Bind(this, &PopupRate::Later));
}

void PopupRate::Rate() {
  Control::MyAnalytic::LogEvent("click_rate");
  // No review service is wired in this build; the request is logged so the flow can be followed.
  engine::Log::Info("PopupRate: in-app review requested");
  Close();
}

}  // namespace Pellar_Tavlin::UI
