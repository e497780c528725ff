// NotificationByTime: the piggy-bank reminder. Hooked to the console's onUpdateDeliveryTime, so it
// is scheduled whenever the game goes to the background: for the moment the bank will be full, at
// least 2 minutes ahead. The piggy bank lives with the live events, which tell this reminder its
// remaining time through the bank source.
#pragma once

#include <functional>
#include <optional>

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
  // Nothing while no bank is owned (or no source is installed).
  void SendNotification();

  // Seconds until the piggy bank is full, none while no bank is owned. Installed once by the live
  // events; process-wide.
  using BankSource = std::function<std::optional<double>()>;
  static void SetBankSource(BankSource source);

 private:
  engine::Ref<NotificationConsole> hooked_;
};

}  // namespace Bramble::Notification
