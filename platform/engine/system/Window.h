// The desktop window on SDL2: opened at half the 1080x1920 reference screen, resizable, feeding quit,
// focus, minimise, pointer, touch, key and text events to the runtime and Input. Drawing into it is
// the renderer's job.
#pragma once

#include <string>

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

class Runtime;

class Window {
 public:
  static constexpr int kReferenceWidth = 1080;
  static constexpr int kReferenceHeight = 1920;

  Window() = default;
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // True when a display can be reached (an X11 or Wayland session).
  static bool DisplayAvailable();
  // Opens the window; on failure returns false with the reason in error().
  bool Open(const std::string& title);
  bool IsOpen() const { return window_ != nullptr; }
  const std::string& error() const { return error_; }

  // Platform events: closing the window asks the runtime to quit; focus and minimise become
  // application focus and pause.
  void PollEvents(Runtime& runtime);
  // Shows what the renderer drew this frame.
  void Present();
  SDL_Renderer* renderer() const { return renderer_; }
  SDL_Window* handle() const { return window_; }

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::string error_;
  bool sdlStarted_ = false;
};

}  // namespace engine
