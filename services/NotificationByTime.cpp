/*
 * Asks the installed source how many seconds remain, turns them into whole minutes and books one
 * reminder on the console. Enabling hooks SendNotification to the console's event and disabling
 * unhooks it; the source is shared by all instances.
 */
#include "services/NotificationByTime.h"

#include <algorithm>
#include <cmath>


namespace Bramble::Notification {

namespace {
// A function-local static is built on first use, so a source can be installed even during static
// initialisation.
NotificationByTime::BankSource& Source() {
  static NotificationByTime::BankSource source;
  return source;
}
}  // namespace

void NotificationByTime::SetBankSource(BankSource source) { Source() = std::move(source); }

void NotificationByTime::OnEnable() {
  if (NotificationConsole* c = console.get()) {
    c->onUpdateDeliveryTime += engine::Action<>::Bind(this, &NotificationByTime::SendNotification);
    hooked_ = c;
  }
}

void NotificationByTime::OnDisable() {
  // Unhooks from the console remembered at enable time, since `console` may have been reassigned
  // meanwhile.
  if (NotificationConsole* c = hooked_.get()) c->onUpdateDeliveryTime -= engine::Action<>::Bind(this, &NotificationByTime::SendNotification);
  hooked_ = nullptr;
}

void NotificationByTime::SendNotification() {
  NotificationConsole* c = console.get();
  const BankSource& source = Source();
  // Calling an empty std::function throws, so the source is tested before it is asked.
  if (!c || !source) return;
  const std::optional<double> left = source();
  if (!left) return;
  const double seconds = *left;
  // Whole minutes, truncated; a bank full within 3 minutes (or already) is announced in 2.
  const double minutes = std::trunc(seconds / 60.0);
  // 179 s truncates to 2 and gives 2, 180 s gives 3, 3599 s gives 59. The cap precedes the cast
  // because converting a double outside the int32_t range is undefined.
  const int32_t after = minutes < 3 ? 2 : static_cast<int32_t>(std::min(minutes, 1.0e6));
  // The kind on this channel must not be marked autoSchedule, or the console returns without
  // scheduling.
  c->UpdateDeliveryTimeBy("channel_noti", after);
}

}  // namespace Bramble::Notification
