#include "live/TimeBank.h"

namespace Pellar_Tavlin::Control {

double TimeBank::TimeCountRemaindCache() const {
  Data::PigBankData& data = Data::PigBankData::Instance();
  const double income = data.IncomeOnSecond();
  if (income <= 0) return 0;
  const double elapsed = static_cast<double>(engine::DateTime::Now().Ticks() - data.TimeClaim().Ticks()) / 1e7;
  return (data.CoinMax() - elapsed * income) / income;
}

}  // namespace Pellar_Tavlin::Control
