// TimeBank: the piggy bank's clock. It fetches the internet time through the time service, credits
// the coins earned since the last claim (the catch-up), then adds one second's income every second
// of game time, announcing the tick on which the bank becomes full. The reminder reads the seconds
// until the bank is full from it: the live count with the internet time, else an estimate from the
// device clock.
//
// One accrual loop runs per bank however often the time is asked for, and requests that overlap
// share one pair of waits, so they end in one catch-up.
#pragma once

#include <functional>

#include "data/Singleton.h"
#include "data/TimeManager.h"
#include "live/PigBankData.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/object/Coroutine.h"
#include "platform/engine/system/DateTime.h"

namespace Pellar_Tavlin::Control {

class TimeBank : public Pattern::Singleton<TimeBank> {
 public:
  engine::Ref<TimeManager> timeManager;
  double timeCountOffline = 0;  // seconds from the claim to the fetched time at the last catch-up
  double timeCountRemaind = 0;  // seconds until the bank is full, kept by the running loop
  bool isUpdateTime = false;    // the accrual loop has been started
  bool isHasInternet = false;
  bool isError = false;
  // Several listeners at once (the menu's badge and the open bank screen), each removing only itself.
  engine::Action<> ActionUpdate;    // after every tick
  engine::Action<> ActionFullBank;  // on the tick on which the bank becomes full

  static void Fields(engine::FieldTable<TimeBank>& t) { t.Field("dontDestroy", &TimeBank::dontDestroy); }

  // The bank asset, read afresh on every call (it is the process's single catalogue).
  static Data::PigBankData& Data() { return Data::PigBankData::Instance(); }
  bool IsBought() const { return Data().IsBought(); }
  bool IsHasInternet() const { return isHasInternet; }
  bool IsUpdateTime() const { return isUpdateTime; }
  bool IsError() const { return isError; }
  double TimeCountRemaind() const { return timeCountRemaind; }
  // The last fetched internet time; the minimum date without a time service.
  engine::DateTime TimeCurrent() const;

  // Takes the time service (the single TimeManager).
  void Init();
  void Start() override;
  // With the internet time: the catch-up at once. Otherwise asks the time service and waits, on
  // two independent waits, for its success (the catch-up follows) and for its error (IsError).
  // A request while the waits of an earlier one are pending adds no waits of its own.
  void RequestTime();
  // The catch-up: the coins earned from the claim time to the fetched time (a claim time ahead of
  // it gives a negative count), at most the capacity. Then the accrual loop, unless it runs.
  void StartUpdateTime();
  // Empties the bank: no coins, claimed at the last fetched internet time.
  void Refresh();
  // (capacity - income x seconds since the claim, device time) / income; negative once it would be
  // full, 0 while no bank earns.
  double TimeCountRemaindCache() const;
  // Tells the bank reminder the seconds until the bank is full: the live value with the internet
  // time, else the estimate; none while no bank is owned.
  static void InstallReminderSource();

 private:
  // One step of the loop: a second's income while owned and not full, the full announcement, the
  // remaining seconds, then ActionUpdate.
  void Tick();
  engine::Coroutine UpdateLoop();
  engine::Coroutine WaitOnline();
  engine::Coroutine WaitError();
  bool _waitingOnline = false;
  bool _waitingError = false;
};

}  // namespace Pellar_Tavlin::Control
