// Filters in array order, fixed-rate sampling and a rate changed while streams are filtered.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/reactive/Filters.h"
#include "platform/engine/Engine.h"
#include "platform/rx/Subject.h"

using namespace ExtraReactive::Filters;
using ExtraReactive::Extensions::IObservableExtensions;
using engine::TimeSpan;

namespace {

// Appends its tag to every value, so the order of application shows in the result.
class Tag : public IFilter<std::string> {
 public:
  explicit Tag(std::string tag) : tag_(std::move(tag)) {}
  rx::Observable<std::string> InputFilter(const rx::Observable<std::string>& s) override {
    // A local copy of the tag goes into the lambda, so the returned stream does not reach back
    // into this filter and can outlive it.
    auto t = tag_;
    return s.Select([t](const std::string& v) { return v + "<" + t; });
  }
  rx::Observable<std::string> OutputFilter(const rx::Observable<std::string>& s) override {
    auto t = tag_;
    return s.Select([t](const std::string& v) { return v + ">" + t; });
  }

 private:
  std::string tag_;
};

class FiltersTest : public ::testing::Test {
 protected:
  engine::Runtime runtime;
  // Steps frames of 0.05 s up to seconds, emitting nothing.
  void Advance(double seconds) {
    // Adding 0.5 before the cast rounds to the nearest frame count, because a quotient a hair
    // under a whole number would otherwise lose a frame. Advance(0.1) runs 2 frames and
    // Advance(0.5) runs 10.
    for (int i = 0, n = static_cast<int>(seconds / 0.05 + 0.5); i < n; ++i) runtime.Frame(0.05f);
  }
};

}  // namespace

TEST_F(FiltersTest, FiltersApplyInArrayOrderBothWays) {
  std::vector<std::shared_ptr<IFilter<std::string>>> filters{std::make_shared<Tag>("f"), std::make_shared<Tag>("g")};
  rx::Subject<std::string> source;
  std::vector<std::string> seen;
  IObservableExtensions::ApplyInputFilters<std::string>(source, filters).Subscribe([&](const std::string& v) {
    seen.push_back(v);
  });
  IObservableExtensions::ApplyOutputFilters<std::string>(source, filters).Subscribe([&](const std::string& v) {
    seen.push_back(v);
  });
  // An empty filter list must hand the stream through unchanged, which gives the bare "x" at the
  // end of the expected list.
  IObservableExtensions::ApplyInputFilters<std::string>(source, std::vector<std::shared_ptr<IFilter<std::string>>>{}).Subscribe([&](const std::string& v) {
    seen.push_back(v);
  });
  source.OnNext("x");
  EXPECT_EQ(seen, (std::vector<std::string>{"x<f<g", "x>f>g", "x"}));
}

TEST_F(FiltersTest, SampleFilterEmitsTheLatestPerIntervalAndNothingWithoutNews) {
  SampleFilter<int> filter(TimeSpan::FromMilliseconds(100));
  rx::Subject<int> source;
  std::vector<int> seen;
  filter.InputFilter(source).Subscribe([&](const int& v) { seen.push_back(v); });
  filter.SampleRate(TimeSpan::FromSeconds(10));  // only streams filtered later
  source.OnNext(1);
  source.OnNext(2);
  Advance(0.1);
  // The 1 was replaced by 2 before the first tick. This also shows that the 10 s rate set above
  // left the stream at 100 ms, as otherwise nothing would have arrived yet.
  EXPECT_EQ(seen, (std::vector<int>{2}));
  Advance(0.1);
  EXPECT_EQ(seen, (std::vector<int>{2})) << "no new value between two ticks";
  source.OnNext(3);
  Advance(0.1);
  EXPECT_EQ(seen, (std::vector<int>{2, 3}));
}

TEST_F(FiltersTest, DynamicRateChangeReachesStreamsAlreadyFiltered) {
  DynamicSampleFilter<int> filter(TimeSpan::FromMilliseconds(100));
  rx::Subject<int> source;
  std::vector<int> seen;
  auto subscription = filter.OutputFilter(source).Subscribe([&](const int& v) { seen.push_back(v); });
  source.OnNext(1);
  Advance(0.1);
  EXPECT_EQ(seen, (std::vector<int>{1}));

  filter.SampleRate.Value(TimeSpan::FromSeconds(1));
  // The 2 has to wait for the new interval: the first 0.5 s brings no tick, and the next 0.5 s
  // completes the second and delivers it.
  source.OnNext(2);
  Advance(0.5);
  EXPECT_EQ(seen, (std::vector<int>{1})) << "ticks once a second now";
  Advance(0.5);
  EXPECT_EQ(seen, (std::vector<int>{1, 2}));

  // The same rate again restarts nothing.
  source.OnNext(3);
  // Half the interval passes before the equal rate is assigned. If that assignment restarted the
  // timer, only 0.5 s would have run by the check below and the 3 would still be missing.
  Advance(0.5);
  filter.SampleRate.Value(TimeSpan::FromSeconds(1));
  Advance(0.5);
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
  subscription->Dispose();
  filter.Dispose();
}
