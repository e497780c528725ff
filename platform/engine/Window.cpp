/*
 * Opens one SDL window with a renderer, turns SDL's event queue into quit, focus and pause calls
 * on the Runtime, and presents finished frames. Open acquires the video subsystem, the window and
 * the renderer in that order, and the destructor releases them in reverse. When Open fails, the
 * reason is in error_ and whatever it had acquired waits for the destructor.
 */
#include "platform/engine/Window.h"

#include <SDL.h>

#include <cstdlib>

#include "platform/engine/Runtime.h"

namespace engine {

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
  // Set only after a successful init, so the destructor's quit matches SDL's per-subsystem count.
  sdlStarted_ = true;
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kReferenceWidth / 2,
                             kReferenceHeight / 2, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    error_ = std::string("could not open the window: ") + SDL_GetError();
    return false;
  }
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC);
  // Software rendering is the fallback when no vsynced renderer can be made.
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    error_ = std::string("could not create a renderer: ") + SDL_GetError();
    return false;
  }
  // Drawing uses reference coordinates at any window size; SDL scales and letterboxes the result.
  SDL_RenderSetLogicalSize(renderer_, kReferenceWidth, kReferenceHeight);
  return true;
}

void Window::PollEvents(Runtime& runtime) {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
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
