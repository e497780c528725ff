// Bindings of an animator's settings, parameters (by name or by id), layer weights and inverse-
// kinematics targets, and of its triggers: a bool source that fires a trigger. Every binding ends with
// the animator's scene object.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/bindings/BindingLifetime.h"
#include "core/bindings/GenericBindings.h"
#include "core/reactive/Filters.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/media/Animator.h"
#include "platform/rx/FrameRoutines.h"

namespace ExtraReactive::Bindings {

class AnimatorExtensions {
 public:
  static rx::DisposablePtr BindRootMotionTo(engine::Animator* input, const rx::ReactiveProperty<bool>& property,
                                            BindingTypes bindingType = BindingTypes::Default,
                                            const Filters<bool>& filters = {}) {
    return detail::BindProperty<bool, engine::Animator>(
        input, [](engine::Animator& a) -> bool { return a.applyRootMotion(); },
        [](engine::Animator& a, const bool& v) { a.applyRootMotion(v); }, property, bindingType, filters,
        {detail::OwnerOf(input)});
  }
  static rx::DisposablePtr BindRootMotionTo(engine::Animator* input, Getter<bool> getter, Setter<bool> setter,
                                            BindingTypes bindingType = BindingTypes::Default,
                                            const Filters<bool>& filters = {}) {
    return detail::BindGetter<bool, engine::Animator>(
        input, [](engine::Animator& a) -> bool { return a.applyRootMotion(); },
        [](engine::Animator& a, const bool& v) { a.applyRootMotion(v); }, std::move(getter), std::move(setter),
        bindingType, filters, {detail::OwnerOf(input)});
  }
  static rx::DisposablePtr BindRootPositionTo(engine::Animator* input,
                                              const rx::ReactiveProperty<engine::Vector3>& property,
                                              BindingTypes bindingType = BindingTypes::Default,
                                              const Filters<engine::Vector3>& filters = {}) {
    return detail::BindProperty<engine::Vector3, engine::Animator>(
        input, [](engine::Animator& a) -> engine::Vector3 { return a.rootPosition(); },
        [](engine::Animator& a, const engine::Vector3& v) { a.rootPosition(v); }, property, bindingType, filters,
        {detail::OwnerOf(input)});
  }
  static rx::DisposablePtr BindRootPositionTo(engine::Animator* input, Getter<engine::Vector3> getter,
                                              Setter<engine::Vector3> setter,
                                              BindingTypes bindingType = BindingTypes::Default,
                                              const Filters<engine::Vector3>& filters = {}) {
    return detail::BindGetter<engine::Vector3, engine::Animator>(
        input, [](engine::Animator& a) -> engine::Vector3 { return a.rootPosition(); },
        [](engine::Animator& a, const engine::Vector3& v) { a.rootPosition(v); }, std::move(getter), std::move(setter),
        bindingType, filters, {detail::OwnerOf(input)});
  }
  // The quaternion forms bind the root rotation.
  static rx::DisposablePtr BindRootPositionTo(engine::Animator* input,
                                              const rx::ReactiveProperty<engine::Quaternion>& property,
                                              BindingTypes bindingType = BindingTypes::Default,
                                              const Filters<engine::Quaternion>& filters = {}) {
    return detail::BindProperty<engine::Quaternion, engine::Animator>(
        input, [](engine::Animator& a) -> engine::Quaternion { return a.rootRotation(); },
        [](engine::Animator& a, const engine::Quaternion& v) { a.rootRotation(v); }, property, bindingType, filters,
        {detail::OwnerOf(input)});
  }
  static rx::DisposablePtr BindRootPositionTo(engine::Animator* input, Getter<engine::Quaternion> getter,
                                              Setter<engine::Quaternion> setter,
                                              BindingTypes bindingType = BindingTypes::Default,
                                              const Filters<engine::Quaternion>& filters = {}) {
    return detail::BindGetter<engine::Quaternion, engine::Animator>(
        input, [](engine::Animator& a) -> engine::Quaternion { return a.rootRotation(); },
        [](engine::Animator& a, const engine::Quaternion& v) { a.rootRotation(v); }, std::move(getter),
        std::move(setter), bindingType, filters, {detail::OwnerOf(input)});
  }
  static rx::DisposablePtr BindFireEventsTo(engine::Animator* input, const rx::ReactiveProperty<bool>& property,
                                            BindingTypes bindingType = BindingTypes::Default,
                                            const Filters<bool>& filters = {}) {
    return detail::BindProperty<bool, engine::Animator>(
        input, [](engine::Animator& a) -> bool { return a.fireEvents(); },
        [](engine::Animator& a, const bool& v) { a.fireEvents(v); }, property, bindingType, filters,
        {detail::OwnerOf(input)});
  }
  static rx::DisposablePtr BindFireEventsTo(engine::Animator* input, Getter<bool> getter, Setter<bool> setter,
                                            BindingTypes bindingType = BindingTypes::Default,
                                            const Filters<bool>& filters = {}) {
    return detail::BindGetter<bool, engine::Animator>(
        input, [](engine::Animator& a) -> bool { return a.fireEvents(); },
        [](engine::Animator& a, const bool& v) { a.fireEvents(v); }, std::move(getter), std::move(setter), bindingType,
        filters, {detail::OwnerOf(input)});
  }
  static rx::DisposablePtr BindStabilizeFeetTo(engine::Animator* input, const rx::ReactiveProperty<bool>& property,
                                               BindingTypes bindingType = BindingTypes::Default,
                                               const Filters<bool>& filters = {}) {
    return detail::BindProperty<bool, engine::Animator>(
        input, [](engine::Animator& a) -> bool { return a.stabilizeFeet(); },
        [](engine::Animator& a, const bool& v) { a.stabilizeFeet(v); }, property, bindingType, filters,
        {detail::OwnerOf(input)});
  }
  static rx::DisposablePtr BindStabilizeFeetTo(engine::Animator* input, Getter<bool> getter, Setter<bool> setter,
                                               BindingTypes bindingType = BindingTypes::Default,
                                               const Filters<bool>& filters = {}) {
    return detail::BindGetter<bool, engine::Animator>(
        input, [](engine::Animator& a) -> bool { return a.stabilizeFeet(); },
        [](engine::Animator& a, const bool& v) { a.stabilizeFeet(v); }, std::move(getter), std::move(setter),
        bindingType, filters, {detail::OwnerOf(input)});
  }
  static rx::DisposablePtr BindBoolTo(engine::Animator* input, const std::string& parameter,
                                      const rx::ReactiveProperty<bool>& property,
                                      BindingTypes bindingType = BindingTypes::Default,
                                      const Filters<bool>& filters = {}) {
    return detail::BindProperty<bool, engine::Animator>(
        input, [parameter](engine::Animator& a) -> bool { return a.GetBool(parameter); },
        [parameter](engine::Animator& a, const bool& v) { a.SetBool(parameter, v); }, property, bindingType, filters,
        {detail::OwnerOf(input)});
  }
  static rx::DisposablePtr BindBoolTo(engine::Animator* input, const std::string& parameter, Getter<bool> getter,
                                      Setter<bool> setter, BindingTypes bindingType = BindingTypes::Default,
                                      const Filters<bool>& filters = {}) {
    return detail::BindGetter<bool, engine::Animator>(
        input, [parameter](engine::Animator& a) -> bool { return a.GetBool(parameter); },
        [parameter](engine::Animator& a, const bool& v) { a.SetBool(parameter, v); }, std::move(getter),
        std::move(setter), bindingType, filters, {detail::OwnerOf(input)});
  }
  static rx::DisposablePtr BindBoolTo(engine::Animator* input, int32_t parameter,
                                      const rx::ReactiveProperty<bool>& property,
                                      BindingTypes bindingType = BindingTypes::Default,
                                      const Filters<bool>& filters = {}) {
    return detail::BindProperty<bool, engine::Animator>(
        input, [parameter](engine::Animator& a) -> bool { return a.GetBool(parameter); },
        [parameter](engine::Animator& a, const bool& v) { a.SetBool(parameter, v); }, property, bindingType, filters,
        {detail::OwnerOf(input)});
  }
  static rx::DisposablePtr BindBoolTo(engine::Animator* input, int32_t parameter, Getter<bool> getter,
                                      Setter<bool> setter, BindingTypes bindingType = BindingTypes::Default,
                                      const Filters<bool>& filters = {}) {
    return detail::BindGetter<bool, engine::Animator>(
        input, [parameter](engine::Animator& a) -> bool { return a.GetBool(parameter); },
        [parameter](engine::Animator& a, const bool& v) { a.SetBool(parameter, v); }, std::move(getter),
        std::move(setter), bindingType, filters, {detail::OwnerOf(input)});
  }
  static rx::DisposablePtr BindFloatTo(engine::Animator* input, const std::string& parameter,
                                       const rx::ReactiveProperty<float>& property,
                                       BindingTypes bindingType = BindingTypes::Default,
                                       const Filters<float>& filters = {}) {
    return detail::BindProperty<float, engine::Animator>(
        input, [parameter](engine::Animator& a) -> float { return a.GetFloat(parameter); },
        [parameter](engine::Animator& a, const float& v) { a.SetFloat(parameter, v); }, property, bindingType, filters,
        {detail::OwnerOf(input)});
  }
  static rx::DisposablePtr BindFloatTo(engine::Animator* input, const std::string& parameter, Getter<float> getter,
                                       Setter<float> setter, BindingTypes bindingType = BindingTypes::Default,
                                       const Filters<float>& filters = {}) {
    return detail::BindGetter<float, engine::Animator>(
        input, [parameter](engine::Animator& a) -> float { return a.GetFloat(parameter); },
        [parameter](engine::Animator& a, const float& v) { a.SetFloat(parameter, v); }, std::move(getter),
        std::move(setter), bindingType, filters, {detail::OwnerOf(input)});
  }
  static rx::DisposablePtr BindFloatTo(engine::Animator* input, int32_t parameter,
                                       const rx::ReactiveProperty<float>& property,
                                       BindingTypes bindingType = BindingTypes::Default,
                                       const Filters<float>& filters = {}) {
    return detail::BindProperty<float, engine::Animator>(
        input, [parameter](engine::Animator& a) -> float { return a.GetFloat(parameter); },
        [parameter](engine::Animator& a, const float& v) { a.SetFloat(parameter, v); }, property, bindingType, filters,
        {detail::OwnerOf(input)});
  }
  static rx::DisposablePtr BindFloatTo(engine::Animator* input, int32_t parameter, Getter<float> getter,
                                       Setter<float> setter, BindingTypes bindingType = BindingTypes::Default,
                                       const Filters<float>& filters = {}) {
    return detail::BindGetter<float, engine::Animator>(
        input, [parameter](engine::Animator& a) -> float { return a.GetFloat(parameter); },
        [parameter](engine::Animator& a, const float& v) { a.SetFloat(parameter, v); }, std::move(getter),
        std::move(setter), bindingType, filters, {detail::OwnerOf(input)});
  }
  static rx::DisposablePtr BindIntTo(engine::Animator* input, const std::string& parameter,
                                     const rx::ReactiveProperty<int32_t>& property,
                                     BindingTypes bindingType = BindingTypes::Default,
                                     const Filters<int32_t>& filters = {}) {
    return detail::BindProperty<int32_t, engine::Animator>(
        input, [parameter](engine::Animator& a) -> int32_t { return a.GetInteger(parameter); },
        [parameter](engine::Animator& a, const int32_t& v) { a.SetInteger(parameter, v); }, property, bindingType,
        filters, {detail::OwnerOf(input)});
  }
  static rx::DisposablePtr BindIntTo(engine::Animator* input, const std::string& parameter, Getter<int32_t> getter,
                                     Setter<int32_t> setter, BindingTypes bindingType = BindingTypes::Default,
                                     const Filters<int32_t>& filters = {}) {
    return detail::BindGetter<int32_t, engine::Animator>(
        input, [parameter](engine::Animator& a) -> int32_t { return a.GetInteger(parameter); },
        [parameter](engine::Animator& a, const int32_t& v) { a.SetInteger(parameter, v); }, std::move(getter),
        std::move(setter), bindingType, filters, {detail::OwnerOf(input)});
  }
  static rx::DisposablePtr BindIntTo(engine::Animator* input, int32_t parameter,
                                     const rx::ReactiveProperty<int32_t>& property,
                                     BindingTypes bindingType = BindingTypes::Default,
                                     const Filters<int32_t>& filters = {}) {
    return detail::BindProperty<int32_t, engine::Animator>(
        input, [parameter](engine::Animator& a) -> int32_t { return a.GetInteger(parameter); },
        [parameter](engine::Animator& a, const int32_t& v) { a.SetInteger(parameter, v); }, property, bindingType,
        filters, {detail::OwnerOf(input)});
  }
  static rx::DisposablePtr BindIntTo(engine::Animator* input, int32_t parameter, Getter<int32_t> getter,
                                     Setter<int32_t> setter, BindingTypes bindingType = BindingTypes::Default,
                                     const Filters<int32_t>& filters = {}) {
    return detail::BindGetter<int32_t, engine::Animator>(
        input, [parameter](engine::Animator& a) -> int32_t { return a.GetInteger(parameter); },
        [parameter](engine::Animator& a, const int32_t& v) { a.SetInteger(parameter, v); }, std::move(getter),
        std::move(setter), bindingType, filters, {detail::OwnerOf(input)});
  }
  static rx::DisposablePtr BindLayerWeightTo(engine::Animator* input, int32_t layer,
                                             const rx::ReactiveProperty<float>& property,
                                             BindingTypes bindingType = BindingTypes::Default,
                                             const Filters<float>& filters = {}) {
    return detail::BindProperty<float, engine::Animator>(
        input, [layer](engine::Animator& a) -> float { return a.GetLayerWeight(layer); },
        [layer](engine::Animator& a, const float& v) { a.SetLayerWeight(layer, v); }, property, bindingType, filters,
        {detail::OwnerOf(input)});
  }
  static rx::DisposablePtr BindLayerWeightTo(engine::Animator* input, int32_t layer, Getter<float> getter,
                                             Setter<float> setter, BindingTypes bindingType = BindingTypes::Default,
                                             const Filters<float>& filters = {}) {
    return detail::BindGetter<float, engine::Animator>(
        input, [layer](engine::Animator& a) -> float { return a.GetLayerWeight(layer); },
        [layer](engine::Animator& a, const float& v) { a.SetLayerWeight(layer, v); }, std::move(getter),
        std::move(setter), bindingType, filters, {detail::OwnerOf(input)});
  }
  static rx::DisposablePtr BindSpeedTo(engine::Animator* input, const rx::ReactiveProperty<float>& property,
                                       BindingTypes bindingType = BindingTypes::Default,
                                       const Filters<float>& filters = {}) {
    return detail::BindProperty<float, engine::Animator>(
        input, [](engine::Animator& a) -> float { return a.speed(); },
        [](engine::Animator& a, const float& v) { a.speed(v); }, property, bindingType, filters,
        {detail::OwnerOf(input)});
  }
  static rx::DisposablePtr BindSpeedTo(engine::Animator* input, Getter<float> getter, Setter<float> setter,
                                       BindingTypes bindingType = BindingTypes::Default,
                                       const Filters<float>& filters = {}) {
    return detail::BindGetter<float, engine::Animator>(
        input, [](engine::Animator& a) -> float { return a.speed(); },
        [](engine::Animator& a, const float& v) { a.speed(v); }, std::move(getter), std::move(setter), bindingType,
        filters, {detail::OwnerOf(input)});
  }
  static rx::DisposablePtr BindIkHintPositionTo(engine::Animator* input, engine::AvatarIKHint ikHint,
                                                const rx::ReactiveProperty<engine::Vector3>& property,
                                                BindingTypes bindingType = BindingTypes::Default,
                                                const Filters<engine::Vector3>& filters = {}) {
    return detail::BindProperty<engine::Vector3, engine::Animator>(
        input, [ikHint](engine::Animator& a) -> engine::Vector3 { return a.GetIKHintPosition(ikHint); },
        [ikHint](engine::Animator& a, const engine::Vector3& v) { a.SetIKHintPosition(ikHint, v); }, property,
        bindingType, filters, {detail::OwnerOf(input)});
  }
  static rx::DisposablePtr BindIkHintPositionTo(engine::Animator* input, engine::AvatarIKHint ikHint,
                                                Getter<engine::Vector3> getter, Setter<engine::Vector3> setter,
                                                BindingTypes bindingType = BindingTypes::Default,
                                                const Filters<engine::Vector3>& filters = {}) {
    return detail::BindGetter<engine::Vector3, engine::Animator>(
        input, [ikHint](engine::Animator& a) -> engine::Vector3 { return a.GetIKHintPosition(ikHint); },
        [ikHint](engine::Animator& a, const engine::Vector3& v) { a.SetIKHintPosition(ikHint, v); }, std::move(getter),
        std::move(setter), bindingType, filters, {detail::OwnerOf(input)});
  }
  static rx::DisposablePtr BindIkPositionTo(engine::Animator* input, engine::AvatarIKGoal ikGoal,
                                            const rx::ReactiveProperty<engine::Vector3>& property,
                                            BindingTypes bindingType = BindingTypes::Default,
                                            const Filters<engine::Vector3>& filters = {}) {
    return detail::BindProperty<engine::Vector3, engine::Animator>(
        input, [ikGoal](engine::Animator& a) -> engine::Vector3 { return a.GetIKPosition(ikGoal); },
        [ikGoal](engine::Animator& a, const engine::Vector3& v) { a.SetIKPosition(ikGoal, v); }, property, bindingType,
        filters, {detail::OwnerOf(input)});
  }
  static rx::DisposablePtr BindIkPositionTo(engine::Animator* input, engine::AvatarIKGoal ikGoal,
                                            Getter<engine::Vector3> getter, Setter<engine::Vector3> setter,
                                            BindingTypes bindingType = BindingTypes::Default,
                                            const Filters<engine::Vector3>& filters = {}) {
    return detail::BindGetter<engine::Vector3, engine::Animator>(
        input, [ikGoal](engine::Animator& a) -> engine::Vector3 { return a.GetIKPosition(ikGoal); },
        [ikGoal](engine::Animator& a, const engine::Vector3& v) { a.SetIKPosition(ikGoal, v); }, std::move(getter),
        std::move(setter), bindingType, filters, {detail::OwnerOf(input)});
  }
  static rx::DisposablePtr BindIkRotationTo(engine::Animator* input, engine::AvatarIKGoal ikGoal,
                                            const rx::ReactiveProperty<engine::Quaternion>& property,
                                            BindingTypes bindingType = BindingTypes::Default,
                                            const Filters<engine::Quaternion>& filters = {}) {
    return detail::BindProperty<engine::Quaternion, engine::Animator>(
        input, [ikGoal](engine::Animator& a) -> engine::Quaternion { return a.GetIKRotation(ikGoal); },
        [ikGoal](engine::Animator& a, const engine::Quaternion& v) { a.SetIKRotation(ikGoal, v); }, property,
        bindingType, filters, {detail::OwnerOf(input)});
  }
  static rx::DisposablePtr BindIkRotationTo(engine::Animator* input, engine::AvatarIKGoal ikGoal,
                                            Getter<engine::Quaternion> getter, Setter<engine::Quaternion> setter,
                                            BindingTypes bindingType = BindingTypes::Default,
                                            const Filters<engine::Quaternion>& filters = {}) {
    return detail::BindGetter<engine::Quaternion, engine::Animator>(
        input, [ikGoal](engine::Animator& a) -> engine::Quaternion { return a.GetIKRotation(ikGoal); },
        [ikGoal](engine::Animator& a, const engine::Quaternion& v) { a.SetIKRotation(ikGoal, v); }, std::move(getter),
        std::move(setter), bindingType, filters, {detail::OwnerOf(input)});
  }
  static rx::DisposablePtr BindIkPositionWeightnTo(engine::Animator* input, engine::AvatarIKGoal ikGoal,
                                                   const rx::ReactiveProperty<float>& property,
                                                   BindingTypes bindingType = BindingTypes::Default,
                                                   const Filters<float>& filters = {}) {
    return detail::BindProperty<float, engine::Animator>(
        input, [ikGoal](engine::Animator& a) -> float { return a.GetIKPositionWeight(ikGoal); },
        [ikGoal](engine::Animator& a, const float& v) { a.SetIKPositionWeight(ikGoal, v); }, property, bindingType,
        filters, {detail::OwnerOf(input)});
  }
  static rx::DisposablePtr BindIkPositionWeightnTo(engine::Animator* input, engine::AvatarIKGoal ikGoal,
                                                   Getter<float> getter, Setter<float> setter,
                                                   BindingTypes bindingType = BindingTypes::Default,
                                                   const Filters<float>& filters = {}) {
    return detail::BindGetter<float, engine::Animator>(
        input, [ikGoal](engine::Animator& a) -> float { return a.GetIKPositionWeight(ikGoal); },
        [ikGoal](engine::Animator& a, const float& v) { a.SetIKPositionWeight(ikGoal, v); }, std::move(getter),
        std::move(setter), bindingType, filters, {detail::OwnerOf(input)});
  }
  static rx::DisposablePtr BindIkRotationWeightTo(engine::Animator* input, engine::AvatarIKGoal ikGoal,
                                                  const rx::ReactiveProperty<float>& property,
                                                  BindingTypes bindingType = BindingTypes::Default,
                                                  const Filters<float>& filters = {}) {
    return detail::BindProperty<float, engine::Animator>(
        input, [ikGoal](engine::Animator& a) -> float { return a.GetIKRotationWeight(ikGoal); },
        [ikGoal](engine::Animator& a, const float& v) { a.SetIKRotationWeight(ikGoal, v); }, property, bindingType,
        filters, {detail::OwnerOf(input)});
  }
  static rx::DisposablePtr BindIkRotationWeightTo(engine::Animator* input, engine::AvatarIKGoal ikGoal,
                                                  Getter<float> getter, Setter<float> setter,
                                                  BindingTypes bindingType = BindingTypes::Default,
                                                  const Filters<float>& filters = {}) {
    return detail::BindGetter<float, engine::Animator>(
        input, [ikGoal](engine::Animator& a) -> float { return a.GetIKRotationWeight(ikGoal); },
        [ikGoal](engine::Animator& a, const float& v) { a.SetIKRotationWeight(ikGoal, v); }, std::move(getter),
        std::move(setter), bindingType, filters, {detail::OwnerOf(input)});
  }

  // Fires the named trigger for every value that reaches the animator, true or false: at once for
  // the property's current value, then on each change.
  static rx::DisposablePtr BindTriggerTo(engine::Animator* input, const std::string& parameter,
                                         const rx::ReactiveProperty<bool>& property,
                                         const Filters<bool>& filters = {}) {
    return detail::TieTo(
        GenericBindings::Bind<bool>(NoGetter(), Fire(input, parameter), property, BindingTypes::OneWay, filters),
        {detail::OwnerOf(input)});
  }
  // The getter is polled; fires at the first poll and on each change. bindingType and setter take no part.
  static rx::DisposablePtr BindTriggerTo(engine::Animator* input, const std::string& parameter, Getter<bool> getter,
                                         Setter<bool> setter, BindingTypes bindingType = BindingTypes::Default,
                                         const Filters<bool>& filters = {}) {
    (void)setter;
    (void)bindingType;
    return detail::TieTo(GenericBindings::Bind<bool>(NoGetter(), Fire(input, parameter), std::move(getter), nullptr,
                                                     BindingTypes::OneWay, filters),
                         {detail::OwnerOf(input)});
  }
  // A true value fires the trigger and sets the property back to false, so every later true fires again.
  static rx::DisposablePtr BindTriggerTo(engine::Animator* input, int32_t parameter,
                                         const rx::ReactiveProperty<bool>& property,
                                         const Filters<bool>& filters = {}) {
    auto p = property;
    return Reset(
        input, parameter, property, [p]() { p.Value(false); }, filters);
  }
  // The getter is polled once per frame; a true value fires the trigger and calls setter with false.
  // A setter is required: without one SetterNotProvidedException is thrown and nothing is bound.
  static rx::DisposablePtr BindTriggerTo(engine::Animator* input, int32_t parameter, Getter<bool> getter,
                                         Setter<bool> setter, const Filters<bool>& filters = {}) {
    if (!setter) throw Exceptions::SetterNotProvidedException();
    return Reset(
        input, parameter, GenericBindings::Poll(std::move(getter)), [setter]() { setter(false); }, filters);
  }

 private:
  // The animator side of a trigger is never read: trigger bindings are one-way.
  static Getter<bool> NoGetter() {
    return []() { return false; };
  }
  static Setter<bool> Fire(engine::Animator* input, const std::string& parameter) {
    engine::Ref<engine::Animator> ref(input);
    return [ref, parameter](const bool&) {
      if (engine::Animator* a = ref.get()) a->SetTrigger(parameter);
    };
  }
  static rx::DisposablePtr Reset(engine::Animator* input, int32_t parameter, const rx::Observable<bool>& source,
                                 std::function<void()> backToFalse, const Filters<bool>& filters) {
    engine::Ref<engine::Animator> ref(input);
    auto subscription = Extensions::IObservableExtensions::ApplyInputFilters(source, filters)
                            .DistinctUntilChanged()
                            .Subscribe([ref, parameter, backToFalse](const bool& v) {
                              if (!v) return;
                              engine::Animator* a = ref.get();
                              if (!a) return;
                              a->SetTrigger(parameter);
                              backToFalse();
                            });
    return detail::TieTo(subscription, {detail::OwnerOf(input)});
  }
};

}  // namespace ExtraReactive::Bindings
