// GameNotificationsManager: the notification framework's manager over the device's local-notification
// service. It registers the channels, creates and schedules notifications, cancels and dismisses
// them, and reports the ones delivered while the game runs. Scheduling before the channels are
// registered is an error of the caller.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/clients/LocalNotificationsClient.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/system/DateTime.h"

namespace Bramble::Notification {

enum class NotificationStyle { None = 0, NoSound = 2, Default = 3, Popup = 4 };
enum class LockScreenVisibility { Secret = -1, Private = 0, Public = 1 };

struct GameNotificationChannel {
  std::string Id;
  std::string Name;
  std::string Description;
  bool ShowsBadge = true;
  bool ShowLights = false;
  bool Vibrates = true;
  bool HighPriority = false;
  NotificationStyle Style = NotificationStyle::Popup;
  LockScreenVisibility Privacy = LockScreenVisibility::Public;
  std::vector<int32_t> VibrationPattern;

  GameNotificationChannel() = default;
  GameNotificationChannel(std::string id, std::string name, std::string description)
      : Id(std::move(id)), Name(std::move(name)), Description(std::move(description)) {}
};

struct GameNotification {
  std::optional<int32_t> Id;
  std::string Title;
  std::string Body;
  std::string Group;
  std::optional<engine::DateTime> DeliveryTime;
  std::optional<int64_t> RepeatIntervalSeconds;
  std::string SmallIcon;
  std::string LargeIcon;
  std::optional<int32_t> BadgeNumber;
};

struct PendingNotification {
  GameNotification Notification;
  bool Reschedule = false;
};

class GameNotificationsManager : public engine::Behaviour {
 public:
  engine::Action<const PendingNotification&> LocalNotificationDelivered;
  engine::Action<const PendingNotification&> LocalNotificationExpired;

  static void Fields(engine::FieldTable<GameNotificationsManager>&) {}

  // Registers the channels; Initialized() turns true once the device has them.
  void Initialize(const std::vector<GameNotificationChannel>& channels);
  bool Initialized() const { return initialized_; }
  // A new notification to fill in; none before Initialize was called.
  std::optional<GameNotification> CreateNotification() const;
  // Schedules it, giving it an id from the current time when it has none (the next free one when
  // that is taken). Throws InvalidOperationException "Must call Initialize() first." before the
  // channels are registered; none when the device refuses it.
  PendingNotification* ScheduleNotification(GameNotification notification);
  void CancelNotification(int32_t id);
  void CancelAllNotifications();
  void DismissAllNotifications();
  // Reports what the device delivered since the last frame.
  void Update() override;

 private:
  bool initializing_ = false;
  bool initialized_ = false;
  std::vector<PendingNotification> pending_;
};

}  // namespace Bramble::Notification
