/*
 * Turns queued mouse, touch, key and text events into a per-frame snapshot that the getters read.
 * InputSource appends raw events. Update clears last frame's transitions, then applies events in
 * order until one would change a button, touch or key a second time, and leaves the rest queued.
 * After that a touch may take over the left mouse button and position. Queue, snapshot and
 * settings sit together in the State that S() finds for the current runtime, so Update has to run
 * in each frame before the getters are read.
 */
#include "platform/engine/system/Input.h"

#include <algorithm>
#include <set>
#include <stdexcept>
#include <utility>

#include "platform/engine/object/Runtime.h"

namespace engine {
namespace {

// Below the ids FreeFingerId hands out, which start at 0, so the mouse finger can't be mistaken
// for a touch.
constexpr int kMouseFingerId = -1;
constexpr double kMultiTapSeconds = 0.3;
constexpr float kMultiTapPixels = 40.0f;

// A touch stays listed through the frame in which it ends, so readers see its Ended or Canceled
// phase; the next Update removes it.
struct TouchState {
  int64_t platformId = 0;
  Touch touch;
  bool beganThisFrame = false;
  bool endedThisFrame = false;
};

struct State {
  InputSource source;

  Vector2 mouse;
  Vector2 mouseAtFrameStart;
  Vector2 mouseAtPress;  // where the left button went down
  bool mousePresent = false;
  // Indexed by button, 0 to 2. held lasts from press to release, while down and up mark a change
  // in the current frame and are cleared by the next Update.
  bool held[3] = {false, false, false};
  bool down[3] = {false, false, false};
  bool up[3] = {false, false, false};
  Vector2 scroll;
  bool simulate = true;
  bool multiTouch = true;
  int simulatedFinger = -2;  // the finger that drives the mouse; -2 for none
  // Worked out anew by each Update. fingers() checks it so that a touch driving the mouse isn't
  // reported a second time as a mouse finger.
  bool mouseFromTouch = false;

  std::vector<TouchState> touches;
  // Negative until a first tap has ended, which keeps the first touch from counting as a repeat
  // tap.
  double lastTapTime = -1.0;
  Vector2 lastTapPosition;
  int lastTapCount = 0;

  std::set<std::string, std::less<>> keysHeld, keysDown, keysUp;
  std::string typed;
};

// Input belongs to the runtime: each one starts with nothing held and no queued events. Without a
// runtime there is no input; reads see an empty state.
State& S() {
  if (Runtime* rt = Runtime::CurrentOrNull()) return rt->Local<State>();
  // Reset on each call, so whatever was written without a runtime is gone at the next access.
  static State detached;
  detached = State();
  return detached;
}

double Now() {
  Runtime* rt = Runtime::CurrentOrNull();
  return rt ? rt->time().unscaledTime : 0.0;
}

float FrameDelta() {
  Runtime* rt = Runtime::CurrentOrNull();
  return rt ? rt->time().unscaledDeltaTime : 0.0f;
}

// Finds the smallest id not in the list: with 0 and 2 in use it gives 1. Touches that ended this
// frame still hold their ids, so a new finger can't share one with a finger just lifted.
int FreeFingerId(const std::vector<TouchState>& touches) {
  for (int id = 0;; ++id) {
    bool used = false;
    for (const auto& t : touches) used = used || t.touch.fingerId == id;
    if (!used) return id;
  }
}

// Skips ended touches, so a platform id used again right after a release starts a new touch. The
// pointer goes into the vector, so don't keep it across an insertion or removal.
TouchState* FindTouch(int64_t platformId) {
  for (auto& t : S().touches)
    if (t.platformId == platformId && !t.endedThisFrame) return &t;
  return nullptr;
}

struct KeyEntry {
  KeyCode code;
  const char* name;
};
constexpr KeyEntry kKeys[] = {
    {KeyCode::Backspace, "backspace"},    {KeyCode::Tab, "tab"},
    {KeyCode::Return, "return"},          {KeyCode::Escape, "escape"},
    {KeyCode::Space, "space"},            {KeyCode::Delete, "delete"},
    {KeyCode::UpArrow, "up"},             {KeyCode::DownArrow, "down"},
    {KeyCode::RightArrow, "right"},       {KeyCode::LeftArrow, "left"},
    {KeyCode::Home, "home"},              {KeyCode::End, "end"},
    {KeyCode::PageUp, "page up"},         {KeyCode::PageDown, "page down"},
    {KeyCode::LeftShift, "left shift"},   {KeyCode::RightShift, "right shift"},
    {KeyCode::LeftControl, "left ctrl"},  {KeyCode::RightControl, "right ctrl"},
    {KeyCode::LeftAlt, "left alt"},       {KeyCode::RightAlt, "right alt"},
    {KeyCode::KeypadEnter, "enter"},
};

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Key names

std::string KeyName(KeyCode key) {
  for (const auto& k : kKeys)
    if (k.code == key) return k.name;
  // The range tests below need digits, letters and function keys to be consecutive enumerators:
  // Alpha3 is Alpha0 + 3 and gives "3". A code without a name gives an empty string, which callers
  // take as unknown.
  const int v = static_cast<int>(key);
  if (key >= KeyCode::Alpha0 && key <= KeyCode::Alpha9)
    return std::string(1, static_cast<char>('0' + v - static_cast<int>(KeyCode::Alpha0)));
  if (key >= KeyCode::A && key <= KeyCode::Z)
    return std::string(1, static_cast<char>('a' + v - static_cast<int>(KeyCode::A)));
  if (key >= KeyCode::F1 && key <= KeyCode::F12) return "f" + std::to_string(v - static_cast<int>(KeyCode::F1) + 1);
  return "";
}

KeyCode KeyFromName(std::string_view name) {
  std::string lower(name);
  for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  // An alias: "back" becomes Escape, whose canonical name is "escape", so both spellings reach the
  // same key.
  if (lower == "back") return KeyCode::Escape;
  for (const auto& k : kKeys)
    if (lower == k.name) return k.code;
  if (lower.size() == 1 && lower[0] >= '0' && lower[0] <= '9')
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (lower[0] - '0'));
  if (lower.size() == 1 && lower[0] >= 'a' && lower[0] <= 'z')
    return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (lower[0] - 'a'));
  // A lone "f" has already returned as the letter. "f5" gives n = 5 and so F1 + 4; "f13" fails the
  // range check and ends as None.
  if (lower.size() >= 2 && lower[0] == 'f') {
    int n = 0;
    for (std::size_t i = 1; i < lower.size(); ++i) {
      if (lower[i] < '0' || lower[i] > '9') return KeyCode::None;
      n = n * 10 + (lower[i] - '0');
    }
    if (n >= 1 && n <= 12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + n - 1);
  }
  return KeyCode::None;
}

// ---------------------------------------------------------------------------------------------------
// Source

void InputSource::MouseMove(Vector2 screen) { events_.push_back({Event::Kind::MouseMove, screen, 0, false, {}}); }
void InputSource::MouseButton(int button, bool down, Vector2 screen) {
  events_.push_back({Event::Kind::MouseButton, screen, button, down, {}});
}
void InputSource::MouseWheel(Vector2 delta) { events_.push_back({Event::Kind::MouseWheel, delta, 0, false, {}}); }
void InputSource::TouchDown(int64_t id, Vector2 screen) {
  events_.push_back({Event::Kind::TouchDown, screen, id, false, {}});
}
void InputSource::TouchMove(int64_t id, Vector2 screen) {
  events_.push_back({Event::Kind::TouchMove, screen, id, false, {}});
}
// The cancel mark travels in flag, which button and key events use for down.
void InputSource::TouchUp(int64_t id, Vector2 screen, bool canceled) {
  events_.push_back({Event::Kind::TouchUp, screen, id, canceled, {}});
}
void InputSource::Key(std::string_view name, bool down) {
  // Names are brought to one spelling here, so "Back" is queued as "escape" and Update can compare
  // plain strings. A name without a key code is kept as given, case included, and has to be
  // queried in that same spelling.
  std::string canonical = KeyName(KeyFromName(name));
  if (canonical.empty()) canonical = std::string(name);
  events_.push_back({Event::Kind::Key, {}, 0, down, std::move(canonical)});
}
void InputSource::Text(std::string utf8) { events_.push_back({Event::Kind::Text, {}, 0, false, std::move(utf8)}); }

InputSource& Input::source() { return S().source; }

// The hook captures nothing. Update finds its state through the current runtime, so this runtime
// must be the current one when the hook fires.
void Input::AttachTo(Runtime& runtime) { runtime.AddHook(FrameHook::Input, [] { Input::Update(); }); }

// ---------------------------------------------------------------------------------------------------
// The frame's state

void Input::Update() {
  State& s = S();
  const double now = Now();
  const float dt = FrameDelta();

  // What happened last frame is over.
  for (int b = 0; b < 3; ++b) s.down[b] = s.up[b] = false;
  s.scroll = Vector2::zero();
  s.keysDown.clear();
  s.keysUp.clear();
  s.typed.clear();
  // Has to run before new events are applied: a touch ending in this Update must remain visible
  // until the next one.
  std::erase_if(s.touches, [](const TouchState& t) { return t.endedThisFrame; });
  for (auto& t : s.touches) {
    t.beganThisFrame = false;
    t.touch.phase = TouchPhase::Stationary;
    t.touch.deltaPosition = Vector2::zero();
    t.touch.deltaTime = dt;
  }
  // Taken before any event moves the mouse, as the base for the mouse finger's movement in
  // fingers().
  s.mouseAtFrameStart = s.mouse;

  // A second change of the same pointer or key waits for the next frame, and so does all that follows.
  std::set<std::string> changed;
  auto& events = s.source.events();
  std::size_t used = 0;
  // An event that stops the loop isn't counted in used and stays at the front of the queue. With
  // press, release and move queued, this frame applies the press and the next one applies the
  // release and the move.
  for (; used < events.size(); ++used) {
    const InputSource::Event& e = events[used];
    using K = InputSource::Event::Kind;
    bool stop = false;
    switch (e.kind) {
      case K::MouseMove:
        s.mouse = e.position;
        s.mousePresent = true;
        break;
      case K::MouseButton: {
        if (e.id < 0 || e.id > 2) break;
        const int b = static_cast<int>(e.id);
        const std::string key = "mouse" + std::to_string(b);
        // Tested before the changed set, so a repeated press of a held button is dropped and
        // doesn't hold up the events behind it.
        if (s.held[b] == e.flag) break;  // no change
        if (changed.count(key)) {
          stop = true;
          break;
        }
        changed.insert(key);
        s.mouse = e.position;
        s.mousePresent = true;
        s.held[b] = e.flag;
        (e.flag ? s.down[b] : s.up[b]) = true;
        // Later moves in the same frame overwrite s.mouse, so the press point needs its own copy.
        if (b == 0 && e.flag) s.mouseAtPress = e.position;
        break;
      }
      case K::MouseWheel: s.scroll += e.position; break;
      case K::TouchDown: {
        if (FindTouch(e.id)) break;
        if (!s.multiTouch && !s.touches.empty()) break;
        TouchState t;
        t.platformId = e.id;
        t.beganThisFrame = true;
        t.touch.fingerId = FreeFingerId(s.touches);
        t.touch.position = t.touch.rawPosition = e.position;
        t.touch.phase = TouchPhase::Began;
        t.touch.deltaTime = dt;
        const bool near = (e.position - s.lastTapPosition).magnitude() <= kMultiTapPixels;
        // A touch continues a series if it starts within 0.3 seconds and 40 pixels of the last
        // tap's release. After a single tap released at 1.0 s, a touch nearby at 1.2 s gets count
        // 2; at 1.4 s it starts again at 1.
        t.touch.tapCount = s.lastTapTime >= 0 && now - s.lastTapTime <= kMultiTapSeconds && near ? s.lastTapCount + 1 : 1;
        s.touches.push_back(t);
        // Makes a release of this touch wait for the next frame, so Began is seen before Ended.
        changed.insert("touch" + std::to_string(e.id));
        break;
      }
      case K::TouchMove: {
        TouchState* t = FindTouch(e.id);
        if (!t) break;
        // Adds up over several moves in a frame and must run before position is overwritten: x
        // going from 10 to 14 to 20 gives a delta of 10. rawPosition is left at the point where
        // the touch began.
        t->touch.deltaPosition += e.position - t->touch.position;
        t->touch.position = e.position;
        // A touch that began this frame keeps Began even if it has moved, or readers would miss
        // its start.
        if (!t->beganThisFrame) t->touch.phase = TouchPhase::Moved;
        break;
      }
      case K::TouchUp: {
        TouchState* t = FindTouch(e.id);
        if (!t) break;
        if (changed.count("touch" + std::to_string(e.id))) {
          stop = true;
          break;
        }
        t->touch.deltaPosition += e.position - t->touch.position;
        t->touch.position = e.position;
        t->touch.phase = e.flag ? TouchPhase::Canceled : TouchPhase::Ended;
        t->endedThisFrame = true;
        // A canceled touch isn't a tap and leaves the multi-tap series as it was.
        if (!e.flag) {
          s.lastTapTime = now;
          s.lastTapPosition = e.position;
          s.lastTapCount = t->touch.tapCount;
        }
        break;
      }
      case K::Key: {
        const bool isHeld = s.keysHeld.count(e.text) > 0;
        // Key repeat from the platform ends here: a down for a held key changes nothing, so
        // keysDown reports the first press alone.
        if (isHeld == e.flag) break;
        const std::string key = "key:" + e.text;
        if (changed.count(key)) {
          stop = true;
          break;
        }
        changed.insert(key);
        if (e.flag) {
          s.keysHeld.insert(e.text);
          s.keysDown.insert(e.text);
        } else {
          s.keysHeld.erase(e.text);
          s.keysUp.insert(e.text);
        }
        break;
      }
      case K::Text: s.typed += e.text; break;
    }
    if (stop) break;
  }
  events.erase(events.begin(), events.begin() + static_cast<std::ptrdiff_t>(used));

  // Phones drive the mouse from the first finger.
  s.mouseFromTouch = false;
  if (s.simulate) {
    TouchState* driver = nullptr;
    for (auto& t : s.touches)
      if (t.touch.fingerId == s.simulatedFinger) driver = &t;
    // A touch can take the mouse only in the frame it begins, and only if the left button is
    // neither held nor just released. A second finger that is already down therefore isn't
    // promoted when the driving finger lifts.
    if (!driver && !s.held[0] && !s.up[0]) {
      for (auto& t : s.touches)
        if (t.beganThisFrame) {
          driver = &t;
          s.simulatedFinger = t.touch.fingerId;
          break;
        }
    }
    if (driver) {
      s.mouseFromTouch = true;
      // Replaces the position that mouse events set earlier in this Update.
      s.mouse = driver->touch.position;
      if (driver->beganThisFrame) {
        s.held[0] = true;
        s.down[0] = true;
      }
      // Finger ids are reused, so the driver has to be forgotten here; a stale id would match a
      // later finger.
      if (driver->endedThisFrame) {
        s.held[0] = false;
        s.up[0] = true;
        s.simulatedFinger = -2;
      }
    }
  }
}

bool Input::GetMouseButton(int button) {
  // The range check comes first, so an unknown button reads as not pressed and never indexes the
  // array.
  return button >= 0 && button < 3 && S().held[button];
}
bool Input::GetMouseButtonDown(int button) {
  return button >= 0 && button < 3 && S().down[button];
}
bool Input::GetMouseButtonUp(int button) {
  return button >= 0 && button < 3 && S().up[button];
}
Vector3 Input::mousePosition() {
  return Vector3(S().mouse.x, S().mouse.y, 0.0f);
}
Vector2 Input::mouseScrollDelta() { return S().scroll; }
bool Input::mousePresent() { return S().mousePresent; }
bool Input::simulateMouseWithTouches() { return S().simulate; }
void Input::simulateMouseWithTouches(bool value) { S().simulate = value; }
bool Input::multiTouchEnabled() { return S().multiTouch; }
void Input::multiTouchEnabled(bool value) { S().multiTouch = value; }

// Counts touches that ended this frame too, since they stay listed until the next Update.
int Input::touchCount() {
  return static_cast<int>(S().touches.size());
}

Touch Input::GetTouch(int index) {
  const auto& t = S().touches;
  if (index < 0 || index >= static_cast<int>(t.size()))
    throw std::out_of_range("Input::GetTouch: index " + std::to_string(index) + " is out of range");
  return t[static_cast<std::size_t>(index)].touch;
}

std::vector<Touch> Input::touches() {
  std::vector<Touch> out;
  for (const auto& t : S().touches) out.push_back(t.touch);
  return out;
}

std::vector<Finger> Input::fingers() {
  State& s = S();
  std::vector<Finger> out = touches();
  // The release frame is included so that readers get an Ended phase for the mouse as they do for
  // touches.
  if (!s.mouseFromTouch && (s.held[0] || s.up[0])) {
    Finger f;
    f.fingerId = kMouseFingerId;
    f.isMouse = true;
    f.position = f.rawPosition = s.mouse;
    // Like a touch, the mouse finger moves from where it went down: hovering before the press in the
    // same frame is no movement of the finger.
    f.deltaPosition = s.mouse - (s.down[0] ? s.mouseAtPress : s.mouseAtFrameStart);
    f.deltaTime = FrameDelta();
    // Began wins over movement, as it does for touches.
    if (s.down[0]) f.phase = TouchPhase::Began;
    else if (s.up[0]) f.phase = TouchPhase::Ended;
    else f.phase = f.deltaPosition.sqrMagnitude() > 0 ? TouchPhase::Moved : TouchPhase::Stationary;
    out.push_back(f);
  }
  return out;
}

bool Input::GetKey(std::string_view name) {
  // Same spelling rule as InputSource::Key, with the raw name as fallback; the two must stay alike
  // or lookups will miss.
  std::string n = KeyName(KeyFromName(name));
  return S().keysHeld.count(n.empty() ? std::string(name) : n) > 0;
}
bool Input::GetKeyDown(std::string_view name) {
  std::string n = KeyName(KeyFromName(name));
  return S().keysDown.count(n.empty() ? std::string(name) : n) > 0;
}
bool Input::GetKeyUp(std::string_view name) {
  std::string n = KeyName(KeyFromName(name));
  return S().keysUp.count(n.empty() ? std::string(name) : n) > 0;
}
// Mouse buttons count as keys here, including a left button driven by a touch.
bool Input::anyKey() {
  const State& s = S();
  return !s.keysHeld.empty() || s.held[0] || s.held[1] || s.held[2];
}
bool Input::anyKeyDown() {
  const State& s = S();
  return !s.keysDown.empty() || s.down[0] || s.down[1] || s.down[2];
}
// Refers to the live buffer, which the next Update empties; copy the text to keep it longer.
const std::string& Input::inputString() { return S().typed; }

// The two settings survive. The rest returns to its defaults, including the event queue, the mouse
// position and the tap series.
void Input::ResetInputAxes() {
  State& s = S();
  bool simulate = s.simulate, multi = s.multiTouch;
  s = State();
  s.simulate = simulate;
  s.multiTouch = multi;
}

}  // namespace engine
