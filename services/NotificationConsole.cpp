/*
 * Keeps device reminders in step with whether the game is in front. Start registers a channel for
 * each row of `structures` and waits for the manager; from then on each focus or pause change
 * first wipes all reminders, and leaving the game books them again. Every booking runs through
 * Schedule, which works out the time, and SendNotification, which fills in the manager's
 * notification. Until the manager is initialized, focus and pause changes do nothing.
 */
#include "services/NotificationConsole.h"

#include "platform/engine/math/Random.h"
#include "platform/engine/system/Log.h"

namespace Bramble::Notification {

void NotificationData::Fields(engine::FieldTable<NotificationData>& t) {
  t.Field("title", &NotificationData::title).Field("message", &NotificationData::message);
}

void NotificationStuctureData::Fields(engine::FieldTable<NotificationStuctureData>& t) {
  // The keys are strings apart from the C++ names, so a member can be renamed without touching its
  // key; "chanel" is the key as spelled.
  t.Field("type", &NotificationStuctureData::type)
      .Field("chanel", &NotificationStuctureData::chanel)
      .Field("minute", &NotificationStuctureData::minute)
      .Field("autoSchedule", &NotificationStuctureData::autoSchedule)
      .Field("datas", &NotificationStuctureData::datas);
}

NotificationConsole::NotificationConsole() {
  // Default rows: one repeats every 1440 minutes (24 hours) and is booked automatically; the other
  // two wait 120 minutes and are booked only on request. The int32_t overloads address rows by
  // position, so reordering changes what an index means. The text lists start empty.
  structures = {
      {TypeNoti::Repeat, "channel_repeat", 1440, true, {}},
      {TypeNoti::OnceTime, "channel_event", 120, false, {}},
      {TypeNoti::OnceTime, "channel_noti", 120, false, {}},
  };
}

void NotificationConsole::Fields(engine::FieldTable<NotificationConsole>& t) {
  t.Field("structures", &NotificationConsole::structures);
}

void NotificationConsole::RegisterEnums(engine::ComponentRegistry& registry) {
  registry.Enum<TypeNoti>({{"OnceTime", TypeNoti::OnceTime}, {"Repeat", TypeNoti::Repeat}});
}

GameNotificationsManager* NotificationConsole::Manager() {
  // Looked up on first need and kept; while none is found, each call searches again.
  if (!_manager) _manager = GetComponent<GameNotificationsManager>();
  return _manager.get();
}

void NotificationConsole::Start() { StartCoroutine(Prepare()); }

engine::Coroutine NotificationConsole::Prepare() {
  // Emptied first so that a second run does not register each channel twice.
  _channels.clear();
  for (const NotificationStuctureData& s : structures) {
    if (s.type == TypeNoti::Repeat) _channels.emplace_back(s.chanel, "Nova", "Daily Newsletter");
    else _channels.emplace_back(s.chanel, "Cygnus", "Newsletter Announcement");
  }
  // Held as a Ref, not a raw pointer, because the manager may be destroyed while this coroutine is
  // suspended.
  engine::Ref<GameNotificationsManager> manager = Manager();
  if (!manager) {
    engine::Log::Warning("NotificationConsole on '" + gameObject()->name() +
                         "' has no GameNotificationsManager beside it; no reminders are scheduled");
    co_return;
  }
  manager->Initialize(_channels);
  // Also true once the manager is gone, otherwise the wait would never end; that is why the
  // pointer is tested again afterwards.
  auto ready = [manager] { return !manager || manager->Initialized(); };
  co_await engine::WaitUntil(ready);
  if (GameNotificationsManager* m = manager.get()) {
    m->CancelAllNotifications();
    m->DismissAllNotifications();
  }
}

void NotificationConsole::OnEnable() {
  if (GameNotificationsManager* m = Manager()) {
    m->LocalNotificationDelivered += engine::Action<const PendingNotification&>::Bind(this, &NotificationConsole::OnDelivered);
    m->LocalNotificationExpired += engine::Action<const PendingNotification&>::Bind(this, &NotificationConsole::OnExpired);
  }
}

void NotificationConsole::OnDisable() {
  // Uses the stored reference without a lookup: if none was ever found, nothing was hooked.
  if (GameNotificationsManager* m = _manager.get()) {
    m->LocalNotificationDelivered -= engine::Action<const PendingNotification&>::Bind(this, &NotificationConsole::OnDelivered);
    m->LocalNotificationExpired -= engine::Action<const PendingNotification&>::Bind(this, &NotificationConsole::OnExpired);
  }
}

void NotificationConsole::ClearAll() {
  GameNotificationsManager* m = Manager();
  if (!m) return;
  m->CancelAllNotifications();
  m->DismissAllNotifications();
}

void NotificationConsole::OnApplicationFocus(bool focused) {
  GameNotificationsManager* m = Manager();
  if (!m || !m->Initialized()) return;
  // Clearing comes before booking, or it would wipe the new reminders. It also makes repeats
  // harmless: when losing focus is followed by a pause, the second call removes the first batch
  // and books it afresh instead of doubling it.
  ClearAll();
  if (focused) {
    StartCoroutine(WaitEndOfFrame());
    return;
  }
  UpdateDeliveryTime();
  // Raised last, so reminders added by listeners survive the clearing above.
  onUpdateDeliveryTime();
}

void NotificationConsole::OnApplicationPause(bool paused) {
  GameNotificationsManager* m = Manager();
  if (!m || !m->Initialized()) return;
  ClearAll();
  // A resume ends here, with everything cleared and nothing booked.
  if (!paused) return;
  UpdateDeliveryTime();
  onUpdateDeliveryTime();
}

engine::Coroutine NotificationConsole::WaitEndOfFrame() { co_await engine::WaitForEndOfFrame(); }

NotificationData NotificationConsole::RandomText(const NotificationStuctureData& s) {
  // Without texts the result has an empty title and message, and the callers still schedule it.
  // Returning early also keeps the index below from being taken on an empty list.
  if (s.datas.empty()) return {};
  const int32_t n = static_cast<int32_t>(s.datas.size());
  return s.datas[static_cast<std::size_t>(engine::Random::Range(0, n - 1))];
}

void NotificationConsole::Schedule(const NotificationStuctureData& s, const NotificationData& text, int32_t minutes) {
  const engine::DateTime now = engine::DateTime::Now();
  // Whole seconds: the fraction of the current second is dropped.
  const int64_t ticks = now.AddMinutes(minutes).Ticks();
  // There are 10,000,000 ticks in a second, so the remainder is the fraction: 12:00:00.75 plus 120
  // minutes becomes 14:00:00.
  const engine::DateTime delivery(ticks - ticks % 10000000, engine::DateTimeKind::Local);
  std::optional<int64_t> repeat;
  // The interval is in seconds and equals the first delay: 1440 minutes repeat every 86400 s. The
  // cast comes before the multiplication so that it is done in 64 bits.
  if (s.type == TypeNoti::Repeat) repeat = static_cast<int64_t>(minutes) * 60;
  SendNotification(text.title, text.message, delivery, std::nullopt, false, s.chanel, "icon_0", "icon_1", repeat);
}

void NotificationConsole::UpdateDeliveryTime() {
  for (const NotificationStuctureData& s : structures)
    if (s.autoSchedule) Schedule(s, RandomText(s), s.minute);
}

void NotificationConsole::UpdateDeliveryTimeBy(const std::string& id, int32_t customTimeSchedule) {
  for (std::size_t i = 0; i < structures.size(); ++i) {
    if (structures[i].chanel != id) continue;
    // The first matching row ends the search, even when the overload then skips it for being
    // automatic; a later row on the same channel is not tried.
    UpdateDeliveryTimeBy(static_cast<int32_t>(i), customTimeSchedule);
    return;
  }
  engine::Log::Warning("id: " + id + " not exist! please check again!");
}

void NotificationConsole::UpdateDeliveryTimeBy(int32_t index, int32_t customTimeSchedule) {
  if (index < 0 || static_cast<std::size_t>(index) >= structures.size()) return;
  const NotificationStuctureData& s = structures[static_cast<std::size_t>(index)];
  // Automatic rows are already booked by UpdateDeliveryTime, so booking them here would give two
  // reminders.
  if (s.autoSchedule) return;
  // Only -1 selects the row's own minutes; other values, 0 included, are used as given.
  Schedule(s, RandomText(s), customTimeSchedule == -1 ? s.minute : customTimeSchedule);
}

void NotificationConsole::UpdateDeliveryTimeByIncremental(const std::string& id, int32_t indexData,
                                                          int32_t customTimeSchedule) {
  for (std::size_t i = 0; i < structures.size(); ++i) {
    if (structures[i].chanel != id) continue;
    UpdateDeliveryTimeByIncremental(static_cast<int32_t>(i), indexData, customTimeSchedule);
    return;
  }
  engine::Log::Warning("id: " + id + " not exist! please check again!");
}

void NotificationConsole::UpdateDeliveryTimeByIncremental(int32_t index, int32_t indexData, int32_t customTimeSchedule) {
  if (index < 0 || static_cast<std::size_t>(index) >= structures.size()) return;
  const NotificationStuctureData& s = structures[static_cast<std::size_t>(index)];
  if (s.autoSchedule) return;
  // Checked against this row's own texts, so an index valid for one channel may be out of range
  // for another.
  if (indexData < 0 || static_cast<std::size_t>(indexData) >= s.datas.size()) return;
  Schedule(s, s.datas[static_cast<std::size_t>(indexData)], customTimeSchedule == -1 ? s.minute : customTimeSchedule);
}

void NotificationConsole::SendNotification(const std::string& title, const std::string& body,
                                           engine::DateTime deliveryTime, std::optional<int32_t> badgeNumber,
                                           bool reschedule, const std::string& channelId, const std::string& smallIcon,
                                           const std::string& largeIcon, std::optional<int64_t> timeRepeatAt) {
  GameNotificationsManager* m = Manager();
  if (!m) return;
  std::optional<GameNotification> made = m->CreateNotification();
  // The manager may hand back no notification, in which case nothing is scheduled.
  if (!made) return;
  GameNotification& n = *made;
  n.Title = title;
  n.Body = body;
  // Ties the notification to a channel by its id, which should be one registered in Prepare.
  n.Group = channelId;
  // Optional values are written only when given; otherwise the created notification keeps what it
  // came with.
  if (timeRepeatAt) n.RepeatIntervalSeconds = timeRepeatAt;
  n.DeliveryTime = deliveryTime;
  n.SmallIcon = smallIcon;
  n.LargeIcon = largeIcon;
  if (badgeNumber) n.BadgeNumber = badgeNumber;
  // The flag belongs to the pending record, which exists only after scheduling, so it is set on
  // the returned pointer, and skipped when that is null. `n` has been moved from and must not be
  // read after this.
  if (PendingNotification* pending = m->ScheduleNotification(std::move(n))) pending->Reschedule = reschedule;
}

void NotificationConsole::CancelPendingNotificationItem(const PendingNotification& itemToCancel) {
  // Cancelling works by id, so an item without one is left alone.
  if (GameNotificationsManager* m = Manager(); m && itemToCancel.Notification.Id)
    m->CancelNotification(*itemToCancel.Notification.Id);
}

void NotificationConsole::OnDelivered(const PendingNotification&) { StartCoroutine(WaitEndOfFrame()); }

void NotificationConsole::OnExpired(const PendingNotification&) {}

}  // namespace Bramble::Notification
