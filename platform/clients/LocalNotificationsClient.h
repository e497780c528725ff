// The device's local-notification service stand-in. Channels are registered once (finishing after
// the configured time); from then on notifications can be scheduled, cancelled and dismissed. The
// pending and the shown notifications are kept in "notifications.json" in the data directory, so a
// relaunch finds what was left behind. A pending notification becomes shown when the wall clock
// reaches its delivery time; a repeating one then stays pending for its next delivery.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/system/DateTime.h"

namespace clients {

struct NotificationChannelInfo {
  std::string Id;
  std::string Name;
  std::string Description;
};

struct LocalNotification {
  int32_t Id = 0;
  std::string Title;
  std::string Body;
  std::string Group;  // the channel id
  engine::DateTime DeliveryTime;  // local time
  std::optional<int64_t> RepeatIntervalSeconds;
  std::string SmallIcon;
  std::string LargeIcon;
  std::optional<int32_t> BadgeNumber;
};

class LocalNotificationsClient : public std::enable_shared_from_this<LocalNotificationsClient> {
 public:
  static constexpr const char* FileName = "notifications.json";

  static LocalNotificationsClient& Instance();

  // Registers the channels; done runs on the main thread once they are registered. A second call
  // registers the new set and answers again.
  void Initialize(std::vector<NotificationChannelInfo> channels, std::function<void()> done);
  bool IsInitialized() const { return initialized_; }
  const std::vector<NotificationChannelInfo>& Channels() const { return channels_; }

  // Schedules (or replaces, by id) a notification. Refused before the channels are registered, or for
  // a channel that was never registered: false, with the reason in error.
  bool Schedule(const LocalNotification& notification, std::string* error = nullptr);
  void Cancel(int32_t id);
  void CancelAll();   // every pending one
  void DismissAll();  // every shown one

  // Moves what is due to the shown list (calling delivered for each) and answers the lists.
  void Refresh();
  const std::vector<LocalNotification>& Pending();
  const std::vector<LocalNotification>& Shown();
  std::function<void(const LocalNotification&)> delivered;

 private:
  void Load();
  void Store();
  bool loaded_ = false;
  bool initialized_ = false;
  uint64_t generation_ = 0;  // drops an older registration's late answer
  std::vector<NotificationChannelInfo> channels_;
  std::vector<LocalNotification> pending_;
  std::vector<LocalNotification> shown_;
};

}  // namespace clients
