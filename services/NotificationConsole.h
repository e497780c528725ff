// NotificationConsole: the game's table of reminder kinds, each on its own channel. While the game is
// in the background the automatic kinds are scheduled; every return to the foreground removes what
// is pending and what was shown. Other components add their own reminders through
// onUpdateDeliveryTime, raised after the automatic ones are scheduled.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "services/GameNotificationsManager.h"

namespace Bramble::Notification {

enum class TypeNoti { OnceTime = 0, Repeat = 1 };

struct NotificationData {
  std::string title;
  std::string message;
  NotificationData() = default;
  NotificationData(std::string title, std::string message) : title(std::move(title)), message(std::move(message)) {}
  static void Fields(engine::FieldTable<NotificationData>& t);
};

struct NotificationStuctureData {
  TypeNoti type = TypeNoti::OnceTime;
  std::string chanel;
  int32_t minute = 1;
  bool autoSchedule = false;
  std::vector<NotificationData> datas;
  static void Fields(engine::FieldTable<NotificationStuctureData>& t);
};

class NotificationConsole : public engine::Behaviour {
 public:
  std::vector<NotificationStuctureData> structures;
  engine::Action<> onUpdateDeliveryTime;

  NotificationConsole();
  static void Fields(engine::FieldTable<NotificationConsole>& t);
  static void RegisterEnums(engine::ComponentRegistry& registry);

  // Registers one channel per kind, waits for the device, then clears what an earlier run left.
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationPause(bool paused) override;

  // Schedules every kind marked autoSchedule, each with a random text of its own.
  void UpdateDeliveryTime();
  // The first kind on that channel (kinds marked autoSchedule are skipped), after customTimeSchedule
  // minutes, or its own minutes for -1. An unknown channel is reported as a warning.
  void UpdateDeliveryTimeBy(const std::string& id, int32_t customTimeSchedule);
  void UpdateDeliveryTimeBy(int32_t index, int32_t customTimeSchedule);
  // The same with the text at indexData instead of a random one; a position that does not exist
  // schedules nothing.
  void UpdateDeliveryTimeByIncremental(const std::string& id, int32_t indexData, int32_t customTimeSchedule);
  void UpdateDeliveryTimeByIncremental(int32_t index, int32_t indexData, int32_t customTimeSchedule);
  void SendNotification(const std::string& title, const std::string& body, engine::DateTime deliveryTime,
                        std::optional<int32_t> badgeNumber, bool reschedule, const std::string& channelId,
                        const std::string& smallIcon, const std::string& largeIcon,
                        std::optional<int64_t> timeRepeatAt);
  void CancelPendingNotificationItem(const PendingNotification& itemToCancel);

  GameNotificationsManager* Manager();
  const std::vector<GameNotificationChannel>& Channels() const { return _channels; }

 private:
  void Schedule(const NotificationStuctureData& s, const NotificationData& text, int32_t minutes);
  // The text drawn from 0 to n - 2 (the last one only when it is the only one); empty for none.
  static NotificationData RandomText(const NotificationStuctureData& s);
  void ClearAll();
  void OnDelivered(const PendingNotification& delivered);
  void OnExpired(const PendingNotification& expired);
  engine::Coroutine WaitEndOfFrame();
  engine::Coroutine Prepare();

  std::vector<GameNotificationChannel> _channels;
  engine::Ref<GameNotificationsManager> _manager;
};

}  // namespace Bramble::Notification
