// Value converters that bindings use between text and numbers, dates and time spans, or between
// number types. Each converts both ways through two From overloads; parsing never fails: text that
// does not parse gives the type's zero value.
#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/system/DateTime.h"
#include "platform/engine/system/TimeSpan.h"

namespace ExtraReactive::Converters {

template <class T1, class T2>
class IConverter {
 public:
  virtual ~IConverter() = default;
  virtual T1 From(const T2& value) const = 0;
  virtual T2 From(const T1& value) const = 0;
};

// Converts either way between A and B; both directions are named From, told apart by argument type.
template <class A, class B>
class TwoWayConverter : public IConverter<A, B>, public IConverter<B, A> {};

class TextToIntConverter : public TwoWayConverter<std::string, int32_t> {
 public:
  // Decimal form.
  std::string From(const int32_t& value) const override;
  // Accepts surrounding blanks and a sign; text that is no integer gives 0.
  int32_t From(const std::string& value) const override;
};

class TextToFloatConverter : public TwoWayConverter<std::string, float> {
 public:
  // The general form ("{0}").
  std::string From(const float& value) const override;
  // Decimal point, exponent and thousands separators allowed; 0 when the text does not parse.
  float From(const std::string& value) const override;
};

class TextToDoubleConverter : public TwoWayConverter<std::string, double> {
 public:
  std::string From(const double& value) const override;
  double From(const std::string& value) const override;
};

class DoubleToFloatConverter : public TwoWayConverter<double, float> {
 public:
  // Exact.
  double From(const float& value) const override;
  // Rounded to the nearest float.
  float From(const double& value) const override;
};

class TextToDateConverter : public TwoWayConverter<std::string, engine::DateTime> {
 public:
  explicit TextToDateConverter(std::string dateFormat) : dateFormat_(std::move(dateFormat)) {}

  const std::string& DateFormat() const { return dateFormat_; }
  void DateFormat(std::string value) { dateFormat_ = std::move(value); }

  // Formatted with DateFormat.
  std::string From(const engine::DateTime& value) const override;
  // Any date text the general parse accepts (DateFormat is not used); the earliest date when the
  // text does not parse.
  engine::DateTime From(const std::string& value) const override;

 private:
  std::string dateFormat_;
};

class TextToTimeSpanConverter : public TwoWayConverter<std::string, engine::TimeSpan> {
 public:
  // [-][d.]hh:mm:ss[.fffffff]
  std::string From(const engine::TimeSpan& value) const override;
  // Zero when the text does not parse.
  engine::TimeSpan From(const std::string& value) const override;
};

}  // namespace ExtraReactive::Converters
