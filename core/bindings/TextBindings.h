// Bindings of a text label's text, font size and colour to the caller's values. Text and font size
// only show the caller's value (one-way); colour goes both ways unless told otherwise. Every binding
// ends with the label's scene object. RichTextExtensions and TextExtensions offer the same operations
// on the engine's label (which renders rich text when its richText flag is on).
#pragma once

#include <memory>
#include <string>

#include "core/bindings/BindingLifetime.h"
#include "core/bindings/GenericBindings.h"
#include "core/reactive/Converters.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/system/DateTime.h"
#include "platform/engine/system/TimeSpan.h"
#include "platform/engine/ui/Label.h"

namespace ExtraReactive::Bindings {

namespace detail {

class LabelBindings {
 public:
  using Label = engine::Label;
  using Color = engine::Color;

  static rx::DisposablePtr BindTextTo(Label* input, const rx::ReadOnlyReactiveProperty<std::string>& property,
                                      const Filters<std::string>& filters = {}) {
    return Tie(input, GenericBindings::Bind<std::string>(Text(input).MakeSetter(), property, filters));
  }
  static rx::DisposablePtr BindTextTo(Label* input, const rx::ReactiveProperty<std::string>& property,
                                      const Filters<std::string>& filters = {}) {
    auto a = Text(input);
    return Tie(input, GenericBindings::Bind<std::string>(a.MakeGetter(), a.MakeSetter(), property, BindingTypes::OneWay,
                                                         filters));
  }
  static rx::DisposablePtr BindTextTo(Label* input, const rx::ReactiveProperty<int32_t>& property,
                                      const Filters<std::string>& filters = {}) {
    return BindTextTo<int32_t>(input, property, std::make_shared<Converters::TextToIntConverter>(), filters);
  }
  static rx::DisposablePtr BindTextTo(Label* input, const rx::ReactiveProperty<float>& property,
                                      const Filters<std::string>& filters = {}) {
    return BindTextTo<float>(input, property, std::make_shared<Converters::TextToFloatConverter>(), filters);
  }
  static rx::DisposablePtr BindTextTo(Label* input, const rx::ReactiveProperty<double>& property,
                                      const Filters<std::string>& filters = {}) {
    return BindTextTo<double>(input, property, std::make_shared<Converters::TextToDoubleConverter>(), filters);
  }
  static rx::DisposablePtr BindTextTo(Label* input, const rx::ReactiveProperty<engine::DateTime>& property,
                                      const std::string& dateTimeFormat = "d",
                                      const Filters<std::string>& filters = {}) {
    return BindTextTo<engine::DateTime>(input, property,
                                        std::make_shared<Converters::TextToDateConverter>(dateTimeFormat), filters);
  }
  static rx::DisposablePtr BindTextTo(Label* input, const rx::ReactiveProperty<engine::TimeSpan>& property,
                                      const Filters<std::string>& filters = {}) {
    return BindTextTo<engine::TimeSpan>(input, property, std::make_shared<Converters::TextToTimeSpanConverter>(),
                                        filters);
  }
  template <class T>
  static rx::DisposablePtr BindTextTo(Label* input, const rx::ReactiveProperty<T>& property,
                                      ConverterPtr<std::string, T> converter,
                                      const Filters<std::string>& filters = {}) {
    auto a = Text(input);
    return Tie(input, GenericBindings::Bind<std::string, T>(a.MakeGetter(), a.MakeSetter(), property,
                                                            std::move(converter), BindingTypes::OneWay, filters));
  }
  static rx::DisposablePtr BindTextTo(Label* input, Getter<std::string> getter,
                                      const Filters<std::string>& filters = {}) {
    auto a = Text(input);
    return Tie(input, GenericBindings::Bind<std::string>(a.MakeGetter(), a.MakeSetter(), std::move(getter), nullptr,
                                                         BindingTypes::OneWay, filters));
  }
  template <class T>
  static rx::DisposablePtr BindTextTo(Label* input, Getter<T> getter, ConverterPtr<std::string, T> converter,
                                      const Filters<std::string>& filters = {}) {
    auto a = Text(input);
    return Tie(input, GenericBindings::Bind<std::string, T>(a.MakeGetter(), a.MakeSetter(), std::move(getter), nullptr,
                                                            std::move(converter), BindingTypes::OneWay, filters));
  }

  static rx::DisposablePtr BindFontSizeTo(Label* input, const rx::ReactiveProperty<int32_t>& property,
                                          const Filters<int32_t>& filters = {}) {
    auto a = FontSize(input);
    return Tie(input,
               GenericBindings::Bind<int32_t>(a.MakeGetter(), a.MakeSetter(), property, BindingTypes::OneWay, filters));
  }
  static rx::DisposablePtr BindFontSizeTo(Label* input, const rx::ReadOnlyReactiveProperty<int32_t>& property,
                                          const Filters<int32_t>& filters = {}) {
    return Tie(input, GenericBindings::Bind<int32_t>(FontSize(input).MakeSetter(), property, filters));
  }
  static rx::DisposablePtr BindFontSizeTo(Label* input, Getter<int32_t> getter, const Filters<int32_t>& filters = {}) {
    auto a = FontSize(input);
    return Tie(input, GenericBindings::Bind<int32_t>(a.MakeGetter(), a.MakeSetter(), std::move(getter), nullptr,
                                                     BindingTypes::OneWay, filters));
  }

  static rx::DisposablePtr BindColorTo(Label* input, const rx::ReactiveProperty<Color>& property,
                                       BindingTypes bindingType = BindingTypes::Default,
                                       const Filters<Color>& filters = {}) {
    auto a = Colour(input);
    return Tie(input, GenericBindings::Bind<Color>(a.MakeGetter(), a.MakeSetter(), property, bindingType, filters));
  }
  static rx::DisposablePtr BindColorTo(Label* input, const rx::ReadOnlyReactiveProperty<Color>& property,
                                       const Filters<Color>& filters = {}) {
    return Tie(input, GenericBindings::Bind<Color>(Colour(input).MakeSetter(), property, filters));
  }
  // Two-way without setter throws SetterNotProvidedException; nothing is bound.
  static rx::DisposablePtr BindColorTo(Label* input, Getter<Color> getter, Setter<Color> setter,
                                       BindingTypes bindingType = BindingTypes::Default,
                                       const Filters<Color>& filters = {}) {
    auto a = Colour(input);
    return Tie(input, GenericBindings::Bind<Color>(a.MakeGetter(), a.MakeSetter(), std::move(getter), std::move(setter),
                                                   bindingType, filters));
  }

 private:
  static rx::DisposablePtr Tie(Label* input, rx::DisposablePtr binding) { return TieTo(binding, {OwnerOf(input)}); }
  static Accessor<std::string, Label> Text(Label* input) {
    return Access<std::string, Label>(
        input, [](Label& l) { return l.text(); }, [](Label& l, const std::string& v) { l.text(v); });
  }
  // The label keeps its size as a float; the bound whole size is written as that float.
  static Accessor<int32_t, Label> FontSize(Label* input) {
    return Access<int32_t, Label>(
        input, [](Label& l) { return static_cast<int32_t>(l.fontSize); },
        [](Label& l, const int32_t& v) { l.fontSize = static_cast<float>(v); });
  }
  static Accessor<Color, Label> Colour(Label* input) {
    return Access<Color, Label>(
        input, [](Label& l) { return l.color; }, [](Label& l, const Color& v) { l.color = v; });
  }
};

}  // namespace detail

class RichTextExtensions : public detail::LabelBindings {};
class TextExtensions : public detail::LabelBindings {};

}  // namespace ExtraReactive::Bindings
