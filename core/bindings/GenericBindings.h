// Value bindings: keep side A (a target, given as a reactive property or a getter and a setter) in step
// with side B (the caller's value, a reactive property or a polled getter), one-way or both ways,
// through optional filters and an optional converter. Every component binding family is a thin layer
// over Bind. Side B is the source: its direction is made first. Each direction drops repeats, so a
// change travels at most once each way and the binding settles.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "core/reactive/Converters.h"
#include "core/reactive/Filters.h"
#include "core/reactive/SetterNotProvidedException.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/FrameRoutines.h"
#include "platform/rx/Observable.h"
#include "platform/rx/ReactiveProperty.h"

namespace ExtraReactive {

// Only OneWay is one-way; every other value binds both ways.
enum class BindingTypes : int32_t { Default = 0, OneWay = 1, TwoWay = 2 };

}  // namespace ExtraReactive

namespace ExtraReactive::Bindings {

template <class T>
using Getter = std::function<T()>;
template <class T>
using Setter = std::function<void(const T&)>;
template <class T>
using FilterPtr = std::shared_ptr<Filters::IFilter<T>>;
// Zero or more filters, applied in list order.
template <class T>
using Filters = std::vector<FilterPtr<T>>;
template <class T1, class T2>
using ConverterPtr = std::shared_ptr<const Converters::IConverter<T1, T2>>;

class GenericBindings {
 public:
  // 1: two reactive properties.
  template <class T>
  static rx::DisposablePtr Bind(const rx::ReactiveProperty<T>& propertyA, const rx::ReactiveProperty<T>& propertyB,
                                BindingTypes bindingTypes = BindingTypes::Default, const Filters<T>& filters = {}) {
    auto a = propertyA;
    return Make<T>(
        StreamOf<T>(propertyB), [a](const T& v) { a.Value(v); }, bindingTypes, filters,
        [a]() { return StreamOf<T>(a); }, [b = propertyB](const T& v) { b.Value(v); });
  }

  // 2: always one-way from a read-only property.
  template <class T>
  static rx::DisposablePtr Bind(const rx::ReactiveProperty<T>& propertyA,
                                const rx::ReadOnlyReactiveProperty<T>& propertyB, const Filters<T>& filters = {}) {
    auto a = propertyA;
    return Make<T>(StreamOf<T>(propertyB), [a](const T& v) { a.Value(v); }, BindingTypes::OneWay, filters, {}, {});
  }

  // 3: getter and setter against a reactive property. Going back, B takes a fresh getter call: the
  // value that came through the filters only decides when.
  template <class T>
  static rx::DisposablePtr Bind(Getter<T> propertyAGetter, Setter<T> propertyASetter,
                                const rx::ReactiveProperty<T>& propertyB,
                                BindingTypes bindingTypes = BindingTypes::Default, const Filters<T>& filters = {}) {
    auto b = propertyB;
    return Make<T>(
        StreamOf<T>(propertyB), std::move(propertyASetter), bindingTypes, filters,
        [propertyAGetter]() { return Poll(propertyAGetter); },
        [propertyAGetter, b](const T&) { b.Value(propertyAGetter()); });
  }

  // 4: always one-way from a read-only property into a setter.
  template <class T>
  static rx::DisposablePtr Bind(Setter<T> propertyASetter, const rx::ReadOnlyReactiveProperty<T>& propertyB,
                                const Filters<T>& filters = {}) {
    return Make<T>(StreamOf<T>(propertyB), std::move(propertyASetter), BindingTypes::OneWay, filters, {}, {});
  }

  // 5: both sides polled once per frame (B first). Two-way without a B setter throws
  // SetterNotProvidedException before anything is subscribed.
  template <class T>
  static rx::DisposablePtr Bind(Getter<T> propertyAGetter, Setter<T> propertyASetter, Getter<T> propertyBGetter,
                                Setter<T> propertyBSetter, BindingTypes bindingTypes = BindingTypes::Default,
                                const Filters<T>& filters = {}) {
    if (bindingTypes != BindingTypes::OneWay && !propertyBSetter) throw Exceptions::SetterNotProvidedException();
    return Make<T>(
        Poll(std::move(propertyBGetter)), std::move(propertyASetter), bindingTypes, filters,
        [propertyAGetter]() { return Poll(propertyAGetter); }, std::move(propertyBSetter));
  }

  // 6: two reactive properties of different types through a converter (filters are on A's type).
  template <class T1, class T2>
  static rx::DisposablePtr Bind(const rx::ReactiveProperty<T1>& propertyA, const rx::ReactiveProperty<T2>& propertyB,
                                ConverterPtr<T1, T2> converter, BindingTypes bindingTypes = BindingTypes::Default,
                                const Filters<T1>& filters = {}) {
    auto a = propertyA;
    auto b = propertyB;
    return Make<T1>(
        ToA<T1, T2>(StreamOf<T2>(propertyB), converter), [a](const T1& v) { a.Value(v); }, bindingTypes, filters,
        [a]() { return StreamOf<T1>(a); }, [b, converter](const T1& v) { b.Value(converter->From(v)); });
  }

  // 7: getter and setter against a reactive property of another type; going back, B takes the
  // converted value of a fresh getter call.
  template <class T1, class T2>
  static rx::DisposablePtr Bind(Getter<T1> propertyAGetter, Setter<T1> propertyASetter,
                                const rx::ReactiveProperty<T2>& propertyB, ConverterPtr<T1, T2> converter,
                                BindingTypes bindingTypes = BindingTypes::Default, const Filters<T1>& filters = {}) {
    auto b = propertyB;
    return Make<T1>(
        ToA<T1, T2>(StreamOf<T2>(propertyB), converter), std::move(propertyASetter), bindingTypes, filters,
        [propertyAGetter]() { return Poll(propertyAGetter); },
        [propertyAGetter, b, converter](const T1&) { b.Value(converter->From(propertyAGetter())); });
  }

  // 8: both sides polled, through a converter. Two-way without a B setter throws
  // SetterNotProvidedException before anything is subscribed.
  template <class T1, class T2>
  static rx::DisposablePtr Bind(Getter<T1> propertyAGetter, Setter<T1> propertyASetter, Getter<T2> propertyBGetter,
                                Setter<T2> propertyBSetter, ConverterPtr<T1, T2> converter,
                                BindingTypes bindingTypes = BindingTypes::Default, const Filters<T1>& filters = {}) {
    if (bindingTypes != BindingTypes::OneWay && !propertyBSetter) throw Exceptions::SetterNotProvidedException();
    Getter<T1> polledB = [propertyBGetter, converter]() { return converter->From(propertyBGetter()); };
    Setter<T1> writeB = [propertyBSetter, converter](const T1& v) {
      if (propertyBSetter) propertyBSetter(converter->From(v));
    };
    return Make<T1>(
        Poll(std::move(polledB)), std::move(propertyASetter), bindingTypes, filters,
        [propertyAGetter]() { return Poll(propertyAGetter); }, std::move(writeB));
  }

  // The getter called once per frame, from the first frame after subscribing.
  template <class T>
  static rx::Observable<T> Poll(Getter<T> getter) {
    return rx::FrameRoutines::EveryUpdate().Select([getter](const int64_t&) { return getter(); });
  }

 private:
  template <class T>
  static rx::Observable<T> StreamOf(const rx::ReadOnlyReactiveProperty<T>& property) {
    return property;
  }

  template <class T1, class T2>
  static rx::Observable<T1> ToA(const rx::Observable<T2>& source, ConverterPtr<T1, T2> converter) {
    return source.Select([converter](const T2& v) -> T1 { return converter->From(v); });
  }

  // bToA: B's values already in A's type. aSource is made only for a two-way binding, after the B-to-A
  // subscription, so B-to-A is always subscribed first.
  template <class T>
  static rx::DisposablePtr Make(const rx::Observable<T>& bSource, Setter<T> aSetter, BindingTypes bindingTypes,
                                const Filters<T>& filters, const std::function<rx::Observable<T>()>& aSource,
                                Setter<T> bWriter) {
    auto bToA = Extensions::IObservableExtensions::ApplyInputFilters(bSource, filters)
                    .DistinctUntilChanged()
                    .Subscribe([aSetter](const T& v) { aSetter(v); });
    if (bindingTypes == BindingTypes::OneWay) return bToA;
    rx::DisposablePtr aToB;
    try {
      aToB = Extensions::IObservableExtensions::ApplyOutputFilters(aSource(), filters)
                 .DistinctUntilChanged()
                 .Subscribe([bWriter](const T& v) { bWriter(v); });
    } catch (...) {
      bToA->Dispose();
      throw;
    }
    return std::make_shared<rx::CompositeDisposable>(std::initializer_list<rx::DisposablePtr>{aToB, bToA});
  }
};

}  // namespace ExtraReactive::Bindings
