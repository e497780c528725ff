// Input: mouse and touch as fingers, mouse buttons, keys and typed text, as game code reads them.
// The window and the headless input script feed raw events into InputSource; once per frame (at the
// frame's input step) they become this frame's state.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace engine {

class Runtime;

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

// One finger on the screen (or the mouse while a button is held). Positions are screen pixels with
// the origin at the bottom-left corner.
struct Touch {
  int fingerId = 0;
  Vector2 position;
  Vector2 rawPosition;
  Vector2 deltaPosition;
  float deltaTime = 0.0f;
  int tapCount = 1;
  TouchPhase phase = TouchPhase::Began;
  bool isMouse = false;
};
using Finger = Touch;

// The keys the game names; GetKey also takes their names ("escape", "return", "a", "left", ...).
enum class KeyCode {
  None, Backspace, Tab, Return, Escape, Space, Delete, UpArrow, DownArrow, RightArrow, LeftArrow, Home, End,
  PageUp, PageDown, LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt, KeypadEnter,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
};

// The name GetKey(name) uses for a key code ("escape" for Escape), and back.
std::string KeyName(KeyCode key);
KeyCode KeyFromName(std::string_view name);

// Raw platform events, queued until the next frame's input step. A press and a release of the same
// pointer in one frame are spread over two frames so every press is seen.
class InputSource {
 public:
  void MouseMove(Vector2 screen);
  void MouseButton(int button, bool down, Vector2 screen);
  void MouseWheel(Vector2 delta);
  // Touch ids are the platform's; Input hands out small finger ids in order of arrival.
  void TouchDown(int64_t touchId, Vector2 screen);
  void TouchMove(int64_t touchId, Vector2 screen);
  void TouchUp(int64_t touchId, Vector2 screen, bool canceled = false);
  // A key by name ("escape" is the phone's back button).
  void Key(std::string_view name, bool down);
  // Typed text (UTF-8), delivered to the focused input field.
  void Text(std::string utf8);
  // Drops everything queued.
  void Clear() { events_.clear(); }
  bool Empty() const { return events_.empty(); }

  struct Event {
    enum class Kind { MouseMove, MouseButton, MouseWheel, TouchDown, TouchMove, TouchUp, Key, Text } kind;
    Vector2 position;
    int64_t id = 0;  // mouse button, touch id
    bool flag = false;  // button or key down; touch canceled
    std::string text;   // key name or typed text
  };
  std::vector<Event>& events() { return events_; }

 private:
  std::vector<Event> events_;
};

class Input {
 public:
  // Where the window and the input script put their events.
  static InputSource& source();
  // Turns the queued events into this frame's state (the runtime calls it at the input step; tests
  // that step no frame may call it themselves).
  static void Update();
  // Adds the runtime's input step. The state itself is the runtime's: a new runtime starts with
  // nothing held and nothing queued.
  static void AttachTo(Runtime& runtime);

  // Mouse. Buttons: 0 left, 1 right, 2 middle. A touch drives button 0 and the position when the mouse
  // is idle (as phones simulate the mouse), unless simulateMouseWithTouches is off.
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static Vector3 mousePosition();
  static Vector2 mouseScrollDelta();
  static bool mousePresent();
  static bool simulateMouseWithTouches();
  static void simulateMouseWithTouches(bool value);

  // Touches (real ones only; the mouse is not a touch).
  static int touchCount();
  static Touch GetTouch(int index);  // checked: out of range throws std::out_of_range
  static std::vector<Touch> touches();
  static bool touchSupported() { return true; }
  static bool multiTouchEnabled();
  static void multiTouchEnabled(bool value);
  // Every pointer this frame: the touches, and the mouse as a finger (id -1) while its left button is
  // held or was released this frame. What gestures and the event system read.
  static std::vector<Finger> fingers();

  // Keys.
  static bool GetKey(std::string_view name);
  static bool GetKeyDown(std::string_view name);
  static bool GetKeyUp(std::string_view name);
  static bool GetKey(KeyCode key) { return GetKey(KeyName(key)); }
  static bool GetKeyDown(KeyCode key) { return GetKeyDown(KeyName(key)); }
  static bool GetKeyUp(KeyCode key) { return GetKeyUp(KeyName(key)); }
  static bool anyKey();
  static bool anyKeyDown();
  // Text typed this frame.
  static const std::string& inputString();

  // Forgets all state and queued events.
  static void ResetInputAxes();
};

}  // namespace engine
