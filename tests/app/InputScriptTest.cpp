// The headless input script: the lines it accepts, the line named for a malformed one, and the input a
// tap, a drag and a key turn into over frames.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/InputScript.h"
#include "platform/engine/object/RectTransform.h"
#include "platform/engine/object/Runtime.h"
#include "platform/engine/object/SceneObject.h"
#include "platform/engine/system/Input.h"
#include "platform/engine/system/Screen.h"
#include "platform/engine/ui/Canvas.h"

using app::ParseInputScript;
using app::ScriptCommand;
using Kind = ScriptCommand::Kind;

TEST(InputScriptTest, ReadsEveryCommandWithItsTime) {
  // A time stays in force until the next "at", even when "at 1" stands alone on its line. Only one
  // space after "type" is a separator, so further spaces belong to the text, and the last line
  // shows that a Windows line ending is not taken into the file name.
  const char* script =
      "# a comment, then a blank line\n"
      "\n"
      "at 0.5 tap 540 960\n"
      "at 1\n"
      "down 10 20\n"
      "move 30 40\n"
      "up\n"
      "at 1.25 drag 100 200 300 400 0.5\n"
      "at 2 tap-object Canvas/Panel/Play Button\n"
      "key escape\n"
      "type  two  spaces\n"
      "at 3 pause\n"
      "resume\n"
      "screenshot out/shot one.png\r\n";
  auto r = ParseInputScript(script);
  ASSERT_TRUE(r.ok()) << r.error;
  struct Expect {
    Kind kind;
    double at;
    std::string text;
  };
  const Expect expected[] = {
      {Kind::Tap, 0.5, ""},       {Kind::Down, 1, ""},   {Kind::Move, 1, ""},
      {Kind::Up, 1, ""},          {Kind::Drag, 1.25, ""}, {Kind::TapObject, 2, "Canvas/Panel/Play Button"},
      {Kind::Key, 2, "escape"},   {Kind::Type, 2, " two  spaces"}, {Kind::Pause, 3, ""},
      {Kind::Resume, 3, ""},      {Kind::Screenshot, 3, "out/shot one.png"},
  };
  ASSERT_EQ(r.commands.size(), std::size(expected));
  for (std::size_t i = 0; i < r.commands.size(); ++i) {
    EXPECT_EQ(r.commands[i].kind, expected[i].kind) << i;
    EXPECT_DOUBLE_EQ(r.commands[i].at, expected[i].at) << i;
    // An empty expected text means that the text is not compared, not that it must be empty.
    if (!expected[i].text.empty()) {
      EXPECT_EQ(r.commands[i].text, expected[i].text) << i;
    }
  }
  const ScriptCommand& drag = r.commands[4];
  EXPECT_EQ(drag.from, engine::Vector2(100, 200));
  EXPECT_EQ(drag.to, engine::Vector2(300, 400));
  EXPECT_DOUBLE_EQ(drag.duration, 0.5);
  EXPECT_EQ(drag.line, 8);
}

TEST(InputScriptTest, MalformedLinesNameTheLineAndTheText) {
  struct Case {
    std::string script;
    std::string error;
  };
  // Messages are compared whole, so any change of wording in the parser must be repeated here. In
  // the last case the line is 5 + 300 = 305 bytes long; the first 200 are quoted, which leaves 195
  // of the x characters after "jump" and the tab.
  const Case cases[] = {
      {"tap 1\n", "line 1: tap needs X and Y: tap 1"},
      {"at 1 tap 1 2\nat x tap 1 2\n", "line 2: 'x' is not a time in seconds: at x tap 1 2"},
      {"at 2 up\nat 1 up\n", "line 2: the time goes backwards: at 1 up"},
      {"\n\njump 1 2\n", "line 3: unknown command 'jump': jump 1 2"},
      {"drag 1 2 3 4\n", "line 1: drag needs X1 Y1 X2 Y2 and seconds: drag 1 2 3 4"},
      {"drag 1 2 3 4 -1\n", "line 1: the drag's seconds must not be negative: drag 1 2 3 4 -1"},
      {"up now\n", "line 1: up takes nothing after it: up now"},
      {"key hyperspace\n", "line 1: 'hyperspace' is not a key name: key hyperspace"},
      {"type\n", "line 1: type needs text: type"},
      {"tap 1 2e\n", "line 1: '2e' is not a number: tap 1 2e"},
      {"at\n", "line 1: at needs a time in seconds: at"},
      {"screenshot\n", "line 1: screenshot needs a file: screenshot"},
      // Numbers that would overflow the frame count or the pointer maths.
      {"at 1e300 tap 1 2\n", "line 1: '1e300' is later than 1000000 seconds: at 1e300 tap 1 2"},
      {"at inf tap 1 2\n", "line 1: 'inf' is not a time in seconds: at inf tap 1 2"},
      {"tap 1e308 2\n", "line 1: '1e308' is out of range (at most 100000 from the origin): tap 1e308 2"},
      {"move 1 -1e308\n", "line 1: '-1e308' is out of range (at most 100000 from the origin): move 1 -1e308"},
      {"drag 1 2 3 nan 1\n", "line 1: 'nan' is not a number: drag 1 2 3 nan 1"},
      {"drag 1 2 3 4 1e300\n", "line 1: the drag's seconds must be at most 1000000: drag 1 2 3 4 1e300"},
      // A long or odd line is quoted and cut.
      {"jump\t" + std::string(300, 'x') + "\n",
       "line 1: unknown command 'jump': \"jump\\t" + std::string(195, 'x') + "\"... (305 bytes)"},
  };
  for (const Case& c : cases) {
    auto r = ParseInputScript(c.script);
    EXPECT_EQ(r.error, c.error) << c.script;
    EXPECT_TRUE(r.commands.empty());
  }
}

// Plays a script against a real runtime, one frame per Step, with no window or device. The clock
// is the fixture's own, so the tests do not depend on real time.
class InputScriptRunTest : public ::testing::Test {
 protected:
  engine::Runtime runtime;
  app::InputScript script;
  double now = 0;
  void SetUp() override { engine::Screen::SetSize(540, 960); }  // half the reference screen
  void Load(const char* text) {
    auto r = ParseInputScript(text);
    ASSERT_TRUE(r.ok()) << r.error;
    script = app::InputScript(r.commands);
  }
  // Input must be fed in before the frame so that the frame sees it, and the clock moves on last.
  // A step of 0.25 is exact in binary, so the sum reaches times such as 0.5 without rounding.
  void Step() {
    script.BeforeFrame(runtime, now);
    runtime.Frame(0.25f);
    script.AfterFrame(now, nullptr);
    now += 0.25;
  }
};

TEST_F(InputScriptRunTest, ATapPressesThenReleasesInTheNextFrameInScreenPixels) {
  Load("at 0.5 tap 1080 0\nat 0.5 key escape\n");
  // These two steps run at 0 and 0.25 seconds, before the tap is due, so the button must still be
  // up.
  Step();
  Step();
  EXPECT_FALSE(engine::Input::GetMouseButton(0));
  Step();  // 0.5: pressed
  EXPECT_TRUE(engine::Input::GetMouseButtonDown(0));
  // The name "back" and the Escape key code refer to the same key, and the test reads it once
  // through each.
  EXPECT_TRUE(engine::Input::GetKeyDown("back"));
  // Reference (1080, 0), top right, is (540, 960) on this half-size screen.
  EXPECT_EQ(engine::Input::mousePosition(), engine::Vector3(540, 960, 0));
  Step();
  EXPECT_TRUE(engine::Input::GetMouseButtonUp(0));
  EXPECT_TRUE(engine::Input::GetKeyUp(engine::KeyCode::Escape));
  EXPECT_TRUE(script.Finished());
}

TEST_F(InputScriptRunTest, ADragMovesEachFrameAndReleasesAtTheEnd) {
  // Y counts down from the top in a script, so 1920 is the bottom edge, and the finger crosses the
  // full width in one second. In 0.25 second steps x is 0, 270, 540, 810 and 1080, halved on this
  // screen to 0, 135, 270, 405 and 540.
  Load("drag 0 1920 1080 1920 1\n");
  std::vector<float> xs;
  bool released = false;
  // The cap of six frames ends the loop if the release never comes; five are expected.
  for (int i = 0; i < 6 && !released; ++i) {
    Step();
    xs.push_back(engine::Input::mousePosition().x);
    released = engine::Input::GetMouseButtonUp(0);
  }
  EXPECT_TRUE(released);
  EXPECT_EQ(xs, (std::vector<float>{0, 135, 270, 405, 540}));
  EXPECT_TRUE(script.Finished());
}

// A canvas is laid out only when drawn or pointed at: an object's screen centre asked for before
// either is still where the canvas will put it.
TEST_F(InputScriptRunTest, AnObjectOnACanvasNotYetLaidOutIsAimedAtWhereItWillBeDrawn) {
  engine::SceneObject* canvas = engine::SceneObject::CreateUI("Canvas");
  canvas->AddComponent<engine::Canvas>();
  engine::SceneObject* button = engine::SceneObject::CreateUI("Button", canvas);
  engine::RectTransform* rt = button->rectTransform();
  // With both anchors in one corner the position is an offset from that corner, so the expected
  // centre can be read straight from the numbers.
  rt->anchorMin(engine::Vector2(0, 0));
  rt->anchorMax(engine::Vector2(0, 0));
  rt->anchoredPosition(engine::Vector2(100, 200));
  rt->sizeDelta(engine::Vector2(50, 50));
  // No Step has run, so nothing has drawn the canvas yet and the call itself must bring the layout
  // up to date.
  EXPECT_EQ(app::ScreenCentreOf(button), engine::Vector2(100, 200));
}
