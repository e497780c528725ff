// NotificationByTime: the piggy-bank reminder. Hooked to the console's onUpdateDeliveryTime, so it
// is scheduled whenever the game goes to the background: for the moment the bank will be full, at
// least 2 minutes ahead.
#pragma once

#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "services/NotificationConsole.h"

namespace Bramble::Notification {

class NotificationByTime : public engine::Behaviour {
 public:
  engine::Ref<NotificationConsole> console;

  static void Fields(engine::FieldTable<NotificationByTime>& t) { t.Ref("console", &NotificationByTime::console); }
  void OnEnable() override;
  void OnDisable() override;
  // Nothing while no bank is owned.
  void SendNotification();

 private:
  engine::Ref<NotificationConsole> hooked_;
};

}  // namespace Bramble::Notification
