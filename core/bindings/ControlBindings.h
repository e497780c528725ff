// Bindings of the engine's UI controls: a scroll bar's size, value and steps, a scroll view's
// deceleration, elasticity and scrolling switches, a slider's value and range, and a toggle's state.
// Every binding ends with the control's scene object.
#pragma once

#include <cstdint>

#include "core/bindings/BindingLifetime.h"
#include "core/bindings/GenericBindings.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Toggle.h"

namespace ExtraReactive::Bindings {

// Links one property of a scroll bar, scroll view, slider or toggle to a reactive property or to a
// getter and setter supplied by the caller. Each method supplies a pair of captureless lambdas,
// one that reads the control and one that writes it, and passes them to detail::BindProperty or
// detail::BindGetter. That helper reads the control once, builds the guarded accessors, creates
// the binding through GenericBindings::Bind and lastly ties it to the control's scene object. The
// classes hold no state, so each call makes an independent binding with its own handle.
class ScrollBarExtensions {
 public:
  // Handle size.
  static rx::DisposablePtr BindSizeTo(engine::Scrollbar* input, const rx::ReactiveProperty<float>& property,
                                      BindingTypes bindingType = BindingTypes::Default,
                                      const Filters<float>& filters = {}) {
    // For a bar whose size is 0.2 at the call, 0.2 is stored as the fallback. Later reads replace
    // it with the current size, and once the bar is destroyed the getter repeats the last size
    // read while writes are dropped.
    return detail::BindProperty<float, engine::Scrollbar>(
        input, [](engine::Scrollbar& o) -> float { return o.size(); },
        [](engine::Scrollbar& o, const float& v) { o.size(v); }, property, bindingType, filters,
        {detail::OwnerOf(input)});
  }
  // Only the scroll bar's side is guarded. The caller's getter and setter go to
  // GenericBindings::Bind as given, so whatever they capture must stay valid until the binding is
  // disposed, which can be after the bar itself is gone.
  static rx::DisposablePtr BindSizeTo(engine::Scrollbar* input, Getter<float> getter, Setter<float> setter,
                                      BindingTypes bindingType = BindingTypes::Default,
                                      const Filters<float>& filters = {}) {
    return detail::BindGetter<float, engine::Scrollbar>(
        input, [](engine::Scrollbar& o) -> float { return o.size(); },
        [](engine::Scrollbar& o, const float& v) { o.size(v); }, std::move(getter), std::move(setter), bindingType,
        filters, {detail::OwnerOf(input)});
  }
  // The value goes through the bar's value() functions and not a field, so any work the control
  // does in its setter runs on each bound write.
  static rx::DisposablePtr BindValueTo(engine::Scrollbar* input, const rx::ReactiveProperty<float>& property,
                                       BindingTypes bindingType = BindingTypes::Default,
                                       const Filters<float>& filters = {}) {
    return detail::BindProperty<float, engine::Scrollbar>(
        input, [](engine::Scrollbar& o) -> float { return o.value(); },
        [](engine::Scrollbar& o, const float& v) { o.value(v); }, property, bindingType, filters,
        {detail::OwnerOf(input)});
  }
  static rx::DisposablePtr BindValueTo(engine::Scrollbar* input, Getter<float> getter, Setter<float> setter,
                                       BindingTypes bindingType = BindingTypes::Default,
                                       const Filters<float>& filters = {}) {
    return detail::BindGetter<float, engine::Scrollbar>(
        input, [](engine::Scrollbar& o) -> float { return o.value(); },
        [](engine::Scrollbar& o, const float& v) { o.value(v); }, std::move(getter), std::move(setter), bindingType,
        filters, {detail::OwnerOf(input)});
  }
  // No range is applied: a count of 0 or below reaches numberOfSteps as given, and any limit is
  // the control's own.
  static rx::DisposablePtr BindStepsTo(engine::Scrollbar* input, const rx::ReactiveProperty<int32_t>& property,
                                       BindingTypes bindingType = BindingTypes::Default,
                                       const Filters<int32_t>& filters = {}) {
    // For a null bar the fallback is a value-initialised int32_t, so the getter answers 0.
    // GenericBindings::Bind still runs first and can see that 0; the null owner then makes TieTo
    // dispose the binding at once, and the caller receives a handle that is already disposed.
    return detail::BindProperty<int32_t, engine::Scrollbar>(
        input, [](engine::Scrollbar& o) -> int32_t { return o.numberOfSteps(); },
        [](engine::Scrollbar& o, const int32_t& v) { o.numberOfSteps(v); }, property, bindingType, filters,
        {detail::OwnerOf(input)});
  }
  static rx::DisposablePtr BindStepsTo(engine::Scrollbar* input, Getter<int32_t> getter, Setter<int32_t> setter,
                                       BindingTypes bindingType = BindingTypes::Default,
                                       const Filters<int32_t>& filters = {}) {
    // int32_t and engine::Scrollbar are written out because a lambda's types cannot be deduced
    // through a std::function parameter; without them the call does not compile.
    return detail::BindGetter<int32_t, engine::Scrollbar>(
        input, [](engine::Scrollbar& o) -> int32_t { return o.numberOfSteps(); },
        [](engine::Scrollbar& o, const int32_t& v) { o.numberOfSteps(v); }, std::move(getter), std::move(setter),
        bindingType, filters, {detail::OwnerOf(input)});
  }
};

// These settings are public data members of the scroll view, unlike the scroll bar's getter and
// setter functions. A bound write is therefore a direct assignment that calls no setter of the
// control, which meets the new value the next time it reads the member.
class ScrollRectExtensions {
 public:
  static rx::DisposablePtr BindDecelerationRateTo(engine::ScrollRect* input,
                                                  const rx::ReactiveProperty<float>& property,
                                                  BindingTypes bindingType = BindingTypes::Default,
                                                  const Filters<float>& filters = {}) {
    // The fallback follows reads only; a write does not update it. If 0.1 was read, 0.5 written
    // and the view destroyed before another read, the getter answers 0.1.
    return detail::BindProperty<float, engine::ScrollRect>(
        input, [](engine::ScrollRect& o) -> float { return o.decelerationRate; },
        [](engine::ScrollRect& o, const float& v) { o.decelerationRate = v; }, property, bindingType, filters,
        {detail::OwnerOf(input)});
  }
  static rx::DisposablePtr BindDecelerationRateTo(engine::ScrollRect* input, Getter<float> getter, Setter<float> setter,
                                                  BindingTypes bindingType = BindingTypes::Default,
                                                  const Filters<float>& filters = {}) {
    return detail::BindGetter<float, engine::ScrollRect>(
        input, [](engine::ScrollRect& o) -> float { return o.decelerationRate; },
        [](engine::ScrollRect& o, const float& v) { o.decelerationRate = v; }, std::move(getter), std::move(setter),
        bindingType, filters, {detail::OwnerOf(input)});
  }
  // Deceleration and elasticity bound on the same view are separate bindings: disposing one handle
  // leaves the other link running, while destroying the view's scene object ends both.
  static rx::DisposablePtr BindElasticityTo(engine::ScrollRect* input, const rx::ReactiveProperty<float>& property,
                                            BindingTypes bindingType = BindingTypes::Default,
                                            const Filters<float>& filters = {}) {
    return detail::BindProperty<float, engine::ScrollRect>(
        input, [](engine::ScrollRect& o) -> float { return o.elasticity; },
        [](engine::ScrollRect& o, const float& v) { o.elasticity = v; }, property, bindingType, filters,
        {detail::OwnerOf(input)});
  }
  static rx::DisposablePtr BindElasticityTo(engine::ScrollRect* input, Getter<float> getter, Setter<float> setter,
                                            BindingTypes bindingType = BindingTypes::Default,
                                            const Filters<float>& filters = {}) {
    // The one-element list at the end is the set of owners. TieTo ends the binding when any listed
    // owner is gone, so adding a second owner could shorten the binding's life but not extend it.
    return detail::BindGetter<float, engine::ScrollRect>(
        input, [](engine::ScrollRect& o) -> float { return o.elasticity; },
        [](engine::ScrollRect& o, const float& v) { o.elasticity = v; }, std::move(getter), std::move(setter),
        bindingType, filters, {detail::OwnerOf(input)});
  }
  // Whether horizontal scrolling is on.
  static rx::DisposablePtr BindHorizontalTo(engine::ScrollRect* input, const rx::ReactiveProperty<bool>& property,
                                            BindingTypes bindingType = BindingTypes::Default,
                                            const Filters<bool>& filters = {}) {
    // The owner is the scene object, while the guarded target is the component. Removing only the
    // ScrollRect leaves the binding registered, with reads repeating the last switch state and
    // writes ignored, until the scene object is destroyed too or the handle is disposed.
    return detail::BindProperty<bool, engine::ScrollRect>(
        input, [](engine::ScrollRect& o) -> bool { return o.horizontal; },
        [](engine::ScrollRect& o, const bool& v) { o.horizontal = v; }, property, bindingType, filters,
        {detail::OwnerOf(input)});
  }
  static rx::DisposablePtr BindHorizontalTo(engine::ScrollRect* input, Getter<bool> getter, Setter<bool> setter,
                                            BindingTypes bindingType = BindingTypes::Default,
                                            const Filters<bool>& filters = {}) {
    return detail::BindGetter<bool, engine::ScrollRect>(
        input, [](engine::ScrollRect& o) -> bool { return o.horizontal; },
        [](engine::ScrollRect& o, const bool& v) { o.horizontal = v; }, std::move(getter), std::move(setter),
        bindingType, filters, {detail::OwnerOf(input)});
  }
  static rx::DisposablePtr BindVerticalTo(engine::ScrollRect* input, const rx::ReactiveProperty<bool>& property,
                                          BindingTypes bindingType = BindingTypes::Default,
                                          const Filters<bool>& filters = {}) {
    return detail::BindProperty<bool, engine::ScrollRect>(
        input, [](engine::ScrollRect& o) -> bool { return o.vertical; },
        [](engine::ScrollRect& o, const bool& v) { o.vertical = v; }, property, bindingType, filters,
        {detail::OwnerOf(input)});
  }
  static rx::DisposablePtr BindVerticalTo(engine::ScrollRect* input, Getter<bool> getter, Setter<bool> setter,
                                          BindingTypes bindingType = BindingTypes::Default,
                                          const Filters<bool>& filters = {}) {
    // Both lambdas must name the same member. horizontal and vertical are both bool, so a mix-up
    // would compile and tie the state of one axis to the switch of the other.
    return detail::BindGetter<bool, engine::ScrollRect>(
        input, [](engine::ScrollRect& o) -> bool { return o.vertical; },
        [](engine::ScrollRect& o, const bool& v) { o.vertical = v; }, std::move(getter), std::move(setter), bindingType,
        filters, {detail::OwnerOf(input)});
  }
};

// Two kinds of access meet here: value and normalizedValue go through the slider's functions,
// while minValue and maxValue are assigned directly as members. Writing a range end changes that
// end alone; no line in this class reads or adjusts value afterwards.
class SliderExtensions {
 public:
  static rx::DisposablePtr BindValueTo(engine::Slider* input, const rx::ReactiveProperty<float>& property,
                                       BindingTypes bindingType = BindingTypes::Default,
                                       const Filters<float>& filters = {}) {
    // The number is handed to the slider without comparing it with minValue or maxValue. The
    // getter reports what the slider then holds, which need not be the number written.
    return detail::BindProperty<float, engine::Slider>(
        input, [](engine::Slider& o) -> float { return o.value(); },
        [](engine::Slider& o, const float& v) { o.value(v); }, property, bindingType, filters,
        {detail::OwnerOf(input)});
  }
  static rx::DisposablePtr BindValueTo(engine::Slider* input, Getter<float> getter, Setter<float> setter,
                                       BindingTypes bindingType = BindingTypes::Default,
                                       const Filters<float>& filters = {}) {
    return detail::BindGetter<float, engine::Slider>(
        input, [](engine::Slider& o) -> float { return o.value(); },
        [](engine::Slider& o, const float& v) { o.value(v); }, std::move(getter), std::move(setter), bindingType,
        filters, {detail::OwnerOf(input)});
  }
  static rx::DisposablePtr BindMaxValueTo(engine::Slider* input, const rx::ReactiveProperty<float>& property,
                                          BindingTypes bindingType = BindingTypes::Default,
                                          const Filters<float>& filters = {}) {
    return detail::BindProperty<float, engine::Slider>(
        input, [](engine::Slider& o) -> float { return o.maxValue; },
        [](engine::Slider& o, const float& v) { o.maxValue = v; }, property, bindingType, filters,
        {detail::OwnerOf(input)});
  }
  static rx::DisposablePtr BindMaxValueTo(engine::Slider* input, Getter<float> getter, Setter<float> setter,
                                          BindingTypes bindingType = BindingTypes::Default,
                                          const Filters<float>& filters = {}) {
    return detail::BindGetter<float, engine::Slider>(
        input, [](engine::Slider& o) -> float { return o.maxValue; },
        [](engine::Slider& o, const float& v) { o.maxValue = v; }, std::move(getter), std::move(setter), bindingType,
        filters, {detail::OwnerOf(input)});
  }
  static rx::DisposablePtr BindMinValueTo(engine::Slider* input, const rx::ReactiveProperty<float>& property,
                                          BindingTypes bindingType = BindingTypes::Default,
                                          const Filters<float>& filters = {}) {
    // The minimum is bound separately from the maximum. Moving a range from 0..1 to 5..10 takes
    // two writes, and if the minimum goes first the slider holds 5..1 until the second arrives.
    return detail::BindProperty<float, engine::Slider>(
        input, [](engine::Slider& o) -> float { return o.minValue; },
        [](engine::Slider& o, const float& v) { o.minValue = v; }, property, bindingType, filters,
        {detail::OwnerOf(input)});
  }
  static rx::DisposablePtr BindMinValueTo(engine::Slider* input, Getter<float> getter, Setter<float> setter,
                                          BindingTypes bindingType = BindingTypes::Default,
                                          const Filters<float>& filters = {}) {
    return detail::BindGetter<float, engine::Slider>(
        input, [](engine::Slider& o) -> float { return o.minValue; },
        [](engine::Slider& o, const float& v) { o.minValue = v; }, std::move(getter), std::move(setter), bindingType,
        filters, {detail::OwnerOf(input)});
  }
  static rx::DisposablePtr BindNormalizedValueTo(engine::Slider* input, const rx::ReactiveProperty<float>& property,
                                                 BindingTypes bindingType = BindingTypes::Default,
                                                 const Filters<float>& filters = {}) {
    // A bound 0.25 is passed to normalizedValue as 0.25. No scaling by minValue and maxValue is
    // done here; the conversion is left to the slider.
    return detail::BindProperty<float, engine::Slider>(
        input, [](engine::Slider& o) -> float { return o.normalizedValue(); },
        [](engine::Slider& o, const float& v) { o.normalizedValue(v); }, property, bindingType, filters,
        {detail::OwnerOf(input)});
  }
  static rx::DisposablePtr BindNormalizedValueTo(engine::Slider* input, Getter<float> getter, Setter<float> setter,
                                                 BindingTypes bindingType = BindingTypes::Default,
                                                 const Filters<float>& filters = {}) {
    return detail::BindGetter<float, engine::Slider>(
        input, [](engine::Slider& o) -> float { return o.normalizedValue(); },
        [](engine::Slider& o, const float& v) { o.normalizedValue(v); }, std::move(getter), std::move(setter),
        bindingType, filters, {detail::OwnerOf(input)});
  }
};

class ToggleExtensions {
 public:
  static rx::DisposablePtr BindToggleTo(engine::Toggle* input, const rx::ReactiveProperty<bool>& property,
                                        BindingTypes bindingType = BindingTypes::Default,
                                        const Filters<bool>& filters = {}) {
    // For a toggle that is on when bound, the fallback is true. If its scene object is destroyed
    // after this frame's update check, a read before the next check still gives true and no write
    // reaches the toggle; the next check then disposes the binding.
    return detail::BindProperty<bool, engine::Toggle>(
        input, [](engine::Toggle& o) -> bool { return o.isOn(); }, [](engine::Toggle& o, const bool& v) { o.isOn(v); },
        property, bindingType, filters, {detail::OwnerOf(input)});
  }
  static rx::DisposablePtr BindToggleTo(engine::Toggle* input, Getter<bool> getter, Setter<bool> setter,
                                        BindingTypes bindingType = BindingTypes::Default,
                                        const Filters<bool>& filters = {}) {
    return detail::BindGetter<bool, engine::Toggle>(
        input, [](engine::Toggle& o) -> bool { return o.isOn(); }, [](engine::Toggle& o, const bool& v) { o.isOn(v); },
        std::move(getter), std::move(setter), bindingType, filters, {detail::OwnerOf(input)});
  }
};
}  // namespace ExtraReactive::Bindings
