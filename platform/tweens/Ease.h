// Easing functions of the tween library: the standard set with their usual formulas, evaluated on a
// normalised time, plus name look-ups so eases can be read from data by member name.
#pragma once

#include <cmath>
#include <string_view>

namespace tweens {

enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InElastic, OutElastic, InOutElastic,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
};

// Back eases overshoot by this much unless told otherwise.
inline constexpr float kDefaultOvershoot = 1.70158f;

// The eased value of t (0..1). overshootOrAmplitude is the overshoot of the Back eases and the
// amplitude of the Elastic eases (below 1 reads as 1); period is the Elastic period (0 or less: 0.3,
// or 0.45 for InOutElastic). NaN for overshootOrAmplitude means "the ease's own default" (1.70158 for
// Back, 1 for Elastic). t outside 0..1 is clamped.
float EaseValue(Ease ease, float t, float overshootOrAmplitude = std::nanf(""), float period = 0.0f);

// Member names as written in data ("OutQuad"); false when the name is unknown.
bool TryParseEase(std::string_view name, Ease& out);
std::string_view EaseName(Ease ease);

}  // namespace tweens
