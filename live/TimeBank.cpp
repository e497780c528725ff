/*
 * Turns elapsed time into piggy bank coins. Start requests the time, WaitOnline polls until it
 * arrives, and StartUpdateTime computes the balance and launches the loop that calls Tick each
 * second. The balance lives in the shared PigBankData, while this object keeps the wait flags and
 * countdown.
 */
#include "live/TimeBank.h"

#include <algorithm>

#include "services/NotificationByTime.h"

namespace Pellar_Tavlin::Control {

using engine::DateTime;

void TimeBank::Init() { timeManager = TimeManager::Instance(); }

void TimeBank::Start() {
  Init();
  isHasInternet = false;
  RequestTime();
}

DateTime TimeBank::TimeCurrent() const {
  TimeManager* tm = timeManager.get();
  return tm ? tm->TimeCurrentDay() : DateTime::MinValue();
}

void TimeBank::RequestTime() {
  if (isHasInternet) {
    StartUpdateTime();
    return;
  }
  if (!timeManager) Init();
  if (TimeManager* tm = timeManager.get()) tm->RequestTime();
  if (!_waitingOnline) {
    // Raised before the coroutine starts: a wait that finished at once would clear it, and setting
    // it afterwards would block later waits.
    _waitingOnline = true;
    StartCoroutine(WaitOnline());
  }
  if (!_waitingError) {
    _waitingError = true;
    StartCoroutine(WaitError());
  }
}

engine::Coroutine TimeBank::WaitOnline() {
  engine::Ref<TimeBank> self(this);
  for (;;) {
    TimeBank* me = self.get();
    if (!me) co_return;
    TimeManager* tm = me->timeManager.get();
    if (tm && tm->IsLoadSuccess()) break;
    co_await engine::WaitForNextFrame{};
  }
  // Nothing suspends between the loop's break and this line, so the bank still exists here.
  TimeBank* me = self.get();
  me->_waitingOnline = false;
  me->isHasInternet = true;
  me->StartUpdateTime();
}

engine::Coroutine TimeBank::WaitError() {
  engine::Ref<TimeBank> self(this);
  for (;;) {
    TimeBank* me = self.get();
    if (!me) co_return;
    TimeManager* tm = me->timeManager.get();
    if (tm && tm->IsError()) break;
    co_await engine::WaitForNextFrame{};
  }
  TimeBank* me = self.get();
  me->_waitingError = false;
  me->isError = true;
}

void TimeBank::StartUpdateTime() {
  Data::PigBankData& data = Data();
  if (data.IsBought()) {
    const double elapsed = (TimeCurrent() - data.TimeClaim()).TotalSeconds();
    timeCountOffline = elapsed;
    const float coins = static_cast<float>(static_cast<double>(data.IncomeOnSecond()) * elapsed);
    // Replaces the balance instead of adding to it, so a repeated catch-up cannot credit the same
    // seconds twice. With income 2, 60 seconds and capacity 100, 120 becomes 100.
    data.CoinCurrent = std::min(coins, data.CoinMax());
  }
  if (isUpdateTime) return;
  isUpdateTime = true;
  StartCoroutine(UpdateLoop());
}

engine::Coroutine TimeBank::UpdateLoop() {
  engine::Ref<TimeBank> self(this);
  for (;;) {
    TimeBank* me = self.get();
    if (!me) co_return;
    me->Tick();
    co_await engine::WaitForSeconds(1.0f);
  }
}

void TimeBank::Tick() {
  engine::Ref<TimeBank> self(this);
  Data::PigBankData& data = Data();
  if (data.IsBought() && !data.IsFull()) {
    data.CoinCurrent += data.IncomeOnSecond();
    if (data.IsFull()) {
      ActionFullBank();
      // A listener may have destroyed the bank, so members must not be touched before this check.
      // Listeners run ahead of the cap and can see a sum above capacity.
      if (!self) return;
      data.CoinCurrent = data.CoinMax();
    }
    const double income = data.IncomeOnSecond();
    // Capacity 100, 40 coins and income 2 leave 30 seconds; zero income gives 0 instead of a
    // division by zero.
    timeCountRemaind = income > 0 ? (data.CoinMax() - data.CoinCurrent) / income : 0;
  }
  ActionUpdate();
}

void TimeBank::Refresh() {
  Data::PigBankData& data = Data();
  data.CoinCurrent = 0;
  data.TimeClaim(TimeCurrent());
}

double TimeBank::TimeCountRemaindCache() const {
  Data::PigBankData& data = Data();
  const double income = data.IncomeOnSecond();
  if (income <= 0) return 0;
  const double elapsed = (DateTime::Now() - data.TimeClaim()).TotalSeconds();
  // Capacity 100 and income 2 give 30 after 20 seconds, and -10 after 60.
  return (data.CoinMax() - elapsed * income) / income;
}

void TimeBank::InstallReminderSource() {
  Bramble::Notification::NotificationByTime::SetBankSource([]() -> std::optional<double> {
    // Looked up on every call, so the stored callback holds no pointer to an old bank.
    TimeBank* bank = Instance();
    if (!bank->IsBought()) return std::nullopt;
    return bank->IsHasInternet() ? bank->TimeCountRemaind() : bank->TimeCountRemaindCache();
  });
}

}  // namespace Pellar_Tavlin::Control
