// Bindings of an input field's text (as text or as a number, polled each frame so every keystroke
// reaches the caller), its caret colour and the colour of its text label. Each ends with the field's
// scene object; the label colour binding also ends with the label's. RichInputFieldExtensions and
// InputFieldExtensions offer the same operations on the engine's input field.
#pragma once

#include <memory>
#include <string>

#include "core/bindings/BindingLifetime.h"
#include "core/bindings/GenericBindings.h"
#include "core/bindings/TextBindings.h"
#include "core/reactive/Converters.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/Label.h"

namespace ExtraReactive::Bindings::detail {

// Connects an input field's text, caret colour and label colour to caller values. Text goes
// through the accessor made by Text, whose getter and setter become side A of
// GenericBindings::Bind; the number forms differ only in the converter they give to Numeric. Caret
// colour uses BindProperty and BindGetter, while label colour is handed to LabelFamily, which must
// offer a static BindColorTo for both the property and the getter form. That parameter is all that
// separates the two concrete classes at the end.
template <class LabelFamily>
class InputFieldBindings {
 public:
  using InputField = engine::InputField;
  using Color = engine::Color;

  static rx::DisposablePtr BindTextTo(InputField* input, const rx::ReactiveProperty<std::string>& property,
                                      BindingTypes bindingType = BindingTypes::Default,
                                      const Filters<std::string>& filters = {}) {
    auto a = Text(input);
    // Going out, the property takes a fresh read of the field and not the filtered text, so
    // filters can hold an update back but cannot alter what is stored.
    return TieTo(GenericBindings::Bind<std::string>(a.MakeGetter(), a.MakeSetter(), property, bindingType, filters),
                 {OwnerOf(input)});
  }
  // Number forms: what the field shows going in is the number's text; going out, the number read from
  // the typed text. Text that reads as the same number stays as typed ("012" for 12).
  static rx::DisposablePtr BindTextTo(InputField* input, const rx::ReactiveProperty<int32_t>& property,
                                      BindingTypes bindingType = BindingTypes::Default,
                                      const Filters<std::string>& filters = {}) {
    // Filters work on text although the property holds a number: 12 is first converted to its
    // text, then filtered, then written to the field.
    return Numeric<int32_t>(input, property, std::make_shared<Converters::TextToIntConverter>(), bindingType, filters);
  }
  static rx::DisposablePtr BindTextTo(InputField* input, const rx::ReactiveProperty<float>& property,
                                      BindingTypes bindingType = BindingTypes::Default,
                                      const Filters<std::string>& filters = {}) {
    return Numeric<float>(input, property, std::make_shared<Converters::TextToFloatConverter>(), bindingType, filters);
  }
  static rx::DisposablePtr BindTextTo(InputField* input, const rx::ReactiveProperty<double>& property,
                                      BindingTypes bindingType = BindingTypes::Default,
                                      const Filters<std::string>& filters = {}) {
    return Numeric<double>(input, property, std::make_shared<Converters::TextToDoubleConverter>(), bindingType,
                           filters);
  }
  static rx::DisposablePtr BindTextTo(InputField* input, Getter<std::string> getter, Setter<std::string> setter,
                                      BindingTypes bindingType = BindingTypes::Default,
                                      const Filters<std::string>& filters = {}) {
    auto a = Text(input);
    // Here both sides are polled, and the caller's setter receives the filtered text, unlike the
    // property form. Default binds both ways, so a call without a setter must pass OneWay or Bind
    // throws SetterNotProvidedException.
    return TieTo(GenericBindings::Bind<std::string>(a.MakeGetter(), a.MakeSetter(), std::move(getter),
                                                    std::move(setter), bindingType, filters),
                 {OwnerOf(input)});
  }

  static rx::DisposablePtr BindCaretColorTo(InputField* input, const rx::ReactiveProperty<Color>& property,
                                            BindingTypes bindingType = BindingTypes::Default,
                                            const Filters<Color>& filters = {}) {
    return BindProperty<Color, InputField>(input, ReadCaret, WriteCaret, property, bindingType, filters,
                                           {OwnerOf(input)});
  }
  static rx::DisposablePtr BindCaretColorTo(InputField* input, Getter<Color> getter, Setter<Color> setter,
                                            BindingTypes bindingType = BindingTypes::Default,
                                            const Filters<Color>& filters = {}) {
    return BindGetter<Color, InputField>(input, ReadCaret, WriteCaret, std::move(getter), std::move(setter),
                                         bindingType, filters, {OwnerOf(input)});
  }

  // The colour of the field's text label; ends with the label or the field, whichever goes first.
  static rx::DisposablePtr BindColorTo(InputField* input, const rx::ReactiveProperty<Color>& property,
                                       BindingTypes bindingType = BindingTypes::Default,
                                       const Filters<Color>& filters = {}) {
    // The label is looked up once, during this call. If textComponent is pointed at another label
    // later, the binding stays with the first one.
    return TieTo(LabelFamily::BindColorTo(LabelOf(input), property, bindingType, filters), {OwnerOf(input)});
  }
  static rx::DisposablePtr BindColorTo(InputField* input, Getter<Color> getter, Setter<Color> setter,
                                       BindingTypes bindingType = BindingTypes::Default,
                                       const Filters<Color>& filters = {}) {
    return TieTo(LabelFamily::BindColorTo(LabelOf(input), std::move(getter), std::move(setter), bindingType, filters),
                 {OwnerOf(input)});
  }

 private:
  // A null field and a field without a label both give null, which is passed on to LabelFamily.
  static engine::Label* LabelOf(InputField* input) { return input ? input->textComponent.get() : nullptr; }
  // caretColor is a data member, so this pair supplies the read and write functions that the
  // binding helpers take.
  static Color ReadCaret(InputField& f) { return f.caretColor; }
  static void WriteCaret(InputField& f, const Color& c) { f.caretColor = c; }
  // text is overloaded as getter and setter, so lambdas pick the right form where a bare function
  // address would be ambiguous.
  static Accessor<std::string, InputField> Text(InputField* input) {
    return Access<std::string, InputField>(
        input, [](InputField& f) { return f.text(); }, [](InputField& f, const std::string& v) { f.text(v); });
  }
  template <class N>
  static rx::DisposablePtr Numeric(InputField* input, const rx::ReactiveProperty<N>& property,
                                   ConverterPtr<std::string, N> converter, BindingTypes bindingType,
                                   const Filters<std::string>& filters) {
    // The text is side A and the number side B. Repeats are dropped by comparing texts, not
    // numbers: after 12, typing 012 counts as a change and writes 12 to the property once more,
    // while the unchanged number sends nothing new back into the field.
    auto a = Text(input);
    return TieTo(GenericBindings::Bind<std::string, N>(a.MakeGetter(), a.MakeSetter(), property, std::move(converter),
                                                       bindingType, filters),
                 {OwnerOf(input)});
  }
};

}  // namespace ExtraReactive::Bindings::detail

namespace ExtraReactive {
// Declared directly in ExtraReactive, whereas InputFieldExtensions is in ExtraReactive::Bindings,
// so callers qualify the two differently.
class RichInputFieldExtensions : public Bindings::detail::InputFieldBindings<Bindings::RichTextExtensions> {};
}  // namespace ExtraReactive

namespace ExtraReactive::Bindings {
// Only the label colour goes another way here, through TextExtensions; text and caret behave the
// same in both classes.
class InputFieldExtensions : public detail::InputFieldBindings<TextExtensions> {};
}  // namespace ExtraReactive::Bindings
