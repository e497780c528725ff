/*
 * Dresses the button from the running event whenever it is enabled, and switches its own object
 * off when there is none. The event is looked up only in OnEnable, so one that starts or ends
 * later changes nothing here until the object is enabled again from outside.
 */
#include "live/EventButton.h"

#include "data/util/Waits.h"
#include "live/EventManager.h"
#include "platform/engine/ui/Image.h"

namespace Pellar_Tavlin::UI {

void EventButton::Fields(engine::FieldTable<EventButton>& t) {
  t.Field("model", &EventButton::model)
      .Field("icon", &EventButton::icon)
      .Field("inGame", &EventButton::inGame)
      .Field("txtTarget", &EventButton::txtTarget);
}

void EventButton::OnEnable() {
  auto* events = engine::FindObjectOfType<Data::EventManager>();
  const Data::EventItem* current = events && events->IsHaveEvent() ? events->EventCurrent() : nullptr;
  if (!current) {
    gameObject()->SetActive(false);
    return;
  }
  eventCurrent = *current;
  // Only an Image has a sprite to set, so another kind of graphic, or an event without the
  // picture, is left untouched.
  auto show = [](engine::Graphic* graphic, const engine::SpriteRef& picture) {
    auto* image = dynamic_cast<engine::Image*>(graphic);
    if (!image || !picture) return;
    image->sprite = picture;
    image->SetNativeSize();
  };
  show(model.get(), inGame ? current->IconButtonInGame() : current->IconButtonInHome());
  show(icon.get(), current->IconModel());
  if (engine::Label* label = txtTarget.get()) {
    label->text("X" + std::to_string(current->bonusValue));
    label->gameObject()->SetActive(true);
  }
}

void EventButton::Receive(std::function<void()> actionCompleted) {
  engine::Graphic* picture = icon.get();
  if (!picture) {
    // Run even with nothing to pulse, so a caller that continues from the action is not left
    // waiting.
    if (actionCompleted) actionCompleted();
    return;
  }
  Common::Extension::DoScale(picture->gameObject(), kPulseScale, kPulseUp, kPulseBack, std::move(actionCompleted));
}

void RegisterEventButton(engine::ComponentRegistry& registry) { registry.Register<EventButton>("EventButton"); }

}  // namespace Pellar_Tavlin::UI
