// TimeBank: the piggy bank's timer. So far only the listener the menu sets for the moment the bank
// is found full; the countdown itself comes with the piggy bank.
#pragma once

#include <functional>

#include "data/Singleton.h"
#include "platform/engine/assets/ComponentRegistry.h"

namespace Pellar_Tavlin::Data {

class TimeBank : public Pattern::Singleton<TimeBank> {
 public:
  // Run when the timer finds the bank full; a single listener, replaced by each assignment.
  std::function<void()> ActionFullBank;

  static void Fields(engine::FieldTable<TimeBank>& t) { t.Field("dontDestroy", &TimeBank::dontDestroy); }

  // Tells the listener the bank is full (nothing without one).
  void NotifyFullBank() {
    if (ActionFullBank) ActionFullBank();
  }
};

}  // namespace Pellar_Tavlin::Data
