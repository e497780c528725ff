// Reactive frame routines: work stepped once per frame in the fixed, update or end-of-frame phase,
// globally (not owned by a behaviour, so hiding an object does not stop them), and ended when
// disposed or when the lifetime they are tied to reports dead. The engine's Runtime calls Step.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/rx/Disposable.h"

namespace rx {

template <class T>
class Observable;

enum class FramePhase { Fixed, Update, EndOfFrame };

class FrameRoutines {
 public:
  using Routine = std::function<bool()>;   // returns false to end
  using Lifetime = std::function<bool()>;  // returns false once the owner is gone

  // Adds routine to phase. It is first stepped at the next Step(phase) that starts after this call,
  // so a routine added during a step waits for the next pass. Before each step its lifetime (when
  // given) is asked; a dead lifetime ends the routine without running it. A routine that throws is
  // reported on stderr and ended. Disposing the handle ends it, also from inside a step.
  static DisposablePtr Add(FramePhase phase, Routine routine, Lifetime alive = {});

  // Runs one pass of phase (the engine calls this at its fixed-routine, update-routine and
  // end-of-frame hooks). A nested Step of the phase already being stepped does nothing.
  static void Step(FramePhase phase);

  // Routines of phase still running.
  static int32_t Count(FramePhase phase);

  // Ends every routine of every phase (between tests).
  static void Reset();

  // Streams of the phases: each subscription counts its own passes from 0, and its first value comes
  // at the next pass of the phase.
  static Observable<int64_t> EveryUpdate();
  static Observable<int64_t> EveryFixedUpdate();
  static Observable<int64_t> EveryEndOfFrame();
  static Observable<int64_t> Every(FramePhase phase);
};

}  // namespace rx
