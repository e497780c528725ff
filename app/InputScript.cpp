/*
 * Turns a text script into timed commands and plays them as pointer, key and text input around the
 * frames of a running game. Parsing checks the whole script first and gives either a list in time
 * order or one error with its line. Playback walks that list with a single cursor: BeforeFrame
 * first finishes what earlier frames began, then runs due commands up to the next screenshot, and
 * AfterFrame takes the screenshots once the frame is drawn. Both must therefore be called for each
 * frame, in that order and with the same time.
 */
#include "app/InputScript.h"

#include "platform/engine/assets/Files.h"
#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/engine/render/Camera.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/system/Input.h"
#include "platform/engine/system/Log.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/object/Runtime.h"
#include "platform/engine/system/Screen.h"
#include "platform/engine/object/SceneObject.h"

namespace app {
namespace {

using engine::Vector2;
using Kind = ScriptCommand::Kind;

constexpr float kReferenceWidth = 1080.0f;
constexpr float kReferenceHeight = 1920.0f;
// Bounds that keep a script's frame count and pointer arithmetic in range: times and drag lengths up
// to about eleven days, points up to a hundred reference screens away.
constexpr double kMaxSeconds = 1e6;
constexpr double kMaxCoordinate = 1e5;

// The whole word must be a number, so "12px" fails. A leading '+' is dropped because from_chars
// does not take one, and the isfinite test refuses "inf" and "nan", which from_chars does accept.
bool ParseNumber(std::string_view s, double& out) {
  if (s.empty()) return false;
  if (s.front() == '+') s.remove_prefix(1);
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size() && std::isfinite(out);
}

// 'word', built by appending (the compiler misjudges the temporaries of "'" + word).
std::string Quoted(std::string_view word) {
  std::string out;
  out.reserve(word.size() + 2);
  out.push_back('\'');
  out.append(word);
  out.push_back('\'');
  return out;
}

// A script line as an error quotes it: as written when short and plain, else quoted and cut.
std::string Shown(std::string_view line) {
  // The cast matters where char is signed: bytes of UTF-8 text from 0x80 up would be negative and
  // count as control characters. A tab is below 0x20, so a line holding one is quoted.
  const bool plain = line.size() <= 200 && std::none_of(line.begin(), line.end(), [](char c) {
                       return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
                     });
  return plain ? std::string(line) : engine::Log::Quote(line, 200);
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// Splits off the first word; rest keeps what follows it, trimmed.
std::string_view NextWord(std::string_view& rest) {
  rest = Trim(rest);
  std::size_t end = rest.find_first_of(" \t");
  std::string_view word = rest.substr(0, end);
  rest = end == std::string_view::npos ? std::string_view() : Trim(rest.substr(end));
  return word;
}

// The returned views point into the caller's text, so they must not outlive it; ReadCommand copies
// what it keeps into strings.
std::vector<std::string_view> Words(std::string_view rest) {
  std::vector<std::string_view> out;
  while (!(rest = Trim(rest)).empty()) out.push_back(NextWord(rest));
  return out;
}

// What is wrong with one command's arguments, or empty.
std::string ReadCommand(std::string_view name, std::string_view args, ScriptCommand& c) {
  // Reads exactly n numbers into out, where both too few and too many words are errors. On an
  // error out may be partly filled, which does no harm because the callers return at once.
  auto numbers = [&](std::size_t n, const char* what, double* out) -> std::string {
    auto w = Words(args);
    if (w.size() != n) return std::string(name) + " needs " + what;
    for (std::size_t i = 0; i < n; ++i) {
      if (!ParseNumber(w[i], out[i])) return Quoted(w[i]) + " is not a number";
      // The drag's last number is its length in seconds, checked below.
      const bool coordinate = !(name == "drag" && i == 4);
      // Tested while the value is still a double, before it is narrowed to float for a Vector2.
      if (coordinate && std::fabs(out[i]) > kMaxCoordinate)
        return Quoted(w[i]) + " is out of range (at most " + std::to_string(static_cast<int>(kMaxCoordinate)) +
               " from the origin)";
    }
    return "";
  };
  double v[5] = {0, 0, 0, 0, 0};
  auto point = [&](Vector2& p) {
    p = Vector2(static_cast<float>(v[0]), static_cast<float>(v[1]));
  };
  if (name == "down" || name == "move" || name == "tap") {
    c.kind = name == "down" ? Kind::Down : name == "move" ? Kind::Move : Kind::Tap;
    if (auto e = numbers(2, "X and Y", v); !e.empty()) return e;
    point(c.from);
    return "";
  }
  if (name == "drag") {
    c.kind = Kind::Drag;
    if (auto e = numbers(5, "X1 Y1 X2 Y2 and seconds", v); !e.empty()) return e;
    point(c.from);
    c.to = Vector2(static_cast<float>(v[2]), static_cast<float>(v[3]));
    // Zero is accepted: such a drag presses in one frame, then jumps to its end and lifts in the
    // next.
    if (v[4] < 0) return "the drag's seconds must not be negative";
    if (v[4] > kMaxSeconds) return "the drag's seconds must be at most " + std::to_string(static_cast<int>(kMaxSeconds));
    c.duration = v[4];
    return "";
  }
  if (name == "up" || name == "pause" || name == "resume") {
    c.kind = name == "up" ? Kind::Up : name == "pause" ? Kind::Pause : Kind::Resume;
    if (!Trim(args).empty()) return std::string(name) + " takes nothing after it";
    return "";
  }
  if (name == "tap-object" || name == "type" || name == "screenshot") {
    c.kind = name == "tap-object" ? Kind::TapObject : name == "type" ? Kind::Type : Kind::Screenshot;
    // For typed text this value serves the emptiness test only; ParseInputScript then replaces it
    // with the text cut from the untrimmed line.
    c.text = std::string(name == "type" ? args : Trim(args));
    if (c.text.empty())
      return std::string(name) + (name == "tap-object" ? " needs an object path" : name == "type" ? " needs text" : " needs a file");
    return "";
  }
  if (name == "key") {
    c.kind = Kind::Key;
    auto w = Words(args);
    if (w.size() != 1) return "key needs one key name";
    // Checking the name here reports a misspelt key with its line before any command has run.
    if (engine::KeyFromName(w[0]) == engine::KeyCode::None) return Quoted(w[0]) + " is not a key name";
    c.text = std::string(w[0]);
    return "";
  }
  return "unknown command '" + std::string(name) + "'";
}

}  // namespace

// Scales each axis on its own and flips y. On a 540x960 screen, the reference point (270, 480)
// becomes x = 270 * 540 / 1080 = 135 and y = 960 - 480 * 960 / 1920 = 720.
Vector2 ReferenceToScreen(Vector2 r) {
  const float w = static_cast<float>(engine::Screen::width());
  const float h = static_cast<float>(engine::Screen::height());
  return Vector2(r.x * w / kReferenceWidth, h - r.y * h / kReferenceHeight);
}

ScriptParseResult ParseInputScript(std::string_view text) {
  ScriptParseResult r;
  // Carries over from line to line, so a command without its own "at" gets the time set last, or 0
  // at the start.
  double time = 0.0;
  int lineNo = 0;
  std::size_t pos = 0;
  while (pos <= text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view raw = text.substr(pos, end - pos);
    pos = end + 1;
    ++lineNo;
    if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
    std::string_view line = Trim(raw);
    if (line.empty() || line.front() == '#') {
      if (end == text.size()) break;
      continue;
    }
    // Drops the commands read so far, so a malformed script never yields a part that could be run.
    auto fail = [&](const std::string& what) {
      r.error = "line " + std::to_string(lineNo) + ": " + what + ": " + Shown(raw);
      r.errorLine = lineNo;
      r.commands.clear();
      return r;
    };
    std::string_view rest = line;
    std::string_view word = NextWord(rest);
    if (word == "at") {
      std::string_view t = NextWord(rest);
      double s = 0;
      if (t.empty()) return fail("at needs a time in seconds");
      if (!ParseNumber(t, s) || s < 0) return fail(Quoted(t) + " is not a time in seconds");
      if (s > kMaxSeconds)
        return fail(Quoted(t) + " is later than " + std::to_string(static_cast<int>(kMaxSeconds)) + " seconds");
      // Times must not decrease, because playback stops at the first command that is not yet due
      // and would hold back an earlier one behind it. The small margin lets equal times through
      // despite rounding.
      if (s + 1e-9 < time) return fail("the time goes backwards");
      time = s;
      if (rest.empty()) {
        if (end == text.size()) break;
        continue;
      }
      // Keep the command's own spacing (typed text) by cutting it out of the line itself.
      word = NextWord(rest);
    }
    ScriptCommand c;
    c.at = time;
    c.line = lineNo;
    if (std::string e = ReadCommand(word, rest, c); !e.empty()) return fail(e);
    if (c.kind == Kind::Type) {
      // The text is everything after "type " exactly as written.
      std::size_t at = raw.find("type");
      // Works on raw because line and rest have lost their outer spaces. Only "at" and a number
      // can precede the command word, so the first "type" found is the command. One separator is
      // removed: "at 2 type  hi " with two spaces before "hi" types " hi ", keeping the second
      // space and the trailing one.
      std::string_view typed = raw.substr(at + 4);
      if (!typed.empty() && (typed.front() == ' ' || typed.front() == '\t')) typed.remove_prefix(1);
      c.text = std::string(typed);
    }
    r.commands.push_back(std::move(c));
    if (end == text.size()) break;
  }
  return r;
}

// On failure out keeps its former value; on success it is replaced whole, so playback starts at
// the first command with no failures counted.
bool InputScript::Load(const std::string& path, InputScript& out, std::string& error) {
  std::string text;
  if (!engine::ReadTextFile(path, text)) {
    error = "cannot read '" + path + "'";
    return false;
  }
  ScriptParseResult r = ParseInputScript(text);
  if (!r.ok()) {
    error = path + ": " + r.error;
    return false;
  }
  out = InputScript(std::move(r.commands));
  return true;
}

// An empty command list is not enough: a tap or key still owes its release to the next
// BeforeFrame, and a drag may still be moving.
bool InputScript::Finished() const { return next_ >= commands_.size() && nextFrame_.empty() && drags_.empty(); }

// Takes the maximum because the last command need not end last: a 5 second drag at 1 ends at 6,
// after a tap at 3.
double InputScript::EndTime() const {
  double end = 0.0;
  for (const auto& c : commands_) end = std::max(end, c.at + (c.kind == Kind::Drag ? c.duration : 0.0));
  return end;
}

bool InputScript::TakesScreenshots() const {
  return std::any_of(commands_.begin(), commands_.end(), [](const ScriptCommand& c) { return c.kind == Kind::Screenshot; });
}

void InputScript::BeforeFrame(engine::Runtime& runtime, double now) {
  engine::InputSource& in = engine::Input::source();
  // The list is moved out and cleared before the releases run, so it holds only what this frame's
  // commands add. Releases come before new commands, which lets a tap's button be down for one
  // whole frame.
  auto owed = std::move(nextFrame_);
  nextFrame_.clear();
  for (auto& f : owed) f();
  for (auto it = drags_.begin(); it != drags_.end();) {
    // Progress follows the clock, not a frame count: a 0.5 second drag begun at 2.0 is halfway at
    // 2.25. The cap at 1 makes a late frame land exactly on the end point, and the zero test
    // avoids a division by zero.
    const double t = it->duration > 0 ? std::min(1.0, (now - it->start) / it->duration) : 1.0;
    pointer_ = ReferenceToScreen(Vector2::Lerp(it->from, it->to, static_cast<float>(t)));
    in.MouseMove(pointer_);
    if (t >= 1.0 - 1e-9) {
      in.MouseButton(0, false, pointer_);
      it = drags_.erase(it);
    } else {
      ++it;
    }
  }
  // A due screenshot stops the loop, so commands written after it wait for the next frame even
  // when their time has come. The picture thus shows the state before them.
  while (next_ < commands_.size() && Due(commands_[next_], now) && commands_[next_].kind != Kind::Screenshot)
    Run(runtime, commands_[next_++], now);
}

void InputScript::AfterFrame(double now, const std::function<bool(const std::string&)>& screenshot) {
  // Takes only the run of due screenshots at the cursor. A failed one is counted and passed over,
  // not tried again, and a missing callback counts as a failure.
  while (next_ < commands_.size() && Due(commands_[next_], now) && commands_[next_].kind == Kind::Screenshot) {
    const ScriptCommand& c = commands_[next_++];
    if (!screenshot || !screenshot(c.text)) {
      ++failures_;
      engine::Log::Error("input script line " + std::to_string(c.line) + ": could not write screenshot '" + c.text + "'");
    }
  }
}

void InputScript::Run(engine::Runtime& runtime, const ScriptCommand& c, double now) {
  engine::InputSource& in = engine::Input::source();
  switch (c.kind) {
    case Kind::Down:
      pointer_ = ReferenceToScreen(c.from);
      in.MouseMove(pointer_);
      in.MouseButton(0, true, pointer_);
      break;
    case Kind::Move:
      pointer_ = ReferenceToScreen(c.from);
      in.MouseMove(pointer_);
      break;
    // Lifts at the last pointer position, since the command carries no point of its own.
    case Kind::Up: in.MouseButton(0, false, pointer_); break;
    case Kind::Tap:
    case Kind::TapObject: {
      Vector2 p;
      if (c.kind == Kind::Tap) {
        p = ReferenceToScreen(c.from);
      } else {
        // The object is looked up when the command runs, so it has to exist by then. If it does
        // not, the failure is counted and logged, no press is sent and the script goes on.
        engine::SceneObject* o = engine::SceneObject::FindByName(c.text);
        if (!o) {
          ++failures_;
          engine::Log::Error("input script line " + std::to_string(c.line) + ": no active object '" + c.text + "'");
          break;
        }
        p = ScreenCentreOf(o);
      }
      pointer_ = p;
      in.MouseMove(p);
      in.MouseButton(0, true, p);
      // The release captures its own p, so it lifts where the press was even if a later command in
      // this frame changes pointer_.
      nextFrame_.push_back([p] { engine::Input::source().MouseButton(0, false, p); });
      break;
    }
    case Kind::Drag:
      pointer_ = ReferenceToScreen(c.from);
      in.MouseMove(pointer_);
      in.MouseButton(0, true, pointer_);
      // The start is the frame's time, not c.at, so a drag that begins late still gets its full
      // duration. The points stay in reference pixels and are converted each frame with the screen
      // size of that moment. The first movement comes in the next frame, as the active drags have
      // already been advanced in this one.
      drags_.push_back({c.from, c.to, now, c.duration});
      break;
    case Kind::Key: {
      std::string key = c.text;
      in.Key(key, true);
      nextFrame_.push_back([key] { engine::Input::source().Key(key, false); });
      break;
    }
    case Kind::Type: in.Text(c.text); break;
    case Kind::Pause: runtime.SetPaused(true); break;
    case Kind::Resume: runtime.SetPaused(false); break;
    // Nothing to do here: BeforeFrame stops ahead of screenshots and AfterFrame handles them.
    case Kind::Screenshot: break;
  }
}

engine::Vector3 WorldCentreOf(const engine::SceneObject* o) {
  if (const engine::Renderer* r = o->GetComponent<engine::Renderer>()) return r->bounds().center();
  return o->transform()->position();
}

Vector2 ScreenCentreOf(const engine::SceneObject* o) {
  using namespace engine;
  if (const RectTransform* rt = o->rectTransform()) {
    // Canvases are laid out before input and drawing only: before the first pointer of a run, a
    // canvas given its camera since then still sits at its unscaled place.
    Canvas::ForceUpdateCanvases();
    auto w = rt->GetWorldCorners();
    // Corners 0 and 2 lie diagonally opposite, so their average is the rect's centre even when the
    // rect is rotated or its pivot is off centre.
    const Vector3 centre = (w[0] + w[2]) * 0.5f;
    const Canvas* canvas = o->GetComponentInParent<Canvas>(true);
    return RectTransformUtility::WorldToScreenPoint(canvas ? canvas->EventCamera() : nullptr, centre);
  }
  const Vector3 world = WorldCentreOf(o);
  Camera* cam = Camera::main();
  // With no main camera there is no projection to apply, and the world x and y are returned as
  // they are.
  if (!cam) return Vector2(world.x, world.y);
  Vector3 s = cam->WorldToScreenPoint(world);
  return Vector2(s.x, s.y);
}

}  // namespace app
