// TimeBank: the piggy bank's clock. Only what the bank reminder reads so far: whether the bank is
// owned, whether the internet time has been fetched, the live seconds until the bank is full, and
// the estimate from the stored claim time for use without the internet time.
#pragma once

#include <functional>

#include "data/Singleton.h"
#include "live/PigBankData.h"
#include "platform/engine/assets/ComponentRegistry.h"

namespace Pellar_Tavlin::Control {

class TimeBank : public Pattern::Singleton<TimeBank> {
 public:
  double timeCountRemaind = 0;  // seconds until the bank is full, kept by the running clock
  bool isHasInternet = false;
  std::function<void()> ActionFullBank;

  static void Fields(engine::FieldTable<TimeBank>& t) { t.Field("dontDestroy", &TimeBank::dontDestroy); }

  bool IsBought() const { return Data::PigBankData::Instance().IsBought(); }
  bool IsHasInternet() const { return isHasInternet; }
  double TimeCountRemaind() const { return timeCountRemaind; }
  // (capacity - income x seconds since the claim, device time) / income; negative once it would be
  // full, 0 while no bank earns.
  double TimeCountRemaindCache() const;
  // Tells the bank reminder the seconds until the bank is full: the live value with the internet
  // time, else the estimate; none while no bank is owned.
  static void InstallReminderSource();
};

}  // namespace Pellar_Tavlin::Control
