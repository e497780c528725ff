/*
 * Owns the SDL window and renderer and turns SDL events into calls on Input and the runtime. Open
 * has to succeed before PollEvents and Present are of use; PollEvents then drains the whole queue,
 * sending pointer, key and text events to the shared InputSource, and quit, focus and minimise
 * events to the Runtime it is given. Pointer positions pass through FromLogical, which depends on
 * the logical size that Open sets on the renderer.
 */
#include "platform/engine/system/Window.h"

#include <SDL.h>

#include <cstdlib>

#include "platform/engine/system/Input.h"
#include "platform/engine/object/Runtime.h"
#include "platform/engine/system/Screen.h"

namespace engine {

// Releases in reverse order of creation: the renderer draws into the window, and both need the
// video subsystem. The guards cover an Open that was not called or stopped partway.
Window::~Window() {
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (sdlStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::DisplayAvailable() {
  const char* x = std::getenv("DISPLAY");
  const char* w = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (w && *w);
}

bool Window::Open(const std::string& title) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error_ = std::string("could not start video: ") + SDL_GetError();
    return false;
  }
  sdlStarted_ = true;
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kReferenceWidth / 2,
                             kReferenceHeight / 2, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    error_ = std::string("could not open the window: ") + SDL_GetError();
    return false;
  }
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC);
  // A vsynced renderer is tried first; where none can be made, the software one still gives a
  // window that draws.
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    error_ = std::string("could not create a renderer: ") + SDL_GetError();
    return false;
  }
  // Drawing and mouse events now use 1080x1920 logical pixels whatever the window size, with SDL
  // scaling and letterboxing. FromLogical divides by the same constants, so the two must change
  // together.
  SDL_RenderSetLogicalSize(renderer_, kReferenceWidth, kReferenceHeight);
  return true;
}

namespace {

// SDL reports mouse positions in the renderer's logical pixels (origin top-left); Input wants the
// screen's pixels with the origin at the bottom-left.
Vector2 FromLogical(float x, float y) {
  // With a 540x960 screen both factors are 0.5, so logical (1080, 480) becomes x = 540 and y = 960
  // - 240 = 720.
  const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  const float sx = w / static_cast<float>(Window::kReferenceWidth), sy = h / static_cast<float>(Window::kReferenceHeight);
  return Vector2(x * sx, h - y * sy);
}

// Gives Input's name for a key, or null so that PollEvents can try letters, digits and function
// keys. The back key shares "escape", so both act as one key.
const char* KeyNameOf(SDL_Keycode k) {
  switch (k) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return "escape";
    case SDLK_RETURN: return "return";
    case SDLK_KP_ENTER: return "enter";
    case SDLK_BACKSPACE: return "backspace";
    case SDLK_TAB: return "tab";
    case SDLK_SPACE: return "space";
    case SDLK_DELETE: return "delete";
    case SDLK_UP: return "up";
    case SDLK_DOWN: return "down";
    case SDLK_LEFT: return "left";
    case SDLK_RIGHT: return "right";
    case SDLK_HOME: return "home";
    case SDLK_END: return "end";
    case SDLK_PAGEUP: return "page up";
    case SDLK_PAGEDOWN: return "page down";
    case SDLK_LSHIFT: return "left shift";
    case SDLK_RSHIFT: return "right shift";
    case SDLK_LCTRL: return "left ctrl";
    case SDLK_RCTRL: return "right ctrl";
    case SDLK_LALT: return "left alt";
    case SDLK_RALT: return "right alt";
    default: return nullptr;
  }
}

}  // namespace

void Window::PollEvents(Runtime& runtime) {
  SDL_Event e;
  InputSource& in = Input::source();
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_MOUSEMOTION:
        // SDL also makes up mouse events from touches; dropping them keeps one finger from
        // arriving both as mouse and as touch.
        if (e.motion.which != SDL_TOUCH_MOUSEID)
          in.MouseMove(FromLogical(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
        continue;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        if (e.button.which == SDL_TOUCH_MOUSEID) continue;  // touches arrive as touches
        // Left is 0, right is 1, and any other button, the middle one included, is 2.
        const int b = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
        in.MouseButton(b, e.type == SDL_MOUSEBUTTONDOWN,
                       FromLogical(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
        continue;
      }
      case SDL_MOUSEWHEEL:
        if (e.wheel.which != SDL_TOUCH_MOUSEID) in.MouseWheel(Vector2(e.wheel.preciseX, e.wheel.preciseY));
        continue;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        // Finger positions are normalised to the window; map them through the letterbox.
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window_, &ww, &wh);
        float lx = 0, ly = 0;
        SDL_RenderWindowToLogical(renderer_, static_cast<int>(e.tfinger.x * static_cast<float>(ww)),
                                  static_cast<int>(e.tfinger.y * static_cast<float>(wh)), &lx, &ly);
        const Vector2 p = FromLogical(lx, ly);
        const int64_t id = static_cast<int64_t>(e.tfinger.fingerId);
        if (e.type == SDL_FINGERDOWN) in.TouchDown(id, p);
        else if (e.type == SDL_FINGERMOTION) in.TouchMove(id, p);
        else in.TouchUp(id, p);
        continue;
      }
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        // Auto-repeat is dropped, so a held key gives one down and one up.
        if (e.key.repeat) continue;
        const char* name = KeyNameOf(e.key.keysym.sym);
        std::string fallback;
        if (!name) {
          const SDL_Keycode k = e.key.keysym.sym;
          // SDL keycodes for these letters and digits equal their lower-case ASCII codes, so the
          // cast yields "a" or "7". The F1 to F12 codes are consecutive: F3 gives 2 + 1, hence
          // "f3".
          if ((k >= SDLK_a && k <= SDLK_z) || (k >= SDLK_0 && k <= SDLK_9)) fallback = std::string(1, static_cast<char>(k));
          else if (k >= SDLK_F1 && k <= SDLK_F12) fallback = "f" + std::to_string(k - SDLK_F1 + 1);
          else continue;
        }
        in.Key(name ? name : fallback, e.type == SDL_KEYDOWN);
        continue;
      }
      case SDL_TEXTINPUT: in.Text(e.text.text); continue;
      default: break;
    }
    if (e.type == SDL_QUIT) {
      runtime.RequestQuit();
    } else if (e.type == SDL_WINDOWEVENT) {
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: runtime.SetFocused(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: runtime.SetFocused(false); break;
        case SDL_WINDOWEVENT_MINIMIZED: runtime.SetPaused(true); break;
        case SDL_WINDOWEVENT_RESTORED: runtime.SetPaused(false); break;
        default: break;
      }
    }
  }
}

void Window::Present() {
  if (renderer_) SDL_RenderPresent(renderer_);
}

}  // namespace engine
