#include "live/TimeBank.h"

#include "services/NotificationByTime.h"

namespace Pellar_Tavlin::Control {

double TimeBank::TimeCountRemaindCache() const {
  Data::PigBankData& data = Data::PigBankData::Instance();
  const double income = data.IncomeOnSecond();
  if (income <= 0) return 0;
  const double elapsed = static_cast<double>(engine::DateTime::Now().Ticks() - data.TimeClaim().Ticks()) / 1e7;
  return (data.CoinMax() - elapsed * income) / income;
}

void TimeBank::InstallReminderSource() {
  Bramble::Notification::NotificationByTime::SetBankSource([]() -> std::optional<double> {
    TimeBank* bank = Instance();
    if (!bank->IsBought()) return std::nullopt;
    return bank->IsHasInternet() ? bank->TimeCountRemaind() : bank->TimeCountRemaindCache();
  });
}

}  // namespace Pellar_Tavlin::Control
