// TimeRemaind: a countdown label. While it is enabled a routine on game time writes the seconds
// left into the label and takes one off, once a second; once the count has shown 0 it stops
// changing (a negative count writes nothing at all). Disabling stops the routine, enabling starts
// it again from the count it had.
#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/ui/Label.h"

namespace Pellar_Tavlin::UI {

class TimeRemaind : public engine::Behaviour {
 public:
  engine::Ref<engine::Label> txtTime;
  int32_t timeCurrent = 0;  // seconds left

  static void Fields(engine::FieldTable<TimeRemaind>& t);

  void OnEnable() override;
  void OnDisable() override;

  // The seconds left. An enabled countdown restarts from them: it shows them at once and the next
  // second a second later (so a screen set up after it was shown never flashes the old count).
  void UpdateTime(int32_t t);

  // "01d 01h" from a day on, "01h 00m" from an hour on, "59m 59s" below that; 0 or less reads as
  // "00m 00s".
  static std::string ConvertTimeToString(int32_t seconds);

 private:
  engine::Coroutine CountDown();
  engine::CoroutineHandle _routine;
};

}  // namespace Pellar_Tavlin::UI
