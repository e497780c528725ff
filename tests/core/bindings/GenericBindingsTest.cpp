// Bind's eight overloads on stepped frames: which side is the source, when polled sides first give a
// value, how echoes settle, filter order, the fresh getter call going back, the setter check and disposal.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/bindings/GenericBindings.h"
#include "platform/engine/Engine.h"

using namespace engine;
using ExtraReactive::BindingTypes;
using ExtraReactive::Bindings::FilterPtr;
using ExtraReactive::Bindings::Filters;
using ExtraReactive::Bindings::GenericBindings;
using ExtraReactive::Exceptions::SetterNotProvidedException;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A plain value with a getter and a setter that count their calls and log the writes.
struct Field {
  // Tests assign this directly to play a change made outside the binding. Such a change is not
  // logged in writes and raises no event, so a binding can learn of it only by polling.
  int value = 0;
  int gets = 0;
  std::vector<int> writes;
  // Both returned functions hold this, not a copy, so the Field must stay in place and outlive any
  // binding that may still call them. The tests dispose each binding in the Field's own scope.
  ExtraReactive::Bindings::Getter<int> Getter() {
    return [this]() {
      ++gets;
      return value;
    };
  }
  ExtraReactive::Bindings::Setter<int> Setter() {
    return [this](const int& v) {
      value = v;
      writes.push_back(v);
    };
  }
};

// Adds `add` to every value going in and multiplies by `factor` every value coming out; logs which
// filter wrapped first.
class Shift : public ExtraReactive::Filters::IFilter<int> {
 public:
  Shift(std::string name, int add, int factor, std::vector<std::string>& order)
      : name_(std::move(name)), add_(add), factor_(factor), order_(order) {}
  rx::Observable<int> InputFilter(const rx::Observable<int>& s) override {
    // Logged when the stream is wrapped, not when a value passes, so the log shows the order of
    // the list however many values flow later.
    order_.push_back("in " + name_);
    // The amount is copied to a local so that the lambda captures no this and the stream does not
    // need the filter to stay alive.
    int add = add_;
    return s.Select([add](const int& v) { return v + add; });
  }
  rx::Observable<int> OutputFilter(const rx::Observable<int>& s) override {
    order_.push_back("out " + name_);
    int factor = factor_;
    return s.Select([factor](const int& v) { return v * factor; });
  }

 private:
  std::string name_;
  int add_, factor_;
  // The log belongs to the test and must outlive the filter.
  std::vector<std::string>& order_;
};

class GenericBindingsTest : public ::testing::Test {
 protected:
  Runtime runtime;
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) runtime.Frame(kFrame);
  }
};

struct DirectionCase {
  const char* name;
  BindingTypes type;
  // Whether a change made on A is expected to reach B. The checks read this flag and not the type,
  // so a new row needs no new branch.
  bool twoWay;
};

// The value 7 is none of the three named rows and is expected to act as two-way: in this table
// only OneWay cuts the path from A to B.
const DirectionCase kDirections[] = {
    {"Default", BindingTypes::Default, true},
    {"OneWay", BindingTypes::OneWay, false},
    {"TwoWay", BindingTypes::TwoWay, true},
    {"Other", static_cast<BindingTypes>(7), true},
};

}  // namespace

TEST_F(GenericBindingsTest, EveryOverloadInEveryDirection) {
  // Each block has its own sides and disposes its binding before they go out of scope, since the
  // lambdas refer to those locals. No binding from one row is left running in the next.
  for (const auto& d : kDirections) {
    SCOPED_TRACE(d.name);
    // 1: A takes B at once; A's own change reaches B only both ways.
    {
      rx::ReactiveProperty<int> a(1), b(2);
      auto binding = GenericBindings::Bind<int>(a, b, d.type);
      // The sides start at 1 and 2 and end at 2, so B wins the first exchange. No frame has run: a
      // property pushes its value during the call.
      EXPECT_EQ(a.Value(), 2);
      EXPECT_EQ(b.Value(), 2);
      a.Value(5);
      EXPECT_EQ(b.Value(), d.twoWay ? 5 : 2);
      b.Value(6);
      EXPECT_EQ(a.Value(), 6);
      binding->Dispose();
    }
    // 3: getter and setter against a property; A is polled.
    {
      Field a{1};
      rx::ReactiveProperty<int> b(2);
      auto binding = GenericBindings::Bind<int>(a.Getter(), a.Setter(), b, d.type);
      // B is a property, so its value goes through A's setter inside Bind; only the reading of A
      // has to wait for a frame.
      EXPECT_EQ(a.value, 2);
      a.value = 9;
      EXPECT_EQ(b.Value(), 2) << "not before a frame";
      Step();
      // Two-way, the poll finds 9 and hands it to B. One-way, B keeps the 2 it started with.
      EXPECT_EQ(b.Value(), d.twoWay ? 9 : 2);
      if (!d.twoWay) {
        EXPECT_EQ(a.gets, 0) << "one-way never reads A";
      }
      binding->Dispose();
    }
    // 5: both polled; nothing during the call, A takes B at the first poll.
    {
      Field a{1}, b{2};
      auto binding = GenericBindings::Bind<int>(a.Getter(), a.Setter(), b.Getter(), b.Setter(), d.type);
      EXPECT_TRUE(a.writes.empty());
      // With a getter as the source, Bind does not even read B, so callers must not rely on A
      // being filled until a frame has run.
      EXPECT_EQ(b.gets, 0);
      Step();
      EXPECT_EQ(a.value, 2);
      a.value = 4;
      Step();
      // One frame is enough for a changed A to reach B: 4 two-way, while one-way B still holds its
      // first 2.
      EXPECT_EQ(b.value, d.twoWay ? 4 : 2);
      binding->Dispose();
    }
    // 7: text side A, int side B through the converter.
    {
      std::string text = "x";
      rx::ReactiveProperty<int> b(5);
      auto conv = std::make_shared<ExtraReactive::Converters::TextToIntConverter>();
      // The type arguments name side A first and side B second. The converter turns B's 5 into the
      // text "5" on the way in, and the typed "7" into the number 7 on the way out.
      auto binding = GenericBindings::Bind<std::string, int>([&]() { return text; },
                                                             [&](const std::string& v) { text = v; }, b, conv, d.type);
      EXPECT_EQ(text, "5");
      text = "7";
      Step();
      EXPECT_EQ(b.Value(), d.twoWay ? 7 : 5);
      binding->Dispose();
    }
  }
}

TEST_F(GenericBindingsTest, ReadOnlySourcesAreOneWay) {
  rx::ReactiveProperty<int> a(0), source(3);
  rx::ReadOnlyReactiveProperty<int> b = source;
  auto binding = GenericBindings::Bind<int>(a, b);
  EXPECT_EQ(a.Value(), 3);
  // A can still be changed by hand, but nothing goes back: the source stays 3. The source's next
  // change, to 4, then replaces the 8.
  a.Value(8);
  EXPECT_EQ(source.Value(), 3);
  source.Value(4);
  EXPECT_EQ(a.Value(), 4);
  binding->Dispose();

  Field f;
  auto binding4 = GenericBindings::Bind<int>(f.Setter(), b);
  // The source holds 4 by now, so the setter gets 4 during the call.
  EXPECT_EQ(f.writes, (std::vector<int>{4}));
  // Setting 4 again adds no entry to the log; only the 6 after it does.
  source.Value(4);
  source.Value(6);
  EXPECT_EQ(f.writes, (std::vector<int>{4, 6}));
  binding4->Dispose();
}

TEST_F(GenericBindingsTest, EchoesSettleAndRepeatsAreDropped) {
  // Two polled sides: a change travels once each way and then nothing is written any more.
  Field a{0}, b{1};
  auto binding = GenericBindings::Bind<int>(a.Getter(), a.Setter(), b.Getter(), b.Setter());
  // The 1 from B is written to A, then A's 1 is written to B. Three frames leave room for a loop
  // to show, as one more echo would add an entry to either log.
  Step(3);
  EXPECT_EQ(a.writes, (std::vector<int>{1}));
  EXPECT_EQ(b.writes, (std::vector<int>{1})) << "a setter is told A's value once, whatever B holds";
  a.value = 5;
  Step(3);
  EXPECT_EQ(b.writes, (std::vector<int>{1, 5}));
  // The 5 goes to B, B's poll then sees a changed value and sends it back, and there it ends
  // because A's value is no longer new.
  EXPECT_EQ(a.writes, (std::vector<int>{1, 5})) << "the echo writes A once more with what it holds";
  binding->Dispose();

  // Writing B with its own value reaches A no more.
  Field c;
  rx::ReactiveProperty<int> p(2);
  auto b3 = GenericBindings::Bind<int>(c.Getter(), c.Setter(), p, BindingTypes::OneWay);
  p.Value(2);
  // The forced notification gets past the property's own equality check, yet the log still holds a
  // single 2, so the binding must compare values itself.
  p.SetValueAndForceNotify(2);
  EXPECT_EQ(c.writes, (std::vector<int>{2}));
  b3->Dispose();
}

TEST_F(GenericBindingsTest, FiltersApplyInListOrderAndOverload3WritesAFreshGetterValue) {
  std::vector<std::string> order;
  // The two additions give 16 in either order, so only the log can prove the order. Going out, the
  // factors would make 16 * 1 * 3 = 48, which is easy to tell from the 16 that B should get.
  Filters<int> filters{std::make_shared<Shift>("first", 1, 1, order), std::make_shared<Shift>("second", 10, 3, order)};
  Field a{0};
  rx::ReactiveProperty<int> b(5);
  auto binding = GenericBindings::Bind<int>(a.Getter(), a.Setter(), b, BindingTypes::TwoWay, filters);
  EXPECT_EQ(order, (std::vector<std::string>{"in first", "in second", "out first", "out second"}));
  EXPECT_EQ(a.value, 16) << "5 + 1 + 10";
  Step();
  // The output filters tripled 16 on the way out, but B takes the getter's own value.
  EXPECT_EQ(b.Value(), 16);
  EXPECT_EQ(a.gets, 2) << "one poll and one fresh call";
  binding->Dispose();
}

TEST_F(GenericBindingsTest, TwoWayWithoutSetterThrowsBeforeSubscribing) {
  Field a{0};
  int bValue = 3;
  auto converter = std::make_shared<ExtraReactive::Converters::DoubleToFloatConverter>();
  for (const auto& d : kDirections) {
    SCOPED_TRACE(d.name);
    // The Field is shared by all rows. The OneWay row leaves a 3 in the log, which would break the
    // empty check of the TwoWay row after it.
    a.writes.clear();
    // Counted afresh for each row and compared after the throws: a refused Bind must not leave a
    // poll behind.
    int routinesBefore = rx::FrameRoutines::Count(rx::FramePhase::Update);
    auto call5 = [&]() {
      return GenericBindings::Bind<int>(
          a.Getter(), a.Setter(), [&]() { return bValue; }, nullptr, d.type);
    };
    auto call8 = [&]() {
      return GenericBindings::Bind<double, float>([]() { return 0.0; }, [](const double&) {}, []() { return 1.0f; },
                                                  nullptr, converter, d.type);
    };
    if (d.twoWay) {
      EXPECT_THROW(call5(), SetterNotProvidedException);
      EXPECT_THROW(call8(), SetterNotProvidedException);
      EXPECT_EQ(rx::FrameRoutines::Count(rx::FramePhase::Update), routinesBefore);
      // A poll left running would show up here as a 3 written into A.
      Step();
      EXPECT_TRUE(a.writes.empty()) << "nothing was left subscribed";
    } else {
      // One-way never writes to B, so a null B setter is accepted for both overloads.
      auto b5 = call5();
      auto b8 = call8();
      Step();
      EXPECT_EQ(a.writes, (std::vector<int>{3}));
      b5->Dispose();
      b8->Dispose();
    }
  }
}

TEST_F(GenericBindingsTest, ConverterBindingBothWays) {
  rx::ReactiveProperty<std::string> a("");
  rx::ReactiveProperty<int> b(5);
  auto conv = std::make_shared<ExtraReactive::Converters::TextToIntConverter>();
  auto binding = GenericBindings::Bind<std::string, int>(a, b, conv);
  EXPECT_EQ(a.Value(), "5");
  // The leading space is lost in a round trip: " 7" is parsed to 7, B changes, and its text "7" is
  // written back over A.
  a.Value(" 7");
  EXPECT_EQ(b.Value(), 7);
  EXPECT_EQ(a.Value(), "7") << "the number comes back as its own text";
  binding->Dispose();

  // 8: both polled through the converter.
  std::string text = "1";
  int number = 42;
  auto b8 = GenericBindings::Bind<std::string, int>([&]() { return text; }, [&](const std::string& v) { text = v; },
                                                    [&]() { return number; }, [&](const int& v) { number = v; }, conv);
  Step();
  // B wins here as well: 42 replaces the "1" that A held before the first poll.
  EXPECT_EQ(text, "42");
  text = "13";
  Step(2);
  EXPECT_EQ(number, 13);
  b8->Dispose();
}

TEST_F(GenericBindingsTest, DisposingEndsBothDirectionsInOrder) {
  Field a{0};
  rx::ReactiveProperty<int> b(1);
  auto binding = GenericBindings::Bind<int>(a.Getter(), a.Setter(), b);
  auto composite = std::dynamic_pointer_cast<rx::CompositeDisposable>(binding);
  // A fatal check, because the next line dereferences the cast result.
  ASSERT_TRUE(composite);
  // One entry for each direction; disposing the composite ends both.
  EXPECT_EQ(composite->Count(), 2);
  Step();
  binding->Dispose();
  // Taken after Dispose, so that a single later poll would make the last check fail.
  int gets = a.gets;
  // The sides are set to 9 and 3 on purpose: a direction still alive would carry one over the
  // other.
  a.value = 9;
  b.Value(3);
  Step(2);
  EXPECT_EQ(a.value, 9);
  EXPECT_EQ(b.Value(), 3);
  EXPECT_EQ(a.gets, gets) << "the poll stopped";
}

TEST_F(GenericBindingsTest, ASetterThatWritesItsOwnSourceSettles) {
  // Re-entrancy: the A setter writes B again from inside the B-to-A handler.
  rx::ReactiveProperty<int> b(1);
  std::vector<int> seen;
  int a = 0;
  auto binding = GenericBindings::Bind<int>([&]() { return a; },
                                            [&](const int& v) {
                                              // Logged before B is written, so the order holds
                                              // even though the next value arrives while this call
                                              // is still running.
                                              seen.push_back(v);
                                              a = v;
                                              // The limit ends the chain: 1 writes 2, 2 writes 3,
                                              // and 3 writes nothing. All three values are seen
                                              // before Bind returns.
                                              if (v < 3) b.Value(v + 1);
                                            },
                                            b);
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(b.Value(), 3);
  // The polled A returns 3, which B already holds, so these frames start no new round.
  Step(2);
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
  binding->Dispose();
}

TEST_F(GenericBindingsTest, ABindingDisposedFromItsOwnSetterStopsAtOnce) {
  rx::ReactiveProperty<int> b(1);
  // Declared before the Bind call because the setter captures it by reference.
  rx::DisposablePtr binding;
  std::vector<int> seen;
  binding = GenericBindings::Bind<int>([]() { return 0; },
                                       [&](const int& v) {
                                         seen.push_back(v);
                                         // The setter first runs with 1 inside Bind, before the
                                         // result is assigned, so the handle is still null then.
                                         // It may be used only from the later call with 2.
                                         if (v == 2 && binding) binding->Dispose();
                                       },
                                       b, BindingTypes::OneWay);
  // This write reaches the setter, which ends the binding from within its own notification. The 3
  // that follows is no longer delivered.
  b.Value(2);
  b.Value(3);
  Step();
  EXPECT_EQ(seen, (std::vector<int>{1, 2}));
}
