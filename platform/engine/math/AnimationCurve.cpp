/*
 * Keeps a list of keys in time order and evaluates a smooth curve through them. The binary
 * searches in AddKey and Evaluate rely on that order, so whatever replaces or moves keys either
 * sorts again or reinserts at the right place. Evaluate first brings an outside time into the
 * keyed range through WrapTime, then finds the two keys around it and blends their values and
 * facing tangents.
 */
#include "platform/engine/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/engine/math/Mathf.h"

namespace engine {

namespace {

bool ByTime(const Keyframe& a, const Keyframe& b) { return a.time() < b.time(); }

// Keys at the same time give slope 0 instead of a division by zero.
float Slope(const Keyframe& from, const Keyframe& to) {
  const float dt = to.time() - from.time();
  return dt != 0.0f ? (to.value() - from.value()) / dt : 0.0f;
}

}  // namespace

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) : keys_(keys) { Sort(); }

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) { Sort(); }

void AnimationCurve::keys(std::vector<Keyframe> keys) {
  keys_ = std::move(keys);
  Sort();
}

// Stable, so keys that share a time stay in the order given; unlike AddKey, this path does not
// drop duplicates.
void AnimationCurve::Sort() { std::stable_sort(keys_.begin(), keys_.end(), ByTime); }

void AnimationCurve::CheckIndex(int32_t index) const {
  if (index < 0 || index >= length())
    throw std::out_of_range("Key index " + std::to_string(index) + " is out of range for a curve of " +
                            std::to_string(length()) + " keys");
}

const Keyframe& AnimationCurve::operator[](int32_t index) const {
  CheckIndex(index);
  return keys_[static_cast<size_t>(index)];
}

int32_t AnimationCurve::AddKey(Keyframe key) {
  // lower_bound finds the first key not earlier than the new one, so a key with the same time can
  // only be at this spot.
  const auto at = std::lower_bound(keys_.begin(), keys_.end(), key, ByTime);
  if (at != keys_.end() && at->time() == key.time()) return -1;
  const auto index = at - keys_.begin();
  keys_.insert(at, key);
  return static_cast<int32_t>(index);
}

int32_t AnimationCurve::AddKey(float time, float value) {
  const int32_t index = AddKey(Keyframe(time, value));
  if (index >= 0) SmoothTangents(index, 0.0f);
  return index;
}

int32_t AnimationCurve::MoveKey(int32_t index, Keyframe key) {
  CheckIndex(index);
  for (int32_t i = 0; i < length(); ++i) {
    if (i != index && keys_[static_cast<size_t>(i)].time() == key.time()) {
      key.time(keys_[static_cast<size_t>(index)].time());
      break;
    }
  }
  // Erasing and adding again keeps the time order, so the index can change: with keys at 0, 1 and
  // 2, moving key 0 to 1.5 returns 1.
  keys_.erase(keys_.begin() + index);
  return AddKey(key);
}

void AnimationCurve::RemoveKey(int32_t index) {
  CheckIndex(index);
  keys_.erase(keys_.begin() + index);
}

void AnimationCurve::SmoothTangents(int32_t index, float weight) {
  CheckIndex(index);
  auto& key = keys_[static_cast<size_t>(index)];
  const bool hasPrevious = index > 0;
  const bool hasNext = index + 1 < length();
  float tangent = 0.0f;
  if (hasPrevious && hasNext) {
    const float in = Slope(keys_[static_cast<size_t>(index - 1)], key);
    const float out = Slope(key, keys_[static_cast<size_t>(index + 1)]);
    // With slopes 2 in and 4 out, weight 0.5 gives 0.75 * 2 + 0.25 * 4 = 2.5.
    tangent = (1.0f + weight) * 0.5f * in + (1.0f - weight) * 0.5f * out;
  } else if (hasPrevious) {
    tangent = Slope(keys_[static_cast<size_t>(index - 1)], key);
  } else if (hasNext) {
    tangent = Slope(key, keys_[static_cast<size_t>(index + 1)]);
  }
  key.inTangent(tangent);
  key.outTangent(tangent);
}

float AnimationCurve::WrapTime(float time) const {
  const float first = keys_.front().time();
  const float last = keys_.back().time();
  const float span = last - first;
  const WrapMode mode = time < first ? preWrapMode_ : postWrapMode_;
  // An infinite time has no place in a cycle; it holds the end like clamping does.
  if (span > 0.0f && std::isfinite(time)) {
    if (mode == WrapMode::Loop) return first + Mathf::Repeat(time - first, span);
    if (mode == WrapMode::PingPong) return first + Mathf::PingPong(time - first, span);
  }
  return time < first ? first : last;
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0.0f;
  if (keys_.size() == 1) return keys_.front().value();
  // NaN fails every comparison below, so upper_bound would return end() and reading *next would be
  // invalid.
  if (std::isnan(time)) return time;
  if (time < keys_.front().time() || time > keys_.back().time()) time = WrapTime(time);
  // Leaves only times before the last key, so upper_bound is sure to find a later one.
  if (time >= keys_.back().time()) return keys_.back().value();

  // The segment [k0, k1] with k0.time <= time < k1.time.
  const auto next =
      std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Keyframe& k) { return t < k.time(); });
  const Keyframe& k1 = *next;
  const Keyframe& k0 = *(next - 1);
  const float dt = k1.time() - k0.time();
  // Tangents are per unit of time while s runs from 0 to 1 over the segment, hence the scaling by
  // dt.
  const float m0 = k0.outTangent() * dt;
  const float m1 = k1.inTangent() * dt;
  if (!std::isfinite(m0) || !std::isfinite(m1)) return k0.value();  // step: hold the left value

  const float s = (time - k0.time()) / dt;
  const float s2 = s * s;
  const float s3 = s2 * s;
  // Halfway (s = 0.5) the four weights are 0.5, 0.125, 0.5 and -0.125, so flat tangents give the
  // mean of both values.
  return (2.0f * s3 - 3.0f * s2 + 1.0f) * k0.value() + (s3 - 2.0f * s2 + s) * m0 +
         (-2.0f * s3 + 3.0f * s2) * k1.value() + (s3 - s2) * m1;
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  if (timeStart == timeEnd) return AnimationCurve{Keyframe(timeStart, valueStart)};
  // Both tangents facing the segment equal its slope, which reduces the cubic to a straight line;
  // Evaluate does not read the outer two.
  const float tangent = (valueEnd - valueStart) / (timeEnd - timeStart);
  return AnimationCurve{Keyframe(timeStart, valueStart, 0.0f, tangent), Keyframe(timeEnd, valueEnd, tangent, 0.0f)};
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  if (timeStart == timeEnd) return AnimationCurve{Keyframe(timeStart, valueStart)};
  return AnimationCurve{Keyframe(timeStart, valueStart, 0.0f, 0.0f), Keyframe(timeEnd, valueEnd, 0.0f, 0.0f)};
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
  return Linear(timeStart, value, timeEnd, value);
}

}  // namespace engine
