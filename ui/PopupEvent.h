// PopupEvent: the running timed event. Of its views (one per kind of event) the one of the running
// event's kind is chosen at the first opening that finds it, activated with the event, and the others
// hidden; that choice holds for the life of the popup, and every opening refreshes the chosen view.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "live/EventManager.h"
#include "live/EventUI.h"
#include "ui/PopupBase.h"

namespace Pellar_Tavlin::UI {

class PopupEvent : public PopupBase {
 public:
  std::vector<engine::Ref<EventUI>> eventUis;
  std::function<void()> actionClose;
  engine::Ref<EventUI> eventUICurrent;
  std::optional<Data::EventItem> eventItem;  // a copy of the event of the latest opening
  engine::Ref<ButtonBase> btnClose;

  static void Fields(engine::FieldTable<PopupEvent>& t);

  // Keeps the callback and the running event, chooses a view when none is chosen yet and refreshes
  // the chosen one. Without a running event every view is hidden and none is chosen.
  void Initialize(std::function<void()> actionClose);
  // Runs the close callback when set, then closes.
  void Back();

 protected:
  void OnCreate() override;
};

}  // namespace Pellar_Tavlin::UI
