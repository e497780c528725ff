// Dropdown and input field bindings: selecting by text, option lists following a collection or a
// polled count, out-of-step notifications skipped, number text kept as typed, and the label colour
// binding ending with either the field or its label.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/bindings/DropdownBindings.h"
#include "core/bindings/InputFieldBindings.h"
#include "platform/engine/Engine.h"

using namespace engine;
using ExtraReactive::BindingTypes;
using ExtraReactive::RichInputFieldExtensions;
using ExtraReactive::Bindings::DropdownExtensions;
using ExtraReactive::Bindings::InputFieldExtensions;
using ExtraReactive::Bindings::RichDropdownExtensions;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Collects the option texts in order, so a test can compare the whole list at once; images are
// left out and checked separately.
std::vector<std::string> Texts(const Dropdown* d) {
  std::vector<std::string> out;
  for (const auto& o : d->options) out.push_back(o.text);
  return out;
}

// SetUp builds a dropdown without options and an input field whose label sits on a separate
// object. It may be called again inside a test, which replaces the three pointers with fresh
// objects.
class DropdownInputFieldBindingsTest : public ::testing::Test {
 protected:
  Runtime runtime;
  Dropdown* dropdown = nullptr;
  InputField* field = nullptr;
  Label* fieldLabel = nullptr;
  void SetUp() override {
    dropdown = SceneObject::CreateUI("dropdown")->AddComponent<Dropdown>();
    SceneObject* f = SceneObject::CreateUI("field");
    fieldLabel = SceneObject::CreateUI("text")->AddComponent<Label>();  // apart, so each can go alone
    field = f->AddComponent<InputField>();
    field->textComponent = fieldLabel;
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) runtime.Frame(kFrame);
  }
};

}  // namespace

TEST_F(DropdownInputFieldBindingsTest, SelectingByText) {
  dropdown->AddOptions(std::vector<std::string>{"a", "b", "a"});
  struct Case {
    const char* wanted;
    int index;
  };
  for (const Case& c : {Case{"b", 1}, Case{"a", 0}, Case{"z", 0}}) {
    SCOPED_TRACE(c.wanted);
    // Starting at 2 makes the binding's own choice visible. "a" occurs at 0 and 2 and the first
    // match wins, while the unknown "z" falls back to 0 instead of leaving 2 in place.
    dropdown->value(2);
    rx::ReactiveProperty<std::string> property(c.wanted);
    auto binding = RichDropdownExtensions::BindValueTo(dropdown, property, BindingTypes::OneWay);
    EXPECT_EQ(dropdown->value(), c.index);
    binding->Dispose();
  }
  // The player's pick reaches the property at the next poll.
  rx::ReactiveProperty<std::string> property("a");
  auto binding = DropdownExtensions::BindValueTo(dropdown, property);
  dropdown->value(1);
  Step();
  EXPECT_EQ(property.Value(), "b");
  binding->Dispose();
}

TEST_F(DropdownInputFieldBindingsTest, SelectedTextIsEmptyWithoutOptions) {
  rx::ReactiveProperty<std::string> property("x");
  auto binding = DropdownExtensions::BindValueTo(dropdown, property);
  Step();
  // There is no option to take a text from, so the poll reports an empty string and the property's
  // "x" is overwritten.
  EXPECT_EQ(property.Value(), "");
  binding->Dispose();
}

TEST_F(DropdownInputFieldBindingsTest, IndexBindingFollowsThePlayer) {
  dropdown->AddOptions(std::vector<std::string>{"a", "b", "c"});
  rx::ReactiveProperty<int32_t> index(0);
  auto binding = DropdownExtensions::BindValueTo(dropdown, index);
  dropdown->value(2);
  Step();
  EXPECT_EQ(index.Value(), 2);
  // Writing the property moves the selection at once, without a Step, whereas the player's pick
  // above needed a poll.
  index.Value(1);
  EXPECT_EQ(dropdown->value(), 1);
  binding->Dispose();
}

TEST_F(DropdownInputFieldBindingsTest, OptionsFollowACollection) {
  dropdown->AddOptions(std::vector<std::string>{"old"});
  auto sprite = std::make_shared<const Sprite>();
  dropdown->options[0].image = sprite;
  rx::ReactiveCollection<std::string> texts(std::vector<std::string>{"x", "y", "z"});
  // Binding replaces the options already present, so "old" is gone and the list starts as a copy
  // of the collection.
  auto binding = RichDropdownExtensions::BindOptionsTo(dropdown, texts);
  EXPECT_EQ(Texts(dropdown), (std::vector<std::string>{"x", "y", "z"}));
  texts.Insert(1, "w");
  EXPECT_EQ(Texts(dropdown), (std::vector<std::string>{"x", "w", "y", "z"}));
  // The image is set after the binding has built its options, so that the replacement below has
  // something to preserve: only the text at index 0 changes.
  dropdown->options[0].image = sprite;
  texts.Set(0, "v");
  EXPECT_EQ(Texts(dropdown), (std::vector<std::string>{"v", "w", "y", "z"}));
  EXPECT_EQ(dropdown->options[0].image, sprite) << "a replacement keeps the image";
  texts.RemoveAt(3);
  EXPECT_EQ(Texts(dropdown), (std::vector<std::string>{"v", "w", "y"}));
  // From here the two lists differ: the collection is empty and the dropdown still shows three
  // options. Code that needs an empty dropdown has to clear it separately.
  texts.Clear();
  EXPECT_EQ(Texts(dropdown), (std::vector<std::string>{"v", "w", "y"})) << "clearing is not followed";
  binding->Dispose();
}

TEST_F(DropdownInputFieldBindingsTest, OutOfStepNotificationsAreSkipped) {
  rx::ReactiveCollection<std::string> texts(std::vector<std::string>{"a", "b"});
  auto binding = DropdownExtensions::BindOptionsTo(dropdown, texts);
  // The collection still holds two items while the dropdown has none. Each index used below, 2, 0
  // and 1, is therefore out of reach for its operation on the options, and the notification must
  // be dropped rather than applied.
  dropdown->options.clear();  // changed behind the binding's back
  texts.Insert(2, "c");
  texts.Set(0, "z");
  texts.RemoveAt(1);
  EXPECT_TRUE(dropdown->options.empty());
  binding->Dispose();
}

TEST_F(DropdownInputFieldBindingsTest, OptionsOfAnyTypeWithLocators) {
  struct Item {
    std::string name;
  };
  rx::ReactiveCollection<Item> items(std::vector<Item>{{"one"}, {"two"}});
  // The locator turns an item into its option text, both when the list is first built and when an
  // item is replaced. No image locator is passed, so the options have no image.
  auto binding = DropdownExtensions::BindOptionsTo<Item>(dropdown, items, [](const Item& i) { return i.name; });
  EXPECT_EQ(Texts(dropdown), (std::vector<std::string>{"one", "two"}));
  EXPECT_EQ(dropdown->options[0].image, nullptr);
  items.Set(1, Item{"three"});
  EXPECT_EQ(Texts(dropdown), (std::vector<std::string>{"one", "three"}));
  binding->Dispose();
}

TEST_F(DropdownInputFieldBindingsTest, APolledListRebuildsWhenItsCountChanges) {
  auto list = std::make_shared<std::vector<int>>(std::vector<int>{1, 2});
  // The binding gets a read-only view of the same vector that the test goes on changing. A plain
  // vector sends no notifications, so a poll comparing the count is the only way a change is
  // noticed.
  auto binding = DropdownExtensions::BindOptionsTo<int>(dropdown, std::shared_ptr<const std::vector<int>>(list),
                                                        [](const int& v) { return std::to_string(v); });
  EXPECT_TRUE(dropdown->options.empty()) << "nothing is built during the call";
  Step(2);
  EXPECT_TRUE(dropdown->options.empty()) << "the count is unchanged";
  // The count goes from 2 to 3, and the next poll rebuilds the whole list, including the first two
  // options that were never built before.
  list->push_back(3);
  Step();
  EXPECT_EQ(Texts(dropdown), (std::vector<std::string>{"1", "2", "3"}));
  (*list)[0] = 9;
  Step();
  EXPECT_EQ(Texts(dropdown), (std::vector<std::string>{"1", "2", "3"})) << "a same-count change is not seen";
  binding->Dispose();
}

TEST_F(DropdownInputFieldBindingsTest, NumberTextKeepsWhatWasTyped) {
  struct Case {
    const char* typed;
    int32_t number;
    const char* shown;
  };
  // Each round starts from a property of 12. "012" reads as 12, the number already held, so the
  // typed text is left alone. Empty text reads as 0 and the field then shows "0". "40" changes the
  // number and already looks right.
  for (const Case& c : {Case{"012", 12, "012"}, Case{"", 0, "0"}, Case{"40", 40, "40"}}) {
    SCOPED_TRACE(c.typed);
    rx::ReactiveProperty<int32_t> property(12);
    auto binding = RichInputFieldExtensions::BindTextTo(field, property);
    EXPECT_EQ(field->text(), "12");
    field->text(c.typed);
    Step();
    EXPECT_EQ(property.Value(), c.number);
    EXPECT_EQ(field->text(), c.shown);
    binding->Dispose();
  }
}

TEST_F(DropdownInputFieldBindingsTest, OneWayTextIgnoresTyping) {
  rx::ReactiveProperty<std::string> property("start");
  auto binding = InputFieldExtensions::BindTextTo(field, property, BindingTypes::OneWay);
  field->text("typed");
  // Two frames give a poll the chance to run; in one-way mode the typed text must still not reach
  // the property.
  Step(2);
  EXPECT_EQ(property.Value(), "start");
  binding->Dispose();
}

TEST_F(DropdownInputFieldBindingsTest, CaretColourBothWays) {
  rx::ReactiveProperty<Color> caret(Color::red());
  auto binding = InputFieldExtensions::BindCaretColorTo(field, caret);
  EXPECT_EQ(field->caretColor, Color::red());
  // The caret colour has no text or selection behind it, so the plain two-way rule applies:
  // written at binding, read back at the next poll.
  field->caretColor = Color::green();
  Step();
  EXPECT_EQ(caret.Value(), Color::green());
  binding->Dispose();
}

TEST_F(DropdownInputFieldBindingsTest, LabelColourEndsWithTheLabelOrTheField) {
  for (bool destroyLabel : {true, false}) {
    SCOPED_TRACE(destroyLabel ? "label" : "field");
    // The previous round destroyed one of the objects, so the field and label are built anew
    // before binding again.
    SetUp();
    rx::ReactiveProperty<Color> colour(Color::blue());
    // The binding is made on the field but colours its label, so it depends on two objects. Either
    // one going must end it, which is why both are tried and the binding is not disposed by hand.
    auto binding = RichInputFieldExtensions::BindColorTo(field, colour);
    EXPECT_EQ(fieldLabel->color, Color::blue());
    Destroy(destroyLabel ? fieldLabel->gameObject() : field->gameObject());
    Step(2);
    EXPECT_FALSE(colour.HasObservers());
  }
}

TEST_F(DropdownInputFieldBindingsTest, DestroyingTheDropdownEndsItsBindings) {
  rx::ReactiveCollection<std::string> texts(std::vector<std::string>{"a"});
  rx::ReactiveProperty<int32_t> index(0);
  auto b1 = DropdownExtensions::BindOptionsTo(dropdown, texts);
  auto b2 = DropdownExtensions::BindValueTo(dropdown, index);
  Destroy(dropdown->gameObject());
  Step(2);
  // These changes come after the dropdown is gone. They must reach no binding, or the options and
  // selection of a destroyed component would be touched.
  texts.Add("b");
  index.Value(3);
  EXPECT_FALSE(index.HasObservers());
  // Losing the observers is not enough: the per-frame poll must have been removed as well. The
  // count covers the whole update phase, so a routine left behind by either binding would show
  // here.
  EXPECT_EQ(rx::FrameRoutines::Count(rx::FramePhase::Update), 0);
}
