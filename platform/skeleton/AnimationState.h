// AnimationState: tracks of queued animations that advance with time, fire start, interrupt, end,
// complete (every loop) and timed events, mix from one animation into the next and pose a skeleton.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/object/Action.h"
#include "platform/skeleton/SkeletonData.h"

namespace skeleton {

class Skeleton;
class AnimationState;

// Default mix durations between animations, by animation name.
class AnimationStateData {
 public:
  explicit AnimationStateData(std::shared_ptr<const skeleton::SkeletonData> data = nullptr) : data_(std::move(data)) {}
  const skeleton::SkeletonData* SkeletonData() const { return data_.get(); }
  float DefaultMix() const { return defaultMix_; }
  void DefaultMix(float v) { defaultMix_ = v; }
  void SetMix(const std::string& fromName, const std::string& toName, float duration);
  float GetMix(const skeleton::Animation* from, const skeleton::Animation* to) const;

 private:
  std::shared_ptr<const skeleton::SkeletonData> data_;
  float defaultMix_ = 0.0f;
  std::map<std::pair<std::string, std::string>, float> mixes_;
};

// One animation on a track. Handed out as a raw pointer that stays valid until the state's second
// advance after the entry ended (or was dropped from the queue), so callbacks may keep it that long.
class TrackEntry {
 public:
  using Callback = engine::Action<TrackEntry*>;
  using EventCallback = engine::Action<TrackEntry*, skeleton::Event*>;

  // When playback begins (after any delay), when another entry replaces this one, when it stops
  // being applied (replaced or cleared), when it leaves the queue for good, at the end of every
  // loop, and at each event its playback crosses.
  Callback Start{engine::EventName{"TrackEntry.Start"}}, Interrupt{engine::EventName{"TrackEntry.Interrupt"}},
      End{engine::EventName{"TrackEntry.End"}}, Dispose{engine::EventName{"TrackEntry.Dispose"}},
      Complete{engine::EventName{"TrackEntry.Complete"}};
  EventCallback Event{engine::EventName{"TrackEntry.Event"}};

  const skeleton::Animation* Animation() const { return animation_; }
  int32_t TrackIndex() const { return trackIndex_; }
  bool Loop() const { return loop_; }
  void Loop(bool v) { loop_ = v; }
  // Seconds this entry waits before it plays (queued: the time into the previous entry).
  float Delay() const { return delay_; }
  void Delay(float v) { delay_ = v; }
  // Seconds played so far, scaled by this entry's time scale, counting every loop.
  float TrackTime() const { return trackTime_; }
  void TrackTime(float v) { trackTime_ = v; }
  // The time in the animation that is shown (wrapped for a loop, held at the end otherwise).
  float AnimationTime() const;
  float TimeScale() const { return timeScale_; }
  void TimeScale(float v) { timeScale_ = v; }
  float MixDuration() const { return mixDuration_; }
  void MixDuration(float v) { mixDuration_ = v; }
  float MixTime() const { return mixTime_; }
  // True once playback has reached the end of the animation at least once.
  bool IsComplete() const;
  // The entry queued after this one, or nullptr.
  TrackEntry* Next() const { return next_.get(); }
  // The entry this one is mixing from, or nullptr.
  TrackEntry* MixingFrom() const { return mixingFrom_.get(); }
  bool IsEmptyAnimation() const;
  // True for the entry handed out for an unknown animation name: it is on no track.
  bool StandIn() const { return standIn_; }

 private:
  friend class AnimationState;
  const skeleton::Animation* animation_ = nullptr;
  int32_t trackIndex_ = 0;
  bool loop_ = false;
  float delay_ = 0.0f;
  float trackTime_ = 0.0f;
  float timeScale_ = 1.0f;
  float mixDuration_ = 0.0f;
  float mixTime_ = 0.0f;
  bool started_ = false;   // Start was sent
  bool advanced_ = false;  // events at time 0 were passed
  bool ended_ = false;     // End was sent
  bool standIn_ = false;
  std::shared_ptr<TrackEntry> next_;
  std::shared_ptr<TrackEntry> mixingFrom_;
};

class AnimationState {
 public:
  explicit AnimationState(std::shared_ptr<AnimationStateData> data);
  explicit AnimationState(std::shared_ptr<const SkeletonData> data)
      : AnimationState(std::make_shared<AnimationStateData>(std::move(data))) {}
  ~AnimationState();
  AnimationState(const AnimationState&) = delete;
  AnimationState& operator=(const AnimationState&) = delete;

  AnimationStateData& Data() { return *data_; }
  float TimeScale() const { return timeScale_; }
  void TimeScale(float v) { timeScale_ = v; }

  // Every entry's callbacks, after the entry's own.
  TrackEntry::Callback Start{engine::EventName{"AnimationState.Start"}},
      Interrupt{engine::EventName{"AnimationState.Interrupt"}}, End{engine::EventName{"AnimationState.End"}},
      Dispose{engine::EventName{"AnimationState.Dispose"}}, Complete{engine::EventName{"AnimationState.Complete"}};
  TrackEntry::EventCallback Event{engine::EventName{"AnimationState.Event"}};

  // Plays an animation on a track now, replacing what plays there and dropping its queue. An unknown
  // name is a warning and changes nothing; it returns a stand-in entry on no track (StandIn() true)
  // that callers may set up and subscribe to as usual, though it never plays nor calls back.
  TrackEntry* SetAnimation(int32_t trackIndex, std::string_view animationName, bool loop);
  TrackEntry* SetAnimation(int32_t trackIndex, const skeleton::Animation* animation, bool loop);
  // Queues an animation after the track's last entry. delay > 0: seconds after that entry starts;
  // delay <= 0: when it completes (its next loop end for a loop), earlier by -delay and the mix.
  // On an empty track it plays after delay seconds. An unknown name is treated as by SetAnimation.
  TrackEntry* AddAnimation(int32_t trackIndex, std::string_view animationName, bool loop, float delay);
  TrackEntry* AddAnimation(int32_t trackIndex, const skeleton::Animation* animation, bool loop, float delay);
  // Mixes the track back to the setup pose over mixDuration (an empty animation).
  TrackEntry* SetEmptyAnimation(int32_t trackIndex, float mixDuration);
  TrackEntry* AddEmptyAnimation(int32_t trackIndex, float mixDuration, float delay);
  void SetEmptyAnimations(float mixDuration);
  // Stops a track (End for what played, Dispose for what was queued); the pose stays as it is.
  void ClearTrack(int32_t trackIndex);
  void ClearTracks();

  // The entry playing on a track, or nullptr.
  TrackEntry* GetCurrent(int32_t trackIndex) const;
  std::vector<TrackEntry*> Tracks() const;

  // Advances every track by delta seconds (times the state's and each entry's time scale), starts
  // queued entries that are due and sends the callbacks of what playback crossed.
  void Update(float delta);
  // Poses the skeleton's animated bones and slots for the current times; false when nothing played.
  bool Apply(Skeleton& skeleton) const;

  // The shared empty animation (no timelines, zero duration).
  static const skeleton::Animation* EmptyAnimation();

 private:
  using EntryPtr = std::shared_ptr<TrackEntry>;
  enum class Kind { Start, Interrupt, End, Dispose, Complete, Event };
  struct Note {
    EntryPtr entry;
    Kind kind;
    const skeleton::Event* event;
  };

  EntryPtr NewEntry(int32_t trackIndex, const skeleton::Animation* animation, bool loop, const TrackEntry* last);
  EntryPtr& Track(int32_t trackIndex);
  void SetCurrent(int32_t trackIndex, EntryPtr entry, bool interrupt);
  void BeginIfDue(const EntryPtr& entry);
  void EndEntry(const EntryPtr& entry);
  void DisposeQueue(const EntryPtr& first);
  void Retire(const EntryPtr& entry);
  // The entry returned for an unknown animation name (warned about).
  TrackEntry* StandIn(int32_t trackIndex, std::string_view animationName, bool loop);
  // Queues the events and completions a playback from t0 to t1 (track time) crosses.
  void Cross(const EntryPtr& entry, float t0, float t1);
  void Queue(const EntryPtr& entry, Kind kind, const skeleton::Event* event = nullptr);
  void Drain();
  void ApplyEntry(Skeleton& skeleton, const TrackEntry& entry, float alpha, const TrackEntry* mixingTo,
                  bool toSetup) const;

  std::shared_ptr<AnimationStateData> data_;
  std::vector<EntryPtr> tracks_;
  std::vector<Note> queue_;
  bool draining_ = false;
  float timeScale_ = 1.0f;
  // Ended entries are kept for two advances so that handles held by callbacks stay valid.
  std::vector<EntryPtr> retired_, retiredOld_;
  std::shared_ptr<bool> alive_;
};

}  // namespace skeleton
