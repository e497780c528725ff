// Input fields: what each content type lets through, the character limit, masking, the validation hook,
// and typed text reaching only the focused field.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/system/Screen.h"
#include "platform/engine/ui/UI.h"

using namespace engine;

namespace {

// Each test builds its fields under a canvas, pushes text, keys or mouse buttons into the shared
// input source and steps frames so that the fields pick them up. Injected input takes effect when
// a frame runs, which is why the helpers queue first and step afterwards. A field has to hold the
// focus, through ActivateInputField or a tap, before typed text reaches it; text set from code
// needs no focus but passes the same filter. Results are read back from the text, the focus state
// and the recorded events.
class InputFieldTest : public ::testing::Test {
 protected:
  Runtime runtime;
  InputField* Make(const char* name = "Field") {
    SceneObject* canvas = SceneObject::CreateUI("Canvas");
    canvas->AddComponent<Canvas>();
    return SceneObject::CreateUI(name, canvas)->AddComponent<InputField>();
  }
  void Type(const std::string& text) {
    Input::source().Text(text);
    runtime.Frame(1 / 60.f);
  }
  // Press and release each get a frame of their own, so the key is seen going down and is no
  // longer held when the next input arrives.
  void Key(const char* name) {
    Input::source().Key(name, true);
    runtime.Frame(1 / 60.f);
    Input::source().Key(name, false);
    runtime.Frame(1 / 60.f);
  }
};

TEST_F(InputFieldTest, ContentTypesAndLimitFilterTypedText) {
  struct Case {
    InputField::ContentType type;
    int limit;
    std::string typed;
    std::string expected;
  };
  // A limit of 0 means no limit. In "-12a3-4" the letter goes and so does the second minus, since
  // a minus may only stand first. "3.1.4,1" keeps its first point only and loses the comma. The
  // name loses its leading blank, its double blank shrinks to one, each word gets one capital, and
  // only the first apostrophe stays.
  const Case cases[] = {
      {InputField::ContentType::Standard, 0, "Hi there!", "Hi there!"},
      {InputField::ContentType::Standard, 4, "abcdef", "abcd"},
      {InputField::ContentType::Standard, 3, "\xC3\xA9t\xC3\xA9s", "\xC3\xA9t\xC3\xA9"},  // limit counts characters
      {InputField::ContentType::IntegerNumber, 0, "-12a3-4", "-1234"},
      {InputField::ContentType::IntegerNumber, 0, "4-2", "42"},
      {InputField::ContentType::DecimalNumber, 0, "3.1.4,1", "3.141"},
      {InputField::ContentType::Alphanumeric, 0, "ab_c 1-2\xC3\xA9", "abc12"},
      {InputField::ContentType::Name, 0, " jOHN  o'neil's", "John O'neils"},
      {InputField::ContentType::EmailAddress, 0, "me@x@y..z", "me@xy.z"},
      {InputField::ContentType::Pin, 4, "12a345", "1234"},
  };
  for (const Case& c : cases) {
    InputField* f = Make();
    f->contentType(c.type);
    f->characterLimit = c.limit;
    runtime.Frame(1 / 60.f);
    f->ActivateInputField();
    Type(c.typed);
    EXPECT_EQ(f->text(), c.expected) << "typed '" << c.typed << "' as " << static_cast<int>(c.type);
    // Removes the canvas, and the field with it, so no focused field is left to take the next
    // case's text.
    DestroyImmediate(f->gameObject()->parent());
  }
}

TEST_F(InputFieldTest, TextSetFromCodeIsFilteredToo) {
  InputField* f = Make();
  f->contentType(InputField::ContentType::IntegerNumber);
  f->characterLimit = 3;
  std::vector<std::string> changes;
  f->onValueChanged.AddListener([&changes](std::string t) { changes.push_back(t); });
  // The content filter runs before the limit counts: x is refused first, then three digits fit.
  // Counting first would leave only "98".
  f->text("x98765");
  EXPECT_EQ(f->text(), "987");
  f->text("987");  // unchanged: no event
  // Changes the text without an event, so the list below still holds the single entry from the
  // first assignment.
  f->SetTextWithoutNotify("12");
  EXPECT_EQ(f->text(), "12");
  EXPECT_EQ(changes, std::vector<std::string>{"987"});
}

TEST_F(InputFieldTest, PasswordsShowMasksAndTheHookMayRewrite) {
  InputField* f = Make();
  f->contentType(InputField::ContentType::Password);
  // The hook gets the text so far, the index the character would take and the character itself.
  // What it returns is inserted, and 0 drops the character: 'a' at index 0 becomes 97 - 32 = 65,
  // 'A', while 'b' at index 1 passes unchanged.
  f->onValidateInput = [](const std::string&, int index, char32_t c) -> char32_t {
    if (c == U'!') return 0;                       // refused
    return index == 0 && c >= U'a' && c <= U'z' ? c - 32 : c;  // first letter upper case
  };
  runtime.Frame(1 / 60.f);
  f->ActivateInputField();
  Type("ab!c");
  EXPECT_EQ(f->text(), "Abc");
  // One asterisk per accepted character; text() still returns the real characters.
  EXPECT_EQ(f->DisplayedText(), "***");
  Key("backspace");
  EXPECT_EQ(f->text(), "Ab");
}

TEST_F(InputFieldTest, OnlyTheFocusedFieldTakesTextAndReturnSubmits) {
  InputField* a = Make("A");
  InputField* b = Make("B");
  std::vector<std::string> events;
  a->onSubmit.AddListener([&events](std::string t) { events.push_back("submit " + t); });
  a->onEndEdit.AddListener([&events](std::string t) { events.push_back("end " + t); });
  runtime.Frame(1 / 60.f);
  Type("lost");  // nobody focused
  a->ActivateInputField();
  Type("one");
  b->ActivateInputField();  // takes the focus from a, which ends its edit
  Type("two");
  EXPECT_EQ(a->text(), "one");
  EXPECT_EQ(b->text(), "two");
  EXPECT_FALSE(a->isFocused());
  a->ActivateInputField();
  // Activating again keeps the old text, and the typed character goes after it, giving "one!".
  Type("!");
  Key("return");
  EXPECT_FALSE(a->isFocused());
  // Losing the focus to b ends the edit without a submit. Return submits first and ends the edit
  // second, so a submit listener runs before the end listener.
  EXPECT_EQ(events, (std::vector<std::string>{"end one", "submit one!", "end one!"}));
  // Escape gives the text back as it was when editing began.
  a->ActivateInputField();
  Type("zzz");
  Key("escape");
  EXPECT_EQ(a->text(), "one!");
  EXPECT_TRUE(a->wasCanceled());
}

TEST_F(InputFieldTest, TappingTheFieldFocusesItAndTappingElsewhereEndsTheEdit) {
  Screen::SetSize(1080, 1920);
  InputField* f = Make();
  // With both anchors at the corner the position counts from the bottom-left of the screen. The
  // 400 x 100 rect around (300, 300) spans x 100 to 500 and y 250 to 350, so the first tap is
  // inside it and (900, 1500) is well outside.
  RectTransform* rt = f->gameObject()->rectTransform();
  rt->anchorMin(Vector2(0, 0));
  rt->anchorMax(Vector2(0, 0));
  rt->anchoredPosition(Vector2(300, 300));
  rt->sizeDelta(Vector2(400, 100));
  f->gameObject()->AddComponent<Image>();
  auto tap = [&](Vector2 p) {
    Input::source().MouseButton(0, true, p);
    runtime.Frame(1 / 60.f);
    Input::source().MouseButton(0, false, p);
    runtime.Frame(1 / 60.f);
  };
  tap({300, 300});
  EXPECT_TRUE(f->isFocused());
  EXPECT_EQ(InputField::Focused(), f);
  tap({900, 1500});
  EXPECT_FALSE(f->isFocused());
  EXPECT_EQ(InputField::Focused(), nullptr);
}

}  // namespace
