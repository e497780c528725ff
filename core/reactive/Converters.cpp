/*
 * Implements both directions of each converter, the argument type choosing the overload. Text goes
 * through the engine's Try parsers, and a failed parse returns a fixed fallback, so callers cannot
 * tell bad text from text that really holds that value.
 */
#include "core/reactive/Converters.h"

#include "platform/engine/system/NumberText.h"

namespace ExtraReactive::Converters {

std::string TextToIntConverter::From(const int32_t& value) const { return engine::ToString(value); }

int32_t TextToIntConverter::From(const std::string& value) const {
  int32_t result = 0;
  // Both "0" and "abc" end up as 0; the explicit return keeps the result independent of what a
  // failed parse leaves behind.
  if (!engine::TryParseInt(value, result, engine::NumberStyles::Integer)) return 0;
  return result;
}

std::string TextToFloatConverter::From(const float& value) const { return engine::Format("{0}", value); }

float TextToFloatConverter::From(const std::string& value) const {
  float result = 0.0f;
  if (!engine::TryParseFloat(value, result, engine::NumberStyles::Any)) return 0.0f;
  return result;
}

std::string TextToDoubleConverter::From(const double& value) const { return engine::Format("{0}", value); }

double TextToDoubleConverter::From(const std::string& value) const {
  double result = 0.0;
  if (!engine::TryParseDouble(value, result, engine::NumberStyles::Any)) return 0.0;
  return result;
}

double DoubleToFloatConverter::From(const float& value) const { return static_cast<double>(value); }

// Large whole numbers can change: 16777217.0 becomes 16777216.0f, since a float holds 24
// significant bits.
float DoubleToFloatConverter::From(const double& value) const { return static_cast<float>(value); }

// Parts the format leaves out, such as the time of day, cannot be recovered by parsing the text
// back.
std::string TextToDateConverter::From(const engine::DateTime& value) const { return value.ToString(dateFormat_); }

engine::DateTime TextToDateConverter::From(const std::string& value) const {
  engine::DateTime result;
  if (!engine::DateTime::TryParse(value, result)) return engine::DateTime::MinValue();
  return result;
}

std::string TextToTimeSpanConverter::From(const engine::TimeSpan& value) const { return value.ToString(); }

engine::TimeSpan TextToTimeSpanConverter::From(const std::string& value) const {
  engine::TimeSpan result;
  if (!engine::TimeSpan::TryParse(value, result)) return engine::TimeSpan::Zero();
  return result;
}

}  // namespace ExtraReactive::Converters
