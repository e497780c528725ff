// Stream filters that value bindings plug in on the way into a target (input) and back (output):
// fixed-rate and changeable-rate sampling, applied in array order by IObservableExtensions.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/engine/system/TimeSpan.h"
#include "platform/rx/Observable.h"
#include "platform/rx/ReactiveProperty.h"

namespace ExtraReactive::Filters {

template <class T>
class IFilter {
 public:
  virtual ~IFilter() = default;
  virtual rx::Observable<T> InputFilter(const rx::Observable<T>& inputStream) = 0;
  virtual rx::Observable<T> OutputFilter(const rx::Observable<T>& outputStream) = 0;
};

namespace detail {

// source sampled at each value of sampler: the latest source value since the previous tick, if any.
// When either ends, what is pending is emitted and the result completes (an error passes on).
template <class T, class U>
rx::Observable<T> SampleBy(const rx::Observable<T>& source, const rx::Observable<U>& sampler) {
  return rx::Observable<T>::Create([source, sampler](const rx::ObserverPtr<T>& o) {
    auto latest = std::make_shared<std::optional<T>>();
    auto flush = [o, latest]() {
      if (!*latest) return;
      T out = std::move(**latest);
      latest->reset();
      o->OnNext(out);
    };
    auto all = std::make_shared<rx::CompositeDisposable>();
    all->Add(source.Subscribe(rx::MakeObserver<T>([latest](const T& v) { latest->emplace(v); },
                                                  [o](std::exception_ptr e) { o->OnError(e); },
                                                  [o, flush]() {
                                                    flush();
                                                    o->OnCompleted();
                                                  })));
    all->Add(sampler.Subscribe(rx::MakeObserver<U>([flush](const U&) { flush(); },
                                                   [o](std::exception_ptr e) { o->OnError(e); },
                                                   [o, flush]() {
                                                     flush();
                                                     o->OnCompleted();
                                                   })));
    return all;
  });
}

}  // namespace detail

// Samples once per SampleRate. Each stream keeps the rate read when it was filtered; a new rate
// reaches only streams filtered after the change. Time runs on the game's scaled clock.
template <class T>
class SampleFilter : public IFilter<T> {
 public:
  explicit SampleFilter(engine::TimeSpan sampleRate) : sampleRate_(sampleRate) {}

  engine::TimeSpan SampleRate() const { return sampleRate_; }
  void SampleRate(engine::TimeSpan value) { sampleRate_ = value; }

  rx::Observable<T> InputFilter(const rx::Observable<T>& stream) override {
    return stream.Sample(sampleRate_.TotalSeconds());
  }
  rx::Observable<T> OutputFilter(const rx::Observable<T>& stream) override {
    return stream.Sample(sampleRate_.TotalSeconds());
  }

 private:
  engine::TimeSpan sampleRate_;
};

// Samples at whatever SampleRate holds now: a different rate restarts the sampling clock of every
// stream filtered so far; assigning the same rate again is ignored.
template <class T>
class DynamicSampleFilter : public IFilter<T> {
 public:
  explicit DynamicSampleFilter(engine::TimeSpan sampleRate)
      : SampleRate(sampleRate) {
    _sampleRateObservable =
        SampleRate.Select([](const engine::TimeSpan& rate) { return rx::Interval(rate.TotalSeconds()); }).Switch();
  }
  ~DynamicSampleFilter() override = default;

  rx::Observable<T> InputFilter(const rx::Observable<T>& stream) override {
    return detail::SampleBy(stream, _sampleRateObservable);
  }
  rx::Observable<T> OutputFilter(const rx::Observable<T>& stream) override {
    return detail::SampleBy(stream, _sampleRateObservable);
  }
  // Ends the rate: it can no longer change.
  void Dispose() { SampleRate.Dispose(); }

 private:
  rx::Observable<int64_t> _sampleRateObservable;

 public:
  const rx::ReactiveProperty<engine::TimeSpan> SampleRate;
};

}  // namespace ExtraReactive::Filters

namespace ExtraReactive::Extensions {

class IObservableExtensions {
 public:
  // Each filter's InputFilter in array order; no filters: the stream itself.
  template <class T>
  static rx::Observable<T> ApplyInputFilters(const rx::Observable<T>& observable,
                                             std::span<const std::shared_ptr<Filters::IFilter<T>>> filters) {
    rx::Observable<T> out = observable;
    for (const auto& f : filters) out = f->InputFilter(out);
    return out;
  }
  template <class T>
  static rx::Observable<T> ApplyInputFilters(const rx::Observable<T>& observable,
                                             const std::vector<std::shared_ptr<Filters::IFilter<T>>>& filters) {
    return ApplyInputFilters(observable, std::span<const std::shared_ptr<Filters::IFilter<T>>>(filters));
  }
  // Each filter's OutputFilter, also in array order (not reversed).
  template <class T>
  static rx::Observable<T> ApplyOutputFilters(const rx::Observable<T>& observable,
                                              std::span<const std::shared_ptr<Filters::IFilter<T>>> filters) {
    rx::Observable<T> out = observable;
    for (const auto& f : filters) out = f->OutputFilter(out);
    return out;
  }
  template <class T>
  static rx::Observable<T> ApplyOutputFilters(const rx::Observable<T>& observable,
                                              const std::vector<std::shared_ptr<Filters::IFilter<T>>>& filters) {
    return ApplyOutputFilters(observable, std::span<const std::shared_ptr<Filters::IFilter<T>>>(filters));
  }
};

}  // namespace ExtraReactive::Extensions
