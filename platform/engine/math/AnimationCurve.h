// Keyframed float curves (tweaked animation and difficulty settings): cubic Hermite between keys,
// step segments from infinite tangents, and clamp / loop / ping-pong outside the keyed range.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace engine {

// Once, Clamp, ClampForever and Default all hold the end value.
enum class WrapMode : int32_t {
  Default = 0,
  Once = 1,
  Clamp = 1,
  Loop = 2,
  PingPong = 4,
  ClampForever = 8,
};

// One key. Tangents are slopes (value per unit of time); an infinite tangent makes the segment a step.
class Keyframe {
 public:
  constexpr Keyframe() = default;
  constexpr Keyframe(float time, float value) : time_(time), value_(value) {}
  constexpr Keyframe(float time, float value, float inTangent, float outTangent)
      : time_(time), value_(value), inTangent_(inTangent), outTangent_(outTangent) {}

  constexpr float time() const { return time_; }
  void time(float v) { time_ = v; }
  constexpr float value() const { return value_; }
  void value(float v) { value_ = v; }
  constexpr float inTangent() const { return inTangent_; }
  void inTangent(float v) { inTangent_ = v; }
  constexpr float outTangent() const { return outTangent_; }
  void outTangent(float v) { outTangent_ = v; }

 private:
  float time_ = 0.0f;
  float value_ = 0.0f;
  float inTangent_ = 0.0f;
  float outTangent_ = 0.0f;
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  // Keys are sorted by time.
  AnimationCurve(std::initializer_list<Keyframe> keys);
  explicit AnimationCurve(std::vector<Keyframe> keys);

  // The keys, sorted by time.
  const std::vector<Keyframe>& keys() const { return keys_; }
  void keys(std::vector<Keyframe> keys);
  int32_t length() const { return static_cast<int32_t>(keys_.size()); }
  // Checked: std::out_of_range for a bad index.
  const Keyframe& operator[](int32_t index) const;

  WrapMode preWrapMode() const { return preWrapMode_; }
  void preWrapMode(WrapMode mode) { preWrapMode_ = mode; }
  WrapMode postWrapMode() const { return postWrapMode_; }
  void postWrapMode(WrapMode mode) { postWrapMode_ = mode; }

  // Inserts the key in time order and returns its index; -1 (nothing added) when a key already has
  // that time.
  int32_t AddKey(Keyframe key);
  // Same, with smooth tangents computed from the neighbours.
  int32_t AddKey(float time, float value);
  // Replaces the key at index and returns its new index. When another key already sits at key's time,
  // the old time is kept (dragging a key onto another one does not merge them).
  int32_t MoveKey(int32_t index, Keyframe key);
  void RemoveKey(int32_t index);
  // Sets both tangents of the key to a blend of the slopes to its neighbours: weight 0 averages them,
  // 1 takes the incoming slope, -1 the outgoing one.
  void SmoothTangents(int32_t index, float weight);

  // 0 with no keys, the key's value with one; otherwise Hermite between the keys around time, after
  // applying the wrap mode of the side time falls outside of. NaN gives NaN.
  float Evaluate(float time) const;

  static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
  // Flat tangents at both ends (slow in, slow out).
  static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
  static AnimationCurve Constant(float timeStart, float timeEnd, float value);

 private:
  void CheckIndex(int32_t index) const;
  void Sort();
  float WrapTime(float time) const;

  std::vector<Keyframe> keys_;
  WrapMode preWrapMode_ = WrapMode::ClampForever;
  WrapMode postWrapMode_ = WrapMode::ClampForever;
};

}  // namespace engine
