// Gradient: colour keys and alpha keys over 0..1, blended or stepped, as lines, trails and particles
// colour themselves along their length or life.
#pragma once

#include <algorithm>
#include <vector>

#include "platform/engine/math/Color.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/math/Mathf.h"

namespace engine {

enum class GradientMode { Blend = 0, Fixed = 1 };

struct GradientColorKey {
  Color color = Color::white();
  float time = 0.0f;

  GradientColorKey() = default;
  GradientColorKey(Color c, float t) : color(c), time(t) {}
  static void Fields(FieldTable<GradientColorKey>& t) {
    t.Field("color", &GradientColorKey::color).Field("time", &GradientColorKey::time);
  }
};

struct GradientAlphaKey {
  float alpha = 1.0f;
  float time = 0.0f;

  GradientAlphaKey() = default;
  GradientAlphaKey(float a, float t) : alpha(a), time(t) {}
  static void Fields(FieldTable<GradientAlphaKey>& t) {
    t.Field("alpha", &GradientAlphaKey::alpha).Field("time", &GradientAlphaKey::time);
  }
};

class Gradient {
 public:
  // Keys need not be sorted; Evaluate orders them. No keys reads as opaque white.
  std::vector<GradientColorKey> colorKeys{GradientColorKey(Color::white(), 0.0f), GradientColorKey(Color::white(), 1.0f)};
  std::vector<GradientAlphaKey> alphaKeys{GradientAlphaKey(1.0f, 0.0f), GradientAlphaKey(1.0f, 1.0f)};
  GradientMode mode = GradientMode::Blend;

  Gradient() = default;
  // A two-key gradient from one colour (and alpha) to another.
  Gradient(Color from, Color to) { SetFromTo(from, to); }

  void SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas) {
    colorKeys = std::move(colors);
    alphaKeys = std::move(alphas);
  }
  void SetFromTo(Color from, Color to) {
    colorKeys = {GradientColorKey(from, 0.0f), GradientColorKey(to, 1.0f)};
    alphaKeys = {GradientAlphaKey(from.a, 0.0f), GradientAlphaKey(to.a, 1.0f)};
  }

  // The colour at t (clamped to 0..1). Before the first key and after the last the end keys hold.
  Color Evaluate(float t) const {
    t = Mathf::Clamp01(t);
    Color c = Color::white();
    if (!colorKeys.empty()) {
      c = Sample(Sorted(colorKeys), t, [](const GradientColorKey& k) { return k.color; },
                 [](Color a, Color b, float f) { return Color::LerpUnclamped(a, b, f); });
    }
    float a = 1.0f;
    if (!alphaKeys.empty()) {
      a = Sample(Sorted(alphaKeys), t, [](const GradientAlphaKey& k) { return k.alpha; },
                 [](float x, float y, float f) { return x + (y - x) * f; });
    }
    c.a = a;
    return c;
  }

  static void Fields(FieldTable<Gradient>& t) {
    t.Field("colorKeys", &Gradient::colorKeys).Field("alphaKeys", &Gradient::alphaKeys).Field("mode", &Gradient::mode);
  }

 private:
  // Keys in time order; a copy only when they are not sorted already.
  template <class K>
  static std::vector<K> Sorted(const std::vector<K>& keys) {
    auto byTime = [](const K& a, const K& b) { return a.time < b.time; };
    if (std::is_sorted(keys.begin(), keys.end(), byTime)) return keys;
    std::vector<K> out = keys;
    std::stable_sort(out.begin(), out.end(), byTime);
    return out;
  }
  template <class K, class Get, class Mix>
  auto Sample(const std::vector<K>& keys, float t, Get get, Mix mix) const -> decltype(get(keys[0])) {
    if (t <= keys.front().time) return get(keys.front());
    for (std::size_t i = 1; i < keys.size(); ++i) {
      if (t > keys[i].time) continue;
      // Fixed mode holds each key's value up to and including its time.
      if (mode == GradientMode::Fixed) return get(keys[i]);
      float span = keys[i].time - keys[i - 1].time;
      float f = span > 0.0f ? (t - keys[i - 1].time) / span : 1.0f;
      return mix(get(keys[i - 1]), get(keys[i]), f);
    }
    return get(keys.back());
  }
};

}  // namespace engine
