// The headless input script (nestwick --input FILE): one command per line, "at <seconds>" setting the
// time of the line (or of the lines after a bare "at"), then down/move/up/tap X Y, tap-object PATH,
// drag X1 Y1 X2 Y2 SECONDS, key NAME, type TEXT, pause, resume or screenshot FILE. Coordinates are
// reference-screen pixels (1080x1920) with the origin at the top left.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace engine {
class Runtime;
class SceneObject;
}  // namespace engine

namespace app {

struct ScriptCommand {
  enum class Kind { Down, Move, Up, Tap, TapObject, Drag, Key, Type, Pause, Resume, Screenshot };
  Kind kind = Kind::Tap;
  double at = 0.0;        // seconds of real (unscaled) time since the start
  engine::Vector2 from;   // reference pixels, origin top left
  engine::Vector2 to;     // drag end
  double duration = 0.0;  // drag length in seconds
  std::string text;       // object path, key name, typed text or file
  int line = 0;
};

struct ScriptParseResult {
  std::vector<ScriptCommand> commands;
  // "line N: what is wrong: the line" for the first malformed line; empty when the script is good.
  std::string error;
  int errorLine = 0;
  bool ok() const { return error.empty(); }
};

ScriptParseResult ParseInputScript(std::string_view text);

// A reference-screen point (origin top left) in the screen's pixels (origin bottom left).
engine::Vector2 ReferenceToScreen(engine::Vector2 reference);
// Where a world object is drawn: its renderer's centre, else its position.
engine::Vector3 WorldCentreOf(const engine::SceneObject* object);
// Where an object shows on the screen (pixels, origin bottom left): a UI object's rect centre through
// its canvas, a world object's renderer centre (or position) through the main camera.
engine::Vector2 ScreenCentreOf(const engine::SceneObject* object);

class InputScript {
 public:
  InputScript() = default;
  explicit InputScript(std::vector<ScriptCommand> commands) : commands_(std::move(commands)) {}
  // Reads and parses a file; false with the message (naming the line) in error.
  static bool Load(const std::string& path, InputScript& out, std::string& error);

  // Before a frame that starts at `now` seconds: feeds the commands due into Input (and pause and
  // resume into the runtime); finishes taps, key presses and drags begun earlier.
  void BeforeFrame(engine::Runtime& runtime, double now);
  // After that frame is drawn: writes the screenshots due. The callback writes one and says whether it
  // could.
  void AfterFrame(double now, const std::function<bool(const std::string&)>& screenshot);

  bool Finished() const;
  // When the last command ends (a drag's end, plus the frame that lifts a tap).
  double EndTime() const;
  bool TakesScreenshots() const;
  // Commands that could not run (an object not found, a screenshot that failed); each was logged.
  int failures() const { return failures_; }

 private:
  bool Due(const ScriptCommand& c, double now) const { return c.at <= now + 1e-4; }
  void Run(engine::Runtime& runtime, const ScriptCommand& c, double now);

  std::vector<ScriptCommand> commands_;
  std::size_t next_ = 0;
  // Releases owed to the next frame (tap, key).
  std::vector<std::function<void()>> nextFrame_;
  struct ActiveDrag {
    engine::Vector2 from, to;
    double start = 0, duration = 0;
  };
  std::vector<ActiveDrag> drags_;
  engine::Vector2 pointer_;
  int failures_ = 0;
};

}  // namespace app
