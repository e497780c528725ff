// EventButton: the timed event's button, in the menu and on the in-level HUD. It shows only while an
// event runs (and events are switched on), wearing the event's button picture for where it sits and
// its collectible as icon, and pulses its icon when a collected event token arrives at it (Receive).
// Tapping it is bound in the scene to whatever opens the event popup.
#pragma once

#include <functional>
#include <optional>

#include "live/EventManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Label.h"

namespace Pellar_Tavlin::UI {

class EventButton : public engine::Behaviour {
 public:
  static constexpr float kPulseScale = 1.25f;
  static constexpr float kPulseUp = 0.25f;
  static constexpr float kPulseBack = 0.15f;

  engine::Ref<engine::Graphic> model;  // the button's picture
  engine::Ref<engine::Graphic> icon;   // the collectible's picture on the button; may be unset
  bool inGame = false;                 // on the in-level HUD rather than the menu
  engine::Ref<engine::Label> txtTarget;  // the bonus multiplier, "X2"
  std::optional<Data::EventItem> eventCurrent;  // a copy of the running event, kept when shown

  static void Fields(engine::FieldTable<EventButton>& t);

  // Shown exactly while an event runs; then the multiplier label reads the event's bonus, the picture
  // shows the event's in-level or menu button picture and an image icon its collectible, both at
  // their native size. An event without such a picture leaves the authored one.
  void OnEnable() override;
  // Pulses the icon (up to 1.25 times over 0.25 s, back over 0.15 s), then runs actionCompleted;
  // without an icon runs it at once. An icon destroyed mid-pulse drops the action with its tweens.
  void Receive(std::function<void()> actionCompleted);
};

void RegisterEventButton(engine::ComponentRegistry& registry);

}  // namespace Pellar_Tavlin::UI
