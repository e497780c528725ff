// Sequences: one timeline of tweens, intervals and callbacks, placed by append, join, insert and
// prepend, and played, looped, eased and killed as one tween.
#pragma once

#include <functional>
#include <memory>

#include "platform/tweens/Tween.h"

namespace tweens {

// A handle to a sequence. A sequence is built before it starts playing (changes after that are
// refused with a warning); nested tweens are then driven by it and their own controls do nothing.
// Callbacks fire each time the playhead passes their time going forward.
class Sequence : public BasicTween<Sequence> {
 public:
  Sequence() = default;
  explicit Sequence(std::weak_ptr<detail::TweenCore> core) : BasicTween(std::move(core)) {}

  // At the end of the timeline.
  Sequence Append(const TweenBase& tween) const;
  // At the start of the last tween, interval or callback added.
  Sequence Join(const TweenBase& tween) const;
  // At a time of the timeline (which grows to fit).
  Sequence Insert(float atPosition, const TweenBase& tween) const;
  // At the start, moving everything else later.
  Sequence Prepend(const TweenBase& tween) const;
  Sequence AppendInterval(float interval) const;
  Sequence PrependInterval(float interval) const;
  Sequence AppendCallback(std::function<void()> callback) const;
  Sequence InsertCallback(float atPosition, std::function<void()> callback) const;
  // At time 0, moving nothing.
  Sequence PrependCallback(std::function<void()> callback) const;

 private:
  detail::SequenceCore* Seq() const;
};

// A new, empty sequence; it plays from the next tween pass on, like any tween.
Sequence NewSequence();

}  // namespace tweens
