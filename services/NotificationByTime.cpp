#include "services/NotificationByTime.h"

#include <algorithm>
#include <cmath>

#include "live/TimeBank.h"

namespace Bramble::Notification {

void NotificationByTime::OnEnable() {
  if (NotificationConsole* c = console.get()) {
    c->onUpdateDeliveryTime += engine::Action<>::Bind(this, &NotificationByTime::SendNotification);
    hooked_ = c;
  }
}

void NotificationByTime::OnDisable() {
  if (NotificationConsole* c = hooked_.get()) c->onUpdateDeliveryTime -= engine::Action<>::Bind(this, &NotificationByTime::SendNotification);
  hooked_ = nullptr;
}

void NotificationByTime::SendNotification() {
  Pellar_Tavlin::Control::TimeBank* bank = Pellar_Tavlin::Control::TimeBank::Instance();
  NotificationConsole* c = console.get();
  if (!c || !bank->IsBought()) return;
  const double seconds = bank->IsHasInternet() ? bank->TimeCountRemaind() : bank->TimeCountRemaindCache();
  // Whole minutes, truncated; a bank full within 3 minutes (or already) is announced in 2.
  const double minutes = std::trunc(seconds / 60.0);
  const int32_t after = minutes < 3 ? 2 : static_cast<int32_t>(std::min(minutes, 1.0e6));
  c->UpdateDeliveryTimeBy("channel_noti", after);
}

}  // namespace Bramble::Notification
