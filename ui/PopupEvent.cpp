/*
 * Matches the running event to one of the views by type and refreshes that view on every opening.
 * While eventUICurrent is empty Initialize searches again, so an opening without an event does not
 * block a later choice.
 */
#include "ui/PopupEvent.h"

namespace Pellar_Tavlin::UI {

void PopupEvent::Fields(engine::FieldTable<PopupEvent>& t) {
  t.Inherit<PopupBase>();
  t.Field("eventUis", &PopupEvent::eventUis).Ref("btnClose", &PopupEvent::btnClose);
}

void PopupEvent::OnCreate() {
  if (ButtonBase* b = btnClose.get()) b->onClick.AddListener(engine::Action<>::Bind(this, &PopupEvent::Back));
}

void PopupEvent::Initialize(std::function<void()> actionClose) {
  this->actionClose = std::move(actionClose);
  auto* events = engine::FindObjectOfType<Data::EventManager>();
  const Data::EventItem* running = events ? events->EventCurrent() : nullptr;
  eventItem = running ? std::optional<Data::EventItem>(*running) : std::nullopt;
  if (!eventUICurrent.get()) {
    for (const auto& ref : eventUis) {
      EventUI* view = ref.get();
      if (!view) continue;
      // The first view of the matching type wins; a second one of that type is hidden like the
      // rest.
      if (eventItem && !eventUICurrent.get() && view->EventType() == eventItem->Type()) {
        eventUICurrent = view;
        view->Active(*eventItem);
      } else {
        view->DeActive();
      }
    }
  }
  if (EventUI* view = eventUICurrent.get()) view->UpdateUI();
}

void PopupEvent::Back() {
  // The callback runs while the popup is still open.
  if (auto action = actionClose) action();
  Close();
}

}  // namespace Pellar_Tavlin::UI
