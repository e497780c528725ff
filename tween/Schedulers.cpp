/*
 * Reads the engine's scaled or unscaled time afresh on every call, for the plain schedulers and
 * for the pausable clocks' running time.
 */
#include "tween/Schedulers.h"

#include "platform/engine/object/Time.h"

namespace Skyloom::UniTween {

float TimeScheduler::Now() const { return engine::Time::time(); }
float UnscaledTimeScheduler::Now() const { return engine::Time::unscaledTime(); }

namespace detail {
float ScaledClock::Read() { return engine::Time::time(); }
float UnscaledClock::Read() { return engine::Time::unscaledTime(); }
}  // namespace detail

}  // namespace Skyloom::UniTween
