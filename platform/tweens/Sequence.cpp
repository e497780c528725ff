/*
 * Builds a timeline of tweens and callbacks and plays it by moving a playhead over it. The
 * Sequence methods are thin handles: they look up the live core with Seq, do nothing if there is
 * none, and pass the piece on to Insert, InsertCallback, Shift or Extend. Those keep items sorted
 * and maintain duration, where Append goes, and lastStart, where Join goes. Once playing, Render
 * turns loop and time into a timeline position with Effective, and Move brings the nested tweens
 * there.
 */
#include "platform/tweens/Sequence.h"

#include <algorithm>

#include "platform/engine/system/Log.h"

namespace tweens {
namespace detail {

// The ease bends the whole timeline, so Linear keeps nested tweens at their own pace.
SequenceCore::SequenceCore() { ease = EaseSpec{Ease::Linear}; }

// A nested sequence is locked as well, since its parent took its length into account when it
// joined.
bool SequenceCore::Locked() const { return killed || rendered || parent != nullptr; }

void SequenceCore::Add(Item item) {
  // Sorted by start; pieces with the same start keep the order they were added in.
  auto at = std::upper_bound(items.begin(), items.end(), item.start,
                             [](float s, const Item& i) { return s < i.start; });
  // Read before the item is moved from.
  const float end = item.End();
  items.insert(at, std::move(item));
  duration = std::max(duration, end);
}

bool SequenceCore::Insert(float at, const std::shared_ptr<TweenCore>& tween) {
  if (Locked()) {
    engine::Log::Warning("tweens: a sequence cannot change once it started playing");
    return false;
  }
  if (!tween || tween->killed || tween->parent || tween->rendered) {
    engine::Log::Warning("tweens: only a live tween that has not started can join a sequence");
    return false;
  }
  for (const TweenCore* p = this; p; p = p->parent)
    if (p == tween.get()) {
      engine::Log::Warning("tweens: a sequence cannot contain itself");
      return false;
    }
  // An endless tween has no end to place later pieces after.
  if (tween->Infinite()) {
    engine::Log::Warning("tweens: endless loops inside a sequence play once");
    tween->loops = 1;
  }
  // From here on the sequence drives the tween, not the registry.
  Unregister(tween.get());
  tween->parent = this;
  // Negative times become 0, and so does NaN, because the comparison fails and max returns its
  // first argument.
  at = std::max(0.0f, at);
  lastStart = at;
  Add(Item{at, tween, nullptr});
  return true;
}

bool SequenceCore::InsertCallback(float at, std::function<void()> fn) {
  if (Locked()) {
    engine::Log::Warning("tweens: a sequence cannot change once it started playing");
    return false;
  }
  at = std::max(0.0f, at);
  lastStart = at;
  Add(Item{at, nullptr, std::move(fn)});
  return true;
}

bool SequenceCore::Shift(float span) {
  if (Locked()) {
    engine::Log::Warning("tweens: a sequence cannot change once it started playing");
    return false;
  }
  if (!(span > 0.0f)) return true;
  for (auto& i : items) i.start += span;
  duration += span;
  lastStart += span;
  return true;
}

bool SequenceCore::Extend(float span) {
  if (Locked()) {
    engine::Log::Warning("tweens: a sequence cannot change once it started playing");
    return false;
  }
  // The interval counts as the last piece. With duration 2, adding 1 makes a later Join start at 2
  // and an Append at 3.
  lastStart = duration;
  if (span > 0.0f) duration += span;
  return true;
}

float SequenceCore::Effective(int loop, float local) const {
  if (duration <= 0.0f) return 0.0f;
  float t = local / duration;
  // Odd yoyo passes run backwards: with duration 4 and a linear ease, local time 1 lands on 3.
  if (loopType == LoopType::Yoyo && loop % 2 == 1) t = 1.0f - t;
  // Clamped because Back and Elastic eases leave 0..1, which would put the playhead off the
  // timeline.
  return std::clamp(ease.Evaluate(t), 0.0f, 1.0f) * duration;
}

void SequenceCore::Render(int loop, float local, bool first) {
  if (first) {
    // Below 0, so that callbacks at time 0 count as passed on the first move.
    playhead_ = -1.0f;
    lastLoop_ = 0;
  }
  // If several passes went by in one step, just the one being left and the one being entered are
  // drawn.
  if (loop > lastLoop_) {
    // Finish the pass we were in, then begin the new one where its loop type says.
    Move(playhead_, Effective(lastLoop_, duration));
    // A callback fired by Move can kill the sequence.
    if (killed) return;
    if (loopType == LoopType::Yoyo) {
      Move(playhead_, Effective(loop, 0.0f));
    } else {
      Move(playhead_, 0.0f);  // rewinds what was drawn, last first
      playhead_ = -1.0f;      // so callbacks at 0 fire again
    }
    if (killed) return;
  }
  lastLoop_ = loop;
  Move(playhead_, Effective(loop, local));
}

void SequenceCore::Move(float from, float to) {
  if (to >= from) {
    for (std::size_t i = 0; i < items.size() && !killed; ++i) {
      Item& it = items[i];
      if (!it.tween) {
        // The start is excluded and the end included, so a callback at 1 fires on the move from
        // 0.5 to 1 and not again from 1 to 1.5.
        if (from < it.start && it.start <= to && it.callback) {
          auto fn = it.callback;
          fn();
        }
        continue;
      }
      TweenCore& t = *it.tween;
      if (t.killed) continue;
      const float rel = to - it.start - t.delay;
      if (rel < 0.0f) continue;                      // not reached yet
      if (t.complete && from >= it.End()) continue;  // already drawn at its end
      t.Goto(rel);
    }
  } else {
    // Runs in reverse so that, where tweens share a property, the earliest one writes last and its
    // value stays. Callbacks are skipped when going back.
    for (std::size_t i = items.size(); i-- > 0 && !killed;) {
      Item& it = items[i];
      if (!it.tween) continue;
      TweenCore& t = *it.tween;
      if (t.killed || !t.rendered) continue;
      const float rel = std::max(0.0f, to - it.start - t.delay);
      if (t.position <= rel) continue;  // already there
      t.Goto(rel);
    }
  }
  if (!killed) playhead_ = to;
}

void SequenceCore::OnKilled() {
  // Only marks: a callback of a nested tween may be killing us from inside Move.
  for (auto& i : items) {
    if (i.tween) i.tween->KillSilently();
  }
}

}  // namespace detail

detail::SequenceCore* Sequence::Seq() const { return dynamic_cast<detail::SequenceCore*>(Live()); }

Sequence Sequence::Append(const TweenBase& tween) const {
  if (auto* s = Seq()) s->Insert(s->duration, tween.Shared());
  return *this;
}
Sequence Sequence::Join(const TweenBase& tween) const {
  if (auto* s = Seq()) s->Insert(s->lastStart, tween.Shared());
  return *this;
}
Sequence Sequence::Insert(float atPosition, const TweenBase& tween) const {
  if (auto* s = Seq()) s->Insert(atPosition, tween.Shared());
  return *this;
}
Sequence Sequence::Prepend(const TweenBase& tween) const {
  auto* s = Seq();
  auto t = tween.Shared();
  // Refusals are handled before Shift, so a tween known to be refused does not move the timeline.
  if (!s || !t || s->Locked()) {
    if (s) s->Insert(0.0f, t);  // reports why
    return *this;
  }
  if (t->parent || t->rendered) {
    s->Insert(0.0f, t);
    return *this;
  }
  // An endless tween is measured as one pass, because Insert will cut it to one.
  const float span = t->loops < 0 ? t->delay + t->duration : t->SpanInSequence();
  s->Shift(span);
  s->Insert(0.0f, t);
  return *this;
}
Sequence Sequence::AppendInterval(float interval) const {
  if (auto* s = Seq()) s->Extend(interval);
  return *this;
}
Sequence Sequence::PrependInterval(float interval) const {
  if (auto* s = Seq()) s->Shift(interval);
  return *this;
}
Sequence Sequence::AppendCallback(std::function<void()> callback) const {
  if (auto* s = Seq()) s->InsertCallback(s->duration, std::move(callback));
  return *this;
}
Sequence Sequence::InsertCallback(float atPosition, std::function<void()> callback) const {
  if (auto* s = Seq()) s->InsertCallback(atPosition, std::move(callback));
  return *this;
}
Sequence Sequence::PrependCallback(std::function<void()> callback) const {
  if (auto* s = Seq()) {
    // Restored so that a later Join still lines up with the piece added before this callback.
    const float last = s->lastStart;
    if (s->InsertCallback(0.0f, std::move(callback))) s->lastStart = last;
  }
  return *this;
}

Sequence NewSequence() {
  auto core = std::make_shared<detail::SequenceCore>();
  // The handle takes a weak pointer and does not keep the core alive, so registration happens
  // while the local shared pointer still does.
  detail::Register(core);
  return Sequence(core);
}

}  // namespace tweens
