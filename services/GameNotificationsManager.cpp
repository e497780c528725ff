/*
 * Keeps a list of the notifications scheduled here beside the device service's own. Initialize
 * must have been answered before anything can be scheduled; scheduling adds to the list,
 * cancelling removes from it. Update asks the service what was delivered, looks each id up in the
 * list and passes the entry to the subscribers.
 */
#include "services/GameNotificationsManager.h"

#include <algorithm>

#include "core/Exceptions.h"
#include "platform/engine/system/Log.h"

namespace Bramble::Notification {

using clients::LocalNotificationsClient;

void GameNotificationsManager::Initialize(const std::vector<GameNotificationChannel>& channels) {
  std::vector<clients::NotificationChannelInfo> infos;
  for (const GameNotificationChannel& c : channels) infos.push_back({c.Id, c.Name, c.Description});
  initializing_ = true;
  engine::Ref<GameNotificationsManager> self(this);
  LocalNotificationsClient::Instance().Initialize(std::move(infos), [self] {
    if (GameNotificationsManager* me = self.get()) me->initialized_ = true;
  });
}

std::optional<GameNotification> GameNotificationsManager::CreateNotification() const {
  // Creating is allowed as soon as Initialize was called, while ScheduleNotification waits for the
  // device's answer.
  if (!initializing_ && !initialized_) return std::nullopt;
  return GameNotification{};
}

PendingNotification* GameNotificationsManager::ScheduleNotification(GameNotification notification) {
  if (!initialized_) throw InvalidOperationException("Must call Initialize() first.");
  LocalNotificationsClient& client = LocalNotificationsClient::Instance();
  if (!notification.Id) {
    // From the current time; several scheduled in one instant each get their own id.
    int32_t id = static_cast<int32_t>(engine::DateTime::Now().Ticks() / 10000 % 2000000000);
    // The first candidate is a remainder from 0 to 1999999999, so it fits int32_t. If 57 and 58
    // are pending, 57 moves on to 59; after 2000000000 the search goes on at 1.
    auto taken = [&](int32_t candidate) {
      const auto& list = client.Pending();
      return std::any_of(list.begin(), list.end(), [&](const auto& n) { return n.Id == candidate; });
    };
    while (taken(id)) id = id == 2000000000 ? 1 : id + 1;
    notification.Id = id;
  }
  clients::LocalNotification n;
  n.Id = *notification.Id;
  n.Title = notification.Title;
  n.Body = notification.Body;
  n.Group = notification.Group;
  n.DeliveryTime = notification.DeliveryTime.value_or(engine::DateTime::Now());
  n.RepeatIntervalSeconds = notification.RepeatIntervalSeconds;
  n.SmallIcon = notification.SmallIcon;
  n.LargeIcon = notification.LargeIcon;
  n.BadgeNumber = notification.BadgeNumber;
  std::string error;
  if (!client.Schedule(n, &error)) {
    engine::Log::Warning("Notification '" + n.Title + "' was not scheduled: " + error);
    return nullptr;
  }
  // An entry with the same id is replaced, so an id occurs once in the list. A refused
  // notification has returned above and leaves the old entry in place.
  std::erase_if(pending_, [&](const PendingNotification& p) { return p.Notification.Id == notification.Id; });
  pending_.push_back({std::move(notification), false});
  // Points into the vector: the next schedule, cancel or Update may make it invalid, so callers
  // must not keep it.
  return &pending_.back();
}

void GameNotificationsManager::CancelNotification(int32_t id) {
  LocalNotificationsClient::Instance().Cancel(id);
  std::erase_if(pending_, [&](const PendingNotification& p) { return p.Notification.Id == id; });
}

void GameNotificationsManager::CancelAllNotifications() {
  LocalNotificationsClient::Instance().CancelAll();
  pending_.clear();
}

void GameNotificationsManager::DismissAllNotifications() { LocalNotificationsClient::Instance().DismissAll(); }

void GameNotificationsManager::Update() {
  if (!initialized_) return;
  LocalNotificationsClient& client = LocalNotificationsClient::Instance();
  std::vector<int32_t> delivered;
  // The handler writes to a local vector, so it must be taken off before Update returns. Ids are
  // only collected here; subscribers run after Refresh is done.
  client.delivered = [&delivered](const clients::LocalNotification& n) { delivered.push_back(n.Id); };
  client.Refresh();
  client.delivered = nullptr;
  for (int32_t id : delivered) {
    auto it = std::find_if(pending_.begin(), pending_.end(), [&](const auto& p) { return p.Notification.Id == id; });
    // An earlier subscriber in this loop may have cancelled it, or it was not scheduled through
    // this object.
    if (it == pending_.end()) continue;
    // A copy, because the erase below and any subscriber that schedules or cancels can move or
    // remove the entry. A repeating one stays listed for its next delivery.
    const PendingNotification copy = *it;
    if (!copy.Notification.RepeatIntervalSeconds) pending_.erase(it);
    LocalNotificationDelivered(copy);
  }
}

}  // namespace Bramble::Notification
