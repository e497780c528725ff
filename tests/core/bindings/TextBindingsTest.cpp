// Label bindings: text shows the caller's value and never writes back, number text passes its filters
// as text, colour goes both ways, and destroying the label ends every binding made on it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/bindings/TextBindings.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ui/Label.h"

using namespace engine;
using ExtraReactive::BindingTypes;
using ExtraReactive::Bindings::RichTextExtensions;
using ExtraReactive::Bindings::TextExtensions;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Records every text that goes into the label and appends a mark to it.
class MarkText : public ExtraReactive::Filters::IFilter<std::string> {
 public:
  explicit MarkText(std::vector<std::string>& seen) : seen_(seen) {}
  rx::Observable<std::string> InputFilter(const rx::Observable<std::string>& s) override {
    // A pointer to the caller's list is captured, not this, so the stream does not depend on the
    // filter staying alive. The list itself must outlive the stream.
    auto* seen = &seen_;
    return s.Select([seen](const std::string& v) {
      // Recorded before the mark is added, so the list shows the text exactly as it reached the
      // filter.
      seen->push_back(v);
      return v + "!";
    });
  }
  rx::Observable<std::string> OutputFilter(const rx::Observable<std::string>& s) override { return s; }

 private:
  std::vector<std::string>& seen_;
};

class TextBindingsTest : public ::testing::Test {
 protected:
  Runtime runtime;
  Label* label = nullptr;
  // Members are built before SetUp runs, so the Runtime already exists when the label is made.
  void SetUp() override { label = SceneObject::CreateUI("label")->AddComponent<Label>(); }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) runtime.Frame(kFrame);
  }
};

}  // namespace

TEST_F(TextBindingsTest, TextFollowsThePropertyAndNeverWritesBack) {
  rx::ReactiveProperty<std::string> property("abc");
  auto binding = RichTextExtensions::BindTextTo(label, property);
  EXPECT_EQ(label->text(), "abc");
  label->text("xyz");
  Step(2);
  // The text typed into the label is neither carried back nor overwritten by the frames; it stays
  // until the property next changes.
  EXPECT_EQ(property.Value(), "abc");
  property.Value("def");
  EXPECT_EQ(label->text(), "def");
  binding->Dispose();
}

TEST_F(TextBindingsTest, AnIntPropertyReachesItsFilterAsText) {
  std::vector<std::string> seen;
  rx::ReactiveProperty<int32_t> property(12);
  // The filter works on strings although the property holds a number, so the conversion has to
  // come first: 12 becomes "12", and the filter makes it "12!".
  auto binding = TextExtensions::BindTextTo(label, property, {std::make_shared<MarkText>(seen)});
  EXPECT_EQ(label->text(), "12!");
  property.Value(-3);
  // Exactly one entry for each value: the conversion and the filter run once per change.
  EXPECT_EQ(seen, (std::vector<std::string>{"12", "-3"}));
  EXPECT_EQ(label->text(), "-3!");
  binding->Dispose();
}

TEST_F(TextBindingsTest, DateTextUsesTheShortDateByDefault) {
  rx::ReactiveProperty<DateTime> when(DateTime(2026, 3, 4));
  // The expected text comes from the converter itself and not from a literal, so the test holds
  // whatever the date format produces.
  auto converter = ExtraReactive::Converters::TextToDateConverter("d");
  auto binding = RichTextExtensions::BindTextTo(label, when);
  EXPECT_EQ(label->text(), converter.From(DateTime(2026, 3, 4)));
  binding->Dispose();
}

TEST_F(TextBindingsTest, AGetterIsPolledFromTheNextFrame) {
  int calls = 0;
  std::string value = "one";
  // A known text to start from, so that a write during Bind would be noticed.
  label->text("before");
  auto binding = RichTextExtensions::BindTextTo(label, ExtraReactive::Bindings::Getter<std::string>([&]() {
                                                  ++calls;
                                                  return value;
                                                }));
  EXPECT_EQ(label->text(), "before");
  EXPECT_EQ(calls, 0);
  Step();
  EXPECT_EQ(label->text(), "one");
  label->text("other");
  Step();
  // The getter still returns "one", the value last delivered. The comparison is with that value
  // and not with what the label shows, so the hand-made change survives.
  EXPECT_EQ(label->text(), "other") << "an unchanged value is not written again";
  value = "two";
  Step();
  EXPECT_EQ(label->text(), "two");
  binding->Dispose();
}

TEST_F(TextBindingsTest, FontSizeIsWrittenAsTheLabelsSize) {
  rx::ReactiveProperty<int32_t> size(22);
  auto binding = RichTextExtensions::BindFontSizeTo(label, size);
  // The whole number 22 is stored in the label's floating-point size.
  EXPECT_FLOAT_EQ(label->fontSize, 22.0f);
  binding->Dispose();
}

TEST_F(TextBindingsTest, ColourDirections) {
  struct Case {
    const char* name;
    BindingTypes type;
    bool followsLabel;
  };
  for (const Case& c : {Case{"Default", BindingTypes::Default, true}, Case{"OneWay", BindingTypes::OneWay, false}}) {
    SCOPED_TRACE(c.name);
    // Each row starts with a fresh red property. Binding it also resets the label, which the row
    // before left blue.
    rx::ReactiveProperty<Color> colour(Color::red());
    auto binding = RichTextExtensions::BindColorTo(label, colour, c.type);
    EXPECT_EQ(label->color, Color::red());
    label->color = Color::blue();
    Step();
    EXPECT_EQ(colour.Value(), c.followsLabel ? Color::blue() : Color::red());
    // Blue in both rows: one-way, the property stays red but has not changed, so it does not write
    // over the label.
    EXPECT_EQ(label->color, Color::blue());
    binding->Dispose();
  }
  // No direction is given here, and the default one needs a way to write the colour back, so a
  // null setter is refused.
  EXPECT_THROW(RichTextExtensions::BindColorTo(
                   label, [] { return Color::red(); }, nullptr),
               ExtraReactive::Exceptions::SetterNotProvidedException);
}

TEST_F(TextBindingsTest, DestroyingTheLabelEndsItsBindings) {
  rx::ReactiveProperty<std::string> text("a");
  rx::ReactiveProperty<Color> colour(Color::red());
  int polls = 0;
  auto b1 = RichTextExtensions::BindTextTo(label, text);
  auto b2 = RichTextExtensions::BindColorTo(label, colour);
  // Two bindings start from properties and this one from a polled getter, so the test covers both
  // kinds of source.
  auto b3 = TextExtensions::BindFontSizeTo(label, ExtraReactive::Bindings::Getter<int32_t>([&]() {
                                             ++polls;
                                             return 10;
                                           }));
  b1.reset();  // dropping a handle does not end a binding
  Step();
  // The whole object is destroyed, and the label goes with it. None of the three handles is
  // disposed by hand.
  Destroy(label->gameObject());
  Step();  // destroyed at the end of this frame
  Step();
  // Counted after the frame that destroyed the label, so a last poll within that frame does not
  // matter.
  int pollsAfter = polls;
  text.Value("b");
  colour.Value(Color::green());
  Step(2);
  EXPECT_EQ(polls, pollsAfter);
  EXPECT_FALSE(colour.HasObservers());
  EXPECT_FALSE(text.HasObservers());
  // The colour binding polls the label as well, so zero means that its poll has ended along with
  // the font size getter's.
  EXPECT_EQ(rx::FrameRoutines::Count(rx::FramePhase::Update), 0);
}
