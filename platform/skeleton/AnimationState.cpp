/*
 * Runs animation tracks in two separate steps. Update moves each track's clock, switches to queued
 * entries that are due and collects notes about what playback crossed; Apply then reads the
 * resulting times and writes bone and slot values without changing playback state. Callbacks are
 * not called at the point where something happens: the methods append notes to a shared queue, and
 * Drain delivers them once the tracks are consistent again. A handler may therefore change tracks
 * or even destroy the state. Entries that leave a track are parked for a while, because callers
 * hold plain pointers to them.
 */
#include "platform/skeleton/AnimationState.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/system/Log.h"
#include "platform/engine/math/Mathf.h"
#include "platform/skeleton/Skeleton.h"

namespace skeleton {

using engine::Color;
using engine::Vector2;

namespace {
// Durations up to this count as zero, which keeps the divisions and fmod calls on a duration away
// from a zero divisor.
constexpr float kTinyDuration = 1e-6f;
// A huge step over a short loop sends at most this many loops' worth of callbacks.
constexpr int64_t kMaxLoopsPerStep = 1000;
// Entries that may become current within one advance (a chain of short queued animations).
constexpr int kMaxSwitchesPerStep = 64;
}  // namespace

// -------------------------------------------------------------------------------------------------

void AnimationStateData::SetMix(const std::string& fromName, const std::string& toName, float duration) {
  // The pair is directional: a mix set from A to B says nothing about B to A. Setting the same
  // pair again replaces its duration.
  mixes_[{fromName, toName}] = duration;
}

// Looks the pair up by animation name, so two animations sharing a name share their mixes. A null
// on either side, or a pair with no entry, yields the default mix.
float AnimationStateData::GetMix(const skeleton::Animation* from, const skeleton::Animation* to) const {
  if (from && to) {
    auto it = mixes_.find({from->Name(), to->Name()});
    if (it != mixes_.end()) return it->second;
  }
  return defaultMix_;
}

// -------------------------------------------------------------------------------------------------

float TrackEntry::AnimationTime() const {
  // With a 2 second animation and a track time of 5, a loop shows time 1 and a non-loop holds at
  // 2. A loop at exactly 4 shows time 0, the start of the next round.
  const float d = animation_ ? animation_->Duration() : 0.0f;
  if (d <= kTinyDuration) return 0.0f;
  const float t = std::max(0.0f, trackTime_);
  if (loop_) return std::fmod(t, d);
  return std::min(t, d);
}

// A zero-length animation has no end to reach by time, so it counts as complete after its first
// advance.
bool TrackEntry::IsComplete() const {
  const float d = animation_ ? animation_->Duration() : 0.0f;
  if (d <= kTinyDuration) return advanced_;
  return trackTime_ >= d;
}

bool TrackEntry::IsEmptyAnimation() const { return animation_ == AnimationState::EmptyAnimation(); }

// -------------------------------------------------------------------------------------------------

const skeleton::Animation* AnimationState::EmptyAnimation() {
  // One shared instance for the whole program, which lets IsEmptyAnimation compare pointers
  // instead of names.
  static const skeleton::Animation empty("<empty>", 0.0f);
  return &empty;
}

// A null data argument is replaced by an empty AnimationStateData, so the other methods use data_
// without checking it.
AnimationState::AnimationState(std::shared_ptr<AnimationStateData> data)
    : data_(data ? std::move(data) : std::make_shared<AnimationStateData>()), alive_(std::make_shared<bool>(true)) {}

// Drain and SetEmptyAnimations hold their own reference to this flag, so they can still read it
// after a handler has destroyed the state.
AnimationState::~AnimationState() { *alive_ = false; }

// Grows the list to reach the index, so the caller must have ruled out negative and huge values
// first. The returned reference is invalidated when a later call grows the list.
AnimationState::EntryPtr& AnimationState::Track(int32_t trackIndex) {
  if (static_cast<std::size_t>(trackIndex) >= tracks_.size()) tracks_.resize(static_cast<std::size_t>(trackIndex) + 1);
  return tracks_[static_cast<std::size_t>(trackIndex)];
}

namespace {
bool CheckTrack(int32_t trackIndex) {
  // Tracks are a small dense list; a wild index is a caller's mistake, not a reason to allocate.
  if (trackIndex >= 0 && trackIndex < 1000) return true;
  engine::Log::Error("skeleton track index out of range: " + std::to_string(trackIndex));
  return false;
}
}  // namespace

// The mix duration is fixed here from the entry that will precede this one; with no predecessor it
// is 0 and the entry cuts straight in.
AnimationState::EntryPtr AnimationState::NewEntry(int32_t trackIndex, const skeleton::Animation* animation, bool loop,
                                                  const TrackEntry* last) {
  auto e = std::make_shared<TrackEntry>();
  e->animation_ = animation;
  e->trackIndex_ = trackIndex;
  e->loop_ = loop;
  e->mixDuration_ = last ? data_->GetMix(last->animation_, animation) : 0.0f;
  return e;
}

// Nothing is called yet. The note shares ownership of the entry, so the entry outlives its removal
// from the track until Drain has delivered the note.
void AnimationState::Queue(const EntryPtr& entry, Kind kind, const skeleton::Event* event) {
  queue_.push_back(Note{entry, kind, event});
}

// Keeps the raw pointers given to callers valid: Update moves this list to retiredOld_ on its next
// positive step and releases it on the one after.
void AnimationState::Retire(const EntryPtr& entry) { retired_.push_back(entry); }

TrackEntry* AnimationState::StandIn(int32_t trackIndex, std::string_view animationName, bool loop) {
  const skeleton::SkeletonData* data = data_->SkeletonData();
  engine::Log::Warning("Animation not found: " + std::string(animationName) +
                       (data ? " (skeleton '" + data->Name() + "')" : "") + "; the track keeps what it plays");
  // On no track: it never plays and sends nothing, and lives as long as an ended entry does.
  auto entry = std::make_shared<TrackEntry>();
  entry->animation_ = EmptyAnimation();
  entry->trackIndex_ = trackIndex;
  entry->loop_ = loop;
  // Being marked both started and ended, the entry would be passed over by BeginIfDue, EndEntry
  // and DisposeQueue.
  entry->started_ = entry->ended_ = true;
  entry->standIn_ = true;
  Retire(entry);
  return entry.get();
}

// Safe to repeat: started_ lets Start be queued once. An entry with delay left is picked up again
// by Update when its delay runs out.
void AnimationState::BeginIfDue(const EntryPtr& entry) {
  if (entry->started_ || entry->delay_ > 0.0f) return;
  entry->started_ = true;
  Queue(entry, Kind::Start);
}

// The ended_ flag makes a second call harmless. An entry still fading out underneath is ended
// first, so its End and Dispose notes precede those of this entry. One that was waiting out its
// delay gets Dispose without End.
void AnimationState::EndEntry(const EntryPtr& entry) {
  if (!entry || entry->ended_) return;
  entry->ended_ = true;
  if (entry->mixingFrom_) {
    EndEntry(entry->mixingFrom_);
    entry->mixingFrom_.reset();
  }
  if (entry->started_) Queue(entry, Kind::End);
  Queue(entry, Kind::Dispose);
  Retire(entry);
}

// Queued entries have not started, so they get Dispose and no End. The links between them stay in
// place; the caller drops its own link to the first one.
void AnimationState::DisposeQueue(const EntryPtr& first) {
  for (EntryPtr e = first; e; e = e->next_) {
    if (e->ended_) continue;
    e->ended_ = true;
    Queue(e, Kind::Dispose);
    Retire(e);
  }
}

// Puts the entry on the track and decides between a mix and a cut. The order of notes follows from
// the order of steps: Interrupt for the old entry, its End if it is cut, then Start for the new
// one. The entry's mixDuration_ must be final before this call, since it is read here.
void AnimationState::SetCurrent(int32_t trackIndex, EntryPtr entry, bool interrupt) {
  EntryPtr from = Track(trackIndex);
  Track(trackIndex) = entry;
  if (from) {
    if (interrupt) Queue(from, Kind::Interrupt);
    // One entry mixes out at a time: an older one still fading goes now.
    if (from->mixingFrom_) {
      EndEntry(from->mixingFrom_);
      from->mixingFrom_.reset();
    }
    // Mixing needs an old entry that has really played; otherwise it is ended at once. While
    // mixing, the old entry is owned by the new one, and its End is held back until the mix is
    // over.
    if (entry->mixDuration_ > 0.0f && from->started_) {
      entry->mixingFrom_ = from;
      entry->mixTime_ = 0.0f;
    } else {
      EndEntry(from);
    }
  }
  BeginIfDue(entry);
}

TrackEntry* AnimationState::SetAnimation(int32_t trackIndex, std::string_view animationName, bool loop) {
  const skeleton::SkeletonData* data = data_->SkeletonData();
  const skeleton::Animation* animation = data ? data->FindAnimation(animationName) : nullptr;
  if (!animation) return StandIn(trackIndex, animationName, loop);
  return SetAnimation(trackIndex, animation, loop);
}

// Drops the queue first, then builds the new entry, because its mix duration depends on what is
// left on the track. Drain comes last, so handlers see the new entry already in place.
TrackEntry* AnimationState::SetAnimation(int32_t trackIndex, const skeleton::Animation* animation, bool loop) {
  if (!animation) {
    engine::Log::Error("SetAnimation needs an animation");
    return nullptr;
  }
  if (!CheckTrack(trackIndex)) return nullptr;
  EntryPtr current = Track(trackIndex);
  bool interrupt = true;
  if (current) {
    DisposeQueue(current->next_);
    current->next_.reset();
    if (!current->started_) {
      // Never played: nothing to mix from, it just goes.
      Track(trackIndex) = current->mixingFrom_;
      // Detaching the fading entry before EndEntry matters, as EndEntry would end it too. It
      // returns to the track instead, and the new entry can mix from it; it gets no Interrupt
      // note.
      current->mixingFrom_.reset();
      EndEntry(current);
      current = Track(trackIndex);
      interrupt = false;
    }
  }
  EntryPtr entry = NewEntry(trackIndex, animation, loop, current.get());
  SetCurrent(trackIndex, entry, interrupt);
  Drain();
  return entry.get();
}

TrackEntry* AnimationState::AddAnimation(int32_t trackIndex, std::string_view animationName, bool loop, float delay) {
  const skeleton::SkeletonData* data = data_->SkeletonData();
  const skeleton::Animation* animation = data ? data->FindAnimation(animationName) : nullptr;
  if (!animation) return StandIn(trackIndex, animationName, loop);
  return AddAnimation(trackIndex, animation, loop, delay);
}

TrackEntry* AnimationState::AddAnimation(int32_t trackIndex, const skeleton::Animation* animation, bool loop,
                                         float delay) {
  if (!animation) {
    engine::Log::Error("AddAnimation needs an animation");
    return nullptr;
  }
  if (!CheckTrack(trackIndex)) return nullptr;
  EntryPtr last = Track(trackIndex);
  while (last && last->next_) last = last->next_;
  EntryPtr entry = NewEntry(trackIndex, animation, loop, last.get());
  if (!last) {
    entry->delay_ = std::max(0.0f, delay);
    SetCurrent(trackIndex, entry, true);
  } else {
    // The entry only joins the chain here, even if it is already due; the next Update does the
    // switch.
    last->next_ = entry;
    // Turns a delay relative to the end into a track time of the previous entry. With a length of
    // 2, a mix of 0.2 and a delay of 0, a non-loop at time 0.5 gives 2 - 0.2 = 1.8. A loop at time
    // 5 is in its third round, which ends at 6, giving 5.8.
    if (delay <= 0.0f) {
      const float d = last->animation_->Duration();
      if (d > kTinyDuration) {
        if (last->loop_) delay += d * (1.0f + std::floor(std::max(0.0f, last->trackTime_) / d));
        else delay += std::max(d, last->trackTime_);
        delay -= data_->GetMix(last->animation_, animation);
      } else {
        // A zero-length predecessor has no end to wait for, so the entry becomes due at the
        // current track time and the requested offset is dropped.
        delay = last->trackTime_;
      }
    }
    entry->delay_ = delay;
  }
  Drain();
  return entry.get();
}

TrackEntry* AnimationState::SetEmptyAnimation(int32_t trackIndex, float mixDuration) {
  if (!CheckTrack(trackIndex)) return nullptr;
  EntryPtr current = Track(trackIndex);
  bool interrupt = true;
  if (current) {
    DisposeQueue(current->next_);
    current->next_.reset();
    if (!current->started_) {
      Track(trackIndex) = current->mixingFrom_;
      current->mixingFrom_.reset();
      EndEntry(current);
      // There is no need to reload current as SetAnimation does, since the mix length comes from
      // the argument and not from the previous animation.
      interrupt = false;
    }
  }
  // The mix must be known before the entry replaces the current one.
  EntryPtr entry = NewEntry(trackIndex, EmptyAnimation(), false, nullptr);
  entry->mixDuration_ = std::max(0.0f, mixDuration);
  SetCurrent(trackIndex, entry, interrupt);
  Drain();
  return entry.get();
}

TrackEntry* AnimationState::AddEmptyAnimation(int32_t trackIndex, float mixDuration, float delay) {
  // A delay of 0 or less counts from the previous entry's end, so the fade is moved forward by its
  // own length. After a 2 second non-loop with no mix set, a mixDuration of 0.3 and a delay of 0
  // start it at 1.7.
  if (delay <= 0.0f) delay -= mixDuration;
  TrackEntry* entry = AddAnimation(trackIndex, EmptyAnimation(), false, delay);
  // Replaces the mix AddAnimation looked up. This is in time for a queued entry, because
  // SetCurrent reads the value when the entry takes over; on an empty track there is nothing to
  // mix from.
  if (entry) entry->mixDuration_ = std::max(0.0f, mixDuration);
  return entry;
}

void AnimationState::SetEmptyAnimations(float mixDuration) {
  // Each SetEmptyAnimation call runs handlers that may destroy this state, so the flag is tested
  // before tracks_ is touched again.
  const std::shared_ptr<bool> alive = alive_;
  for (std::size_t i = 0; *alive && i < tracks_.size(); ++i)
    if (tracks_[i]) SetEmptyAnimation(static_cast<int32_t>(i), mixDuration);
}

void AnimationState::ClearTrack(int32_t trackIndex) {
  if (trackIndex < 0 || static_cast<std::size_t>(trackIndex) >= tracks_.size()) return;
  EntryPtr current = tracks_[static_cast<std::size_t>(trackIndex)];
  if (!current) return;
  DisposeQueue(current->next_);
  current->next_.reset();
  // The track is emptied before any handler runs, so a handler can start a new animation on it
  // without having it cleared afterwards.
  tracks_[static_cast<std::size_t>(trackIndex)].reset();
  EndEntry(current);
  Drain();
}

void AnimationState::ClearTracks() {
  const bool wasDraining = draining_;
  draining_ = true;  // one drain for all tracks, after every track is empty
  for (std::size_t i = 0; i < tracks_.size(); ++i) {
    EntryPtr current = tracks_[i];
    if (!current) continue;
    DisposeQueue(current->next_);
    current->next_.reset();
    tracks_[i].reset();
    EndEntry(current);
  }
  // When called from inside a handler the flag was already set: the Drain below returns at once
  // and the outer one, still looping, delivers these notes.
  draining_ = wasDraining;
  Drain();
}

// The entry may still be waiting out its delay. An index outside the list gives nullptr without
// logging.
TrackEntry* AnimationState::GetCurrent(int32_t trackIndex) const {
  if (trackIndex < 0 || static_cast<std::size_t>(trackIndex) >= tracks_.size()) return nullptr;
  return tracks_[static_cast<std::size_t>(trackIndex)].get();
}

// Positions match track indices, so empty tracks appear as nullptr.
std::vector<TrackEntry*> AnimationState::Tracks() const {
  std::vector<TrackEntry*> out;
  for (const EntryPtr& e : tracks_) out.push_back(e.get());
  return out;
}

// -------------------------------------------------------------------------------------------------
// Advancing.
// -------------------------------------------------------------------------------------------------

void AnimationState::Cross(const EntryPtr& entry, float t0, float t1) {
  // Marked even when no time passes, as IsComplete and the inclusive start of the first advance
  // both depend on it.
  const bool first = !entry->advanced_;
  entry->advanced_ = true;
  if (t1 < t0 || (t1 == t0 && !first)) return;
  // The first advance includes its start time, so events at time 0 fire once.
  auto crossed = [&](float t) { return first ? (t >= t0 && t <= t1) : (t > t0 && t <= t1); };
  const skeleton::Animation& a = *entry->animation_;
  const float d = a.Duration();
  // With no length to cross, the events and one Complete are sent on the first advance, even for a
  // looping entry.
  if (d <= kTinyDuration) {
    if (!first) return;
    for (const skeleton::Event& e : a.Events()) Queue(entry, Kind::Event, &e);
    Queue(entry, Kind::Complete);
    return;
  }
  if (!entry->loop_) {
    for (const skeleton::Event& e : a.Events())
      if (crossed(e.Time())) Queue(entry, Kind::Event, &e);
    // Holds for the one step that reaches the end; later steps start at or beyond it and send
    // nothing more.
    if (crossed(d)) Queue(entry, Kind::Complete);
    return;
  }
  // Walks the rounds that the step touches. With length 1, a step from 0.8 to 2.1 and an event at
  // 0.5, round 0 sends Complete at 1.0, round 1 sends the event at 1.5 and Complete at 2.0, and
  // round 2 sends nothing yet.
  int64_t k0 = static_cast<int64_t>(std::floor(std::max(0.0f, t0) / d));
  const int64_t k1 = static_cast<int64_t>(std::floor(t1 / d));
  // When the cap applies, the earliest rounds are skipped and the latest are kept.
  k0 = std::max(k0, k1 - kMaxLoopsPerStep);
  for (int64_t k = k0; k <= k1; ++k) {
    const float base = static_cast<float>(k) * d;
    for (const skeleton::Event& e : a.Events())
      if (crossed(base + e.Time())) Queue(entry, Kind::Event, &e);
    if (crossed(base + d)) Queue(entry, Kind::Complete);
  }
}

void AnimationState::Update(float delta) {
  // Tested before time scaling, so a state paused with a time scale of 0 still releases ended
  // entries, while an Update of 0 seconds does not shorten the life of a handle.
  if (delta > 0.0f) {
    retiredOld_ = std::move(retired_);
    retired_.clear();
  }
  delta *= timeScale_;
  if (delta < 0.0f) delta = 0.0f;
  for (std::size_t i = 0; i < tracks_.size(); ++i) {
    EntryPtr current = tracks_[i];
    if (!current) continue;
    float d = delta;
    // The entry fading out keeps moving so its pose stays alive, but it does not go through Cross
    // and so sends no events or completions.
    if (current->mixingFrom_) current->mixingFrom_->trackTime_ += d * current->mixingFrom_->timeScale_;
    for (int guard = 0; current && guard < kMaxSwitchesPerStep; ++guard) {
      // With 0.3 left to wait and a step of 0.5, the entry starts now and plays the remaining 0.2
      // within this same advance.
      if (current->delay_ > 0.0f) {
        current->delay_ -= d;
        if (current->delay_ > 0.0f) break;
        d = -current->delay_;
        current->delay_ = 0.0f;
        BeginIfDue(current);
      }
      const float scaled = d * std::max(0.0f, current->timeScale_);
      EntryPtr next = current->next_;
      // The next entry's delay is measured on this entry's track time, so this entry's time scale
      // also affects when the switch comes.
      if (next && current->trackTime_ + scaled >= next->delay_) {
        // If the due time already lies behind, the switch happens at the present track time, so
        // playback does not step backwards.
        const float switchAt = std::max(next->delay_, current->trackTime_);
        Cross(current, current->trackTime_, switchAt);
        const float used = switchAt - current->trackTime_;
        // Converts the unused part back to unscaled seconds for the next entry. At time scale 2,
        // track time 0.9, a step of 0.1 and a switch at 1.0, 0.1 of the scaled 0.2 is used and
        // 0.05 seconds are left.
        const float left = current->timeScale_ > 0.0f ? std::max(0.0f, scaled - used) / current->timeScale_ : 0.0f;
        current->trackTime_ = switchAt;
        current->next_.reset();
        // The delay has served its purpose on the previous entry's clock; left positive, it would
        // make BeginIfDue hold the entry back.
        next->delay_ = 0.0f;
        SetCurrent(static_cast<int32_t>(i), next, true);
        current = next;
        d = left;
        continue;
      }
      Cross(current, current->trackTime_, current->trackTime_ + scaled);
      current->trackTime_ += scaled;
      // A finished mix ends on the advance after the one that finished it, so that the pose in
      // between is applied with the old entry fully out.
      if (current->mixingFrom_) {
        if (current->mixTime_ >= current->mixDuration_) {
          EndEntry(current->mixingFrom_);
          current->mixingFrom_.reset();
        } else {
          // The mix runs on the state's time and ignores the entry's own time scale.
          current->mixTime_ += d;
        }
      }
      break;
    }
  }
  Drain();
}

void AnimationState::Drain() {
  // A handler that sets or clears animations ends up here again. Returning keeps callbacks from
  // nesting; its notes are appended and the outer loop reaches them, since it rereads the queue
  // size on every pass.
  if (draining_) return;
  draining_ = true;
  const std::shared_ptr<bool> alive = alive_;
  // Handlers may set animations (which queue more notes) or destroy the owner of this state.
  for (std::size_t i = 0; i < queue_.size(); ++i) {
    // Copied because a handler may append to queue_ and move its storage, or destroy the state;
    // the copy also keeps the entry alive during its callbacks.
    const Note note = queue_[i];
    TrackEntry* e = note.entry.get();
    auto fire = [&](const TrackEntry::Callback& own, const TrackEntry::Callback& all) {
      own(e);
      if (*alive) all(e);
    };
    switch (note.kind) {
      case Kind::Start: fire(e->Start, Start); break;
      case Kind::Interrupt: fire(e->Interrupt, Interrupt); break;
      case Kind::End: fire(e->End, End); break;
      case Kind::Dispose: fire(e->Dispose, Dispose); break;
      case Kind::Complete: fire(e->Complete, Complete); break;
      case Kind::Event: {
        // Handlers get a copy, so the animation's own event stays unchanged. Both handlers share
        // that copy, so the second sees what the first altered.
        skeleton::Event ev = *note.event;
        e->Event(e, &ev);
        if (*alive) Event(e, &ev);
        break;
      }
    }
    // After destruction no member may be touched, not even to reset draining_.
    if (!*alive) return;
  }
  queue_.clear();
  draining_ = false;
}

// -------------------------------------------------------------------------------------------------
// Posing.
// -------------------------------------------------------------------------------------------------

namespace {

float LerpAngleTo(float from, float to, float alpha) {
  // At full weight the target is returned as it is, without going through DeltaAngle.
  if (alpha >= 1.0f) return to;
  return from + engine::Mathf::DeltaAngle(from, to) * alpha;
}

}  // namespace

// Writes just the values this animation has keys for. With toSetup the blend starts from the setup
// pose, which is how a fading entry loses influence; without it the blend starts from the value
// the bone or slot has now, so it layers over what was applied before.
void AnimationState::ApplyEntry(Skeleton& skeleton, const TrackEntry& entry, float alpha, const TrackEntry* mixingTo,
                                bool toSetup) const {
  const skeleton::Animation& a = *entry.animation_;
  const float time = entry.AnimationTime();
  const skeleton::Animation* other = mixingTo ? mixingTo->animation_ : nullptr;
  auto& bones = skeleton.Bones();
  for (const BoneTimeline& tl : a.Bones()) {
    // Timelines for bones this skeleton does not have are skipped.
    if (tl.bone < 0 || static_cast<std::size_t>(tl.bone) >= bones.size()) continue;
    Bone& b = *bones[static_cast<std::size_t>(tl.bone)];
    const BoneData& s = b.Data();
    const BoneTimeline* o = other ? other->FindBoneTimeline(tl.bone) : nullptr;
    // Mixing out, a value the next animation keys starts from this one in full; a value it does not
    // key fades towards the setup pose.
    const bool full = toSetup && o;
    if (!tl.translate.empty()) {
      const Vector2 v = Sample(tl.translate, time);
      // Translation and rotation keys are offsets added to the setup pose and scale keys are
      // factors on it, while colour keys further down replace the setup colour.
      const float tx = s.x + v.x, ty = s.y + v.y;
      const bool keyedThere = o && !o->translate.empty();
      const float bx = toSetup ? s.x : b.X(), by = toSetup ? s.y : b.Y();
      const float k = (full && keyedThere) ? 1.0f : alpha;
      b.X(bx + (tx - bx) * k);
      b.Y(by + (ty - by) * k);
    }
    if (!tl.rotate.empty()) {
      const float target = s.rotation + Sample(tl.rotate, time);
      const bool keyedThere = o && !o->rotate.empty();
      const float k = (full && keyedThere) ? 1.0f : alpha;
      b.Rotation(LerpAngleTo(toSetup ? s.rotation : b.Rotation(), target, k));
    }
    if (!tl.scale.empty()) {
      const Vector2 v = Sample(tl.scale, time);
      const float tx = s.scaleX * v.x, ty = s.scaleY * v.y;
      const bool keyedThere = o && !o->scale.empty();
      const float bx = toSetup ? s.scaleX : b.ScaleX(), by = toSetup ? s.scaleY : b.ScaleY();
      const float k = (full && keyedThere) ? 1.0f : alpha;
      b.ScaleX(bx + (tx - bx) * k);
      b.ScaleY(by + (ty - by) * k);
    }
  }
  auto& slots = skeleton.Slots();
  for (const SlotTimeline& tl : a.Slots()) {
    if (tl.color.empty() || tl.slot < 0 || static_cast<std::size_t>(tl.slot) >= slots.size()) continue;
    Slot& slot = *slots[static_cast<std::size_t>(tl.slot)];
    const SlotTimeline* o = other ? other->FindSlotTimeline(tl.slot) : nullptr;
    const Color target = Sample(tl.color, time);
    const bool keyedThere = o && !o->color.empty();
    const float k = (toSetup && keyedThere) ? 1.0f : alpha;
    const Color base = toSetup ? slot.Data().color : slot.GetColor();
    slot.SetColor(k >= 1.0f ? target : Color::LerpUnclamped(base, target, k));
  }
}

bool AnimationState::Apply(Skeleton& skeleton) const {
  bool applied = false;
  // Tracks are applied in index order, so where two key the same value at full weight, the higher
  // track wins.
  for (const EntryPtr& current : tracks_) {
    if (!current || !current->started_) continue;
    applied = true;
    if (const TrackEntry* from = current->mixingFrom_.get()) {
      // The duration can be changed through its setter during a mix, so 0 is handled here as a
      // finished mix instead of a divisor.
      const float a =
          current->mixDuration_ > 0.0f ? std::min(1.0f, current->mixTime_ / current->mixDuration_) : 1.0f;
      // The old entry must go first, because the new one blends over its result. A quarter into
      // the mix, a value keyed by both is the old value moved 25% towards the new one; a value
      // keyed just by the old entry keeps 75% of its distance from the setup pose.
      ApplyEntry(skeleton, *from, 1.0f - a, current.get(), true);
      ApplyEntry(skeleton, *current, a, nullptr, false);
    } else {
      ApplyEntry(skeleton, *current, 1.0f, nullptr, false);
    }
  }
  return applied;
}

}  // namespace skeleton
